/*
 * Turns the command line into one request and carries the program from there to its main window,
 * or to an early end with an exit code. ParseCommandLine brings the switches into one form, lets
 * Qt's parser read them and looks for unknown ones itself. CommandLineInformation makes the
 * console text from the same result and the same option table, without needing a window.
 * InitInstance parses again, handles unregistering, then builds the document before the frame that
 * refers to it, and opens, prints or shows. The exit code is 0 unless a step fails (1) or an
 * option is unknown (2).
 */
#include "tolvarinapp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPrinterInfo>

#include <algorithm>

#include "aboutdlg.h"
#include "language.h"
#include "mainframe.h"
#include "settings.h"
#include "shellregistration.h"
#include "tolvarindoc.h"
#include "tolvarinversion.h"
#include "tolvarinview.h"
#include "usermessage.h"

namespace {

bool IsUnregisterSwitch(const QString& name)
{
    return name.compare(QLatin1String("Unregister"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Unregserver"), Qt::CaseInsensitive) == 0;
}

// The framework's switch forms in the form the parser takes: "/" only before
// a known switch name (it also starts every absolute path), the unregister
// switches in any case.
QString ParserForm(const QString& argument)
{
    // A lone "-" or "/" has no name after it and passes unchanged.
    if (argument.size() < 2 || !(argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-'))))
        return argument;
    const QString name = argument.mid(1);
    // Exact case only: "/p" becomes "-p", while "/P" stays as it is and so counts as a file name.
    // "/home/a.tvc" matches no switch name either and remains a path.
    if (name == QLatin1String("p") || name == QLatin1String("pt"))
        return QLatin1Char('-') + name;
    // Both names in any case end as one spelling, because Qt's parser compares option names
    // case-sensitively.
    if (IsUnregisterSwitch(name))
        return QStringLiteral("-Unregister");
    return argument;
}

// What --help lists, in its order; the parser takes the same names.
struct OPTIONDEF {
    QStringList names;
    // Synopsis and description are source texts, translated only when the help is built, so the
    // table does not depend on which language was installed when it was first used.
    const char* synopsis;
    const char* description;
};

const QList<OPTIONDEF>& Options()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<OPTIONDEF> options = {
        {{QStringLiteral("h"), QStringLiteral("help")}, "-h, --help", QT_TRANSLATE_NOOP("CommandLine", "diese Hilfe ausgeben")},
        {{QStringLiteral("v"), QStringLiteral("version")}, "-v, --version", QT_TRANSLATE_NOOP("CommandLine", "die Version ausgeben")},
        {{QStringLiteral("p")}, QT_TRANSLATE_NOOP("CommandLine", "/p DATEI"),
         QT_TRANSLATE_NOOP("CommandLine", "DATEI ohne Druckdialog auf dem Standarddrucker drucken, dann beenden")},
        {{QStringLiteral("pt")}, QT_TRANSLATE_NOOP("CommandLine", "/pt DATEI DRUCKER [TREIBER ANSCHLUSS]"),
         QT_TRANSLATE_NOOP("CommandLine", "DATEI auf DRUCKER drucken, dann beenden; TREIBER und ANSCHLUSS werden nicht gebraucht")},
        {{QStringLiteral("Unregister"), QStringLiteral("Unregserver")}, "/Unregister, /Unregserver",
         QT_TRANSLATE_NOOP("CommandLine", "die Einstellungen des Programms löschen, dann beenden")},
    };
    return options;
}

// Switches after "-" that are no mistake although the program does nothing
// with them: Qt's own, which QApplication takes, and the framework's further
// standard switches.
bool IsIgnoredSwitch(const QString& name)
{
    static const QStringList ignored = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"), QStringLiteral("session"), QStringLiteral("style"), QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"), QStringLiteral("geometry"), QStringLiteral("title"), QStringLiteral("display"),
        QStringLiteral("name"), QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("visual"), QStringLiteral("ncols"),
        QStringLiteral("cmap"), QStringLiteral("sync"), QStringLiteral("dde"), QStringLiteral("Embedding"), QStringLiteral("Automation"),
    };
    // Expects the name without dashes and without "=value"; the case must match.
    return ignored.contains(name);
}

}  // namespace

COMMANDLINEINFO ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // By default Qt would read "-pt" as the two short options "-p" and "-t"; this mode keeps it
    // one name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OPTIONDEF& option : Options())
        parser.addOption(QCommandLineOption(option.names));
    // Qt's parser takes the first entry for the program name and skips it. The arguments come
    // without one, so this fills the place.
    QStringList forms{QStringLiteral("tolvarin")};
    for (const QString& argument : arguments)
        forms.append(ParserForm(argument));
    // Other switches are ignored, as the framework ignores those it does not know.
    parser.parse(forms);

