/*
 * Checks how comma-separated option text is split and joined, and how option lists are read from
 * an ini file. The first two tests work on strings alone: one compares parsed text with expected
 * entries, the other formats lists and parses them back. The last writes the built-in lists to a
 * temporary file, loads it, then edits sections in memory to tell a missing list from an empty
 * one.
 */
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CommaText, ReadsEntriesByTheListRules) {
    const struct {
        const char* text;
        QStringList entries;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"", {}},
        {"a,,c", {"a", "", "c"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"a b", {"a", "b"}},
        {"  a , b  ", {"a", "b"}},
        {"\"x, y\",z", {"x, y", "z"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"open", {"open"}},
        {"\"\"", {""}},
        {"1.00,0.50", {"1.00", "0.50"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCommaText(c.text), c.entries) << c.text;
}

// An empty list and a list holding one empty entry must stay distinct, so the latter is written as
// a pair of quotes.
TEST(CommaText, WritesAndReadsBack) {
    const QList<QStringList> lists = {{"a", "b"}, {"x, y", "z"}, {"say \"hi\""}, {"two words", ""}, {""}, {}};
    for (const QStringList& list : lists)
        EXPECT_EQ(ParseCommaText(FormatCommaText(list)), list) << FormatCommaText(list).toStdString();
    EXPECT_EQ(FormatCommaText({"x, y", "z"}), "\"x, y\",z");
    EXPECT_EQ(FormatCommaText({""}), "\"\"");
}

TEST(OptionLists, BuiltInValuesAndReading) {
    QTemporaryDir dir;
    const QString file = dir.filePath("ConfOpt.dat");
    WriteBuiltInOptionLists(file);
    TUseIni lists(file);
    EXPECT_EQ(ReadOptionList(lists, "cycles").size(), 26);
    // Repeated values are kept; reading a list does not remove duplicates.
    EXPECT_EQ(ReadOptionList(lists, "cycles").count("12000"), 2);
    EXPECT_EQ(ReadOptionList(lists, "Hardware Scaling").first(), "0.10") << "sections compare without case";
    lists.EraseSection("video");
    lists.PutString("memory", "value", "");
    lists.PutString("scale", "other", "x");
    lists.DeleteKey("scale", "value");
    EXPECT_EQ(ReadOptionList(lists, "video"), (QStringList{"hercules", "cga", "tandy", "vga"})) << "missing: built in";
    EXPECT_TRUE(ReadOptionList(lists, "memory").isEmpty()) << "present but empty: no entries";
    EXPECT_EQ(ReadOptionList(lists, "scale").first(), "none") << "no value key: built in";
    lists.PutString("render", "value", "\"unbalanced,surface");
    EXPECT_EQ(ReadOptionList(lists, "render"), QStringList{"unbalanced,surface"});
    // Two commas always delimit three entries, and blanks around them are dropped, so this gives
    // three empty strings.
    lists.PutString("core", "value", "   ,  ,");
    EXPECT_EQ(ReadOptionList(lists, "core"), (QStringList{"", "", ""}));
}

} // namespace
