#pragma once

// The user-visible texts of the transfers (UTF-8). Each transfer ends with
// exactly one of the final messages.

inline constexpr const char* STATUS_STARTING = "Kommunikation wird gestartet";
inline constexpr const char* STATUS_WRITING = "Daten werden übertragen";
inline constexpr const char* STATUS_ACTIVATING = "Daten werden aktiviert...";
inline constexpr const char* STATUS_READING = "Daten werden gelesen";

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

// The port search; %1 is a port as PortDisplayName gives it.
inline constexpr const char* MSG_NO_GREETING = "An der Schnittstelle %1 meldet sich kein Gerät.";
inline constexpr const char* STATUS_SEARCHING = "Suche an %1 …";
inline constexpr const char* MSG_FOUND = "Gerät gefunden an %1";
inline constexpr const char* MSG_NOT_FOUND = "Kein Gerät gefunden. Versucht:";
inline constexpr const char* MSG_NO_CANDIDATES = "Kein Gerät gefunden: Es ist keine serielle Schnittstelle bekannt.";
inline constexpr const char* MSG_SEARCH_CANCELLED = "Die Suche wurde abgebrochen.";

// Whether a port can be opened now, as tolvarin-cli ports lists it.
inline constexpr const char* ACCESS_FREE = "frei";
inline constexpr const char* ACCESS_BUSY = "belegt";
inline constexpr const char* ACCESS_FORBIDDEN = "keine Berechtigung";
inline constexpr const char* ACCESS_MISSING = "nicht vorhanden";
inline constexpr const char* ACCESS_UNUSABLE = "nicht nutzbar";
