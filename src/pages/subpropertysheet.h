#pragma once

#include <QPointer>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "dataexchange.h"

class CConfigImage;
class CSubPropertySheet;
class QPushButton;

// A hosting page's step for its inner container: the exchange of all its
// sub-pages; a refusal there (already shown) refuses the host silently.
bool ExchangeSubPropertySheet(CDataExchange& dx, CSubPropertySheet& sheet);

// Base of every page and sub-page: a child widget editing part of one image.
class CSubPropertyPage : public QWidget {
    Q_OBJECT
public:
    CSubPropertyPage(CConfigImage* image, const QString& caption, QWidget* parent = nullptr);

    CConfigImage* Image() const { return m_pImage; }
    const QString& Caption() const { return m_strCaption; }
    void SetCaption(const QString& caption) { m_strCaption = caption; }
    int GetTabIndex() const { return m_nTabIndex; }

    // Moves the controls into the image (dx.IsSaving()) or the image into the
    // controls. A refusing store returns dx.Fail(control, message) and must not
    // have written anything of this page.
    virtual bool DoDataExchange(CDataExchange& dx) = 0;

    // A load exchange of this page alone.
    void LoadFromImage();

    // Whether the page's controls exist. A page that defers them gets them,
    // loaded from the image, before it is first shown or made the current
    // tab, or when asked here; until then it edits nothing and its
    // container's exchanges pass it by.
    bool HasControls() const { return m_hasControls; }
    void EnsureControls();

    void setVisible(bool visible) override;

    // The controls whose changes the page reports by Edited.
    const std::vector<QWidget*>& EditControls() const { return m_editControls; }

signals:
    // The user (or a program acting for him) changed a control the page
    // exchanges; loads from the image emit it too, the view tells them apart.
    void Edited();
    // Around the "&Default" button's change of the image.
    void DefaultsAboutToLoad();
    void DefaultsLoaded();
    // After the deferred controls were created and loaded.
    void ControlsCreated();

protected:
    // For the constructor of a page whose controls wait until needed; it
    // creates them in CreateControls().
    void DeferControls() { m_hasControls = false; }
    virtual void CreateControls() {}

    // The page's "Default" button: resets the listed parameters in order,
    // then reloads the page. The image changes at once. Its mnemonic is U:
    // D belongs to the "Datei" menu, and F is the habitual key of a File menu,
    // where a slip would reset the page without undo.
    QPushButton* CreateDefaultButton(std::vector<std::int32_t> defaultIds);
    void LoadDefaults(const std::vector<std::int32_t>& defaultIds);
    // Reports every change of the control by Edited: line edits, plain text
    // edits, check boxes, buttons and combo boxes.
    void NoteEditsOf(QWidget* control);

private:
    friend class CSubPropertySheet;
    CConfigImage* m_pImage;
    QString m_strCaption;
    int m_nTabIndex = 0;
    bool m_hasControls = true;
    std::vector<QWidget*> m_editControls;
};

// The tab container of pages. The tabs switch on clicks and arrow keys by
// themselves; the container adds the exchange of all pages.
// Pages added become children of the container and are deleted with it
// unless removed first; a page deleted earlier takes its tab with it.
class CSubPropertySheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CSubPropertySheet(QWidget* parent = nullptr, int activePage = 0);

    void AddPage(CSubPropertyPage* page);
    // Exchange of all pages in tab order. On a refusal: the refusing page's
    // message is shown, its tab becomes the shown one, the offending control
    // gets the focus (text selected); pages before it have exchanged, pages
    // after it have not; returns false.
    bool UpdatePages(bool save);
    // Stores every page whose values pass its checks, inner containers
    // included; a refusing page writes nothing, and nothing is shown or
    // focused. True when every page stored.
    bool StoreQuietly();
    void SetActivePage(CSubPropertyPage* page);
    CSubPropertyPage* ActivePage() const;
    CSubPropertyPage* Page(int tabIndex) const;
    int PageCount() const { return count(); }
    // Creates the controls of every page that defers them.
    void EnsureAllControls();
    // Removes every tab; with deletePages the pages are deleted, otherwise
    // they are handed back to the caller without parent.
    void RemoveAllPages(bool deletePages);

    // The control the last refused exchange put the focus on.
    QWidget* LastFailedControl() const { return m_lastFailedControl; }

signals:
    // A page of this container has created its deferred controls.
    void PageControlsCreated(CSubPropertyPage* page);

private:
    void ShowRefusal(int tabIndex, const CDataExchange& dx);

    QPointer<QWidget> m_lastFailedControl;
};
