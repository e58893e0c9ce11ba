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
    std::int32_t alarmText, otherText;
    std::int32_t channel, noConnectionChannel, dialNumber, telephoneOnly, loudspeaker, cameraPicture, number;
    std::int32_t altChannel, altNoConnectionChannel, altDialNumber, altTelephoneOnly, altLoudspeaker,
        altCameraPicture, altNumber;
};

constexpr ALARMPARAMS AlarmParams[3] = {
    {30, 31, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69},
    {32, 33, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83},
    {34, 35, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97},
};

// The loudspeaker and camera-picture options are kept by "&Default".
std::vector<std::int32_t> AlarmDefaultIds(const ALARMPARAMS& p)
{
    return {p.alarmText,     p.otherText,        p.channel,   p.noConnectionChannel,
            p.dialNumber,    p.telephoneOnly,    p.number,    p.altDialNumber,
            p.altTelephoneOnly, p.altNumber,     p.altChannel, p.altNoConnectionChannel};
}

// Options of a call target sit indented below its number.
constexpr int IndentWidth = 20;

}  // namespace

CPropertySubPageAlarm::CPropertySubPageAlarm(int index, CConfigImage* image, QWidget* parent)
    : CCallTargetSubPage(index, image, tr("Alarm %1").arg(index + 1), parent)
{
    const ALARMPARAMS& p = AlarmParams[index];
    auto* alarmText = NewParamEdit(p.alarmText, "alarmTextEdit");
    auto* otherText = NewParamEdit(p.otherText, "otherTextEdit");
    auto* channel = NewComboBox("connectionChannelCombo", ChoiceItemList(p.channel));
    m_dialNumberCheck = NewCheckBox("dialNumberCheck", tr("Rufnummer wählen"));
    auto* number = NewParamEdit(p.number, "numberEdit");
    auto* noConnectionChannel = NewComboBox("noConnectionChannelCombo", ChoiceItemList(p.noConnectionChannel));
    auto* telephoneOnly = NewCheckBox("telephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* cameraPicture = NewCheckBox("cameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    auto* loudspeaker = NewCheckBox("loudspeakerCheck", tr("Lautsprecher ein"));
    m_dialAlternativeCheck = NewCheckBox("dialAlternativeCheck", tr("alternative Rufnummer wählen"));
    auto* altNumber = NewParamEdit(p.altNumber, "alternativeNumberEdit");
    auto* altNoConnectionChannel = NewComboBox("alternativeNoConnectionChannelCombo", ChoiceItemList(p.altNoConnectionChannel));
    auto* altTelephoneOnly = NewCheckBox("alternativeTelephoneOnlyCheck", tr("nur Telefon (kein Bildtelefon)"));
    auto* altCameraPicture = NewCheckBox("alternativeCameraPictureCheck", tr("Kamerabild bei Verbindungsaufbau"));
    auto* altLoudspeaker = NewCheckBox("alternativeLoudspeakerCheck", tr("Lautsprecher ein"));
    auto* defaultButton = NewDefaultButton(AlarmDefaultIds(p));

    for (QLineEdit* field : {alarmText, otherText, number, altNumber})
        FitWidthToChars(field, 12);

    // One column of labels and options (the options indented), one of fields,
    // the "&Default" button beside the first row.
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(0, IndentWidth);
    grid->setColumnStretch(4, 1);
    grid->addWidget(NewLabel(tr("Text bei Alarm:")), 0, 0, 1, 2);
    grid->addWidget(alarmText, 0, 2);
    grid->addWidget(defaultButton, 0, 3);
    grid->addWidget(NewLabel(tr("Text sonst:")), 1, 0, 1, 2);
    grid->addWidget(otherText, 1, 2);
    grid->addWidget(NewLabel(tr("Videokanal während Verbindung:")), 2, 0, 1, 2);
    grid->addWidget(channel, 2, 2);
    grid->setRowMinimumHeight(3, 6);
    grid->addWidget(m_dialNumberCheck, 4, 0, 1, 2);
    grid->addWidget(number, 4, 2);
    grid->addWidget(NewLabel(tr("ohne Verbindung:")), 5, 1);
    grid->addWidget(noConnectionChannel, 5, 2);
    grid->addWidget(telephoneOnly, 6, 1, 1, 2);
    grid->addWidget(cameraPicture, 7, 1, 1, 2);
    grid->addWidget(loudspeaker, 8, 1, 1, 2);
    grid->setRowMinimumHeight(9, 6);
    grid->addWidget(m_dialAlternativeCheck, 10, 0, 1, 2);
    grid->addWidget(altNumber, 10, 2);
    grid->addWidget(NewLabel(tr("ohne Verbindung:")), 11, 1);
    grid->addWidget(altNoConnectionChannel, 11, 2);
    grid->addWidget(altTelephoneOnly, 12, 1, 1, 2);
    grid->addWidget(altCameraPicture, 13, 1, 1, 2);
    grid->addWidget(altLoudspeaker, 14, 1, 1, 2);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();

    SetTabOrderChain({alarmText, otherText, channel, m_dialNumberCheck, number, noConnectionChannel, telephoneOnly,
                      cameraPicture, loudspeaker, m_dialAlternativeCheck, altNumber, altNoConnectionChannel,
                      altTelephoneOnly, altCameraPicture, altLoudspeaker, defaultButton});

    m_primaryGroup = {telephoneOnly, number, loudspeaker, cameraPicture, noConnectionChannel, m_dialAlternativeCheck};
    m_alternativeGroup = {altTelephoneOnly, altNumber, altLoudspeaker, altCameraPicture, altNoConnectionChannel};

    // In the order the values are written into the image; the alternative's
    // channel during a connection has no control and follows the primary one.
    Bind(BindKind::TextField, p.alarmText, alarmText);
    Bind(BindKind::TextField, p.otherText, otherText);
    Bind(BindKind::ComboBox, p.channel, channel);
    Bind(BindKind::ComboBox, p.noConnectionChannel, noConnectionChannel);
    Bind(BindKind::CheckBox, p.dialNumber, m_dialNumberCheck);
    Bind(BindKind::InvertedCheckBox, p.telephoneOnly, telephoneOnly);
    Bind(BindKind::TextField, p.number, number);
    Bind(BindKind::CheckBox, p.altDialNumber, m_dialAlternativeCheck);
    Bind(BindKind::InvertedCheckBox, p.altTelephoneOnly, altTelephoneOnly);
    Bind(BindKind::TextField, p.altNumber, altNumber);
    Bind(BindKind::CheckBox, p.cameraPicture, cameraPicture);
    Bind(BindKind::CheckBox, p.altCameraPicture, altCameraPicture);
    Bind(BindKind::CheckBox, p.loudspeaker, loudspeaker);
    Bind(BindKind::CheckBox, p.altLoudspeaker, altLoudspeaker);
    BindStoreOnly(BindKind::ComboBox, p.altChannel, channel);
    Bind(BindKind::ComboBox, p.altNoConnectionChannel, altNoConnectionChannel);

    ConnectCallTargetHandlers();
}

CPropertyPageAlarm::CPropertyPageAlarm(CConfigImage* image, QWidget* parent)
    : CNestedSheetPage(image, tr("Alarm"), QStringLiteral("alarmSheet"), parent)
{
    for (int index = 0; index < 3; ++index) {
        m_pSubPages[index] = new CPropertySubPageAlarm(index, image);
        m_sheet->AddPage(m_pSubPages[index]);
    }
}
