/*
 * Moves values between Qt controls and the image's numbers and single-byte text, with a load and a
 * store for each kind of control. Check boxes, combo boxes and text fields store whatever they
 * show; number fields parse their text first and can refuse it. A refusal goes into the
 * CDataExchange passed along, and the false it returns travels up through the callers.
 */
#include "dataexchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <limits>

#include "modeltranslation.h"

QString EnterIntegerMessage() { return TranslatedText(EnterIntegerText()); }

QString EnterIntegerBetweenMessage(std::int32_t low, std::int32_t high)
{
    return TranslatedText(EnterIntegerBetweenText(low, high));
}

bool CDataExchange::Fail(QWidget* control, const QString& message)
{
    // Only the first refusal counts: a page stops at its first failure.
    if (!m_failed) {
        m_failed = true;
        m_failedControl = control;
        m_failureMessage = message;
    }
    return false;
}

// The silent flag is set before Fail, which sets m_failed and would make the test false. After an
// earlier refusal with a message nothing changes, so that message is still shown.
bool CDataExchange::FailSilently(QWidget* control)
{
    if (!m_failed)
        m_silent = true;
    return Fail(control, QString());
}

void LoadCheckBox(QCheckBox* box, std::int32_t value) { box->setChecked(value != 0); }

// Storing normalises the value: a loaded 5 shows checked and comes back as 1.
std::int32_t StoreCheckBox(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

void LoadInvertedCheckBox(QCheckBox* box, std::int32_t value) { box->setChecked(value == 0); }

std::int32_t StoreInvertedCheckBox(const QCheckBox* box) { return box->isChecked() ? 0 : 1; }

void LoadComboBox(QComboBox* box, std::int32_t value)
{
    // With three items the values 0 to 2 select one; 3 or -5 clears the selection, and the number
    // itself is lost on the next store.
    box->setCurrentIndex(value >= 0 && value < box->count() ? value : -1);
}

std::int32_t StoreComboBox(const QComboBox* box) { return box->currentIndex(); }

void LoadTextField(QLineEdit* edit, const std::string& imageText)
{
    edit->setText(QString::fromLatin1(imageText.data(), static_cast<qsizetype>(imageText.size())));
}

std::string StoreTextField(const QLineEdit* edit)
{
    // The image holds single-byte text; a character outside Latin-1 becomes '?'.
    return edit->text().toLatin1().toStdString();
}

std::optional<std::int32_t> ParseWholeNumber(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == u'+' || text[begin] == u'-')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    // Catches empty text, blanks alone and a sign without digits.
    if (begin == end)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The check after each digit keeps the magnitude small enough that 64 bits cannot
        // overflow, however long the text is.
        magnitude = magnitude * 10 + (c - u'0');
        // Beyond 32 bits the number cannot be meant; refuse it rather than wrap.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The loop lets 2147483648 through because it is valid with a minus sign; without one it is
    // refused here.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void LoadNumberField(QLineEdit* edit, std::int32_t value) { edit->setText(QString::number(value)); }

bool StoreNumberField(CDataExchange& dx, QLineEdit* edit, std::int32_t& value)
{
    const auto number = ParseWholeNumber(edit->text());
    if (!number)
        return dx.Fail(edit, EnterIntegerMessage());
    value = *number;
    return true;
}

// Parses into a local first, so the caller's value stays untouched when either the parsing or the
// range check refuses.
bool StoreParamNumberField(CDataExchange& dx, QLineEdit* edit, std::int32_t id, std::int32_t& value)
{
    std::int32_t number = 0;
    if (!StoreNumberField(dx, edit, number))
        return false;
    if (const auto refusal = ParamRangeRefusal(id, number))
        return dx.Fail(edit, TranslatedText(*refusal));
    value = number;
    return true;
}
