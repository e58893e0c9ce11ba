<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Info über tolvarin</source>
        <translation>About tolvarin</translation>
    </message>
    <message>
        <source>Tolvarin, Version %1</source>
        <translation>Tolvarin, version %1</translation>
    </message>
</context>
<context>
    <name>CCompareDlg</name>
    <message>
        <source>Vergleich mit %1</source>
        <translation>Comparison with %1</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Dieses Dokument</source>
        <translation>This document</translation>
    </message>
    <message>
        <source>reservierte Bits</source>
        <translation>reserved bits</translation>
    </message>
    <message>
        <source>Keine Unterschiede: beide Konfigurationen sind gleich.</source>
        <translation>No differences: both configurations are the same.</translation>
    </message>
    <message>
        <source>Vor dem Schreiben</source>
        <translation>Before Writing</translation>
    </message>
    <message>
        <source>Kein Wert ändert sich im Gerät.</source>
        <translation>No value changes in the unit.</translation>
    </message>
    <message>
        <source>1 Wert ändert sich im Gerät:</source>
        <translation>1 value changes in the unit:</translation>
    </message>
    <message>
        <source>%1 Werte ändern sich im Gerät:</source>
        <translation>%1 values change in the unit:</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Write</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Geben Sie bitte eine ganze Zahl ein.</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>Geben Sie bitte eine ganze Zahl zwischen %1 und %2 ein.</source>
        <translation>Please enter a whole number between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Handbuch – %1</source>
        <translation>Manual – %1</translation>
    </message>
    <message>
        <source>Das Handbuch wurde nicht gefunden. Gesucht in:
%1</source>
        <translation>The manual was not found. Looked in:
%1</translation>
    </message>
    <message>
        <source>&amp;Suchen:</source>
        <translation>&amp;Find:</translation>
    </message>
</context>
<context>
    <name>CJournalDlg</name>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Sicherung ö&amp;ffnen</source>
        <translation>&amp;Open Backup</translation>
    </message>
    <message>
        <source>Mit Dokument &amp;vergleichen</source>
        <translation>&amp;Compare with Document</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu	Strg+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>Erstellt ein neues Dokument.
Neu</source>
        <translation>Creates a new document.
New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...	Strg+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Dokument.
Öffnen</source>
        <translation>Opens an existing document.
Open</translation>
    </message>
    <message>
        <source>S&amp;peichern	Strg+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Speichert das aktive Dokument.
Speichern</source>
        <translation>Saves the active document.
Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Speichert das aktive Dokument unter neuem Namen.
Speichern unter</source>
        <translation>Saves the active document under a new name.
Save As</translation>
    </message>
    <message>
        <source>E&amp;xportieren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Schreibt das aktive Dokument als lesbaren Text.
Exportieren</source>
        <translation>Writes the active document as readable text.
Export</translation>
    </message>
    <message>
        <source>I&amp;mportieren...</source>
        <translation>I&amp;mport...</translation>
    </message>
    <message>
        <source>Übernimmt die Werte eines Textes (vollständig oder Vorlage) in das aktive Dokument.
Importieren</source>
        <translation>Takes the values of a text (complete or template) into the active document.
Import</translation>
    </message>
    <message>
        <source>&amp;Vergleichen mit...</source>
        <translation>&amp;Compare With...</translation>
    </message>
    <message>
        <source>Vergleicht das aktive Dokument mit einer Datei, einem Text oder dem Gerät.
Vergleichen</source>
        <translation>Compares the active document with a file, a text or the unit.
Compare</translation>
    </message>
    <message>
        <source>Konfiguration &amp;lesen</source>
        <translation>&amp;Read Configuration</translation>
    </message>
    <message>
        <source>Konfiguration &amp;schreiben</source>
        <translation>&amp;Write Configuration</translation>
    </message>
    <message>
        <source>Sicherung &amp;zurückschreiben…</source>
        <translation>Res&amp;tore Backup…</translation>
    </message>
    <message>
        <source>Schreibt eine Sicherung der Gerätekonfiguration in das Gerät zurück.
Sicherung zurückschreiben</source>
        <translation>Writes a backup of the unit&apos;s configuration back to the unit.
Restore Backup</translation>
    </message>
    <message>
        <source>&amp;Drucken...	Strg+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>Druckt das aktive Dokument.
Drucken</source>
        <translation>Prints the active document.
Print</translation>
    </message>
    <message>
        <source>Sei&amp;tenansicht</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Zeigt ganze Seiten an.
Seitenansicht</source>
        <translation>Shows whole pages.
Print Preview</translation>
    </message>
    <message>
        <source>Drucker&amp;einrichtung...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>Ändert den Drucker und die Druckoptionen.
Druckereinrichtung</source>
        <translation>Changes the printer and the printing options.
Print Setup</translation>
    </message>
    <message>
        <source>Letzte Datei</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>Öffnet dieses Dokument.</source>
        <translation>Opens this document.</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Verläßt die Anwendung; fragt, ob Dokumente gespeichert werden sollen.
Beenden</source>
        <translation>Quits the application; asks whether documents should be saved.
Exit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig	Strg+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Wiederholen	Strg+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>S&amp;tatusleiste</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Blendet die Statusleiste ein oder aus.
Statusleiste ein-/ausschalten</source>
        <translation>Shows or hides the status bar.
Toggle Status Bar</translation>
    </message>
    <message>
        <source>Inf&amp;o über tolvarin...</source>
        <translation>&amp;About tolvarin...</translation>
    </message>
    <message>
        <source>Zeigt Programm-Informationen, Versionsnummer und Copyright an.
Info</source>
        <translation>Shows program information, version number and copyright.
About</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Änderungen in %1 speichern?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>

Soll diese Sicherung jetzt in das Gerät zurückgeschrieben werden?</source>
        <translation>

Write this backup back to the unit now?</translation>
    </message>
    <message>
        <source>Konfiguration lesen</source>
        <translation>Read configuration</translation>
    </message>
    <message>
        <source> Trotzdem schreiben?</source>
        <translation> Write anyway?</translation>
    </message>
    <message>
        <source>Änderung auf Seite %1</source>
        <translation>Change on page %1</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Nichts rückgängig zu machen.</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Nichts zu wiederholen.</source>
        <translation>Nothing to redo.</translation>
    </message>
    <message>
        <source>Die PIN in den Text aufnehmen?</source>
        <translation>Include the PIN in the text?</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importieren von %1</source>
        <translation>Import of %1</translation>
    </message>
    <message>
        <source>Dieser Parameter hat kein Eingabefeld.</source>
        <translation>This parameter has no input field.</translation>
    </message>
    <message>
        <source>Vergleichen mit</source>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>Diese Sicherung in das Gerät schreiben?

Station: %1
Gesichert am: %2

Die Konfiguration im Gerät wird dadurch ersetzt.</source>
        <translation>Write this backup to the unit?

Station: %1
Backed up on: %2

This replaces the configuration in the unit.</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm:ss</source>
        <translation>yyyy-MM-dd HH:mm:ss</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.
%2</source>
        <translation>The file %1 cannot be read.
%2</translation>
    </message>
    <message>
        <source>%1 kann nicht übernommen werden:
%2</source>
        <translation>%1 cannot be applied:
%2</translation>
    </message>
    <message>
        <source>Die Datei %1 wurde außerhalb des Programms geändert.</source>
        <translation>The file %1 was changed outside the program.</translation>
    </message>
    <message>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Blendet die Symbolleiste ein oder aus.
Symbolleiste ein-/ausschalten</source>
        <translation>Shows or hides the toolbar.
Toggle Toolbar</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>&amp;Geänderte Werte hervorheben</source>
        <translation>&amp;Highlight Changed Values</translation>
    </message>
    <message>
        <source>Markiert die Werte, die vom Vergleichsstand abweichen.
Geänderte Werte hervorheben</source>
        <translation>Marks the values that differ from the state compared with.
Highlight changed values</translation>
    </message>
    <message>
        <source>&amp;Vergleichen mit</source>
        <translation>&amp;Compare With</translation>
    </message>
    <message>
        <source>&amp;Standardwerten</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Vergleicht die Werte mit den Standardwerten der Parametertabelle.
Standardwerte</source>
        <translation>Compares the values with the parameter table&apos;s defaults.
Defaults</translation>
    </message>
    <message>
        <source>&amp;letztem Stand (geöffnet, gespeichert, gelesen)</source>
        <translation>&amp;Last State (Opened, Saved or Read)</translation>
    </message>
    <message>
        <source>Vergleicht die Werte mit der zuletzt geöffneten, gespeicherten oder gelesenen Konfiguration.
Letzter Stand</source>
        <translation>Compares the values with the configuration as last opened, saved or read.
Last state</translation>
    </message>
    <message>
        <source>Geänderte Werte: %1</source>
        <translation>Changed values: %1</translation>
    </message>
    <message>
        <source>Ser&amp;ienprogrammierung…</source>
        <translation>Ser&amp;ies Programming…</translation>
    </message>
    <message>
        <source>Programmiert Gerät für Gerät nach einer Tabelle, mit diesem Dokument als Grundlage.
Serienprogrammierung</source>
        <translation>Programs unit after unit from a table, with this document as the base.
Series Programming</translation>
    </message>
    <message>
        <source>&amp;Suchen…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>Sucht einen Parameter nach Beschreibung, Ort, Wert oder Nummer.
Suchen</source>
        <translation>Finds a parameter by its description, place, value or number.
Find</translation>
    </message>
    <message>
        <source>&amp;Handbuch</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Öffnet das Handbuch an der Stelle, an der Sie arbeiten.
Handbuch</source>
        <translation>Opens the manual at the place you are working in.
Manual</translation>
    </message>
    <message>
        <source>Ve&amp;rlauf…</source>
        <translation>&amp;History…</translation>
    </message>
    <message>
        <source>Listet jeden Schreibvorgang in ein Gerät.
Verlauf</source>
        <translation>Lists every write to a unit.
History</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Womit soll das Dokument verglichen werden?

Mit einer Datei (.tvc oder Text) oder mit der Konfiguration im Gerät.</source>
        <translation>What should the document be compared with?

With a file (.tvc or text) or with the configuration in the unit.</translation>
    </message>
    <message>
        <source>Mit &amp;Datei…</source>
        <translation>With &amp;File…</translation>
    </message>
    <message>
        <source>Mit &amp;Gerät</source>
        <translation>With &amp;Unit</translation>
    </message>
    <message>
        <source>&amp;Alle Parameter</source>
        <translation>&amp;All Parameters</translation>
    </message>
    <message>
        <source>Zeigt alle Parameter in einer Tabelle, zum Filtern, Sortieren, Kopieren und Bearbeiten.
Alle Parameter</source>
        <translation>Shows all parameters in one table, to filter, sort, copy and edit.
All Parameters</translation>
    </message>
    <message>
        <source>Liste lee&amp;ren</source>
        <translation>Clear &amp;List</translation>
    </message>
    <message>
        <source>Entfernt alle Dateien aus der Liste der zuletzt geöffneten.
Liste leeren</source>
        <translation>Removes every file from the list of recently opened ones.
Clear List</translation>
    </message>
</context>
<context>
    <name>CParamTableDlg</name>
    <message>
        <source>Alle Parameter</source>
        <translation>All Parameters</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Beschreibung, Seite, Wert oder Nummer</source>
        <translation>Description, page, value or number</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CParamTableModel</name>
    <message>
        <source>geändert</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Geändert</source>
        <translation>Changed</translation>
    </message>
</context>
<context>
    <name>CPrintStatusDlg</name>
    <message>
        <source>- Beratung
  - Projektierung
    - Realisierung</source>
        <translation>- Consulting
  - Planning
    - Implementation</translation>
    </message>
    <message>
        <source>Das Dokument wird für die Ausgabe vorbereitet.</source>
        <translation>The document is being prepared for output.</translation>
    </message>
    <message>
        <source>Bearbeitete Seite:</source>
        <translation>Page in progress:</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CProgressDlg</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 %  ·  %2 von %3 Bytes</source>
        <translation>%1 %  ·  %2 of %3 bytes</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>CPropertyPageADWandler</name>
    <message>
        <source>A/D Wandler</source>
        <translation>A/D Converter</translation>
    </message>
    <message>
        <source>Kurzbezeichnung:</source>
        <translation>Short name:</translation>
    </message>
    <message>
        <source>Teilerfaktor:</source>
        <translation>Divisor:</translation>
    </message>
    <message>
        <source>Eingang 1</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>Eingang 2</source>
        <translation>Input 2</translation>
    </message>
</context>
<context>
    <name>CPropertyPageAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>CPropertyPageAudio</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Lautsprecher AUS bei ankommenden Anrufen</source>
        <translation>Loudspeaker OFF on incoming calls</translation>
    </message>
    <message>
        <source>RX Unterdrückung</source>
        <translation>RX suppression</translation>
    </message>
    <message>
        <source>TX Unterdrückung</source>
        <translation>TX suppression</translation>
    </message>
    <message>
        <source>vollduplex</source>
        <translation>Full duplex</translation>
    </message>
    <message>
        <source>Mikrofon Empfindlichkeit:</source>
        <translation>Microphone sensitivity:</translation>
    </message>
    <message>
        <source>Lautsprecher Lautstärke:</source>
        <translation>Loudspeaker volume:</translation>
    </message>
    <message>
        <source>Raumakustik:</source>
        <translation>Room acoustics:</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>DSP Initsequenz</source>
        <translation>DSP init sequence</translation>
    </message>
    <message>
        <source>DSP REG0:</source>
        <translation>DSP REG0:</translation>
    </message>
    <message>
        <source>DSP REG1:</source>
        <translation>DSP REG1:</translation>
    </message>
    <message>
        <source>DSP REG2:</source>
        <translation>DSP REG2:</translation>
    </message>
    <message>
        <source>DSP REG3:</source>
        <translation>DSP REG3:</translation>
    </message>
</context>
<context>
    <name>CPropertyPagePTZ</name>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>VISCA Systembus</source>
        <translation>VISCA system bus</translation>
    </message>
    <message>
        <source>1. VISCA Gerät verknüpfen mit:</source>
        <translation>Link VISCA device 1 with:</translation>
    </message>
    <message>
        <source>2. VISCA Gerät verknüpfen mit:</source>
        <translation>Link VISCA device 2 with:</translation>
    </message>
    <message>
        <source>3. VISCA Gerät verknüpfen mit:</source>
        <translation>Link VISCA device 3 with:</translation>
    </message>
    <message>
        <source>4. VISCA Gerät verknüpfen mit:</source>
        <translation>Link VISCA device 4 with:</translation>
    </message>
    <message>
        <source>Schwenkneigekopf verknüpfen mit:</source>
        <translation>Link pan/tilt head with:</translation>
    </message>
</context>
<context>
    <name>CPropertyPageRelais</name>
    <message>
        <source>Relais</source>
        <translation>Relays</translation>
    </message>
    <message>
        <source>Relais 1 EIN</source>
        <translation>Relay 1 ON</translation>
    </message>
    <message>
        <source>Relais 2 EIN</source>
        <translation>Relay 2 ON</translation>
    </message>
    <message>
        <source>Relais 3 EIN</source>
        <translation>Relay 3 ON</translation>
    </message>
    <message>
        <source>Relais Timer:</source>
        <translation>Relay timer:</translation>
    </message>
    <message>
        <source>in 100 ms</source>
        <translation>in 100 ms</translation>
    </message>
    <message>
        <source>Einschaltzustand</source>
        <translation>Power-on state</translation>
    </message>
    <message>
        <source>Relaistexte</source>
        <translation>Relay texts</translation>
    </message>
    <message>
        <source>EIN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Relais 1</source>
        <translation>Relay 1</translation>
    </message>
    <message>
        <source>Relais 2</source>
        <translation>Relay 2</translation>
    </message>
    <message>
        <source>Relais 3</source>
        <translation>Relay 3</translation>
    </message>
</context>
<context>
    <name>CPropertyPageSystem</name>
    <message>
        <source>Das Paßwort und die Paßwortbestätigung stimmen nicht überein!
Bitte geben Sie das Paßwort und die Bestätigung erneut ein.</source>
        <translation>The password and its confirmation do not match.
Please enter the password and the confirmation again.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>automatische Rufannahme</source>
        <translation>Answer calls automatically</translation>
    </message>
    <message>
        <source>nur Videoanrufe beantworten</source>
        <translation>Answer video calls only</translation>
    </message>
    <message>
        <source>Pin verwenden</source>
        <translation>Use PIN</translation>
    </message>
    <message>
        <source>Verbindungen auf 10 Minuten begrenzen</source>
        <translation>Limit connections to 10 minutes</translation>
    </message>
    <message>
        <source>Stationsname:</source>
        <translation>Station name:</translation>
    </message>
    <message>
        <source>Videokanal bei ankommendem Ruf:</source>
        <translation>Video channel on incoming call:</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Bestätigung:</source>
        <translation>Confirmation:</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>OSD-Initsequenz</source>
        <translation>OSD init sequence</translation>
    </message>
    <message>
        <source>Clear:</source>
        <translation>Clear:</translation>
    </message>
    <message>
        <source>Display Control:</source>
        <translation>Display Control:</translation>
    </message>
    <message>
        <source>Video Signal Method:</source>
        <translation>Video Signal Method:</translation>
    </message>
    <message>
        <source>Display Position Control:</source>
        <translation>Display Position Control:</translation>
    </message>
    <message>
        <source>Level Control:</source>
        <translation>Level Control:</translation>
    </message>
    <message>
        <source>OSC-Method:</source>
        <translation>OSC-Method:</translation>
    </message>
    <message>
        <source>Internal Video Signal Col. Control:</source>
        <translation>Internal Video Signal Col. Control:</translation>
    </message>
