/*
 * Shows the progress of work done on a worker thread and stays modal until that work has ended.
 * Run starts the thread and sits in exec, while the work reports through the setters, which post
 * their changes to the window. Cancelling is a request only: reject sets a flag that the work has
 * to poll through CancelRequested.
 */
#include "progressdlg.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "configimage.h"
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "linkmessages.h"
#include "usermessage.h"
#include "windowbridge.h"

CProgressDlg::CProgressDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("CProgressDlg"));
    setModal(true);
    // The window opens before the port does: it starts with the transfer's first words.
    m_status = NewPlainLabel(LinkText(STATUS_STARTING), this);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(12, 12, 12, 12);
    inner->addWidget(m_status);
    inner->addWidget(m_bar);
    m_amount = new QLabel(frame);
    m_amount->setObjectName(QStringLiteral("ProgressAmount"));
    m_cancel = new QPushButton(tr("Abbrechen"), frame);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    // Without this, Enter in the dialog would press the button and ask the work to stop.
    m_cancel->setAutoDefault(false);
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_amount, 1);
    foot->addWidget(m_cancel);
    inner->addLayout(foot);
    connect(m_cancel, &QPushButton::clicked, this, &CProgressDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    setFixedSize(360, 135);
}

void CProgressDlg::Run(std::function<void()> work)
{
    m_cancelRequested = false;
    SetCancellable(true);
    m_running = true;
    QThread* worker = QThread::create(std::move(work));
    // finished is emitted on the worker thread, so this lambda is queued to the window. Work that
    // ends before exec starts is therefore still noticed inside it.
    connect(worker, &QThread::finished, this, [this] {
        m_running = false;
        QDialog::accept();
    });
    worker->start();
    exec();
    // finished comes shortly before the thread really ends, and deleting a QThread that still runs
    // aborts the program.
    worker->wait();
    delete worker;
}

void CProgressDlg::SetStatus(const QString& text)
{
    PostToWindow(m_status, [this, text] { m_status->setText(text); });
}

void CProgressDlg::SetRange(int low, int high)
{
    PostToWindow(m_bar, [this, low, high] {
        m_bar->setRange(low, high);
        ShowAmount();
    });
}

void CProgressDlg::ShowAmount()
{
    // Integer division drops the fraction: 536 in a range of 0 to 1277 gives 53600 / 1277 = 41. A
    // bar without a value yet reports minimum - 1, which the clamp and the max below turn into 0.
    const int span = m_bar->maximum() - m_bar->minimum();
    if (span <= 0) {
        m_amount->clear();
        return;
    }
    // As the command line counts: the share of the range, whole percent.
    const int percent = std::clamp((m_bar->value() - m_bar->minimum()) * 100 / span, 0, 100);
    // The data phases count the image's bytes; the activation counts steps of its own.
    const int imageSize = static_cast<int>(CConfigImage().data.size());
    m_amount->setText(m_bar->maximum() == imageSize && m_bar->minimum() == 0
                          ? tr("%1 %  ·  %2 von %3 Bytes").arg(percent).arg(std::max(0, m_bar->value())).arg(imageSize)
                          : tr("%1 %").arg(percent));
}

void CProgressDlg::SetPos(int position)
{
    PostToWindow(m_bar, [this, position] {
        m_bar->setValue(position);
        ShowAmount();
    });
}

void CProgressDlg::SetCancellable(bool cancellable)
{
    // Takes effect for reject at once; the button follows when its posted change runs.
    m_cancellable = cancellable;
    PostToWindow(m_cancel, [this, cancellable] { m_cancel->setEnabled(cancellable); });
}

void CProgressDlg::reject()
{
    if (!m_running)
        QDialog::reject();
    else if (m_cancellable)
        m_cancelRequested = true;
}
