#include "progressdlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "linkmessages.h"
#include "usermessage.h"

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
    m_cancel = new QPushButton(tr("Abbrechen"), frame);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setAutoDefault(false);
    inner->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &CProgressDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    setFixedSize(360, 125);
}

void CProgressDlg::Run(std::function<void()> work)
{
    m_cancelRequested = false;
    SetCancellable(true);
    m_running = true;
    QThread* worker = QThread::create(std::move(work));
    connect(worker, &QThread::finished, this, [this] {
        m_running = false;
        QDialog::accept();
    });
    worker->start();
    exec();
    worker->wait();
    delete worker;
}

void CProgressDlg::SetStatus(const QString& text)
{
    QMetaObject::invokeMethod(m_status, [this, text] { m_status->setText(text); }, Qt::QueuedConnection);
}

void CProgressDlg::SetRange(int low, int high)
{
    QMetaObject::invokeMethod(m_bar, [this, low, high] { m_bar->setRange(low, high); }, Qt::QueuedConnection);
}

void CProgressDlg::SetPos(int position)
{
    QMetaObject::invokeMethod(m_bar, [this, position] { m_bar->setValue(position); }, Qt::QueuedConnection);
}

void CProgressDlg::SetCancellable(bool cancellable)
{
    m_cancellable = cancellable;
    QMetaObject::invokeMethod(m_cancel, [this, cancellable] { m_cancel->setEnabled(cancellable); }, Qt::QueuedConnection);
}

void CProgressDlg::reject()
{
    if (!m_running)
        QDialog::reject();
    else if (m_cancellable)
        m_cancelRequested = true;
}
