/*
 * Describes a configuration image as one constant table: each row places a field at a byte offset
 * with a kind and a size, plus a default, label, legend and choice list where it has them. The
 * default arrays and item lists come first because the rows point to them, and Choices pairs a
 * list with its length. Rows with id 0 are fillers for stored bytes or bits that have no named
 * parameter. All of it is constexpr, so the static_assert at the end can walk the finished table
 * and compare its named rows with NamedParamIds during the build.
 */
#include "paramtable.h"

#include <cstddef>
#include <iterator>

#include "trnoop.h"

namespace {

// Stored forms of the defaults, row by row. Bit fields: the field value's bytes.
constexpr std::uint8_t kDef1[] = {0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e};
// The number in a name is the place of its row in ParamTable, counted from 1 with the filler rows
// included. It is not the parameter id: kDef7 belongs to the seventh row, which has id 6. A row
// inserted in the middle shifts this count for everything behind it. The static_assert looks at
// ids alone, so the build does not notice an array paired with the wrong row.
constexpr std::uint8_t kDef2[] = {0x00};
constexpr std::uint8_t kDef3[] = {0x00};
constexpr std::uint8_t kDef4[] = {0x00};
// Rows 2 to 6 share byte 16, one bit each from PT_BIT0 to PT_BIT4. A default holds the field's own
// value, not the value moved to its bit. With this one (bit 3) and the next (bit 4) set, the byte
// comes to 0x08 | 0x10 = 0x18.
constexpr std::uint8_t kDef5[] = {0x01};
// The legend of this row is "0=EIN;1=AUS", so 1 means off. The relay and LED rows that follow have
// it the other way round, with 1 as EIN.
constexpr std::uint8_t kDef6[] = {0x01};
// Rows 7 to 13 together fill all eight bits of byte 17: three relays, two LEDs, one filler bit and
// a channel two bits wide. The relays and the channel are 0 and the other three are 1, which gives
// 0x08 | 0x10 | 0x20 = 0x38.
constexpr std::uint8_t kDef7[] = {0x00};
constexpr std::uint8_t kDef8[] = {0x00};
constexpr std::uint8_t kDef9[] = {0x00};
constexpr std::uint8_t kDef10[] = {0x01};
constexpr std::uint8_t kDef11[] = {0x01};
// Bit 5 of byte 17 has no parameter, only a filler row with id 0 and neither label nor legend. The
// row is there to give the bit's default of 1 a place in the table.
constexpr std::uint8_t kDef12[] = {0x01};
// A field two bits wide still has a default of one byte. Its row starts at PT_BIT6 with size 2, so
// the values 0 to 3 lie in bits 6 and 7, and a value of 2 would be stored as 0x80. The default 0
// picks the first entry of kPowerOnChannelItems.
constexpr std::uint8_t kDef13[] = {0x00};
constexpr std::uint8_t kDef14[] = {0x01};
constexpr std::uint8_t kDef15[] = {0x01};
// The row's label counts in steps of 100 ms, so 0x14 = 20 stands for 2 seconds. The field is one
// byte, which cannot hold more than 255 steps, or 25.5 seconds.
constexpr std::uint8_t kDef16[] = {0x14};
// Index 1 of kChannelItems is the internal camera. Index 0 would leave the channel unchanged on an
// incoming call.
constexpr std::uint8_t kDef17[] = {0x01};
// There is no kDef18: the eighteenth row is the PIN, whose default pointer is null, so code that
// reads defaults through the table must expect a row without one. The register rows beginning here
// are ordered by offset and not by id: 136 and 137 at offsets 32 and 33 come before 134 and 135 at
// 34 and 35, and paramid.h has to repeat that order.
constexpr std::uint8_t kDef19[] = {0x50};
constexpr std::uint8_t kDef20[] = {0x06};
constexpr std::uint8_t kDef21[] = {0xd0};
constexpr std::uint8_t kDef22[] = {0x44};
// This array and the next describe the same byte 36. The hex row covers all eight bits, the RX row
// only bit 6, and the two defaults have to agree: 0x40 has bit 6 set, which is the 1 of kDef24
// shifted left by 6. Changing one of them alone would give a single bit two different defaults.
constexpr std::uint8_t kDef23[] = {0x40};
constexpr std::uint8_t kDef24[] = {0x01};
constexpr std::uint8_t kDef25[] = {0x02};
// Byte 38 is described four times: as a whole by this hex default and in parts by kDef27 to
// kDef29. The parts are 0 in bits 2 and 3, 1 in bit 6 and 2 in bits 4 and 5. Together they make
// 0x40 | (2 << 4) = 0x60, and 0xe0 agrees with that in all five bits. Its bit 7 has no row of its
// own and is visible only through the hex value.
constexpr std::uint8_t kDef26[] = {0xe0};
constexpr std::uint8_t kDef27[] = {0x00};
constexpr std::uint8_t kDef28[] = {0x01};
constexpr std::uint8_t kDef29[] = {0x02};
constexpr std::uint8_t kDef30[] = {0x10};
// An index into kLevelItems, which falls from +30 dB in steps of 3 dB: 8 gives 30 - 3 * 8 = +6 dB.
// The speaker's 6 in the next array gives +12 dB. A larger number is therefore quieter, and 31 is
// mute.
constexpr std::uint8_t kDef31[] = {0x08};
constexpr std::uint8_t kDef32[] = {0x06};
// Nine hex rows of one byte each start here and fill offsets 48 to 56 without a gap, with a filler
// byte behind them at 57. As PT_HEX fields of size 1 they accept up to two hex digits, the limit
// that ParamTextLimit works out as 2 * size.
constexpr std::uint8_t kDef33[] = {0x00};
constexpr std::uint8_t kDef34[] = {0x1d};
constexpr std::uint8_t kDef35[] = {0x49};
constexpr std::uint8_t kDef36[] = {0x80};
constexpr std::uint8_t kDef37[] = {0xa3};
constexpr std::uint8_t kDef38[] = {0x90};
constexpr std::uint8_t kDef39[] = {0x07};
constexpr std::uint8_t kDef40[] = {0x52};
constexpr std::uint8_t kDef41[] = {0x20};
constexpr std::uint8_t kDef42[] = {0x40};
// The five rows from here, at offsets 64 to 68, take index 0 of kCameraItems, which means no
// assignment. In kChannelItems index 0 means "leave the channel as it is", so the two lists cannot
// stand in for each other although their other entries match.
constexpr std::uint8_t kDef43[] = {0x00};
constexpr std::uint8_t kDef44[] = {0x00};
constexpr std::uint8_t kDef45[] = {0x00};
constexpr std::uint8_t kDef46[] = {0x00};
constexpr std::uint8_t kDef47[] = {0x00};
// Filler rows frame the text fields, and each offset follows from the one before: 96 + 1 = 97 for
// the first short name, 97 + 2 = 99 for the filler, 99 + 3 = 102 for the second name and 102 + 2 =
// 104 for the last filler. Giving a text more bytes would run it into the filler behind it, so
// size, default and the following offsets depend on each other.
constexpr std::uint8_t kDef48[] = {0xc0};
constexpr std::uint8_t kDef49[] = {0x20, 0x20};
constexpr std::uint8_t kDef50[] = {0xff, 0x40, 0xc0};
constexpr std::uint8_t kDef51[] = {0x20, 0x20};
constexpr std::uint8_t kDef52[] = {0xff, 0x40};
// From here to kDef91 the rows come in threes: a filler of three bytes, a text and a filler of
// two. The thirteen groups begin 32 bytes apart, from offset 128 for the station name to 512 for
// the last relay text. The station name has eleven bytes, the other texts ten.
constexpr std::uint8_t kDef53[] = {0x88, 0x0d, 0xc0};
constexpr std::uint8_t kDef54[] = {0x54, 0x4f, 0x4c, 0x56, 0x41, 0x52, 0x49, 0x4e, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef55[] = {0xff, 0x40};
// First alarm group: 160 + 3 = 163 for the text, 163 + 10 = 173 for the closing filler, which ends
// at 174. No row describes the bytes from 175 up to the next group at 192, so DiffImages lists a
// change there as a byte difference and not under a parameter.
constexpr std::uint8_t kDef56[] = {0x88, 0x20, 0xc2};
constexpr std::uint8_t kDef57[] = {0x41, 0x6c, 0x61, 0x72, 0x6d, 0x31, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef58[] = {0xff, 0x40};
constexpr std::uint8_t kDef59[] = {0x88, 0x20, 0xc0};
constexpr std::uint8_t kDef60[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef61[] = {0xff, 0x40};
constexpr std::uint8_t kDef62[] = {0x88, 0x40, 0xc2};
constexpr std::uint8_t kDef63[] = {0x41, 0x6c, 0x61, 0x72, 0x6d, 0x32, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef64[] = {0xff, 0x40};
constexpr std::uint8_t kDef65[] = {0x88, 0x40, 0xc0};
constexpr std::uint8_t kDef66[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef67[] = {0xff, 0x40};
constexpr std::uint8_t kDef68[] = {0x88, 0x60, 0xc2};
constexpr std::uint8_t kDef69[] = {0x41, 0x6c, 0x61, 0x72, 0x6d, 0x33, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef70[] = {0xff, 0x40};
constexpr std::uint8_t kDef71[] = {0x88, 0x60, 0xc0};
constexpr std::uint8_t kDef72[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef73[] = {0xff, 0x40};
// The relay texts keep the same frame. Each relay has two groups, the text for EIN first and the
// one for AUS 32 bytes later: 352 and 384 for relay 1, 416 and 448 for relay 2, 480 and 512 for
// relay 3.
constexpr std::uint8_t kDef74[] = {0x88, 0x80, 0xc0};
constexpr std::uint8_t kDef75[] = {0x52, 0x65, 0x6c, 0x20, 0x31, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef76[] = {0xff, 0x40};
constexpr std::uint8_t kDef77[] = {0x88, 0x80, 0xc0};
constexpr std::uint8_t kDef78[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef79[] = {0xff, 0x40};
constexpr std::uint8_t kDef80[] = {0x88, 0xa0, 0xc0};
constexpr std::uint8_t kDef81[] = {0x52, 0x65, 0x6c, 0x20, 0x32, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef82[] = {0xff, 0x40};
constexpr std::uint8_t kDef83[] = {0x88, 0xa0, 0xc0};
constexpr std::uint8_t kDef84[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef85[] = {0xff, 0x40};
constexpr std::uint8_t kDef86[] = {0x88, 0xc0, 0xc0};
constexpr std::uint8_t kDef87[] = {0x52, 0x65, 0x6c, 0x20, 0x33, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef88[] = {0xff, 0x40};
constexpr std::uint8_t kDef89[] = {0x88, 0xc0, 0xc0};
constexpr std::uint8_t kDef90[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef91[] = {0xff, 0x40};
// Date and time are ids 42 and 43, the two that DiffImagesWithoutStamps leaves out. They follow
// each other without a filler: 544 + 10 = 554, and 554 + 5 = 559 is the filler after them. The
// sizes fit the stamp formats exactly, since "%d.%m.%Y" yields ten characters and "%H:%M" five.
constexpr std::uint8_t kDef92[] = {0x58, 0x58, 0x2e, 0x58, 0x58, 0x2e, 0x58, 0x58, 0x58, 0x58};
constexpr std::uint8_t kDef93[] = {0x58, 0x58, 0x3a, 0x58, 0x58};
constexpr std::uint8_t kDef94[] = {0xff, 0x40};
// Five rows describe a camera: two flags in bits 0 and 1 of one byte, a filler of three bytes, the
// name and a filler of two. For the internal camera that gives 608, 609, 612 and 624. Both flags
// are 0 here, so neither input is shown in the picture by default.
constexpr std::uint8_t kDef95[] = {0x00};
constexpr std::uint8_t kDef96[] = {0x00};
constexpr std::uint8_t kDef97[] = {0x88, 0x00, 0xc0};
// Camera names have twelve bytes where the alarm and relay texts have ten. ParamTextLimit returns
// the row's size for a text, so this number is also the longest name that can be entered.
constexpr std::uint8_t kDef98[] = {0x69, 0x6e, 0x74, 0x2e, 0x20, 0x4b, 0x61, 0x6d, 0x65, 0x72, 0x61, 0x20};
constexpr std::uint8_t kDef99[] = {0xff, 0x40};
// The external cameras repeat the five rows at 640, 672 and 704, which is 32, 64 and 96 bytes
// behind the internal camera. A change to one camera's layout has to be made in all four groups if
// they are to stay parallel.
constexpr std::uint8_t kDef100[] = {0x00};
constexpr std::uint8_t kDef101[] = {0x00};
constexpr std::uint8_t kDef102[] = {0x88, 0x00, 0xc0};
constexpr std::uint8_t kDef103[] = {0x65, 0x78, 0x74, 0x2e, 0x20, 0x56, 0x69, 0x64, 0x65, 0x6f, 0x31, 0x20};
constexpr std::uint8_t kDef104[] = {0xff, 0x40};
constexpr std::uint8_t kDef105[] = {0x00};
constexpr std::uint8_t kDef106[] = {0x00};
constexpr std::uint8_t kDef107[] = {0x88, 0x00, 0xc0};
constexpr std::uint8_t kDef108[] = {0x65, 0x78, 0x74, 0x2e, 0x20, 0x56, 0x69, 0x64, 0x65, 0x6f, 0x32, 0x20};
constexpr std::uint8_t kDef109[] = {0xff, 0x40};
constexpr std::uint8_t kDef110[] = {0x00};
constexpr std::uint8_t kDef111[] = {0x00};
constexpr std::uint8_t kDef112[] = {0x88, 0x00, 0xc0};
constexpr std::uint8_t kDef113[] = {0x65, 0x78, 0x74, 0x2e, 0x20, 0x56, 0x69, 0x64, 0x65, 0x6f, 0x33, 0x20};
constexpr std::uint8_t kDef114[] = {0xff, 0x40};
// Ten groups of eight rows run from here to kDef194: three alarms and two buttons, each with an
// alternative. They begin 32 bytes apart, from 736 for alarm 1 to 1024 for the alternative of
// button 2. A group has two channel bytes, one byte with four flags, twenty digits and a filler
// byte, so it takes 1 + 1 + 1 + 20 + 1 = 24 bytes. The remaining eight up to the next group have
// no row.
constexpr std::uint8_t kDef115[] = {0x02};
constexpr std::uint8_t kDef116[] = {0x02};
// The four flags of a group share one byte, here 738, in bits 0 to 3. Only the second is 1, so
// they come to 0x02. Bits 4 to 7 have no row, and DiffImages reports a change in them as a byte
// difference.
constexpr std::uint8_t kDef117[] = {0x00};
// This flag is stored the opposite way to its label: the legend reads "00=ja;01=nein", so the 1
// means that the call is not limited to the telephone.
constexpr std::uint8_t kDef118[] = {0x01};
constexpr std::uint8_t kDef119[] = {0x00};
constexpr std::uint8_t kDef120[] = {0x00};
// A number's default is given in stored form for all twenty bytes of the field, so the array is as
// long as the row's size. For PT_DIGITS that size is also the most digits an entry may have.
constexpr std::uint8_t kDef121[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef122[] = {0x40};
// The alternative group starts with the same values as its main group. A group has eight rows but
// only seven ids, because its last row is a filler: alarm 1 has 56 to 62 and its alternative 63 to
// 69.
constexpr std::uint8_t kDef123[] = {0x02};
constexpr std::uint8_t kDef124[] = {0x02};
constexpr std::uint8_t kDef125[] = {0x00};
constexpr std::uint8_t kDef126[] = {0x01};
constexpr std::uint8_t kDef127[] = {0x00};
constexpr std::uint8_t kDef128[] = {0x00};
constexpr std::uint8_t kDef129[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef130[] = {0x40};
// The channel defaults move on with the alarm: 2 for alarm 1, 3 for alarm 2 and 4 for alarm 3.
// Since index 1 of kChannelItems is the internal camera, alarm n gets external camera n through
// the index n + 1. Both channel bytes of a group and of its alternative have the same value.
constexpr std::uint8_t kDef131[] = {0x03};
constexpr std::uint8_t kDef132[] = {0x03};
constexpr std::uint8_t kDef133[] = {0x00};
constexpr std::uint8_t kDef134[] = {0x01};
constexpr std::uint8_t kDef135[] = {0x00};
constexpr std::uint8_t kDef136[] = {0x00};
constexpr std::uint8_t kDef137[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef138[] = {0x40};
constexpr std::uint8_t kDef139[] = {0x03};
constexpr std::uint8_t kDef140[] = {0x03};
constexpr std::uint8_t kDef141[] = {0x00};
constexpr std::uint8_t kDef142[] = {0x01};
constexpr std::uint8_t kDef143[] = {0x00};
constexpr std::uint8_t kDef144[] = {0x00};
constexpr std::uint8_t kDef145[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef146[] = {0x40};
// 4 is the highest index kChannelItems has, as the list holds five entries.
constexpr std::uint8_t kDef147[] = {0x04};
constexpr std::uint8_t kDef148[] = {0x04};
constexpr std::uint8_t kDef149[] = {0x00};
constexpr std::uint8_t kDef150[] = {0x01};
constexpr std::uint8_t kDef151[] = {0x00};
constexpr std::uint8_t kDef152[] = {0x00};
constexpr std::uint8_t kDef153[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef154[] = {0x40};
constexpr std::uint8_t kDef155[] = {0x04};
constexpr std::uint8_t kDef156[] = {0x04};
constexpr std::uint8_t kDef157[] = {0x00};
constexpr std::uint8_t kDef158[] = {0x01};
constexpr std::uint8_t kDef159[] = {0x00};
constexpr std::uint8_t kDef160[] = {0x00};
constexpr std::uint8_t kDef161[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef162[] = {0x40};
// The button groups start at offset 928 and choose index 1, the internal camera, where the alarms
// choose external ones.
constexpr std::uint8_t kDef163[] = {0x01};
// The second channel byte of a button group takes its items from kButtonNoConnectionItems, while
// the alarm groups use kChannelItems for both bytes. The indexes mean the same in both lists; only
// the wording of entry 0 differs.
constexpr std::uint8_t kDef164[] = {0x01};
constexpr std::uint8_t kDef165[] = {0x00};
// With this flag and the two after it set and the dial flag clear, byte 930 comes to 0x02 | 0x04 |
// 0x08 = 0x0e. The alarm groups have 0x02 there, so loudspeaker and camera picture are on by
// default for buttons only.
constexpr std::uint8_t kDef166[] = {0x01};
constexpr std::uint8_t kDef167[] = {0x01};
constexpr std::uint8_t kDef168[] = {0x01};
constexpr std::uint8_t kDef169[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef170[] = {0x40};
constexpr std::uint8_t kDef171[] = {0x01};
constexpr std::uint8_t kDef172[] = {0x01};
constexpr std::uint8_t kDef173[] = {0x00};
constexpr std::uint8_t kDef174[] = {0x01};
constexpr std::uint8_t kDef175[] = {0x01};
constexpr std::uint8_t kDef176[] = {0x01};
constexpr std::uint8_t kDef177[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef178[] = {0x40};
// Button 2 repeats the values of button 1 at 992, and its alternative does so at 1024.
constexpr std::uint8_t kDef179[] = {0x01};
constexpr std::uint8_t kDef180[] = {0x01};
constexpr std::uint8_t kDef181[] = {0x00};
constexpr std::uint8_t kDef182[] = {0x01};
constexpr std::uint8_t kDef183[] = {0x01};
constexpr std::uint8_t kDef184[] = {0x01};
constexpr std::uint8_t kDef185[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef186[] = {0x40};
constexpr std::uint8_t kDef187[] = {0x01};
constexpr std::uint8_t kDef188[] = {0x01};
constexpr std::uint8_t kDef189[] = {0x00};
constexpr std::uint8_t kDef190[] = {0x01};
constexpr std::uint8_t kDef191[] = {0x01};
constexpr std::uint8_t kDef192[] = {0x01};
constexpr std::uint8_t kDef193[] = {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40};
constexpr std::uint8_t kDef194[] = {0x40};
// The info lines of button 1 form a chain without gaps: filler at 1056, blink byte at 1058, twelve
// characters at 1059, filler at 1071, second blink byte at 1074 and three texts of 24 characters
// at 1075, 1099 and 1123. The filler at 1147 closes it.
constexpr std::uint8_t kDef195[] = {0x88, 0x40};
constexpr std::uint8_t kDef196[] = {0xc0};
constexpr std::uint8_t kDef197[] = {0x20, 0x20, 0x20, 0x4e, 0x6f, 0x74, 0x72, 0x75, 0x66, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef198[] = {0xff, 0x88, 0xa0};
constexpr std::uint8_t kDef199[] = {0xc2};
constexpr std::uint8_t kDef200[] = {0x2e, 0x2e, 0x2e, 0x2e, 0x2e, 0x2e, 0x62, 0x69, 0x74, 0x74, 0x65, 0x20, 0x77, 0x61, 0x72, 0x74, 0x65, 0x6e, 0x2e, 0x2e, 0x2e, 0x2e, 0x2e, 0x2e};
constexpr std::uint8_t kDef201[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef202[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef203[] = {0xff, 0x40};
constexpr std::uint8_t kDef204[] = {0x88, 0x40};
constexpr std::uint8_t kDef205[] = {0xc0};
constexpr std::uint8_t kDef206[] = {0x20, 0x20, 0x49, 0x6e, 0x66, 0x6f, 0x20, 0x52, 0x75, 0x66, 0x20, 0x20};
constexpr std::uint8_t kDef207[] = {0xff, 0x88, 0xa0};
constexpr std::uint8_t kDef208[] = {0xc2};
constexpr std::uint8_t kDef209[] = {0x2e, 0x2e, 0x2e, 0x2e, 0x2e, 0x2e, 0x62, 0x69, 0x74, 0x74, 0x65, 0x20, 0x77, 0x61, 0x72, 0x74, 0x65, 0x6e, 0x2e, 0x2e, 0x2e, 0x2e, 0x2e, 0x2e};
constexpr std::uint8_t kDef210[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
constexpr std::uint8_t kDef211[] = {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
// Belongs to the last row of the table, two filler bytes at 1275, so the described part of the
// image ends with byte 1276.
constexpr std::uint8_t kDef212[] = {0xff, 0x40};

// The texts a page's choice field offers, index = stored value. Where the
// unit's page spells an entry differently from the printed legend, both
// spellings are the unit's own and the row keeps both.
constexpr const char* kLevelItems[] = {
    "+30 dB",  "+27 dB",  "+24 dB",  "+21 dB",  "+18 dB",   "+15 dB",   "+12 dB",   "+  9 dB",
    "+  6 dB", "+  3 dB", "    0 dB", "-   3 dB", "-   6 dB", "-   9 dB", "- 12 dB",  "- 15 dB",
    "- 18 dB", "- 21 dB", "- 24 dB", "- 27 dB", "- 30 dB",  "- 33 dB",  "- 36 dB",  "- 39 dB",
    "- 42 dB", "- 45 dB", "- 48 dB", "- 51 dB", "- 54 dB",  "- 57 dB",  "- 60 dB",  QT_TRANSLATE_NOOP("ValueText", "stumm")};

// Shared by the incoming call, by both channel bytes of the alarms and by the channel during a
// connection of the buttons. Entries can be reworded freely, but not reordered or removed, since
// the stored byte is the index: 2 must stay external camera 1.
constexpr const char* kChannelItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "Kanal nicht ändern"), QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// The button pages' list without a connection, spelt as the unit has it.
constexpr const char* kButtonNoConnectionItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "Kanl nicht ändern"), QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// Five entries for the VISCA devices and the pan and tilt head. Index 0 stands for a device linked
// to no camera.
constexpr const char* kCameraItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "keine Zuordnung"), QT_TRANSLATE_NOOP("ValueText", "int. Kamera"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// There is no "unchanged" entry here, so the cameras start at 0 and each index is one lower than
// in kChannelItems: external camera 1 is 1 here and 2 there. Four entries are exactly what the
// row's two bits can select.
constexpr const char* kPowerOnChannelItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "int. Kamera"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera1"),
    QT_TRANSLATE_NOOP("ValueText", "ext. Kamera2"), QT_TRANSLATE_NOOP("ValueText", "ext. Kamera3")};

// Belongs to the two-bit room field in bits 4 and 5 of byte 38, whose values 0 to 3 match the four
// entries. The default 2 picks the normal room.
constexpr const char* kRoomItems[] = {
    QT_TRANSLATE_NOOP("ValueText", "kein Ausgleich"), QT_TRANSLATE_NOOP("ValueText", "Fahrzeug"),
    QT_TRANSLATE_NOOP("ValueText", "normaler Raum"), QT_TRANSLATE_NOOP("ValueText", "Halle")};

// Taking the array by reference keeps its length, which a plain pointer would lose, so the count
// cannot drift from the list: kLevelItems gives 32 and kRoomItems 4.
template <std::size_t N>
constexpr CHOICELIST Choices(const char* const (&items)[N])
{
    // Only the pointer is stored, not a copy of the entries. The lists are constants at namespace
    // scope and last as long as the program.
    return {items, static_cast<std::int32_t>(N)};
}

}  // namespace

// The columns are id, byte offset, kind, size, default, label, legend and choices. Size counts
// bits for the PT_BIT kinds and bytes for the others, as ParameterBitMask reads it: PT_BIT6 with
// size 2 is two bits, PT_TEXT with size 2 two bytes. Rows are sorted by offset, and several may
// share one, as bit fields do. A legend lists value=meaning pairs separated by semicolons, and
// empty braces mean no choice list. The table stands outside the unnamed namespace because other
// source files read it.
constexpr PARAMDEF ParamTable[ParamTableRows] = {
    {1, 0, PT_DECIMAL, 16, kDef1, "Magic", nullptr, {}},
    {2, 16, PT_BIT0, 1, kDef2, QT_TRANSLATE_NOOP("ParamTable", "automatische Rufannahme"), nullptr, {}},
    {3, 16, PT_BIT1, 1, kDef3, QT_TRANSLATE_NOOP("ParamTable", "Pin verwenden"), nullptr, {}},
    {4, 16, PT_BIT2, 1, kDef4, QT_TRANSLATE_NOOP("ParamTable", "nur Videoanrufe beantworten"), nullptr, {}},
    {5, 16, PT_BIT3, 1, kDef5, QT_TRANSLATE_NOOP("ParamTable", "Verbindung auf 10 Minuten begrenzen"), nullptr, {}},
    {11, 16, PT_BIT4, 1, kDef6, QT_TRANSLATE_NOOP("ParamTable", "Lautsprecher bei ankommenden Anrufen"), "0=EIN;1=AUS", {}},
    {6, 17, PT_BIT0, 1, kDef7, QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Relais 1"), "0=AUS;1=EIN", {}},
    {7, 17, PT_BIT1, 1, kDef8, QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Relais 2"), "0=AUS;1=EIN", {}},
    {8, 17, PT_BIT2, 1, kDef9, QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Relais 3"), "0=AUS;1=EIN", {}},
    {9, 17, PT_BIT3, 1, kDef10, QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand LED Taster 1"), "0=AUS;1=EIN", {}},
    {10, 17, PT_BIT4, 1, kDef11, QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand LED Taster 2"), "0=AUS;1=EIN", {}},
    {0, 17, PT_BIT5, 1, kDef12, nullptr, nullptr, {}},
    {12, 17, PT_BIT6, 2, kDef13, QT_TRANSLATE_NOOP("ParamTable", "Einschaltzustand Videokanal"), "00=int. Kamera;01=ext. Kamera 1;02=ext. Kamera 2;03=ext. Kamera 3", Choices(kPowerOnChannelItems)},
    {13, 18, PT_DECIMAL, 1, kDef14, QT_TRANSLATE_NOOP("ParamTable", "A/D-Wandler:Eingang 1 Teilerfaktor"), nullptr, {}},
    {14, 19, PT_DECIMAL, 1, kDef15, QT_TRANSLATE_NOOP("ParamTable", "A/D-Wandler:Eingang 2 Teilerfaktor"), nullptr, {}},
    {15, 20, PT_DECIMAL, 1, kDef16, QT_TRANSLATE_NOOP("ParamTable", "Relaistimer (in 100 ms)"), nullptr, {}},
    {16, 21, PT_DECIMAL, 1, kDef17, QT_TRANSLATE_NOOP("ParamTable", "Videokanal bei ankommendem Ruf"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {17, 22, PT_DIGITS, 5, nullptr, QT_TRANSLATE_NOOP("ParamTable", "PIN"), nullptr, {}},
    {136, 32, PT_HEX, 1, kDef19, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 3 high"), nullptr, {}},
    {137, 33, PT_HEX, 1, kDef20, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 3 low"), nullptr, {}},
    {134, 34, PT_HEX, 1, kDef21, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 2 high"), nullptr, {}},
    {135, 35, PT_HEX, 1, kDef22, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 2 low"), nullptr, {}},
    {138, 36, PT_HEX, 1, kDef23, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 1 high"), nullptr, {}},
    {142, 36, PT_BIT6, 1, kDef24, QT_TRANSLATE_NOOP("ParamTable", "RX Unterdrückung"), "0=ja;1=nein", {}},
    {139, 37, PT_HEX, 1, kDef25, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 1 low"), nullptr, {}},
    {140, 38, PT_HEX, 1, kDef26, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 0 high"), nullptr, {}},
    {143, 38, PT_BIT2, 2, kDef27, QT_TRANSLATE_NOOP("ParamTable", "vollduplex"), "0=ja;1=nein", {}},
    {144, 38, PT_BIT6, 1, kDef28, QT_TRANSLATE_NOOP("ParamTable", "TX Unterdrückung"), "0=ja;1=nein", {}},
    {145, 38, PT_BIT4, 2, kDef29, QT_TRANSLATE_NOOP("ParamTable", "Raumakustik"), "0=kein Ausgleich;01=Fahrzeug;02=normaler Raum;03=Halle", Choices(kRoomItems)},
    {141, 39, PT_HEX, 1, kDef30, QT_TRANSLATE_NOOP("ParamTable", "DSP REG 0 low"), nullptr, {}},
    {19, 40, PT_DECIMAL, 1, kDef31, QT_TRANSLATE_NOOP("ParamTable", "Mikrofon Empfindlichkeit"), "0=+30 dB;1=+27 dB;2=+24 dB;3=+21 dB;4=+18 dB;5=+15 dB;6=+12 dB;7=+  9 dB;8=+  6 dB;9=+  3 dB;10=    0 dB;11=-   3 dB;12=-   6 dB;13=-   9 dB;14=- 12 dB;15=- 15 dB;16=- 18 dB;17=- 21 dB;18=- 24 dB;19=- 27 dB;20=- 30 dB;21=- 33 dB;22=- 36 dB;23=- 39 dB;24=- 42 dB;25=- 45 dB;26=- 48 dB;27=- 51 dB;28=- 54 dB;29=- 57 dB;30=- 60 dB;31=stumm", Choices(kLevelItems)},
    {20, 41, PT_DECIMAL, 1, kDef32, QT_TRANSLATE_NOOP("ParamTable", "Lautsprecher Lautstärke"), "0=+30 dB;1=+27 dB;2=+24 dB;3=+21 dB;4=+18 dB;5=+15 dB;6=+12 dB;7=+  9 dB;8=+  6 dB;9=+  3 dB;10=    0 dB;11=-   3 dB;12=-   6 dB;13=-   9 dB;14=- 12 dB;15=- 15 dB;16=- 18 dB;17=- 21 dB;18=- 24 dB;19=- 27 dB;20=- 30 dB;21=- 33 dB;22=- 36 dB;23=- 39 dB;24=- 42 dB;25=- 45 dB;26=- 48 dB;27=- 51 dB;28=- 54 dB;29=- 57 dB;30=- 60 dB;31=stumm", Choices(kLevelItems)},
    {146, 48, PT_HEX, 1, kDef33, QT_TRANSLATE_NOOP("ParamTable", "OSD Clear"), nullptr, {}},
    {147, 49, PT_HEX, 1, kDef34, QT_TRANSLATE_NOOP("ParamTable", "OSD Display Control"), nullptr, {}},
    {148, 50, PT_HEX, 1, kDef35, QT_TRANSLATE_NOOP("ParamTable", "OSD Video Signal Method"), nullptr, {}},
    {149, 51, PT_HEX, 1, kDef36, QT_TRANSLATE_NOOP("ParamTable", "OSD Display Position Control high"), nullptr, {}},
    {150, 52, PT_HEX, 1, kDef37, QT_TRANSLATE_NOOP("ParamTable", "OSD Display Position Control low"), nullptr, {}},
    {151, 53, PT_HEX, 1, kDef38, QT_TRANSLATE_NOOP("ParamTable", "OSD Level Control high"), nullptr, {}},
    {152, 54, PT_HEX, 1, kDef39, QT_TRANSLATE_NOOP("ParamTable", "OSD Level Control low"), nullptr, {}},
    {153, 55, PT_HEX, 1, kDef40, QT_TRANSLATE_NOOP("ParamTable", "OSD OSC-Method"), nullptr, {}},
    {154, 56, PT_HEX, 1, kDef41, QT_TRANSLATE_NOOP("ParamTable", "OSD Internal Video Signal Col.Control"), nullptr, {}},
    {0, 57, PT_DECIMAL, 1, kDef42, "Leer", nullptr, {}},
    {22, 64, PT_DECIMAL, 1, kDef43, QT_TRANSLATE_NOOP("ParamTable", "1. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {23, 65, PT_DECIMAL, 1, kDef44, QT_TRANSLATE_NOOP("ParamTable", "2. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {24, 66, PT_DECIMAL, 1, kDef45, QT_TRANSLATE_NOOP("ParamTable", "3. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {25, 67, PT_DECIMAL, 1, kDef46, QT_TRANSLATE_NOOP("ParamTable", "4. VISCA Gerät verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {26, 68, PT_DECIMAL, 1, kDef47, QT_TRANSLATE_NOOP("ParamTable", "Schwenkneigekopf verknüpfen mit"), "00=keine Zuordnung;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kCameraItems)},
    {0, 96, PT_DECIMAL, 1, kDef48, "Leer", nullptr, {}},
    {27, 97, PT_TEXT, 2, kDef49, QT_TRANSLATE_NOOP("ParamTable", "Eingang 1 Kurzbezeichnung"), nullptr, {}},
    {0, 99, PT_DECIMAL, 3, kDef50, "Leer", nullptr, {}},
    {28, 102, PT_TEXT, 2, kDef51, QT_TRANSLATE_NOOP("ParamTable", "Eingang 2 Kurzbezeichnung"), nullptr, {}},
    {0, 104, PT_DECIMAL, 2, kDef52, "Leer", nullptr, {}},
    {0, 128, PT_DECIMAL, 3, kDef53, "Leer", nullptr, {}},
    {29, 131, PT_TEXT, 11, kDef54, QT_TRANSLATE_NOOP("ParamTable", "Stationsname"), nullptr, {}},
    {0, 142, PT_DECIMAL, 2, kDef55, "Leer", nullptr, {}},
    {0, 160, PT_DECIMAL, 3, kDef56, "Leer", nullptr, {}},
    {30, 163, PT_TEXT, 10, kDef57, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Text bei Alarm"), nullptr, {}},
    {0, 173, PT_DECIMAL, 2, kDef58, "Leer", nullptr, {}},
    {0, 192, PT_DECIMAL, 3, kDef59, "Leer", nullptr, {}},
    {31, 195, PT_TEXT, 10, kDef60, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Text sonst"), nullptr, {}},
    {0, 205, PT_DECIMAL, 2, kDef61, "Leer", nullptr, {}},
    {0, 224, PT_DECIMAL, 3, kDef62, "Leer", nullptr, {}},
    {32, 227, PT_TEXT, 10, kDef63, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Text bei Alarm"), nullptr, {}},
    {0, 237, PT_DECIMAL, 2, kDef64, "Leer", nullptr, {}},
    {0, 256, PT_DECIMAL, 3, kDef65, "Leer", nullptr, {}},
    {33, 259, PT_TEXT, 10, kDef66, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Text sonst"), nullptr, {}},
    {0, 269, PT_DECIMAL, 2, kDef67, "Leer", nullptr, {}},
    {0, 288, PT_DECIMAL, 3, kDef68, "Leer", nullptr, {}},
    {34, 291, PT_TEXT, 10, kDef69, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Text bei Alarm"), nullptr, {}},
    {0, 301, PT_DECIMAL, 2, kDef70, "Leer", nullptr, {}},
    {0, 320, PT_DECIMAL, 3, kDef71, "Leer", nullptr, {}},
    {35, 323, PT_TEXT, 10, kDef72, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Text sonst"), nullptr, {}},
    {0, 333, PT_DECIMAL, 2, kDef73, "Leer", nullptr, {}},
    {0, 352, PT_DECIMAL, 3, kDef74, "Leer", nullptr, {}},
    {36, 355, PT_TEXT, 10, kDef75, QT_TRANSLATE_NOOP("ParamTable", "Relais 1 Text bei EIN"), nullptr, {}},
    {0, 365, PT_DECIMAL, 2, kDef76, "Leer", nullptr, {}},
    {0, 384, PT_DECIMAL, 3, kDef77, "Leer", nullptr, {}},
    {37, 387, PT_TEXT, 10, kDef78, QT_TRANSLATE_NOOP("ParamTable", "Relais 1 Text bei AUS"), nullptr, {}},
    {0, 397, PT_DECIMAL, 2, kDef79, "Leer", nullptr, {}},
    {0, 416, PT_DECIMAL, 3, kDef80, "Leer", nullptr, {}},
    {38, 419, PT_TEXT, 10, kDef81, QT_TRANSLATE_NOOP("ParamTable", "Relais 2 Text bei EIN"), nullptr, {}},
    {0, 429, PT_DECIMAL, 2, kDef82, "Leer", nullptr, {}},
    {0, 448, PT_DECIMAL, 3, kDef83, "Leer", nullptr, {}},
    {39, 451, PT_TEXT, 10, kDef84, QT_TRANSLATE_NOOP("ParamTable", "Relais 2 Text bei AUS"), nullptr, {}},
    {0, 461, PT_DECIMAL, 2, kDef85, "Leer", nullptr, {}},
    {0, 480, PT_DECIMAL, 3, kDef86, "Leer", nullptr, {}},
    {40, 483, PT_TEXT, 10, kDef87, QT_TRANSLATE_NOOP("ParamTable", "Relais 3 Text bei EIN"), nullptr, {}},
    {0, 493, PT_DECIMAL, 2, kDef88, "Leer", nullptr, {}},
    {0, 512, PT_DECIMAL, 3, kDef89, "Leer", nullptr, {}},
    {41, 515, PT_TEXT, 10, kDef90, QT_TRANSLATE_NOOP("ParamTable", "Relais 3 Text bei AUS"), nullptr, {}},
    {0, 525, PT_DECIMAL, 2, kDef91, "Leer", nullptr, {}},
    {42, 544, PT_TEXT, 10, kDef92, QT_TRANSLATE_NOOP("ParamTable", "Konfiguration - Datum"), nullptr, {}},
    {43, 554, PT_TEXT, 5, kDef93, QT_TRANSLATE_NOOP("ParamTable", "Konfiguration - Zeit"), nullptr, {}},
    {0, 559, PT_DECIMAL, 2, kDef94, "Leer", nullptr, {}},
    {44, 608, PT_BIT0, 1, kDef95, QT_TRANSLATE_NOOP("ParamTable", "int. Kamera A/D Wandler 1 einblenden"), nullptr, {}},
    {45, 608, PT_BIT1, 1, kDef96, QT_TRANSLATE_NOOP("ParamTable", "int. Kamera A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 609, PT_DECIMAL, 3, kDef97, "Leer", nullptr, {}},
    {46, 612, PT_TEXT, 12, kDef98, QT_TRANSLATE_NOOP("ParamTable", "int. Kamera Name"), nullptr, {}},
    {0, 624, PT_DECIMAL, 2, kDef99, "Leer", nullptr, {}},
    {47, 640, PT_BIT0, 1, kDef100, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera1 A/D Wandler 1 einblenden"), nullptr, {}},
    {48, 640, PT_BIT1, 1, kDef101, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera1 A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 641, PT_DECIMAL, 3, kDef102, "Leer", nullptr, {}},
    {49, 644, PT_TEXT, 12, kDef103, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera1 Name"), nullptr, {}},
    {0, 656, PT_DECIMAL, 2, kDef104, "Leer", nullptr, {}},
    {50, 672, PT_BIT0, 1, kDef105, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera2 A/D Wandler 1 einblenden"), nullptr, {}},
    {51, 672, PT_BIT1, 1, kDef106, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera2 A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 673, PT_DECIMAL, 3, kDef107, "Leer", nullptr, {}},
    {52, 676, PT_TEXT, 12, kDef108, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera2 Name"), nullptr, {}},
    {0, 688, PT_DECIMAL, 2, kDef109, "Leer", nullptr, {}},
    {53, 704, PT_BIT0, 1, kDef110, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera3 A/D Wandler 1 einblenden"), nullptr, {}},
    {54, 704, PT_BIT1, 1, kDef111, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera3 A/D Wandler 2 einblenden"), nullptr, {}},
    {0, 705, PT_DECIMAL, 3, kDef112, "Leer", nullptr, {}},
    {55, 708, PT_TEXT, 12, kDef113, QT_TRANSLATE_NOOP("ParamTable", "ext. Kamera3 Name"), nullptr, {}},
    {0, 720, PT_DECIMAL, 2, kDef114, "Leer", nullptr, {}},
    {56, 736, PT_DECIMAL, 1, kDef115, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {57, 737, PT_DECIMAL, 1, kDef116, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {58, 738, PT_BIT0, 1, kDef117, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Rufnummer wählen"), nullptr, {}},
    {59, 738, PT_BIT1, 1, kDef118, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {60, 738, PT_BIT2, 1, kDef119, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Lautsprecher ein"), nullptr, {}},
    {61, 738, PT_BIT3, 1, kDef120, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {62, 739, PT_DIGITS, 20, kDef121, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 Rufnummer"), nullptr, {}},
    {0, 759, PT_DECIMAL, 1, kDef122, "Leer", nullptr, {}},
    {63, 768, PT_DECIMAL, 1, kDef123, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {64, 769, PT_DECIMAL, 1, kDef124, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {65, 770, PT_BIT0, 1, kDef125, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Rufnummer wählen"), nullptr, {}},
    {66, 770, PT_BIT1, 1, kDef126, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {67, 770, PT_BIT2, 1, kDef127, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Lautsprecher ein"), nullptr, {}},
    {68, 770, PT_BIT3, 1, kDef128, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {69, 771, PT_DIGITS, 20, kDef129, QT_TRANSLATE_NOOP("ParamTable", "Alarm 1 (alternativ) Rufnummer"), nullptr, {}},
    {0, 791, PT_DECIMAL, 1, kDef130, "Leer", nullptr, {}},
    {70, 800, PT_DECIMAL, 1, kDef131, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {71, 801, PT_DECIMAL, 1, kDef132, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {72, 802, PT_BIT0, 1, kDef133, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Rufnummer wählen"), nullptr, {}},
    {73, 802, PT_BIT1, 1, kDef134, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {74, 802, PT_BIT2, 1, kDef135, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Lautsprecher ein"), nullptr, {}},
    {75, 802, PT_BIT3, 1, kDef136, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {76, 803, PT_DIGITS, 20, kDef137, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 Rufnummer"), nullptr, {}},
    {0, 823, PT_DECIMAL, 1, kDef138, "Leer", nullptr, {}},
    {77, 832, PT_DECIMAL, 1, kDef139, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {78, 833, PT_DECIMAL, 1, kDef140, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {79, 834, PT_BIT0, 1, kDef141, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Rufnummer wählen"), nullptr, {}},
    {80, 834, PT_BIT1, 1, kDef142, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {81, 834, PT_BIT2, 1, kDef143, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Lautsprecher ein"), nullptr, {}},
    {82, 834, PT_BIT3, 1, kDef144, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {83, 835, PT_DIGITS, 20, kDef145, QT_TRANSLATE_NOOP("ParamTable", "Alarm 2 (alternativ) Rufnummer"), nullptr, {}},
    {0, 855, PT_DECIMAL, 1, kDef146, "Leer", nullptr, {}},
    {84, 864, PT_DECIMAL, 1, kDef147, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {85, 865, PT_DECIMAL, 1, kDef148, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {86, 866, PT_BIT0, 1, kDef149, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Rufnummer wählen"), nullptr, {}},
    {87, 866, PT_BIT1, 1, kDef150, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {88, 866, PT_BIT2, 1, kDef151, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Lautsprecher ein"), nullptr, {}},
    {89, 866, PT_BIT3, 1, kDef152, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {90, 867, PT_DIGITS, 20, kDef153, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 Rufnummer"), nullptr, {}},
    {0, 887, PT_DECIMAL, 1, kDef154, "Leer", nullptr, {}},
    {91, 896, PT_DECIMAL, 1, kDef155, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {92, 897, PT_DECIMAL, 1, kDef156, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {93, 898, PT_BIT0, 1, kDef157, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Rufnummer wählen"), nullptr, {}},
    {94, 898, PT_BIT1, 1, kDef158, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {95, 898, PT_BIT2, 1, kDef159, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Lautsprecher ein"), nullptr, {}},
    {96, 898, PT_BIT3, 1, kDef160, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {97, 899, PT_DIGITS, 20, kDef161, QT_TRANSLATE_NOOP("ParamTable", "Alarm 3 (alternativ) Rufnummer"), nullptr, {}},
    {0, 919, PT_DECIMAL, 1, kDef162, "Leer", nullptr, {}},
    {98, 928, PT_DECIMAL, 1, kDef163, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {99, 929, PT_DECIMAL, 1, kDef164, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {100, 930, PT_BIT0, 1, kDef165, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Rufnummer wählen"), nullptr, {}},
    {101, 930, PT_BIT1, 1, kDef166, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {102, 930, PT_BIT2, 1, kDef167, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Lautsprecher ein"), nullptr, {}},
    {103, 930, PT_BIT3, 1, kDef168, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {104, 931, PT_DIGITS, 20, kDef169, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Rufnummer"), nullptr, {}},
    {0, 951, PT_DECIMAL, 1, kDef170, "Leer", nullptr, {}},
    {105, 960, PT_DECIMAL, 1, kDef171, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {106, 961, PT_DECIMAL, 1, kDef172, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {107, 962, PT_BIT0, 1, kDef173, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Rufnummer wählen"), nullptr, {}},
    {108, 962, PT_BIT1, 1, kDef174, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {109, 962, PT_BIT2, 1, kDef175, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Lautsprecher ein"), nullptr, {}},
    {110, 962, PT_BIT3, 1, kDef176, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {111, 963, PT_DIGITS, 20, kDef177, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 (alternativ) Rufnummer"), nullptr, {}},
    {0, 983, PT_DECIMAL, 1, kDef178, "Leer", nullptr, {}},
    {112, 992, PT_DECIMAL, 1, kDef179, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {113, 993, PT_DECIMAL, 1, kDef180, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {114, 994, PT_BIT0, 1, kDef181, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Rufnummer wählen"), nullptr, {}},
    {115, 994, PT_BIT1, 1, kDef182, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {116, 994, PT_BIT2, 1, kDef183, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Lautsprecher ein"), nullptr, {}},
    {117, 994, PT_BIT3, 1, kDef184, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {118, 995, PT_DIGITS, 20, kDef185, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Rufnummer"), nullptr, {}},
    {0, 1015, PT_DECIMAL, 1, kDef186, "Leer", nullptr, {}},
    {119, 1024, PT_DECIMAL, 1, kDef187, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Videokanal während Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kChannelItems)},
    {120, 1025, PT_DECIMAL, 1, kDef188, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Videokanal ohne Verbindung"), "00=Kanal nicht ändern;01=int. Kamera;02=ext. Kamera 1;03=ext. Kamera 2;04=ext. Kamera 3", Choices(kButtonNoConnectionItems)},
    {121, 1026, PT_BIT0, 1, kDef189, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Rufnummer wählen"), nullptr, {}},
    {122, 1026, PT_BIT1, 1, kDef190, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) nur Telefon (kein Bildtelefon)"), "00=ja;01=nein", {}},
    {123, 1026, PT_BIT2, 1, kDef191, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Lautsprecher ein"), nullptr, {}},
    {124, 1026, PT_BIT3, 1, kDef192, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Kamerabild bei Verbindungsaufbau"), nullptr, {}},
    {125, 1027, PT_DIGITS, 20, kDef193, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 (alternativ) Rufnummer"), nullptr, {}},
    {0, 1047, PT_DECIMAL, 1, kDef194, "Leer", nullptr, {}},
    {0, 1056, PT_DECIMAL, 2, kDef195, "Leer", nullptr, {}},
    {126, 1058, PT_DECIMAL, 1, kDef196, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 1 blinken"), "192=nein;194=ja", {}},
    {127, 1059, PT_TEXT, 12, kDef197, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 1"), nullptr, {}},
    {0, 1071, PT_DECIMAL, 3, kDef198, "Leer", nullptr, {}},
    {128, 1074, PT_DECIMAL, 1, kDef199, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2 blinken"), "192=nein;194=ja", {}},
    {129, 1075, PT_TEXT, 24, kDef200, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2"), nullptr, {}},
    {155, 1099, PT_TEXT, 24, kDef201, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2"), nullptr, {}},
    {156, 1123, PT_TEXT, 24, kDef202, QT_TRANSLATE_NOOP("ParamTable", "Taster 1 Infoline 2"), nullptr, {}},
    {0, 1147, PT_DECIMAL, 2, kDef203, "Leer", nullptr, {}},
    {0, 1184, PT_DECIMAL, 2, kDef204, "Leer", nullptr, {}},
    {130, 1186, PT_DECIMAL, 1, kDef205, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 1 blinken"), "192=nein;194=ja", {}},
    {131, 1187, PT_TEXT, 12, kDef206, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 1"), nullptr, {}},
    {0, 1199, PT_DECIMAL, 3, kDef207, "Leer", nullptr, {}},
    {132, 1202, PT_DECIMAL, 1, kDef208, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2 blinken"), "192=nein;194=ja", {}},
    {133, 1203, PT_TEXT, 24, kDef209, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2"), nullptr, {}},
    {157, 1227, PT_TEXT, 24, kDef210, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2"), nullptr, {}},
    {158, 1251, PT_TEXT, 24, kDef211, QT_TRANSLATE_NOOP("ParamTable", "Taster 2 Infoline 2"), nullptr, {}},
    {0, 1275, PT_DECIMAL, 2, kDef212, "Leer", nullptr, {}},
};

namespace {

// Each name of paramid.h belongs to the named row in its place.
constexpr bool NamesFollowTheTable()
{
    // Counts the named rows met so far, which is also the index of the next expected entry in
    // NamedParamIds.
    std::size_t named = 0;
    for (const PARAMDEF& row : ParamTable) {
        // Filler rows share the id 0 and have no name, so they must not advance the count. This is
        // why fillers can be added or removed without touching paramid.h.
        if (row.id == 0)
            continue;
        // The bound is tested first because reading past the array is not allowed in a constant
        // expression. It also catches a table with more named rows than names. The comparison
        // catches a wrong order: after ids 1 to 5 the count is 5 and the entry expected there is
        // 11, so a row with id 6 in that place would fail.
        if (named >= std::size(NamedParamIds) || NamedParamIds[named] != row.id)
            return false;
        ++named;
    }
    // Catches the opposite case, names left over after the last row. Without it, a name at the end
    // of the list that has no row would go unnoticed.
    return named == std::size(NamedParamIds);
}
// Has to come after the table, whose values it needs during the build. It compares ids and their
// order only; offsets, sizes and defaults are not checked here.
static_assert(NamesFollowTheTable(), "paramid.h must list every named row of the table, in table order");

}  // namespace
