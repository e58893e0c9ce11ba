#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Setup": the serial port, the four print margins and the transfer mode.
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
    QCheckBox* FastTransferBox() const { return m_fast; }

private:
    bool CheckMargin(QLineEdit* edit, std::int32_t& value);
    void ShowPortDevice();

    std::int32_t m_comPort = 0;
    std::int32_t m_leftMargin = 20;
    std::int32_t m_rightMargin = 15;
    std::int32_t m_upperMargin = 15;
    std::int32_t m_bottomMargin = 15;
    std::int32_t m_fastTransfer = 0;

    QComboBox* m_port = nullptr;
    QLabel* m_device = nullptr;
    QLineEdit* m_left = nullptr;
    QLineEdit* m_right = nullptr;
    QLineEdit* m_upper = nullptr;
    QLineEdit* m_bottom = nullptr;
    QCheckBox* m_fast = nullptr;
};

inline constexpr std::int32_t MARGIN_MIN = 0;
inline constexpr std::int32_t MARGIN_MAX = 100;