</context>
<context>
    <name>CPropertyPageTaster</name>
    <message>
        <source>Taster</source>
        <translation>Buttons</translation>
    </message>
</context>
<context>
    <name>CPropertyPageVideo</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Eingang 1</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>Eingang 2</source>
        <translation>Input 2</translation>
    </message>
    <message>
        <source>Videokanal nach Einschalten:</source>
        <translation>Video channel after power-on:</translation>
    </message>
    <message>
        <source>Kanalkonfiguration</source>
        <translation>Channel configuration</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>A/D Wandler einblenden</source>
        <translation>Show A/D converter</translation>
    </message>
    <message>
        <source>int. Kamera:</source>
        <translation>Internal camera:</translation>
    </message>
    <message>
        <source>ext. Kamera1:</source>
        <translation>External camera 1:</translation>
    </message>
    <message>
        <source>ext. Kamera2:</source>
        <translation>External camera 2:</translation>
    </message>
    <message>
        <source>ext. Kamera3:</source>
        <translation>External camera 3:</translation>
    </message>
</context>
<context>
    <name>CPropertySubPageAlarm</name>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Rufnummer wählen</source>
        <translation>Dial number</translation>
    </message>
    <message>
        <source>nur Telefon (kein Bildtelefon)</source>
        <translation>Phone only (no video phone)</translation>
    </message>
    <message>
        <source>Kamerabild bei Verbindungsaufbau</source>
        <translation>Camera picture when connecting</translation>
    </message>
    <message>
        <source>Lautsprecher ein</source>
        <translation>Loudspeaker on</translation>
    </message>
    <message>
        <source>alternative Rufnummer wählen</source>
        <translation>Dial alternative number</translation>
    </message>
    <message>
        <source>Text bei Alarm:</source>
        <translation>Text on alarm:</translation>
    </message>
    <message>
        <source>Text sonst:</source>
        <translation>Text otherwise:</translation>
    </message>
    <message>
        <source>Videokanal während Verbindung:</source>
        <translation>Video channel during connection:</translation>
    </message>
    <message>
        <source>ohne Verbindung:</source>
        <translation>without connection:</translation>
    </message>
</context>
<context>
    <name>CPropertySubPageTaster</name>
    <message>
        <source>Taster %1</source>
        <translation>Button %1</translation>
    </message>
    <message>
        <source>LED EIN</source>
        <translation>LED ON</translation>
    </message>
    <message>
        <source>Rufnummer wählen:</source>
        <translation>Dial number:</translation>
    </message>
    <message>
        <source>nur Telefon (kein Bildtelefon)</source>
        <translation>Phone only (no video phone)</translation>
    </message>
    <message>
        <source>Kamerabild bei Verbindungsaufbau</source>
        <translation>Camera picture when connecting</translation>
    </message>
    <message>
        <source>alternative Rufnummer:</source>
        <translation>Alternative number:</translation>
    </message>
    <message>
        <source>blinken</source>
        <translation>flashing</translation>
    </message>
    <message>
        <source>Videokanal während Verbindung:</source>
        <translation>Video channel during connection:</translation>
    </message>
    <message>
        <source>ohne Verbindung:</source>
        <translation>without connection:</translation>
    </message>
    <message>
        <source>Infoline 1:</source>
        <translation>Info line 1:</translation>
    </message>
    <message>
        <source>Max. 12 Zeichen</source>
        <translation>Max. 12 characters</translation>
    </message>
    <message>
        <source>Infoline 2:</source>
        <translation>Info line 2:</translation>
    </message>
    <message>
        <source>Max. 24 Zeichen</source>
        <translation>Max. 24 characters</translation>
    </message>
</context>
<context>
    <name>CSearchBar</name>
    <message>
        <source>Kein Parameter gefunden.</source>
        <translation>No parameter found.</translation>
    </message>
    <message>
        <source>Beschreibung, Ort, Wert oder Parameternummer</source>
        <translation>Description, place, value or parameter number</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Suche schließen (Esc)</source>
        <translation>Close the search (Esc)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>CSeriesDlg</name>
    <message>
        <source>Die Tabelle %1 kann nicht gelesen werden.
%2</source>
        <translation>The table %1 cannot be read.
%2</translation>
    </message>
    <message>
        <source>Serienprogrammierung</source>
        <translation>Series Programming</translation>
    </message>
    <message>
        <source>Tabelle:</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>&amp;Tabelle wählen…</source>
        <translation>Choose &amp;Table…</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Nach dem Schreiben &amp;prüfen</source>
        <translation>&amp;Verify after writing</translation>
    </message>
    <message>
        <source>Sc&amp;hnelle Übertragung</source>
        <translation>&amp;Fast transfer</translation>
    </message>
    <message>
        <source>z. B. 29,30</source>
        <translation>e.g. 29,30</translation>
    </message>
    <message>
        <source>Parameter-IDs, deren Werte jedes Gerät behält (aus dem gelesenen Gerät)</source>
        <translation>Parameter ids whose values each unit keeps (from the unit as read)</translation>
    </message>
    <message>
        <source>&amp;Behalten (IDs):</source>
        <translation>&amp;Keep (ids):</translation>
    </message>
    <message>
        <source>Nächstes Gerät erkennen, wenn das vorige &amp;abgezogen ist</source>
        <translation>Detect the next unit when the previous one is &amp;unplugged</translation>
    </message>
    <message>
        <source>Nächstes Gerät mit der Schaltfläche „Nächstes Gerät“ bestäti&amp;gen</source>
        <translation>Confirm the next unit with the “Next Unit” &amp;button</translation>
    </message>
    <message>
        <source>P&amp;rotokoll:</source>
        <translation>&amp;Log:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Fortsetzen</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>Überspringt die Zeilen, die das Protokoll als ok führt.</source>
        <translation>Skips the rows that the log has as ok.</translation>
    </message>
    <message>
        <source>&amp;Nächstes Gerät</source>
        <translation>&amp;Next Unit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>wartet</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>liest</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>schreibt</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>prüft</source>
        <translation>verifying</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>error</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>übersprungen</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Behalten: „%1“ ist keine Parameter-ID.</source>
        <translation>Keep: “%1” is no parameter id.</translation>
    </message>
    <message>
        <source>Behalten: Parameter %1 setzt die Tabelle in der Spalte „%2“.</source>
        <translation>Keep: the table sets parameter %1 in the column “%2”.</translation>
    </message>
    <message>
        <source>Bitte ein Protokoll angeben.</source>
        <translation>Please give a log.</translation>
    </message>
    <message>
        <source>Die Serie endet nach dem laufenden Schritt …</source>
        <translation>The series ends after the current step …</translation>
    </message>
    <message>
        <source>Die Serienprogrammierung läuft noch. Nach dem laufenden Schritt beenden und das Fenster schließen?</source>
        <translation>Series programming is still running. End it after the current step and close the window?</translation>
    </message>
    <message>
        <source>N&amp;ur prüfen</source>
        <translation>C&amp;heck only</translation>
    </message>
    <message>
        <source>Liest jedes Gerät und vergleicht es mit seiner Zeile (nach dem Stationsnamen); nichts wird geschrieben.</source>
        <translation>Reads each unit and compares it with its row (by the station name); nothing is written.</translation>
    </message>
    <message>
        <source>&amp;Erfassen…</source>
        <translation>C&amp;apture…</translation>
    </message>
    <message>
        <source>Liest jedes angeschlossene Gerät in eine neue Tabelle, bis Sie abbrechen; nichts wird geschrieben.</source>
        <translation>Reads each connected unit into a new table until you cancel; nothing is written.</translation>
    </message>
    <message>
        <source>erfasst</source>
        <translation>captured</translation>
    </message>
    <message>
        <source>z. B. /dev/ttyUSB1; /dev/ttyUSB2</source>
        <translation>e.g. /dev/ttyUSB1; /dev/ttyUSB2</translation>
    </message>
    <message>
        <source>Je Schnittstelle ein Gerät zugleich, neben der Schnittstelle aus den Einstellungen; jede nimmt die nächste freie Zeile.</source>
        <translation>One unit at a time on each port, besides the port of the settings; each takes the next free row.</translation>
    </message>
    <message>
        <source>&amp;Weitere Schnittstellen:</source>
        <translation>&amp;More ports:</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Zeile</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Tabelle: %1 von %2 Zeilen ok, %3 mit Fehler</source>
        <translation>Table: %1 of %2 rows ok, %3 with errors</translation>
    </message>
</context>
<context>
    <name>CSetupDlg</name>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start des Programms.</source>
        <translation>Takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source> – nicht vorhanden</source>
        <translation> – not present</translation>
    </message>
    <message>
        <source> – keine serielle Schnittstelle</source>
        <translation> – not a serial port</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Anschlußeinstellungen</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>Druckränder</source>
        <translation>Print margins</translation>
    </message>
    <message>
        <source>Übertragung</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Wartet nur auf die erwartete Antwort des Geräts. Bei jeder Störung geht die Übertragung mit normaler Geschwindigkeit weiter.</source>
        <translation>Waits only for the unit&apos;s expected reply. On any disturbance the transfer continues at normal speed.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ordner für Sicherungen</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>Serieller &amp;Anschluß:</source>
        <translation>Serial &amp;port:</translation>
    </message>
    <message>
        <source>Gerät &amp;suchen</source>
        <translation>Find &amp;unit</translation>
    </message>
    <message>
        <source>&amp;Links:</source>
        <translation>&amp;Left:</translation>
    </message>
    <message>
        <source>&amp;Rechts:</source>
        <translation>&amp;Right:</translation>
    </message>
    <message>
        <source>&amp;Oben:</source>
        <translation>&amp;Top:</translation>
    </message>
    <message>
        <source>&amp;Unten:</source>
        <translation>&amp;Bottom:</translation>
    </message>
    <message>
        <source>Vor dem Schreiben s&amp;ichern</source>
        <translation>Bac&amp;k up before writing</translation>
    </message>
    <message>
        <source>Nach dem Schreiben &amp;prüfen</source>
        <translation>&amp;Verify after writing</translation>
    </message>
    <message>
        <source>Ordner für Sic&amp;herungen:</source>
        <translation>Backup &amp;folder:</translation>
    </message>
    <message>
        <source>&amp;Durchsuchen...</source>
        <translation>Bro&amp;wse...</translation>
    </message>
    <message>
        <source>Schnelle Ü&amp;bertragung (experimentell)</source>
        <translation>Fast tr&amp;ansfer (experimental)</translation>
    </message>
    <message>
        <source>Spra&amp;che</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>&amp;Suche abbrechen</source>
        <translation>Cancel &amp;search</translation>
    </message>
    <message>
        <source>Vor dem Schreiben die Änderungen &amp;zeigen</source>
        <translation>Show &amp;changes before writing</translation>
    </message>
    <message>
        <source>Liest das Gerät vor dem Schreiben und fragt mit der Liste der Werte, die sich ändern. Mit einer Sicherung geschieht das immer.</source>
        <translation>Reads the unit before writing and asks, listing the values that change. With a backup this always happens.</translation>
    </message>
    <message>
        <source>Jeden Schreibvorgang im &amp;Verlauf festhalten</source>
        <translation>Keep every write in the &amp;journal</translation>
    </message>
    <message>
        <source>Ordner für de&amp;n Verlauf:</source>
        <translation>J&amp;ournal folder:</translation>
    </message>
</context>
<context>
    <name>CSubPropertyPage</name>
    <message>
        <source>Defa&amp;ult</source>
        <translation>&amp;Default</translation>
    </message>
</context>
<context>
    <name>CTolvarinApp</name>
    <message>
        <source>Der Drucker %1 wurde nicht gefunden.</source>
        <translation>The printer %1 was not found.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet.</source>
        <translation>No printer is set up.</translation>
    </message>
    <message>
        <source>Einträge in der Systemregistrierung wurden entfernt, und die INI-Datai (falls vorhanden) wurde gelöscht.</source>
        <translation>Entries in the system registry were removed, and the INI file (if any) was deleted.</translation>
    </message>
    <message>
        <source>Es wurde nicht jeder Eintrag in der Systemregistrierung (oder die ganze INI-Datei) entfernt.</source>
        <translation>Not every entry in the system registry (or the whole INI file) was removed.</translation>
    </message>
</context>
<context>
    <name>CTolvarinDoc</name>
    <message>
        <source>%1 ist %2 Bytes lang. Beim Speichern wird die Datei auf %3 Bytes gekürzt, die Bytes dahinter gehen verloren. Trotzdem speichern?</source>
        <translation>%1 is %2 bytes long. Saving shortens the file to %3 bytes; the bytes after that are lost. Save anyway?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Dateityp Tolvar (*.tvc)</source>
        <translation>Tolvarin configuration (*.tvc)</translation>
    </message>
    <message>
        <source>Die Datei wurde außerhalb des Programms geändert. Trotzdem speichern?</source>
        <translation>The file was changed outside the program. Save anyway?</translation>
    </message>
    <message>
        <source>Neu laden</source>
        <translation>Reload</translation>
    </message>
</context>
<context>
    <name>CTolvarinView</name>
    <message>
        <source>Änderung auf Seite %1</source>
        <translation>Change on page %1</translation>
    </message>
    <message>
        <source>Default auf Seite %1</source>
        <translation>Default on page %1</translation>
    </message>
    <message>
        <source>Der Drucker kann nicht angesprochen werden.</source>
        <translation>The printer cannot be reached.</translation>
    </message>
    <message>
        <source>Die Seitenränder lassen keinen Platz für den Bericht.</source>
        <translation>The page margins leave no room for the report.</translation>
    </message>
    <message>
        <source>Standardwert für %1</source>
        <translation>Default for %1</translation>
    </message>
    <message>
        <source>Wert von vorher für %1</source>
        <translation>Previous value for %1</translation>
    </message>
    <message>
        <source>Auf Standardwert zurücksetzen</source>
        <translation>Reset to Default</translation>
    </message>
    <message>
        <source>Wert von vorher wiederherstellen</source>
        <translation>Restore Previous Value</translation>
    </message>
    <message>
        <source>Dieser Parameter hat kein Eingabefeld.</source>
        <translation>This parameter has no input field.</translation>
    </message>
    <message>
        <source>„%1“ ist keine der Möglichkeiten dieses Parameters.</source>
        <translation>&quot;%1&quot; is none of this parameter&apos;s choices.</translation>
    </message>
    <message>
        <source>%1 in der Tabelle aller Parameter</source>
        <translation>%1 in the table of all parameters</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1: Unerwartetes Dateiformat.</source>
        <translation>%1: Unexpected file format.</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli new DATEI [--force]
Schreibt eine neue Konfiguration mit den Vorgabewerten nach DATEI.
Eine vorhandene Datei wird nur mit --force ersetzt.</source>
        <translation>Usage: tolvarin-cli new FILE [--force]
