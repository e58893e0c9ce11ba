/*
 * Builds the alarm page as a nested sheet with three sub-pages of the same form, one per alarm. A
 * sub-page picks its parameter ids from a table by its index, declares a control for each id but
 * one, and arranges them as a primary call target with an alternative below it. It then hands its
 * base class the tab order, the two groups of dependent controls and the store order, and connects
 * the handlers last. The outer page defers its controls, whereas a sub-page creates its own in the
 * constructor.
 */
#include "propertypagealarm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "paramedit.h"

namespace {

// The parameters of one alarm, as the unit lays them out.
struct ALARMPARAMS {
    // All fields have the same type, so the compiler does not notice ids given in the wrong order.
    std::int32_t alarmText, otherText;
    std::int32_t channel, noConnectionChannel, dialNumber, telephoneOnly, loudspeaker, cameraPicture, number;
    std::int32_t altChannel, altNoConnectionChannel, altDialNumber, altTelephoneOnly, altLoudspeaker,
        altCameraPicture, altNumber;
};

// Filled by position: each row must follow the field order of ALARMPARAMS exactly, first the two
// texts, then seven ids of the primary target, then the same seven of the alternative. The row
// number is the sub-page's index.
constexpr ALARMPARAMS AlarmParams[3] = {
    {ParamId::Alarm1AlarmText, ParamId::Alarm1OtherText, ParamId::Alarm1ChannelDuringConnection,
     ParamId::Alarm1ChannelWithoutConnection, ParamId::Alarm1DialNumber, ParamId::Alarm1TelephoneOnly,
     ParamId::Alarm1Loudspeaker, ParamId::Alarm1CameraPicture, ParamId::Alarm1Number,
     ParamId::Alarm1AltChannelDuringConnection, ParamId::Alarm1AltChannelWithoutConnection,
     ParamId::Alarm1AltDialNumber, ParamId::Alarm1AltTelephoneOnly, ParamId::Alarm1AltLoudspeaker,
     ParamId::Alarm1AltCameraPicture, ParamId::Alarm1AltNumber},
    {ParamId::Alarm2AlarmText, ParamId::Alarm2OtherText, ParamId::Alarm2ChannelDuringConnection,
     ParamId::Alarm2ChannelWithoutConnection, ParamId::Alarm2DialNumber, ParamId::Alarm2TelephoneOnly,
     ParamId::Alarm2Loudspeaker, ParamId::Alarm2CameraPicture, ParamId::Alarm2Number,
     ParamId::Alarm2AltChannelDuringConnection, ParamId::Alarm2AltChannelWithoutConnection,
     ParamId::Alarm2AltDialNumber, ParamId::Alarm2AltTelephoneOnly, ParamId::Alarm2AltLoudspeaker,
     ParamId::Alarm2AltCameraPicture, ParamId::Alarm2AltNumber},
    {ParamId::Alarm3AlarmText, ParamId::Alarm3OtherText, ParamId::Alarm3ChannelDuringConnection,
     ParamId::Alarm3ChannelWithoutConnection, ParamId::Alarm3DialNumber, ParamId::Alarm3TelephoneOnly,
     ParamId::Alarm3Loudspeaker, ParamId::Alarm3CameraPicture, ParamId::Alarm3Number,
     ParamId::Alarm3AltChannelDuringConnection, ParamId::Alarm3AltChannelWithoutConnection,
     ParamId::Alarm3AltDialNumber, ParamId::Alarm3AltTelephoneOnly, ParamId::Alarm3AltLoudspeaker,
     ParamId::Alarm3AltCameraPicture, ParamId::Alarm3AltNumber},
};

// The loudspeaker and camera-picture options are kept by "&Default".
std::vector<std::int32_t> AlarmDefaultIds(const ALARMPARAMS& p)
{
    // Twelve of the sixteen ids: the loudspeaker and camera picture of both targets are missing on
    // purpose. The alternative's channel is listed although no control shows it, so that it is
    // reset along with the primary one.
    return {p.alarmText,     p.otherText,        p.channel,   p.noConnectionChannel,
            p.dialNumber,    p.telephoneOnly,    p.number,    p.altDialNumber,
            p.altTelephoneOnly, p.altNumber,     p.altChannel, p.altNoConnectionChannel};
}

// Options of a call target sit indented below its number.
constexpr int IndentWidth = 20;

}  // namespace

