#pragma once

#include "bindingpage.h"

// "PTZ": the cameras the VISCA devices and the pan-tilt head are linked to.
class CPropertyPagePTZ : public CBindingPage {
    Q_OBJECT
public:
    explicit CPropertyPagePTZ(CConfigImage* image, QWidget* parent = nullptr);

protected:
    void CreateControls() override;
};
