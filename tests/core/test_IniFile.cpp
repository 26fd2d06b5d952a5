/*
 * Checks TUseIni, an INI text held in memory, and the quicker readers TIniPicker and
 * TIniSectionTable, which are compared with it. Loading happens in the constructor; Put calls,
 * erasing, renaming and DeleteKey change only the memory, while Write calls and UpdateFile save
 * the whole text, earlier changes included. Many tests therefore compare the bytes on disk as well
 * as the values read back. The later tests build the object from bytes under a mere name and use
 * ToBytes, with no file involved.
 */
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with an empty folder
// that is removed with the object.
class UseIniTest : public ::testing::Test {
protected:
    QString File(const QString& name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }
    // Loads `content`, saves it unchanged and returns the saved bytes.
    QByteArray Resave(const QByteArray& content) {
        WriteBytes(File(), content);
        TUseIni ini(File());
        // The constructor only loads, so this call is what writes the text back. It writes
        // although nothing was changed, which brings the file into the saved layout.
        ini.UpdateFile();
        return ReadBytes(File());
    }
    QTemporaryDir m_dir;
};

TEST_F(UseIniTest, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
    TUseIni ini(File());
    EXPECT_EQ(ini.ReadString("s", "k", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("s", "k", 7), 7);
    EXPECT_TRUE(ini.ReadBool("s", "k", true));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    // This must stand before the first write: it shows that loading and reading a missing file do
    // not create it.
    EXPECT_FALSE(QFile::exists(File()));
    ini.WriteString("Sec", "Key", "Value");
    // In the saved layout a blank line follows the last key of a section, also at the end of the
    // file.
    EXPECT_EQ(ReadBytes(File()), QByteArray("[Sec]\r\nKey=Value\r\n\r\n"));
}

struct LayoutCase {
    const char* name;
    QByteArray input;
    QByteArray saved;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. It makes a failure name its case instead of dumping the bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class UseIniLayout : public UseIniTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UseIniLayout, LoadAndSaveFollowTheFormatRules) { EXPECT_EQ(Resave(GetParam().input), GetParam().saved); }

// The case with NUL bytes gives its length because a C string would end at the first NUL. The
// count of 12 takes the bytes up to the last CR and leaves out the LF, so this text also ends in a
// lone CR. Repeated sections stay apart when saved: [a] and [A] are not merged, and each keeps its
// own keys.
INSTANTIATE_TEST_SUITE_P(
    Format, UseIniLayout,
    ::testing::Values(LayoutCase{"TrimsKeysAndValues", "[s]\r\n  Cycles = 3000  \r\n", "[s]\r\nCycles=3000\r\n\r\n"},
                      LayoutCase{"DropsCommentsBlankLinesAndTextBeforeFirstSection",
                                 "before\r\n; note\r\n[a]\r\n\r\n; more\r\nx=1\r\n   \r\n[b]\r\ny=2",
                                 "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n\r\n"},
                      LayoutCase{"AnyLineEnd", "[a]\rx=1\ny=2\r\nz=3\n\r", "[a]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n"},
                      LayoutCase{"TrimsSectionNames", " [  Sec  ] \r\nk=v\r\n", "[Sec]\r\nk=v\r\n\r\n"},
                      LayoutCase{"KeepsLinesWithoutEquals", "[a]\r\njust text\r\nk=v\r\n",
                                 "[a]\r\njust text\r\nk=v\r\n\r\n"},
                      LayoutCase{"KeepsRepeatedSectionsAndKeys", "[a]\r\nk=1\r\n[b]\r\n[A]\r\nk=2\r\nk=3\r\n",
                                 "[a]\r\nk=1\r\n\r\n[b]\r\n\r\n[A]\r\nk=2\r\nk=3\r\n\r\n"},
                      LayoutCase{"ValueMayHoldEqualsAndBrackets", "[a]\r\nk = a=b [c]\r\n", "[a]\r\nk=a=b [c]\r\n\r\n"},
                      LayoutCase{"ByteOrderMarkIsNotText", "\xEF\xBB\xBF[a]\r\nk=v\r\n", "[a]\r\nk=v\r\n\r\n"},
                      LayoutCase{"NulAndControlBytesAtTheEndsAreTrimmed", QByteArray("[a]\r\n\x01k=v\x00\x00\r\n", 12),
                                 "[a]\r\nk=v\r\n\r\n"},
                      LayoutCase{"EmptyFile", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(UseIniTest, LookupsIgnoreLetterCaseAndTakeTheLaterOfRepeatedNames) {
    WriteBytes(File(), "[Doom]\r\nfav=1\r\nCycles=3000\r\nfav=0\r\n[other]\r\nk=x\r\n[DOOM]\r\nextra=yes\r\n");
    TUseIni ini(File());
    EXPECT_EQ(ini.ReadString("doom", "EXTRA", ""), "yes");
    EXPECT_EQ(ini.ReadString("doom", "cycles", "none"), "none"); // the later section wins
    TUseIni first(File());
    first.EraseSection("DOOM"); // removes the later one; the earlier is found again
    EXPECT_EQ(first.ReadString("doom", "cycles", ""), "3000");
    // The remaining section has fav=1 and then fav=0; the later one is read, so the value is false
    // and not the default true.
    EXPECT_FALSE(first.ReadBool("doom", "FAV", true));
    first.WriteBool("Doom", "fav", true);
    // WriteBool replaced the later fav, the same one a read finds, and left the first alone. The
    // section erased above is missing here too, because this write saved everything done in memory
    // before it.
    EXPECT_EQ(ReadBytes(File()), QByteArray("[Doom]\r\nfav=1\r\nCycles=3000\r\nfav=1\r\n\r\n[other]\r\nk=x\r\n\r\n"));
}

TEST_F(UseIniTest, NonAsciiNamesCompareWithoutRegardToCase) {
    TUseIni ini(File());
    ini.PutString("Spiele Ä", "Größe", "1");
    // The capital form of ß is SS, so the five letters of größe and the six of GRÖSSE are one
    // name. A comparison that first looks at lengths, or goes letter by letter, would fail here.
    EXPECT_EQ(ini.ReadString("SPIELE ä", "GRÖSSE", "x"), "1");
    EXPECT_EQ(ini.ReadString("spiele ä", "größe", "x"), "1");
    ini.PutString("SPIELE Ä", "GRÖSSE", "2");
    // One line remains, so the second put found the first key and replaced it, taking over the new
    // spelling of the key.
    EXPECT_EQ(ini.ReadSectionValues("spiele ä"), QStringList{"GRÖSSE=2"});
}

TEST_F(UseIniTest, WritingAKeyReplacesItInPlaceInTheCallersCase) {
    WriteBytes(File(), "[sdl]\r\nfullscreen=false\r\nCycles=3000\r\nlast=1\r\n");
    TUseIni ini(File());
    // The key takes the spelling given here but keeps its place between fullscreen and last. The
    // section header is not respelled: [sdl] stays although SDL was asked for. A new key goes to
    // the end of its section and a new section to the end of the file.
    ini.WriteString("SDL", "cycles", "5000");
    ini.WriteString("sdl", "new", "n");
    ini.WriteString("Added", "k", "v");
    EXPECT_EQ(ReadBytes(File()),
              QByteArray("[sdl]\r\nfullscreen=false\r\ncycles=5000\r\nlast=1\r\nnew=n\r\n\r\n[Added]\r\nk=v\r\n\r\n"));
}

TEST_F(UseIniTest, EmptyValueIsNotTheDefault) {
    WriteBytes(File(), "[a]\r\nk=\r\n");
    TUseIni ini(File());
    // The default stands in only for a key that is absent; a key with nothing after the equals
    // sign is present and reads as empty text.
    EXPECT_EQ(ini.ReadString("a", "k", "def"), "");
}

struct IntegerCase {
    const char* name;
    const char* value;
    int expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.value << "\" reads " << c.expected; }

class UseIniIntegers : public UseIniTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(UseIniIntegers, ReadInteger) {
    TUseIni ini(File());
    // The value is put straight into memory because loading would trim it: " 1" keeps its blank
    // this way and can be shown to be no number.
    ini.PutString("a", "k", GetParam().value);
    // The default is a number that no case holds as its value, so a result of -99 means the text
    // was refused.
    EXPECT_EQ(ini.ReadInteger("a", "k", -99), GetParam().expected) << GetParam().value;
}

// Hexadecimal digits fill 32 bits that are then read as signed, so 0xFFFFFFFF gives -1, while
// 0x100000000 needs a 33rd bit and gives the default. Decimal text does not wrap: 2147483648 is
// one above the largest int and gives the default.
INSTANTIATE_TEST_SUITE_P(
    Values, UseIniIntegers,
    ::testing::Values(IntegerCase{"Decimal", "42", 42}, IntegerCase{"Negative", "-7", -7},
                      IntegerCase{"PlusSign", "+5", 5}, IntegerCase{"Hexadecimal", "0x1F", 31},
                      IntegerCase{"HexadecimalAnyCase", "0X1f", 31}, IntegerCase{"HexadecimalWraps", "0xFFFFFFFF", -1},
                      IntegerCase{"HexadecimalWithoutDigits", "0x", -99}, IntegerCase{"TrailingLetters", "12abc", -99},
                      IntegerCase{"Empty", "", -99}, IntegerCase{"Largest", "2147483647", 2147483647},
                      IntegerCase{"TooLarge", "2147483648", -99},
                      IntegerCase{"HexadecimalTooLarge", "0x100000000", -99}, IntegerCase{"Word", "true", -99},
                      IntegerCase{"LeadingBlank", " 1", -99}, IntegerCase{"DoubleSign", "--1", -99}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UseIniTest, NumericAndTextBooleans) {
    TUseIni ini(File());
    // ReadBool goes by the number: zero is false, another number is true, and text that is no
    // number gives the default, so "true" reads false here. ReadTextBool goes by the word: "false"
    // in any letter case is false and the other texts are true, even "0", "no" and the empty one.
    const struct {
        const char* value;
        bool numeric; // ReadBool with default false
        bool text;    // ReadTextBool
    } cases[] = {{"1", true, true},     {"0", false, true},      {"2", true, true},       {"-1", true, true},
                 {"true", false, true}, {"false", false, false}, {"False", false, false}, {"FALSE", false, false},
                 {"", false, true},     {"no", false, true}};
    for (const auto& c : cases) {
        ini.PutString("a", "k", c.value);
        EXPECT_EQ(ini.ReadBool("a", "k", false), c.numeric) << c.value;
        EXPECT_EQ(ini.ReadTextBool("a", "k", "false"), c.text) << c.value;
    }
    EXPECT_TRUE(ini.ReadBool("a", "missing", true));
    // The default of ReadTextBool is passed as text, not as a bool.
    EXPECT_FALSE(ini.ReadTextBool("a", "missing", "false"));
    EXPECT_TRUE(ini.ReadTextBool("a", "missing", "true"));
    ini.PutBool("a", "b", true);
    ini.PutTextBool("a", "t", false);
    ini.PutInteger("a", "i", -12);
    // The k=no is what the last turn of the loop left. PutBool stores a digit and PutTextBool a
    // word, so a value must be read back by the matching reader: ReadBool would not take "false"
    // for a number and would give its default.
    EXPECT_EQ(ini.ReadSectionValues("a"), (QStringList{"k=no", "b=1", "t=false", "i=-12"}));
}

TEST_F(UseIniTest, EmptyNamesRaiseAndChangeNothing) {
    WriteBytes(File(), "[a]\r\nk=v\r\n");
    TUseIni ini(File());
    // A call that returns normally is a failure as well, so a missing check cannot pass unnoticed.
    // An exception of another type is not caught here and fails the test by itself.
    const auto expectError = [](const std::function<void()>& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const EIniError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(message));
        }
    };
    expectError([&] { ini.ReadString("", "k", ""); }, "No section");
    expectError([&] { ini.ReadString("a", "", ""); }, "No Item");
    // With both names empty the section is reported, so it is checked before the key.
    expectError([&] { ini.ReadString("", "", ""); }, "No section");
    expectError([&] { ini.WriteString("", "k", "x"); }, "No section");
    expectError([&] { ini.WriteString("new", "", "x"); }, "No Item");
    expectError([&] { ini.PutBool("", "k", true); }, "No section");
    expectError([&] { ini.DeleteKey("a", ""); }, "No Item");
    expectError([&] { ini.EraseSection(""); }, "No section");
    expectError([&] { ini.ReadSectionValues(""); }, "No section");
    expectError([&] { ini.WriteTag("a", "", "Type", "x"); }, "No Item");
    EXPECT_EQ(ini.ReadSections(), QStringList{"a"}); // the failed write made no section "new"
    // The saved layout would add a blank line at the end, so even a save that changed no value
    // would show in these bytes.
    EXPECT_EQ(ReadBytes(File()), QByteArray("[a]\r\nk=v\r\n"));
}

TEST_F(UseIniTest, PutWithoutUpdateFileLeavesTheFileAlone) {
    WriteBytes(File(), "[a]\r\nk=v\r\n");
    {
        // The block ends the life of the object before the file is compared; a save made by the
        // destructor would be seen.
        TUseIni ini(File());
        ini.PutString("a", "k", "changed");
        ini.DeleteKey("a", "k");
        ini.EraseSection("a");
    }
    EXPECT_EQ(ReadBytes(File()), QByteArray("[a]\r\nk=v\r\n"));
}

TEST_F(UseIniTest, ImmediateWriteSavesEarlierPutsToo) {
    TUseIni ini(File());
    ini.PutString("a", "first", "1");
    ini.WriteString("a", "second", "2");
    // A second object loads the file anew, so this reads what was saved and not what the first
    // object holds in memory.
    EXPECT_EQ(TUseIni(File()).ReadString("a", "first", ""), "1");
}

TEST_F(UseIniTest, DeleteKeyRemovesTheLaterOfRepeatedKeys) {
    WriteBytes(File(), "[a]\r\nk=1\r\nx=0\r\nK=2\r\n");
    TUseIni ini(File());
    // Both k=1 and K=2 match, and one call removes only K=2. A caller who wants the key gone
    // altogether must delete again until it is no longer found.
    ini.DeleteKey("A", "k");
    EXPECT_EQ(ini.ReadSectionValues("a"), (QStringList{"k=1", "x=0"}));
    // A missing key or section is no error for DeleteKey, unlike an empty name.
    ini.DeleteKey("a", "missing");
    ini.DeleteKey("missing", "k");
    EXPECT_EQ(ini.ReadSectionValues("a"), (QStringList{"k=1", "x=0"}));
}

TEST_F(UseIniTest, RenameSection) {
    WriteBytes(File(), "[Doom]\r\nprof=a\r\nconf=b\r\nfav=1\r\n[Other]\r\nk=v\r\n");
    TUseIni ini(File());
    // The last argument asks for refusal when the new name belongs to another section. Its own
    // name does not count as taken, so this succeeds and changes nothing.
    EXPECT_TRUE(ini.RenameSection("Doom", "Doom", true));
    EXPECT_FALSE(ini.RenameSection("Doom", "other", true));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Doom", "Other"}));
    EXPECT_TRUE(ini.RenameSection("Doom", "DOOM", true)) << "its own name in other letters";
    // A change of letters alone leaves the section in its place; the rename to a really new name
    // below moves it to the end.
    EXPECT_EQ(ini.ReadSections(), (QStringList{"DOOM", "Other"}));
    EXPECT_EQ(ini.ReadString("DOOM", "fav", ""), "1");
    EXPECT_TRUE(ini.RenameSection("Doom", "Doom II", true));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Other", "Doom II"}));
    EXPECT_EQ(ini.ReadSectionValues("doom ii"), (QStringList{"prof=a", "conf=b", "fav=1"}));
    // The renames were made in memory only, so the file still has the old name and layout.
    EXPECT_EQ(ReadBytes(File()), QByteArray("[Doom]\r\nprof=a\r\nconf=b\r\nfav=1\r\n[Other]\r\nk=v\r\n"));
}

TEST_F(UseIniTest, RenameSectionWithoutRefusalMergesAndNeverLosesKeys) {
    TUseIni ini(File());
    ini.PutString("A", "x", "1");
    ini.PutString("A", "y", "2");
    ini.PutString("B", "y", "old");
    EXPECT_TRUE(ini.RenameSection("A", "B", false));
    // The keys of A go into B one after another: y=2 replaces y=old where it stood, then x=1 has
    // no namesake and is added behind it. On a clash the renamed section wins.
    EXPECT_EQ(ini.ReadSectionValues("B"), (QStringList{"y=2", "x=1"}));
    // Only the letter case differs: the keys stay.
    EXPECT_TRUE(ini.RenameSection("B", "b", false));
    EXPECT_EQ(ini.ReadSections(), QStringList{"b"});
    EXPECT_EQ(ini.ReadSectionValues("b"), (QStringList{"y=2", "x=1"}));
}

TEST_F(UseIniTest, WriteTagBuildsAndReplacesTokens) {
    TUseIni ini(File());
    // A value can hold several tokens of the form [tag=text]. WriteTag replaces the one it finds
    // and otherwise adds a new one at the end; an empty text still gives a token, as HintDef
    // shows.
    ini.WriteTag("Misc", "Title", "Type", "TLabel");
    ini.WriteTag("Misc", "Title", "CapDef", "Name");
    ini.WriteTag("Misc", "Title", "HintDef", "");
    EXPECT_EQ(ini.ReadString("Misc", "Title", ""), "[Type=TLabel][CapDef=Name][HintDef=]");
    // The tag is found without regard to letter case and then written in the letters given here.
    // Its neighbours and the order of the tokens stay.
    ini.WriteTag("Misc", "Title", "capdef", "Other");
    EXPECT_EQ(TUseIni(File()).ReadString("Misc", "Title", ""), "[Type=TLabel][capdef=Other][HintDef=]");
    // A prefix match: "[Type" also finds "[TypeX=".
    ini.PutString("Misc", "P", "[TypeX=1]");
    ini.WriteTag("Misc", "P", "Type", "2");
    // The replaced part runs from the opening bracket to the closing one, so the X of the longer
    // tag goes with it.
    EXPECT_EQ(ini.ReadString("Misc", "P", ""), "[Type=2]");
    // No closing bracket: nothing is written.
    ini.PutString("Misc", "Open", "[Type=broken");
    ini.WriteTag("Misc", "Open", "Type", "x");
    EXPECT_EQ(ini.ReadString("Misc", "Open", ""), "[Type=broken");
}

TEST_F(UseIniTest, WriteTagEndsWhenTheNewTokenHoldsTheOldOne) {
    TUseIni ini(File());
    ini.PutString("s", "k", "[A=x]");
    // The new text closes its own bracket and opens another: "[A=" with "x][A=x" and "]" gives
    // [A=x][A=x], which again holds the token searched for. Replacing until no old token is left
    // would never end, so the replacement must be made once.
    ini.WriteTag("s", "k", "A", "x][A=x");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "[A=x][A=x]");
}

TEST_F(UseIniTest, EmptyPathBindsToTempIniInTheCurrentFolder) {
    const QString old = QDir::currentPath();
    // The rest would write Temp.ini into whatever folder the tests run in, so the test stops here
    // if the change fails.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    {
        // The braces matter: with QString() in round brackets this line would declare a function
        // instead of making an object.
        TUseIni ini(QString{});
        ini.WriteString("a", "k", "v");
    }
    // The current folder belongs to the whole process, so it is put back before the check and
    // before later tests run.
    QDir::setCurrent(old);
    EXPECT_EQ(ReadBytes(File("Temp.ini")), QByteArray("[a]\r\nk=v\r\n\r\n"));
}

TEST_F(UseIniTest, MissingFolderIsAFileErrorAndMemoryStaysIntact) {
    TUseIni ini(m_dir.filePath("no/such/folder.ini"));
    // Making the object raised nothing, since a file that cannot be found counts as empty; the
    // error comes with the save. The value is in memory before saving starts, and so it can still
    // be read afterwards.
    EXPECT_THROW(ini.WriteString("a", "k", "v"), EFileError);
    EXPECT_EQ(ini.ReadString("a", "k", ""), "v");
}

TEST_F(UseIniTest, AFolderInPlaceOfTheFileCannotBeRead) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.ini"));
    // The declaration is inside the macro because the constructor itself must throw: unlike a
    // missing file, a folder is not taken for an empty text.
    EXPECT_THROW(TUseIni ini(File("folder.ini")), EFileError);
}

