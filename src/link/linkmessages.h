#pragma once

#include <QCoreApplication>
#include <QString>

// The user-visible texts of the transfers (UTF-8, German). Each transfer ends
// with exactly one of the final messages.

// One of the texts below in the program's language.
inline QString LinkText(const char* text) { return QCoreApplication::translate("LinkMessages", text); }

inline constexpr const char* STATUS_STARTING = QT_TRANSLATE_NOOP("LinkMessages", "Kommunikation wird gestartet");
inline constexpr const char* STATUS_WRITING = QT_TRANSLATE_NOOP("LinkMessages", "Daten werden übertragen");
inline constexpr const char* STATUS_ACTIVATING = QT_TRANSLATE_NOOP("LinkMessages", "Daten werden aktiviert...");
inline constexpr const char* STATUS_READING = QT_TRANSLATE_NOOP("LinkMessages", "Daten werden gelesen");
// Fast mode gave up; the transfer goes on at the standard timing.
inline constexpr const char* STATUS_FAST_RESTART =
    QT_TRANSLATE_NOOP("LinkMessages", "Schnelle Übertragung gestört: Neustart mit normaler Geschwindigkeit");
inline constexpr const char* STATUS_FAST_FALLBACK =
    QT_TRANSLATE_NOOP("LinkMessages", "Schnelle Übertragung gestört: weiter mit normaler Geschwindigkeit");

inline constexpr const char* MSG_OPEN_WRITE =
    QT_TRANSLATE_NOOP("LinkMessages", "Kommunikationsfehler! (Open Write)\n\nBitte starten Sie die gewünschte Aktion erneut!\n");
inline constexpr const char* MSG_OPEN_TIMEOUT =
    QT_TRANSLATE_NOOP("LinkMessages", "Kommunikationsfehler! (Open Timeout)\n\nBitte starten Sie die gewünschte Aktion erneut!\n");
// Arguments: the pair's two bytes, the reply's length, the reply's first two bytes.
inline constexpr const char* MSG_VERIFY_ERROR =
    QT_TRANSLATE_NOOP("LinkMessages", "Kommunikationsfehler! (Verify Error 1[%d]2[%d] %d 1[%d]2[%d])\n\nBitte starten Sie die gewünschte Aktion erneut!\n");
inline constexpr const char* MSG_CONNECTION =
    QT_TRANSLATE_NOOP("LinkMessages", "Kommunikationsfehler!\n\nBitte überprüfen Sie die Verbindung und starten Sie die gewünschte Aktion erneut!\n");
inline constexpr const char* MSG_ACTIVATION_TIMEOUT =
    QT_TRANSLATE_NOOP("LinkMessages", "Kommunikationsfehler! (Timeout)\n\nBitte überprüfen Sie die Verbindung und starten Sie die gewünschte Aktion erneut!\n");
inline constexpr const char* MSG_WRITE_OK =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Daten wurden erfolgreich geschrieben!\n\nTolvarin startet mit den aktuellen Einstellungen neu.");
inline constexpr const char* MSG_CLOSE =
    QT_TRANSLATE_NOOP("LinkMessages", "Kommunikationsfehler! (close)\n\nBitte starten Sie die gewünschte Aktion erneut!\n");
inline constexpr const char* MSG_INCOMPLETE =
    QT_TRANSLATE_NOOP("LinkMessages", "Kommunikationsfehler! (Daten nicht komplett)\n\nBitte starten Sie die gewünschte Aktion erneut!\n");
inline constexpr const char* MSG_READ_OK = QT_TRANSLATE_NOOP("LinkMessages", "Die Daten wurden erfolgreich gelesen!\n");
inline constexpr const char* MSG_CANCELLED = QT_TRANSLATE_NOOP("LinkMessages", "Die Übertragung wurde abgebrochen.");
// A cancel after the write's "close\r": the unit has every byte and activates them.
inline constexpr const char* MSG_TAKING_OVER =
    QT_TRANSLATE_NOOP("LinkMessages", "Das Gerät hat die neue Konfiguration vollständig erhalten und übernimmt sie.");

// The safeguards around a write: backup before, verify after.
inline constexpr const char* STATUS_BACKUP = QT_TRANSLATE_NOOP("LinkMessages", "Sicherung wird gelesen");
inline constexpr const char* STATUS_VERIFYING = QT_TRANSLATE_NOOP("LinkMessages", "Daten werden geprüft");
inline constexpr const char* STATUS_WAITING = QT_TRANSLATE_NOOP("LinkMessages", "Warten auf das Gerät …");
// Argument: why (the folder's or the read's message).
inline constexpr const char* MSG_BACKUP_FAILED =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Sicherung ist fehlgeschlagen, deshalb wurde nichts in das Gerät geschrieben.\n\n%1");
// Argument: the backup's path.
inline constexpr const char* MSG_JOURNAL_FAILED = QT_TRANSLATE_NOOP("LinkMessages", "Der Verlauf in %1 hat diesen Schreibvorgang nicht aufgenommen. %2");
inline constexpr const char* MSG_BACKUP_NOTE = QT_TRANSLATE_NOOP("LinkMessages", "Die vorherige Konfiguration des Geräts ist gesichert in:\n%1");
inline constexpr const char* MSG_WRITE_VERIFIED =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Daten wurden erfolgreich geschrieben und geprüft!\n\nDas Gerät hat genau die gesendeten Daten gespeichert.");
// Followed by one line per difference.
inline constexpr const char* MSG_VERIFY_DIFFERENT =
    QT_TRANSLATE_NOOP("LinkMessages", "Prüfung fehlgeschlagen! Das Gerät hat andere Daten gespeichert als gesendet:");
