/*
 * Keeps the parameter names and ids in one X-macro list and expands it twice, once into named
 * constants and once into an array of the ids. TOLVARIN_PARAMETERS takes the name of another macro
 * and applies it to each pair, so an entry added to the list reaches both without further edits.
 * The order follows the table, not the numbers: 11 stands between 5 and 6, so NamedParamIds[5] is
 * 11 and a position in the array must not be taken for an id. Every line of the list but the last
 * needs its backslash, or the macro ends early.
 */
#pragma once

#include <cstdint>

// Every parameter of the table by name with its id, in the order of the
// table's rows (the filler rows left out). The id is written here only: the
// table's rows name it, and code outside the table too.
#define TOLVARIN_PARAMETERS(X) \
    X(Magic, 1) \
    X(AutoAnswer, 2) \
    X(UsePin, 3) \
    X(VideoCallsOnly, 4) \
    X(LimitConnection, 5) \
    X(SpeakerOffOnIncomingCall, 11) \
    X(Relay1PowerOn, 6) \
    X(Relay2PowerOn, 7) \
    X(Relay3PowerOn, 8) \
    X(Button1LedPowerOn, 9) \
    X(Button2LedPowerOn, 10) \
    X(PowerOnVideoChannel, 12) \
    X(Input1Divisor, 13) \
    X(Input2Divisor, 14) \
    X(RelayTimer, 15) \
    X(IncomingCallChannel, 16) \
    X(Pin, 17) \
    X(DspReg3High, 136) \
    X(DspReg3Low, 137) \
    X(DspReg2High, 134) \
    X(DspReg2Low, 135) \
    X(DspReg1High, 138) \
    X(RxSuppression, 142) \
    X(DspReg1Low, 139) \
    X(DspReg0High, 140) \
    X(FullDuplex, 143) \
    X(TxSuppression, 144) \
    X(RoomAcoustics, 145) \
    X(DspReg0Low, 141) \
    X(MicrophoneSensitivity, 19) \
    X(SpeakerVolume, 20) \
    X(OsdClear, 146) \
    X(OsdDisplayControl, 147) \
    X(OsdVideoSignalMethod, 148) \
    X(OsdDisplayPositionHigh, 149) \
    X(OsdDisplayPositionLow, 150) \
    X(OsdLevelControlHigh, 151) \
    X(OsdLevelControlLow, 152) \
    X(OsdOscMethod, 153) \
    X(OsdInternalVideoColourControl, 154) \
    X(Visca1Camera, 22) \
    X(Visca2Camera, 23) \
    X(Visca3Camera, 24) \
    X(Visca4Camera, 25) \
    X(PanTiltHeadCamera, 26) \
    X(Input1ShortName, 27) \
    X(Input2ShortName, 28) \
    X(StationName, 29) \
    X(Alarm1AlarmText, 30) \
    X(Alarm1OtherText, 31) \
    X(Alarm2AlarmText, 32) \
    X(Alarm2OtherText, 33) \
    X(Alarm3AlarmText, 34) \
    X(Alarm3OtherText, 35) \
    X(Relay1TextOn, 36) \
    X(Relay1TextOff, 37) \
    X(Relay2TextOn, 38) \
    X(Relay2TextOff, 39) \
    X(Relay3TextOn, 40) \
    X(Relay3TextOff, 41) \
    X(ConfigurationDate, 42) \
    X(ConfigurationTime, 43) \
    X(IntCameraShowInput1, 44) \
    X(IntCameraShowInput2, 45) \
    X(IntCameraName, 46) \
    X(ExtCamera1ShowInput1, 47) \
    X(ExtCamera1ShowInput2, 48) \
    X(ExtCamera1Name, 49) \
    X(ExtCamera2ShowInput1, 50) \
    X(ExtCamera2ShowInput2, 51) \
    X(ExtCamera2Name, 52) \
    X(ExtCamera3ShowInput1, 53) \
    X(ExtCamera3ShowInput2, 54) \
    X(ExtCamera3Name, 55) \
    X(Alarm1ChannelDuringConnection, 56) \
    X(Alarm1ChannelWithoutConnection, 57) \
    X(Alarm1DialNumber, 58) \
    X(Alarm1TelephoneOnly, 59) \
    X(Alarm1Loudspeaker, 60) \
    X(Alarm1CameraPicture, 61) \
    X(Alarm1Number, 62) \
    X(Alarm1AltChannelDuringConnection, 63) \
    X(Alarm1AltChannelWithoutConnection, 64) \
    X(Alarm1AltDialNumber, 65) \
    X(Alarm1AltTelephoneOnly, 66) \
    X(Alarm1AltLoudspeaker, 67) \
    X(Alarm1AltCameraPicture, 68) \
    X(Alarm1AltNumber, 69) \
    X(Alarm2ChannelDuringConnection, 70) \
    X(Alarm2ChannelWithoutConnection, 71) \
    X(Alarm2DialNumber, 72) \
    X(Alarm2TelephoneOnly, 73) \
    X(Alarm2Loudspeaker, 74) \
    X(Alarm2CameraPicture, 75) \
    X(Alarm2Number, 76) \
    X(Alarm2AltChannelDuringConnection, 77) \
    X(Alarm2AltChannelWithoutConnection, 78) \
    X(Alarm2AltDialNumber, 79) \
    X(Alarm2AltTelephoneOnly, 80) \
    X(Alarm2AltLoudspeaker, 81) \
    X(Alarm2AltCameraPicture, 82) \
    X(Alarm2AltNumber, 83) \
    X(Alarm3ChannelDuringConnection, 84) \
    X(Alarm3ChannelWithoutConnection, 85) \
    X(Alarm3DialNumber, 86) \
    X(Alarm3TelephoneOnly, 87) \
    X(Alarm3Loudspeaker, 88) \
    X(Alarm3CameraPicture, 89) \
    X(Alarm3Number, 90) \
    X(Alarm3AltChannelDuringConnection, 91) \
    X(Alarm3AltChannelWithoutConnection, 92) \
    X(Alarm3AltDialNumber, 93) \
    X(Alarm3AltTelephoneOnly, 94) \
    X(Alarm3AltLoudspeaker, 95) \
    X(Alarm3AltCameraPicture, 96) \
    X(Alarm3AltNumber, 97) \
    X(Button1ChannelDuringConnection, 98) \
    X(Button1ChannelWithoutConnection, 99) \
    X(Button1DialNumber, 100) \
    X(Button1TelephoneOnly, 101) \
    X(Button1Loudspeaker, 102) \
    X(Button1CameraPicture, 103) \
    X(Button1Number, 104) \
    X(Button1AltChannelDuringConnection, 105) \
    X(Button1AltChannelWithoutConnection, 106) \
    X(Button1AltDialNumber, 107) \
    X(Button1AltTelephoneOnly, 108) \
    X(Button1AltLoudspeaker, 109) \
    X(Button1AltCameraPicture, 110) \
    X(Button1AltNumber, 111) \
    X(Button2ChannelDuringConnection, 112) \
    X(Button2ChannelWithoutConnection, 113) \
    X(Button2DialNumber, 114) \
    X(Button2TelephoneOnly, 115) \
    X(Button2Loudspeaker, 116) \
    X(Button2CameraPicture, 117) \
    X(Button2Number, 118) \
    X(Button2AltChannelDuringConnection, 119) \
    X(Button2AltChannelWithoutConnection, 120) \
    X(Button2AltDialNumber, 121) \
    X(Button2AltTelephoneOnly, 122) \
    X(Button2AltLoudspeaker, 123) \
    X(Button2AltCameraPicture, 124) \
    X(Button2AltNumber, 125) \
    X(Button1InfoLine1Flashing, 126) \
    X(Button1InfoLine1, 127) \
    X(Button1InfoLine2Flashing, 128) \
    X(Button1InfoLine2Row1, 129) \
    X(Button1InfoLine2Row2, 155) \
    X(Button1InfoLine2Row3, 156) \
    X(Button2InfoLine1Flashing, 130) \
    X(Button2InfoLine1, 131) \
    X(Button2InfoLine2Flashing, 132) \
    X(Button2InfoLine2Row1, 133) \
    X(Button2InfoLine2Row2, 157) \
    X(Button2InfoLine2Row3, 158)

namespace ParamId {
// Turns one pair into one definition: X(Pin, 17) becomes a constant Pin with the value 17. The
// semicolon belongs to this helper because the list puts nothing between its entries; the array's
// helper ends in a comma for the same reason. With inline, several source files can include the
// header and share one constant, and constexpr makes the name usable in the rows of the table,
// which are constant expressions themselves.
#define TOLVARIN_PARAM_NAME(name, id) inline constexpr std::int32_t name = id;
// Two entries with the same name fail to compile here, because the second would define the
// constant again. Two names with the same number pass at this point; RowsAreWellFormed stops the
// build once both have a row in the table. The helper is undefined right after its use so that it
// does not reach the files including this header, while TOLVARIN_PARAMETERS stays defined and can
// be expanded again. The namespace keeps short names such as Pin and Magic apart from other global
// names.
TOLVARIN_PARAMETERS(TOLVARIN_PARAM_NAME)
#undef TOLVARIN_PARAM_NAME
}  // namespace ParamId

// The named ids.
inline constexpr std::int32_t NamedParamIds[] = {
#define TOLVARIN_PARAM_ID(name, id) id,
    TOLVARIN_PARAMETERS(TOLVARIN_PARAM_ID)
#undef TOLVARIN_PARAM_ID
};
