// The Win32 port: names COM1 to COM256 and why an open failed.
#include <gtest/gtest.h>

#include <windows.h>

#include "portname.h"
#include "portprobe.h"
#include "seriallink.h"
#include "settings.h"
#include "win32serialchannel.h"

namespace {

// Follows a Windows port from its name to the reason why it did not open. The first test turns
// indexes and typed text into device names and stores a choice in the settings, the second turns
// system error codes into messages, and the third opens a port that is absent and expects the same
// reason from the link and from the probe.
TEST(Win32Port, ComNamesUpTo256AreTheSystemsDevices)
{
    EXPECT_EQ(PortFromIndex(0).device, QStringLiteral("COM1"));
    EXPECT_EQ(PortFromIndex(5).device, QStringLiteral("COM6"));
    // Com1 is COM1: messages name it once.
    EXPECT_EQ(PortDisplayName(PortFromIndex(0)), QStringLiteral("COM1"));
    // Letter case and a blank before the number do not matter. COM257 is past the range and stays
    // as typed. COM3 gives no device name, because it is expressed by its index, the number less
    // one.
    const struct {
        const char* text;
        const char* device;
    } cases[] = {{"COM7", "COM7"}, {"com 12", "COM12"}, {"Com256", "COM256"}, {"COM257", "COM257"}, {"COM3", ""}};
    for (const auto& c : cases) {
        const PORTCHOICE choice = PortChoiceFromText(QString::fromLatin1(c.text));
        EXPECT_EQ(choice.device, QString::fromLatin1(c.device)) << c.text;
    }
    EXPECT_EQ(PortChoiceFromText(QStringLiteral("COM3")).comIndex, 2);
    // COM3 picked from the system's list is kept as COMPORT, as the older program reads it.
    StorePortChoice(PORTCHOICE{0, QStringLiteral("COM3")});
    // The start value of -1 is no valid index, so the 2 can only come from the setting. COM3
    // leaves PORT empty, while COM7 below is stored there as text.
    std::int32_t stored = -1;
    ReadSetting(COMPORT, stored);
    EXPECT_EQ(stored, 2);
    EXPECT_FALSE(ReadTextSetting(PORT).has_value());
    StorePortChoice(PORTCHOICE{0, QStringLiteral("COM7")});
    EXPECT_EQ(ReadTextSetting(PORT).value_or(QString()), QStringLiteral("COM7"));
    RemoveSetting(PORT);
    RemoveSetting(COMPORT);
}

TEST(Win32Port, OpenFailuresSayWhetherThePortIsMissingOrHeld)
{
    const SERIALPORT port{QStringLiteral("COM7"), QStringLiteral("COM7")};
    // Both refusal codes mean that someone else holds the port, so they share one message.
    const struct {
        DWORD error;
        const char* text;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, "Die Schnittstelle COM7 ist nicht vorhanden."},
        {ERROR_ACCESS_DENIED, "Die Schnittstelle COM7 wird von einem anderen Programm benutzt."},
        {ERROR_SHARING_VIOLATION, "Die Schnittstelle COM7 wird von einem anderen Programm benutzt."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortDiagnosisText(port, DiagnoseWin32OpenFailure(c.error)), QString::fromUtf8(c.text)) << c.error;
    // Only the beginning is compared, since the part after the bracket is not fixed here.
    const QString other = PortDiagnosisText(port, DiagnoseWin32OpenFailure(ERROR_GEN_FAILURE));
    EXPECT_TRUE(other.startsWith(QStringLiteral("Die Schnittstelle COM7 kann nicht geöffnet werden ("))) << other.toStdString();
    EXPECT_FALSE(other.contains(QStringLiteral("Gruppe")));
}

TEST(Win32Port, AMissingPortFailsAtOnceWithItsReason)
{
    // The test relies on the machine having no COM243.
    const SERIALPORT port{QStringLiteral("COM243"), QStringLiteral("COM243")};
    LINKTIMING timing;
    // The pause is set before the link is built, because the constructor already tries to open the
    // port.
    timing.openPause = 0;
    const CSerialLink link(port, timing);
    EXPECT_FALSE(link.IsOpen());
    EXPECT_EQ(link.OpenFailure(), QStringLiteral("Die Schnittstelle COM243 ist nicht vorhanden."));
    EXPECT_EQ(CheckPortAccess(port.device), PortAccess::Missing);
}

}  // namespace
