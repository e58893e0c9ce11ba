#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

class CConfigImage;
class QMenu;

// Edit field for one parameter: typed characters are filtered by the
// parameter's kind, the length is limited by its size.
class CParamEdit : public QLineEdit {
    Q_OBJECT
public:
    CParamEdit(std::int32_t paramId, const CConfigImage* image, QWidget* parent = nullptr);

    std::int32_t ParamId() const { return m_nParamId; }

    // Adds the owner's entries to the edit menu each time it opens.
    void SetMenuExtension(std::function<void(QMenu&)> extend) { m_menuExtension = std::move(extend); }

    // Whether a typed character passes the filter of the given kind.
    static bool AcceptsChar(std::int32_t kind, QChar c);
    // The text limit of a parameter, 0 for none.
    static int TextLimit(std::int32_t paramId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::int32_t Kind() const;
    QString Filtered(const QString& text) const;
    void PasteFiltered();

    const std::int32_t m_nParamId;
    const CConfigImage* m_pImage;
    std::function<void(QMenu&)> m_menuExtension;
};
