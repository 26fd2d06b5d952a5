/*
 * Checks the small helpers for text, names and folders that take plain values and give plain
 * results. The text tests compare input and expected output directly, many of them from tables.
 * The folder tests share a fixture that builds a fresh tree of files for each test, so what one of
 * them creates is not seen by the next.
 */
#include "core/settings/AppInfo.h"
#include "core/settings/FileTools.h"
#include "core/settings/NameOrder.h"
#include "core/settings/TextTools.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Names in the order people sort them, whatever order they come in.
TEST(Tools, NamesSortTheWayPeopleSortThem) {
    // Each list stands in its expected order. Digits compare as numbers, so "Doom 2" comes before
    // "Doom 10"; accents decide only between names otherwise equal, so "Élite" stands between
    // "Elite" and "Elite Plus".
    const QStringList cases[] = {
        {"apple", "Banana", "cherry"},
        {"Doom", "Doom 2", "Doom 10", "Doom II"},
        {"Elite", "Élite", "Elite Plus", "Zork"},
        {"abc", "ábc", "abd"},
        {"GAME", "Game", "game"}, // equal but for case: by code, so the order is fixed
        {"", "1942", "Ultima 4", "Ultima 5", "Ultima 10", "Ultima Underworld"},
        // Names whose keys are longer than most, differing only at their ends.
        {QString(300, u'x') + "2", QString(300, u'x') + "10", QString(300, u'x') + "b", QString(300, u'X') + "c"},
    };
    for (const QStringList& expected : cases) {
        QStringList reversed(expected.rbegin(), expected.rend());
        SortNames(reversed);
        EXPECT_EQ(reversed, expected);
        // Neighbours are compared both ways: a comparison that called two names equal would pass
        // the second check but fail the first.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            EXPECT_TRUE(NameLess(expected[i - 1], expected[i])) << expected[i - 1].toStdString();
            EXPECT_FALSE(NameLess(expected[i], expected[i - 1])) << expected[i].toStdString();
        }
    }
}

TEST(Tools, TextBooleans) {
    // Among these texts only the spellings of "false" give false; an empty text and even "0" count
    // as true.
    EXPECT_TRUE(TextToBool(""));
    EXPECT_TRUE(TextToBool("0"));
    EXPECT_TRUE(TextToBool("true"));
    EXPECT_FALSE(TextToBool("False"));
    EXPECT_FALSE(TextToBool("FALSE"));
    EXPECT_EQ(BoolToText(true), "true");
    EXPECT_EQ(BoolToText(false), "false");
}

TEST(Tools, LineBreakMarkers) {
    // CR and LF each get a marker of their own, so a lone one survives the way there and back
    // without becoming a pair.
    EXPECT_EQ(EncodeLineBreaks("a\r\nb"), "a[13][10]b");
    EXPECT_EQ(DecodeLineBreaks("a[13][10]b"), "a\r\nb");
    EXPECT_EQ(EncodeLineBreaks("one\ntwo\rthree"), "one[10]two[13]three");
    EXPECT_EQ(DecodeLineBreaks("[10][13]"), "\n\r");
    EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks("x\r\n\r\ny")), "x\r\n\r\ny");
}

TEST(Tools, ReplaceAllSearchesFromTheStartEachTime) {
    // After each replacement the search begins again at the start: ",,,," becomes ",,,", then
    // ",,", then ",", where a single pass would stop at ",,". A replacement that holds the
    // searched text would keep this going forever, so it is made just once there.
    const struct {
        const char* text;
        const char* searched;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {",,,,", ",,", ",", ","},
        {"abc", "b", "b", "abc"},
        {"abc", "", "x", "abc"},
        {"aXbXc", "X", "-", "a-b-c"},
        {"aaa", "aa", "b", "ba"},
        {"", "a", "b", ""},
        {"[A=x]", "[A=x]", "[A=x][A=x]", "[A=x][A=x]"}, // the replacement holds the searched text: ends
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.searched, c.replacement), QString::fromUtf8(c.expected)) << c.text;
}

TEST(Tools, RemoveChar) {
    EXPECT_EQ(RemoveChar("*.lang", '.'), "*lang");
    EXPECT_EQ(RemoveChar("a&b&&c", '&'), "abc");
    EXPECT_EQ(RemoveChar("abc", QChar(0)), "abc");
}

