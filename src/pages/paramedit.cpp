#include "paramedit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

#include "configimage.h"
#include "paraminput.h"

CParamEdit::CParamEdit(std::int32_t paramId, const CConfigImage* image, QWidget* parent)
    : QLineEdit(parent), m_nParamId(paramId), m_pImage(image)
{
    // In force from the start: a limit that only holds after the first focus
    // would let a loaded or pasted over-long text through.
    if (const int limit = TextLimit(paramId))
        setMaxLength(limit);
    // Dropped text would bypass the filter.
    setAcceptDrops(false);
}

std::int32_t CParamEdit::Kind() const
{
    // An id outside the table reads as kind 0, a text.
    return m_pImage->GetParamKind(m_nParamId);
}

bool CParamEdit::AcceptsChar(std::int32_t kind, QChar c)
{
    return c.unicode() < 0x20 || IsParamInputChar(kind, c.unicode());
}

int CParamEdit::TextLimit(std::int32_t paramId) { return ParamTextLimit(paramId); }

QString CParamEdit::Filtered(const QString& text) const
{
    QString result;
    for (QChar c : text)
        if (c.unicode() >= 0x20 && AcceptsChar(Kind(), c))
            result.append(c);
    return result;
}

void CParamEdit::keyPressEvent(QKeyEvent* event)
{
    // Pasting is typing too: only what the filter lets through is inserted.
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered();
        event->setAccepted(true);  // taken here: the dialog never sees it
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && !(event->modifiers() & Qt::ControlModifier)) {
        for (QChar c : typed) {
            if (!AcceptsChar(Kind(), c)) {
                event->setAccepted(true);
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CParamEdit::PasteFiltered()
{
    if (!isReadOnly())
        insert(Filtered(QApplication::clipboard()->text()));
}

void CParamEdit::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CParamEdit::PasteFiltered);
        }
    }
    if (m_menuExtension)
        m_menuExtension(*menu);
    menu->exec(event->globalPos());
}

void CParamEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret itself; keyboard entry selects the whole value.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}
