#pragma once

#include "bindingpage.h"

// "A/D Wandler": short name and divisor of the two analogue inputs.
class CPropertyPageADWandler : public CBindingPage {
    Q_OBJECT
public:
    explicit CPropertyPageADWandler(CConfigImage* image, QWidget* parent = nullptr);

protected:
    void CreateControls() override;
};