TEST_F(UseIniTest, LongLinesBinaryBytesAndNoFinalLineEnd) {
    QByteArray content = "[a]\r\nlong=";
    content += QByteArray(1 << 20, 'x');
    // The literal is cut after \x01 because a hexadecimal escape takes every digit that follows,
    // and the letter a is one.
    content += "\r\nbin=\x01"
               "a\x02\xff\xfe\x80 tail\r\n[b]\rz=1";
    WriteBytes(File(), content);
    TUseIni ini(File());
    EXPECT_EQ(ini.ReadString("a", "long", "").size(), 1 << 20);
    EXPECT_EQ(ini.ReadString("b", "z", ""), "1");
    ini.UpdateFile();
    const QByteArray saved = ReadBytes(File());
    // The \x01 stood at the start of the value and was trimmed; \x02 stands inside and stays. The
    // bytes \xff, \xfe and \x80 are no valid UTF-8 here, so they come through only if values are
    // not forced through a lossy conversion.
    EXPECT_TRUE(saved.contains("bin=a\x02\xff\xfe\x80 tail\r\n")) << "bytes inside a value are kept";
    EXPECT_TRUE(saved.endsWith("[b]\r\nz=1\r\n\r\n"));
}

TEST_F(UseIniTest, AByteOrderMarkInsideTheFileIsText) {
    WriteBytes(File(), "[a]\r\nk=\xEF\xBB\xBFx\r\n");
    TUseIni ini(File());
    // Only a mark at the very start of the file is dropped. Inside a value it is the character
    // U+FEFF, which must be written again as the same three bytes.
    EXPECT_EQ(ini.ReadString("a", "k", ""), QString(QChar(0xFEFF)) + "x");
    ini.WriteString("a", "k", ini.ReadString("a", "k", ""));
    EXPECT_EQ(ReadBytes(File()), QByteArray("[a]\r\nk=\xEF\xBB\xBFx\r\n\r\n"));
}

