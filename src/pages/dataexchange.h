#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "paraminput.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The two messages of paraminput.h in the user's language, the range filled in.
QString EnterIntegerMessage();
QString EnterIntegerBetweenMessage(std::int32_t low, std::int32_t high);

// One page's exchange between its controls and the image, in one direction.
// A refusing store records the offending control and the message; the page
// container shows the message and puts the focus there, so every refusal is
// reported exactly once and by one piece of code.
class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate, bool quiet = false)
        : m_bSaveAndValidate(saveAndValidate), m_quiet(quiet)
    {
    }

    bool IsSaving() const { return m_bSaveAndValidate; }
    // A store that shows no refusal and moves no focus (CSubPropertySheet::StoreQuietly).
    bool IsQuiet() const { return m_quiet; }

    // Records the refusal; returns false so that a store can `return dx.Fail(...)`.
    bool Fail(QWidget* control, const QString& message);

    // A refusal already told to the user (by a nested container): the
    // control is focused again, no second message is shown.
    bool FailSilently(QWidget* control);

    bool Failed() const { return m_failed; }
    bool IsSilent() const { return m_silent; }
    QWidget* FailedControl() const { return m_failedControl; }
    const QString& FailureMessage() const { return m_failureMessage; }

private:
    const bool m_bSaveAndValidate;
    const bool m_quiet;
    bool m_failed = false;
    bool m_silent = false;
    QWidget* m_failedControl = nullptr;
    QString m_failureMessage;
};

// Check box: 0 unchecked, 1 checked.
void LoadCheckBox(QCheckBox* box, std::int32_t value);
std::int32_t StoreCheckBox(const QCheckBox* box);

// Inverted check box ("0=ja;1=nein"): a stored 0 shows checked, anything else unchecked.
void LoadInvertedCheckBox(QCheckBox* box, std::int32_t value);
std::int32_t StoreInvertedCheckBox(const QCheckBox* box);

// Combo box: item index = value; a value without an item leaves no selection,
// which stores as -1 (every bit of the field set).
void LoadComboBox(QComboBox* box, std::int32_t value);
std::int32_t StoreComboBox(const QComboBox* box);

// Text field: the image's single-byte text shown as it is.
void LoadTextField(QLineEdit* edit, const std::string& imageText);
std::string StoreTextField(const QLineEdit* edit);

// Number field: "%d" on load; on store a whole decimal number, optionally
// signed, with blanks or tabs around it.
std::optional<std::int32_t> ParseWholeNumber(const QString& text);
void LoadNumberField(QLineEdit* edit, std::int32_t value);
bool StoreNumberField(CDataExchange& dx, QLineEdit* edit, std::int32_t& value);
// As StoreNumberField, and within the parameter's range where it has one.
bool StoreParamNumberField(CDataExchange& dx, QLineEdit* edit, std::int32_t id, std::int32_t& value);
