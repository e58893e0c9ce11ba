#include "printstatusdlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "aboutdlg.h"
#include "usermessage.h"
#include "versionrecord.h"

namespace {

constexpr int FrameSize = 32;
constexpr int WritingLines = 6;  // frames 1..6 add a line each, 7..10 turn the page

// Six lines are the most that fit the 24 high sheet: the last lies 5 + 5 * 3.5 = 22.5 below its
// top. Every third line is short, like the end of a paragraph.
void DrawSheet(QPainter& p, const QRectF& sheet, int lines)
{
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0x1f, 0x3f, 0xa0), 1.4));
    for (int i = 0; i < lines; ++i) {
        const qreal y = sheet.top() + 5 + i * 3.5;
        const qreal length = (i % 3 == 2) ? sheet.width() * 0.45 : sheet.width() - 6;
        p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.left() + 3 + length, y));
    }
}

void DrawSpiral(QPainter& p, const QRectF& sheet)
{
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.setBrush(Qt::NoBrush);
    // For the sheet used here x runs 9.5, 13.5, 17.5, 21.5 and stops before 25.5, which gives four
    // rings.
    for (qreal x = sheet.left() + 3; x < sheet.right() - 1; x += 4)
        p.drawEllipse(QPointF(x, sheet.top()), 1.5, 2.5);
}

}  // namespace

