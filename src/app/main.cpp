#include <QApplication>

#include "tolvarinapp.h"

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvarin"));
    CTolvarinApp::InstallTranslations();

    CTolvarinApp app;
    if (!app.InitInstance(QCoreApplication::arguments().mid(1)))
        return app.ExitCode();
    return QApplication::exec();
}
