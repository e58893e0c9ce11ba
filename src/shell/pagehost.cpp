/*
 * Shows eight tabs that hold only empty labels. UpdatePages moves no data and reports success in
 * both directions, so this container refuses no save.
 */
#include "pagehost.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Placeholder tabs until the configuration pages are available.
class CPlaceholderPageHost final : public CPageHost {
public:
    explicit CPlaceholderPageHost(QWidget* parent) : m_tabs(new QTabWidget(parent))
    {
        for (const char* caption : {"System", "A/D Wandler", "Audio", "Relais", "Video", "Alarm", "Taster", "PTZ"})
            m_tabs->addTab(new QLabel(m_tabs), QString::fromUtf8(caption));
        m_tabs->setCurrentIndex(0);
    }
    QWidget* Widget() override { return m_tabs; }
    bool UpdatePages(bool) override { return true; }

private:
    // Belongs to the Qt parent given to the constructor; this host does not delete it.
    QTabWidget* m_tabs;
};

}  // namespace

std::unique_ptr<CPageHost> CreateConfigurationPageHost(CConfigImage*, QWidget* parent)
{
    return std::make_unique<CPlaceholderPageHost>(parent);
}
