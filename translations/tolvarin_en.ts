<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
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
    <name>CSetupDlg</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start des Programms.</source>
        <translation>Takes effect the next time the program starts.</translation>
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
</context>
</TS>
