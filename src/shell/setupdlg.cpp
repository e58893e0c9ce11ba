#include "setupdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "backupstore.h"
#include "dataexchange.h"
#include "portname.h"
#include "safewrite.h"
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

    const SAFEWRITEOPTIONS& safe = m_shownSafeguards = SafeWriteFromSettings();
    auto* transferGroup = new QGroupBox(QStringLiteral("Übertragung"));
    auto* transferGrid = new QGridLayout(transferGroup);
    m_backup = new QCheckBox(QStringLiteral("Vor dem Schreiben sichern"));
    m_backup->setChecked(safe.backup);
    m_verify = new QCheckBox(QStringLiteral("Nach dem Schreiben prüfen"));
    m_verify->setChecked(safe.verify);
    auto* folderLabel = new QLabel(QStringLiteral("Ordner für Sicherungen:"));
    m_backupFolder = new QLineEdit(QDir::toNativeSeparators(safe.backupFolder));
    m_backupFolder->setObjectName(QStringLiteral("BackupFolder"));
    folderLabel->setBuddy(m_backupFolder);
    auto* browse = new QPushButton(QStringLiteral("Durchsuchen..."));
    connect(browse, &QPushButton::clicked, this, &CSetupDlg::BrowseBackupFolder);
    transferGrid->addWidget(m_backup, 0, 0, 1, 3);
    transferGrid->addWidget(m_verify, 1, 0, 1, 3);
    transferGrid->addWidget(folderLabel, 2, 0);
    transferGrid->addWidget(m_backupFolder, 2, 1);
    transferGrid->addWidget(browse, 2, 2);
    transferGrid->setColumnStretch(1, 1);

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

void CSetupDlg::BrowseBackupFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Ordner für Sicherungen"), m_backupFolder->text());
    if (!folder.isEmpty())
        m_backupFolder->setText(QDir::toNativeSeparators(folder));
}

// Only what the user changed is written: an untouched safeguard keeps
// following what an installation sets for every user.
void CSetupDlg::StoreSafeguards()
{
    const SAFEWRITEOPTIONS& before = m_shownSafeguards;
    if (m_backup->isChecked() != before.backup)
        WriteSetting(BACKUPBEFOREWRITE, m_backup->isChecked() ? 1 : 0);
    if (m_verify->isChecked() != before.verify)
        WriteSetting(VERIFYAFTERWRITE, m_verify->isChecked() ? 1 : 0);
    const QString folder = QDir::fromNativeSeparators(m_backupFolder->text().trimmed());
    if (QDir::cleanPath(folder) != QDir::cleanPath(before.backupFolder))
        WriteTextSetting(BACKUPFOLDER, folder);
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
    QDialog::accept();
    WriteSetting(COMPORT, m_comPort);
    WriteSetting(LEFTMARGIN, m_leftMargin);
    WriteSetting(RIGHTMARGIN, m_rightMargin);
    WriteSetting(UPPERMARGIN, m_upperMargin);
    WriteSetting(BOTTOMMARGIN, m_bottomMargin);
    StoreSafeguards();
}