Writes a new configuration with the default values to FILE.
An existing file is replaced only with --force.</translation>
    </message>
    <message>
        <source>Parameter %1 (%2)</source>
        <translation>Parameter %1 (%2)</translation>
    </message>
    <message>
        <source>erwartet: %1</source>
        <translation>expects: %1</translation>
    </message>
    <message>
        <source>erwartet eine ganze Zahl von 0 bis %1</source>
        <translation>expects a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>new erwartet genau eine Datei</source>
        <translation>new expects exactly one file</translation>
    </message>
    <message>
        <source>%1: Die Datei existiert bereits (mit --force ersetzen).</source>
        <translation>%1: The file already exists (replace it with --force).</translation>
    </message>
    <message>
        <source>Warnung: keine gültige Installations-PIN (Einstellung %1, fünf Ziffern); die PIN bleibt leer.</source>
        <translation>Warning: no valid installation PIN (setting %1, five digits); the PIN stays empty.</translation>
    </message>
    <message>
        <source>show erwartet genau eine Datei</source>
        <translation>show expects exactly one file</translation>
    </message>
    <message>
        <source>get erwartet eine Datei und eine ID</source>
        <translation>get expects a file and an ID</translation>
    </message>
    <message>
        <source>tolvarin-cli: &quot;%1&quot; ist keine Parameter-ID</source>
        <translation>tolvarin-cli: &quot;%1&quot; is not a parameter ID</translation>
    </message>
    <message>
        <source>set erwartet eine Datei und mindestens eine Zuweisung ID=WERT</source>
        <translation>set expects a file and at least one assignment ID=VALUE</translation>
    </message>
    <message>
        <source>%1: Die Datei ist %2 Bytes lang, eine Konfiguration genau %3. Beim Speichern gingen die Bytes dahinter verloren; mit --force wird sie trotzdem geändert.</source>
        <translation>%1: The file is %2 bytes long, a configuration exactly %3. Saving would lose the bytes after that; with --force it is changed anyway.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zuweisung ID=WERT</source>
        <translation>&quot;%1&quot; is not an assignment ID=VALUE</translation>
    </message>
    <message>
        <source>tolvarin-cli: &quot;%1&quot; ist keine änderbare Parameter-ID; die Datei bleibt unverändert.</source>
        <translation>tolvarin-cli: &quot;%1&quot; is not a changeable parameter ID; the file stays unchanged.</translation>
    </message>
    <message>
        <source>diff erwartet zwei Dateien</source>
        <translation>diff expects two files</translation>
    </message>
    <message>
        <source>ports erwartet keine Argumente</source>
        <translation>ports expects no arguments</translation>
    </message>
    <message>
        <source>tolvarin-cli: Der PDF-Ausdruck ist nicht installiert (%1).</source>
        <translation>tolvarin-cli: The PDF printout is not installed (%1).</translation>
    </message>
    <message>
        <source>%1: Die Datei kann nicht gelesen werden (%2).</source>
        <translation>%1: The file cannot be read (%2).</translation>
    </message>
    <message>
        <source>export erwartet genau eine Datei</source>
        <translation>export expects exactly one file</translation>
    </message>
    <message>
        <source>import erwartet -o AUSGABE</source>
        <translation>import expects -o OUTPUT</translation>
    </message>
    <message>
        <source>import erwartet genau eine Textdatei</source>
        <translation>import expects exactly one text file</translation>
    </message>
    <message>
        <source>write erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast, --force, --backup[=ORDNER], --no-backup, --verify und --no-verify</source>
        <translation>write expects a file and optionally --port PORT, --trace FILE, --fast, --force, --backup[=FOLDER], --no-backup, --verify and --no-verify</translation>
    </message>
    <message>
        <source>Es wurde nichts gesendet; mit --force trotzdem schreiben.</source>
        <translation>Nothing was sent; write anyway with --force.</translation>
    </message>
    <message>
        <source>Sicherung: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>eine neue Konfigurationsdatei anlegen</source>
        <translation>create a new configuration file</translation>
    </message>
    <message>
        <source>alle Parameter einer Datei auflisten</source>
        <translation>list all parameters of a file</translation>
    </message>
    <message>
        <source>einen Parameter lesen</source>
        <translation>read one parameter</translation>
    </message>
    <message>
        <source>Parameter ändern und die Datei speichern</source>
        <translation>change parameters and save the file</translation>
    </message>
    <message>
        <source>zwei Dateien vergleichen</source>
        <translation>compare two files</translation>
    </message>
    <message>
        <source>eine Datei als lesbaren Text ausgeben</source>
        <translation>print a file as readable text</translation>
    </message>
    <message>
        <source>einen Text auf eine Datei anwenden und speichern</source>
        <translation>apply a text to a file and save</translation>
    </message>
    <message>
        <source>den Ausdruck einer Datei als PDF schreiben</source>
        <translation>write the printout of a file as PDF</translation>
    </message>
    <message>
        <source>die Konfiguration aus dem Gerät lesen</source>
        <translation>read the configuration from the unit</translation>
    </message>
    <message>
        <source>eine Konfiguration in das Gerät schreiben</source>
        <translation>write a configuration to the unit</translation>
    </message>
    <message>
        <source>die Konfiguration im Gerät mit einer Datei vergleichen</source>
        <translation>compare the configuration in the unit with a file</translation>
    </message>
    <message>
        <source>die seriellen Schnittstellen auflisten</source>
        <translation>list the serial ports</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli BEFEHL [ARGUMENTE]   (tolvarin-cli BEFEHL --help für Einzelheiten)</source>
        <translation>Usage: tolvarin-cli COMMAND [ARGUMENTS]   (tolvarin-cli COMMAND --help for details)</translation>
    </message>
    <message>
        <source>Befehle:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>tolvarin-cli: unbekannter Befehl &quot;%1&quot;</source>
        <translation>tolvarin-cli: unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>  help BEFEHL    die Hilfe eines Befehls ausgeben</source>
        <translation>  help COMMAND   print a command&apos;s help</translation>
    </message>
    <message>
        <source>-q, --quiet, --format und die anderen Optionen eines Befehls dürfen auch vor ihm stehen.</source>
        <translation>-q, --quiet, --format and a command&apos;s other options may also come before it.</translation>
    </message>
    <message>
        <source>tolvarin-cli: unbekannte Option %1</source>
        <translation>tolvarin-cli: unknown option %1</translation>
    </message>
    <message>
        <source>--margins erwartet vier ganze Zahlen L,R,O,U (mm, 0 bis 1000)</source>
        <translation>--margins expects four whole numbers L,R,T,B (mm, 0 to 1000)</translation>
    </message>
    <message>
        <source>--paper erwartet A4 oder Letter</source>
        <translation>--paper expects A4 or Letter</translation>
    </message>
    <message>
        <source>unerwartetes Argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>DATEI und --pdf AUSGABE.pdf werden gebraucht</source>
        <translation>FILE and --pdf OUTPUT.pdf are needed</translation>
    </message>
    <message>
        <source>%1: %2 Seiten</source>
        <translation>%1: %2 pages</translation>
    </message>
    <message>
        <source> oder einen dieser Texte: </source>
        <translation> or one of these texts: </translation>
    </message>
    <message>
        <source>--format erwartet text, tsv oder json</source>
        <translation>--format expects text, tsv or json</translation>
    </message>
    <message>
        <source>Optionen:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>  -h, --help     diese Übersicht ausgeben</source>
        <translation>  -h, --help     print this overview</translation>
    </message>
    <message>
        <source>  -v, --version  die Version ausgeben</source>
        <translation>  -v, --version  print the version</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli set DATEI ID=WERT [ID=WERT ...] [--force]
Ändert Parameter und speichert die Datei. Zahlen und Bitfelder: dezimal oder 0x-hex,
bei Feldern mit Werttexten auch der Text, wie show ihn zeigt, ohne Rücksicht auf Leerzeichen
(2=ja, 12=&quot;ext. Kamera2&quot;, 19=stumm);
Hex-Parameter: Hexziffern; Rufnummern: Ziffern; Texte: a-z A-Z 0-9 Leerzeichen : / .
Ist eine Zuweisung ungültig, bleibt die Datei unverändert. Eine Datei, die nicht genau
1277 Bytes lang ist, wird nur mit --force geändert (und dabei auf 1277 Bytes gekürzt).</source>
        <translation>Usage: tolvarin-cli set FILE ID=VALUE [ID=VALUE ...] [--force]
Changes parameters and saves the file. Numbers and bit fields: decimal or 0x hex,
for fields with value texts also the text as show prints it (German), regardless of spaces
(2=ja, 12=&quot;ext. Kamera2&quot;, 19=stumm);
hex parameters: hex digits; phone numbers: digits; texts: a-z A-Z 0-9 space : / .
If an assignment is invalid, the file stays unchanged. A file that is not exactly
1277 bytes long is changed only with --force (and then shortened to 1277 bytes).</translation>
    </message>
    <message>
        <source>tolvarin-cli: Die Ausgabe konnte nicht vollständig geschrieben werden.</source>
        <translation>tolvarin-cli: The output could not be written completely.</translation>
    </message>
    <message>
        <source>verify erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast und --exact</source>
        <translation>verify expects a file and optionally --port PORT, --trace FILE, --fast and --exact</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli report DATEI --pdf AUSGABE.pdf [--margins L,R,O,U] [--paper A4|Letter] [--force]
Schreibt den Ausdruck der Konfiguration (Adresse, Beschreibung, Wert) als PDF.
--margins: Seitenränder links, rechts, oben, unten in mm (Vorgabe: die Einstellungen).
--paper: Papierformat, Vorgabe A4. Eine vorhandene AUSGABE wird nur mit --force ersetzt,
und nur bei Erfolg.</source>
        <translation>Usage: tolvarin-cli report FILE --pdf OUTPUT.pdf [--margins L,R,T,B] [--paper A4|Letter] [--force]
Writes the printout of the configuration (address, description, value) as PDF.
--margins: page margins left, right, top, bottom in mm (default: the settings).
--paper: paper size, default A4. An existing OUTPUT is replaced only with --force,
and only on success.</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli export DATEI [-o TEXT [--force]] [--with-pin]
Schreibt die Konfiguration als Text (UTF-8, eine Zeile je Parameter) nach TEXT
oder auf die Standardausgabe. Die PIN steht nur mit --with-pin darin.
Ein vorhandener TEXT wird nur mit --force ersetzt.</source>
        <translation>Usage: tolvarin-cli export FILE [-o TEXT [--force]] [--with-pin]
Writes the configuration as text (UTF-8, one line per parameter) to TEXT
or to standard output. The PIN is included only with --with-pin.
An existing TEXT is replaced only with --force.</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli import TEXT [--base DATEI] -o AUSGABE [--force]
Wendet den Text (vollständig oder nur einige Zeilen) auf DATEI an, ohne --base auf
eine neue Konfiguration, und speichert das Ergebnis als AUSGABE. TEXT &quot;-&quot; liest die
Standardeingabe; ein Text über 1 MB wird abgelehnt. Bei einem Fehler wird nichts
geschrieben. Eine vorhandene AUSGABE wird nur mit --force ersetzt, auch die Basisdatei
selbst; ist sie länger als 1277 Bytes, gingen die Bytes dahinter dabei verloren.</source>
        <translation>Usage: tolvarin-cli import TEXT [--base FILE] -o OUTPUT [--force]
Applies the text (complete or only some lines) to FILE, without --base to
a new configuration, and saves the result as OUTPUT. TEXT &quot;-&quot; reads standard
input; a text above 1 MB is refused. On an error nothing is written. An existing
OUTPUT is replaced only with --force, the base file itself too; if it is longer
than 1277 bytes, the bytes after them would be lost.</translation>
    </message>
    <message>
        <source>%1: %2 Es wurde nichts geschrieben.</source>
        <translation>%1: %2 Nothing was written.</translation>
    </message>
    <message>
        <source>%1: Das Protokoll kann nicht geschrieben werden. %2</source>
        <translation>%1: The log cannot be written. %2</translation>
    </message>
    <message>
        <source>%1: Das Protokoll ist unvollständig. %2</source>
        <translation>%1: The log is incomplete. %2</translation>
    </message>
    <message>
        <source>read erwartet eine Datei und wahlweise --port PORT, --trace DATEI, --fast und --force</source>
        <translation>read expects a file and optionally --port PORT, --trace FILE, --fast and --force</translation>
    </message>
    <message>
        <source>diese Hilfe ausgeben</source>
        <translation>print this help</translation>
    </message>
    <message>
        <source>keine Erfolgsmeldungen; Fehler weiter auf stderr</source>
        <translation>no success messages; errors still on stderr</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli show DATEI [--format text|tsv|json]
Listet jeden Parameter wie der Ausdruck, eine Zeile je Parameter:
ID&lt;TAB&gt;ADRESSE&lt;TAB&gt;BESCHREIBUNG&lt;TAB&gt;WERT; Steuerzeichen im Wert als \xHH.
--format tsv: eine Kopfzeile, dann id, offset, description, kind, raw, value je Zeile,
durch Tabulatoren getrennt; in den Feldern der Backslash als \\, Steuerzeichen als \xHH.
raw ist der gespeicherte Wert: eine Zahl, bei Texten und Rufnummern die Bytes als
Hexziffern. Die PIN erscheint nur als *****, ihr raw bleibt leer.
--format json: ein Objekt mit &quot;format&quot;: 1 und der Liste &quot;parameters&quot;; raw sind dort immer
die Bytes des Feldes als Hexziffern (bei der PIN null), value ist bei Zahlen eine Zahl.
tsv und json sind in jeder Sprache gleich; die Tabelle folgt der Sprache.</source>
        <translation>Usage: tolvarin-cli show FILE [--format text|tsv|json]
Lists every parameter as the printout does, one line per parameter:
ID&lt;TAB&gt;ADDRESS&lt;TAB&gt;DESCRIPTION&lt;TAB&gt;VALUE; control characters in the value as \xHH.
--format tsv: a header line, then id, offset, description, kind, raw, value per line,
separated by tabs; in the fields the backslash as \\, control characters as \xHH.
raw is the stored value: a number, for texts and phone numbers the bytes as
hex digits. The PIN appears only as *****, its raw stays empty.
--format json: an object with &quot;format&quot;: 1 and the list &quot;parameters&quot;; there raw is always
the field&apos;s bytes as hex digits (null for the PIN), value is a number for numbers.
tsv and json are the same in every language (German descriptions); the table follows the language.</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli get DATEI ID [--raw] [--format text|json]
Gibt den Wert eines Parameters so aus, wie show, der Ausdruck und die Textform ihn zeigen (bei
Feldern mit Werttexten der Text, etwa &quot;normaler Raum&quot;); set nimmt genau diesen Text wieder an.
Ein Wert, den kein Werttext nennt, erscheint als Zahl. Die PIN erscheint wie bei show nur als
Sterne.
--raw: der Wert ohne Werttexte, wie frühere Versionen von get ihn ausgeben (Zahlen mit
mindestens zwei Ziffern, Hex-Parameter als Hexziffern, Bitfelder als ja/nein, die PIN als Ziffern).
--format json: der Parameter als Objekt mit denselben Feldern wie bei show.</source>
        <translation>Usage: tolvarin-cli get FILE ID [--raw] [--format text|json]
Prints the value of one parameter as show, the report and the text form show it (for fields with
value texts the text, such as &quot;normaler Raum&quot;); set takes exactly this text back.
A value that no value text names appears as a number. Like show, it shows the PIN only as stars.
--raw: the value without value texts, as earlier versions of get print it (numbers with at
least two digits, hex parameters as hex digits, bit fields as ja/nein, the PIN as digits).
--format json: the parameter as an object with the same fields as in show.</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli diff DATEI1 DATEI2 [--format text|json]
Listet abweichende Parameter (ID ADRESSE BESCHREIBUNG: WERT1 -&gt; WERT2) und danach
abweichende Bytes außerhalb der Parameter; --format json als ein Objekt.
Exit-Status 0: gleich, 1: verschieden,
2: eine Datei fehlt oder kann nicht gelesen werden, die Ausgabe kann nicht geschrieben
werden (oder der Aufruf ist falsch).</source>
        <translation>Usage: tolvarin-cli diff FILE1 FILE2 [--format text|json]
Lists differing parameters (ID ADDRESS DESCRIPTION: VALUE1 -&gt; VALUE2), then
differing bytes outside the parameters; --format json as one object.
Exit status 0: equal, 1: different,
2: a file is missing or cannot be read, or the output cannot be written
(or the call is wrong).</translation>
    </message>
    <message>
        <source>eine vorhandene Datei ersetzen</source>
        <translation>replace an existing file</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>text (Vorgabe), tsv oder json</source>
        <translation>text (default), tsv or json</translation>
    </message>
    <message>
        <source>der Wert ohne Werttexte</source>
        <translation>the value without value texts</translation>
    </message>
    <message>
        <source>text (Vorgabe) oder json</source>
        <translation>text (default) or json</translation>
    </message>
    <message>
        <source>auch eine Datei ändern, die nicht 1277 Bytes lang ist</source>
        <translation>change a file that is not 1277 bytes long too</translation>
    </message>
    <message>
        <source>--format erwartet text oder json</source>
        <translation>--format expects text or json</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli ports [--format text|tsv|json]
Listet die seriellen Schnittstellen, die das System meldet, nach einer Kopfzeile eine je Zeile,
durch Tabulatoren getrennt: Gerät, Beschreibung, Hersteller, Seriennummer und ob dieser Benutzer
sie jetzt öffnen kann (frei, belegt, keine Berechtigung). Jede wird dazu kurz geöffnet; gesendet
wird nichts. tsv und json nennen den Zugriff in jeder Sprache mit free, busy, denied, missing
oder unusable. Exit-Status 0, auch wenn es keine gibt.</source>
        <translation>Usage: tolvarin-cli ports [--format text|tsv|json]
Lists the serial ports the system reports, after a header line one per line,
separated by tabs: device, description, manufacturer, serial number and whether this user
can open it now (free, busy, no permission). Each is opened briefly for that; nothing
is sent. tsv and json name the access in every language as free, busy, denied, missing
or unusable. Exit status 0, also when there are none.</translation>
    </message>
    <message>
        <source>Gerät	Beschreibung	Hersteller	Seriennummer	Zugriff</source>
        <translation>Device	Description	Manufacturer	Serial number	Access</translation>
    </message>
    <message>
        <source>AUSGABE.pdf</source>
        <translation>OUTPUT.pdf</translation>
    </message>
    <message>
        <source>die PDF-Datei, die geschrieben wird</source>
        <translation>the PDF file to write</translation>
    </message>
    <message>
        <source>L,R,O,U</source>
        <translation>L,R,T,B</translation>
    </message>
    <message>
        <source>Seitenränder in mm</source>
        <translation>page margins in mm</translation>
    </message>
    <message>
        <source>PAPIER</source>
        <translation>PAPER</translation>
    </message>
    <message>
        <source>A4 (Vorgabe) oder Letter</source>
        <translation>A4 (default) or Letter</translation>
    </message>
    <message>
        <source>eine vorhandene AUSGABE ersetzen</source>
        <translation>replace an existing OUTPUT</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>in diese Datei statt auf die Standardausgabe</source>
        <translation>to this file instead of standard output</translation>
    </message>
    <message>
        <source>die PIN mit ausgeben</source>
        <translation>include the PIN</translation>
    </message>
    <message>
        <source>einen vorhandenen TEXT ersetzen</source>
        <translation>replace an existing TEXT</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>die Konfiguration, auf die der Text angewendet wird</source>
        <translation>the configuration the text is applied to</translation>
    </message>
    <message>
        <source>AUSGABE</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>die Datei, in die das Ergebnis geschrieben wird</source>
        <translation>the file the result is written to</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli verify DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--exact] [--format text|json]
