#pragma once

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;

// "Setup": the serial port and the four print margins.
class CSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSetupDlg(QWidget* parent = nullptr);

    void accept() override;

    QComboBox* PortList() const { return m_port; }
    QLineEdit* LeftEdit() const { return m_left; }
    QLineEdit* RightEdit() const { return m_right; }
    QLineEdit* UpperEdit() const { return m_upper; }
    QLineEdit* BottomEdit() const { return m_bottom; }
    QLabel* PortDevice() const { return m_device; }

private:
    bool CheckMargin(QLineEdit* edit, std::int32_t& value);
    void ShowPortDevice();

    std::int32_t m_comPort = 0;
    std::int32_t m_leftMargin = 20;
    std::int32_t m_rightMargin = 15;
    std::int32_t m_upperMargin = 15;
    std::int32_t m_bottomMargin = 15;

    QComboBox* m_port = nullptr;
    QLabel* m_device = nullptr;
    QLineEdit* m_left = nullptr;
    QLineEdit* m_right = nullptr;
    QLineEdit* m_upper = nullptr;
    QLineEdit* m_bottom = nullptr;
};
