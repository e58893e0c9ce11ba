/*
 * Builds the controls of the video page and ties each one to a parameter of the configuration
 * image. The constructor only postpones this work; CreateControls does it when the page base asks
 * for the controls, and the base loads their values right afterwards. The same set of pointers
 * then feeds the layout, the tab chain and the store order.
 */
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
    // Without this the page would count as having its controls from the start, so EnsureControls
    // would return early and CreateControls would not run.
    DeferControls();
}

void CPropertyPageVideo::CreateControls()
{
    // A new control also has to be entered by hand in the layout, the tab chain, the store order
    // and the list of the default button; none of these is derived from another.
    auto* channel = DeclareComboBox(ParamId::PowerOnVideoChannel, "powerOnVideoChannelCombo");
    auto* intName = DeclareTextField(ParamId::IntCameraName, "internalCameraNameEdit");
    auto* intAd1 = DeclareCheckBox(ParamId::IntCameraShowInput1, "internalCameraShowInput1Check", tr("Eingang 1"));
    auto* intAd2 = DeclareCheckBox(ParamId::IntCameraShowInput2, "internalCameraShowInput2Check", tr("Eingang 2"));
    auto* ext1Name = DeclareTextField(ParamId::ExtCamera1Name, "externalCamera1NameEdit");
    auto* ext1Ad1 = DeclareCheckBox(ParamId::ExtCamera1ShowInput1, "externalCamera1ShowInput1Check", tr("Eingang 1"));
    auto* ext1Ad2 = DeclareCheckBox(ParamId::ExtCamera1ShowInput2, "externalCamera1ShowInput2Check", tr("Eingang 2"));
    auto* ext2Name = DeclareTextField(ParamId::ExtCamera2Name, "externalCamera2NameEdit");
    auto* ext2Ad1 = DeclareCheckBox(ParamId::ExtCamera2ShowInput1, "externalCamera2ShowInput1Check", tr("Eingang 1"));
    auto* ext2Ad2 = DeclareCheckBox(ParamId::ExtCamera2ShowInput2, "externalCamera2ShowInput2Check", tr("Eingang 2"));
    auto* ext3Name = DeclareTextField(ParamId::ExtCamera3Name, "externalCamera3NameEdit");
    auto* ext3Ad1 = DeclareCheckBox(ParamId::ExtCamera3ShowInput1, "externalCamera3ShowInput1Check", tr("Eingang 1"));
    auto* ext3Ad2 = DeclareCheckBox(ParamId::ExtCamera3ShowInput2, "externalCamera3ShowInput2Check", tr("Eingang 2"));
    // Names all thirteen parameters declared above: eight check boxes, four names and the channel.
    auto* defaultButton = NewDefaultButton({ParamId::IntCameraShowInput1, ParamId::IntCameraShowInput2,
                                            ParamId::ExtCamera1ShowInput1, ParamId::ExtCamera1ShowInput2,
                                            ParamId::ExtCamera2ShowInput1, ParamId::ExtCamera2ShowInput2,
                                            ParamId::ExtCamera3ShowInput1, ParamId::ExtCamera3ShowInput2,
                                            ParamId::IntCameraName, ParamId::ExtCamera1Name, ParamId::ExtCamera2Name,
                                            ParamId::ExtCamera3Name, ParamId::PowerOnVideoChannel});

    auto* top = new QHBoxLayout;
    top->addWidget(NewLabel(tr("Videokanal nach Einschalten:"), channel));
    top->addWidget(channel);
    top->addStretch();
    top->addWidget(defaultButton);

    auto* group = new QGroupBox(tr("Kanalkonfiguration"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(NewLabel(tr("Name")), 0, 1);
    grid->addWidget(NewLabel(tr("A/D Wandler einblenden")), 0, 2, 1, 2);
    // QT_TR_NOOP only marks the label for the translation tools and leaves the source text in the
    // table; tr(row.label) in the loop looks it up at run time.
    const struct {
        const char* label;
        CParamEdit* name;
        QCheckBox* input1;
        QCheckBox* input2;
    } rows[] = {{QT_TR_NOOP("int. Kamera:"), intName, intAd1, intAd2},
                {QT_TR_NOOP("ext. Kamera1:"), ext1Name, ext1Ad1, ext1Ad2},
                {QT_TR_NOOP("ext. Kamera2:"), ext2Name, ext2Ad1, ext2Ad2},
                {QT_TR_NOOP("ext. Kamera3:"), ext3Name, ext3Ad1, ext3Ad2}};
    // Grid row 0 holds the column heads, so the four cameras take rows 1 to 4.
    int r = 1;
    for (const auto& row : rows) {
        FitWidthToChars(row.name, 13);
        grid->addWidget(NewLabel(tr(row.label), row.name), r, 0);
        grid->addWidget(row.name, r, 1);
        grid->addWidget(row.input1, r, 2);
        grid->addWidget(row.input2, r, 3);
        ++r;
    }
    grid->setColumnMinimumWidth(0, 100);
    // Column 4 holds no widget; it takes the spare width, which keeps columns 0 to 3 together on
    // the left.
    grid->setColumnStretch(4, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(group);
    page->addStretch();

    // The default button comes last here although it stands in the top row beside the channel.
    SetTabOrderChain({channel, intName, intAd1, intAd2, ext1Name, ext1Ad1, ext1Ad2, ext2Name, ext2Ad1, ext2Ad2,
                      ext3Name, ext3Ad1, ext3Ad2, defaultButton});

    // Check boxes first, then names, then the channel: the sequence of the default button's list,
    // not that of the tab chain.
    SetStoreOrder({intAd1, intAd2, ext1Ad1, ext1Ad2, ext2Ad1, ext2Ad2, ext3Ad1, ext3Ad2, intName, ext1Name, ext2Name,
                   ext3Name, channel});
}