TEST_F(UseIniTest, ValuesKeepNonAsciiText) {
    TUseIni ini(File());
    ini.WriteString("Jeux", "Nom", "Élite — «Frontière» 日本");
    EXPECT_EQ(TUseIni(File()).ReadString("jeux", "nom", ""), "Élite — «Frontière» 日本");
}

} // namespace

namespace {

TEST(IniFileErase, ManySectionsAtOnceAsOneAtATime) {
    const QByteArray text = "[A]\r\nk=1\r\n[b]\r\nk=2\r\n[C]\r\nk=3\r\n[B]\r\nk=4\r\n[D]\r\nk=5\r\n";
    // The first argument is only a name here: the text comes from the second, and nothing in this
    // test saves.
    TUseIni oneByOne("x.ini", text);
    for (const char* name : {"b", "D", "none"})
        oneByOne.EraseSection(name);
    TUseIni atOnce("x.ini", text);
    atOnce.EraseSections({"b", "D", "none"});
    EXPECT_EQ(atOnce.ToBytes(), oneByOne.ToBytes());
    EXPECT_EQ(atOnce.ReadSections(), QStringList({"A", "b", "C"})) << "of two, the later one goes";
    EXPECT_EQ(atOnce.ReadString("B", "k", ""), "2");
}

// Files of many sections look names up through an index that changes in place: after each change
// every name must be found where a fresh load of the same text finds it.
TEST(IniFileErase, ManySectionsFindWhatAFreshLoadFinds) {
    // Each k holds the number of its turn, which tells two namesakes apart: "game 3" is made at
    // turns 3 and 43, so it reads 43 until the later one is erased and 3 after that.
    QByteArray text;
    for (int i = 0; i < 60; ++i) // "Game 0" to "Game 39", the first twenty twice
        text += "[" + QByteArray(i % 3 == 0 ? "GAME " : "Game ") + QByteArray::number(i % 40) +
                "]\r\nk=" + QByteArray::number(i) + "\r\n";
    TUseIni ini("x.ini", text);
    const auto expectAsFreshlyLoaded = [&ini](const char* step) {
        const TUseIni fresh("x.ini", ini.ToBytes());
        // The range goes past the names in the text, so an entry left in the index for a name that
        // is gone shows up as well.
        for (int i = 0; i < 45; ++i) {
            const QString name = QStringLiteral("game %1").arg(i);
            EXPECT_EQ(ini.SectionExists(name), fresh.SectionExists(name)) << step << ": " << name.toStdString();
            EXPECT_EQ(ini.ReadString(name, "k", "none"), fresh.ReadString(name, "k", "none"))
                << step << ": " << name.toStdString();
        }
    };
    // The later of "Game 3" goes (the earlier is found again), and of "Game 1" too though named
    // twice; "Game 30" had one.
    ini.EraseSections({"game 3", "Game 1", "GAME 1", "game 30", "game 44"});
    expectAsFreshlyLoaded("erased at once");
    EXPECT_EQ(ini.ReadString("game 3", "k", ""), "3");
    EXPECT_EQ(ini.ReadString("game 1", "k", ""), "1");
    EXPECT_FALSE(ini.SectionExists("game 30"));
    ini.EraseSection("Game 5");
    expectAsFreshlyLoaded("erased one");
    // The later "Game 7", with k=47, is the one that moves. The next rename changes letters only,
    // so the name stays the same for a lookup and must not be lost as its own clash.
    EXPECT_TRUE(ini.RenameSection("Game 7", "Game 41", true));
    EXPECT_TRUE(ini.RenameSection("Game 8", "GAME 8", true));
    expectAsFreshlyLoaded("renamed");
    EXPECT_EQ(ini.ReadString("game 41", "k", ""), "47");
    // "Game 30" was erased completely above and "Game 42" never existed, so both puts make a new
    // section that the index must take in.
    ini.PutString("Game 30", "k", "new");
    ini.PutString("Game 42", "k", "new");
    expectAsFreshlyLoaded("added");
    // Each name loses one section. Those from 20 to 29 had one and are gone; the others listed had
    // two and are found at their earlier one again.
    ini.EraseSections({"game 0",  "game 2",  "game 4",  "game 6",  "game 9",  "game 10", "game 11",
                       "game 12", "game 13", "game 14", "game 15", "game 16", "game 17", "game 18",
                       "game 19", "game 20", "game 21", "game 22", "game 23", "game 24", "game 25",
                       "game 26", "game 27", "game 28", "game 29"});
    expectAsFreshlyLoaded("erased down to a few");
    ini.PutString("Game 43", "k", "new");
    expectAsFreshlyLoaded("added to a few");
}

} // namespace