// The index counts from 0 and must stay below 3, as it picks the table row unchecked; the title
// adds one, so index 0 is "Alarm 1".
CPropertySubPageAlarm::CPropertySubPageAlarm(int index, CConfigImage* image, QWidget* parent)
    : CCallTargetSubPage(index, image, tr("Alarm %1").arg(index + 1), parent)
{
    const ALARMPARAMS& p = AlarmParams[index];
    // The object names are the same in all three sub-pages, so a lookup by name has to start at
    // one sub-page, not at the whole sheet.
    auto* alarmText = DeclareTextField(p.alarmText, "alarmTextEdit");
    auto* otherText = DeclareTextField(p.otherText, "otherTextEdit");
    auto* channel = DeclareComboBox(p.channel, "connectionChannelCombo");
    // The alternative's channel during a connection has no control of its own.
    DeclareStoreOnly(p.altChannel, channel);
    // The two dial checks are kept in members, unlike most of the controls, which are needed only
    // while the constructor runs.
    m_dialNumberCheck = DeclareCheckBox(p.dialNumber, "dialNumberCheck", tr("Rufnummer wählen"));
    auto* number = DeclareTextField(p.number, "numberEdit");
    auto* noConnectionChannel = DeclareComboBox(p.noConnectionChannel, "noConnectionChannelCombo");
    // Inverted: a ticked box stands for a stored 0, an unticked one for 1.
    auto* telephoneOnly = DeclareInvertedCheckBox(p.telephoneOnly, "telephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* cameraPicture = DeclareCheckBox(p.cameraPicture, "cameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    auto* loudspeaker = DeclareCheckBox(p.loudspeaker, "loudspeakerCheck", tr("Lautsprecher ein"));
    m_dialAlternativeCheck = DeclareCheckBox(p.altDialNumber, "dialAlternativeCheck", tr("alternative Rufnummer wählen"));
    auto* altNumber = DeclareTextField(p.altNumber, "alternativeNumberEdit");
    auto* altNoConnectionChannel = DeclareComboBox(p.altNoConnectionChannel, "alternativeNoConnectionChannelCombo");
    auto* altTelephoneOnly = DeclareInvertedCheckBox(p.altTelephoneOnly, "alternativeTelephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* altCameraPicture = DeclareCheckBox(p.altCameraPicture, "alternativeCameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    auto* altLoudspeaker = DeclareCheckBox(p.altLoudspeaker, "alternativeLoudspeakerCheck", tr("Lautsprecher ein"));
    auto* defaultButton = NewDefaultButton(AlarmDefaultIds(p));

    // The four text fields get one common width, so they line up in the field column.
    for (QLineEdit* field : {alarmText, otherText, number, altNumber})
        FitWidthToChars(field, 12);

    // One column of labels and options (the options indented), one of fields,
    // the "&Default" button in the top right corner, as on every page.
    auto* grid = new QGridLayout;
    // Column 0 is only the indent. Labels and dial checks start in it and span two columns; the
    // options of a target start in column 1 and so sit 20 pixels further in.
    grid->setColumnMinimumWidth(0, IndentWidth);
    // The last column takes the spare width, and the default button, spanning columns 3 and 4, is
    // aligned to its right edge.
    grid->setColumnStretch(4, 1);
    grid->addWidget(NewLabel(tr("Text bei Alarm:"), alarmText), 0, 0, 1, 2);
    grid->addWidget(alarmText, 0, 2);
    grid->addWidget(defaultButton, 0, 3, 1, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(NewLabel(tr("Text sonst:"), otherText), 1, 0, 1, 2);
    grid->addWidget(otherText, 1, 2);
    grid->addWidget(NewLabel(tr("Videokanal während Verbindung:"), channel), 2, 0, 1, 2);
    grid->addWidget(channel, 2, 2);
    // Row 3 stays empty and acts as a small gap before the primary target; row 9 does the same
    // before the alternative.
    grid->setRowMinimumHeight(3, 6);
    grid->addWidget(m_dialNumberCheck, 4, 0, 1, 2);
    grid->addWidget(number, 4, 2);
    grid->addWidget(NewLabel(tr("ohne Verbindung:"), noConnectionChannel), 5, 1);
    grid->addWidget(noConnectionChannel, 5, 2);
    grid->addWidget(telephoneOnly, 6, 1, 1, 2);
    grid->addWidget(cameraPicture, 7, 1, 1, 2);
    grid->addWidget(loudspeaker, 8, 1, 1, 2);
    grid->setRowMinimumHeight(9, 6);
    grid->addWidget(m_dialAlternativeCheck, 10, 0, 1, 2);
    grid->addWidget(altNumber, 10, 2);
    grid->addWidget(NewLabel(tr("ohne Verbindung:"), altNoConnectionChannel), 11, 1);
    grid->addWidget(altNoConnectionChannel, 11, 2);
    grid->addWidget(altTelephoneOnly, 12, 1, 1, 2);
    grid->addWidget(altCameraPicture, 13, 1, 1, 2);
    grid->addWidget(altLoudspeaker, 14, 1, 1, 2);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();

    // Follows the layout from top to bottom, with the default button last although it sits in the
    // top row. A new control has to be added here as well as to the grid and the store order.
    SetTabOrderChain({alarmText, otherText, channel, m_dialNumberCheck, number, noConnectionChannel, telephoneOnly,
                      cameraPicture, loudspeaker, m_dialAlternativeCheck, altNumber, altNoConnectionChannel,
                      altTelephoneOnly, altCameraPicture, altLoudspeaker, defaultButton});

    // The check for the alternative number belongs to the primary group, so whatever is applied to
    // that group reaches this check too. The alternative's own controls form the second group.
    m_primaryGroup = {telephoneOnly, number, loudspeaker, cameraPicture, noConnectionChannel, m_dialAlternativeCheck};
    m_alternativeGroup = {altTelephoneOnly, altNumber, altLoudspeaker, altCameraPicture, altNoConnectionChannel};

    // In the order the values are written into the image; the alternative's
    // channel during a connection has no control and follows the primary one.
    SetStoreOrder({alarmText, otherText, channel, noConnectionChannel, m_dialNumberCheck, telephoneOnly, number,
                   m_dialAlternativeCheck, altTelephoneOnly, altNumber, cameraPicture, altCameraPicture, loudspeaker,
                   altLoudspeaker, channel, altNoConnectionChannel});

    // Comes last, when both dial checks exist and both groups are filled.
    ConnectCallTargetHandlers();
}

CPropertyPageAlarm::CPropertyPageAlarm(CConfigImage* image, QWidget* parent)
    : CNestedSheetPage(image, tr("Alarm"), QStringLiteral("alarmSheet"), parent)
{
    // The sub-pages are left to CreateControls, so constructing this page does not build three
    // full forms.
    DeferControls();
}

void CPropertyPageAlarm::CreateControls()
{
    // The count must match the rows of AlarmParams and the size of m_pSubPages. All sub-pages work
    // on the image of this page, and the sheet receives them in alarm order.
    for (int index = 0; index < 3; ++index) {
        m_pSubPages[index] = new CPropertySubPageAlarm(index, Image());
        m_sheet->AddPage(m_pSubPages[index]);
    }
}
