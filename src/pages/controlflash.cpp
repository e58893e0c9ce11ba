/*
 * Draws attention to a control by laying a short-lived sibling widget over it. The widget runs its
 * own animation, repaints with falling strength and deletes itself at the end. No list of flashes
 * is kept: ControlFlash finds a running one among the parent's direct children, and FlashControl
 * uses that to remove it before starting another.
 */
#include "controlflash.h"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace {

constexpr const char* FlashName = "controlFlash";
constexpr int Margin = 3;

class CControlFlash final : public QWidget {
public:
    CControlFlash(QWidget* control, int milliseconds) : QWidget(control->parentWidget()), m_control(control)
    {
        setObjectName(QLatin1String(FlashName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Three pixels wider on every side: a 100 by 20 control gets a 106 by 26 frame. The
        // position is taken once and not updated later.
        setGeometry(control->geometry().adjusted(-Margin, -Margin, Margin, Margin));
        auto* fade = new QVariantAnimation(this);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(milliseconds);
        fade->setEasingCurve(QEasingCurve::InQuad);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_strength = v.toReal();
            update();
        });
        // The animation is a child of this widget and is still emitting here, so deletion waits
        // for the event loop.
        connect(fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        fade->start();
        show();
        raise();
    }

    const QWidget* Control() const { return m_control; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::Highlight);
        QColor line = fill;
        fill.setAlphaF(0.35 * m_strength);
        line.setAlphaF(m_strength);
        painter.setPen(QPen(line, 2));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), Margin, Margin);
    }

private:
    // Becomes null if the control is destroyed before the fade ends, so Control() then matches no
    // control.
    QPointer<QWidget> m_control;
    qreal m_strength = 1.0;
};

}  // namespace

QWidget* ControlFlash(const QWidget* control)
{
    if (!control || !control->parentWidget())
        return nullptr;
    // Controls with the same parent can flash at the same time under the same name, so the control
    // itself is compared too.
    for (QWidget* w : control->parentWidget()->findChildren<QWidget*>(QLatin1String(FlashName),
                                                                       Qt::FindDirectChildrenOnly))
        if (auto* flash = dynamic_cast<CControlFlash*>(w); flash && flash->Control() == control)
            return flash;
    return nullptr;
}

void FlashControl(QWidget* control, int milliseconds)
{
    if (!control || !control->parentWidget())
        return;
    delete ControlFlash(control);
    new CControlFlash(control, milliseconds);
}