Liest die Konfiguration aus dem Gerät und vergleicht sie mit DATEI, ohne zu schreiben:
jeder abweichende Parameter mit beiden Werten, dann abweichende Bytes außerhalb der Parameter;
zuletzt Datum und Uhrzeit, die das Gerät vom Schreiben gespeichert hat.
Diese beiden (Parameter 42 und 43) setzt jedes Schreiben; sie werden nur mit --exact verglichen,
das jedes Byte vergleicht. --trace wie bei read.
--format json: der Vergleich als ein Objekt auf der Standardausgabe (misslingt das Lesen, nur die
Meldung auf stderr).
Exit-Status 0 bei Gleichheit, 1 bei Abweichungen oder wenn das Lesen misslang.</source>
        <translation>Usage: tolvarin-cli verify FILE [--port PORT] [--trace LOG] [--fast] [--exact] [--format text|json]
Reads the configuration from the unit and compares it with FILE, without writing:
every differing parameter with both values, then differing bytes outside the parameters;
last the date and time the unit stored from the write.
Every write sets these two (parameters 42 and 43); they are compared only with --exact,
which compares every byte. --trace as with read.
--format json: the comparison as one object on standard output (when the read fails, only the
message on stderr).
Exit status 0 when equal, 1 on differences or when the read failed.</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>COM1 … COM6, ein Gerätepfad oder auto</source>
        <translation>COM1 … COM6, a device path or auto</translation>
    </message>
    <message>
        <source>PROTOKOLL</source>
        <translation>LOG</translation>
    </message>
    <message>
        <source>jedes Byte an PROTOKOLL anhängen</source>
        <translation>append every byte to LOG</translation>
    </message>
    <message>
        <source>schnelle Übertragung (experimentell)</source>
        <translation>fast transfer (experimental)</translation>
    </message>
    <message>
        <source>eine vorhandene DATEI ersetzen</source>
        <translation>replace an existing FILE</translation>
    </message>
    <message>
        <source>auch schreiben, was nicht wie eine Konfiguration aussieht</source>
        <translation>write even what does not look like a configuration</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>vorher die Konfiguration des Geräts sichern</source>
        <translation>back up the unit&apos;s configuration first</translation>
    </message>
    <message>
        <source>nicht sichern</source>
        <translation>no backup</translation>
    </message>
    <message>
        <source>danach zurücklesen und vergleichen</source>
        <translation>read back and compare afterwards</translation>
    </message>
    <message>
        <source>nicht zurücklesen</source>
        <translation>no read back</translation>
    </message>
    <message>
        <source>auch Datum und Uhrzeit vergleichen</source>
        <translation>compare date and time too</translation>
    </message>
    <message>
        <source>unbekannte Option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 nimmt keinen Wert</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 erwartet einen Wert</source>
        <translation>%1 expects a value</translation>
    </message>
    <message>
        <source>das Protokoll der Serie (Vorgabe: TABELLE.log.csv)</source>
        <translation>the series&apos; log (default: TABLE.log.csv)</translation>
    </message>
    <message>
        <source>Zeilen überspringen, die das Protokoll als ok führt</source>
        <translation>skip the rows the log has as ok</translation>
    </message>
    <message>
        <source>ID,ID…</source>
        <translation>ID,ID…</translation>
    </message>
    <message>
        <source>diese Parameter behält jedes Gerät</source>
        <translation>each unit keeps these parameters</translation>
    </message>
    <message>
        <source>WIE</source>
        <translation>HOW</translation>
    </message>
    <message>
        <source>disconnect (Vorgabe) oder enter</source>
        <translation>disconnect (default) or enter</translation>
    </message>
    <message>
        <source>keine Schnittstelle: je Zeile eine .tvc-Datei nach ORDNER</source>
        <translation>no port: one .tvc file per row into FOLDER</translation>
    </message>
    <message>
        <source>mit --dry-run oder --capture vorhandene Dateien ersetzen</source>
        <translation>with --dry-run or --capture, replace existing files</translation>
    </message>
    <message>
        <source>%1: Der Ordner kann nicht angelegt werden.</source>
        <translation>%1: The folder cannot be created.</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): gespeichert: %4</source>
        <translation>Row %1 of %2 (%3): saved: %4</translation>
    </message>
    <message>
        <source>series erwartet eine Konfiguration und eine Tabelle</source>
        <translation>series expects a configuration and a table</translation>
    </message>
    <message>
        <source>--next erwartet disconnect oder enter</source>
        <translation>--next expects disconnect or enter</translation>
    </message>
    <message>
        <source>--port, --log, --keep, --next und --dry-run erwarten einen Wert</source>
        <translation>--port, --log, --keep, --next and --dry-run expect a value</translation>
    </message>
    <message>
        <source>--force gilt nur mit --dry-run</source>
        <translation>--force applies only with --dry-run</translation>
    </message>
    <message>
        <source>%1: Warnung: %2</source>
        <translation>%1: Warning: %2</translation>
    </message>
    <message>
        <source>--keep %1: die Tabelle setzt diesen Parameter in der Spalte „%2“</source>
        <translation>--keep %1: the table sets this parameter in the column “%2”</translation>
    </message>
    <message>
        <source>viele Geräte nacheinander nach einer Tabelle programmieren</source>
        <translation>program many units one after another from a table</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli read DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--force]
Liest die Konfiguration aus dem Gerät und speichert sie nach DATEI, nur wenn das Lesen
vollständig gelang (sonst bleibt DATEI unverändert). Eine vorhandene DATEI wird nur mit
--force ersetzt; das wird vor dem Lesen geprüft.
PORT: COM1 … COM6, ein Gerätepfad (/dev/ttyUSB0; ein Name ohne / meint das Gerät in /dev) oder auto
(das Gerät suchen wie &quot;Gerät suchen&quot;); ohne --port der in den Einstellungen gewählte Anschluß
(PORT, sonst COMPORT). Eine Schnittstelle, die gerade eine andere Übertragung oder Serie dieses
Programms benutzt, wird abgelehnt.
--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **);
PROTOKOLL muss eine gewöhnliche Datei sein oder neu angelegt werden können.
--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.
Strg+C, SIGTERM und SIGHUP brechen die Übertragung ab. Exit-Status 0 nur bei Erfolg.</source>
        <translation>Usage: tolvarin-cli read FILE [--port PORT] [--trace LOG] [--fast] [--force]
Reads the configuration from the unit and saves it to FILE, only when the read
succeeded completely (otherwise FILE stays unchanged). An existing FILE is replaced
only with --force; this is checked before the read.
PORT: COM1 … COM6, a device path (/dev/ttyUSB0; a name without / means the device in /dev) or auto
(find the unit as &quot;Find unit&quot; does); without --port the port chosen in the settings
(PORT, else COMPORT). A port that another transfer or series of this program is using is refused.
--trace appends every byte sent and received to LOG (the PIN as **);
LOG must be a regular file or one that can be created.
--fast: fast transfer (experimental); on any disturbance it continues at normal speed.
Ctrl+C, SIGTERM and SIGHUP cancel the transfer. Exit status 0 only on success.</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli write DATEI [--port PORT] [--trace PROTOKOLL] [--fast] [--force] [--backup[=ORDNER]]
                              [--no-backup] [--verify] [--no-verify]
Schreibt die Konfiguration aus DATEI in das Gerät, mit dem aktuellen Datum und der Uhrzeit
in den Parametern 42 und 43; DATEI selbst bleibt unverändert.
Sieht DATEI nicht wie eine Konfiguration aus (Größe, Kennung am Anfang, Füllbytes),
wird nichts gesendet, außer mit --force.
--backup liest vorher die Konfiguration des Geräts und sichert sie nach ORDNER (ohne ORDNER:
die Einstellung BACKUPFOLDER); misslingt die Sicherung, wird nichts geschrieben. Der Pfad der
Sicherung steht auf stderr. --verify liest die Konfiguration nach dem Neustart des Geräts
zurück und vergleicht sie mit den gesendeten Daten. Ohne diese Schalter entscheiden die
Einstellungen BACKUPBEFOREWRITE und VERIFYAFTERWRITE.
PORT: COM1 … COM6, ein Gerätepfad (/dev/ttyUSB0; ein Name ohne / meint das Gerät in /dev) oder auto
(das Gerät suchen wie &quot;Gerät suchen&quot;); ohne --port der in den Einstellungen gewählte Anschluß
(PORT, sonst COMPORT). Eine Schnittstelle, die gerade eine andere Übertragung oder Serie dieses
Programms benutzt, wird abgelehnt.
--trace hängt jedes gesendete und empfangene Byte an PROTOKOLL an (die PIN als **);
PROTOKOLL muss eine gewöhnliche Datei sein oder neu angelegt werden können.
--fast: schnelle Übertragung (experimentell); bei jeder Störung weiter mit normaler Geschwindigkeit.
Strg+C, SIGTERM und SIGHUP brechen die Übertragung ab; hat das Gerät die Konfiguration schon
vollständig erhalten, übernimmt es sie trotzdem, und das Programm wartet noch auf seine Bestätigung.
Exit-Status 0 nur, wenn jeder Schritt gelang.</source>
        <translation>Usage: tolvarin-cli write FILE [--port PORT] [--trace LOG] [--fast] [--force] [--backup[=FOLDER]]
                              [--no-backup] [--verify] [--no-verify]
Writes the configuration from FILE to the unit, with the current date and time
in the parameters 42 and 43; FILE itself stays unchanged.
If FILE does not look like a configuration (size, mark at the start, filler bytes),
nothing is sent, except with --force.
--backup first reads the unit&apos;s configuration and backs it up to FOLDER (without FOLDER:
the setting BACKUPFOLDER); if the backup fails, nothing is written. The path of the
backup goes to stderr. --verify reads the configuration back after the unit&apos;s restart
and compares it with the data sent. Without these switches the settings
BACKUPBEFOREWRITE and VERIFYAFTERWRITE decide.
PORT: COM1 … COM6, a device path (/dev/ttyUSB0; a name without / means the device in /dev) or auto
(find the unit as &quot;Find unit&quot; does); without --port the port chosen in the settings
(PORT, else COMPORT). A port that another transfer or series of this program is using is refused.
--trace appends every byte sent and received to LOG (the PIN as **);
LOG must be a regular file or one that can be created.
--fast: fast transfer (experimental); on any disturbance it continues at normal speed.
Ctrl+C, SIGTERM and SIGHUP cancel the transfer; once the unit has received the whole
configuration, it takes it all the same, and the program still waits for its confirmation.
Exit status 0 only when every step succeeded.</translation>
    </message>
    <message>
        <source>%1: Der Dateiname ist zu lang.</source>
        <translation>%1: The file name is too long.</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli history [--unit NAME] [--since DATUM] [--format text|tsv|json]
Listet den Verlauf: jeden Schreibvorgang in ein Gerät, ältesten zuerst, mit Zeit, Station,
Schnittstelle, Vorgang, Ergebnis, Prüfung, Benutzer, Rechner, Sicherung und Meldung.
--unit nennt nur die Vorgänge der Station NAME (ohne Rücksicht auf Groß- und Kleinschreibung),
--since nur die ab DATUM (JJJJ-MM-TT oder JJJJ-MM-TTThh:mm). Eine unvollständige Zeile
(ein abgebrochener Schreibvorgang) wird übergangen und gemeldet.
Exit-Status 0, 1 wenn der Verlauf nicht gelesen werden kann.</source>
        <translation>Usage: tolvarin-cli history [--unit NAME] [--since DATE] [--format text|tsv|json]
Lists the journal: every write to a unit, oldest first, with time, station, port, command,
outcome, verification, user, computer, backup and message.
--unit lists only the writes of the station NAME (whatever its case),
--since only those from DATE on (YYYY-MM-DD or YYYY-MM-DDThh:mm). An unfinished line
(a write that was cut off) is skipped and reported.
Exit status 0, 1 when the journal cannot be read.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>nur die Vorgänge dieser Station</source>
        <translation>only the writes of this station</translation>
    </message>
    <message>
        <source>DATUM</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>nur die Vorgänge ab diesem Tag oder Zeitpunkt</source>
        <translation>only the writes from this day or moment on</translation>
    </message>
    <message>
        <source>übereinstimmend</source>
        <translation>matching</translation>
    </message>
    <message>
        <source>abweichend</source>
        <translation>different</translation>
    </message>
    <message>
        <source>nicht möglich</source>
        <translation>impossible</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>history erwartet keine Argumente</source>
        <translation>history takes no arguments</translation>
    </message>
    <message>
        <source>--since erwartet ein Datum wie 2026-12-15</source>
        <translation>--since expects a date such as 2026-12-15</translation>
    </message>
    <message>
        <source>Zeit	Station	Schnittstelle	Vorgang	Ergebnis	Prüfung	Benutzer	Rechner	Sicherung	Meldung</source>
        <translation>Time	Station	Port	Command	Outcome	Verification	User	Computer	Backup	Message</translation>
    </message>
    <message>
        <source>den Verlauf der Schreibvorgänge auflisten</source>
        <translation>list the journal of writes</translation>
    </message>
    <message>
        <source>Zeile %1 (%2): kein Gerät geprüft</source>
        <translation>Row %1 (%2): no unit checked</translation>
    </message>
    <message>
        <source>--check gilt nicht mit %1</source>
        <translation>--check does not go with %1</translation>
    </message>
    <message>
        <source>--capture erwartet eine Tabelle und sonst keine Datei</source>
        <translation>--capture expects a table and no other file</translation>
    </message>
    <message>
        <source>--capture gilt nicht mit %1</source>
        <translation>--capture does not go with %1</translation>
    </message>
    <message>
        <source>--columns %1: PIN, Datum und Uhrzeit werden nicht erfasst</source>
        <translation>--columns %1: the PIN, date and time are not captured</translation>
    </message>
    <message>
        <source>nur lesen und mit der Tabelle vergleichen</source>
        <translation>only read and compare with the table</translation>
    </message>
    <message>
        <source>mit --check: die Zeile nach diesen Parametern suchen (Vorgabe 29)</source>
        <translation>with --check: find the row by these parameters (default 29)</translation>
    </message>
    <message>
        <source>mit --check: text (Vorgabe), tsv oder json</source>
        <translation>with --check: text (default), tsv or json</translation>
    </message>
    <message>
        <source>TABELLE</source>
        <translation>TABLE</translation>
    </message>
    <message>
        <source>die Geräte lesen und in diese neue Tabelle schreiben</source>
        <translation>read the units and write them into this new table</translation>
    </message>
    <message>
        <source>mit --capture: diese Spalten</source>
        <translation>with --capture: these columns</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ist keine Parameter-ID</source>
        <translation>%1: &quot;%2&quot; is not a parameter id</translation>
    </message>
    <message>
        <source>--match und --format gelten nur mit --check</source>
        <translation>--match and --format apply only with --check</translation>
    </message>
    <message>
        <source>--columns gilt nur mit --capture</source>
        <translation>--columns applies only with --capture</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin-cli series BASIS.tvc TABELLE.csv [--port PORT|auto]… [--log PROTOKOLL.csv] [--resume]
                          [--keep ID,ID…] [--no-verify] [--fast] [--next disconnect|enter]
                          [--dry-run ORDNER [--force]]
       tolvarin-cli series BASIS.tvc TABELLE.csv --check [--match ID,ID…] [--keep ID,ID…]
                          [--format text|tsv|json] [--port PORT|auto] [--next disconnect|enter]
       tolvarin-cli series --capture TABELLE.csv [--columns ID,ID…] [--force] [--port PORT|auto]
                          [--next disconnect|enter]
