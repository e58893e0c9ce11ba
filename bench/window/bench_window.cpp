// Start-up and idle cost of the main window against a bare Qt window with the
// same eight tabs. Prints figures; never fails.
//   bench_window bare|tolvarin [idle-seconds]
// Start-up: the process builds and shows the window, processes the events
// once and ends (count its instructions from outside, see startup.sh). With
// idle-seconds it then idles that long and prints its context switches
// meanwhile: the wake-ups of an idle window. BENCH_TIMERS=1 lists the timers
// running then, BENCH_EVENTS=1 counts the events by receiver class and type.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "mainframe.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

long ContextSwitches()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    long total = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    return total;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 0;
    std::unique_ptr<QWidget> window;
    CTolvarinDoc doc;
    if (bare) {
        auto* main = new QMainWindow;
        auto* tabs = new QTabWidget;
        for (const char* caption : {"System", "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ"})
            tabs->addTab(new QWidget, QString::fromUtf8(caption));
        main->setCentralWidget(tabs);
        main->statusBar();
        window.reset(main);
    } else {
        auto* frame = new CMainFrame(doc);
        doc.OnNewDocument();
        frame->View()->OnInitialUpdate();
        window.reset(frame);
    }
    window->show();
    QApplication::processEvents();
    if (idleSeconds <= 0)
        return 0;
    if (qEnvironmentVariableIsSet("BENCH_TIMERS")) {
        QList<QObject*> all{&doc};
        for (QWidget* w : QApplication::allWidgets()) all.append(w);
        for (QObject* o : QList<QObject*>(all)) all.append(o->findChildren<QObject*>());
        for (QObject* o : all)
            for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(o))
                std::printf("timer %s %s %d ms\n", o->metaObject()->className(), qPrintable(o->objectName()), t.interval);
    }
    struct Counter : QObject {
        std::map<std::string, int> counts;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            ++counts[std::string(o->metaObject()->className()) + " " + std::to_string(int(e->type()))];
            return false;
        }
    } counter;
    // The first second belongs to the start-up: the events queued while
    // showing, and the thread pool that scales the toolbar's icons for their
    // first paint, finish there. Idle is what comes after.
    long before = 0;
    QTimer::singleShot(1000, &app, [&] {
        if (qEnvironmentVariableIsSet("BENCH_EVENTS"))
            app.installEventFilter(&counter);
        before = ContextSwitches();
        QTimer::singleShot(idleSeconds * 1000, &app, &QApplication::quit);
    });
    app.exec();
    for (const auto& [k, n] : counter.counts)
        std::printf("%6d %s\n", n, k.c_str());
    std::printf("%s: %ld context switches in %d s idle\n", bare ? "bare" : "tolvarin", ContextSwitches() - before - 1,
                idleSeconds);
    return 0;
}
