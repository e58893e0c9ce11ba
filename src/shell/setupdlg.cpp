#include "setupdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dataexchange.h"
#include "portname.h"
#include "settings.h"
#include "spinbutton.h"
#include "usermessage.h"

namespace {

QLineEdit* AddMarginRow(QGridLayout* grid, int row, const QString& label, int value)
{
    auto* edit = new QLineEdit(QString::number(value));
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // The spin buttons step within the margins' range; OK checks what was typed.
    auto* spin = new CSpinButton;
    spin->SetBuddy(edit);
    spin->SetRange(MARGIN_MIN, MARGIN_MAX);
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(spin, row, 2);
    grid->addWidget(new QLabel(QStringLiteral("mm")), row, 3);
    return edit;
}

}  // namespace

CSetupDlg::CSetupDlg(QWidget* parent) : QDialog(parent)
{
    ReadSetting(COMPORT, m_comPort);
    ReadSetting(LEFTMARGIN, m_leftMargin);
    ReadSetting(RIGHTMARGIN, m_rightMargin);
    ReadSetting(UPPERMARGIN, m_upperMargin);
    ReadSetting(BOTTOMMARGIN, m_bottomMargin);
    ReadSetting(FASTTRANSFER, m_fastTransfer);

    setWindowTitle(QStringLiteral("Setup"));

    auto* portGroup = new QGroupBox(QStringLiteral("Anschlußeinstellungen"));
    auto* portRow = new QHBoxLayout(portGroup);
    auto* portLabel = new QLabel(QStringLiteral("Serieller Anschluß:"));
    m_port = new QComboBox;
    for (int i = 1; i <= 6; ++i)
        m_port->addItem(QStringLiteral("COM %1").arg(i));
    m_port->setCurrentIndex(m_comPort >= 0 && m_comPort < m_port->count() ? m_comPort : -1);
    portLabel->setBuddy(m_port);
    m_device = new QLabel;
    m_device->setObjectName(QStringLiteral("PortDevice"));
    portRow->addWidget(portLabel);
    portRow->addWidget(m_port);
    portRow->addWidget(m_device, 1);
    connect(m_port, &QComboBox::currentIndexChanged, this, &CSetupDlg::ShowPortDevice);
    ShowPortDevice();

    auto* marginGroup = new QGroupBox(QStringLiteral("Druckränder"));
    auto* grid = new QGridLayout(marginGroup);
    m_left = AddMarginRow(grid, 0, QStringLiteral("Links:"), m_leftMargin);
    m_right = AddMarginRow(grid, 1, QStringLiteral("Rechts:"), m_rightMargin);
    m_upper = AddMarginRow(grid, 2, QStringLiteral("Oben:"), m_upperMargin);
    m_bottom = AddMarginRow(grid, 3, QStringLiteral("Unten:"), m_bottomMargin);
    grid->setColumnStretch(4, 1);

    auto* transferGroup = new QGroupBox(QStringLiteral("Übertragung"));
    auto* transferRow = new QVBoxLayout(transferGroup);
    m_fast = new QCheckBox(QStringLiteral("Schnelle Übertragung (experimentell)"));
    m_fast->setChecked(m_fastTransfer != 0);
    m_fast->setToolTip(QStringLiteral("Wartet nur auf die erwartete Antwort des Geräts. Bei jeder Störung geht die "
                                      "Übertragung mit normaler Geschwindigkeit weiter."));
    transferRow->addWidget(m_fast);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetupDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portGroup);
    layout->addWidget(marginGroup);
    layout->addWidget(transferGroup);
    layout->addWidget(buttons);
}

void CSetupDlg::ShowPortDevice()
{
    const int index = m_port->currentIndex();
    m_device->setText(index < 0 ? QString() : QStringLiteral("(%1)").arg(PortFromIndex(index).device));
}

bool CSetupDlg::CheckMargin(QLineEdit* edit, std::int32_t& value)
{
    const std::optional<std::int32_t> number = ParseWholeNumber(edit->text());
    QString message;
    if (!number)
        message = QString::fromUtf8(MSG_ENTER_INTEGER);
    else if (*number < MARGIN_MIN || *number > MARGIN_MAX)
        message = QString::fromUtf8(MSG_ENTER_INTEGER_BETWEEN).arg(MARGIN_MIN).arg(MARGIN_MAX);
    if (!message.isEmpty()) {
        ShowUserMessage(this, MessageKind::Warning, message);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    value = *number;
    return true;
}

void CSetupDlg::accept()
{
    // All checks pass before anything is kept; the order is the dialog's own.
    std::int32_t left = 0, right = 0, upper = 0, bottom = 0;
    const std::int32_t port = m_port->currentIndex();
    if (!CheckMargin(m_bottom, bottom) || !CheckMargin(m_left, left) || !CheckMargin(m_right, right) ||
        !CheckMargin(m_upper, upper))
        return;
    m_comPort = port;
    m_leftMargin = left;
    m_rightMargin = right;
    m_upperMargin = upper;
    m_bottomMargin = bottom;
    m_fastTransfer = m_fast->isChecked() ? 1 : 0;
    QDialog::accept();
    WriteSetting(COMPORT, m_comPort);
    WriteSetting(LEFTMARGIN, m_leftMargin);
    WriteSetting(RIGHTMARGIN, m_rightMargin);
    WriteSetting(UPPERMARGIN, m_upperMargin);
    WriteSetting(BOTTOMMARGIN, m_bottomMargin);
    WriteSetting(FASTTRANSFER, m_fastTransfer);
}