Programmiert Gerät für Gerät an einer Schnittstelle: BASIS.tvc mit den Werten einer Zeile der Tabelle.
TABELLE.csv: UTF-8, Trennzeichen ; oder , (aus der Kopfzeile). Die Kopfzeile nennt je Spalte einen
Parameter: ID (29), Beschreibung wie in der Textform (Stationsname) oder beides (29 Stationsname);
eine erste Spalte &quot;Gerät&quot; benennt die Zeilen. Zellen enthalten Werte wie in der Textform; eine leere
Zelle behält den Wert aus BASIS.tvc. Die ganze Tabelle wird vorher geprüft.
Je Zeile: warten, bis sich ein Gerät meldet; lesen und sichern (wie write --backup, Ordner
BACKUPFOLDER); schreiben mit Datum und Uhrzeit; nach dem Neustart prüfen; eine Zeile ins Protokoll;
warten, bis das Gerät abgezogen ist (meldet sich weiter eines, wird es ab und zu gelesen: ist es ein
anderes, ist es das nächste; Enter nimmt das angeschlossene Gerät als nächstes). Ein Gerät, das
diese Serie schon beschrieben hat, wird erkannt und nicht noch einmal beschrieben.
--port: wie bei write; mehrmals: an jeder Schnittstelle zugleich, jede nimmt die nächste freie Zeile;
auto: jede Schnittstelle, an der sich ein Gerät meldet. --log: das Protokoll (Vorgabe: TABELLE.log.csv
neben der Tabelle).
--resume: Zeilen, die das Protokoll als ok führt, überspringen. --keep: diese Parameter behält jedes
Gerät (aus dem gelesenen Gerät). --no-verify: nicht zurücklesen. --fast: schnelle Übertragung.
--next enter: vor jedem weiteren Gerät auf Enter warten statt auf das Abziehen.
--dry-run: keine Schnittstelle; je Zeile eine .tvc-Datei nach ORDNER (nach Gerät benannt), vorhandene
Dateien nur mit --force ersetzen.
--check: nur lesen, nie schreiben: je Gerät die Zeile mit seinem Stationsnamen suchen (--match: mit
diesen Parametern) und vergleichen, was die Zeile schreiben würde (ohne Datum, Uhrzeit und --keep):
&quot;stimmt überein&quot;, &quot;weicht ab&quot; (mit den Unterschieden wie diff) oder &quot;keine Zeile passt&quot;. Endet, wenn
jede Zeile gefunden ist, oder mit Strg+C; dann der Bericht (--format). Exit-Status 0: jedes Gerät stimmt
überein, 1: eines weicht ab, hat keine Zeile oder war nicht lesbar.
--capture: jedes Gerät lesen und als Zeile in die neue Tabelle TABELLE.csv schreiben (nach jedem
Gerät ganz): die Spalten von --columns oder jeder Parameter, der in einem Gerät von einer neuen
Konfiguration abweicht (ohne PIN, Datum und Uhrzeit). Ein Gerät, das schon erfasst ist, wird erkannt.
Eine vorhandene Tabelle nur mit --force ersetzen. Endet mit Strg+C. series NEU.tvc TABELLE.csv mit
einer neuen Konfiguration schreibt die Geräte wieder.
&quot;Zeile N&quot; im Lauf und im Protokoll zählt die Zeilen unter der Kopfzeile; Meldungen zur Tabelle
nennen die Zeile der Datei. Strg+C, SIGTERM und SIGHUP beenden die Serie nach dem laufenden Schritt.
Exit-Status 0: jede Zeile ok, 1: eine Zeile misslang oder die Serie wurde beendet,
2: die Tabelle oder der Aufruf ist falsch.</source>
        <translation>Usage: tolvarin-cli series BASE.tvc TABLE.csv [--port PORT|auto]… [--log LOG.csv] [--resume]
                          [--keep ID,ID…] [--no-verify] [--fast] [--next disconnect|enter]
                          [--dry-run FOLDER [--force]]
       tolvarin-cli series BASE.tvc TABLE.csv --check [--match ID,ID…] [--keep ID,ID…]
                          [--format text|tsv|json] [--port PORT|auto] [--next disconnect|enter]
       tolvarin-cli series --capture TABLE.csv [--columns ID,ID…] [--force] [--port PORT|auto]
                          [--next disconnect|enter]
Programs unit after unit on one port: BASE.tvc with the values of one row of the table.
TABLE.csv: UTF-8, separator ; or , (taken from the header line). The header line names one
parameter per column: ID (29), description as in the text form (Stationsname) or both (29 Stationsname);
a first column &quot;Gerät&quot; labels the rows. Cells hold values as in the text form; an empty
cell keeps the value from BASE.tvc. The whole table is checked first.
Per row: wait until a unit answers; read and back it up (as write --backup, folder
BACKUPFOLDER); write with date and time; verify after the restart; one line to the log;
wait until the unit is disconnected (a unit that keeps answering is read now and then: another
one is the next; Enter takes the unit plugged in as the next). A unit that this series has
already written is recognised and not written again.
--port: as with write; several times: on every port at once, each taking the next free row;
auto: every port where a unit answers. --log: the log (default: TABLE.log.csv
beside the table).
--resume: skip the rows the log has as ok. --keep: every unit keeps these parameters
(from the unit as read). --no-verify: do not read back. --fast: fast transfer.
--next enter: wait for Enter before each further unit instead of its disconnection.
--dry-run: no port; one .tvc file per row into FOLDER (named after the unit); existing
files are replaced only with --force.
--check: only read, never write: for each unit find the row with its station name (--match: with
these parameters) and compare with what the row would write (without date, time and --keep):
&quot;matches&quot;, &quot;differs&quot; (with the differences as diff lists them) or &quot;no row fits&quot;. Ends when
every row has been found, or with Ctrl+C; then the report (--format). Exit status 0: every unit
matches, 1: one differs, has no row or could not be read.
--capture: read each unit and write it as a row into the new table TABLE.csv (whole, after each
unit): the columns of --columns or every parameter in which a unit differs from a new
configuration (without PIN, date and time). A unit already captured is recognised.
An existing table is replaced only with --force. Ends with Ctrl+C. series NEW.tvc TABLE.csv with
a new configuration writes the units again.
&quot;Zeile N&quot; (row N) in the run and in the log counts the rows below the header line; messages about
the table name the line of the file. Ctrl+C, SIGTERM and SIGHUP end the series
after the current step.
Exit status 0: every row ok, 1: a row failed or the series was ended,
2: the table or the call is wrong.</translation>
    </message>
    <message>
        <source>--port mehrmals gilt nicht mit --check und --capture</source>
        <translation>--port several times does not go with --check and --capture</translation>
    </message>
    <message>
        <source>die Datei bleibt unverändert</source>
        <translation>the file stays unchanged</translation>
    </message>
    <message>
        <source>nichts geschrieben</source>
        <translation>nothing written</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tolvarin: unbekannte Option %1
Aufruf: tolvarin [OPTION] [DATEI]   (tolvarin --help für Einzelheiten)
</source>
        <translation>tolvarin: unknown option %1
Usage: tolvarin [OPTION] [FILE]   (tolvarin --help for details)
</translation>
    </message>
    <message>
        <source>diese Hilfe ausgeben</source>
        <translation>print this help</translation>
    </message>
    <message>
        <source>die Version ausgeben</source>
        <translation>print the version</translation>
    </message>
    <message>
        <source>/p DATEI</source>
        <translation>/p FILE</translation>
    </message>
    <message>
        <source>DATEI ohne Druckdialog auf dem Standarddrucker drucken, dann beenden</source>
        <translation>print FILE on the default printer without the print dialog, then quit</translation>
    </message>
    <message>
        <source>/pt DATEI DRUCKER [TREIBER ANSCHLUSS]</source>
        <translation>/pt FILE PRINTER [DRIVER PORT]</translation>
    </message>
    <message>
        <source>DATEI auf DRUCKER drucken, dann beenden; TREIBER und ANSCHLUSS werden nicht gebraucht</source>
        <translation>print FILE on PRINTER, then quit; DRIVER and PORT are not needed</translation>
    </message>
    <message>
        <source>die Einstellungen des Programms löschen, dann beenden</source>
        <translation>delete the program&apos;s settings, then quit</translation>
    </message>
    <message>
        <source>Aufruf: tolvarin [OPTION] [DATEI]
Konfigurationseditor für die Tolvarin-Sprechanlage: öffnet DATEI (.tvc) oder eine neue Konfiguration.

Optionen:
</source>
        <translation>Usage: tolvarin [OPTION] [FILE]
Configuration editor for the Tolvarin intercom: opens FILE (.tvc) or a new configuration.

Options:
</translation>
    </message>
    <message>
        <source>Die Schalter mit &quot;/&quot; gelten auch mit &quot;-&quot;, /Unregister und /Unregserver in jeder Schreibweise.
</source>
        <translation>The switches with &quot;/&quot; work with &quot;-&quot; too, /Unregister and /Unregserver in any case.
</translation>
    </message>
</context>
<context>
    <name>ConfigReport</name>
    <message>
        <source>Tolvarin Konfiguration  </source>
        <translation>Tolvarin configuration  </translation>
    </message>
    <message>
        <source>Datum:  </source>
        <translation>Date:  </translation>
    </message>
    <message>
        <source>Seite  </source>
        <translation>Page  </translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden: %1</source>
        <translation>The file cannot be written: %1</translation>
    </message>
    <message>
        <source>Tolvarin Konfiguration</source>
        <translation>Tolvarin configuration</translation>
    </message>
    <message>
        <source>Die Ausgabe wurde abgebrochen.</source>
        <translation>The output was cancelled.</translation>
    </message>
    <message>
        <source>Die Seitenränder lassen keinen Platz für den Bericht.</source>
        <translation>The page margins leave no room for the report.</translation>
    </message>
