/*
 * Builds the relay page: a timer number with a spin button, three power-on check boxes, and an on
 * and an off text for each relay. Each value control is bound to its parameter when it is
 * declared, and the store order at the end lists these controls. The spin button is not in that
 * list: it works with the timer field through its buddy link.
 */
#include "propertypagerelais.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "paramedit.h"
#include "spinbutton.h"

CPropertyPageRelais::CPropertyPageRelais(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("Relais"), parent)
{
    DeferControls();
}

void CPropertyPageRelais::CreateControls()
{
    // The timer is a plain field: its kind has neither filter nor limit.
    // No range in its row: the one-byte field keeps the low 8 bits.
    auto* timer = DeclarePlainNumberField(ParamId::RelayTimer, "relayTimerEdit");
    // Made for the same parameter as the field, and tied to that field by SetBuddy below.
    auto* timerSpin = NewSpinButton(ParamId::RelayTimer, "relayTimerSpin");
    auto* relay1On = DeclareCheckBox(ParamId::Relay1PowerOn, "relay1PowerOnCheck", tr("Relais 1 EIN"));
    auto* relay2On = DeclareCheckBox(ParamId::Relay2PowerOn, "relay2PowerOnCheck", tr("Relais 2 EIN"));
    auto* relay3On = DeclareCheckBox(ParamId::Relay3PowerOn, "relay3PowerOnCheck", tr("Relais 3 EIN"));
    auto* relay1OnText = DeclareTextField(ParamId::Relay1TextOn, "relay1OnTextEdit");
    auto* relay1OffText = DeclareTextField(ParamId::Relay1TextOff, "relay1OffTextEdit");
    auto* relay2OnText = DeclareTextField(ParamId::Relay2TextOn, "relay2OnTextEdit");
    auto* relay2OffText = DeclareTextField(ParamId::Relay2TextOff, "relay2OffTextEdit");
    auto* relay3OnText = DeclareTextField(ParamId::Relay3TextOn, "relay3OnTextEdit");
    auto* relay3OffText = DeclareTextField(ParamId::Relay3TextOff, "relay3OffTextEdit");
    // Names each of the ten parameters the page edits. A new control that the button should cover
    // has to be added here as well as to the store order.
    auto* defaultButton = NewDefaultButton({ParamId::Relay1PowerOn, ParamId::Relay1TextOn, ParamId::Relay1TextOff,
                                            ParamId::Relay2PowerOn, ParamId::Relay2TextOn, ParamId::Relay2TextOff,
                                            ParamId::Relay3PowerOn, ParamId::Relay3TextOn, ParamId::Relay3TextOff,
                                            ParamId::RelayTimer});

    timerSpin->SetBuddy(timer);
    timer->setAlignment(Qt::AlignRight);
    FitWidthToChars(timer, 6);
    // All six text fields get the same width, so the two columns line up.
    for (QLineEdit* text : {relay1OnText, relay1OffText, relay2OnText, relay2OffText, relay3OnText, relay3OffText})
        FitWidthToChars(text, 12);

    auto* timerRow = new QHBoxLayout;
    timerRow->addWidget(NewLabel(tr("Relais Timer:"), timer));
    timerRow->addWidget(timer);
    timerRow->addSpacing(-timerRow->spacing());
    timerRow->addWidget(timerSpin);
    timerRow->addSpacing(8);
    // The number counts steps of 100 ms: 25 stands for 2.5 seconds, and the largest value of one
    // byte, 255, for 25.5 seconds.
    timerRow->addWidget(NewLabel(tr("in 100 ms"), timer));
    timerRow->addStretch();
    timerRow->addWidget(defaultButton);

    auto* states = new QGroupBox(tr("Einschaltzustand"), this);
    auto* statesLayout = new QVBoxLayout(states);
    statesLayout->addWidget(relay1On);
    statesLayout->addWidget(relay2On);
    statesLayout->addWidget(relay3On);

    auto* texts = new QGroupBox(tr("Relaistexte"), this);
    auto* grid = new QGridLayout(texts);
    // Row 0 and column 0 hold the headings; the fields of relay n are in row n, the on text in
    // column 1 and the off text in column 2.
    grid->addWidget(NewLabel(tr("EIN")), 0, 1);
    grid->addWidget(NewLabel(tr("AUS")), 0, 2);
    grid->addWidget(NewLabel(tr("Relais 1")), 1, 0);
    grid->addWidget(relay1OnText, 1, 1);
    grid->addWidget(relay1OffText, 1, 2);
    grid->addWidget(NewLabel(tr("Relais 2")), 2, 0);
    grid->addWidget(relay2OnText, 2, 1);
    grid->addWidget(relay2OffText, 2, 2);
    grid->addWidget(NewLabel(tr("Relais 3")), 3, 0);
    grid->addWidget(relay3OnText, 3, 1);
    grid->addWidget(relay3OffText, 3, 2);
    grid->setColumnMinimumWidth(0, 100);
    grid->setColumnStretch(3, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(timerRow);
    page->addWidget(states);
    page->addWidget(texts);
    page->addStretch();

    // The spin button is left out; the chain goes from the timer field straight to the check
    // boxes.
    SetTabOrderChain({timer, relay1On, relay2On, relay3On, relay1OnText, relay1OffText, relay2OnText, relay2OffText,
                      relay3OnText, relay3OffText, defaultButton});

    // The values go relay by relay, state before texts, and the timer comes last.
    SetStoreOrder({relay1On, relay1OnText, relay1OffText, relay2On, relay2OnText, relay2OffText, relay3On,
                   relay3OnText, relay3OffText, timer});
}
