#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "tolvarinview.h"

class CMainFrame;
class CTolvarinDoc;

// What the command line asks for.
struct COMMANDLINEINFO {
    enum Action { FileNew, FileOpen, FilePrint, FilePrintTo, AppUnregister, AppHelp, AppVersion };
    Action action = FileNew;
    QString fileName;
    QString printerName;  // "pt": printer, then driver and port (unused here)
    QString driverName;
    QString portName;
    // The first switch after "-" that means nothing here, as typed ("--bogus");
    // the program refuses to start on it.
    QString unknownOption;
};

// Switches: "p" and "pt" exactly, "Unregister" and "Unregserver" in any
// case, after "/" or "-"; "-h"/"--help" and "-v"/"--version". Any other
// argument is the file name, also an absolute path; another switch after "-"
// is an unknown option (Qt's own and the framework's "dde", "Embedding",
// "Automation" excepted), and everything after "--" is a parameter.
COMMANDLINEINFO ParseCommandLine(const QStringList& arguments);

// What "--help" and "--version" print; empty for every other request.
// With an unknown option: the message and the usage line, for stderr.
QString CommandLineInformation(const COMMANDLINEINFO& info);

// Start-up of the program on an existing QApplication.
class CTolvarinApp {
public:
    explicit CTolvarinApp(PageFactory pages = {});
    ~CTolvarinApp();

    // The program's texts and Qt's own in the language the user chose.
    static void InstallTranslations();

    // arguments without the program name. False ends the program at once;
    // then ExitCode() tells how. True runs the event loop.
    bool InitInstance(const QStringList& arguments);
    int ExitCode() const { return m_exitCode; }

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CTolvarinDoc* Document() const { return m_doc.get(); }

private:
    bool PrintFromCommandLine(const COMMANDLINEINFO& info);
    void Unregister();

    PageFactory m_pages;
    std::unique_ptr<CTolvarinDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    int m_exitCode = 0;
};

inline constexpr const char* UNREGISTER_DONE =
    QT_TRANSLATE_NOOP("CTolvarinApp", "Einträge in der Systemregistrierung wurden entfernt, und die INI-Datai (falls vorhanden) wurde gelöscht.");
inline constexpr const char* UNREGISTER_FAILED =
    QT_TRANSLATE_NOOP("CTolvarinApp", "Es wurde nicht jeder Eintrag in der Systemregistrierung (oder die ganze INI-Datei) entfernt.");
