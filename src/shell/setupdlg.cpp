#include "setupdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "portdevice.h"
#include "settings.h"
#include "usermessage.h"

CMarginEdit::CMarginEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(true);
}

QString CMarginEdit::Text() const { return lineEdit()->text(); }

void CMarginEdit::SetText(const QString& text) { lineEdit()->setText(text); }

void CMarginEdit::SelectAndFocus()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void CMarginEdit::stepBy(int steps)
{
    // Steps within the margins' range; text that is no number starts at 0.
    bool ok = false;
    const int current = Text().trimmed().toInt(&ok);
    const int next = std::clamp((ok ? current : 0) + steps, static_cast<int>(MARGIN_MIN), static_cast<int>(MARGIN_MAX));
    SetText(QString::number(next));
    selectAll();
}

QAbstractSpinBox::StepEnabled CMarginEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

QValidator::State CMarginEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

namespace {

CMarginEdit* AddMarginRow(QGridLayout* grid, int row, const QString& label, int value)
{
    auto* edit = new CMarginEdit;
    edit->SetText(QString::number(value));
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm")), row, 2);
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
    grid->setColumnStretch(3, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSetupDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portGroup);
    layout->addWidget(marginGroup);
    layout->addWidget(buttons);
}

void CSetupDlg::ShowPortDevice()
{
    const int index = m_port->currentIndex();
    m_device->setText(index < 0 ? QString() : QStringLiteral("(%1)").arg(ResolvePortDevice(index)));
}

bool CSetupDlg::CheckMargin(CMarginEdit* edit, std::int32_t& value)
{
    bool ok = false;
    const int number = edit->Text().trimmed().toInt(&ok);
    QString message;
    if (!ok)
        message = QStringLiteral("Geben Sie bitte eine ganze Zahl ein.");
    else if (number < MARGIN_MIN || number > MARGIN_MAX)
        message = QStringLiteral("Geben Sie bitte eine ganze Zahl zwischen %1 und %2 ein.").arg(MARGIN_MIN).arg(MARGIN_MAX);
    if (!message.isEmpty()) {
        ShowUserMessage(this, MessageKind::Warning, message);
        edit->SelectAndFocus();
        return false;
    }
    value = number;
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
}