    COMMANDLINEINFO info;
    // A second pass over the arguments as typed, so that the message can quote the user's own
    // spelling. It stops at the first unknown switch.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        // Skips file names, the "/" forms and whatever ParserForm rewrote, such as "-unregister".
        // "-p" is its own parser form and goes on to the table below.
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')) || ParserForm(argument) != argument)
            continue;
        // "--bogus=5" gives typed "--bogus" and name "bogus"; "-style=fusion" gives the name
        // "style", which is ignored.
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const QString name = QString(typed).remove(0, typed.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool known = std::any_of(Options().begin(), Options().end(), [&](const OPTIONDEF& o) { return o.names.contains(name); });
        if (!known && !IsIgnoredSwitch(name)) {
            info.unknownOption = typed;
            break;
        }
    }
    // The order is the precedence when several switches are given: "-p --help" only asks for the
    // help.
    if (parser.isSet(QStringLiteral("help")))
        info.action = COMMANDLINEINFO::AppHelp;
    else if (parser.isSet(QStringLiteral("version")))
        info.action = COMMANDLINEINFO::AppVersion;
    else if (parser.isSet(QStringLiteral("Unregister")))
        info.action = COMMANDLINEINFO::AppUnregister;
    else if (parser.isSet(QStringLiteral("pt")))
        info.action = COMMANDLINEINFO::FilePrintTo;
    else if (parser.isSet(QStringLiteral("p")))
        info.action = COMMANDLINEINFO::FilePrint;
    // The first parameter is the file; "pt" takes printer, driver and port after it.
    const QStringList parameters = parser.positionalArguments();
    if (!parameters.isEmpty()) {
        info.fileName = parameters.value(0);
        // Only a request without a switch turns into opening; printing keeps its action and takes
        // the file name along.
        if (info.action == COMMANDLINEINFO::FileNew)
            info.action = COMMANDLINEINFO::FileOpen;
        // value() gives an empty string past the end of the list, so "/pt a.tvc Laser" leaves
        // driver and port empty. These fields are filled without "pt" too, but the printer name is
        // used only for it.
        info.printerName = parameters.value(1);
        info.driverName = parameters.value(2);
        info.portName = parameters.value(3);
    }
    return info;
}

QString CommandLineInformation(const COMMANDLINEINFO& info)
{
    // Tested first, so an unknown option wins over --help and --version, as it does in
    // InitInstance.
    if (!info.unknownOption.isEmpty())
        return QCoreApplication::translate("CommandLine", "tolvarin: unbekannte Option %1\nAufruf: tolvarin [OPTION] [DATEI]   (tolvarin --help für Einzelheiten)\n")
            .arg(info.unknownOption);
    if (info.action == COMMANDLINEINFO::AppVersion)
        return QStringLiteral("tolvarin %1\n").arg(QLatin1String(TOLVARIN_VERSION));
    if (info.action != COMMANDLINEINFO::AppHelp)
        return {};
    QString text = QCoreApplication::translate("CommandLine",
        "Aufruf: tolvarin [OPTION] [DATEI]\n"
        "Konfigurationseditor für die Tolvarin-Sprechanlage: öffnet DATEI (.tvc) oder eine neue Konfiguration.\n"
        "\n"
        "Optionen:\n");
    for (const OPTIONDEF& option : Options()) {
        const QString synopsis = QCoreApplication::translate("CommandLine", option.synopsis);
        const QString description = QCoreApplication::translate("CommandLine", option.description);
        // A synopsis of up to 26 characters is padded to that width: "-h, --help" has 10 and gets
        // 16 spaces. A longer one, such as the 37 characters of the German "/pt" line, stands
        // alone with its description below in the same column. The translated length counts.
        text += synopsis.size() <= 26 ? QStringLiteral("  %1  %2\n").arg(synopsis, -26).arg(description)
                                      : QStringLiteral("  %1\n  %2  %3\n").arg(synopsis, QString(26, QLatin1Char(' ')), description);
    }
    text += QLatin1Char('\n') + QCoreApplication::translate("CommandLine", "Die Schalter mit \"/\" gelten auch mit \"-\", /Unregister und "
                                                                          "/Unregserver in jeder Schreibweise.\n");
    return text;
}

