#pragma once

// The user-visible texts of the transfers (UTF-8). Each transfer ends with
// exactly one of the final messages.

inline constexpr const char* STATUS_STARTING = "Kommunikation wird gestartet";
inline constexpr const char* STATUS_WRITING = "Daten werden übertragen";
inline constexpr const char* STATUS_ACTIVATING = "Daten werden aktiviert...";
inline constexpr const char* STATUS_READING = "Daten werden gelesen";
// Fast mode gave up; the transfer goes on at the standard timing.
inline constexpr const char* STATUS_FAST_RESTART =
    "Schnelle Übertragung gestört: Neustart mit normaler Geschwindigkeit";
inline constexpr const char* STATUS_FAST_FALLBACK =
    "Schnelle Übertragung gestört: weiter mit normaler Geschwindigkeit";

inline constexpr const char* MSG_OPEN_WRITE =
    "Kommunikationsfehler! (Open Write)\n\nBitte starten Sie die gewünschte Aktion erneut!\n";
inline constexpr const char* MSG_OPEN_TIMEOUT =
    "Kommunikationsfehler! (Open Timeout)\n\nBitte starten Sie die gewünschte Aktion erneut!\n";
// Arguments: the pair's two bytes, the reply's length, the reply's first two bytes.
inline constexpr const char* MSG_VERIFY_ERROR =
    "Kommunikationsfehler! (Verify Error 1[%d]2[%d] %d 1[%d]2[%d])\n\nBitte starten Sie die gewünschte Aktion erneut!\n";
inline constexpr const char* MSG_CONNECTION =
    "Kommunikationsfehler!\n\nBitte überprüfen Sie die Verbindung und starten Sie die gewünschte Aktion erneut!\n";
inline constexpr const char* MSG_ACTIVATION_TIMEOUT =
    "Kommunikationsfehler! (Timeout)\n\nBitte überprüfen Sie die Verbindung und starten Sie die gewünschte Aktion erneut!\n";
inline constexpr const char* MSG_WRITE_OK =
    "Die Daten wurden erfolgreich geschrieben!\n\nTolvarin startet mit den aktuellen Einstellungen neu.";
inline constexpr const char* MSG_CLOSE =
    "Kommunikationsfehler! (close)\n\nBitte starten Sie die gewünschte Aktion erneut!\n";
inline constexpr const char* MSG_INCOMPLETE =
    "Kommunikationsfehler! (Daten nicht komplett)\n\nBitte starten Sie die gewünschte Aktion erneut!\n";
inline constexpr const char* MSG_READ_OK = "Die Daten wurden erfolgreich gelesen!\n";
inline constexpr const char* MSG_CANCELLED = "Die Übertragung wurde abgebrochen.";
