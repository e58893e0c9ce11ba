#include "tolvarinapp.h"

#include <QApplication>
#include <QFile>
#include <QPrinterInfo>

#include "aboutdlg.h"
#include "language.h"
#include "mainframe.h"
#include "settings.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "usermessage.h"

namespace {

bool IsUnregisterSwitch(const QString& name)
{
    return name.compare(QLatin1String("Unregister"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Unregserver"), Qt::CaseInsensitive) == 0;
}

}  // namespace

COMMANDLINEINFO ParseCommandLine(const QStringList& arguments)
{
    COMMANDLINEINFO info;
    QStringList parameters;
    for (const QString& argument : arguments) {
        const QString name = argument.mid(1);
        const bool known = name == QLatin1String("p") || name == QLatin1String("pt") || IsUnregisterSwitch(name);
        // "/" also starts every absolute path here: only the known switches
        // count with it, "-" starts a switch of any name.
        const bool isSwitch = argument.size() > 1 && (argument.startsWith(QLatin1Char('-')) ||
                                                      (argument.startsWith(QLatin1Char('/')) && known));
        if (!isSwitch) {
            parameters.append(argument);
            continue;
        }
        if (name == QLatin1String("p"))
            info.action = COMMANDLINEINFO::FilePrint;
        else if (name == QLatin1String("pt"))
            info.action = COMMANDLINEINFO::FilePrintTo;
        else if (IsUnregisterSwitch(name))
            info.action = COMMANDLINEINFO::AppUnregister;
    }
    // The first parameter is the file; "pt" takes printer, driver and port after it.
    if (!parameters.isEmpty()) {
        info.fileName = parameters.value(0);
        if (info.action == COMMANDLINEINFO::FileNew)
            info.action = COMMANDLINEINFO::FileOpen;
        info.printerName = parameters.value(1);
        info.driverName = parameters.value(2);
        info.portName = parameters.value(3);
    }
    return info;
}

CTolvarinApp::CTolvarinApp(PageFactory pages) : m_pages(std::move(pages)) {}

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
    if (info.action == COMMANDLINEINFO::AppUnregister) {
        Unregister();
        return false;
    }

    m_doc = std::make_unique<CTolvarinDoc>();
    m_frame = std::make_unique<CMainFrame>(*m_doc, m_pages);
    m_doc->OnNewDocument();
    m_frame->View()->OnInitialUpdate();

    if (info.action != COMMANDLINEINFO::FileNew && !m_frame->OpenDocumentFile(info.fileName)) {
        m_exitCode = 1;
        return false;
    }
    if (info.action == COMMANDLINEINFO::FilePrint || info.action == COMMANDLINEINFO::FilePrintTo) {
        m_exitCode = PrintFromCommandLine(info) ? 0 : 1;
        return false;
    }
    m_frame->show();
    return true;
}

bool CTolvarinApp::PrintFromCommandLine(const COMMANDLINEINFO& info)
{
    QPrinter& printer = m_frame->Printer();
    if (info.action == COMMANDLINEINFO::FilePrintTo) {
        // Driver and port name a Windows printer connection; the name suffices here.
        const QPrinterInfo named = QPrinterInfo::printerInfo(info.printerName);
        if (named.isNull()) {
            ShowUserMessage(nullptr, MessageKind::Warning,
                            QCoreApplication::translate("CTolvarinApp", "Der Drucker %1 wurde nicht gefunden.").arg(info.printerName));
            return false;
        }
        printer.setPrinterName(named.printerName());
    } else if (QPrinterInfo::defaultPrinter().isNull() && printer.outputFileName().isEmpty()) {
        ShowUserMessage(nullptr, MessageKind::Warning, QCoreApplication::translate("CTolvarinApp", "Es ist kein Drucker eingerichtet."));
        return false;
    }
    return m_frame->PrintDirect(printer);
}

void CTolvarinApp::Unregister()
{
    // Nothing is registered per user at start-up (the installation does
    // that), so what goes is the program's profile: the settings file.
    QSettings store = SettingsStore();
    const QString file = store.fileName();
    store.clear();
    store.sync();
    const bool removed = !QFile::exists(file) || QFile::remove(file);
    ShowUserMessage(nullptr, removed ? MessageKind::Information : MessageKind::Warning,
                    QCoreApplication::translate("CTolvarinApp", removed ? UNREGISTER_DONE : UNREGISTER_FAILED));
    m_exitCode = removed ? 0 : 1;
}
