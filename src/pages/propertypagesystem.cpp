#include "propertypagesystem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "paramedit.h"

namespace {
constexpr const char* MSG_PIN_MISMATCH = QT_TRANSLATE_NOOP(
    "CPropertyPageSystem",
    "Das Paßwort und die Paßwortbestätigung stimmen nicht überein!\n"
    "Bitte geben Sie das Paßwort und die Bestätigung erneut ein.");
}

CPropertyPageSystem::CPropertyPageSystem(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("System"), parent)
{
    // Controls in the order of the dialog template.
    auto* stationName = NewParamEdit(29, "stationNameEdit");
    auto* autoAnswer = NewCheckBox("autoAnswerCheck", tr("automatische Rufannahme"));
    auto* videoCallsOnly = NewCheckBox("videoCallsOnlyCheck", tr("nur Videoanrufe beantworten"));
    auto* channel = NewComboBox("incomingCallChannelCombo", ChoiceItemList(16));
    m_usePinCheck = NewCheckBox("usePinCheck", tr("Pin verwenden"));
    m_pinEdit = NewParamEdit(17, "pinEdit");
    m_pinConfirmEdit = NewParamEdit(17, "pinConfirmEdit");
    auto* limitConnection = NewCheckBox("limitConnectionCheck", tr("Verbindungen auf 10 Minuten begrenzen"));
    auto* osdClear = NewParamEdit(146, "osdClearEdit");
    auto* osdDisplayControl = NewParamEdit(147, "osdDisplayControlEdit");
    auto* osdVideoSignalMethod = NewParamEdit(148, "osdVideoSignalMethodEdit");
    auto* osdPositionHigh = NewParamEdit(149, "osdDisplayPositionHighEdit");
    auto* osdPositionLow = NewParamEdit(150, "osdDisplayPositionLowEdit");
    auto* osdLevelHigh = NewParamEdit(151, "osdLevelControlHighEdit");
    auto* osdLevelLow = NewParamEdit(152, "osdLevelControlLowEdit");
    auto* osdOscMethod = NewParamEdit(153, "osdOscMethodEdit");
    auto* osdColourControl = NewParamEdit(154, "osdInternalVideoColourControlEdit");
    auto* defaultButton = NewDefaultButton({2, 4, 17, 3, 29, 5, 16});

    m_pinEdit->setEchoMode(QLineEdit::Password);
    m_pinConfirmEdit->setEchoMode(QLineEdit::Password);
    for (QLineEdit* pin : {m_pinEdit, m_pinConfirmEdit})
        pin->setFixedWidth(pin->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7 + 12);
    for (QLineEdit* hex : {osdClear, osdDisplayControl, osdVideoSignalMethod, osdPositionHigh, osdPositionLow,
                           osdLevelHigh, osdLevelLow, osdOscMethod, osdColourControl})
        hex->setFixedWidth(hex->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    stationName->setFixedWidth(stationName->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 9);

    auto* top = new QGridLayout;
    top->addWidget(NewLabel(tr("Stationsname:")), 0, 0);
    top->addWidget(stationName, 0, 1, Qt::AlignLeft);
    top->addWidget(defaultButton, 0, 3, Qt::AlignRight);
    top->addWidget(autoAnswer, 1, 0, 1, 2);
    top->addWidget(videoCallsOnly, 2, 0, 1, 2);
    top->addWidget(NewLabel(tr("Videokanal bei ankommendem Ruf:")), 3, 0, 1, 2);
    top->addWidget(channel, 3, 2, Qt::AlignLeft);
    top->addWidget(m_usePinCheck, 4, 0, 1, 2);
    auto* pinRow = new QHBoxLayout;
    pinRow->addSpacing(20);
    pinRow->addWidget(NewLabel(tr("Pin:")));
    pinRow->addWidget(m_pinEdit);
    pinRow->addSpacing(12);
    pinRow->addWidget(NewLabel(tr("Bestätigung:")));
    pinRow->addWidget(m_pinConfirmEdit);
    pinRow->addStretch();
    top->addLayout(pinRow, 5, 0, 1, 3);
    top->addWidget(limitConnection, 6, 0, 1, 3);
    top->setColumnStretch(3, 1);

    auto* expert = new QGroupBox(tr("Expertenmodus"), this);
    auto* expertLayout = new QGridLayout(expert);
    expertLayout->addWidget(NewLabel(tr("OSD-Initsequenz")), 0, 0, 1, 3);
    expertLayout->addWidget(NewLabel(tr("Clear:")), 1, 0);
    expertLayout->addWidget(osdClear, 1, 1);
    expertLayout->addWidget(NewLabel(tr("Display Control:")), 2, 0);
    expertLayout->addWidget(osdDisplayControl, 2, 1);
    expertLayout->addWidget(NewLabel(tr("Video Signal Method:")), 3, 0);
    expertLayout->addWidget(osdVideoSignalMethod, 3, 1);
    expertLayout->addWidget(NewLabel(tr("Display Position Control:")), 4, 0);
    expertLayout->addWidget(osdPositionHigh, 4, 1);
    expertLayout->addWidget(osdPositionLow, 4, 2);
    expertLayout->setColumnMinimumWidth(3, 20);
    expertLayout->addWidget(NewLabel(tr("Level Control:")), 1, 4);
    expertLayout->addWidget(osdLevelHigh, 1, 5);
    expertLayout->addWidget(osdLevelLow, 1, 6);
    expertLayout->addWidget(NewLabel(tr("OSC-Method:")), 2, 4);
    expertLayout->addWidget(osdOscMethod, 2, 5);
    expertLayout->addWidget(NewLabel(tr("Internal Video Signal Col. Control:")), 3, 4);
    expertLayout->addWidget(osdColourControl, 3, 5);
    expertLayout->setColumnStretch(7, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addSpacing(8);
    page->addWidget(expert);
    page->addStretch();

    SetTabOrderChain({stationName, autoAnswer, videoCallsOnly, channel, m_usePinCheck, m_pinEdit, m_pinConfirmEdit,
                      limitConnection, osdClear, osdDisplayControl, osdVideoSignalMethod, osdPositionHigh,
                      osdPositionLow, osdLevelHigh, osdLevelLow, osdOscMethod, osdColourControl, defaultButton});

    // Written in this order; the confirmation field is only loaded.
    Bind(BindKind::CheckBox, 2, autoAnswer);
    Bind(BindKind::CheckBox, 4, videoCallsOnly);
    Bind(BindKind::TextField, 17, m_pinEdit);
    Bind(BindKind::CheckBox, 3, m_usePinCheck);
    Bind(BindKind::TextField, 29, stationName);
    Bind(BindKind::CheckBox, 5, limitConnection);
    Bind(BindKind::ComboBox, 16, channel);
    Bind(BindKind::TextField, 146, osdClear);
    Bind(BindKind::TextField, 147, osdDisplayControl);
    Bind(BindKind::TextField, 148, osdVideoSignalMethod);
    Bind(BindKind::TextField, 149, osdPositionHigh);
    Bind(BindKind::TextField, 150, osdPositionLow);
    Bind(BindKind::TextField, 151, osdLevelHigh);
    Bind(BindKind::TextField, 152, osdLevelLow);
    Bind(BindKind::TextField, 153, osdOscMethod);
    Bind(BindKind::TextField, 154, osdColourControl);

    connect(m_usePinCheck, &QCheckBox::clicked, this, [this] { EnablePinFields(m_usePinCheck->isChecked()); });
}

bool CPropertyPageSystem::ValidateStore(CDataExchange& dx)
{
    if (m_pinEdit->text() != m_pinConfirmEdit->text())
        return dx.Fail(m_pinEdit, tr(MSG_PIN_MISMATCH));
    return true;
}

void CPropertyPageSystem::AfterLoad()
{
    m_pinConfirmEdit->setText(m_pinEdit->text());
    EnablePinFields(m_usePinCheck->isChecked());
}

void CPropertyPageSystem::EnablePinFields(bool enable)
{
    m_pinEdit->setEnabled(enable);
    m_pinConfirmEdit->setEnabled(enable);
}
