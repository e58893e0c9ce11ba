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

// The safeguards around a write: backup before, verify after.
inline constexpr const char* STATUS_BACKUP = "Sicherung wird gelesen";
inline constexpr const char* STATUS_VERIFYING = "Daten werden geprüft";
inline constexpr const char* STATUS_WAITING = "Warten auf das Gerät …";
// Argument: why (the folder's or the read's message).
inline constexpr const char* MSG_BACKUP_FAILED =
    "Die Sicherung ist fehlgeschlagen, deshalb wurde nichts in das Gerät geschrieben.\n\n%1";
// Argument: the backup's path.
inline constexpr const char* MSG_BACKUP_NOTE = "Die vorherige Konfiguration des Geräts ist gesichert in:\n%1";
inline constexpr const char* MSG_WRITE_VERIFIED =
    "Die Daten wurden erfolgreich geschrieben und geprüft!\n\nDas Gerät hat genau die gesendeten Daten gespeichert.";
// Followed by one line per difference.
inline constexpr const char* MSG_VERIFY_DIFFERENT =
    "Prüfung fehlgeschlagen! Das Gerät hat andere Daten gespeichert als gesendet:";
// Argument: why the read back failed.
inline constexpr const char* MSG_VERIFY_IMPOSSIBLE =
    "Die Daten wurden geschrieben, konnten aber nicht geprüft werden.\n\n%1";
// Argument: the seconds waited.
inline constexpr const char* MSG_UNIT_NOT_BACK =
    "Das Gerät hat sich nach dem Neustart nicht innerhalb von %1 Sekunden gemeldet.";
inline constexpr const char* MSG_NOTHING_WRITTEN = "Die Übertragung wurde abgebrochen. Es wurde nichts in das Gerät geschrieben.";
// Argument: the file compared with.
inline constexpr const char* MSG_UNIT_EQUAL = "Die Konfiguration im Gerät stimmt mit %1 überein.";
inline constexpr const char* MSG_UNIT_DIFFERENT = "Die Konfiguration im Gerät weicht von %1 ab:";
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
