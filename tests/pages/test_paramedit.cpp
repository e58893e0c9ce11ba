// Typed characters pass by parameter kind; the length limit holds from the start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "configimage.h"
#include "paramedit.h"

namespace {

QString Typed(std::int32_t id, const QString& keys)
{
    CConfigImage image;
    CParamEdit edit(id, &image);
    // Sent as text events, so that characters without a key of their own
    // (umlauts) are typed as well.
    for (QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
    }
    return edit.text();
}

}  // namespace

TEST(ParamEdit, FilterAndLimitByKind)
{
    struct CASE {
        std::int32_t id;  // parameter of the kind under test
        const char* keys;
        const char* expected;
    };
    const CASE cases[] = {
        // station name, PT_TEXT of 11
        {29, "Ab 9:/.", "Ab 9:/."},
        {29, "a-b,c\xc3\xa4", "abc"},
        {29, "abcdefghijklmnop", "abcdefghijk"},
        // OSD byte, PT_HEX of 1
        {146, "fG0", "f0"},
        {146, "aBcD", "aB"},
        // PIN, PT_DIGITS of 5
        {17, "12a34567", "12345"},
        // divisor, PT_DECIMAL: no filter, no limit
        {13, "-1x 2", "-1x 2"},
        // not in the table: treated as text without limit
        {9999, "a-b", "ab"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(Typed(c.id, QString::fromUtf8(c.keys)), QString::fromUtf8(c.expected)) << c.id << " " << c.keys;
}

TEST(ParamEdit, BackspaceWorksInAFullField)
{
    CConfigImage image;
    CParamEdit edit(146, &image);
    QTest::keyClicks(&edit, "ab");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "c");
    EXPECT_EQ(edit.text(), "ac");
}
