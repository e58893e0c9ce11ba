#include "helpwindow.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "helptopics.h"
#include "language.h"
#include "usermessage.h"
#include "windowfit.h"

namespace {

// Reads nothing but the manual's own files, so that a page can neither show
// what lies elsewhere nor read a device or a huge file until memory runs out.
class CManualBrowser final : public QTextBrowser {
public:
    CManualBrowser(const QString& folder, QWidget* parent) : QTextBrowser(parent), m_folder(folder) {}

    QVariant loadResource(int, const QUrl& name) override
    {
        // Empty rather than nothing: for nothing, the document reads the file itself.
        return ReadManualFile(m_folder, Resolved(name)).value_or(QByteArray());
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        // A link elsewhere leaves the page shown as it is.
        if (!ManualFilePath(m_folder, Resolved(name)).isEmpty())
            QTextBrowser::doSetSource(name, type);
    }

private:
    QUrl Resolved(const QUrl& name) const { return name.isRelative() ? source().resolved(name) : name; }

    QString m_folder;
};

}  // namespace

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(folder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const QString& text, QStyle::StandardPixmap icon, const QKeySequence& keys) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setShortcut(keys);
        b->setToolTip(text + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        buttons->addWidget(b);
        return b;
    };
    m_back = button(tr("Zurück"), QStyle::SP_ArrowBack, QKeySequence(QKeySequence::Back));
    m_forward = button(tr("Vor"), QStyle::SP_ArrowForward, QKeySequence(QKeySequence::Forward));
    QToolButton* contents = button(tr("Inhalt"), QStyle::SP_DirHomeIcon, QKeySequence(Qt::ALT | Qt::Key_Home));
    buttons->addStretch();
    // Finds in the chapter shown, from the place of the last hit on, round at the end.
    auto* findLabel = new QLabel(tr("&Suchen:"), this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("ManualFind"));
    m_find->setClearButtonEnabled(true);
    findLabel->setBuddy(m_find);
    buttons->addWidget(findLabel);
    buttons->addWidget(m_find);
    layout->addLayout(buttons);

    m_browser = new CManualBrowser(folder, this);
    // Links into the web go to the desktop's browser; the manual's own stay here.
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QToolButton::clicked, this,
            [this] { m_browser->setSource(QUrl::fromLocalFile(QDir(m_folder).filePath(QStringLiteral("index.html")))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateTitle);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_find, &QLineEdit::textChanged, this, [this] { Find(false); });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { Find(true); });
    // The keys that close a document window elsewhere close the manual too.
    QList<QKeySequence> closeKeys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close))
        if (!closeKeys.contains(keys))
            closeKeys.append(keys);
    for (const QKeySequence& keys : closeKeys) {
        auto* closing = new QShortcut(keys, this);
        closing->setContext(Qt::WindowShortcut);
        connect(closing, &QShortcut::activated, this, &QWidget::close);
    }
    // Low enough for a 1366x768 screen with a panel and the title bar.
    ResizeToFit(this, QSize(820, 620));
}

void CHelpWindow::ShowAnchor(const QString& anchor)
{
    // An anchor the table lacks leads to the contents page, so the window never stays empty for
    // want of a chapter.
    QString chapter = HelpChapterOf(anchor);
    if (chapter.isEmpty())
        chapter = QStringLiteral("index");
    QUrl url = QUrl::fromLocalFile(QDir(m_folder).filePath(chapter + QStringLiteral(".html")));
    url.setFragment(anchor);
    // With page and fragment unchanged the reader may still have scrolled away, so the browser
    // only scrolls back and gains no new history entry.
    if (url == m_browser->source())
        m_browser->scrollToAnchor(anchor);
    else
        m_browser->setSource(url);
}

bool CHelpWindow::Find(bool next)
{
    const QString text = m_find->text();
    if (text.isEmpty())
        return false;
    QTextCursor from = m_browser->textCursor();
    if (!next)
        from.setPosition(from.selectionStart());  // typing refines the hit in place
    m_browser->setTextCursor(from);
    if (m_browser->find(text))
        return true;
    // Round at the end of the chapter.
    QTextCursor start(m_browser->document());
    m_browser->setTextCursor(start);
    return m_browser->find(text);
}

void CHelpWindow::UpdateTitle()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Handbuch") : tr("Handbuch – %1").arg(title));
}

namespace {

// A static inside a function is created at its first use, so a handler can be set at any time,
// even during start-up.
HelpHandler& Handler()
{
    static HelpHandler handler;
    return handler;
}

}  // namespace

void SetHelpHandler(HelpHandler handler)
{
    Handler() = std::move(handler);
}

void RequestHelp(QWidget* from, const QString& anchor)
{
    if (Handler())
        Handler()(from, anchor);
    else
        ShowManual(from, anchor);
}

// tr returns its source text when no catalogue translates it, so a missing catalogue counts as
// German.
UiLanguage ShownLanguage()
{
    // The catalogue installed at the start decides, not the setting as it is
    // now: a changed language setting only takes effect on the next start.
    return CHelpWindow::tr("Handbuch") == QStringLiteral("Handbuch") ? UiLanguage::German : UiLanguage::English;
}

void ShowManual(QWidget* from, const QString& anchor, const QString& programDir)
{
    const UiLanguage language = ShownLanguage();
    const QString folder = FindManualFolder(language, programDir);
    QWidget* window = from ? from->window() : nullptr;
    if (folder.isEmpty()) {
        ShowUserMessage(window, MessageKind::Warning,
                        CHelpWindow::tr("Das Handbuch wurde nicht gefunden. Gesucht in:\n%1")
                            .arg(ManualFolders(language, programDir).join(QLatin1Char('\n'))));
        return;
    }
    // One help window for the program. It moves to the window F1 came from,
    // since only a child of a modal dialog takes input while the dialog runs.
    auto* help = qobject_cast<CHelpWindow*>(window);
    if (!help)
        for (QWidget* top : QApplication::allWidgets())
            if ((help = qobject_cast<CHelpWindow*>(top)))
                break;
    if (help && window && help != window && help->parentWidget() != window) {
        const QRect place = help->geometry();
        help->setParent(window, help->windowFlags());
        help->setGeometry(place);
    }
    if (!help)
        help = new CHelpWindow(folder, window);
    help->ShowAnchor(anchor);
    help->show();
    help->raise();
    help->activateWindow();
}
