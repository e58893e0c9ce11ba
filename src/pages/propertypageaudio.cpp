/*
 * Builds the audio page and keeps the plain settings in step with the raw bytes shown in the
 * expert group. A click on a check box or a choice in the room acoustics list rewrites the
 * matching bits of a byte field, and a change of that field's text sets the plain controls again
 * from its bits. The text fields hold the bytes; the class keeps no second copy. The handlers use
 * member pointers that CreateControls fills, so it connects them last, when all controls exist.
 */
#include "propertypageaudio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "configimage.h"
#include "paramedit.h"

namespace {

// The same mask serves two bytes: in the high byte of REG0 it is the TX suppression, in that of
// REG1 the RX suppression. A set bit means the check box is off.
constexpr std::int32_t SuppressionBit = 0x40;
// Either bit set counts as duplex off when the byte is read, but the page itself writes just
// DuplexOffBits. A byte with 0x08 set therefore also shows an unchecked box.
constexpr std::int32_t DuplexBits = 0x0C;
constexpr std::int32_t DuplexOffBits = 0x04;
// Shift and mask belong together: RoomBits is 3 << 4, which leaves room for the indexes 0 to 3.
constexpr std::int32_t RoomShift = 4;
constexpr std::int32_t RoomBits = 0x30;

std::int32_t ByteOf(const QLineEdit* edit) { return ParseHex(edit->text().toLatin1().toStdString()); }

void SetByte(QLineEdit* edit, std::int32_t value)
{
    // Pads to two digits, so 5 becomes 05. setText fires textChanged when the text differs, and
    // this brings the named controls up to date after a click.
    edit->setText(QString::asprintf("%02x", static_cast<unsigned>(value)));
}

}  // namespace

QStringList CPropertyPageAudio::LevelItems() { return ChoiceItemList(ParamId::MicrophoneSensitivity); }

CPropertyPageAudio::CPropertyPageAudio(CConfigImage* image, QWidget* parent)
    : CBindingPage(image, tr("Audio"), parent)
{
    DeferControls();
}

