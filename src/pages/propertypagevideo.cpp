#include "propertypagevideo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "paramedit.h"

CPropertyPageVideo::CPropertyPageVideo(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("Video"), parent)
{
    auto* channel = NewComboBox("powerOnVideoChannelCombo", ChoiceItemList(12));
    auto* intName = NewParamEdit(46, "internalCameraNameEdit");
    auto* intAd1 = NewCheckBox("internalCameraShowInput1Check", tr("Eingang 1"));
    auto* intAd2 = NewCheckBox("internalCameraShowInput2Check", tr("Eingang 2"));
    auto* ext1Name = NewParamEdit(49, "externalCamera1NameEdit");
    auto* ext1Ad1 = NewCheckBox("externalCamera1ShowInput1Check", tr("Eingang 1"));
    auto* ext1Ad2 = NewCheckBox("externalCamera1ShowInput2Check", tr("Eingang 2"));
    auto* ext2Name = NewParamEdit(52, "externalCamera2NameEdit");
    auto* ext2Ad1 = NewCheckBox("externalCamera2ShowInput1Check", tr("Eingang 1"));
    auto* ext2Ad2 = NewCheckBox("externalCamera2ShowInput2Check", tr("Eingang 2"));
    auto* ext3Name = NewParamEdit(55, "externalCamera3NameEdit");
    auto* ext3Ad1 = NewCheckBox("externalCamera3ShowInput1Check", tr("Eingang 1"));
    auto* ext3Ad2 = NewCheckBox("externalCamera3ShowInput2Check", tr("Eingang 2"));
    auto* defaultButton = NewDefaultButton({44, 45, 47, 48, 50, 51, 53, 54, 46, 49, 52, 55, 12});

    auto* top = new QHBoxLayout;
    top->addWidget(NewLabel(tr("Videokanal nach Einschalten:")));
    top->addWidget(channel);
    top->addStretch();
    top->addWidget(defaultButton);

    auto* group = new QGroupBox(tr("Kanalkonfiguration"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(NewLabel(tr("Name")), 0, 1);
    grid->addWidget(NewLabel(tr("A/D Wandler einblenden")), 0, 2, 1, 2);
    const struct {
        const char* label;
        CParamEdit* name;
        QCheckBox* input1;
        QCheckBox* input2;
    } rows[] = {{QT_TR_NOOP("int. Kamera:"), intName, intAd1, intAd2},
                {QT_TR_NOOP("ext. Kamera1:"), ext1Name, ext1Ad1, ext1Ad2},
                {QT_TR_NOOP("ext. Kamera2:"), ext2Name, ext2Ad1, ext2Ad2},
                {QT_TR_NOOP("ext. Kamera3:"), ext3Name, ext3Ad1, ext3Ad2}};
    int r = 1;
    for (const auto& row : rows) {
        FitWidthToChars(row.name, 13);
        grid->addWidget(NewLabel(tr(row.label)), r, 0);
        grid->addWidget(row.name, r, 1);
        grid->addWidget(row.input1, r, 2);
        grid->addWidget(row.input2, r, 3);
        ++r;
    }
    grid->setColumnMinimumWidth(0, 100);
    grid->setColumnStretch(4, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(group);
    page->addStretch();

    SetTabOrderChain({channel, intName, intAd1, intAd2, ext1Name, ext1Ad1, ext1Ad2, ext2Name, ext2Ad1, ext2Ad2,
                      ext3Name, ext3Ad1, ext3Ad2, defaultButton});

    Bind(BindKind::CheckBox, 44, intAd1);
    Bind(BindKind::CheckBox, 45, intAd2);
    Bind(BindKind::CheckBox, 47, ext1Ad1);
    Bind(BindKind::CheckBox, 48, ext1Ad2);
    Bind(BindKind::CheckBox, 50, ext2Ad1);
    Bind(BindKind::CheckBox, 51, ext2Ad2);
    Bind(BindKind::CheckBox, 53, ext3Ad1);
    Bind(BindKind::CheckBox, 54, ext3Ad2);
    Bind(BindKind::TextField, 46, intName);
    Bind(BindKind::TextField, 49, ext1Name);
    Bind(BindKind::TextField, 52, ext2Name);
    Bind(BindKind::TextField, 55, ext3Name);
    Bind(BindKind::ComboBox, 12, channel);
}
