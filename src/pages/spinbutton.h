#pragma once

#include <QWidget>

#include <cstdint>

class QLineEdit;
class QToolButton;

// Up-down buttons beside a number field: step the field's whole number
// within a range; the up and down keys in the field step as well.
class CSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButton(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);
    void SetRange(std::int32_t low, std::int32_t high);
    std::int32_t Low() const { return m_low; }
    std::int32_t High() const { return m_high; }
    void StepBy(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_buddy = nullptr;
    std::int32_t m_low = 0;
    std::int32_t m_high = 100;
};
