#include "tolvarinview.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "configreport.h"
#include "configurationpages.h"
#include "printstatusdlg.h"
#include "usermessage.h"
#include "subpropertysheet.h"
#include "tolvarindoc.h"

CTolvarinView::CTolvarinView(CTolvarinDoc& doc, QWidget* parent, const PageFactory& pages)
    : QWidget(parent), m_doc(doc), m_sheet(new CSubPropertySheet(this, 0))
{
    m_sheet->setObjectName(QStringLiteral("PageContainer"));
    (pages ? pages : AddConfigurationPages)(*m_sheet, &doc);
    m_sheet->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_sheet);
    m_doc.SetView(this);
}

CTolvarinView::~CTolvarinView()
{
    if (m_doc.View() == this)
        m_doc.SetView(nullptr);
}

void CTolvarinView::OnInitialUpdate() { UpdatePages(false); }

bool CTolvarinView::UpdatePages(bool save)
{
    m_exchanging = true;
    const bool ok = m_sheet->UpdatePages(save);
    m_exchanging = false;
    // Pages may create controls on their first exchange.
    WatchControls();
    if (ok)
        m_doc.NotePagesExchanged();
    else
        m_doc.RefreshModified();  // earlier pages may have stored already
    return ok;
}

void CTolvarinView::OnControlEdited()
{
    if (!m_exchanging)
        m_doc.NoteEdited();
}

void CTolvarinView::WatchControls()
{
    // Any change the user makes on a page counts as an edit until the pages
    // are stored; changes made while exchanging are the image's own values.
    QWidget* root = m_sheet;
    for (auto* edit : root->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* text : root->findChildren<QPlainTextEdit*>())
        connect(text, &QPlainTextEdit::textChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* combo : root->findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QTabBar*>(button->parentWidget()))
            continue;  // the tab bar's scroll arrows
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
        else
            connect(button, &QAbstractButton::clicked, this, &CTolvarinView::OnControlEdited, Qt::UniqueConnection);
    }
}

namespace {

// The status window for one layout run; a cancel also abandons a print job
// that has begun, so that no half-empty job reaches the printer.
PaginateProgress StatusProgress(CPrintStatusDlg& status, QPagedPaintDevice& device)
{
    return [&status, &device](std::int32_t page) {
        if (status.OnPageStarted(page))
            return true;
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        return false;
    };
}

}  // namespace

bool CTolvarinView::OnPreparePrinting(QPrinter& printer, bool preview, int& pageCount)
{
    pageCount = 0;
    if (!UpdatePages(true))
        return false;
    if (preview)
        return true;
    // A job-free device with the printer's page and resolution stands in for
    // it, so that the layout run does not start a print job.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter probe(&sink);
    probe.setResolution(printer.resolution());
    probe.setPageLayout(printer.pageLayout());
    CPrintStatusDlg status(this);
    status.Begin();
    BuildReport(m_doc.report, m_doc);
    QPainter painter(&probe);
    const ReportOutcome outcome = PaginateReport(m_doc.report, painter, ReadPrintMargins(), StatusProgress(status, probe));
    painter.end();
    status.End();
    if (outcome.result == PaginateResult::Cancelled)
        return false;
    pageCount = outcome.pages;
    return true;
}

bool CTolvarinView::PrintPages(QPagedPaintDevice& device, int fromPage, int toPage)
{
    CPrintStatusDlg status(this);
    status.Begin();
    BuildReport(m_doc.report, m_doc);
    const ReportOutcome outcome =
        PrintReport(m_doc.report, device, ReadPrintMargins(), StatusProgress(status, device), fromPage, toPage);
    status.End();
    if (outcome.result == PaginateResult::Cancelled) {
        // Not the user's cancel: the device refused to start.
        if (!status.IsCancelled())
            ShowUserMessage(this, MessageKind::Warning, QStringLiteral("Der Drucker kann nicht angesprochen werden."));
        return false;
    }
    if (outcome.result == PaginateResult::Truncated || outcome.pages == 0) {
        ShowUserMessage(this, MessageKind::Warning,
                        QStringLiteral("Die Seitenränder lassen keinen Platz für den Bericht."));
        return false;
    }
    return true;
}
