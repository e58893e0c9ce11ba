/*
 * Builds the system page and guards the PIN with a second field that is not stored. After a load,
 * AfterLoad copies the PIN into the confirmation field and sets whether both fields can be edited;
 * for a store, ValidateStore compares the two and refuses when they differ. The check box for
 * using the PIN switches both fields as the user clicks it. The other value controls are bound to
 * their parameters where they are declared and need no code of their own.
 */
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
// The context named here must equal the class name, because the tr call in ValidateStore looks the
// text up under it. The macro itself translates nothing.
constexpr const char* MSG_PIN_MISMATCH = QT_TRANSLATE_NOOP(
    "CPropertyPageSystem",
    "Das Paßwort und die Paßwortbestätigung stimmen nicht überein!\n"
    "Bitte geben Sie das Paßwort und die Bestätigung erneut ein.");
}

CPropertyPageSystem::CPropertyPageSystem(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("System"), parent)
{
    DeferControls();
}

void CPropertyPageSystem::CreateControls()
{
    // Controls in the order of the dialog template.
    auto* stationName = DeclareTextField(ParamId::StationName, "stationNameEdit");
    auto* autoAnswer = DeclareCheckBox(ParamId::AutoAnswer, "autoAnswerCheck", tr("automatische Rufannahme"));
    auto* videoCallsOnly = DeclareCheckBox(ParamId::VideoCallsOnly, "videoCallsOnlyCheck", tr("nur Videoanrufe beantworten"));
    auto* channel = DeclareComboBox(ParamId::IncomingCallChannel, "incomingCallChannelCombo");
    m_usePinCheck = DeclareCheckBox(ParamId::UsePin, "usePinCheck", tr("Pin verwenden"));
    m_pinEdit = DeclareTextField(ParamId::Pin, "pinEdit");
    // Made with NewParamEdit and not declared, so it is an edit for the PIN parameter without
    // being a second stored value for it.
    m_pinConfirmEdit = NewParamEdit(ParamId::Pin, "pinConfirmEdit");
    auto* limitConnection = DeclareCheckBox(ParamId::LimitConnection, "limitConnectionCheck", tr("Verbindungen auf 10 Minuten begrenzen"));
    auto* osdClear = DeclareTextField(ParamId::OsdClear, "osdClearEdit");
    auto* osdDisplayControl = DeclareTextField(ParamId::OsdDisplayControl, "osdDisplayControlEdit");
    auto* osdVideoSignalMethod = DeclareTextField(ParamId::OsdVideoSignalMethod, "osdVideoSignalMethodEdit");
    auto* osdPositionHigh = DeclareTextField(ParamId::OsdDisplayPositionHigh, "osdDisplayPositionHighEdit");
    auto* osdPositionLow = DeclareTextField(ParamId::OsdDisplayPositionLow, "osdDisplayPositionLowEdit");
    auto* osdLevelHigh = DeclareTextField(ParamId::OsdLevelControlHigh, "osdLevelControlHighEdit");
    auto* osdLevelLow = DeclareTextField(ParamId::OsdLevelControlLow, "osdLevelControlLowEdit");
    auto* osdOscMethod = DeclareTextField(ParamId::OsdOscMethod, "osdOscMethodEdit");
    auto* osdColourControl = DeclareTextField(ParamId::OsdInternalVideoColourControl, "osdInternalVideoColourControlEdit");
    // The nine OSD bytes are not in this list; it covers just the settings above the expert group.
    auto* defaultButton = NewDefaultButton({ParamId::AutoAnswer, ParamId::VideoCallsOnly, ParamId::Pin, ParamId::UsePin,
                                            ParamId::StationName, ParamId::LimitConnection,
                                            ParamId::IncomingCallChannel});

    // Both fields hide their text, so a typing error shows up just through the comparison in
    // ValidateStore.
    m_pinEdit->setEchoMode(QLineEdit::Password);
    m_pinConfirmEdit->setEchoMode(QLineEdit::Password);
    for (QLineEdit* pin : {m_pinEdit, m_pinConfirmEdit})
        pin->setFixedWidth(pin->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7 + 12);
    for (QLineEdit* hex : {osdClear, osdDisplayControl, osdVideoSignalMethod, osdPositionHigh, osdPositionLow,
                           osdLevelHigh, osdLevelLow, osdOscMethod, osdColourControl})
        hex->setFixedWidth(hex->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    // W is among the widest letters, so names of up to about nine letters are visible in full.
    stationName->setFixedWidth(stationName->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 9);

    auto* top = new QGridLayout;
    top->addWidget(NewLabel(tr("Stationsname:"), stationName), 0, 0);
    top->addWidget(stationName, 0, 1, Qt::AlignLeft);
    top->addWidget(defaultButton, 0, 3, Qt::AlignRight);
    top->addWidget(autoAnswer, 1, 0, 1, 2);
    top->addWidget(videoCallsOnly, 2, 0, 1, 2);
    top->addWidget(NewLabel(tr("Videokanal bei ankommendem Ruf:"), channel), 3, 0, 1, 2);
    top->addWidget(channel, 3, 2, Qt::AlignLeft);
    top->addWidget(m_usePinCheck, 4, 0, 1, 2);
    auto* pinRow = new QHBoxLayout;
    // The indent of 20 pixels shows that the PIN fields belong to the check box above.
    pinRow->addSpacing(20);
    pinRow->addWidget(NewLabel(tr("Pin:"), m_pinEdit));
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
    expertLayout->addWidget(NewLabel(tr("Clear:"), osdClear), 1, 0);
    expertLayout->addWidget(osdClear, 1, 1);
    expertLayout->addWidget(NewLabel(tr("Display Control:"), osdDisplayControl), 2, 0);
    expertLayout->addWidget(osdDisplayControl, 2, 1);
    expertLayout->addWidget(NewLabel(tr("Video Signal Method:"), osdVideoSignalMethod), 3, 0);
    expertLayout->addWidget(osdVideoSignalMethod, 3, 1);
    expertLayout->addWidget(NewLabel(tr("Display Position Control:"), osdPositionHigh), 4, 0);
    expertLayout->addWidget(osdPositionHigh, 4, 1);
    expertLayout->addWidget(osdPositionLow, 4, 2);
    // The empty column 3 splits the group into two blocks: labels and fields in columns 0 to 2,
    // and the same again in 4 to 6.
    expertLayout->setColumnMinimumWidth(3, 20);
    expertLayout->addWidget(NewLabel(tr("Level Control:"), osdLevelHigh), 1, 4);
    expertLayout->addWidget(osdLevelHigh, 1, 5);
    expertLayout->addWidget(osdLevelLow, 1, 6);
    expertLayout->addWidget(NewLabel(tr("OSC-Method:"), osdOscMethod), 2, 4);
    expertLayout->addWidget(osdOscMethod, 2, 5);
    expertLayout->addWidget(NewLabel(tr("Internal Video Signal Col. Control:"), osdColourControl), 3, 4);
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
    SetStoreOrder({autoAnswer, videoCallsOnly, m_pinEdit, m_usePinCheck, stationName, limitConnection, channel,
                   osdClear, osdDisplayControl, osdVideoSignalMethod, osdPositionHigh, osdPositionLow, osdLevelHigh,
                   osdLevelLow, osdOscMethod, osdColourControl});
    // Typing only the confirmation is an edit too: the next store compares it.
    NoteEditsOf(m_pinConfirmEdit);

    // clicked fires for user actions alone; when a load sets the box, AfterLoad does the same
    // step.
    connect(m_usePinCheck, &QCheckBox::clicked, this, [this] { EnablePinFields(m_usePinCheck->isChecked()); });
}

// Compares the texts in the two fields, not stored values, so an edit of either one counts. Two
// empty fields are equal and pass. On a difference the result of dx.Fail is returned, with the PIN
// field passed along as the one concerned.
bool CPropertyPageSystem::ValidateStore(CDataExchange& dx)
{
    if (m_pinEdit->text() != m_pinConfirmEdit->text())
        return dx.Fail(m_pinEdit, tr(MSG_PIN_MISMATCH));
    return true;
}

void CPropertyPageSystem::AfterLoad()
{
    // The text comes from the PIN field, so that field must be loaded before this runs. The copy
    // makes both fields equal after a load, and a store without PIN edits then passes the
    // comparison.
    m_pinConfirmEdit->setText(m_pinEdit->text());
    EnablePinFields(m_usePinCheck->isChecked());
}

// A disabled field cannot be typed in but keeps its text, so switching the PIN off and on again
// loses nothing.
void CPropertyPageSystem::EnablePinFields(bool enable)
{
    m_pinEdit->setEnabled(enable);
    m_pinConfirmEdit->setEnabled(enable);
}
