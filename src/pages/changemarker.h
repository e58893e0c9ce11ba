#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "paramindex.h"

class QTabWidget;
class QWidget;

// Marks the controls of changed parameters: a wedge beside each control
// (a shape, drawn in the palette's highlight with a text-coloured outline, so
// that it shows in light and dark palettes and without colour vision) and a
// dot on every tab and inner tab that holds one. Without marks the window is
// exactly as it was.
class CChangeMarker : public QObject {
    Q_OBJECT
public:
    explicit CChangeMarker(const CParamIndex& index, QObject* parent = nullptr);
    ~CChangeMarker() override;

    // Marks every control that edits one of the parameters and nothing else.
    void Mark(const std::set<std::int32_t>& ids);
    void Clear() { Mark({}); }

    // The controls marked now.
    std::vector<QWidget*> MarkedControls() const;
    static bool IsMarked(const QWidget* control);

private:
    void SetTabMark(QTabWidget* tabs, QWidget* page, bool on);

    const CParamIndex& m_index;
    std::map<QWidget*, QPointer<QWidget>> m_marks;  // control -> its wedge
    std::vector<std::pair<QPointer<QTabWidget>, QPointer<QWidget>>> m_markedTabs;
};
