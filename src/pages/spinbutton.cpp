/*
 * Two arrow buttons that change the number in a separate line edit, the buddy. Clicks and the up
 * and down keys, caught by an event filter on the buddy, both end in StepBy. The number lives in
 * the buddy's text alone, so each step parses it again.
 */
#include "spinbutton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dataexchange.h"

CSpinButton::CSpinButton(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto makeArrow = [this, layout](Qt::ArrowType arrow, int step) {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // A click must not take the focus away from the number field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        connect(button, &QToolButton::clicked, this, [this, step] { StepBy(step); });
        layout->addWidget(button);
    };
    makeArrow(Qt::UpArrow, 1);
    makeArrow(Qt::DownArrow, -1);
}

void CSpinButton::SetBuddy(QLineEdit* buddy)
{
    // The old field has to lose the filter, or its arrow keys would be passed here for nothing.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void CSpinButton::SetRange(std::int32_t low, std::int32_t high)
{
    // Swapped bounds are put in order, as std::clamp needs low <= high. The buddy's text stays as
    // it is until the next step.
    m_low = std::min(low, high);
    m_high = std::max(low, high);
}

void CSpinButton::StepBy(int steps)
{
    if (!m_buddy)
        return;
    // A text that is no number, or lies outside, steps from the nearer bound.
    const auto current = ParseWholeNumber(m_buddy->text());
    // With the range 0 to 100, a step up turns 99 into 100, leaves 100 alone and turns 250 into
    // 100. The sum is 64 bits wide, so it cannot overflow near the 32-bit limits.
    std::int64_t value = current ? *current : m_low;
    value = std::clamp<std::int64_t>(value + (current && *current >= m_low && *current <= m_high ? steps : 0),
                                     m_low, m_high);
    m_buddy->setText(QString::number(value));
}

bool CSpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepBy(key == Qt::Key_Up ? 1 : -1);
            // Consumes the key so that the field does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
