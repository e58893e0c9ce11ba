/*
 * Turns a set of parameter ids into wedge widgets beside the bound controls and dot icons on the
 * tabs that lead to them. Mark gathers the wanted controls and tabs from the index and compares
 * them with those of its last call: wedges are added or removed only where the two differ, while
 * tab dots are set again. Each wedge then keeps its own position by watching its control's events.
 * Marked controls are held as plain pointers, so they must still exist when the next Mark, Clear
 * or the destructor runs.
 */
#include "changemarker.h"

#include <QEvent>

#include <algorithm>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTabWidget>

#include "bindingpage.h"
#include "calltargetpage.h"

namespace {

constexpr const char* MarkedProperty = "tolvarinChanged";
constexpr int WedgeWidth = 7;
constexpr int MinWedgeWidth = 3;

// The wedge left of a control, following it as it moves, resizes and hides.
class CChangeWedge final : public QWidget {
public:
    // The wedge is a sibling of its control, so both use the same coordinates, and the shared
    // parent deletes any wedge still there when it goes.
    explicit CChangeWedge(QWidget* control) : QWidget(control->parentWidget()), m_control(control)
    {
        setObjectName(QStringLiteral("changeMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        control->installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide: Follow(); break;
            default: break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shape is at most 12 pixels high and centred: beside a control 24 high, top is 6 and
        // the tip sits at 12.
        const qreal h = qMin<qreal>(height(), 12);
        const qreal top = (height() - h) / 2;
        QPainterPath wedge;
        wedge.moveTo(0.5, top + 0.5);
        wedge.lineTo(width() - 0.5, top + h / 2);
        wedge.lineTo(0.5, top + h - 0.5);
        wedge.closeSubpath();
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawPath(wedge);
    }

private:
    void Follow()
    {
        const QRect r = m_control->geometry();
        // In the gap before the control, never over its label's colon: as
        // wide as the gap leaves, at most the wedge's own width.
        int left = r.left() - WedgeWidth - 1;
        if (QWidget* parent = parentWidget())
            for (const QObject* child : parent->children()) {
                const auto* w = qobject_cast<const QWidget*>(child);
                // Other wedges carry the same object name and are passed over, otherwise a
                // neighbour's mark would narrow this one.
                if (!w || w == this || w == m_control || !w->isVisibleTo(parent) || w->objectName() == objectName())
                    continue;
                const QRect g = w->geometry();
                // Only siblings wholly to the left that share a row with the control count. With
                // the control at x = 100 and a label ending at 95, left rises from 92 to 96 and
                // the wedge covers 96 to 99.
                if (g.right() < r.left() && g.bottom() >= r.top() && g.top() <= r.bottom())
                    left = std::max(left, g.right() + 1);
            }
        const int width = std::max(MinWedgeWidth, r.left() - left);
        setGeometry(r.left() - width, r.top(), width, r.height());
        // A control on a tab that is not current is not visible, so its wedge stays hidden until
        // the control's Show event.
        setVisible(m_control->isVisible());
        raise();
    }

    QWidget* m_control;
};

QIcon TabMarkIcon(const QWidget* tabs)
{
    QPixmap pixmap(10, 10);
    // A new pixmap starts with undefined content, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tabs->palette().color(QPalette::WindowText), 1));
    painter.setBrush(tabs->palette().color(QPalette::Highlight));
    painter.drawEllipse(QRectF(1.5, 1.5, 7, 7));
    return QIcon(pixmap);
}

}  // namespace

CChangeMarker::CChangeMarker(const CParamIndex& index, QObject* parent) : QObject(parent), m_index(index) {}

CChangeMarker::~CChangeMarker() { Clear(); }

bool CChangeMarker::IsMarked(const QWidget* control) { return control->property(MarkedProperty).toBool(); }

std::vector<QWidget*> CChangeMarker::MarkedControls() const
{
    std::vector<QWidget*> controls;
    for (const auto& [control, wedge] : m_marks)
        controls.push_back(control);
    return controls;
}

void CChangeMarker::Mark(const std::set<std::int32_t>& ids)
{
    std::set<QWidget*> wanted;
    std::set<std::pair<QTabWidget*, QWidget*>> tabs;
    for (std::int32_t id : ids)
        for (const PARAMPLACE& place : m_index.Places(id)) {
            wanted.insert(place.control);
            // A tab widget keeps its pages in an inner stacked widget, so it is the page's
            // grandparent.
            if (QTabWidget* outer = qobject_cast<QTabWidget*>(place.page->parentWidget()
                                                                  ? place.page->parentWidget()->parentWidget()
                                                                  : nullptr))
                tabs.insert({outer, place.page});
            if (place.subPage)
                if (auto* nested = qobject_cast<CNestedSheetPage*>(place.page))
                    tabs.insert({nested->Sheet(), place.subPage});
        }
    for (auto it = m_marks.begin(); it != m_marks.end();) {
        if (wanted.count(it->first)) {
            ++it;
            continue;
        }
        // An invalid QVariant removes the dynamic property altogether.
        it->first->setProperty(MarkedProperty, QVariant());
        // Null if the wedge already went with its parent; deleting null does nothing.
        delete it->second.data();
        it = m_marks.erase(it);
    }
    for (QWidget* control : wanted)
        if (!m_marks.count(control)) {
            control->setProperty(MarkedProperty, true);
            m_marks[control] = new CChangeWedge(control);
        }
    for (const auto& [sheet, page] : m_markedTabs)
        if (sheet && page && !tabs.count({sheet.data(), page.data()}))
            SetTabMark(sheet, page, false);
    m_markedTabs.clear();
    for (const auto& [sheet, page] : tabs) {
        SetTabMark(sheet, page, true);
        m_markedTabs.emplace_back(sheet, page);
    }
}

void CChangeMarker::SetTabMark(QTabWidget* tabs, QWidget* page, bool on)
{
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->setTabIcon(index, on ? TabMarkIcon(tabs) : QIcon());
}
