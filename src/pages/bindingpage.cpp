#include "bindingpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "configimage.h"
#include "paramedit.h"
#include "paramtooltip.h"
#include "spinbutton.h"

CBindingPage::CBindingPage(CConfigImage* image, const QString& caption, QWidget* parent)
    : CSubPropertyPage(image, caption, parent)
{
}

void CBindingPage::Declare(const PARAMBINDING& binding)
{
    m_bindings.push_back(binding);
    QWidget* control = binding.control;
    // The control has its tooltip, accessible name and edit tracking from its first binding, so
    // only a tooltip line is added. The ordinary declaration must come first, since it replaces
    // the whole tooltip.
    if (binding.storeOnly) {
        control->setToolTip(control->toolTip() + QLatin1Char('\n') + StoreOnlyToolTipLine(binding.id));
        return;
    }
    control->setToolTip(ParamToolTip(binding));
    control->setAccessibleName(ParamAccessibleName(binding.id));
    NoteEditsOf(control);
}

CParamEdit* CBindingPage::DeclareTextField(std::int32_t id, const char* objectName)
{
    CParamEdit* edit = NewParamEdit(id, objectName);
    Declare({BindKind::TextField, id, edit});
    return edit;
}

CParamEdit* CBindingPage::DeclareNumberField(std::int32_t id, const char* objectName)
{
    CParamEdit* edit = NewParamEdit(id, objectName);
    Declare({BindKind::NumberField, id, edit});
    return edit;
}

QLineEdit* CBindingPage::DeclarePlainNumberField(std::int32_t id, const char* objectName)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(objectName));
    Declare({BindKind::NumberField, id, edit});
    return edit;
}

CSpinButton* CBindingPage::NewSpinButton(std::int32_t id, const char* objectName)
{
    auto* spin = new CSpinButton(this);
    spin->setObjectName(QString::fromLatin1(objectName));
    const PARAMRANGE range = ParamStepRange(id);
    spin->SetRange(range.low, range.high);
    return spin;
}

QCheckBox* CBindingPage::DeclareCheckBox(std::int32_t id, const char* objectName, const QString& text)
{
    QCheckBox* box = NewCheckBox(objectName, text);
    Declare({BindKind::CheckBox, id, box});
    return box;
}

QCheckBox* CBindingPage::DeclareInvertedCheckBox(std::int32_t id, const char* objectName, const QString& text)
{
    QCheckBox* box = NewCheckBox(objectName, text);
    Declare({BindKind::InvertedCheckBox, id, box});
    return box;
}

QCheckBox* CBindingPage::DeclareCheckBoxValues(std::int32_t id, const char* objectName, const QString& text,
                                               std::int32_t checkedValue, std::int32_t uncheckedValue)
{
    QCheckBox* box = NewCheckBox(objectName, text);
    // The two values are set by name because ranged, low, high and storeOnly come before them in
    // the struct; a positional list would have to fill those as well.
    PARAMBINDING binding{BindKind::CheckBox, id, box};
    binding.checkedValue = checkedValue;
    binding.uncheckedValue = uncheckedValue;
    Declare(binding);
    return box;
}

QComboBox* CBindingPage::DeclareComboBox(std::int32_t id, const char* objectName)
{
    QComboBox* box = NewComboBox(objectName, ChoiceItemList(id));
    Declare({BindKind::ComboBox, id, box});
    return box;
}

void CBindingPage::DeclareStoreOnly(std::int32_t id, QWidget* control)
{
    for (const PARAMBINDING& shown : m_bindings)
        if (shown.control == control) {
            // Copied, not referenced: Declare appends to the vector being walked, which may move
            // its elements. The copy keeps kind and range, so both parameters are read from the
            // control alike. A control not declared before adds nothing.
            PARAMBINDING binding = shown;
            binding.id = id;
            binding.storeOnly = true;
            Declare(binding);
            return;
        }
}

void CBindingPage::SetStoreOrder(const std::vector<QWidget*>& controls)
{
    std::vector<PARAMBINDING> declared = std::move(m_bindings);
    std::vector<bool> taken(declared.size(), false);
    m_bindings.clear();
    // Each listed control takes its first binding not yet taken. With bindings A=1, B=2 and a
    // store-only A=3, the list {B, A, A} writes parameters 2, 1, 3. A binding declared after this
    // call lands at the end.
    for (QWidget* control : controls)
        for (std::size_t i = 0; i < declared.size(); ++i)
            if (!taken[i] && declared[i].control == control) {
                taken[i] = true;
                m_bindings.push_back(declared[i]);
                break;
            }
    // A control left out is still written, after the listed ones.
    for (std::size_t i = 0; i < declared.size(); ++i)
        if (!taken[i])
            m_bindings.push_back(declared[i]);
}

bool CBindingPage::ValidateStore(CDataExchange&) { return true; }

