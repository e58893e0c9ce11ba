#pragma once

#include "bindingpage.h"

// "Relais": relay timer, power-on states and the on/off texts of the three relays.
class CPropertyPageRelais : public CBindingPage {
    Q_OBJECT
public:
    explicit CPropertyPageRelais(CConfigImage* image, QWidget* parent = nullptr);

protected:
    void CreateControls() override;
};
