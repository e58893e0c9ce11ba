#pragma once

#include <functional>
#include <memory>

class CConfigImage;
class QWidget;

// What the editor view needs from its page container: the widget to show and
// the exchange of every page with the image in one direction.
class CPageHost {
public:
    virtual ~CPageHost() = default;
    virtual QWidget* Widget() = 0;
    // save: store the controls into the image (a refusing page has shown its
    // message and stops the exchange); otherwise load them from the image.
    virtual bool UpdatePages(bool save) = 0;
};

using PageHostFactory = std::function<std::unique_ptr<CPageHost>(CConfigImage* image, QWidget* parent)>;

// The eight configuration pages in their fixed order.
std::unique_ptr<CPageHost> CreateConfigurationPageHost(CConfigImage* image, QWidget* parent);
