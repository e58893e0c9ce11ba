#pragma once

#include <QWidget>

#include <memory>

#include "pagehost.h"

class CTolvarinDoc;

// The editor view: the page container with the eight configuration pages,
// moving data between them and the document's image.
class CTolvarinView : public QWidget {
    Q_OBJECT
public:
    // factory: the page container to host; empty means the configuration pages.
    explicit CTolvarinView(CTolvarinDoc& doc, QWidget* parent = nullptr, PageHostFactory factory = {});
    ~CTolvarinView() override;

    CTolvarinDoc& Document() const { return m_doc; }
    QWidget* PageContainer() const;

    // After New and Open: every page loads its controls from the image.
    void OnInitialUpdate();
    // All pages in one direction; false when a page refused to store.
    bool UpdatePages(bool save);

private slots:
    void OnControlEdited();

private:
    void WatchControls();

    CTolvarinDoc& m_doc;
    std::unique_ptr<CPageHost> m_pages;
    bool m_exchanging = false;
};
