#pragma once

#include "bindingpage.h"

// "Video": power-on video channel; name and A/D overlays of the four cameras.
class CPropertyPageVideo : public CBindingPage {
    Q_OBJECT
public:
    explicit CPropertyPageVideo(CConfigImage* image, QWidget* parent = nullptr);

protected:
    void CreateControls() override;
};
