#pragma once

#include <QAbstractSpinBox>
#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;

// A whole-number edit with spin buttons that accepts any text, so that the
// dialog's own checks on OK report what is wrong.
class CMarginEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CMarginEdit(QWidget* parent = nullptr);
    QString Text() const;
    void SetText(const QString& text);
    void SelectAndFocus();
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
};

// "Setup": the serial port and the four print margins.
class CSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSetupDlg(QWidget* parent = nullptr);

    void accept() override;

    QComboBox* PortList() const { return m_port; }
    CMarginEdit* LeftEdit() const { return m_left; }
    CMarginEdit* RightEdit() const { return m_right; }
    CMarginEdit* UpperEdit() const { return m_upper; }
    CMarginEdit* BottomEdit() const { return m_bottom; }
    QLabel* PortDevice() const { return m_device; }

private:
    bool CheckMargin(CMarginEdit* edit, std::int32_t& value);
    void ShowPortDevice();

    std::int32_t m_comPort = 0;
    std::int32_t m_leftMargin = 20;
    std::int32_t m_rightMargin = 15;
    std::int32_t m_upperMargin = 15;
    std::int32_t m_bottomMargin = 15;

    QComboBox* m_port = nullptr;
    QLabel* m_device = nullptr;
    CMarginEdit* m_left = nullptr;
    CMarginEdit* m_right = nullptr;
    CMarginEdit* m_upper = nullptr;
    CMarginEdit* m_bottom = nullptr;
};

inline constexpr std::int32_t MARGIN_MIN = 0;
inline constexpr std::int32_t MARGIN_MAX = 100;