TEST(Tools, SplitTextCountsSeparatorsPlusOne) {
    EXPECT_EQ(SplitText("a;b;c", ';'), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(SplitText("a;;c", ';'), (QStringList{"a", "", "c"}));
    EXPECT_EQ(SplitText("a;", ';'), (QStringList{"a", ""}));
    // An empty text still has one part, an empty one; SplitLines gives no lines for it.
    EXPECT_EQ(SplitText("", ';'), QStringList{""});
}

TEST(Tools, SplitLinesTakesAnyLineEnd) {
    EXPECT_EQ(SplitLines(""), QStringList{});
    EXPECT_EQ(SplitLines("a"), QStringList{"a"});
    // CR LF is one line end, not two, and a line end at the close of the text opens no further
    // line, so this gives four lines.
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd\r\n"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("\r\n"), QStringList{""});
    EXPECT_EQ(SplitLines("a\n\nb\n\n"), (QStringList{"a", "", "b", ""}));
}

TEST(Tools, MakeValidFileNameReplacesEachForbiddenCharacterByOneBlank) {
    // The blank after the colon stays beside the one that replaces it, hence two blanks; runs are
    // not merged.
    EXPECT_EQ(MakeValidFileName("Doom: Evil? 1/2"), "Doom  Evil  1 2");
    EXPECT_EQ(MakeValidFileName("a\"b*c/d:e<f>g?h\\i|j"), "a b c d e f g h i j");
    EXPECT_EQ(MakeValidFileName(" Ünïcode\t&;. "), " Ünïcode\t&;. ");
}

TEST(Tools, VersionTextHasTwoBlanksBeforeTheBuild) {
    const QStringList parts = VersionNumber().split('.');
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(VersionText(), parts[0] + "." + parts[1] + "." + parts[2] + "  (Build " + parts[3] + ")");
}

TEST(Tools, RemoveDuplicateLinesKeepsTheLastOccurrence) {
    QStringList lines{"a", "b", "a"};
    RemoveDuplicateLines(lines);
    EXPECT_EQ(lines, (QStringList{"b", "a"}));
    QStringList single{"KILL"};
    RemoveDuplicateLines(single);
    EXPECT_EQ(single, QStringList{"KILL"});
    // Case counts here: the first "A" and the first "a" go because each comes again later, which
    // leaves "A", "b", "a" in the order of their last places.
    QStringList cased{"A", "a", "A", "b", "a"};
    RemoveDuplicateLines(cased);
    EXPECT_EQ(cased, (QStringList{"A", "b", "a"}));
}

class FolderTools : public ::testing::Test {
protected:
    // The same name lies above Games, one level below it and two levels below it, in differing
    // case, so a search shows how deep it goes.
    void SetUp() override {
        root = m_dir.path() + "/";
        QDir(root).mkpath("Games/Doom/deep");
        WriteBytes(root + "Games/Doom/DOOM.EXE", "x");
        WriteBytes(root + "Games/doom.exe.bak", "x");
        WriteBytes(root + "Games/Doom/deep/doom.exe", "x");
        WriteBytes(root + "doom.exe", "x");
        WriteBytes(root + "Games/readme", "x");
    }
    QTemporaryDir m_dir;
    QString root;
};

TEST_F(FolderTools, FindFilesByTextSearchesOneLevelOfSubfolders) {
    QStringList found;
    FindFilesByText(root + "Games", "DOOM.EXE", found);
    found.sort();
    // The text may be just a part of the name, in any case, so the .bak file is found. The
    // doom.exe in "deep" is one level too far down, and the one in the root lies above the folder
    // searched.
    EXPECT_EQ(found, (QStringList{root + "Games/Doom/DOOM.EXE", root + "Games/doom.exe.bak"}));
    QStringList none;
    FindFilesByText(root + "missing", "doom", none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(FolderTools, ListFilesMatchesMasksWithoutRegardToCase) {
    QStringList names{"kept"};
    // With both flags false, bare names are added after what the list holds. With both true, as
    // below, "kept" is gone and the entries carry their path, folders and the two dot entries
    // included; "*.*" also takes "readme", which has no dot.
    ListFiles(names, root + "Games", "*.BAK", false, false);
    EXPECT_EQ(names, (QStringList{"kept", "doom.exe.bak"}));
    ListFiles(names, root + "Games/", "*.*", true, true);
    names.sort();
    EXPECT_EQ(names, (QStringList{root + "Games/.", root + "Games/..", root + "Games/Doom", root + "Games/doom.exe.bak",
                                  root + "Games/readme"}));
    // An empty folder name lists nothing, yet the earlier entries are still cleared.
    ListFiles(names, "", "*.*", true, true);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(FolderTools, ForceFolder) {
    EXPECT_FALSE(ForceFolder(""));
    EXPECT_TRUE(ForceFolder(root + "Games"));
    // Missing parents are made along the way, and the slash at the end does no harm.
    EXPECT_TRUE(ForceFolder(root + "New/Two/Three/"));
    EXPECT_TRUE(QFileInfo(root + "New/Two/Three").isDir());
    EXPECT_FALSE(ForceFolder(root + "Games/readme/below")); // a file stands in the way
}

} // namespace
