#pragma once

// A simulated unit on a pseudo-terminal, served by a thread of the test, with
// the simulated unit's short timing by default (the benchmark uses it at the
// unit's own timing and pace).
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "linkmessages.h"
#include "seriallink.h"
#include "simchannel.h"
#include "transferrecording.h"
#include "unittransfer.h"

class CSimulatedUnit {
public:
    explicit CSimulatedUnit(std::vector<std::uint8_t> image, SIMFAULTS faults = {}, SIMTIMING timing = ShortSimTiming(),
                            bool paced = false)
        : unit(std::move(image), std::move(faults), timing)
    {
        std::string error;
        m_channel = CFdChannel::OpenPseudoTerminal(error);
        if (m_channel)
            m_channel->SetPaced(paced);
        // Kept for a failing test to show what the unit did.
        unit.onLog = [this](const std::string& line) {
            const std::lock_guard<std::mutex> lock(m_logMutex);
            m_log += line + '\n';
        };
        if (m_channel)
            m_thread = std::thread([this] { unit.Run(*m_channel); });
    }
    ~CSimulatedUnit()
    {
        if (m_channel) {
            m_channel->Stop();
            m_thread.join();
        }
    }
    CSimulatedUnit(const CSimulatedUnit&) = delete;
    CSimulatedUnit& operator=(const CSimulatedUnit&) = delete;

    QString Path() const { return m_channel ? QString::fromStdString(m_channel->Path()) : QString(); }
    SERIALPORT Port() const { return {QString::fromStdString(m_channel->Path()), QString::fromStdString(m_channel->Path())}; }

    std::string LogText() const
    {
        const std::lock_guard<std::mutex> lock(m_logMutex);
        return m_log;
    }

    CSimUnit unit;

private:
    mutable std::mutex m_logMutex;
    std::string m_log;
    std::unique_ptr<CFdChannel> m_channel;
    std::thread m_thread;
};

// The faults that set makes, as a value for a table of cases.
inline SIMFAULTS Faults(void (*set)(SIMFAULTS&))
{
    SIMFAULTS faults;
    set(faults);
    return faults;
}

// A small image that holds a CR, a zero, bytes above 127 and the PIN's offsets.
inline std::vector<std::uint8_t> SampleImage(std::size_t size = 40)
{
    std::vector<std::uint8_t> image(size);
    for (std::size_t i = 0; i < size; ++i)
        image[i] = std::uint8_t('A' + i % 26);
    image[3] = 0x0d;
    image[4] = 0x00;
    image[5] = 0xff;
    image[6] = 0x80;
    for (std::size_t i = 22; i < 27 && i < size; ++i)
        image[i] = std::uint8_t(i - 21);  // PIN digits 1..5
    return image;
}
