#pragma once

#include "bindingpage.h"

class CSpinButton;

// "A/D Wandler": short name and divisor of the two analogue inputs.
class CPropertyPageADWandler : public CBindingPage {
    Q_OBJECT
public:
    explicit CPropertyPageADWandler(CConfigImage* image, QWidget* parent = nullptr);

protected:
    void AfterLoad() override;

private:
    CSpinButton* m_input1DivisorSpin;
    CSpinButton* m_input2DivisorSpin;
};
