#pragma once

#include <QDialog>

#include <cstdint>

class CConfigImage;
class CTolvarinView;
class QLabel;
class QMainWindow;
class QTableWidget;

// The differences between the open document and another configuration: one
// row per differing parameter (and per byte of differing reserved bits), or a
// text saying that they are equal. A double-click asks to show the parameter.
// Compared with the unit, the date and time stamps of the unit's last write
// are left out, since the document cannot hold them, and shown below instead.
class CCompareDlg : public QDialog {
    Q_OBJECT
public:
    CCompareDlg(const CConfigImage& mine, const CConfigImage& other, const QString& otherName, bool otherIsUnit = false,
                QWidget* parent = nullptr);

    // Turns the window into the look before a write (other: the unit as
    // read): a headline counting what changes, "Schreiben" and "Abbrechen".
    void AskBeforeWriting();

    QTableWidget* Table() const { return m_table; }
    QLabel* Headline() const { return m_headline; }
    QLabel* EmptyText() const { return m_empty; }
    QLabel* UnitStamps() const { return m_stamps; }

signals:
    void ParamActivated(std::int32_t id);

private:
    QTableWidget* m_table;
    QLabel* m_headline = nullptr;
    class QDialogButtonBox* m_buttons = nullptr;
    QLabel* m_empty;
    QLabel* m_stamps;
};

// The document of view compared with other, as a window of its own beside
// window, deleted when closed; a double-click shows the parameter on view.
CCompareDlg* NewCompareWindow(QMainWindow& window, CTolvarinView& view, const CConfigImage& other,
                              const QString& otherName, bool otherIsUnit = false);

inline constexpr const char* COMPARE_EQUAL_TEXT = QT_TRANSLATE_NOOP("CCompareDlg", "Keine Unterschiede: beide Konfigurationen sind gleich.");
