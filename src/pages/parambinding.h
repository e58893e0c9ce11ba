#pragma once

#include <cstdint>

class QWidget;

enum class BindKind { CheckBox, InvertedCheckBox, ComboBox, TextField, NumberField };

// One control bound to one parameter.
struct PARAMBINDING {
    BindKind kind;
    std::int32_t id;
    QWidget* control;
    // Written on store from a control that shows another parameter; never loaded.
    bool storeOnly = false;
    // Check box: the values stored checked and unchecked; any stored value
    // other than the unchecked one shows checked.
    std::int32_t checkedValue = 1;
    std::int32_t uncheckedValue = 0;
};
