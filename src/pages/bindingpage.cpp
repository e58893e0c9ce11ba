#include "bindingpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "configimage.h"
#include "paramedit.h"

CBindingPage::CBindingPage(CConfigImage* image, const QString& caption, QWidget* parent)
    : CSubPropertyPage(image, caption, parent)
{
}

void CBindingPage::Bind(BindKind kind, std::int32_t id, QWidget* control)
{
    m_bindings.push_back({kind, id, control});
}

void CBindingPage::BindNumber(std::int32_t id, QLineEdit* control)
{
    m_bindings.push_back({BindKind::NumberField, id, control});
}

void CBindingPage::BindNumberInRange(std::int32_t id, QLineEdit* control, std::int32_t low, std::int32_t high)
{
    m_bindings.push_back({BindKind::NumberField, id, control, true, low, high});
}

void CBindingPage::BindStoreOnly(BindKind kind, std::int32_t id, QWidget* control)
{
    PARAMBINDING binding{kind, id, control};
    binding.storeOnly = true;
    m_bindings.push_back(binding);
}

void CBindingPage::BindCheckBoxValues(std::int32_t id, QCheckBox* control, std::int32_t checkedValue,
                                      std::int32_t uncheckedValue)
{
    PARAMBINDING binding{BindKind::CheckBox, id, control};
    binding.checkedValue = checkedValue;
    binding.uncheckedValue = uncheckedValue;
    m_bindings.push_back(binding);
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
    case BindKind::NumberField: {
        auto* edit = static_cast<QLineEdit*>(b.control);
        return b.ranged ? StoreNumberFieldInRange(dx, edit, b.low, b.high, value.number)
                        : StoreNumberField(dx, edit, value.number);
    }
    }
    return true;
}

void CBindingPage::WriteImage(const PARAMBINDING& b, const VALUE& value)
{
    if (b.kind == BindKind::TextField)
        Image()->SetValueText(b.id, value.text);
    else
        Image()->SetValue(b.id, value.number);
}

void CBindingPage::LoadControl(const PARAMBINDING& b)
{
    std::int32_t number = 0;
    std::string text;
    switch (b.kind) {
    case BindKind::CheckBox:
        Image()->GetValue(b.id, number);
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
        WriteImage(m_bindings[i], values[i]);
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

QPushButton* CBindingPage::NewDefaultButton(std::vector<std::int32_t> defaultIds)
{
    m_defaultIds = defaultIds;
    return CreateDefaultButton(std::move(defaultIds));
}

void FitWidthToChars(QLineEdit* edit, int chars)
{
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('x'))) + 16);
}

void SetTabOrderChain(const std::vector<QWidget*>& controls)
{
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void EnableControls(const std::vector<QWidget*>& controls, bool enable)
{
    for (QWidget* control : controls)
        control->setEnabled(enable);
}