void CPropertyPageAudio::CreateControls()
{
    auto* speakerOff = DeclareCheckBox(ParamId::SpeakerOffOnIncomingCall, "speakerOffOnIncomingCallCheck", tr("Lautsprecher AUS bei ankommenden Anrufen"));
    auto* microphone = DeclareComboBox(ParamId::MicrophoneSensitivity, "microphoneSensitivityCombo");
    auto* speaker = DeclareComboBox(ParamId::SpeakerVolume, "speakerVolumeCombo");
    // Controls the handlers need later go into members; the rest stay local to this method.
    m_rxSuppressionCheck = DeclareInvertedCheckBox(ParamId::RxSuppression, "rxSuppressionCheck", tr("RX Unterdrückung"));
    m_txSuppressionCheck = DeclareInvertedCheckBox(ParamId::TxSuppression, "txSuppressionCheck", tr("TX Unterdrückung"));
    m_roomAcousticsCombo = DeclareComboBox(ParamId::RoomAcoustics, "roomAcousticsCombo");
    m_fullDuplexCheck = DeclareInvertedCheckBox(ParamId::FullDuplex, "fullDuplexCheck", tr("vollduplex"));
    m_dspReg0HighEdit = DeclareTextField(ParamId::DspReg0High, "dspReg0HighEdit");
    auto* reg0Low = DeclareTextField(ParamId::DspReg0Low, "dspReg0LowEdit");
    m_dspReg1HighEdit = DeclareTextField(ParamId::DspReg1High, "dspReg1HighEdit");
    auto* reg1Low = DeclareTextField(ParamId::DspReg1Low, "dspReg1LowEdit");
    auto* reg2High = DeclareTextField(ParamId::DspReg2High, "dspReg2HighEdit");
    auto* reg2Low = DeclareTextField(ParamId::DspReg2Low, "dspReg2LowEdit");
    auto* reg3High = DeclareTextField(ParamId::DspReg3High, "dspReg3HighEdit");
    auto* reg3Low = DeclareTextField(ParamId::DspReg3Low, "dspReg3LowEdit");
    auto* defaultButton = NewDefaultButton({ParamId::SpeakerOffOnIncomingCall, ParamId::MicrophoneSensitivity,
                                            ParamId::SpeakerVolume, ParamId::DspReg0High, ParamId::DspReg0Low,
                                            ParamId::DspReg1High, ParamId::DspReg1Low, ParamId::DspReg2High,
                                            ParamId::DspReg2Low, ParamId::DspReg3High, ParamId::DspReg3Low,
                                            ParamId::FullDuplex, ParamId::RxSuppression, ParamId::TxSuppression,
                                            ParamId::RoomAcoustics});

    auto* top = new QGridLayout;
    top->addWidget(speakerOff, 0, 0, 1, 3);
    top->addWidget(defaultButton, 0, 4, Qt::AlignRight);
    top->addWidget(NewLabel(tr("Mikrofon Empfindlichkeit:"), microphone), 1, 0);
    top->addWidget(microphone, 1, 1, Qt::AlignLeft);
    top->addWidget(NewLabel(tr("Lautsprecher Lautstärke:"), speaker), 2, 0);
    top->addWidget(speaker, 2, 1, Qt::AlignLeft);
    top->addWidget(m_rxSuppressionCheck, 3, 0, 1, 2);
    top->addWidget(m_txSuppressionCheck, 4, 0, 1, 2);
    top->addWidget(NewLabel(tr("Raumakustik:"), m_roomAcousticsCombo), 5, 0);
    top->addWidget(m_roomAcousticsCombo, 5, 1, 1, 2, Qt::AlignLeft);
    top->addWidget(m_fullDuplexCheck, 6, 0, 1, 2);
    top->setColumnStretch(3, 1);

    auto* expert = new QGroupBox(tr("Expertenmodus"), this);
    auto* grid = new QGridLayout(expert);
    grid->addWidget(NewLabel(tr("DSP Initsequenz")), 0, 0, 1, 3);
    // QT_TR_NOOP only marks the texts for translation; tr in the loop looks them up.
    const struct {
        const char* label;
        QLineEdit* high;
        QLineEdit* low;
    } rows[] = {{QT_TR_NOOP("DSP REG0:"), m_dspReg0HighEdit, reg0Low},
                {QT_TR_NOOP("DSP REG1:"), m_dspReg1HighEdit, reg1Low},
                {QT_TR_NOOP("DSP REG2:"), reg2High, reg2Low},
                {QT_TR_NOOP("DSP REG3:"), reg3High, reg3Low}};
    int r = 1;
    for (const auto& row : rows) {
        grid->addWidget(NewLabel(tr(row.label), row.high), r, 0);
        for (QLineEdit* edit : {row.high, row.low})
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
        grid->addWidget(row.high, r, 1);
        grid->addWidget(row.low, r, 2);
        ++r;
    }
    grid->setColumnStretch(3, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addSpacing(8);
    page->addWidget(expert);
    page->addStretch();

    SetTabOrderChain({speakerOff, microphone, speaker, m_rxSuppressionCheck, m_txSuppressionCheck,
                      m_roomAcousticsCombo, m_fullDuplexCheck, m_dspReg0HighEdit, reg0Low, m_dspReg1HighEdit,
                      reg1Low, reg2High, reg2Low, reg3High, reg3Low, defaultButton});

    // The named bits come after the bytes that hold them, so they have the last word.
    SetStoreOrder({speakerOff, speaker, microphone, m_dspReg0HighEdit, reg0Low, m_dspReg1HighEdit, reg1Low, reg2High,
                   reg2Low, reg3High, reg3Low, m_rxSuppressionCheck, m_fullDuplexCheck, m_txSuppressionCheck,
                   m_roomAcousticsCombo});

    // Only user actions on the named controls change the bytes; changes of the
    // bytes from anywhere set the named controls, which fires no user signal.
    connect(m_rxSuppressionCheck, &QCheckBox::clicked, this, &CPropertyPageAudio::OnRxSuppressionClicked);
    connect(m_txSuppressionCheck, &QCheckBox::clicked, this, &CPropertyPageAudio::OnTxSuppressionClicked);
    connect(m_fullDuplexCheck, &QCheckBox::clicked, this, &CPropertyPageAudio::OnFullDuplexClicked);
    connect(m_roomAcousticsCombo, &QComboBox::activated, this, &CPropertyPageAudio::OnRoomAcousticsChosen);
    // textChanged, unlike textEdited, also fires for setText, so the handlers see values written
    // by SetByte or other code, not just typed ones.
    connect(m_dspReg0HighEdit, &QLineEdit::textChanged, this, &CPropertyPageAudio::OnDspReg0HighChanged);
    connect(m_dspReg1HighEdit, &QLineEdit::textChanged, this, &CPropertyPageAudio::OnDspReg1HighChanged);
}

void CPropertyPageAudio::OnRxSuppressionClicked()
{
    const std::int32_t v = ByteOf(m_dspReg1HighEdit);
    // A checked box clears the bit: 0x45 becomes 0x05, and unchecking turns 0x05 back into 0x45.
    // The other seven bits keep their value.
    SetByte(m_dspReg1HighEdit, m_rxSuppressionCheck->isChecked() ? v & ~SuppressionBit : v | SuppressionBit);
}

void CPropertyPageAudio::OnTxSuppressionClicked()
{
    const std::int32_t v = ByteOf(m_dspReg0HighEdit);
    SetByte(m_dspReg0HighEdit, m_txSuppressionCheck->isChecked() ? v & ~SuppressionBit : v | SuppressionBit);
}

void CPropertyPageAudio::OnFullDuplexClicked()
{
    // Both duplex bits are cleared first, so an old 0x08 cannot survive. From 0x5C this gives
    // 0x50, and an unchecked box then makes it 0x54.
    const std::int32_t v = ByteOf(m_dspReg0HighEdit) & ~DuplexBits;
    SetByte(m_dspReg0HighEdit, m_fullDuplexCheck->isChecked() ? v : v | DuplexOffBits);
}

void CPropertyPageAudio::OnRoomAcousticsChosen(int index)
{
    const std::int32_t v = ByteOf(m_dspReg0HighEdit);
    // Index 2 with 0x4F gives 0x20 | 0x4F = 0x6F. The mask 0xFF cuts off the upper bits that
    // ~RoomBits lets through. An index above 3 would run into SuppressionBit.
    SetByte(m_dspReg0HighEdit, (index << RoomShift) | (v & ~RoomBits & 0xFF));
}

// Derives three controls from one byte. For 0x64 the TX box is unchecked as 0x40 is set, the
// duplex box is unchecked as 0x04 is set, and the list shows index 2, since (0x64 >> 4) & 3 is 2.
// It also runs on each change while the user types, so it must not write to the field itself.
void CPropertyPageAudio::OnDspReg0HighChanged()
{
    const std::int32_t v = ByteOf(m_dspReg0HighEdit);
    m_txSuppressionCheck->setChecked((v & SuppressionBit) == 0);
    m_fullDuplexCheck->setChecked((v & DuplexBits) == 0);
    m_roomAcousticsCombo->setCurrentIndex((v >> RoomShift) & 3);
}

// The counterpart for REG1, where just the suppression bit has a named control.
void CPropertyPageAudio::OnDspReg1HighChanged()
{
    m_rxSuppressionCheck->setChecked((ByteOf(m_dspReg1HighEdit) & SuppressionBit) == 0);
}