void CBindingPage::AfterLoad() {}

bool CBindingPage::ReadControl(CDataExchange& dx, const PARAMBINDING& b, VALUE& value) const
{
    switch (b.kind) {
    case BindKind::CheckBox:
        value.number = static_cast<QCheckBox*>(b.control)->isChecked() ? b.checkedValue : b.uncheckedValue;
        return true;
    case BindKind::InvertedCheckBox:
        value.number = StoreInvertedCheckBox(static_cast<QCheckBox*>(b.control));
        return true;
    case BindKind::ComboBox: value.number = StoreComboBox(static_cast<QComboBox*>(b.control)); return true;
    case BindKind::TextField: value.text = StoreTextField(static_cast<QLineEdit*>(b.control)); return true;
    case BindKind::NumberField:
        return StoreParamNumberField(dx, static_cast<QLineEdit*>(b.control), b.id, value.number);
    }
    return true;
}

void CBindingPage::WriteImage(CConfigImage& image, const PARAMBINDING& b, const VALUE& value)
{
    if (b.kind == BindKind::TextField)
        image.SetValueText(b.id, value.text);
    else
        image.SetValue(b.id, value.number);
}

void CBindingPage::ShownValuesInto(CConfigImage& image) const
{
    for (const PARAMBINDING& b : m_bindings) {
        CDataExchange dx(true);
        VALUE value;
        if (ReadControl(dx, b, value))
            WriteImage(image, b, value);
    }
}

void CBindingPage::LoadControl(const PARAMBINDING& b)
{
    std::int32_t number = 0;
    std::string text;
    switch (b.kind) {
    case BindKind::CheckBox:
        Image()->GetValue(b.id, number);
        // With the default values a stored 2 shows checked, and a save then writes 1.
        static_cast<QCheckBox*>(b.control)->setChecked(number != b.uncheckedValue);
        return;
    case BindKind::InvertedCheckBox:
        Image()->GetValue(b.id, number);
        LoadInvertedCheckBox(static_cast<QCheckBox*>(b.control), number);
        return;
    case BindKind::ComboBox:
        Image()->GetValue(b.id, number);
        LoadComboBox(static_cast<QComboBox*>(b.control), number);
        return;
    case BindKind::TextField:
        Image()->GetValueText(b.id, text);
        LoadTextField(static_cast<QLineEdit*>(b.control), text);
        return;
    case BindKind::NumberField:
        Image()->GetValue(b.id, number);
        LoadNumberField(static_cast<QLineEdit*>(b.control), number);
        return;
    }
}

bool CBindingPage::DoDataExchange(CDataExchange& dx)
{
    if (!dx.IsSaving()) {
        for (const PARAMBINDING& b : m_bindings)
            if (!b.storeOnly)
                LoadControl(b);
        AfterLoad();
        return true;
    }
    std::vector<VALUE> values(m_bindings.size());
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        if (!ReadControl(dx, m_bindings[i], values[i]))
            return false;
    if (!ValidateStore(dx))
        return false;
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        WriteImage(*Image(), m_bindings[i], values[i]);
    return true;
}

CParamEdit* CBindingPage::NewParamEdit(std::int32_t id, const char* objectName)
{
    auto* edit = new CParamEdit(id, Image(), this);
    edit->setObjectName(QString::fromLatin1(objectName));
    return edit;
}

QCheckBox* CBindingPage::NewCheckBox(const char* objectName, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

QComboBox* CBindingPage::NewComboBox(const char* objectName, const QStringList& items)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->addItems(items);
    box->setMaxVisibleItems(12);
    return box;
}

QLabel* CBindingPage::NewLabel(const QString& text) { return new QLabel(text, this); }

QLabel* CBindingPage::NewLabel(const QString& text, QWidget* control)
{
    QLabel* label = NewLabel(text);
    // Copied once: the control must be declared before its label, and later tooltip changes do not
    // reach the label.
    label->setToolTip(control->toolTip());
    return label;
}

QPushButton* CBindingPage::NewDefaultButton(std::vector<std::int32_t> defaultIds)
{
    // Copied first, because the next line moves the list away.
    m_defaultIds = defaultIds;
    return CreateDefaultButton(std::move(defaultIds));
}

void FitWidthToChars(QLineEdit* edit, int chars)
{
    // Measured with the font in use at the time of the call; a later font change does not adjust
    // the width. The 16 pixels come on top of the text width.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('x'))) + 16);
}

void SetTabOrderChain(const std::vector<QWidget*>& controls)
{
    // Links neighbours in pairs: {a, b, c} sets a to b, then b to c. Fewer than two controls
    // change nothing.
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void EnableControls(const std::vector<QWidget*>& controls, bool enable)
{
    // An empty list does nothing; entries must not be null, as each one is dereferenced.
    for (QWidget* control : controls)
        control->setEnabled(enable);
}