namespace {

// The quick readers a long list uses must give what the general one gives, on every kind of text.
class QuickReadersTest : public ::testing::TestWithParam<QByteArray> {
protected:
    QTemporaryDir m_dir;
};

// Forty sections share thirty names, so "Game 0" to "Game 9" come twice. Turn 32 repeats "Game 2"
// with k=32 and K=later, and the later key must win there. The fav value is hexadecimal, which the
// quick readers must understand too.
QByteArray manySectionsWithRepeats() {
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "[Game " + QByteArray::number(i % 30) + "]\r\nk=" + QByteArray::number(i) + "\r\n" +
                (i % 4 == 0 ? "K=later\r\n" : "") + (i % 5 == 0 ? "fav=0x10\r\n" : "");
    return text;
}

TEST_P(QuickReadersTest, GiveWhatReadStringGives) {
    const QString file = m_dir.filePath(QStringLiteral("test.ini"));
    WriteBytes(file, GetParam());
    const TUseIni ini(file);

    const std::vector<TIniPicker::TKey> keys = {{"Doom", "fav"}, {"DOOM", "Cycles"}, {"other", "k"}, {"missing", "x"},
                                                {"a", "K"},      {"game 3", "k"},    {"A", "y"}};
    TIniPicker picker(keys);
    const std::vector<QString>& picked = picker.Read(file);
    // The loop below uses one index for both lists, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(picked.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(picked[i], ini.ReadString(keys[i].Section, keys[i].Key, QString()))
            << keys[i].Section.toStdString() << "/" << keys[i].Key.toStdString();

    const QStringList tableKeys = {"k", "fav", "absent"};
    const TIniSectionTable table(file, tableKeys);
    const QStringList names = ini.ReadSections();
    ASSERT_EQ(table.Size(), static_cast<size_t>(names.size()));
    for (size_t row = 0; row < table.Size(); ++row) {
        const QString name = table.Name(row);
        EXPECT_EQ(name, names[static_cast<qsizetype>(row)]);
        // The table has a row for each section, repeated ones included, but the expected value is
        // looked up by name. Both rows of two namesakes must therefore give the values of the
        // later section, not each its own. A null QString equals an empty one, so an absent key
        // and an empty value are not told apart here.
        for (qsizetype k = 0; k < tableKeys.size(); ++k)
            EXPECT_EQ(table.Value(row, static_cast<size_t>(k)), ini.ReadString(name, tableKeys[k], QString()))
                << name.toStdString() << "/" << tableKeys[k].toStdString();
        // Column 1 is fav in tableKeys. Both fallbacks are tried, as one alone could hide a
        // missing value that happens to read the same.
        for (bool fallback : {false, true})
            EXPECT_EQ(table.BoolValue(row, 1, fallback), ini.ReadBool(name, "fav", fallback)) << name.toStdString();
    }
}

// Names that fold alike only beyond ASCII: the dotless i folds to "I", accented letters to their
// capitals; many sections, so the file is also read through its index of names.
QByteArray namesakesBeyondAscii() {
    // The first name is a dotless i and an x, a namesake of [IX] further on. That later section
    // has fav but no k, so k read from either of the two is absent and not "dotless".
    QByteArray text = "[\xC4\xB1x]\r\nk=dotless\r\n[\xC3\xA9t\xC3\xA9]\r\nk=small\r\nfav=1\r\n[IX]\r\nfav=0x2\r\n";
    for (int i = 0; i < 30; ++i)
        text += "[n" + QByteArray::number(i) + "]\r\nk=" + QByteArray::number(i) + "\r\n";
    return text + "[\xC3\x89T\xC3\x89]\r\nk=capital\r\n[N7]\r\nfav=1\r\n";
}

// A file long enough that its halves are read apart, `middle` where the reader cuts it, with the
// same name given in both halves.
QByteArray longAround(const QByteArray& middle) {
    // Each half has at least 163840 bytes and the same one is used twice, so every Filler name has
    // a namesake in the other half as well. Twin has k only in its first section and fav only in
    // its last, so k must read as absent.
    QByteArray half;
    for (int i = 0; half.size() < 160 * 1024; ++i)
        half += "[Filler " + QByteArray::number(i) + "]\r\nk=" + QByteArray::number(i) + "\r\n";
    return "[Twin]\r\nk=first\r\n" + half + middle + half + "[twin]\r\nfav=1\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    LongTexts, QuickReadersTest,
    ::testing::Values(
        // The middle in a long line, the lines after it only looking like headers, then one after a
        // lone CR.
        longAround("[Mid]\r\nk=" + QByteArray(300, 'x') +
                   "\r\n[not a header\r\nk=after it\r\nfav=[x]\r\n\r  [Next] \rk=cr\r[Last]\r\nk=1\r\n"),
        // No header after the middle: the file is read whole.
        longAround("[Long]\r\n" + QByteArray("fav=1\r\n").repeated(40000))));

// These short texts run through the same test as the long ones; the two suites need different
// prefixes to be told apart.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuickReadersTest,
    ::testing::Values(
        QByteArray("[Doom]\r\nfav=1\r\nCycles=3000\r\nfav=0\r\n[other]\r\nk=x\r\n[DOOM]\r\nextra=yes\r\n"),
        QByteArray("before=1\r\n; note\r\n[a]\r\n\r\n; K=no\r\nk = 1 \r\n   \r\n[b]\r\ny=2"),
        QByteArray("[a]\rx=1\nK=2\r\nz=3\n\r"), QByteArray(" [  A  ] \r\nk=\r\njust text\r\ny=a=b [c]\r\n"),
        QByteArray("\xEF\xBB\xBF[a]\r\nk=\xEF\xBB\xBFv\r\n[other]\r\n"), QByteArray(),
        QByteArray("[a]\r\nk=1\r\n[b]\r\n[A]\r\ny=2\r\n"), manySectionsWithRepeats(), namesakesBeyondAscii(),
        // Headers among the lines of sections a reader passes over: after blanks, a tab, a lone CR;
        // brackets that begin no header (inside a value, after a comment mark, never closed).
        QByteArray("[skip]\r\nk=[Doom]\r\n  [Doom]  \r\nfav=1\r\n[x\r\n; [other]\r\nk=no\r\n\t[other]\r\nk=2\r\n"
                   "[b]\rx [DOOM]\r[DOOM]\rCycles=5\r[game 3] x\nk=no\n[game 3]\nk=3")));

TEST(IniTextToBool, ReadsAsReadBoolReads) {
    for (const char* text : {"1", "0", "0x10", "-1", "+2", "yes", "", " 1", "99999999999"}) {
        // The value passes through loading here, which trims it: " 1" arrives as "1" and is a
        // number, unlike in the ReadInteger cases that put it directly. "99999999999" does not fit
        // an int, so both functions must give the fallback.
        const TUseIni ini("x.ini", QByteArray("[s]\r\nk=") + text + "\r\n");
        for (bool fallback : {false, true})
            EXPECT_EQ(IniTextToBool(ini.ReadString("s", "k", ""), fallback), ini.ReadBool("s", "k", fallback)) << text;
    }
}

} // namespace
