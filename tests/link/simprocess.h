#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include "testpaths.h"

// tolvarin-sim on a pseudo-terminal for the lifetime of the object.
class Simulator {
public:
    explicit Simulator(const QStringList& args)
    {
        m_process.start(SimProgramPath(), args);
        if (m_process.waitForReadyRead(10000))
            port = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~Simulator()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // What the unit logged so far (its stderr).
    QString Log()
    {
        m_log += QString::fromUtf8(m_process.readAllStandardError());
        return m_log;
    }

    QString port;

private:
    QProcess m_process;
    QString m_log;
};
