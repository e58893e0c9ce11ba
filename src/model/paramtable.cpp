/*
 * Holds the constant table that says where the settings of the configuration image lie, how they
 * are stored and what they are worth by default, and derives from it the mask of bits that belong
 * to reported parameters. The choice lists and small constexpr helpers come first because the rows
 * are built from them. The finished table is then checked at compile time, so a default of the
 * wrong length or a repeated id stops the build. ParameterBitMask walks the same rows at run time,
 * once, and DiffImages uses its result to tell changed parameters from other changed bits.
 */
#include "paramtable.h"

#include <cstddef>
#include <iterator>
#include <vector>

#include "trnoop.h"

namespace {

// The texts a page's choice field offers, index = stored value. Where the
// unit's page spells an entry differently from the printed legend, both
// spellings are the unit's own and the row keeps both.
constexpr const char* kLevelItems[] = {
    "+30 dB",  "+27 dB",  "+24 dB",  "+21 dB",  "+18 dB",   "+15 dB",   "+12 dB",   "+  9 dB",
    "+  6 dB", "+  3 dB", "    0 dB", "-   3 dB", "-   6 dB", "-   9 dB", "- 12 dB",  "- 15 dB",
    "- 18 dB", "- 21 dB", "- 24 dB", "- 27 dB", "- 30 dB",  "- 33 dB",  "- 36 dB",  "- 39 dB",
    "- 42 dB", "- 45 dB", "- 48 dB", "- 51 dB", "- 54 dB",  "- 57 dB",  "- 60 dB",  QT_TRANSLATE_NOOP("ValueText", "stumm")};

// The position of an entry is the stored number, so an entry put in before "int. Kamera" would
// give the camera numbers in existing configurations another meaning. Entry 0 stands for leaving
// the channel as it is, which is why the cameras begin at 1. The default 2 of the Alarm 1 rows is
// thus "ext. Kamera1", the same camera that their legend lists under 02. The row for an incoming
// call, the alarm rows and the button rows for the time during a connection share this list, so an
// edit here shows in all of them.
constexpr const char* kChannelItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "Kanal nicht ändern"), QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// The button pages' list without a connection, spelt as the unit has it.
constexpr const char* kButtonNoConnectionItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "Kanl nicht ändern"), QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// Differs from kChannelItems only in entry 0, which here means that no camera is assigned, not
// that the channel stays as it is. The numbers 1 to 4 name the same cameras in both lists, so a
// stored 3 is "ext. Kamera2" in either. The four VISCA rows and the row of the pan and tilt head
// use it, and their default 0 selects "keine Zuordnung".
constexpr const char* kCameraItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "keine Zuordnung"), QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// Has no entry for leaving the channel alone, so the cameras begin at 0 and each number is one
// lower than in kChannelItems: a stored 2 is "ext. Kamera2" here but "ext. Kamera1" there.
// Swapping the two lists would therefore compile and show the wrong camera. The one row that uses
// it is PowerOnVideoChannel, a field two bits wide; its values 0 to 3 match the four entries
// exactly, and a fifth entry could not be stored.
constexpr const char* kPowerOnChannelItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "int. Kamera"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// Belongs to RoomAcoustics, a two-bit field, so each of its values 0 to 3 has an entry and no
// further one would fit. The default 2 selects "normaler Raum". The same two bits are also part of
// the register byte DspReg0High, so choosing another room changes the hex value of that register
// too.
constexpr const char* kRoomItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "kein Ausgleich"), QT_TRANSLATE_NOOP("ValueText", "Fahrzeug"),
    QT_TRANSLATE_NOOP("ValueText", "normaler Raum"), QT_TRANSLATE_NOOP("ValueText", "Halle")};

// Takes the literal as a reference to an array so that the compiler supplies its length as N. A
// plain pointer would lose the length, and measuring up to the first zero byte would fail for
// defaults that contain zeros: Def("\x00") would count as empty and the default of Magic would end
// before its first byte. A literal lives as long as the program, so a pointer to it stays valid.
// In a new literal, mind that a hex escape swallows each hex digit that follows it; a text
// starting with such a digit must go into a separate adjoining literal.
template <std::size_t N>
constexpr DEFAULTBYTES Def(const char (&bytes)[N])
{
    // The array of a literal has one element more than was written, the closing zero, which is not
    // part of the stored default. "XX:XX" has N = 6 and gives 5, the size of the ConfigurationTime
    // row; "\x00" has N = 2 and gives 1. Without the subtraction each default would be one byte
    // too long and RowsAreWellFormed would stop the build.
    return {bytes, N - 1};
}

