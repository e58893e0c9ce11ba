#pragma once

#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "modeltranslation.h"
#include "parambinding.h"
#include "subpropertysheet.h"

class CParamEdit;
class CSpinButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// A page described by its binding table, listed in the order the values are
// written into the image. A store first reads and checks every control, then
// runs the page's own check, and only then writes; a refusal writes nothing.
class CBindingPage : public CSubPropertyPage {
    Q_OBJECT
public:
    CBindingPage(CConfigImage* image, const QString& caption, QWidget* parent = nullptr);

    bool DoDataExchange(CDataExchange& dx) override;
    // Writes what the controls show into image, as a store would, without
    // the page's checks; a control that would refuse leaves its value there.
    void ShownValuesInto(CConfigImage& image) const;
    const std::vector<PARAMBINDING>& Bindings() const { return m_bindings; }
    const std::vector<std::int32_t>& DefaultIds() const { return m_defaultIds; }

protected:
    // Declarations: each creates one control in template order and binds it
    // to its parameter; the binding table is what they produce. A control
    // edited by the user tells the page (Edited).
    CParamEdit* DeclareTextField(std::int32_t id, const char* objectName);
    // A number field takes what the parameter's row allows (its range, if any).
    CParamEdit* DeclareNumberField(std::int32_t id, const char* objectName);
    // A plain field without filter or limit; without a range in its row the
    // number is kept to the field's low bits.
    QLineEdit* DeclarePlainNumberField(std::int32_t id, const char* objectName);
    // A spin button stepping the parameter within its row's range.
    CSpinButton* NewSpinButton(std::int32_t id, const char* objectName);
    QCheckBox* DeclareCheckBox(std::int32_t id, const char* objectName, const QString& text);
    // "0=ja;1=nein": checked stores 0.
    QCheckBox* DeclareInvertedCheckBox(std::int32_t id, const char* objectName, const QString& text);
    QCheckBox* DeclareCheckBoxValues(std::int32_t id, const char* objectName, const QString& text,
                                     std::int32_t checkedValue, std::int32_t uncheckedValue);
    // Items: the parameter's choice list from its table row.
    QComboBox* DeclareComboBox(std::int32_t id, const char* objectName);
    // A second parameter written from an already declared control; never loaded.
    void DeclareStoreOnly(std::int32_t id, QWidget* control);
    // The order the values are written into the image, by control; a control
    // listed twice names its store-only parameter the second time. Without
    // it, the order of declaration.
    void SetStoreOrder(const std::vector<QWidget*>& controls);

    // Checks across controls after every control has been read.
    virtual bool ValidateStore(CDataExchange& dx);
    // After the controls have been set from the image.
    virtual void AfterLoad();

    // Controls that no binding loads; object names say what they edit.
    CParamEdit* NewParamEdit(std::int32_t id, const char* objectName);
    QCheckBox* NewCheckBox(const char* objectName, const QString& text);
    QComboBox* NewComboBox(const char* objectName, const QStringList& items);
    QLabel* NewLabel(const QString& text);
    // A label naming a declared control; it explains the same parameter.
    QLabel* NewLabel(const QString& text, QWidget* control);
    QPushButton* NewDefaultButton(std::vector<std::int32_t> defaultIds);

private:
    struct VALUE {
        std::int32_t number = 0;
        std::string text;
    };
    bool ReadControl(CDataExchange& dx, const PARAMBINDING& binding, VALUE& value) const;
    static void WriteImage(CConfigImage& image, const PARAMBINDING& binding, const VALUE& value);
    void LoadControl(const PARAMBINDING& binding);
    void Declare(const PARAMBINDING& binding);

    std::vector<PARAMBINDING> m_bindings;
    std::vector<std::int32_t> m_defaultIds;
};

// Fixes an edit field's width to about the given number of characters.
void FitWidthToChars(QLineEdit* edit, int chars);

void EnableControls(const std::vector<QWidget*>& controls, bool enable);

// Sets the keyboard order of the given controls to the listed order.
void SetTabOrderChain(const std::vector<QWidget*>& controls);