// Argument: why the read back failed.
inline constexpr const char* MSG_VERIFY_IMPOSSIBLE =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Daten wurden geschrieben, konnten aber nicht geprüft werden.\n\n%1");
// Argument: the seconds waited.
inline constexpr const char* MSG_UNIT_NOT_BACK =
    QT_TRANSLATE_NOOP("LinkMessages", "Das Gerät hat sich nach dem Neustart nicht innerhalb von %1 Sekunden gemeldet.");
inline constexpr const char* MSG_NOTHING_WRITTEN = QT_TRANSLATE_NOOP("LinkMessages", "Die Übertragung wurde abgebrochen. Es wurde nichts in das Gerät geschrieben.");
// Argument: the file compared with.
inline constexpr const char* MSG_UNIT_EQUAL = QT_TRANSLATE_NOOP("LinkMessages", "Die Konfiguration im Gerät stimmt mit %1 überein.");
inline constexpr const char* MSG_UNIT_DIFFERENT = QT_TRANSLATE_NOOP("LinkMessages", "Die Konfiguration im Gerät weicht von %1 ab:");
// Arguments: the date and the time the unit holds from the write that gave it its configuration.
inline constexpr const char* MSG_UNIT_STAMPS = QT_TRANSLATE_NOOP("LinkMessages", "Im Gerät gespeichert am %1 um %2");
// The port search; %1 is a port as PortDisplayName gives it.
inline constexpr const char* MSG_NO_GREETING = QT_TRANSLATE_NOOP("LinkMessages", "An der Schnittstelle %1 meldet sich kein Gerät.");
inline constexpr const char* STATUS_SEARCHING = QT_TRANSLATE_NOOP("LinkMessages", "Suche an %1 …");
inline constexpr const char* MSG_FOUND = QT_TRANSLATE_NOOP("LinkMessages", "Gerät gefunden an %1");
inline constexpr const char* MSG_NOT_FOUND = QT_TRANSLATE_NOOP("LinkMessages", "Kein Gerät gefunden. Versucht:");
inline constexpr const char* MSG_NOT_FOUND_AT = QT_TRANSLATE_NOOP("LinkMessages", "Kein Gerät gefunden an %1.");
inline constexpr const char* MSG_NO_CANDIDATES = QT_TRANSLATE_NOOP("LinkMessages", "Kein Gerät gefunden: Es ist keine serielle Schnittstelle bekannt.");
inline constexpr const char* MSG_SEARCH_CANCELLED = QT_TRANSLATE_NOOP("LinkMessages", "Die Suche wurde abgebrochen.");

// Why a port could not be opened; %1 is the port as PortDisplayName gives it.
inline constexpr const char* MSG_PORT_MISSING = QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 ist nicht vorhanden.");
// Arguments: the port, the holding process's id and name.
inline constexpr const char* MSG_PORT_BUSY_NAMED =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 wird von einem anderen Programm benutzt (Prozess %2, %3).");
inline constexpr const char* MSG_PORT_BUSY_PID =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 wird von einem anderen Programm benutzt (Prozess %2).");
inline constexpr const char* MSG_PORT_BUSY = QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 wird von einem anderen Programm benutzt.");
// The system hides who holds the port, but a modem manager runs, which probes
// every newly plugged adapter for a few seconds. Argument %2: its process id.
inline constexpr const char* MSG_PORT_BUSY_PROBED =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 wird von einem anderen Programm benutzt, wahrscheinlich von "
                                      "ModemManager (Prozess %2), das neu angeschlossene Geräte einige Sekunden lang prüft. "
                                      "Bitte versuchen Sie es gleich noch einmal.");
// Argument %2: the device's group, which may open it.
inline constexpr const char* MSG_PORT_GROUP =
    QT_TRANSLATE_NOOP("LinkMessages", "Keine Berechtigung für die Schnittstelle %1: Der Benutzer muss zur Gruppe \"%2\" "
                                      "gehören (sudo usermod -aG %2 BENUTZER, danach neu anmelden).");
// Argument %2: the device's owner.
inline constexpr const char* MSG_PORT_OWNER =
    QT_TRANSLATE_NOOP("LinkMessages", "Keine Berechtigung für die Schnittstelle %1: Sie ist nur für den Benutzer %2 freigegeben.");
