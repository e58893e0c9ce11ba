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

namespace {
constexpr std::int32_t TimerLow = 0;
constexpr std::int32_t TimerHigh = 255;
}  // namespace

CPropertyPageRelais::CPropertyPageRelais(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("Relais"), parent)
{
    // The timer is a plain field: its kind has neither filter nor limit.
    auto* timer = new QLineEdit(this);
    timer->setObjectName(QStringLiteral("relayTimerEdit"));
    m_timerSpin = new CSpinButton(this);
    m_timerSpin->setObjectName(QStringLiteral("relayTimerSpin"));
    auto* relay1On = NewCheckBox("relay1PowerOnCheck", tr("Relais 1 EIN"));
    auto* relay2On = NewCheckBox("relay2PowerOnCheck", tr("Relais 2 EIN"));
    auto* relay3On = NewCheckBox("relay3PowerOnCheck", tr("Relais 3 EIN"));
    auto* relay1OnText = NewParamEdit(36, "relay1OnTextEdit");
    auto* relay1OffText = NewParamEdit(37, "relay1OffTextEdit");
    auto* relay2OnText = NewParamEdit(38, "relay2OnTextEdit");
    auto* relay2OffText = NewParamEdit(39, "relay2OffTextEdit");
    auto* relay3OnText = NewParamEdit(40, "relay3OnTextEdit");
    auto* relay3OffText = NewParamEdit(41, "relay3OffTextEdit");
    auto* defaultButton = NewDefaultButton({6, 36, 37, 7, 38, 39, 8, 40, 41, 15});

    m_timerSpin->SetBuddy(timer);
    m_timerSpin->SetRange(TimerLow, TimerHigh);
    timer->setAlignment(Qt::AlignRight);
    FitWidthToChars(timer, 6);
    for (QLineEdit* text : {relay1OnText, relay1OffText, relay2OnText, relay2OffText, relay3OnText, relay3OffText})
        FitWidthToChars(text, 12);

    auto* timerRow = new QHBoxLayout;
    timerRow->addWidget(NewLabel(tr("Relais Timer:")));
    timerRow->addWidget(timer);
    timerRow->addSpacing(-timerRow->spacing());
    timerRow->addWidget(m_timerSpin);
    timerRow->addSpacing(8);
    timerRow->addWidget(NewLabel(tr("in 100 ms")));
    timerRow->addStretch();
    timerRow->addWidget(defaultButton);

    auto* states = new QGroupBox(tr("Einschaltzustand"), this);
    auto* statesLayout = new QVBoxLayout(states);
    statesLayout->addWidget(relay1On);
    statesLayout->addWidget(relay2On);
    statesLayout->addWidget(relay3On);

    auto* texts = new QGroupBox(tr("Relaistexte"), this);
    auto* grid = new QGridLayout(texts);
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

    SetTabOrderChain({timer, relay1On, relay2On, relay3On, relay1OnText, relay1OffText, relay2OnText, relay2OffText,
                      relay3OnText, relay3OffText, defaultButton});

    Bind(BindKind::CheckBox, 6, relay1On);
    Bind(BindKind::TextField, 36, relay1OnText);
    Bind(BindKind::TextField, 37, relay1OffText);
    Bind(BindKind::CheckBox, 7, relay2On);
    Bind(BindKind::TextField, 38, relay2OnText);
    Bind(BindKind::TextField, 39, relay2OffText);
    Bind(BindKind::CheckBox, 8, relay3On);
    Bind(BindKind::TextField, 40, relay3OnText);
    Bind(BindKind::TextField, 41, relay3OffText);
    // No range check: the one-byte field keeps the low 8 bits.
    BindNumber(15, timer);
}

void CPropertyPageRelais::AfterLoad() { m_timerSpin->SetRange(TimerLow, TimerHigh); }
