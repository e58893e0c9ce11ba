#pragma once

#include <QWidget>

#include <functional>

class CConfigImage;
class CSubPropertySheet;
class CTolvarinDoc;

// Fills the page container; the editor's own pages unless a test brings others.
using PageFactory = std::function<void(CSubPropertySheet& sheet, CConfigImage* image)>;

// The editor view: the page container with the eight configuration pages,
// moving data between them and the document's image.
class CTolvarinView : public QWidget {
    Q_OBJECT
public:
    // pages: empty means the eight configuration pages.
    explicit CTolvarinView(CTolvarinDoc& doc, QWidget* parent = nullptr, const PageFactory& pages = {});
    ~CTolvarinView() override;

    CTolvarinDoc& Document() const { return m_doc; }
    CSubPropertySheet* PageContainer() const { return m_sheet; }

    // After New and Open: every page loads its controls from the image.
    void OnInitialUpdate();
    // All pages in one direction; false when a page refused to store.
    bool UpdatePages(bool save);

private slots:
    void OnControlEdited();

private:
    void WatchControls();

    CTolvarinDoc& m_doc;
    CSubPropertySheet* m_sheet = nullptr;
    bool m_exchanging = false;
};
