#include "propertypagetaster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "paramedit.h"

namespace {

// The parameters of one button, as the unit lays them out.
struct TASTERPARAMS {
    std::int32_t ledOn;
    std::int32_t channel, noConnectionChannel, dialNumber, telephoneOnly, cameraPicture, number;
    std::int32_t altChannel, altNoConnectionChannel, altDialNumber, altTelephoneOnly, altCameraPicture, altNumber;
    std::int32_t infoLine1Flashing, infoLine1, infoLine2Flashing, infoLine2Row1, infoLine2Row2, infoLine2Row3;
};

constexpr TASTERPARAMS TasterParams[2] = {
    {9, 98, 99, 100, 101, 103, 104, 105, 106, 107, 108, 110, 111, 126, 127, 128, 129, 155, 156},
    {10, 112, 113, 114, 115, 117, 118, 119, 120, 121, 122, 124, 125, 130, 131, 132, 133, 157, 158},
};

// The camera-picture flags are kept by "&Default".
std::vector<std::int32_t> TasterDefaultIds(const TASTERPARAMS& p)
{
    return {p.ledOn,         p.channel,          p.noConnectionChannel, p.dialNumber,     p.telephoneOnly,
            p.number,        p.altDialNumber,    p.altTelephoneOnly,    p.altNumber,      p.altChannel,
            p.altNoConnectionChannel, p.infoLine1, p.infoLine2Row1,     p.infoLine2Row2,  p.infoLine2Row3,
            p.infoLine1Flashing, p.infoLine2Flashing};
}

// The info lines store their flashing option as the display's attribute byte.
constexpr std::int32_t FlashingOn = 194;
constexpr std::int32_t FlashingOff = 192;

constexpr int IndentWidth = 20;

}  // namespace

