#pragma once

#include <QCoreApplication>
#include <QString>

class CTolvarinDoc;
class CTolvarinView;
class CUnitCommands;
class QMainWindow;

// The main window's commands on the text form and comparisons: export,
// import and compare. A comparison with the unit reads it through unit.
class CTextCommands {
    Q_DECLARE_TR_FUNCTIONS(CTextCommands)
public:
    CTextCommands(CTolvarinView& view, QMainWindow& window, CUnitCommands& unit);

    void ExportDocument();
    void ImportChosenText();
    // Applies a text (full or a template) onto the document as one undo step.
    // False, with the message shown and the document as it was, on any fault.
    bool ApplyTextFile(const QString& path);
    // Compares the document with a file, a text or the unit, as the user chooses.
    void CompareDocument();

private:
    CTolvarinDoc& m_doc;
    CTolvarinView& m_view;
    QMainWindow& m_window;
    CUnitCommands& m_unit;
};
