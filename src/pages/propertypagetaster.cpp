/*
 * Builds the page for two buttons, with one tab for each. The outer page creates its sub pages
 * with an index, and the index picks a row of parameter ids from a table, so one class serves both
 * buttons. Each sub page declares its controls from that row and lays them out, then fills two
 * groups of controls and sets the store order before it connects the handlers.
 */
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
    // The same six values again, for the alternative number.
    std::int32_t altChannel, altNoConnectionChannel, altDialNumber, altTelephoneOnly, altCameraPicture, altNumber;
    std::int32_t infoLine1Flashing, infoLine1, infoLine2Flashing, infoLine2Row1, infoLine2Row2, infoLine2Row3;
};

// The rows are filled by position, so the ids must follow the member order of the struct. All
// members have one type, and two swapped ids would compile and bind a control to the wrong
// parameter. Row 0 is button 1, row 1 is button 2.
constexpr TASTERPARAMS TasterParams[2] = {
    {ParamId::Button1LedPowerOn, ParamId::Button1ChannelDuringConnection,
     ParamId::Button1ChannelWithoutConnection, ParamId::Button1DialNumber, ParamId::Button1TelephoneOnly,
     ParamId::Button1CameraPicture, ParamId::Button1Number, ParamId::Button1AltChannelDuringConnection,
     ParamId::Button1AltChannelWithoutConnection, ParamId::Button1AltDialNumber,
     ParamId::Button1AltTelephoneOnly, ParamId::Button1AltCameraPicture, ParamId::Button1AltNumber,
     ParamId::Button1InfoLine1Flashing, ParamId::Button1InfoLine1, ParamId::Button1InfoLine2Flashing,
     ParamId::Button1InfoLine2Row1, ParamId::Button1InfoLine2Row2, ParamId::Button1InfoLine2Row3},
    {ParamId::Button2LedPowerOn, ParamId::Button2ChannelDuringConnection,
     ParamId::Button2ChannelWithoutConnection, ParamId::Button2DialNumber, ParamId::Button2TelephoneOnly,
     ParamId::Button2CameraPicture, ParamId::Button2Number, ParamId::Button2AltChannelDuringConnection,
     ParamId::Button2AltChannelWithoutConnection, ParamId::Button2AltDialNumber,
     ParamId::Button2AltTelephoneOnly, ParamId::Button2AltCameraPicture, ParamId::Button2AltNumber,
     ParamId::Button2InfoLine1Flashing, ParamId::Button2InfoLine1, ParamId::Button2InfoLine2Flashing,
     ParamId::Button2InfoLine2Row1, ParamId::Button2InfoLine2Row2, ParamId::Button2InfoLine2Row3},
};

// The camera-picture flags are kept by "&Default".
std::vector<std::int32_t> TasterDefaultIds(const TASTERPARAMS& p)
{
    // Takes 17 of the 19 ids. altChannel is among them although it has no control, since it is a
    // stored value too.
    return {p.ledOn,         p.channel,          p.noConnectionChannel, p.dialNumber,     p.telephoneOnly,
            p.number,        p.altDialNumber,    p.altTelephoneOnly,    p.altNumber,      p.altChannel,
            p.altNoConnectionChannel, p.infoLine1, p.infoLine2Row1,     p.infoLine2Row2,  p.infoLine2Row3,
            p.infoLine1Flashing, p.infoLine2Flashing};
}

// The info lines store their flashing option as the display's attribute byte.
constexpr std::int32_t FlashingOn = 194;
// Differs from FlashingOn in one bit: 194 is 0xC2 and 192 is 0xC0. The flashing check boxes stand
// for these whole numbers, not for 1 and 0.
constexpr std::int32_t FlashingOff = 192;

constexpr int IndentWidth = 20;

}  // namespace