CPropertySubPageTaster::CPropertySubPageTaster(int index, CConfigImage* image, QWidget* parent)
    : CCallTargetSubPage(index, image, tr("Taster %1").arg(index + 1), parent)
{
    const TASTERPARAMS& p = TasterParams[index];
    auto* ledOn = NewCheckBox("ledOnCheck", tr("LED EIN"));
    auto* channel = NewComboBox("connectionChannelCombo", ChoiceItemList(p.channel));
    m_dialNumberCheck = NewCheckBox("dialNumberCheck", tr("Rufnummer wählen:"));
    auto* number = NewParamEdit(p.number, "numberEdit");
    auto* noConnectionChannel = NewComboBox("noConnectionChannelCombo", ChoiceItemList(p.noConnectionChannel));
    auto* telephoneOnly = NewCheckBox("telephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* cameraPicture = NewCheckBox("cameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    m_dialAlternativeCheck = NewCheckBox("dialAlternativeCheck", tr("alternative Rufnummer:"));
    auto* altNumber = NewParamEdit(p.altNumber, "alternativeNumberEdit");
    auto* altNoConnectionChannel = NewComboBox("alternativeNoConnectionChannelCombo", ChoiceItemList(p.altNoConnectionChannel));
    auto* altTelephoneOnly = NewCheckBox("alternativeTelephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* altCameraPicture = NewCheckBox("alternativeCameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    auto* infoLine1Flashing = NewCheckBox("infoLine1FlashingCheck", tr("blinken"));
    auto* infoLine1 = NewParamEdit(p.infoLine1, "infoLine1Edit");
    auto* infoLine2Flashing = NewCheckBox("infoLine2FlashingCheck", tr("blinken"));
    auto* infoLine2Row1 = NewParamEdit(p.infoLine2Row1, "infoLine2Row1Edit");
    auto* infoLine2Row2 = NewParamEdit(p.infoLine2Row2, "infoLine2Row2Edit");
    auto* infoLine2Row3 = NewParamEdit(p.infoLine2Row3, "infoLine2Row3Edit");
    auto* defaultButton = NewDefaultButton(TasterDefaultIds(p));

    for (QLineEdit* field : {number, altNumber, infoLine1, infoLine2Row1, infoLine2Row2, infoLine2Row3})
        FitWidthToChars(field, 24);

    // Labels and options on the left (the options indented, "blinken" beside
    // the info line labels), fields in one column, the limits beside them.
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, IndentWidth);
    grid->setColumnStretch(5, 1);
    grid->addWidget(ledOn, 0, 0, 1, 3);
    grid->addWidget(defaultButton, 0, 4);
    grid->addWidget(NewLabel(tr("Videokanal während Verbindung:")), 1, 0, 1, 3);
    grid->addWidget(channel, 1, 3);
    grid->setRowMinimumHeight(2, 6);
    grid->addWidget(m_dialNumberCheck, 3, 0, 1, 3);
    grid->addWidget(number, 3, 3);
    grid->addWidget(NewLabel(tr("ohne Verbindung:")), 4, 1, 1, 2);
    grid->addWidget(noConnectionChannel, 4, 3);
    grid->addWidget(telephoneOnly, 5, 1, 1, 3);
    grid->addWidget(cameraPicture, 6, 1, 1, 3);
    grid->setRowMinimumHeight(7, 6);
    grid->addWidget(m_dialAlternativeCheck, 8, 0, 1, 3);
    grid->addWidget(altNumber, 8, 3);
    grid->addWidget(NewLabel(tr("ohne Verbindung:")), 9, 1, 1, 2);
    grid->addWidget(altNoConnectionChannel, 9, 3);
    grid->addWidget(altTelephoneOnly, 10, 1, 1, 3);
    grid->addWidget(altCameraPicture, 11, 1, 1, 3);
    grid->setRowMinimumHeight(12, 6);
    grid->addWidget(NewLabel(tr("Infoline 1:")), 13, 0, 1, 2);
    grid->addWidget(infoLine1Flashing, 13, 2);
    grid->addWidget(infoLine1, 13, 3);
    grid->addWidget(NewLabel(tr("Max. 12 Zeichen")), 13, 4);
    grid->addWidget(NewLabel(tr("Infoline 2:")), 14, 0, 1, 2);
    grid->addWidget(infoLine2Flashing, 14, 2);
    grid->addWidget(infoLine2Row1, 14, 3);
    grid->addWidget(NewLabel(tr("Max. 24 Zeichen")), 14, 4);
    grid->addWidget(infoLine2Row2, 15, 3);
    grid->addWidget(NewLabel(tr("Max. 24 Zeichen")), 15, 4);
    grid->addWidget(infoLine2Row3, 16, 3);
    grid->addWidget(NewLabel(tr("Max. 24 Zeichen")), 16, 4);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();

    SetTabOrderChain({ledOn, channel, m_dialNumberCheck, number, noConnectionChannel, telephoneOnly, cameraPicture,
                      m_dialAlternativeCheck, altNumber, altNoConnectionChannel, altTelephoneOnly, altCameraPicture,
                      infoLine1Flashing, infoLine1, infoLine2Flashing, infoLine2Row1, infoLine2Row2, infoLine2Row3,
                      defaultButton});

    m_primaryGroup = {number,          telephoneOnly,     cameraPicture,     noConnectionChannel,
                      m_dialAlternativeCheck, infoLine1Flashing, infoLine2Flashing, infoLine1,
                      infoLine2Row1,   infoLine2Row2,     infoLine2Row3};
    m_alternativeGroup = {altNumber, altTelephoneOnly, altCameraPicture, altNoConnectionChannel};

    // In the order the values are written into the image; the alternative's
    // channel during a connection has no control and follows the primary one.
    Bind(BindKind::CheckBox, p.ledOn, ledOn);
    Bind(BindKind::ComboBox, p.channel, channel);
    Bind(BindKind::ComboBox, p.noConnectionChannel, noConnectionChannel);
    Bind(BindKind::CheckBox, p.dialNumber, m_dialNumberCheck);
    Bind(BindKind::InvertedCheckBox, p.telephoneOnly, telephoneOnly);
    Bind(BindKind::TextField, p.number, number);
    Bind(BindKind::CheckBox, p.cameraPicture, cameraPicture);
    Bind(BindKind::CheckBox, p.altDialNumber, m_dialAlternativeCheck);
    Bind(BindKind::InvertedCheckBox, p.altTelephoneOnly, altTelephoneOnly);
    Bind(BindKind::TextField, p.altNumber, altNumber);
    Bind(BindKind::CheckBox, p.altCameraPicture, altCameraPicture);
    BindStoreOnly(BindKind::ComboBox, p.altChannel, channel);
    Bind(BindKind::ComboBox, p.altNoConnectionChannel, altNoConnectionChannel);
    Bind(BindKind::TextField, p.infoLine1, infoLine1);
    Bind(BindKind::TextField, p.infoLine2Row1, infoLine2Row1);
    Bind(BindKind::TextField, p.infoLine2Row2, infoLine2Row2);
    Bind(BindKind::TextField, p.infoLine2Row3, infoLine2Row3);
    BindCheckBoxValues(p.infoLine1Flashing, infoLine1Flashing, FlashingOn, FlashingOff);
    BindCheckBoxValues(p.infoLine2Flashing, infoLine2Flashing, FlashingOn, FlashingOff);

    ConnectCallTargetHandlers();
}

CPropertyPageTaster::CPropertyPageTaster(CConfigImage* image, QWidget* parent)
    : CNestedSheetPage(image, tr("Taster"), QStringLiteral("tasterSheet"), parent)
{
    for (int index = 0; index < 2; ++index) {
        m_pSubPages[index] = new CPropertySubPageTaster(index, image);
        m_sheet->AddPage(m_pSubPages[index]);
    }
}