// Marks the range as set, which is what ParamRangeRefusal and ParamStepRange look at before they
// use the two numbers. Both ends are allowed values: with Range(1, 255) the entries 1 and 255 pass
// while 0 and 256 are refused. The two input divisor rows are the only ones to have a range; it
// keeps 0 out of them and reaches up to the largest number one byte holds. A row without a range
// is not limited by ParamRangeRefusal, and its spin button steps through whatever the field can
// hold.
constexpr PARAMRANGE Range(std::int32_t low, std::int32_t high) { return {true, low, high}; }

// Works like Def, but for an array of texts: the length comes from the array's type, so an entry
// added to a list is counted without a number to keep in step. The list must have static storage,
// as the arrays above do, because the table outlives any function in which an array could be
// built. Rows that offer no choice list have {} in this place.
template <std::size_t N>
constexpr CHOICELIST Choices(const char* const (&items)[N])
{
    // Here N is used as it is, because an array of pointers has no closing element to leave out:
    // kRoomItems gives 4 and kLevelItems gives 32. The highest value with a text is therefore
    // count minus 1, which is 31, "stumm", for the two level rows. Their fields are a whole byte
    // wide, so an image can hold values beyond the list.
    return {items, static_cast<std::int32_t>(N)};
}

}  // namespace