// Builds all controls right here in the constructor, while the outer page leaves that to
// CreateControls. The title counts from one, so index 0 gives "Taster 1".
CPropertySubPageTaster::CPropertySubPageTaster(int index, CConfigImage* image, QWidget* parent)
    : CCallTargetSubPage(index, image, tr("Taster %1").arg(index + 1), parent)
{
    // The index must be 0 or 1, as the table has two rows. The reference stays valid, because the
    // table is a constant that lives as long as the program.
    const TASTERPARAMS& p = TasterParams[index];
    auto* ledOn = DeclareCheckBox(p.ledOn, "ledOnCheck", tr("LED EIN"));
    // Serves two parameters: for index 0 both Button1ChannelDuringConnection and
    // Button1AltChannelDuringConnection take the choice made here, which is why it stands twice in
    // the store order.
    auto* channel = DeclareComboBox(p.channel, "connectionChannelCombo");
    // The alternative's channel during a connection has no control of its own.
    DeclareStoreOnly(p.altChannel, channel);
    m_dialNumberCheck = DeclareCheckBox(p.dialNumber, "dialNumberCheck", tr("Rufnummer wählen:"));
    auto* number = DeclareTextField(p.number, "numberEdit");
    auto* noConnectionChannel = DeclareComboBox(p.noConnectionChannel, "noConnectionChannelCombo");
    auto* telephoneOnly = DeclareInvertedCheckBox(p.telephoneOnly, "telephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* cameraPicture = DeclareCheckBox(p.cameraPicture, "cameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    m_dialAlternativeCheck = DeclareCheckBox(p.altDialNumber, "dialAlternativeCheck", tr("alternative Rufnummer:"));
    auto* altNumber = DeclareTextField(p.altNumber, "alternativeNumberEdit");
    auto* altNoConnectionChannel = DeclareComboBox(p.altNoConnectionChannel, "alternativeNoConnectionChannelCombo");
    auto* altTelephoneOnly = DeclareInvertedCheckBox(p.altTelephoneOnly, "alternativeTelephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* altCameraPicture = DeclareCheckBox(p.altCameraPicture, "alternativeCameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    auto* infoLine1Flashing = DeclareCheckBoxValues(p.infoLine1Flashing, "infoLine1FlashingCheck", tr("blinken"), FlashingOn,
                                                    FlashingOff);
    auto* infoLine1 = DeclareTextField(p.infoLine1, "infoLine1Edit");
    auto* infoLine2Flashing = DeclareCheckBoxValues(p.infoLine2Flashing, "infoLine2FlashingCheck", tr("blinken"), FlashingOn,
                                                    FlashingOff);
    auto* infoLine2Row1 = DeclareTextField(p.infoLine2Row1, "infoLine2Row1Edit");
    auto* infoLine2Row2 = DeclareTextField(p.infoLine2Row2, "infoLine2Row2Edit");
    auto* infoLine2Row3 = DeclareTextField(p.infoLine2Row3, "infoLine2Row3Edit");
    auto* defaultButton = NewDefaultButton(TasterDefaultIds(p));

    for (QLineEdit* field : {number, altNumber, infoLine1, infoLine2Row1, infoLine2Row2, infoLine2Row3})
        FitWidthToChars(field, 24);

    // Labels and options on the left (the options indented, "blinken" beside
    // the info line labels), fields in one column, the limits beside them.
    auto* grid = new QGridLayout;
    // Column 0 is the indent: the options start in column 1, while the check boxes they belong to
    // start in column 0 and span it.
    grid->setColumnMinimumWidth(0, IndentWidth);
    grid->setColumnStretch(5, 1);
    grid->addWidget(ledOn, 0, 0, 1, 3);
    grid->addWidget(defaultButton, 0, 4, 1, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(NewLabel(tr("Videokanal während Verbindung:"), channel), 1, 0, 1, 3);
    grid->addWidget(channel, 1, 3);
    // Rows 2, 7 and 12 stay empty and separate the blocks: general settings, primary number,
    // alternative number and info lines.
    grid->setRowMinimumHeight(2, 6);
    grid->addWidget(m_dialNumberCheck, 3, 0, 1, 3);
    grid->addWidget(number, 3, 3);
    grid->addWidget(NewLabel(tr("ohne Verbindung:"), noConnectionChannel), 4, 1, 1, 2);
    grid->addWidget(noConnectionChannel, 4, 3);
    grid->addWidget(telephoneOnly, 5, 1, 1, 3);
    grid->addWidget(cameraPicture, 6, 1, 1, 3);
    grid->setRowMinimumHeight(7, 6);
    grid->addWidget(m_dialAlternativeCheck, 8, 0, 1, 3);
    grid->addWidget(altNumber, 8, 3);
    grid->addWidget(NewLabel(tr("ohne Verbindung:"), altNoConnectionChannel), 9, 1, 1, 2);
    grid->addWidget(altNoConnectionChannel, 9, 3);
    grid->addWidget(altTelephoneOnly, 10, 1, 1, 3);
    grid->addWidget(altCameraPicture, 11, 1, 1, 3);
    grid->setRowMinimumHeight(12, 6);
    grid->addWidget(NewLabel(tr("Infoline 1:"), infoLine1), 13, 0, 1, 2);
    grid->addWidget(infoLine1Flashing, 13, 2);
    grid->addWidget(infoLine1, 13, 3);
    grid->addWidget(NewLabel(tr("Max. 12 Zeichen"), infoLine1), 13, 4);
    grid->addWidget(NewLabel(tr("Infoline 2:"), infoLine2Row1), 14, 0, 1, 2);
    grid->addWidget(infoLine2Flashing, 14, 2);
    grid->addWidget(infoLine2Row1, 14, 3);
    grid->addWidget(NewLabel(tr("Max. 24 Zeichen"), infoLine2Row1), 14, 4);
    grid->addWidget(infoLine2Row2, 15, 3);
    grid->addWidget(NewLabel(tr("Max. 24 Zeichen"), infoLine2Row2), 15, 4);
    grid->addWidget(infoLine2Row3, 16, 3);
    grid->addWidget(NewLabel(tr("Max. 24 Zeichen"), infoLine2Row3), 16, 4);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();

    SetTabOrderChain({ledOn, channel, m_dialNumberCheck, number, noConnectionChannel, telephoneOnly, cameraPicture,
                      m_dialAlternativeCheck, altNumber, altNoConnectionChannel, altTelephoneOnly, altCameraPicture,
                      infoLine1Flashing, infoLine1, infoLine2Flashing, infoLine2Row1, infoLine2Row2, infoLine2Row3,
                      defaultButton});

    // The check box for the alternative number is itself a member of the primary group, and so are
    // the info lines. ledOn, channel and m_dialNumberCheck are in neither group.
    m_primaryGroup = {number,          telephoneOnly,     cameraPicture,     noConnectionChannel,
                      m_dialAlternativeCheck, infoLine1Flashing, infoLine2Flashing, infoLine1,
                      infoLine2Row1,   infoLine2Row2,     infoLine2Row3};
    // Holds just the four controls of the alternative number; its check box is in the group above.
    m_alternativeGroup = {altNumber, altTelephoneOnly, altCameraPicture, altNoConnectionChannel};

    // In the order the values are written into the image; the alternative's
    // channel during a connection has no control and follows the primary one.
    SetStoreOrder({ledOn, channel, noConnectionChannel, m_dialNumberCheck, telephoneOnly, number, cameraPicture,
                   m_dialAlternativeCheck, altTelephoneOnly, altNumber, altCameraPicture, channel,
                   altNoConnectionChannel, infoLine1, infoLine2Row1, infoLine2Row2, infoLine2Row3, infoLine1Flashing,
                   infoLine2Flashing});

    // Comes after the check boxes and both groups are filled, so the handlers find a finished
    // page.
    ConnectCallTargetHandlers();
}

CPropertyPageTaster::CPropertyPageTaster(CConfigImage* image, QWidget* parent)
    : CNestedSheetPage(image, tr("Taster"), QStringLiteral("tasterSheet"), parent)
{
    // The tabs are added in CreateControls and not here; the sub page pointers are set there too.
    DeferControls();
}

void CPropertyPageTaster::CreateControls()
{
    // The bound must match the number of rows in TasterParams.
    for (int index = 0; index < 2; ++index) {
        // Made without a parent and then given to the sheet; m_pSubPages keeps a pointer to each
        // one.
        m_pSubPages[index] = new CPropertySubPageTaster(index, Image());
        m_sheet->AddPage(m_pSubPages[index]);
    }
}