// Step 0 is the empty pad, 1 to 6 add the lines, 7 to 10 turn the page. Parts are painted from
// back to front, with the spiral last so that it covers the sheet's top edge.
QPixmap NotepadFrame(int step)
{
    QPixmap pixmap(FrameSize, FrameSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(6.5, 5.5, 20, 24);
    // The cardboard back of the pad.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x6a, 0x3a));
    p.drawRect(sheet.translated(1.5, 1.5));

    const int turn = step - WritingLines;  // 1..4 while the page turns
    if (turn <= 0) {
        DrawSheet(p, sheet, step);
    } else {
        // The fresh page below, and the written one lifting from its lower
        // right corner towards the binding.
        DrawSheet(p, sheet, 0);
        const qreal lift = turn / 4.0;
        const QPointF corner = sheet.bottomRight();
        const QPointF foldTop(sheet.right(), sheet.bottom() - sheet.height() * lift);
        const QPointF foldLeft(sheet.right() - sheet.width() * lift, sheet.bottom());
        // The part of the written page still lying flat: the sheet without the triangle below the
        // fold. At step 7 lift is 0.25, so the fold runs from (26.5, 23.5) to (21.5, 29.5).
        QPainterPath written;
        written.moveTo(sheet.topLeft());
        written.lineTo(foldTop.x(), sheet.top());
        written.lineTo(foldTop);
        written.lineTo(foldLeft);
        written.lineTo(sheet.bottomLeft());
        written.closeSubpath();
        if (turn < 4) {
            // The clip must end before the lifted corner and the spiral are drawn, since both
            // reach outside the flat part.
            p.save();
            p.setClipPath(written);
            DrawSheet(p, sheet, WritingLines);
            p.restore();
            // The back of the lifted corner: the corner mirrored at the fold.
            const QLineF fold(foldTop, foldLeft);
            const QPointF along = (fold.p2() - fold.p1()) / fold.length();
            const QPointF offset = corner - fold.p1();
            const qreal t = offset.x() * along.x() + offset.y() * along.y();
            // t is the corner's projection onto the fold, so fold.p1() + t * along is the foot of
            // the perpendicular, and doubling it minus the corner gives the mirror point. At step
            // 8 the corner (26.5, 29.5) lands near (14.7, 19.7).
            const QPointF mirrored = 2 * (fold.p1() + t * along) - corner;
            p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
            p.setBrush(QColor(0xe4, 0xe4, 0xd8));
            p.drawPolygon(QPolygonF({foldTop, foldLeft, mirrored}));
        } else {
            // Turned over the binding: only its back edge shows at the top.
            p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
            p.setBrush(QColor(0xe4, 0xe4, 0xd8));
            p.drawRect(QRectF(sheet.left(), sheet.top() - 4, sheet.width(), 3));
        }
    }
    DrawSpiral(p, sheet);
    return pixmap;
}

namespace {

// The maker's black banner at the top.
QFrame* NewBanner()
{
    auto* banner = new QFrame;
    banner->setFrameStyle(QFrame::Box | QFrame::Sunken);
    banner->setStyleSheet(QStringLiteral("QFrame { background: black; } QLabel { color: white; }"));
    auto* bannerLayout = new QHBoxLayout(banner);
    auto* maker = new QLabel(QString::fromUtf8(ProgramVersionRecord().companyName));
    QFont makerFont = maker->font();
    makerFont.setPointSizeF(makerFont.pointSizeF() * 1.8);
    makerFont.setBold(true);
    maker->setFont(makerFont);
    auto* services = NewPlainLabel(CPrintStatusDlg::tr("- Beratung\n  - Projektierung\n    - Realisierung"));
    bannerLayout->addWidget(maker, 1);
    bannerLayout->addWidget(services);
    return banner;
}

}  // namespace

CPrintStatusDlg::CPrintStatusDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("CPrintStatusDlg"));
    setWindowTitle(QStringLiteral("tolvarin"));
    // Input for the main window waits while the report is prepared.
    setWindowModality(Qt::ApplicationModal);

    auto* outer = new QFrame(this);
    outer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->setLineWidth(2);

    QFrame* banner = NewBanner();

    auto* programIcon = new QLabel;
    programIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    m_software = NewPlainLabel(QStringLiteral("SOFTWARESTATIC"));
    m_copyright = NewPlainLabel(QStringLiteral("COPYRIGHTSTATIC"));
    auto* preparing = new QLabel(tr("Das Dokument wird für die Ausgabe vorbereitet."));

    m_icon = new QLabel;
    m_icon->setObjectName(QStringLiteral("Animation"));
    m_icon->setFixedSize(FrameSize, FrameSize);
    auto* pageCaption = new QLabel(tr("Bearbeitete Seite:"));
    m_page = new QLineEdit;
    m_page->setObjectName(QStringLiteral("PageCounter"));
    m_page->setEnabled(false);
    m_page->setValidator(new QIntValidator(0, 99999, m_page));
    m_page->setFixedWidth(m_page->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    m_page->setAlignment(Qt::AlignRight);
    auto* cancel = new QPushButton(tr("Abbrechen"));
    // As in the transfer's window: Esc cancels, a stray Enter does not.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &CPrintStatusDlg::reject);

    auto* grid = new QGridLayout(outer);
    grid->addWidget(banner, 0, 0, 1, 4);
    grid->addWidget(programIcon, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_software, 1, 1, 1, 3);
    grid->addWidget(m_copyright, 2, 1, 1, 3);
    grid->addWidget(preparing, 3, 0, 1, 4);
    auto* counter = new QHBoxLayout;
    counter->addWidget(m_icon);
    counter->addSpacing(12);
    counter->addWidget(pageCaption);
    counter->addWidget(m_page);
    counter->addStretch(1);
    counter->addWidget(cancel);
    grid->addLayout(counter, 4, 0, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(outer);
}

// Clears a cancel left from an earlier run, so the same window can be used again. The texts are
// set before show so that the first paint has them.
void CPrintStatusDlg::Begin()
{
    m_nIconStep = 0;
    m_bCancelled = false;
    m_nPage = 0;
    m_strCopyright = GetCopyrightText();
    m_strSoftware = GetVersionText() + QStringLiteral(", Build ") + GetBuildText();
    UpdateData();
    show();
    raise();
    Step();
    repaint();
    // Lets the window appear at once; user input stays queued until OnPageStarted handles events.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CPrintStatusDlg::Step()
{
    m_icon->setPixmap(NotepadFrame(m_nIconStep));
    // Advances after drawing, so Begin shows frame 0 and the first page frame 1; the modulo starts
    // the cycle again.
    m_nIconStep = (m_nIconStep + 1) % AnimationFrames;
    m_icon->repaint();
}

void CPrintStatusDlg::SetPage(int page)
{
    m_nPage = page;
    UpdateData();
    // Painted directly, as the counter must change even while no event loop runs.
    m_page->repaint();
}

bool CPrintStatusDlg::OnPageStarted(int page)
{
    SetPage(page);
    Step();
    // The window is application-modal: only its own input (Esc, the
    // button) arrives here.
    QApplication::processEvents();
    // Once cancelled, this stays false until the next Begin.
    return !m_bCancelled;
}

void CPrintStatusDlg::End() { hide(); }

// Reached by the button and by Esc. The base version is not called, so the window stays visible
// until End.
void CPrintStatusDlg::reject() { m_bCancelled = true; }

void CPrintStatusDlg::UpdateData()
{
    m_page->setText(QString::number(m_nPage));
    m_software->setText(m_strSoftware);
    m_copyright->setText(m_strCopyright);
}
