#pragma once

#include <QWidget>

#include <QHash>
#include <QPointer>
#include <QSet>

#include "configreport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CConfigImage;
class CChangeMarker;
class CParamIndex;
class QMenu;
class CSubPropertyPage;
class CSubPropertySheet;
class CTolvarinDoc;
class QPagedPaintDevice;
class QPrinter;

// What changed values are compared with.
enum class ChangeReference { Defaults = 0, LastState = 1 };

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
    // Where each parameter is edited, made from the pages' declarations;
    // the pages that defer their controls create them first.
    const CParamIndex& ParamIndex() const;

    // After New and Open: every page loads its controls from the image.
    void OnInitialUpdate();
    // All pages in one direction; false when a page refused to store. A
    // store that changes the image is one undo step.
    bool UpdatePages(bool save);
    // Stores edits not stored yet as their own undo step; false when a page refused.
    bool StoreEdits();
    // Shows the page and control that edit the parameter; false when none does.
    bool ShowParam(std::int32_t id);
    // Shows the next (step 1) or previous (-1) page of the innermost page
    // container holding the focus, round at the ends.
    void StepPage(int step);
    // The caption of the page shown, the innermost one for nested pages.
    QString ShownPageCaption() const;

    // Marks the controls whose parameters differ from the reference (the
    // table's defaults, or the document as last opened, saved or read);
    // off removes every mark. The marks follow what the pages show, edits
    // not stored yet included.
    void SetChangeHighlight(bool on, ChangeReference reference);
    bool ChangeHighlight() const { return m_highlight; }
    // The parameters that differ from the reference now.
    std::set<std::int32_t> ChangedParams() const;
    // The image as the pages show it, edits not stored yet included.
    std::vector<std::uint8_t> ShownData() const;

    // Sets a parameter from a value text through its control on the pages,
    // by that page's own checks, as one undo step; the page's refusal
    // message (nothing changed) or empty when taken.
    QString SetParamText(std::int32_t id, const QString& text);
    // The value texts a parameter edited by a check box or a list may take;
    // empty for a field.
    QStringList ParamChoices(std::int32_t id) const;
    const CChangeMarker& ChangeMarker() const { return *m_marker; }

    // A control's value menu: its parameters back to the table's defaults, or
    // to the document as last opened, saved or read; each one undo step.
    bool ResetToDefault(QWidget* control);
    bool RestorePrevious(QWidget* control);

    // Printing and preview, in the order the print commands call them.
    // Stores the pages (a refusal stops everything); for printing, lays the
    // report out once on the printer's page so that the print dialog can
    // offer the real page range (pageCount).
    bool OnPreparePrinting(QPrinter& printer, bool preview, int& pageCount);
    // Prints the pages fromPage..toPage (toPage 0: to the end) onto the
    // device, laid out anew only when the content or the device's page
    // changed since the last layout; false when the user cancelled or nothing
    // fitted.
    bool PrintPages(QPagedPaintDevice& device, int fromPage = 1, int toPage = 0);
    const CReport& Report() const { return m_report; }

signals:
    // After the marks changed: whether they are shown and how many values differ.
    void ChangedCountChanged(bool shown, int count);
    // After anything the pages show may have changed: an edit, a store, a step.
    void ShownValuesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnControlEdited();

private:
    void WatchControls();
    // quiet: a store without refusals (CSubPropertySheet::StoreQuietly).
    bool Exchange(bool save, const QString& stepPage, bool quiet = false);
    void OnPageShown(CSubPropertySheet* sheet);
    void OnPageControlsCreated();
    void RefreshChangeMarks();
    void InstallValueMenus();
    void AddValueActions(QMenu& menu, QWidget* control);
    std::vector<std::int32_t> ParamsOf(const QWidget* control) const;
    // Sets the control's parameters from the image and makes that one step.
    bool SetParamsFrom(QWidget* control, const std::vector<std::uint8_t>& source, const QString& step);

    CTolvarinDoc& m_doc;
    CSubPropertySheet* m_sheet = nullptr;
    std::unique_ptr<CParamIndex> m_index;
    std::unique_ptr<CChangeMarker> m_marker;
    bool m_highlight = false;
    ChangeReference m_reference = ChangeReference::Defaults;
    bool m_exchanging = false;
    bool m_defaultsStored = false;
    QHash<CSubPropertySheet*, QPointer<CSubPropertyPage>> m_shownPages;
    // The printed report, and what its pages were laid out from; a report is
    // long, and the page count, the printing and every preview repaint share
    // one layout.
    CReport m_report;
    struct LaidOutReport {
        std::vector<std::uint8_t> image;
        ReportLayoutKey key;
        ReportOutcome outcome;
    };
    std::optional<LaidOutReport> m_laidOut;
    QSet<CSubPropertyPage*> m_watchedPages;
};