CTolvarinApp::CTolvarinApp(PageFactory pages) : m_pages(std::move(pages)) {}

// Defined here because the header only forward-declares frame and document, and deleting through
// unique_ptr needs the complete types.
CTolvarinApp::~CTolvarinApp()
{
    // The view refers to the document: the frame goes first.
    m_frame.reset();
    m_doc.reset();
}

void CTolvarinApp::InstallTranslations()
{
    InstallLanguage(ChosenLanguage(), true);
}

bool CTolvarinApp::InitInstance(const QStringList& arguments)
{
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(APPLICATION_TITLE));
    QApplication::setWindowIcon(ProgramIcon());
    ApplyInstallationDefaultPin();

    const COMMANDLINEINFO info = ParseCommandLine(arguments);
    // main() answers these before a window system is needed.
    if (!info.unknownOption.isEmpty()) {
        m_exitCode = 2;
        return false;
    }
    // The exit code stays 0.
    if (info.action == COMMANDLINEINFO::AppHelp || info.action == COMMANDLINEINFO::AppVersion)
        return false;
    if (info.action == COMMANDLINEINFO::AppUnregister) {
        Unregister();
        return false;
    }
    // Comes after the unregister branch, so a run meant to remove the registration does not write
    // it anew first.
    RenewDocumentRegistration(QCoreApplication::applicationFilePath());

    m_doc = std::make_unique<CTolvarinDoc>();
    m_frame = std::make_unique<CMainFrame>(*m_doc, m_pages);
    // Runs once the frame exists, so whatever the frame connected while being built gets the
    // document's signals.
    m_doc->OnNewDocument();

    // Printing needs the file loaded as well, so every action left here but FileNew opens it.
    if (info.action != COMMANDLINEINFO::FileNew && !m_frame->OpenDocumentFile(info.fileName)) {
        m_exitCode = 1;
        return false;
    }
    // Printing is done before show(), and false keeps the event loop from starting.
    if (info.action == COMMANDLINEINFO::FilePrint || info.action == COMMANDLINEINFO::FilePrintTo) {
        m_exitCode = PrintFromCommandLine(info) ? 0 : 1;
        return false;
    }
    m_frame->show();
    return true;
}

bool CTolvarinApp::PrintFromCommandLine(const COMMANDLINEINFO& info)
{
    // This is the frame's own printer, not a copy: the name set below stays with it.
    QPrinter& printer = m_frame->Printer();
    if (info.action == COMMANDLINEINFO::FilePrintTo) {
        // Driver and port name a Windows printer connection; the name suffices here.
        const QPrinterInfo named = QPrinterInfo::printerInfo(info.printerName);
        // Qt returns a null info for a name it does not find, an empty one included.
        if (named.isNull()) {
            ShowUserMessage(nullptr, MessageKind::Warning,
                            QCoreApplication::translate("CTolvarinApp", "Der Drucker %1 wurde nicht gefunden.").arg(info.printerName));
            return false;
        }
        printer.setPrinterName(named.printerName());
    } else if (QPrinterInfo::defaultPrinter().isNull() && printer.outputFileName().isEmpty()) {
        // A printer with an output file name writes to that file and needs no installed device, so
        // only the lack of both ends up here.
        ShowUserMessage(nullptr, MessageKind::Warning, QCoreApplication::translate("CTolvarinApp", "Es ist kein Drucker eingerichtet."));
        return false;
    }
    return m_frame->PrintDirect(printer);
}

void CTolvarinApp::Unregister()
{
    const bool removed = RemoveRegistrationAndProfile();
    // No frame exists at this point, hence no parent. Both texts are marked for translation in the
    // header under the context used here; the two must agree or the lookup finds nothing.
    ShowUserMessage(nullptr, removed ? MessageKind::Information : MessageKind::Warning,
                    QCoreApplication::translate("CTolvarinApp", removed ? UNREGISTER_DONE : UNREGISTER_FAILED));
    m_exitCode = removed ? 0 : 1;
}