</context>
<context>
    <name>ConfigText</name>
    <message>
        <source>unvollständige Escape-Folge</source>
        <translation>incomplete escape sequence</translation>
    </message>
    <message>
        <source>ungültige Escape-Folge (erlaubt: \&quot; \\ \xHH)</source>
        <translation>invalid escape sequence (allowed: \&quot; \\ \xHH)</translation>
    </message>
    <message>
        <source>Zeichen außerhalb des Zeichensatzes des Geräts (Latin-1); als \xHH schreiben</source>
        <translation>character outside the unit&apos;s character set (Latin-1); write it as \xHH</translation>
    </message>
    <message>
        <source>das schließende &quot; fehlt</source>
        <translation>the closing &quot; is missing</translation>
    </message>
    <message>
        <source>Zeichen nach dem schließenden &quot;</source>
        <translation>characters after the closing &quot;</translation>
    </message>
    <message>
        <source>Text zu lang (höchstens %1 Zeichen)</source>
        <translation>text too long (at most %1 characters)</translation>
    </message>
    <message>
        <source>zu viele Ziffern (höchstens %1)</source>
        <translation>too many digits (at most %1)</translation>
    </message>
    <message>
        <source>erwartet bis zu %1 Ziffern oder 0x mit %2 Hexziffern</source>
        <translation>expected up to %1 digits or 0x with %2 hex digits</translation>
    </message>
    <message>
        <source>erwartet höchstens %1 Hexziffern</source>
        <translation>expected at most %1 hex digits</translation>
    </message>
    <message>
        <source>unbekannter Wert</source>
        <translation>unknown value</translation>
    </message>
    <message>
        <source>Wert außerhalb des Bereichs 0 bis %1</source>
        <translation>value outside the range 0 to %1</translation>
    </message>
    <message>
        <source>kein gültiges UTF-8</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>der Abschnitt %1 steht schon weiter oben</source>
        <translation>the section %1 already appears further up</translation>
    </message>
    <message>
        <source>unbekannter Abschnitt (erlaubt: %1)</source>
        <translation>unknown section (allowed: %1)</translation>
    </message>
    <message>
        <source>erwartet &quot;ID BESCHREIBUNG = WERT&quot;</source>
        <translation>expected &quot;ID DESCRIPTION = VALUE&quot;</translation>
    </message>
    <message>
        <source>unbekannte ID %1</source>
        <translation>unknown ID %1</translation>
    </message>
    <message>
        <source>unbekannte Beschreibung für ID %1 (erwartet &quot;%2&quot;)</source>
        <translation>unknown description for ID %1 (expected &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>ID %1 doppelt (schon in Zeile %2)</source>
        <translation>ID %1 given twice (already in line %2)</translation>
    </message>
    <message>
        <source>erwartet &quot;ADRESSE = BYTES&quot; mit Hex-Adresse</source>
        <translation>expected &quot;ADDRESS = BYTES&quot; with a hex address</translation>
    </message>
    <message>
        <source>erwartet Bytes als zwei Hexziffern, durch Leerzeichen getrennt</source>
        <translation>expected bytes as two hex digits, separated by blanks</translation>
    </message>
    <message>
        <source>keine Bytes</source>
        <translation>no bytes</translation>
    </message>
    <message>
        <source>Adresse %1 liegt hinter der Konfiguration</source>
        <translation>address %1 lies beyond the configuration</translation>
    </message>
    <message>
        <source>Adresse %1 hat keine reservierten Bits</source>
        <translation>address %1 has no reserved bits</translation>
    </message>
    <message>
        <source>Adresse %1: die Bits %2 gehören zu Parametern</source>
        <translation>address %1: the bits %2 belong to parameters</translation>
    </message>
    <message>
        <source>Adresse %1 doppelt (schon in Zeile %2)</source>
        <translation>address %1 given twice (already in line %2)</translation>
    </message>
    <message>
        <source>Zeile %1 (%2): %3</source>
        <translation>Line %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Konfiguration als Text (*.txt);;Alle Dateien (*)</source>
        <translation>Configuration as text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Sicherung zurückschreiben</source>
        <translation>Restore Backup</translation>
    </message>
    <message>
        <source>Konfiguration oder Text (*.tvc *.txt);;</source>
        <translation>Configuration or text (*.tvc *.txt);;</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tabelle (*.csv);;Alle Dateien (*)</source>
        <translation>Table (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Tabelle wählen</source>
        <translation>Choose Table</translation>
    </message>
    <message>
        <source>Geräte erfassen in</source>
        <translation>Capture units into</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Es ist kein Ordner für die Sicherungen eingestellt.</source>
        <translation>No folder is set for the backups.</translation>
    </message>
    <message>
        <source>Der Ordner für die Sicherungen %1 ist nicht vorhanden.</source>
        <translation>The backup folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner; dorthin kann keine Sicherung geschrieben werden.</source>
        <translation>%1 is not a folder; no backup can be written there.</translation>
    </message>
    <message>
        <source>In den Ordner für die Sicherungen %1 kann nicht geschrieben werden.</source>
        <translation>The backup folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>%1 wurde nicht gefunden.</source>
        <translation>%1 was not found.</translation>
    </message>
    <message>
        <source>Zugriff auf %1 wurde verweigert.</source>
        <translation>Access to %1 was denied.</translation>
    </message>
    <message>
        <source>Unerwartetes Dateiformat.</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Dokuments.</source>
        <translation>Error while saving the document.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments.</source>
        <translation>Error while opening the document.</translation>
    </message>
    <message>
        <source>%1 liegt auf einem schreibgeschützten Datenträger.</source>
        <translation>%1 is on a read-only medium.</translation>
    </message>
    <message>
        <source>Der Ordner %1 existiert nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>den Ordner %1</source>
        <translation>the folder %1</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine Gerätedatei</source>
        <translation>a device file</translation>
    </message>
    <message>
        <source>eine benannte Pipe (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei, sondern %2.</source>
        <translation>%1 is not a regular file but %2.</translation>
    </message>
    <message>
        <source>Systemmeldung: %1.</source>
        <translation>System message: %1.</translation>
    </message>
    <message>
        <source>Die nicht bestätigte Sicherung %1 konnte nicht gelöscht werden und ist noch vorhanden.</source>
        <translation>The unconfirmed backup %1 could not be deleted and is still there.</translation>
    </message>
    <message>
        <source>Die neue Sicherung ist nicht mehr vorhanden.</source>
        <translation>The new backup is no longer there.</translation>
    </message>
    <message>
        <source>%1 enthält bereits den neuen Inhalt, aber das System konnte nicht bestätigen, dass er auf dem Datenträger gespeichert ist.</source>
        <translation>%1 already holds the new content, but the system could not confirm that it is stored on the disk.</translation>
    </message>
    <message>
        <source>Der Text ist größer als 1 MB (%1 Bytes); so lang ist kein Text einer Konfiguration.</source>
        <translation>The text is larger than 1 MB (%1 bytes); no configuration text is that long.</translation>
    </message>
    <message>
        <source>Der Ordner für die Sicherungen %1 kann nicht benutzt werden. %2</source>
        <translation>The backup folder %1 cannot be used. %2</translation>
    </message>
    <message>
        <source>Der Index der Sicherungen %1 kann nicht gelesen werden.</source>
        <translation>The index of the backups %1 cannot be read.</translation>
    </message>
    <message>
        <source>Der Index der Sicherungen %1 kann nicht gesperrt werden.</source>
        <translation>The index of the backups %1 cannot be locked.</translation>
    </message>
    <message>
        <source>Die Sicherung kann nicht in den Index der Sicherungen %1 eingetragen werden.</source>
        <translation>The backup cannot be entered in the index of the backups %1.</translation>
    </message>
    <message>
        <source>eine symbolische Verknüpfung</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>geschrieben</source>
        <translation>written</translation>
    </message>
    <message>
        <source>nicht begonnen</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>fehlgeschlagen</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Unvollständige Zeilen im Verlauf, übergangen: %1</source>
        <translation>Unfinished lines in the journal, skipped: %1</translation>
    </message>
    <message>
        <source>%1 ist in einem anderen Programm geöffnet und bleibt unverändert. Bitte schließen Sie die Datei dort und versuchen Sie es noch einmal.</source>
        <translation>%1 is open in another program and stays unchanged. Please close the file there and try again.</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>Die Datei ist %1 Bytes groß, eine Konfiguration hat %2 Bytes.</source>
        <translation>The file has %1 bytes; a configuration has %2 bytes.</translation>
    </message>
    <message>
        <source>Das Abbild ist %1 Bytes groß, eine Konfiguration hat %2 Bytes.</source>
        <translation>The image has %1 bytes; a configuration has %2 bytes.</translation>
    </message>
    <message>
        <source>Die Kennung in den ersten 16 Bytes fehlt.</source>
        <translation>The signature in the first 16 bytes is missing.</translation>
    </message>
    <message>
        <source>Die Füllbytes an Adresse %1 weichen von ihren festen Werten ab.</source>
        <translation>The filler bytes at address %1 differ from their fixed values.</translation>
    </message>
    <message>
        <source>Füllbytes weichen an %1 Stellen von ihren festen Werten ab (zuerst an Adresse %2).</source>
        <translation>Filler bytes differ from their fixed values in %1 places (first at address %2).</translation>
    </message>
    <message>
        <source>Die Daten sehen nicht wie eine Tolvarin-Konfiguration aus.</source>
        <translation>The data do not look like a Tolvarin configuration.</translation>
    </message>
</context>
<context>
    <name>LinkMessages</name>
    <message>
        <source>Kommunikation wird gestartet</source>
        <translation>Starting communication</translation>
    </message>
    <message>
        <source>Daten werden übertragen</source>
        <translation>Transferring data</translation>
    </message>
    <message>
        <source>Daten werden aktiviert...</source>
        <translation>Activating data...</translation>
    </message>
    <message>
        <source>Daten werden gelesen</source>
        <translation>Reading data</translation>
    </message>
    <message>
        <source>Schnelle Übertragung gestört: Neustart mit normaler Geschwindigkeit</source>
        <translation>Fast transfer disturbed: restarting at normal speed</translation>
    </message>
    <message>
        <source>Schnelle Übertragung gestört: weiter mit normaler Geschwindigkeit</source>
        <translation>Fast transfer disturbed: continuing at normal speed</translation>
    </message>
    <message>
        <source>Kommunikationsfehler! (Open Write)

Bitte starten Sie die gewünschte Aktion erneut!
</source>
        <translation>Communication error! (Open Write)

Please start the action again!
</translation>
    </message>
    <message>
        <source>Kommunikationsfehler! (Open Timeout)

Bitte starten Sie die gewünschte Aktion erneut!
</source>
        <translation>Communication error! (Open Timeout)

Please start the action again!
</translation>
    </message>
    <message>
        <source>Kommunikationsfehler! (Verify Error 1[%d]2[%d] %d 1[%d]2[%d])

Bitte starten Sie die gewünschte Aktion erneut!
</source>
        <translation>Communication error! (Verify Error 1[%d]2[%d] %d 1[%d]2[%d])

Please start the action again!
</translation>
    </message>
    <message>
        <source>Kommunikationsfehler!

Bitte überprüfen Sie die Verbindung und starten Sie die gewünschte Aktion erneut!
</source>
        <translation>Communication error!

Please check the connection and start the action again!
</translation>
    </message>
    <message>
        <source>Kommunikationsfehler! (Timeout)

Bitte überprüfen Sie die Verbindung und starten Sie die gewünschte Aktion erneut!
</source>
        <translation>Communication error! (Timeout)

Please check the connection and start the action again!
</translation>
    </message>
    <message>
        <source>Die Daten wurden erfolgreich geschrieben!

Tolvarin startet mit den aktuellen Einstellungen neu.</source>
        <translation>The data was written successfully!

Tolvarin restarts with the current settings.</translation>
    </message>
    <message>
        <source>Kommunikationsfehler! (close)

Bitte starten Sie die gewünschte Aktion erneut!
</source>
        <translation>Communication error! (close)

Please start the action again!
</translation>
    </message>
    <message>
        <source>Kommunikationsfehler! (Daten nicht komplett)

Bitte starten Sie die gewünschte Aktion erneut!
</source>
        <translation>Communication error! (data incomplete)

Please start the action again!
</translation>
    </message>
    <message>
        <source>Die Daten wurden erfolgreich gelesen!
</source>
        <translation>The data was read successfully!
</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>The transfer was cancelled.</translation>
    </message>
    <message>
        <source>Sicherung wird gelesen</source>
        <translation>Reading backup</translation>
    </message>
    <message>
        <source>Daten werden geprüft</source>
        <translation>Verifying data</translation>
    </message>
    <message>
        <source>Warten auf das Gerät …</source>
        <translation>Waiting for the unit …</translation>
    </message>
    <message>
        <source>Die Sicherung ist fehlgeschlagen, deshalb wurde nichts in das Gerät geschrieben.

%1</source>
        <translation>The backup failed, so nothing was written to the unit.

%1</translation>
    </message>
    <message>
        <source>Die vorherige Konfiguration des Geräts ist gesichert in:
%1</source>
        <translation>The unit&apos;s previous configuration is backed up in:
%1</translation>
    </message>
    <message>
        <source>Die Daten wurden erfolgreich geschrieben und geprüft!

Das Gerät hat genau die gesendeten Daten gespeichert.</source>
        <translation>The data was written and verified successfully!

The unit stored exactly the data sent.</translation>
    </message>
    <message>
        <source>Prüfung fehlgeschlagen! Das Gerät hat andere Daten gespeichert als gesendet:</source>
        <translation>Verification failed! The unit stored other data than was sent:</translation>
    </message>
    <message>
        <source>Die Daten wurden geschrieben, konnten aber nicht geprüft werden.

%1</source>
        <translation>The data was written but could not be verified.

%1</translation>
    </message>
    <message>
        <source>Das Gerät hat sich nach dem Neustart nicht innerhalb von %1 Sekunden gemeldet.</source>
        <translation>The unit did not answer within %1 seconds after its restart.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen. Es wurde nichts in das Gerät geschrieben.</source>
        <translation>The transfer was cancelled. Nothing was written to the unit.</translation>
    </message>
    <message>
        <source>Die Konfiguration im Gerät stimmt mit %1 überein.</source>
        <translation>The configuration in the unit matches %1.</translation>
    </message>
    <message>
        <source>Die Konfiguration im Gerät weicht von %1 ab:</source>
        <translation>The configuration in the unit differs from %1:</translation>
    </message>
    <message>
        <source>An der Schnittstelle %1 meldet sich kein Gerät.</source>
        <translation>No unit answers on the port %1.</translation>
    </message>
    <message>
        <source>Suche an %1 …</source>
        <translation>Searching on %1 …</translation>
    </message>
    <message>
        <source>Gerät gefunden an %1</source>
        <translation>Unit found on %1</translation>
    </message>
    <message>
        <source>Kein Gerät gefunden. Versucht:</source>
        <translation>No unit found. Tried:</translation>
    </message>
    <message>
        <source>Kein Gerät gefunden an %1.</source>
        <translation>No unit found at %1.</translation>
    </message>
    <message>
        <source>Kein Gerät gefunden: Es ist keine serielle Schnittstelle bekannt.</source>
        <translation>No unit found: no serial port is known.</translation>
    </message>
    <message>
        <source>Die Suche wurde abgebrochen.</source>
        <translation>The search was cancelled.</translation>
    </message>
    <message>
        <source>Nr. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>%1: erwartet &quot;%2&quot;, im Gerät &quot;%3&quot;</source>
        <translation>%1: expected &quot;%2&quot;, in the unit &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Byte 0x%1: erwartet 0x%2, im Gerät 0x%3</source>
        <translation>Byte 0x%1: expected 0x%2, in the unit 0x%3</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 ist nicht vorhanden.</source>
        <translation>The port %1 does not exist.</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 wird von einem anderen Programm benutzt.</source>
        <translation>The port %1 is in use by another program.</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 kann nicht geöffnet werden (%2).</source>
        <translation>The port %1 cannot be opened (%2).</translation>
    </message>
    <message>
        <source>Im Gerät gespeichert am %1 um %2</source>
        <translation>Stored in the unit on %1 at %2</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 wird von einem anderen Programm benutzt (Prozess %2, %3).</source>
        <translation>The port %1 is in use by another program (process %2, %3).</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 wird von einem anderen Programm benutzt (Prozess %2).</source>
        <translation>The port %1 is in use by another program (process %2).</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 wird von einem anderen Programm benutzt, wahrscheinlich von ModemManager (Prozess %2), das neu angeschlossene Geräte einige Sekunden lang prüft. Bitte versuchen Sie es gleich noch einmal.</source>
        <translation>The port %1 is in use by another program, probably by ModemManager (process %2), which checks newly plugged devices for a few seconds. Please try again in a moment.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für die Schnittstelle %1: Der Benutzer muss zur Gruppe &quot;%2&quot; gehören (sudo usermod -aG %2 BENUTZER, danach neu anmelden).</source>
        <translation>No permission for the port %1: the user must belong to the group &quot;%2&quot; (sudo usermod -aG %2 USER, then log in again).</translation>
    </message>
    <message>
        <source>Keine Berechtigung für die Schnittstelle %1: Sie ist nur für den Benutzer %2 freigegeben.</source>
        <translation>No permission for the port %1: it is open to the user %2 only.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für die Schnittstelle %1 (%2).</source>
        <translation>No permission for the port %1 (%2).</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 kann nicht geöffnet werden: Der Name ihrer Sperrdatei wäre länger, als das System erlaubt. Bitte geben Sie die Schnittstelle mit einem kürzeren Pfad an.</source>
        <translation>The port %1 cannot be opened: the name of its lock file would be longer than the system allows. Please give the port with a shorter path.</translation>
    </message>
    <message>
        <source>Das Gerät hat die neue Konfiguration vollständig erhalten und übernimmt sie.</source>
        <translation>The unit has received the whole new configuration and is taking it over.</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>free</translation>
    </message>
    <message>
        <source>belegt</source>
        <translation>busy</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>no permission</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>nicht nutzbar</source>
        <translation>unusable</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 kann nicht benutzt werden: %2</source>
        <translation>The port %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>Das ist eine gewöhnliche Datei, keine serielle Schnittstelle.</source>
        <translation>that is a regular file, not a serial port.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine serielle Schnittstelle.</source>
        <translation>that is a folder, not a serial port.</translation>
    </message>
    <message>
        <source>Das ist keine Gerätedatei, also keine serielle Schnittstelle.</source>
        <translation>that is no device file, so no serial port.</translation>
    </message>
    <message>
        <source>Das Gerät ist kein Terminal, also keine serielle Schnittstelle.</source>
        <translation>the device is no terminal, so no serial port.</translation>
    </message>
    <message>
        <source>Das ist das Terminal, in dem das Programm läuft, keine serielle Schnittstelle.</source>
        <translation>that is the terminal the program runs in, not a serial port.</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 ist belegt: Eine andere Übertragung oder Serie dieses Programms benutzt sie (Prozess %2, %3).</source>
        <translation>The port %1 is busy: another transfer or series of this program is using it (process %2, %3).</translation>
    </message>
    <message>
        <source>Die Schnittstelle %1 ist belegt: Eine andere Übertragung oder Serie dieses Programms benutzt sie.</source>
        <translation>The port %1 is busy: another transfer or series of this program is using it.</translation>
    </message>
    <message>
        <source>Der Verlauf in %1 hat diesen Schreibvorgang nicht aufgenommen. %2</source>
        <translation>The journal in %1 did not take this write. %2</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 ist ungültig: Erwartet wird socket://RECHNER:PORT oder rfc2217://RECHNER:PORT (eine IPv6-Adresse in eckigen Klammern), PORT von 1 bis 65535.</source>
        <translation>The network port %1 is invalid: expected socket://HOST:PORT or rfc2217://HOST:PORT (an IPv6 address in square brackets), PORT from 1 to 65535.</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 kann nicht benutzt werden: Dieses Programm wurde ohne Netzwerkunterstützung gebaut.</source>
        <translation>The network port %1 cannot be used: this program was built without network support.</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Der Rechnername &quot;%2&quot; ist unbekannt.</source>
        <translation>The network port %1 cannot be reached: the host name &quot;%2&quot; is unknown.</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Der Rechnername &quot;%2&quot; wurde nicht innerhalb von %3 Sekunden aufgelöst.</source>
        <translation>The network port %1 cannot be reached: the host name &quot;%2&quot; was not resolved within %3 seconds.</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Der Rechner hat die Verbindung abgelehnt.</source>
        <translation>The network port %1 cannot be reached: the host refused the connection.</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 ist nicht erreichbar: Keine Antwort innerhalb von %2 Sekunden.</source>
        <translation>The network port %1 cannot be reached: no answer within %2 seconds.</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 ist nicht erreichbar (%2).</source>
        <translation>The network port %1 cannot be reached (%2).</translation>
    </message>
    <message>
        <source>Die Netzwerk-Schnittstelle %1 kann die Leitung nicht einstellen: Der Gerätedienst beherrscht RFC 2217 nicht.</source>
        <translation>The network port %1 cannot set up the line: the device server does not support RFC 2217.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Netzwerk-Schnittstelle %1 wurde unterbrochen.</source>
        <translation>The connection to the network port %1 was interrupted.</translation>
    </message>
</context>
<context>
    <name>ParamTable</name>
    <message>
        <source>automatische Rufannahme</source>
        <translation>Answer calls automatically</translation>
    </message>
    <message>
        <source>Pin verwenden</source>
        <translation>Use PIN</translation>
    </message>
    <message>
        <source>nur Videoanrufe beantworten</source>
        <translation>Answer video calls only</translation>
    </message>
    <message>
        <source>Verbindung auf 10 Minuten begrenzen</source>
        <translation>Limit connection to 10 minutes</translation>
    </message>
    <message>
        <source>Lautsprecher bei ankommenden Anrufen</source>
        <translation>Loudspeaker on incoming calls</translation>
    </message>
    <message>
        <source>Einschaltzustand Relais 1</source>
        <translation>Power-on state relay 1</translation>
    </message>
    <message>
        <source>Einschaltzustand Relais 2</source>
        <translation>Power-on state relay 2</translation>
    </message>
    <message>
        <source>Einschaltzustand Relais 3</source>
        <translation>Power-on state relay 3</translation>
    </message>
    <message>
        <source>Einschaltzustand LED Taster 1</source>
        <translation>Power-on state LED button 1</translation>
    </message>
    <message>
        <source>Einschaltzustand LED Taster 2</source>
        <translation>Power-on state LED button 2</translation>
    </message>
    <message>
        <source>Einschaltzustand Videokanal</source>
        <translation>Power-on video channel</translation>
    </message>
    <message>
        <source>A/D-Wandler:Eingang 1 Teilerfaktor</source>
        <translation>A/D converter: input 1 divisor</translation>
    </message>
    <message>
        <source>A/D-Wandler:Eingang 2 Teilerfaktor</source>
        <translation>A/D converter: input 2 divisor</translation>
    </message>
    <message>
        <source>Relaistimer (in 100 ms)</source>
        <translation>Relay timer (in 100 ms)</translation>
    </message>
    <message>
        <source>Videokanal bei ankommendem Ruf</source>
        <translation>Video channel on incoming call</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>DSP REG 3 high</source>
        <translation>DSP REG 3 high</translation>
    </message>
    <message>
        <source>DSP REG 3 low</source>
        <translation>DSP REG 3 low</translation>
    </message>
    <message>
        <source>DSP REG 2 high</source>
        <translation>DSP REG 2 high</translation>
    </message>
    <message>
        <source>DSP REG 2 low</source>
        <translation>DSP REG 2 low</translation>
    </message>
    <message>
        <source>DSP REG 1 high</source>
        <translation>DSP REG 1 high</translation>
    </message>
    <message>
        <source>RX Unterdrückung</source>
        <translation>RX suppression</translation>
    </message>
    <message>
        <source>DSP REG 1 low</source>
        <translation>DSP REG 1 low</translation>
    </message>
    <message>
        <source>DSP REG 0 high</source>
        <translation>DSP REG 0 high</translation>
    </message>
    <message>
        <source>vollduplex</source>
        <translation>Full duplex</translation>
    </message>
    <message>
        <source>TX Unterdrückung</source>
        <translation>TX suppression</translation>
    </message>
    <message>
        <source>Raumakustik</source>
        <translation>Room acoustics</translation>
    </message>
    <message>
        <source>DSP REG 0 low</source>
        <translation>DSP REG 0 low</translation>
    </message>
    <message>
        <source>Mikrofon Empfindlichkeit</source>
        <translation>Microphone sensitivity</translation>
    </message>
    <message>
        <source>Lautsprecher Lautstärke</source>
        <translation>Loudspeaker volume</translation>
    </message>
    <message>
        <source>OSD Clear</source>
        <translation>OSD Clear</translation>
    </message>
    <message>
        <source>OSD Display Control</source>
        <translation>OSD Display Control</translation>
    </message>
    <message>
        <source>OSD Video Signal Method</source>
        <translation>OSD Video Signal Method</translation>
    </message>
    <message>
        <source>OSD Display Position Control high</source>
        <translation>OSD Display Position Control high</translation>
    </message>
    <message>
        <source>OSD Display Position Control low</source>
        <translation>OSD Display Position Control low</translation>
    </message>
    <message>
        <source>OSD Level Control high</source>
        <translation>OSD Level Control high</translation>
    </message>
    <message>
        <source>OSD Level Control low</source>
        <translation>OSD Level Control low</translation>
    </message>
    <message>
        <source>OSD OSC-Method</source>
        <translation>OSD OSC-Method</translation>
    </message>
    <message>
        <source>OSD Internal Video Signal Col.Control</source>
        <translation>OSD Internal Video Signal Col.Control</translation>
    </message>
    <message>
        <source>1. VISCA Gerät verknüpfen mit</source>
        <translation>Link VISCA device 1 with</translation>
    </message>
    <message>
        <source>2. VISCA Gerät verknüpfen mit</source>
        <translation>Link VISCA device 2 with</translation>
    </message>
    <message>
        <source>3. VISCA Gerät verknüpfen mit</source>
        <translation>Link VISCA device 3 with</translation>
    </message>
    <message>
        <source>4. VISCA Gerät verknüpfen mit</source>
        <translation>Link VISCA device 4 with</translation>
    </message>
    <message>
        <source>Schwenkneigekopf verknüpfen mit</source>
        <translation>Link pan/tilt head with</translation>
    </message>
    <message>
        <source>Eingang 1 Kurzbezeichnung</source>
        <translation>Input 1 short name</translation>
    </message>
    <message>
        <source>Eingang 2 Kurzbezeichnung</source>
        <translation>Input 2 short name</translation>
    </message>
    <message>
        <source>Stationsname</source>
        <translation>Station name</translation>
    </message>
    <message>
        <source>Alarm 1 Text bei Alarm</source>
        <translation>Alarm 1 text on alarm</translation>
    </message>
    <message>
        <source>Alarm 1 Text sonst</source>
        <translation>Alarm 1 text otherwise</translation>
    </message>
    <message>
        <source>Alarm 2 Text bei Alarm</source>
        <translation>Alarm 2 text on alarm</translation>
    </message>
    <message>
        <source>Alarm 2 Text sonst</source>
        <translation>Alarm 2 text otherwise</translation>
    </message>
    <message>
        <source>Alarm 3 Text bei Alarm</source>
        <translation>Alarm 3 text on alarm</translation>
    </message>
    <message>
        <source>Alarm 3 Text sonst</source>
        <translation>Alarm 3 text otherwise</translation>
    </message>
    <message>
        <source>Relais 1 Text bei EIN</source>
        <translation>Relay 1 text when ON</translation>
    </message>
    <message>
        <source>Relais 1 Text bei AUS</source>
        <translation>Relay 1 text when OFF</translation>
    </message>
    <message>
        <source>Relais 2 Text bei EIN</source>
        <translation>Relay 2 text when ON</translation>
    </message>
    <message>
        <source>Relais 2 Text bei AUS</source>
        <translation>Relay 2 text when OFF</translation>
    </message>
    <message>
        <source>Relais 3 Text bei EIN</source>
        <translation>Relay 3 text when ON</translation>
    </message>
    <message>
        <source>Relais 3 Text bei AUS</source>
        <translation>Relay 3 text when OFF</translation>
    </message>
    <message>
        <source>Konfiguration - Datum</source>
        <translation>Configuration - date</translation>
    </message>
    <message>
        <source>Konfiguration - Zeit</source>
        <translation>Configuration - time</translation>
    </message>
    <message>
        <source>int. Kamera A/D Wandler 1 einblenden</source>
        <translation>Internal camera: show A/D converter 1</translation>
    </message>
    <message>
        <source>int. Kamera A/D Wandler 2 einblenden</source>
        <translation>Internal camera: show A/D converter 2</translation>
    </message>
    <message>
        <source>int. Kamera Name</source>
        <translation>Internal camera name</translation>
    </message>
    <message>
        <source>ext. Kamera1 A/D Wandler 1 einblenden</source>
        <translation>External camera 1: show A/D converter 1</translation>
    </message>
    <message>
        <source>ext. Kamera1 A/D Wandler 2 einblenden</source>
        <translation>External camera 1: show A/D converter 2</translation>
    </message>
    <message>
        <source>ext. Kamera1 Name</source>
        <translation>External camera 1 name</translation>
    </message>
    <message>
        <source>ext. Kamera2 A/D Wandler 1 einblenden</source>
        <translation>External camera 2: show A/D converter 1</translation>
    </message>
    <message>
        <source>ext. Kamera2 A/D Wandler 2 einblenden</source>
        <translation>External camera 2: show A/D converter 2</translation>
    </message>
    <message>
        <source>ext. Kamera2 Name</source>
        <translation>External camera 2 name</translation>
    </message>
    <message>
        <source>ext. Kamera3 A/D Wandler 1 einblenden</source>
        <translation>External camera 3: show A/D converter 1</translation>
    </message>
    <message>
        <source>ext. Kamera3 A/D Wandler 2 einblenden</source>
        <translation>External camera 3: show A/D converter 2</translation>
    </message>
    <message>
        <source>ext. Kamera3 Name</source>
        <translation>External camera 3 name</translation>
    </message>
    <message>
        <source>Alarm 1 Videokanal während Verbindung</source>
        <translation>Alarm 1 video channel during connection</translation>
    </message>
    <message>
        <source>Alarm 1 Videokanal ohne Verbindung</source>
        <translation>Alarm 1 video channel without connection</translation>
    </message>
    <message>
        <source>Alarm 1 Rufnummer wählen</source>
        <translation>Alarm 1 dial number</translation>
    </message>
    <message>
        <source>Alarm 1 nur Telefon (kein Bildtelefon)</source>
        <translation>Alarm 1 phone only (no video phone)</translation>
    </message>
    <message>
        <source>Alarm 1 Lautsprecher ein</source>
        <translation>Alarm 1 loudspeaker on</translation>
    </message>
    <message>
        <source>Alarm 1 Kamerabild bei Verbindungsaufbau</source>
        <translation>Alarm 1 camera picture when connecting</translation>
    </message>
    <message>
        <source>Alarm 1 Rufnummer</source>
        <translation>Alarm 1 phone number</translation>
    </message>
    <message>
        <source>Alarm 1 (alternativ) Videokanal während Verbindung</source>
        <translation>Alarm 1 (alternative) video channel during connection</translation>
    </message>
    <message>
        <source>Alarm 1 (alternativ) Videokanal ohne Verbindung</source>
        <translation>Alarm 1 (alternative) video channel without connection</translation>
    </message>
    <message>
        <source>Alarm 1 (alternativ) Rufnummer wählen</source>
        <translation>Alarm 1 (alternative) dial number</translation>
    </message>
    <message>
        <source>Alarm 1 (alternativ) nur Telefon (kein Bildtelefon)</source>
        <translation>Alarm 1 (alternative) phone only (no video phone)</translation>
    </message>
    <message>
        <source>Alarm 1 (alternativ) Lautsprecher ein</source>
        <translation>Alarm 1 (alternative) loudspeaker on</translation>
    </message>
    <message>
        <source>Alarm 1 (alternativ) Kamerabild bei Verbindungsaufbau</source>
        <translation>Alarm 1 (alternative) camera picture when connecting</translation>
    </message>
    <message>
        <source>Alarm 1 (alternativ) Rufnummer</source>
        <translation>Alarm 1 (alternative) phone number</translation>
    </message>
    <message>
        <source>Alarm 2 Videokanal während Verbindung</source>
        <translation>Alarm 2 video channel during connection</translation>
    </message>
    <message>
        <source>Alarm 2 Videokanal ohne Verbindung</source>
        <translation>Alarm 2 video channel without connection</translation>
    </message>
    <message>
        <source>Alarm 2 Rufnummer wählen</source>
        <translation>Alarm 2 dial number</translation>
    </message>
    <message>
        <source>Alarm 2 nur Telefon (kein Bildtelefon)</source>
        <translation>Alarm 2 phone only (no video phone)</translation>
    </message>
    <message>
        <source>Alarm 2 Lautsprecher ein</source>
        <translation>Alarm 2 loudspeaker on</translation>
    </message>
    <message>
        <source>Alarm 2 Kamerabild bei Verbindungsaufbau</source>
        <translation>Alarm 2 camera picture when connecting</translation>
    </message>
    <message>
        <source>Alarm 2 Rufnummer</source>
        <translation>Alarm 2 phone number</translation>
    </message>
    <message>
        <source>Alarm 2 (alternativ) Videokanal während Verbindung</source>
        <translation>Alarm 2 (alternative) video channel during connection</translation>
    </message>
    <message>
        <source>Alarm 2 (alternativ) Videokanal ohne Verbindung</source>
        <translation>Alarm 2 (alternative) video channel without connection</translation>
    </message>
    <message>
        <source>Alarm 2 (alternativ) Rufnummer wählen</source>
        <translation>Alarm 2 (alternative) dial number</translation>
    </message>
    <message>
        <source>Alarm 2 (alternativ) nur Telefon (kein Bildtelefon)</source>
        <translation>Alarm 2 (alternative) phone only (no video phone)</translation>
    </message>
    <message>
        <source>Alarm 2 (alternativ) Lautsprecher ein</source>
        <translation>Alarm 2 (alternative) loudspeaker on</translation>
    </message>
    <message>
        <source>Alarm 2 (alternativ) Kamerabild bei Verbindungsaufbau</source>
        <translation>Alarm 2 (alternative) camera picture when connecting</translation>
    </message>
    <message>
        <source>Alarm 2 (alternativ) Rufnummer</source>
        <translation>Alarm 2 (alternative) phone number</translation>
    </message>
    <message>
        <source>Alarm 3 Videokanal während Verbindung</source>
        <translation>Alarm 3 video channel during connection</translation>
    </message>
    <message>
        <source>Alarm 3 Videokanal ohne Verbindung</source>
        <translation>Alarm 3 video channel without connection</translation>
    </message>
    <message>
        <source>Alarm 3 Rufnummer wählen</source>
        <translation>Alarm 3 dial number</translation>
    </message>
    <message>
        <source>Alarm 3 nur Telefon (kein Bildtelefon)</source>
        <translation>Alarm 3 phone only (no video phone)</translation>
    </message>
    <message>
        <source>Alarm 3 Lautsprecher ein</source>
        <translation>Alarm 3 loudspeaker on</translation>
    </message>
    <message>
        <source>Alarm 3 Kamerabild bei Verbindungsaufbau</source>
        <translation>Alarm 3 camera picture when connecting</translation>
    </message>
    <message>
        <source>Alarm 3 Rufnummer</source>
        <translation>Alarm 3 phone number</translation>
    </message>
    <message>
        <source>Alarm 3 (alternativ) Videokanal während Verbindung</source>
        <translation>Alarm 3 (alternative) video channel during connection</translation>
    </message>
    <message>
        <source>Alarm 3 (alternativ) Videokanal ohne Verbindung</source>
        <translation>Alarm 3 (alternative) video channel without connection</translation>
    </message>
    <message>
        <source>Alarm 3 (alternativ) Rufnummer wählen</source>
        <translation>Alarm 3 (alternative) dial number</translation>
    </message>
    <message>
        <source>Alarm 3 (alternativ) nur Telefon (kein Bildtelefon)</source>
        <translation>Alarm 3 (alternative) phone only (no video phone)</translation>
    </message>
    <message>
        <source>Alarm 3 (alternativ) Lautsprecher ein</source>
        <translation>Alarm 3 (alternative) loudspeaker on</translation>
    </message>
    <message>
        <source>Alarm 3 (alternativ) Kamerabild bei Verbindungsaufbau</source>
        <translation>Alarm 3 (alternative) camera picture when connecting</translation>
    </message>
    <message>
        <source>Alarm 3 (alternativ) Rufnummer</source>
        <translation>Alarm 3 (alternative) phone number</translation>
    </message>
    <message>
        <source>Taster 1 Videokanal während Verbindung</source>
        <translation>Button 1 video channel during connection</translation>
    </message>
    <message>
        <source>Taster 1 Videokanal ohne Verbindung</source>
        <translation>Button 1 video channel without connection</translation>
    </message>
    <message>
        <source>Taster 1 Rufnummer wählen</source>
        <translation>Button 1 dial number</translation>
    </message>
    <message>
        <source>Taster 1 nur Telefon (kein Bildtelefon)</source>
        <translation>Button 1 phone only (no video phone)</translation>
    </message>
    <message>
        <source>Taster 1 Lautsprecher ein</source>
        <translation>Button 1 loudspeaker on</translation>
    </message>
    <message>
        <source>Taster 1 Kamerabild bei Verbindungsaufbau</source>
        <translation>Button 1 camera picture when connecting</translation>
    </message>
    <message>
        <source>Taster 1 Rufnummer</source>
        <translation>Button 1 phone number</translation>
    </message>
    <message>
        <source>Taster 1 (alternativ) Videokanal während Verbindung</source>
        <translation>Button 1 (alternative) video channel during connection</translation>
    </message>
    <message>
        <source>Taster 1 (alternativ) Videokanal ohne Verbindung</source>
        <translation>Button 1 (alternative) video channel without connection</translation>
    </message>
    <message>
        <source>Taster 1 (alternativ) Rufnummer wählen</source>
        <translation>Button 1 (alternative) dial number</translation>
    </message>
    <message>
        <source>Taster 1 (alternativ) nur Telefon (kein Bildtelefon)</source>
        <translation>Button 1 (alternative) phone only (no video phone)</translation>
    </message>
    <message>
        <source>Taster 1 (alternativ) Lautsprecher ein</source>
        <translation>Button 1 (alternative) loudspeaker on</translation>
    </message>
    <message>
        <source>Taster 1 (alternativ) Kamerabild bei Verbindungsaufbau</source>
        <translation>Button 1 (alternative) camera picture when connecting</translation>
    </message>
    <message>
        <source>Taster 1 (alternativ) Rufnummer</source>
        <translation>Button 1 (alternative) phone number</translation>
    </message>
    <message>
        <source>Taster 2 Videokanal während Verbindung</source>
        <translation>Button 2 video channel during connection</translation>
    </message>
    <message>
        <source>Taster 2 Videokanal ohne Verbindung</source>
        <translation>Button 2 video channel without connection</translation>
    </message>
    <message>
        <source>Taster 2 Rufnummer wählen</source>
        <translation>Button 2 dial number</translation>
    </message>
    <message>
        <source>Taster 2 nur Telefon (kein Bildtelefon)</source>
        <translation>Button 2 phone only (no video phone)</translation>
    </message>
    <message>
        <source>Taster 2 Lautsprecher ein</source>
        <translation>Button 2 loudspeaker on</translation>
    </message>
    <message>
        <source>Taster 2 Kamerabild bei Verbindungsaufbau</source>
        <translation>Button 2 camera picture when connecting</translation>
    </message>
    <message>
        <source>Taster 2 Rufnummer</source>
        <translation>Button 2 phone number</translation>
    </message>
    <message>
        <source>Taster 2 (alternativ) Videokanal während Verbindung</source>
        <translation>Button 2 (alternative) video channel during connection</translation>
    </message>
    <message>
        <source>Taster 2 (alternativ) Videokanal ohne Verbindung</source>
        <translation>Button 2 (alternative) video channel without connection</translation>
    </message>
    <message>
        <source>Taster 2 (alternativ) Rufnummer wählen</source>
        <translation>Button 2 (alternative) dial number</translation>
    </message>
    <message>
        <source>Taster 2 (alternativ) nur Telefon (kein Bildtelefon)</source>
        <translation>Button 2 (alternative) phone only (no video phone)</translation>
    </message>
    <message>
        <source>Taster 2 (alternativ) Lautsprecher ein</source>
        <translation>Button 2 (alternative) loudspeaker on</translation>
    </message>
    <message>
        <source>Taster 2 (alternativ) Kamerabild bei Verbindungsaufbau</source>
        <translation>Button 2 (alternative) camera picture when connecting</translation>
    </message>
    <message>
        <source>Taster 2 (alternativ) Rufnummer</source>
        <translation>Button 2 (alternative) phone number</translation>
    </message>
    <message>
        <source>Taster 1 Infoline 1 blinken</source>
        <translation>Button 1 info line 1 flashing</translation>
    </message>
    <message>
        <source>Taster 1 Infoline 1</source>
        <translation>Button 1 info line 1</translation>
    </message>
    <message>
        <source>Taster 1 Infoline 2 blinken</source>
        <translation>Button 1 info line 2 flashing</translation>
    </message>
    <message>
        <source>Taster 1 Infoline 2</source>
        <translation>Button 1 info line 2</translation>
    </message>
    <message>
        <source>Taster 2 Infoline 1 blinken</source>
        <translation>Button 2 info line 1 flashing</translation>
    </message>
    <message>
        <source>Taster 2 Infoline 1</source>
        <translation>Button 2 info line 1</translation>
    </message>
    <message>
        <source>Taster 2 Infoline 2 blinken</source>
        <translation>Button 2 info line 2 flashing</translation>
    </message>
    <message>
        <source>Taster 2 Infoline 2</source>
        <translation>Button 2 info line 2</translation>
    </message>
</context>
<context>
    <name>ParamToolTip</name>
    <message>
        <source>%1 … %2 (%3 Stufen)</source>
        <translation>%1 … %2 (%3 steps)</translation>
    </message>
    <message>
        <source>Auswahl: %1</source>
        <translation>Choices: %1</translation>
    </message>
    <message>
        <source>Angekreuzt: %1, sonst: %2</source>
        <translation>Checked: %1, otherwise: %2</translation>
    </message>
    <message>
        <source>Ganze Zahl von %1 bis %2</source>
        <translation>Whole number from %1 to %2</translation>
    </message>
    <message>
        <source>Ganze Zahl; gespeichert werden die unteren 8 Bit (0 bis 255)</source>
        <translation>Whole number; the lower 8 bits are stored (0 to 255)</translation>
    </message>
    <message>
        <source>Ziffern 0-9, höchstens %1</source>
        <translation>Digits 0-9, at most %1</translation>
    </message>
    <message>
        <source>Hexadezimalzahl mit höchstens %1 Stellen (0-9, a-f)</source>
        <translation>Hexadecimal number of at most %1 digits (0-9, a-f)</translation>
    </message>
    <message>
        <source>Text aus a-z, A-Z, 0-9, Leerzeichen, : / . mit höchstens %1 Zeichen</source>
        <translation>Text of a-z, A-Z, 0-9, blank, : / . with at most %1 characters</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Byte %1 (%2)</source>
        <translation>Byte %1 (%2)</translation>
    </message>
    <message>
        <source>Byte %1 bis %2 (%3)</source>
        <translation>Bytes %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>Byte %1 (%2), Bit %3</source>
        <translation>Byte %1 (%2), bit %3</translation>
    </message>
    <message>
        <source>Byte %1 (%2), Bits %3 bis %4</source>
        <translation>Byte %1 (%2), bits %3 to %4</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>Wird auch in Parameter %1 geschrieben</source>
        <translation>Also written to parameter %1</translation>
    </message>
</context>
<context>
    <name>SeriesRecord</name>
    <message>
        <source>Warten auf das nächste Gerät (%1 von %2 Zeilen gefunden) …</source>
        <translation>Waiting for the next unit (%1 of %2 rows found) …</translation>
    </message>
    <message>
        <source>Gerät meldet sich, Konfiguration wird gelesen</source>
        <translation>Unit answers, reading the configuration</translation>
    </message>
    <message>
        <source>Dieses Gerät wurde bereits geprüft. Bitte das nächste Gerät anschließen.</source>
        <translation>This unit has been checked already. Please connect the next unit.</translation>
    </message>
    <message>
        <source>Gerät nicht gelesen: %1</source>
        <translation>Unit not read: %1</translation>
    </message>
    <message>
        <source>stimmt überein</source>
        <translation>matches</translation>
    </message>
    <message>
        <source>weicht ab</source>
        <translation>differs</translation>
    </message>
    <message>
        <source>keine Zeile passt</source>
        <translation>no row fits</translation>
    </message>
    <message>
        <source>nicht gelesen</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>Gerät „%1“: Zeile %2 (%3): %4</source>
        <translation>Unit &quot;%1&quot;: row %2 (%3): %4</translation>
    </message>
    <message>
        <source>Gerät „%1“: %2</source>
        <translation>Unit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Prüfung beendet: %1 Geräte, %2 stimmen überein, %3 weichen ab, %4 ohne Zeile, %5 nicht gelesen; %6 von %7 Zeilen gefunden.</source>
        <translation>Check finished: %1 units, %2 match, %3 differ, %4 without a row, %5 not read; %6 of %7 rows found.</translation>
    </message>
    <message>
        <source>Warten auf das nächste Gerät (%1 erfasst) …</source>
        <translation>Waiting for the next unit (%1 captured) …</translation>
    </message>
    <message>
        <source>Dieses Gerät steht schon in Zeile %1 der Tabelle. Bitte das nächste Gerät anschließen.</source>
        <translation>This unit is in row %1 of the table already. Please connect the next unit.</translation>
    </message>
    <message>
        <source>Zeile %1 erfasst: „%2“</source>
        <translation>Row %1 captured: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Die Tabelle %1 kann nicht geschrieben werden: %2</source>
        <translation>The table %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Erfassung beendet: %1 Geräte erfasst, %2 nicht gelesen; die Tabelle %3 hat %4 Zeilen.</source>
        <translation>Capture finished: %1 units captured, %2 not read; the table %3 has %4 rows.</translation>
    </message>
</context>
<context>
    <name>SeriesRun</name>
    <message>
        <source>Warten auf das nächste Gerät: Zeile %1 von %2 (%3) …</source>
        <translation>Waiting for the next unit: row %1 of %2 (%3) …</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): Gerät meldet sich, Konfiguration wird gelesen</source>
        <translation>Row %1 of %2 (%3): unit answers, reading its configuration</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): Sicherung: %4</source>
        <translation>Row %1 of %2 (%3): backup: %4</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): wird geschrieben</source>
        <translation>Row %1 of %2 (%3): writing</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): wird geprüft</source>
        <translation>Row %1 of %2 (%3): verifying</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): ok</source>
        <translation>Row %1 of %2 (%3): ok</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): Fehler: %4</source>
        <translation>Row %1 of %2 (%3): error: %4</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): abgebrochen: %4</source>
        <translation>Row %1 of %2 (%3): cancelled: %4</translation>
    </message>
    <message>
        <source>Zeile %1 von %2 (%3): laut Protokoll schon ok, übersprungen</source>
        <translation>Row %1 of %2 (%3): already ok in the log, skipped</translation>
    </message>
    <message>
        <source>Dieses Gerät wurde bereits mit Zeile %1 beschrieben. Bitte das nächste Gerät anschließen.</source>
        <translation>This unit has already been written with row %1. Please connect the next unit.</translation>
    </message>
    <message>
        <source>Bitte das Gerät abziehen und das nächste anschließen.</source>
        <translation>Please disconnect the unit and connect the next one.</translation>
    </message>
    <message>
        <source>Bitte das nächste Gerät anschließen und bestätigen.</source>
        <translation>Please connect the next unit and confirm.</translation>
    </message>
    <message>
        <source>Das Protokoll %1 kann nicht geschrieben werden: %2</source>
        <translation>The log %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Das Protokoll %1 kann nicht geschrieben werden: %2 Die Serie wurde angehalten.</source>
        <translation>The log %1 cannot be written: %2 The series was stopped.</translation>
    </message>
    <message>
        <source>Serie beendet: %1 von %2 Zeilen ok, %3 mit Fehler.</source>
        <translation>Series finished: %1 of %2 rows ok, %3 with errors.</translation>
    </message>
    <message>
        <source>Serie abgebrochen: %1 von %2 Zeilen ok, %3 mit Fehler.</source>
        <translation>Series cancelled: %1 of %2 rows ok, %3 with errors.</translation>
    </message>
    <message>
        <source>Das Protokoll %1 kann nicht gelesen werden: %2</source>
        <translation>The log %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Warnung: Die letzte Zeile des Protokolls %1 ist unvollständig (ohne Zeilenende) und wird nicht berücksichtigt.</source>
        <translation>Warning: the last line of the log %1 is incomplete (no line end) and is disregarded.</translation>
    </message>
    <message>
        <source>Warten, bis das Gerät abgezogen ist oder sich ein anderes Gerät meldet. Mit Enter (im Fenster: „Nächstes Gerät“) wird das angeschlossene Gerät als nächstes beschrieben.</source>
        <translation>Waiting until the unit is disconnected or another unit greets. Enter (in the window: “Next Unit”) writes the unit plugged in as the next one.</translation>
    </message>
    <message>
        <source>Ein Gerät meldet sich weiter: wird gelesen, ob es ein anderes ist …</source>
        <translation>A unit keeps greeting: reading whether it is another one …</translation>
    </message>
