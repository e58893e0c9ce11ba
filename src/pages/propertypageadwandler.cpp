/*
 * Builds a page with one group box per analogue input, holding a name field, a divisor field and a
 * spin button. The constructor only defers the controls; CreateControls declares them by parameter
 * id, lays them out and then fixes the tab and store orders.
 */
#include "propertypageadwandler.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "paramedit.h"
#include "spinbutton.h"

CPropertyPageADWandler::CPropertyPageADWandler(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("A/D Wandler"), parent)
{
    DeferControls();
}

void CPropertyPageADWandler::CreateControls()
{
    auto* input1Name = DeclareTextField(ParamId::Input1ShortName, "input1ShortNameEdit");
    auto* input1Divisor = DeclareNumberField(ParamId::Input1Divisor, "input1DivisorEdit");
    auto* input1DivisorSpin = NewSpinButton(ParamId::Input1Divisor, "input1DivisorSpin");
    auto* input2Name = DeclareTextField(ParamId::Input2ShortName, "input2ShortNameEdit");
    auto* input2Divisor = DeclareNumberField(ParamId::Input2Divisor, "input2DivisorEdit");
    auto* input2DivisorSpin = NewSpinButton(ParamId::Input2Divisor, "input2DivisorSpin");
    auto* defaultButton = NewDefaultButton(
        {ParamId::Input1Divisor, ParamId::Input2Divisor, ParamId::Input1ShortName, ParamId::Input2ShortName});

    // Both inputs share this layout. Field widths follow the font, with a few pixels added for the
    // frame.
    auto makeGroup = [this](const QString& title, CParamEdit* name, CParamEdit* divisor, CSpinButton* spin) {
        name->setFixedWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 8);
        divisor->setFixedWidth(divisor->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        divisor->setAlignment(Qt::AlignRight);
        spin->SetBuddy(divisor);
        auto* group = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(group);
        row->addWidget(NewLabel(tr("Kurzbezeichnung:"), name));
        row->addWidget(name);
        row->addSpacing(24);
        row->addWidget(NewLabel(tr("Teilerfaktor:"), divisor));
        row->addWidget(divisor);
        // Cancels the layout's own gap so that the spin button touches its divisor field.
        row->addSpacing(-row->spacing());
        row->addWidget(spin);
        row->addStretch();
        return group;
    };
    auto* top = new QGridLayout;
    top->addWidget(makeGroup(tr("Eingang 1"), input1Name, input1Divisor, input1DivisorSpin), 0, 0);
    top->addWidget(makeGroup(tr("Eingang 2"), input2Name, input2Divisor, input2DivisorSpin), 1, 0);
    top->addWidget(defaultButton, 0, 2, Qt::AlignRight | Qt::AlignTop);
    // The empty middle column takes the spare width and pushes the default button to the right
    // edge.
    top->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addStretch();

    // The spin buttons are left out of the chain; their divisor fields are in it.
    SetTabOrderChain({input1Name, input1Divisor, input2Name, input2Divisor, defaultButton});

    // Divisors are stored before the names, unlike the tab order.
    SetStoreOrder({input1Divisor, input2Divisor, input1Name, input2Name});
}
