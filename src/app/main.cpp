#include <QApplication>

#include <cstdio>

#include "safefile.h"
#include "tolvarinapp.h"

int main(int argc, char** argv)
{
    // File names as the file system spells them, even where they are not UTF-8.
    auto argumentsOf = [](int count, char** values) {
        QStringList arguments;
        for (int i = 1; i < count; ++i)
            arguments.append(PathFromNative(QByteArray(values[i])));
        return arguments;
    };

    // --help and --version answer on a terminal without a window system.
    const COMMANDLINEINFO request = ParseCommandLine(argumentsOf(argc, argv));
    if (!request.unknownOption.isEmpty()) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tolvarin"));
        CTolvarinApp::InstallTranslations();
        std::fputs(CommandLineInformation(request).toUtf8().constData(), stderr);
        return 2;
    }
    if (request.action == COMMANDLINEINFO::AppHelp || request.action == COMMANDLINEINFO::AppVersion) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tolvarin"));
        CTolvarinApp::InstallTranslations();
        std::fputs(CommandLineInformation(request).toUtf8().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin"));
    CTolvarinApp::InstallTranslations();

    // QApplication has taken its own options out of argv by now.
    CTolvarinApp app;
    if (!app.InitInstance(argumentsOf(argc, argv)))
        return app.ExitCode();
    return QApplication::exec();
}