</context>
<context>
    <name>SeriesTable</name>
    <message>
        <source>das schließende Anführungszeichen fehlt</source>
        <translation>the closing quote is missing</translation>
    </message>
    <message>
        <source>Zeichen nach dem schließenden Anführungszeichen einer Zelle</source>
        <translation>characters after the closing quote of a cell</translation>
    </message>
    <message>
        <source>Anführungszeichen mitten in einer Zelle (die ganze Zelle in Anführungszeichen setzen, darin jedes &quot; verdoppeln)</source>
        <translation>quote in the middle of a cell (put the whole cell in quotes and double every &quot; in it)</translation>
    </message>
    <message>
        <source>die Überschrift fehlt</source>
        <translation>the heading is missing</translation>
    </message>
    <message>
        <source>unbekannte ID %1</source>
        <translation>unknown ID %1</translation>
    </message>
    <message>
        <source>unbekannte Beschreibung für ID %1 (erwartet &quot;%2&quot;)</source>
        <translation>unknown description for ID %1 (expected &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>unbekannter Parameter (erwartet eine ID, eine Beschreibung wie in der Textform oder beides)</source>
        <translation>unknown parameter (expected an ID, a description as in the text form, or both)</translation>
    </message>
    <message>
        <source>die Beschreibung passt auf mehrere Parameter (IDs %1); bitte die ID voranstellen</source>
        <translation>the description fits several parameters (IDs %1); please put the ID in front</translation>
    </message>
    <message>
        <source>die Spalte „Gerät“ muss die erste sein</source>
        <translation>the column “Gerät” must be the first</translation>
    </message>
    <message>
        <source>ID %1 steht schon in der Spalte „%2“</source>
        <translation>ID %1 is already in the column “%2”</translation>
    </message>
    <message>
        <source>die Kopfzeile nennt keinen Parameter</source>
        <translation>the header line names no parameter</translation>
    </message>
    <message>
        <source>Die Tabelle ist zu groß: höchstens 1 MB und 10.000 Zeilen.</source>
        <translation>The table is too large: at most 1 MB and 10,000 rows.</translation>
    </message>
    <message>
        <source>Die Datei ist keine CSV-Tabelle (sie enthält Nullbytes).</source>
        <translation>The file is not a CSV table (it contains zero bytes).</translation>
    </message>
    <message>
        <source>kein gültiges UTF-8 (die Tabelle bitte als UTF-8 speichern)</source>
        <translation>not valid UTF-8 (please save the table as UTF-8)</translation>
    </message>
    <message>
        <source>%1 Zellen, aber die Kopfzeile hat nur %2 Spalten</source>
        <translation>%1 cells, but the header line has only %2 columns</translation>
    </message>
    <message>
        <source>Die Tabelle ist leer.</source>
        <translation>The table is empty.</translation>
    </message>
    <message>
        <source>Die Tabelle hat keine Zeile unter der Kopfzeile.</source>
        <translation>The table has no row below the header line.</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>derselbe Stationsname „%1“ wie in Zeile %2</source>
        <translation>the same station name “%1” as in line %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte „%2“: %3</source>
        <translation>Line %1, column “%2”: %3</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>Sim</name>
    <message>
        <source>Aufruf: tolvarin-sim [OPTIONEN]
Simuliert das Tolvarin-Gerät an einem Pseudo-Terminal (der Pfad steht in der ersten Ausgabezeile)
oder an einer seriellen Schnittstelle. Byte-Positionen zählen ab 0.

Optionen:
</source>
        <translation>Usage: tolvarin-sim [OPTIONS]
Simulates the Tolvarin unit on a pseudo-terminal (its path is the first line of output)
or on a serial port. Byte positions count from 0.

Options:
</translation>
    </message>
    <message>
        <source>unbekannte Option &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nach &quot;%1&quot; fehlt der Wert</source>
        <translation>the value after &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nimmt keinen Wert</source>
        <translation>&quot;%1&quot; takes no value</translation>
    </message>
    <message>
        <source>falscher Aufruf</source>
        <translation>wrong call</translation>
    </message>
    <message>
        <source>diese Hilfe ausgeben</source>
        <translation>print this help</translation>
    </message>
    <message>
        <source>die Version ausgeben</source>
        <translation>print the version</translation>
    </message>
    <message>
        <source>serielle Schnittstelle statt Pseudo-Terminal</source>
        <translation>serial port instead of a pseudo-terminal</translation>
    </message>
    <message>
        <source>GERÄT</source>
        <translation>DEVICE</translation>
    </message>
    <message>
        <source>Konfiguration des Geräts (Vorgabe: neue Konfiguration)</source>
        <translation>the unit&apos;s configuration (default: a new configuration)</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>jede empfangene Konfiguration hierhin schreiben</source>
        <translation>write every configuration received here</translation>
    </message>
    <message>
        <source>jedes Zeichen so langsam wie bei 4800 Baud</source>
        <translation>every character as slowly as at 4800 baud</translation>
    </message>
    <message>
        <source>kein &quot;ok&quot; nach dem Öffnen</source>
        <translation>no &quot;ok&quot; after opening</translation>
    </message>
    <message>
        <source>die nächsten N Befehle mit &quot;syntax error&quot; beantworten (-1: alle)</source>
        <translation>answer the next N commands with &quot;syntax error&quot; (-1: all)</translation>
    </message>
    <message>
        <source>Schreiben: Byte N mit &quot;syntax error&quot; beantworten</source>
        <translation>write: answer byte N with &quot;syntax error&quot;</translation>
    </message>
    <message>
        <source>Schreiben: Byte N falsch zurücksenden</source>
        <translation>write: echo byte N wrongly</translation>
    </message>
    <message>
        <source>Schreiben: Byte N mit &quot;open timeout&quot; beantworten</source>
        <translation>write: answer byte N with &quot;open timeout&quot;</translation>
    </message>
    <message>
        <source>Aktivierung: Fortschritt ohne CR, nie &quot;ok&quot;</source>
        <translation>activation: progress without CR, never &quot;ok&quot;</translation>
    </message>
    <message>
        <source>Schreiben: Byte N richtig zurücksenden, aber falsch speichern</source>
        <translation>write: echo byte N correctly but store it wrongly</translation>
    </message>
    <message>
        <source>nach dem Aktivieren N Sekunden lang neu starten (keine Begrüßung, keine Antwort)</source>
        <translation>restart for N seconds after activating (no greeting, no answer)</translation>
    </message>
    <message>
        <source>Lesen: nach Byte N &quot;verify error&quot;</source>
        <translation>read: &quot;verify error&quot; after byte N</translation>
    </message>
    <message>
        <source>Lesen: nach Byte N &quot;syntax error&quot;</source>
        <translation>read: &quot;syntax error&quot; after byte N</translation>
    </message>
    <message>
        <source>Lesen: vor Byte N &quot;packet timeout&quot;</source>
        <translation>read: &quot;packet timeout&quot; before byte N</translation>
    </message>
    <message>
        <source>Lesen: ein Byte mehr als die Konfiguration senden</source>
        <translation>read: send one byte more than the configuration</translation>
    </message>
    <message>
        <source>nach N Bytes nicht mehr antworten</source>
        <translation>stop answering after N bytes</translation>
    </message>
    <message>
        <source>Schreiben: nach jedem Echo MS Millisekunden lang ankommende Zeichen verwerfen</source>
        <translation>write: drop incoming characters for MS milliseconds after each echo</translation>
    </message>
    <message>
        <source>Schreiben: das Echo von Byte N verspätet senden (um --late-echo-ms)</source>
        <translation>write: send the echo of byte N late (by --late-echo-ms)</translation>
    </message>
    <message>
        <source>Verspätung des Echos von --late-echo-at in Millisekunden (Vorgabe 100)</source>
        <translation>delay of the echo of --late-echo-at in milliseconds (default 100)</translation>
    </message>
    <message>
        <source>das Schließen während Lesen/Schreiben nicht bemerken: erst die Sitzungszeit beendet die Sitzung</source>
        <translation>do not notice the close during read/write: only the session time ends the session</translation>
    </message>
    <message>
        <source>Aktivierung: das abschließende &quot;ok&quot; MS Millisekunden später (mit CR als Lebenszeichen)</source>
        <translation>activation: the final &quot;ok&quot; MS milliseconds later (with CR as a sign of life)</translation>
    </message>
    <message>
        <source>Mehr mit: tolvarin-sim --help</source>
        <translation>More with: tolvarin-sim --help</translation>
    </message>
    <message>
        <source>--%1 erwartet eine Zahl</source>
        <translation>--%1 expects a number</translation>
    </message>
    <message>
        <source>solange das Gerät läuft, eine symbolische Verknüpfung PFAD auf sein Terminal</source>
        <translation>a symbolic link PATH to the unit&apos;s terminal for as long as it runs</translation>
    </message>
    <message>
        <source>PFAD</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>jedes Datenpaar (Echo beim Schreiben, Paar beim Lesen) MS Millisekunden später senden</source>
        <translation>send every data pair (the echo when writing, the pair when reading) MS milliseconds late</translation>
    </message>
    <message>
        <source>die Seite des Geräts aus einem Protokoll (--trace) wiedergeben, mit seinen Antworten und Pausen</source>
        <translation>play the unit&apos;s side of a trace (--trace), with its replies and pauses</translation>
    </message>
    <message>
        <source>PROTOKOLL</source>
        <translation>TRACE</translation>
    </message>
    <message>
        <source>jedes &quot;open_write&quot; mit &quot;syntax error&quot; beantworten und melden</source>
        <translation>answer every &quot;open_write&quot; with &quot;syntax error&quot; and report it</translation>
    </message>
    <message>
        <source>über TCP an RECHNER:PORT statt an einem Pseudo-Terminal (eine IPv6-Adresse in eckigen Klammern, PORT 0: ein freier)</source>
        <translation>over TCP at HOST:PORT instead of a pseudo-terminal (an IPv6 address in square brackets, PORT 0: a free one)</translation>
    </message>
    <message>
        <source>RECHNER:PORT</source>
        <translation>HOST:PORT</translation>
    </message>
    <message>
        <source>--listen erwartet RECHNER:PORT</source>
        <translation>--listen expects HOST:PORT</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>stumm</source>
        <translation>mute</translation>
    </message>
    <message>
        <source>Kanal nicht ändern</source>
        <translation>Keep channel</translation>
    </message>
    <message>
        <source>int. Kamera</source>
        <translation>Internal camera</translation>
    </message>
    <message>
        <source>ext. Kamera1</source>
        <translation>External camera 1</translation>
    </message>
    <message>
        <source>ext. Kamera2</source>
        <translation>External camera 2</translation>
    </message>
    <message>
        <source>ext. Kamera3</source>
        <translation>External camera 3</translation>
    </message>
    <message>
        <source>Kanl nicht ändern</source>
        <translation>Keep channel</translation>
    </message>
    <message>
        <source>keine Zuordnung</source>
        <translation>Not assigned</translation>
    </message>
    <message>
        <source>kein Ausgleich</source>
        <translation>No compensation</translation>
    </message>
    <message>
        <source>Fahrzeug</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>normaler Raum</source>
        <translation>Normal room</translation>
    </message>
    <message>
        <source>Halle</source>
        <translation>Hall</translation>
    </message>
    <message>
        <source>EIN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ext. Kamera 1</source>
        <translation>External camera 1</translation>
    </message>
    <message>
        <source>ext. Kamera 2</source>
        <translation>External camera 2</translation>
    </message>
    <message>
        <source>ext. Kamera 3</source>
        <translation>External camera 3</translation>
    </message>
</context>
</TS>
