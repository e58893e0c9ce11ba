#include <QApplication>

#include "safefile.h"
#include "tolvarinapp.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin"));
    CTolvarinApp::InstallTranslations();

    // File names as the file system spells them, even where they are not
    // UTF-8; QApplication has taken its own options out of argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(PathFromNative(QByteArray(argv[i])));
    CTolvarinApp app;
    if (!app.InitInstance(arguments))
        return app.ExitCode();
    return QApplication::exec();
}