// Argument %2: the system's message.
inline constexpr const char* MSG_PORT_DENIED = QT_TRANSLATE_NOOP("LinkMessages", "Keine Berechtigung für die Schnittstelle %1 (%2).");
inline constexpr const char* MSG_PORT_LOCK_NAME =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 kann nicht geöffnet werden: Der Name ihrer Sperrdatei wäre länger, "
                                      "als das System erlaubt. Bitte geben Sie die Schnittstelle mit einem kürzeren Pfad an.");
inline constexpr const char* MSG_PORT_UNUSABLE = QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 kann nicht geöffnet werden (%2).");
// A path that can never be a serial port; %2 is one of the PORT_IS_ texts.
inline constexpr const char* MSG_PORT_NOT_SERIAL = QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 kann nicht benutzt werden: %2");
inline constexpr const char* PORT_IS_FILE = QT_TRANSLATE_NOOP("LinkMessages", "Das ist eine gewöhnliche Datei, keine serielle Schnittstelle.");
inline constexpr const char* PORT_IS_FOLDER = QT_TRANSLATE_NOOP("LinkMessages", "Das ist ein Ordner, keine serielle Schnittstelle.");
inline constexpr const char* PORT_IS_NO_DEVICE = QT_TRANSLATE_NOOP("LinkMessages", "Das ist keine Gerätedatei, also keine serielle Schnittstelle.");
inline constexpr const char* PORT_IS_NO_TERMINAL = QT_TRANSLATE_NOOP("LinkMessages", "Das Gerät ist kein Terminal, also keine serielle Schnittstelle.");
inline constexpr const char* PORT_IS_CONTROLLING_TERMINAL =
    QT_TRANSLATE_NOOP("LinkMessages", "Das ist das Terminal, in dem das Programm läuft, keine serielle Schnittstelle.");
// Another transfer or series of this program holds the port, in this process
// or another. Arguments %2 and %3: the holding process's id and name.
inline constexpr const char* MSG_PORT_CLAIMED_NAMED = QT_TRANSLATE_NOOP(
    "LinkMessages", "Die Schnittstelle %1 ist belegt: Eine andere Übertragung oder Serie dieses Programms benutzt sie (Prozess %2, %3).");
inline constexpr const char* MSG_PORT_CLAIMED =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Schnittstelle %1 ist belegt: Eine andere Übertragung oder Serie dieses Programms benutzt sie.");

// Whether a port can be opened now, as the table of tolvarin-cli ports shows
// it to people (its tsv and json forms carry fixed keys instead).
inline constexpr const char* ACCESS_FREE = QT_TRANSLATE_NOOP("LinkMessages", "frei");
inline constexpr const char* ACCESS_BUSY = QT_TRANSLATE_NOOP("LinkMessages", "belegt");
inline constexpr const char* ACCESS_FORBIDDEN = QT_TRANSLATE_NOOP("LinkMessages", "keine Berechtigung");
inline constexpr const char* ACCESS_MISSING = QT_TRANSLATE_NOOP("LinkMessages", "nicht vorhanden");
inline constexpr const char* ACCESS_UNUSABLE = QT_TRANSLATE_NOOP("LinkMessages", "nicht nutzbar");

// A port on the network (socket://, rfc2217://); %1 is its name, %2 the host.
inline constexpr const char* MSG_NET_MALFORMED = QT_TRANSLATE_NOOP(
    "LinkMessages", "Die Netzwerk-Schnittstelle %1 ist ungültig: Erwartet wird socket://RECHNER:PORT oder rfc2217://RECHNER:PORT "
                    "(eine IPv6-Adresse in eckigen Klammern), PORT von 1 bis 65535.");
inline constexpr const char* MSG_NET_UNAVAILABLE =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Netzwerk-Schnittstelle %1 kann nicht benutzt werden: Dieses Programm wurde ohne Netzwerkunterstützung gebaut.");
inline constexpr const char* MSG_NET_UNKNOWN_HOST =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Der Rechnername \"%2\" ist unbekannt.");
// Argument %3: the seconds waited.
inline constexpr const char* MSG_NET_LOOKUP_TIMEOUT = QT_TRANSLATE_NOOP(
    "LinkMessages", "Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Der Rechnername \"%2\" wurde nicht innerhalb von %3 Sekunden aufgelöst.");
inline constexpr const char* MSG_NET_REFUSED =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Der Rechner hat die Verbindung abgelehnt.");
// Argument %2: the seconds waited.
inline constexpr const char* MSG_NET_TIMEOUT =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Keine Antwort innerhalb von %2 Sekunden.");
// Argument %2: the system's message.
inline constexpr const char* MSG_NET_FAILED = QT_TRANSLATE_NOOP("LinkMessages", "Die Netzwerk-Schnittstelle %1 ist nicht erreichbar (%2).");
inline constexpr const char* MSG_NET_NO_COMPORT = QT_TRANSLATE_NOOP(
    "LinkMessages", "Die Netzwerk-Schnittstelle %1 kann die Leitung nicht einstellen: Der Gerätedienst beherrscht RFC 2217 nicht.");
inline constexpr const char* MSG_NET_DROPPED =
    QT_TRANSLATE_NOOP("LinkMessages", "Die Verbindung zur Netzwerk-Schnittstelle %1 wurde unterbrochen.");
