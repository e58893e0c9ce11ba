#include "propertypageptz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CPropertyPagePTZ::CPropertyPagePTZ(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("PTZ"), parent)
{
    auto* visca1 = NewComboBox("visca1CameraCombo", ChoiceItemList(22));
    auto* visca2 = NewComboBox("visca2CameraCombo", ChoiceItemList(23));
    auto* visca3 = NewComboBox("visca3CameraCombo", ChoiceItemList(24));
    auto* visca4 = NewComboBox("visca4CameraCombo", ChoiceItemList(25));
    auto* panTilt = NewComboBox("panTiltHeadCameraCombo", ChoiceItemList(26));
    auto* defaultButton = NewDefaultButton({26, 22, 23, 24, 25});

    auto* grid = new QGridLayout;
    grid->addWidget(NewLabel(tr("VISCA Systembus")), 0, 0);
    grid->addWidget(defaultButton, 0, 3, Qt::AlignRight);
    grid->addWidget(NewLabel(tr("1. VISCA Gerät verknüpfen mit:")), 1, 0);
    grid->addWidget(visca1, 1, 1);
    grid->addWidget(NewLabel(tr("2. VISCA Gerät verknüpfen mit:")), 2, 0);
    grid->addWidget(visca2, 2, 1);
    grid->addWidget(NewLabel(tr("3. VISCA Gerät verknüpfen mit:")), 3, 0);
    grid->addWidget(visca3, 3, 1);
    grid->addWidget(NewLabel(tr("4. VISCA Gerät verknüpfen mit:")), 4, 0);
    grid->addWidget(visca4, 4, 1);
    grid->setRowMinimumHeight(5, 12);
    grid->addWidget(NewLabel(tr("Schwenkneigekopf verknüpfen mit:")), 6, 0);
    grid->addWidget(panTilt, 6, 1);
    grid->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();

    SetTabOrderChain({visca1, visca2, visca3, visca4, panTilt, defaultButton});

    Bind(BindKind::ComboBox, 26, panTilt);
    Bind(BindKind::ComboBox, 22, visca1);
    Bind(BindKind::ComboBox, 23, visca2);
    Bind(BindKind::ComboBox, 24, visca3);
    Bind(BindKind::ComboBox, 25, visca4);
}