// A row gives the id, the byte offset in the image, the kind, the size, the default, the label,
// the legend, the choice list and, where needed, the range. The size counts bits for the PT_BIT
// kinds, whose number is the lowest bit, and bytes for the others. The default of a bit field is
// its plain value, not shifted. Rows may overlap: byte 38 is DspReg0High with default 0xe0 and
// also holds FullDuplex 0, RoomAcoustics 2 and TxSuppression 1, which are exactly those bits of
// 0xe0. Change such defaults together. Rows with id 0 describe filler bytes.
constexpr PARAMDEF ParamTable[ParamTableRows] = {
    {ParamId::Magic, 0, PT_DECIMAL, 16, Def("\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e"), "Magic", nullptr, {}},
    {ParamId::AutoAnswer, 16, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "automatische Rufannahme"), nullptr, {}},
    {ParamId::UsePin, 16, PT_BIT1, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Pin verwenden"), nullptr, {}},
    {ParamId::VideoCallsOnly, 16, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "nur Videoanrufe beantworten"), nullptr, {}},
    {ParamId::LimitConnection, 16, PT_BIT3, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Verbindung auf 10 Minuten begrenzen"), nullptr, {}},
    {ParamId::SpeakerOffOnIncomingCall, 16, PT_BIT4, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Lautsprecher bei ankommenden Anrufen"), "0=EIN;1=AUS", {}},
    {ParamId::Relay1PowerOn, 17, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Relais 1"), "0=AUS;1=EIN", {}},
    {ParamId::Relay2PowerOn, 17, PT_BIT1, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Relais 2"), "0=AUS;1=EIN", {}},
    {ParamId::Relay3PowerOn, 17, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Relais 3"), "0=AUS;1=EIN", {}},
    {ParamId::Button1LedPowerOn, 17, PT_BIT3, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand LED Taster 1"), "0=AUS;1=EIN", {}},
    {ParamId::Button2LedPowerOn, 17, PT_BIT4, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand LED Taster 2"), "0=AUS;1=EIN", {}},
    {0, 17, PT_BIT5, 1, Def("\x01"), nullptr, nullptr, {}},
    {ParamId::PowerOnVideoChannel, 17, PT_BIT6, 2, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Videokanal"), "00=int. Kamera;01=ext. Kamera 1;02=ext. Kamera 2;03=ext. Kamera 3", Choices(kPowerOnChannelItems)},
    {ParamId::Input1Divisor, 18, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "A/D-Wandler:Eingang 1 Teilerfaktor"), nullptr, {}, Range(1, 255)},
    {ParamId::Input2Divisor, 19, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "A/D-Wandler:Eingang 2 Teilerfaktor"), nullptr, {}, Range(1, 255)},
    {ParamId::RelayTimer, 20, PT_DECIMAL, 1, Def("\x14"), QT_TRANSLATE_NOOP("ParamTable", "Relaistimer (in 100 ms)"), nullptr, {}},
    {ParamId::IncomingCallChannel, 21, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Videokanal bei ankommendem Ruf"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Pin, 22, PT_DIGITS, 5, {}, QT_TRANSLATE_NOOP("ParamTable", "PIN"), nullptr, {}},
    {ParamId::DspReg3High, 32, PT_HEX, 1, Def("\x50"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 3 high"), nullptr, {}},
    {ParamId::DspReg3Low, 33, PT_HEX, 1, Def("\x06"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 3 low"), nullptr, {}},
    {ParamId::DspReg2High, 34, PT_HEX, 1, Def("\xd0"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 2 high"), nullptr, {}},
    {ParamId::DspReg2Low, 35, PT_HEX, 1, Def("\x44"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 2 low"), nullptr, {}},
    {ParamId::DspReg1High, 36, PT_HEX, 1, Def("\x40"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 1 high"), nullptr, {}},
    {ParamId::RxSuppression, 36, PT_BIT6, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "RX Unterdrückung"), "0=ja;1=nein", {}},
    {ParamId::DspReg1Low, 37, PT_HEX, 1, Def("\x02"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 1 low"), nullptr, {}},
    {ParamId::DspReg0High, 38, PT_HEX, 1, Def("\xe0"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 0 high"), nullptr, {}},
    {ParamId::FullDuplex, 38, PT_BIT2, 2, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "vollduplex"), "0=ja;1=nein", {}},
    {ParamId::TxSuppression, 38, PT_BIT6, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "TX Unterdrückung"), "0=ja;1=nein", {}},
    {ParamId::RoomAcoustics, 38, PT_BIT4, 2, Def("\x02"), QT_TRANSLATE_NOOP("ParamTable", "Raumakustik"), "0=kein Ausgleich;01=Fahrzeug;02=normaler Raum;03=Halle", Choices(kRoomItems)},
    {ParamId::DspReg0Low, 39, PT_HEX, 1, Def("\x10"), QT_TRANSLATE_NOOP("ParamTable", "DSP REG 0 low"), nullptr, {}},
    {ParamId::MicrophoneSensitivity, 40, PT_DECIMAL, 1, Def("\x08"), QT_TRANSLATE_NOOP("ParamTable", "Mikrofon Empfindlichkeit"), "0=+30 dB;1=+27 dB;2=+24 dB;3=+21 dB;4=+18 dB;5=+15 dB;6=+12 dB;7=+  9 dB;8=+  6 dB;9=+  3 dB;10=    0 dB;11=-   3 dB;12=-   6 dB;13=-   9 dB;14=- 12 dB;15=- 15 dB;16=- 18 dB;17=- 21 dB;18=- 24 dB;19=- 27 dB;20=- 30 dB;21=- 33 dB;22=- 36 dB;23=- 39 dB;24=- 42 dB;25=- 45 dB;26=- 48 dB;27=- 51 dB;28=- 54 dB;29=- 57 dB;30=- 60 dB;31=stumm", Choices(kLevelItems)},
    {ParamId::SpeakerVolume, 41, PT_DECIMAL, 1, Def("\x06"), QT_TRANSLATE_NOOP("ParamTable", "Lautsprecher Lautstärke"), "0=+30 dB;1=+27 dB;2=+24 dB;3=+21 dB;4=+18 dB;5=+15 dB;6=+12 dB;7=+  9 dB;8=+  6 dB;9=+  3 dB;10=    0 dB;11=-   3 dB;12=-   6 dB;13=-   9 dB;14=- 12 dB;15=- 15 dB;16=- 18 dB;17=- 21 dB;18=- 24 dB;19=- 27 dB;20=- 30 dB;21=- 33 dB;22=- 36 dB;23=- 39 dB;24=- 42 dB;25=- 45 dB;26=- 48 dB;27=- 51 dB;28=- 54 dB;29=- 57 dB;30=- 60 dB;31=stumm", Choices(kLevelItems)},
    {ParamId::OsdClear, 48, PT_HEX, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "OSD Clear"), nullptr, {}},
    {ParamId::OsdDisplayControl, 49, PT_HEX, 1, Def("\x1d"), QT_TRANSLATE_NOOP("ParamTable", "OSD Display Control"), nullptr, {}},
    {ParamId::OsdVideoSignalMethod, 50, PT_HEX, 1, Def("\x49"), QT_TRANSLATE_NOOP("ParamTable", "OSD Video Signal Method"), nullptr, {}},
    {ParamId::OsdDisplayPositionHigh, 51, PT_HEX, 1, Def("\x80"), QT_TRANSLATE_NOOP("ParamTable", "OSD Display Position Control high"), nullptr, {}},
    {ParamId::OsdDisplayPositionLow, 52, PT_HEX, 1, Def("\xa3"), QT_TRANSLATE_NOOP("ParamTable", "OSD Display Position Control low"), nullptr, {}},
    {ParamId::OsdLevelControlHigh, 53, PT_HEX, 1, Def("\x90"), QT_TRANSLATE_NOOP("ParamTable", "OSD Level Control high"), nullptr, {}},
    {ParamId::OsdLevelControlLow, 54, PT_HEX, 1, Def("\x07"), QT_TRANSLATE_NOOP("ParamTable", "OSD Level Control low"), nullptr, {}},
    {ParamId::OsdOscMethod, 55, PT_HEX, 1, Def("\x52"), QT_TRANSLATE_NOOP("ParamTable", "OSD OSC-Method"), nullptr, {}},
    {ParamId::OsdInternalVideoColourControl, 56, PT_HEX, 1, Def("\x20"), QT_TRANSLATE_NOOP("ParamTable", "OSD Internal Video Signal Col.Control"), nullptr, {}},
    {0, 57, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Visca1Camera, 64, PT_DECIMAL, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "1. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {ParamId::Visca2Camera, 65, PT_DECIMAL, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "2. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {ParamId::Visca3Camera, 66, PT_DECIMAL, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "3. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {ParamId::Visca4Camera, 67, PT_DECIMAL, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "4. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {ParamId::PanTiltHeadCamera, 68, PT_DECIMAL, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Schwenkneigekopf verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {0, 96, PT_DECIMAL, 1, Def("\xc0"), "Leer", nullptr, {}},
    {ParamId::Input1ShortName, 97, PT_TEXT, 2, Def("  "), QT_TRANSLATE_NOOP("ParamTable", "Eingang 1 Kurzbezeichnung"), nullptr, {}},
    {0, 99, PT_DECIMAL, 3, Def("\xff\x40\xc0"), "Leer", nullptr, {}},
    {ParamId::Input2ShortName, 102, PT_TEXT, 2, Def("  "), QT_TRANSLATE_NOOP("ParamTable", "Eingang 2 Kurzbezeichnung"), nullptr, {}},
    {0, 104, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 128, PT_DECIMAL, 3, Def("\x88\x0d\xc0"), "Leer", nullptr, {}},
    {ParamId::StationName, 131, PT_TEXT, 11, Def("TOLVARIN   "), QT_TRANSLATE_NOOP("ParamTable", "Stationsname"), nullptr, {}},
    {0, 142, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 160, PT_DECIMAL, 3, Def("\x88\x20\xc2"), "Leer", nullptr, {}},
    {ParamId::Alarm1AlarmText, 163, PT_TEXT, 10, Def("Alarm1    "), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Text bei Alarm"), nullptr, {}},
    {0, 173, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 192, PT_DECIMAL, 3, Def("\x88\x20\xc0"), "Leer", nullptr, {}},
    {ParamId::Alarm1OtherText, 195, PT_TEXT, 10, Def("          "), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Text sonst"), nullptr, {}},
    {0, 205, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 224, PT_DECIMAL, 3, Def("\x88\x40\xc2"), "Leer", nullptr, {}},
    {ParamId::Alarm2AlarmText, 227, PT_TEXT, 10, Def("Alarm2    "), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Text bei Alarm"), nullptr, {}},
    {0, 237, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 256, PT_DECIMAL, 3, Def("\x88\x40\xc0"), "Leer", nullptr, {}},
    {ParamId::Alarm2OtherText, 259, PT_TEXT, 10, Def("          "), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Text sonst"), nullptr, {}},
    {0, 269, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 288, PT_DECIMAL, 3, Def("\x88\x60\xc2"), "Leer", nullptr, {}},
    {ParamId::Alarm3AlarmText, 291, PT_TEXT, 10, Def("Alarm3    "), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Text bei Alarm"), nullptr, {}},
    {0, 301, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 320, PT_DECIMAL, 3, Def("\x88\x60\xc0"), "Leer", nullptr, {}},
    {ParamId::Alarm3OtherText, 323, PT_TEXT, 10, Def("          "), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Text sonst"), nullptr, {}},
    {0, 333, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 352, PT_DECIMAL, 3, Def("\x88\x80\xc0"), "Leer", nullptr, {}},
    {ParamId::Relay1TextOn, 355, PT_TEXT, 10, Def("Rel 1     "), QT_TRANSLATE_NOOP("ParamTable", "Relais 1 Text bei EIN"), nullptr, {}},
    {0, 365, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 384, PT_DECIMAL, 3, Def("\x88\x80\xc0"), "Leer", nullptr, {}},
    {ParamId::Relay1TextOff, 387, PT_TEXT, 10, Def("          "), QT_TRANSLATE_NOOP("ParamTable", "Relais 1 Text bei AUS"), nullptr, {}},
    {0, 397, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 416, PT_DECIMAL, 3, Def("\x88\xa0\xc0"), "Leer", nullptr, {}},
    {ParamId::Relay2TextOn, 419, PT_TEXT, 10, Def("Rel 2     "), QT_TRANSLATE_NOOP("ParamTable", "Relais 2 Text bei EIN"), nullptr, {}},
    {0, 429, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 448, PT_DECIMAL, 3, Def("\x88\xa0\xc0"), "Leer", nullptr, {}},
    {ParamId::Relay2TextOff, 451, PT_TEXT, 10, Def("          "), QT_TRANSLATE_NOOP("ParamTable", "Relais 2 Text bei AUS"), nullptr, {}},
    {0, 461, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 480, PT_DECIMAL, 3, Def("\x88\xc0\xc0"), "Leer", nullptr, {}},
    {ParamId::Relay3TextOn, 483, PT_TEXT, 10, Def("Rel 3     "), QT_TRANSLATE_NOOP("ParamTable", "Relais 3 Text bei EIN"), nullptr, {}},
    {0, 493, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 512, PT_DECIMAL, 3, Def("\x88\xc0\xc0"), "Leer", nullptr, {}},
    {ParamId::Relay3TextOff, 515, PT_TEXT, 10, Def("          "), QT_TRANSLATE_NOOP("ParamTable", "Relais 3 Text bei AUS"), nullptr, {}},
    {0, 525, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {ParamId::ConfigurationDate, 544, PT_TEXT, 10, Def("XX.XX.XXXX"), QT_TRANSLATE_NOOP("ParamTable", "Konfiguration - Datum"), nullptr, {}},
    {ParamId::ConfigurationTime, 554, PT_TEXT, 5, Def("XX:XX"), QT_TRANSLATE_NOOP("ParamTable", "Konfiguration - Zeit"), nullptr, {}},
    {0, 559, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {ParamId::IntCameraShowInput1, 608, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "int. Kamera A/D Wandler 1 einblenden"), nullptr, {}},
    {ParamId::IntCameraShowInput2, 608, PT_BIT1, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "int. Kamera A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 609, PT_DECIMAL, 3, Def("\x88\x00\xc0"), "Leer", nullptr, {}},
    {ParamId::IntCameraName, 612, PT_TEXT, 12, Def("int. Kamera "), QT_TRANSLATE_NOOP("ParamTable", "int. Kamera Name"), nullptr, {}},
    {0, 624, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {ParamId::ExtCamera1ShowInput1, 640, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera1 A/D Wandler 1 einblenden"), nullptr, {}},
    {ParamId::ExtCamera1ShowInput2, 640, PT_BIT1, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera1 A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 641, PT_DECIMAL, 3, Def("\x88\x00\xc0"), "Leer", nullptr, {}},
    {ParamId::ExtCamera1Name, 644, PT_TEXT, 12, Def("ext. Video1 "), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera1 Name"), nullptr, {}},
    {0, 656, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {ParamId::ExtCamera2ShowInput1, 672, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera2 A/D Wandler 1 einblenden"), nullptr, {}},
    {ParamId::ExtCamera2ShowInput2, 672, PT_BIT1, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera2 A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 673, PT_DECIMAL, 3, Def("\x88\x00\xc0"), "Leer", nullptr, {}},
    {ParamId::ExtCamera2Name, 676, PT_TEXT, 12, Def("ext. Video2 "), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera2 Name"), nullptr, {}},
    {0, 688, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {ParamId::ExtCamera3ShowInput1, 704, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera3 A/D Wandler 1 einblenden"), nullptr, {}},
    {ParamId::ExtCamera3ShowInput2, 704, PT_BIT1, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera3 A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 705, PT_DECIMAL, 3, Def("\x88\x00\xc0"), "Leer", nullptr, {}},
    {ParamId::ExtCamera3Name, 708, PT_TEXT, 12, Def("ext. Video3 "), QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera3 Name"), nullptr, {}},
    {0, 720, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {ParamId::Alarm1ChannelDuringConnection, 736, PT_DECIMAL, 1, Def("\x02"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm1ChannelWithoutConnection, 737, PT_DECIMAL, 1, Def("\x02"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm1DialNumber, 738, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Rufnummer wählen"), nullptr, {}},
    {ParamId::Alarm1TelephoneOnly, 738, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Alarm1Loudspeaker, 738, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Lautsprecher ein"), nullptr, {}},
    {ParamId::Alarm1CameraPicture, 738, PT_BIT3, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Alarm1Number, 739, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Rufnummer"), nullptr, {}},
    {0, 759, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Alarm1AltChannelDuringConnection, 768, PT_DECIMAL, 1, Def("\x02"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm1AltChannelWithoutConnection, 769, PT_DECIMAL, 1, Def("\x02"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm1AltDialNumber, 770, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Rufnummer wählen"), nullptr, {}},
    {ParamId::Alarm1AltTelephoneOnly, 770, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Alarm1AltLoudspeaker, 770, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Lautsprecher ein"), nullptr, {}},
    {ParamId::Alarm1AltCameraPicture, 770, PT_BIT3, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Alarm1AltNumber, 771, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Rufnummer"), nullptr, {}},
    {0, 791, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Alarm2ChannelDuringConnection, 800, PT_DECIMAL, 1, Def("\x03"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm2ChannelWithoutConnection, 801, PT_DECIMAL, 1, Def("\x03"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm2DialNumber, 802, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Rufnummer wählen"), nullptr, {}},
    {ParamId::Alarm2TelephoneOnly, 802, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Alarm2Loudspeaker, 802, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Lautsprecher ein"), nullptr, {}},
    {ParamId::Alarm2CameraPicture, 802, PT_BIT3, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Alarm2Number, 803, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Rufnummer"), nullptr, {}},
    {0, 823, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Alarm2AltChannelDuringConnection, 832, PT_DECIMAL, 1, Def("\x03"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm2AltChannelWithoutConnection, 833, PT_DECIMAL, 1, Def("\x03"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm2AltDialNumber, 834, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Rufnummer wählen"), nullptr, {}},
    {ParamId::Alarm2AltTelephoneOnly, 834, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Alarm2AltLoudspeaker, 834, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Lautsprecher ein"), nullptr, {}},
    {ParamId::Alarm2AltCameraPicture, 834, PT_BIT3, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Alarm2AltNumber, 835, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Rufnummer"), nullptr, {}},
    {0, 855, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Alarm3ChannelDuringConnection, 864, PT_DECIMAL, 1, Def("\x04"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm3ChannelWithoutConnection, 865, PT_DECIMAL, 1, Def("\x04"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm3DialNumber, 866, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Rufnummer wählen"), nullptr, {}},
    {ParamId::Alarm3TelephoneOnly, 866, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Alarm3Loudspeaker, 866, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Lautsprecher ein"), nullptr, {}},
    {ParamId::Alarm3CameraPicture, 866, PT_BIT3, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Alarm3Number, 867, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Rufnummer"), nullptr, {}},
    {0, 887, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Alarm3AltChannelDuringConnection, 896, PT_DECIMAL, 1, Def("\x04"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm3AltChannelWithoutConnection, 897, PT_DECIMAL, 1, Def("\x04"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Alarm3AltDialNumber, 898, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Rufnummer wählen"), nullptr, {}},
    {ParamId::Alarm3AltTelephoneOnly, 898, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Alarm3AltLoudspeaker, 898, PT_BIT2, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Lautsprecher ein"), nullptr, {}},
    {ParamId::Alarm3AltCameraPicture, 898, PT_BIT3, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Alarm3AltNumber, 899, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Rufnummer"), nullptr, {}},
    {0, 919, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Button1ChannelDuringConnection, 928, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Button1ChannelWithoutConnection, 929, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {ParamId::Button1DialNumber, 930, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Rufnummer wählen"), nullptr, {}},
    {ParamId::Button1TelephoneOnly, 930, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Button1Loudspeaker, 930, PT_BIT2, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Lautsprecher ein"), nullptr, {}},
    {ParamId::Button1CameraPicture, 930, PT_BIT3, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Button1Number, 931, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Rufnummer"), nullptr, {}},
    {0, 951, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Button1AltChannelDuringConnection, 960, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Button1AltChannelWithoutConnection, 961, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {ParamId::Button1AltDialNumber, 962, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Rufnummer wählen"), nullptr, {}},
    {ParamId::Button1AltTelephoneOnly, 962, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Button1AltLoudspeaker, 962, PT_BIT2, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Lautsprecher ein"), nullptr, {}},
    {ParamId::Button1AltCameraPicture, 962, PT_BIT3, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Button1AltNumber, 963, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Rufnummer"), nullptr, {}},
    {0, 983, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Button2ChannelDuringConnection, 992, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Button2ChannelWithoutConnection, 993, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {ParamId::Button2DialNumber, 994, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Rufnummer wählen"), nullptr, {}},
    {ParamId::Button2TelephoneOnly, 994, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Button2Loudspeaker, 994, PT_BIT2, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Lautsprecher ein"), nullptr, {}},
    {ParamId::Button2CameraPicture, 994, PT_BIT3, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Button2Number, 995, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Rufnummer"), nullptr, {}},
    {0, 1015, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {ParamId::Button2AltChannelDuringConnection, 1024, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {ParamId::Button2AltChannelWithoutConnection, 1025, PT_DECIMAL, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {ParamId::Button2AltDialNumber, 1026, PT_BIT0, 1, Def("\x00"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Rufnummer wählen"), nullptr, {}},
    {ParamId::Button2AltTelephoneOnly, 1026, PT_BIT1, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {ParamId::Button2AltLoudspeaker, 1026, PT_BIT2, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Lautsprecher ein"), nullptr, {}},
    {ParamId::Button2AltCameraPicture, 1026, PT_BIT3, 1, Def("\x01"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {ParamId::Button2AltNumber, 1027, PT_DIGITS, 20, Def("\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40\x40"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Rufnummer"), nullptr, {}},
    {0, 1047, PT_DECIMAL, 1, Def("\x40"), "Leer", nullptr, {}},
    {0, 1056, PT_DECIMAL, 2, Def("\x88\x40"), "Leer", nullptr, {}},
    {ParamId::Button1InfoLine1Flashing, 1058, PT_DECIMAL, 1, Def("\xc0"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 1 blinken"), "192=nein;194=ja", {}},
    {ParamId::Button1InfoLine1, 1059, PT_TEXT, 12, Def("   Notruf   "), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 1"), nullptr, {}},
    {0, 1071, PT_DECIMAL, 3, Def("\xff\x88\xa0"), "Leer", nullptr, {}},
    {ParamId::Button1InfoLine2Flashing, 1074, PT_DECIMAL, 1, Def("\xc2"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2 blinken"), "192=nein;194=ja", {}},
    {ParamId::Button1InfoLine2Row1, 1075, PT_TEXT, 24, Def("......bitte warten......"), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2"), nullptr, {}},
    {ParamId::Button1InfoLine2Row2, 1099, PT_TEXT, 24, Def("                        "), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2"), nullptr, {}},
    {ParamId::Button1InfoLine2Row3, 1123, PT_TEXT, 24, Def("                        "), QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2"), nullptr, {}},
    {0, 1147, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
    {0, 1184, PT_DECIMAL, 2, Def("\x88\x40"), "Leer", nullptr, {}},
    {ParamId::Button2InfoLine1Flashing, 1186, PT_DECIMAL, 1, Def("\xc0"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 1 blinken"), "192=nein;194=ja", {}},
    {ParamId::Button2InfoLine1, 1187, PT_TEXT, 12, Def("  Info Ruf  "), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 1"), nullptr, {}},
    {0, 1199, PT_DECIMAL, 3, Def("\xff\x88\xa0"), "Leer", nullptr, {}},
    {ParamId::Button2InfoLine2Flashing, 1202, PT_DECIMAL, 1, Def("\xc2"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2 blinken"), "192=nein;194=ja", {}},
    {ParamId::Button2InfoLine2Row1, 1203, PT_TEXT, 24, Def("......bitte warten......"), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2"), nullptr, {}},
    {ParamId::Button2InfoLine2Row2, 1227, PT_TEXT, 24, Def("                        "), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2"), nullptr, {}},
    {ParamId::Button2InfoLine2Row3, 1251, PT_TEXT, 24, Def("                        "), QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2"), nullptr, {}},
    {0, 1275, PT_DECIMAL, 2, Def("\xff\x40"), "Leer", nullptr, {}},
};

namespace {

// Each id once, and every default as long as the stored form of its row.
constexpr bool RowsAreWellFormed()
{
    // Runs inside the compiler, so it may use only constexpr functions and costs nothing when the
    // program starts. The length comes from the array and thus from ParamTableRows, which has to
    // be raised along with a new row: too many rows for the number do not compile, and a number
    // that is too high leaves rows at the end without a default, which the test below refuses.
    for (std::size_t i = 0; i < std::size(ParamTable); ++i) {
        const PARAMDEF& row = ParamTable[i];
        // Bit fields are sized in bits, so the number is rounded up to whole bytes: 1 and 2 bits
        // both give 1, and 9 bits would give 16 / 8 = 2. Dividing without the + 7 would give 0 for
        // the flags and refuse their one-byte defaults. For the other kinds the size is already in
        // bytes, such as 11 for StationName.
        const auto bytes = static_cast<std::size_t>(IsBitKind(row.kind) ? (row.size + 7) / 8 : row.size);
        // A row with a default must bring exactly the bytes its field takes. This catches blanks
        // lost at the end of a text: "Alarm1" with three blanks is 9 bytes where the row says 10,
        // and the build stops. A row without a default is accepted for the PIN alone, so a
        // forgotten default elsewhere is noticed as well. The values themselves are not looked at;
        // a default outside the row's range or choice list passes, and so does a two-bit field
        // with a default above 3.
        if (row.def ? row.def.count != bytes : row.id != PinParamId)
            return false;
        // Compares the row with the earlier ones only, which is enough to meet each pair once and
        // keeps a row from being compared with itself. The filler rows share the id 0, so the loop
        // condition leaves them out at once; without that the second filler row would count as a
        // duplicate. A repeated id matters because the rest of the program finds a row by its id,
        // and a search for one row cannot tell two with the same id apart. The work grows with the
        // square of the number of rows, but only while compiling.
        for (std::size_t j = 0; row.id != 0 && j < i; ++j)
            if (ParamTable[j].id == row.id)
                return false;
    }
    // Offsets are deliberately no part of the verdict, because sharing bytes is normal in this
    // table: DspReg1High covers byte 36 and RxSuppression is bit 6 of it. A mistyped offset
    // therefore gets through here and would make two settings overwrite each other or let a row
    // run past the image. After adding a row, compare its offset plus its size with the offset of
    // the next row by hand.
    return true;
}
// Has to stand after the table, since the compiler can evaluate the function only once the rows
// are defined. That is also why the unnamed namespace is opened a second time: the helpers must
// come before the table and the check after it, while the table itself stays outside, where other
// source files reach it by name. If the check fails, the message does not say which row is to
// blame, so look at the rows edited last.
static_assert(RowsAreWellFormed(), "every id once, every default the size of its row");

}  // namespace

// Gives one byte for each byte of the image, with a bit set where a reported parameter owns that
// bit. Callers use the complement to get at the rest: DiffImages masks the changed bits with ~mask
// and lists what is left as byte differences. Byte 16, for example, has five one-bit flags in bits
// 0 to 4; when they are reported its mask is 0x1f, and a change in the bits of 0xe0 belongs to no
// parameter. The static local is initialised at the first call, and the language makes threads
// that arrive meanwhile wait for it.
std::vector<std::uint8_t> ParameterBitMask()
{
    // The table never changes: worked out once, every import asks for it.
    static const std::vector<std::uint8_t> table = [] {
        // Starts with no bit owned, so bytes that no row mentions end up outside the parameters
        // without any special treatment. The bytes 27 to 31, between the PIN and DspReg3High, are
        // such a gap: their mask stays 0 and a change in them shows up as a byte difference. The
        // round brackets matter, because with braces the two numbers would be taken as the
        // elements of a list and not as length and fill value.
        std::vector<std::uint8_t> mask(ConfigImageSize, 0);
        // The order of the rows has no influence on the result, since a row can only add bits and
        // none clears any. That is what makes overlapping rows harmless here: once DspReg0High has
        // set its byte to 0xff, the bits of FullDuplex in the same byte change nothing, and the
        // other way round the byte still ends at 0xff.
        for (const PARAMDEF& row : ParamTable) {
            // DiffImages applies the same test to its list of parameters, and the two must stay in
            // step. A row skipped there leaves its bits clear here, so a change in it appears
            // among the bytes. With different tests a change could be listed twice or in neither
            // list. Bits of a skipped row still count as owned where a reported row covers them
            // too.
            if (!IsReportedParam(row))
                continue;
            // The two branches exist because size has two units. Taken as bytes, the size 2 of
            // PowerOnVideoChannel would mark the bytes 17 and 18 completely, and changes in the
            // filler bit 5 of byte 17 would no longer be seen as lying outside the parameters.
            if (IsBitKind(row.kind)) {
                for (int i = 0; i < row.size; ++i) {
                    // Relies on the PT_BIT kinds being numbered one after the other, so that their
                    // distance from PT_BIT0 is the bit position. PowerOnVideoChannel has kind
                    // PT_BIT6 and size 2, which gives bit 6 for i = 0 and bit 7 for i = 1. A field
                    // thus grows from its lowest bit upwards.
                    const int bit = (row.kind - PT_BIT0) + i;
                    // Splits the position into a byte and a bit within it, so a field may run on
                    // into the next byte: starting at bit 7 with two bits, the second has position
                    // 8 and lands in bit 0 of the following byte. No row of the table does so at
                    // present. The bit is added with |= because several fields share a byte: the
                    // named flags of byte 17 give 0x1f and PowerOnVideoChannel adds 0x40 and 0x80,
                    // which makes 0xdf. A plain assignment would keep only the last bit.
                    mask[static_cast<std::size_t>(row.offset + bit / 8)] |= static_cast<std::uint8_t>(1u << (bit % 8));
                }
            } else {
                // Claims all eight bits even where the values need fewer: a channel byte offers
                // only 0 to 4, yet a change in its upper bits is a change of that parameter.
                // StationName at offset 131 with size 11 marks the bytes 131 to 141. The index is
                // not checked, so offset plus size of a row must not exceed ConfigImageSize; the
                // last row of the table ends at 1277.
                for (int i = 0; i < row.size; ++i)
                    mask[static_cast<std::size_t>(row.offset + i)] = 0xff;
            }
        }
        return mask;
    }();
    // Hands out a copy, so a caller may change its mask without spoiling the stored one. The copy
    // is as long as the image, so fetch it once before a loop over the bytes, as DiffImages does,
    // and not inside it.
    return table;
}
