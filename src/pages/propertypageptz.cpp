/*
 * Builds a page of five combo boxes, each bound to one camera parameter, and lays them out in one
 * grid. The bindings come from the declare calls, so the page needs no handlers and keeps no
 * pointers of its own.
 */
#include "propertypageptz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CPropertyPagePTZ::CPropertyPagePTZ(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("PTZ"), parent)
{
    // The controls are made in CreateControls, not here.
    DeferControls();
}

void CPropertyPagePTZ::CreateControls()
{
    auto* visca1 = DeclareComboBox(ParamId::Visca1Camera, "visca1CameraCombo");
    auto* visca2 = DeclareComboBox(ParamId::Visca2Camera, "visca2CameraCombo");
    auto* visca3 = DeclareComboBox(ParamId::Visca3Camera, "visca3CameraCombo");
    auto* visca4 = DeclareComboBox(ParamId::Visca4Camera, "visca4CameraCombo");
    auto* panTilt = DeclareComboBox(ParamId::PanTiltHeadCamera, "panTiltHeadCameraCombo");
    auto* defaultButton = NewDefaultButton({ParamId::PanTiltHeadCamera, ParamId::Visca1Camera, ParamId::Visca2Camera,
                                            ParamId::Visca3Camera, ParamId::Visca4Camera});

    auto* grid = new QGridLayout;
    grid->addWidget(NewLabel(tr("VISCA Systembus")), 0, 0);
    grid->addWidget(defaultButton, 0, 3, Qt::AlignRight);
    grid->addWidget(NewLabel(tr("1. VISCA Gerät verknüpfen mit:"), visca1), 1, 0);
    grid->addWidget(visca1, 1, 1);
    grid->addWidget(NewLabel(tr("2. VISCA Gerät verknüpfen mit:"), visca2), 2, 0);
    grid->addWidget(visca2, 2, 1);
    grid->addWidget(NewLabel(tr("3. VISCA Gerät verknüpfen mit:"), visca3), 3, 0);
    grid->addWidget(visca3, 3, 1);
    grid->addWidget(NewLabel(tr("4. VISCA Gerät verknüpfen mit:"), visca4), 4, 0);
    grid->addWidget(visca4, 4, 1);
    // The empty row 5 sets the pan-tilt head apart from the four VISCA devices.
    grid->setRowMinimumHeight(5, 12);
    grid->addWidget(NewLabel(tr("Schwenkneigekopf verknüpfen mit:"), panTilt), 6, 0);
    grid->addWidget(panTilt, 6, 1);
    // Column 2 is empty and takes the spare width, so the button in column 3 sits at the right.
    grid->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();

    SetTabOrderChain({visca1, visca2, visca3, visca4, panTilt, defaultButton});

    // The pan-tilt head is stored first although it stands last among the lists on the page.
    SetStoreOrder({panTilt, visca1, visca2, visca3, visca4});
}
