// The binding conventions shared by every page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "dataexchange.h"

TEST(DataExchange, WholeNumbers)
{
    struct CASE {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The last rows lie just outside the rules: 2147483648 is one more than the largest 32-bit
    // value, and a newline is refused although blanks and tabs around the number are skipped.
    const CASE cases[] = {
        {"0", 0}, {"255", 255}, {"-1", -1}, {"+12", 12}, {" \t42 \t", 42}, {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"", std::nullopt}, {"  ", std::nullopt}, {"-", std::nullopt},
        {"1 2", std::nullopt}, {"12a", std::nullopt}, {"0x10", std::nullopt}, {"1.5", std::nullopt},
        {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt}, {"\n1", std::nullopt},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(ParseWholeNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(DataExchange, NumberFieldRefusalsCarryControlAndMessage)
{
    QLineEdit edit;
    // A marker value: after the three refusals it must still be 99, which shows that a refused
    // store leaves its output alone.
    std::int32_t value = 99;
    {
        CDataExchange dx(true);
        edit.setText("x");
        EXPECT_FALSE(StoreParamNumberField(dx, &edit, ParamId::Input1Divisor, value));
        EXPECT_TRUE(dx.Failed());
        EXPECT_EQ(dx.FailedControl(), &edit);
        EXPECT_EQ(dx.FailureMessage(), "Geben Sie bitte eine ganze Zahl ein.");
    }
    // The nearest values on either side of the permitted 1 to 255.
    for (const char* text : {"0", "256"}) {
        CDataExchange dx(true);
        edit.setText(text);
        EXPECT_FALSE(StoreParamNumberField(dx, &edit, ParamId::Input1Divisor, value));
        EXPECT_EQ(dx.FailureMessage(), "Geben Sie bitte eine ganze Zahl zwischen 1 und 255 ein.");
    }
    EXPECT_EQ(value, 99);
    CDataExchange dx(true);
    edit.setText("1");
    EXPECT_TRUE(StoreParamNumberField(dx, &edit, ParamId::Input1Divisor, value));
    EXPECT_EQ(value, 1);
    // Loading checks no range: -5 is shown although the store above would refuse it.
    LoadNumberField(&edit, -5);
    EXPECT_EQ(edit.text(), "-5");
}

TEST(DataExchange, CheckBoxesPlainAndInverted)
{
    QCheckBox box;
    // Any value but 0 counts as set, and storing reduces it to 1: an inverted box loaded with 3 is
    // unchecked and gives back 1.
    for (std::int32_t stored : {0, 1, 2, 3}) {
        LoadCheckBox(&box, stored);
        EXPECT_EQ(box.isChecked(), stored != 0);
        LoadInvertedCheckBox(&box, stored);
        EXPECT_EQ(box.isChecked(), stored == 0);
        EXPECT_EQ(StoreInvertedCheckBox(&box), stored == 0 ? 0 : 1);
    }
    box.setChecked(true);
    EXPECT_EQ(StoreCheckBox(&box), 1);
}

TEST(DataExchange, ComboBoxWithoutItemForValueHasNoSelection)
{
    QComboBox box;
    box.addItems({"a", "b", "c"});
    LoadComboBox(&box, 2);
    EXPECT_EQ(StoreComboBox(&box), 2);
    // With three items the last index is 2, so 3 is the first value without an item. The stored
    // number is then lost, as the store gives -1.
    for (std::int32_t stored : {3, 255, -1}) {
        LoadComboBox(&box, stored);
        EXPECT_EQ(box.currentIndex(), -1);
        EXPECT_EQ(StoreComboBox(&box), -1);
    }
}

TEST(DataExchange, TextFieldKeepsLatin1AndTrailingBlanks)
{
    QLineEdit edit;
    // The byte fc is ü in Latin-1. The two blanks at the end must survive, so neither direction
    // may trim.
    LoadTextField(&edit, "B\xfcro  ");
    EXPECT_EQ(edit.text(), QString::fromUtf8("Büro  "));
    EXPECT_EQ(StoreTextField(&edit), "B\xfcro  ");
}
