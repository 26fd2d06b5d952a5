// Configuration files written by the program, run in the real DOSBox (Debian's dosbox 0.74),
// headless. Each game proves it ran by writing a file into its own folder.
#include "core/dosbox/DOSBoxStart.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "support/FileUtil.h"
#include "support/RealDOSBox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using DOSBoxRunner::kRanCom;

// The program of kRanCom writing into C:\RAN.TXT instead of the folder it runs from: the same code,
// another file name after it (the code finds the name at offset 35).
const QByteArray kRanComToDriveC = kRanCom.left(35) + QByteArray("C:\\RAN.TXT\0", 11);

// A batch game that writes its parameters into RAN.TXT in the folder it runs from.
QByteArray batchGame(const QByteArray& extra = {}) { return "@echo off\r\n" + extra + "echo ran %1 %2> RAN.TXT\r\n"; }

// One way of laying out and starting a game. The setup function builds the files, the test writes
// and runs the configuration, and the proof file shows which program ran, in which folder and with
// which parameters.
struct TCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Makes the files below `root` and returns the profile's [Extra] lines and other sections.
    std::function<QByteArray(const QString& root)> setup;
    // Host file (below root) that proves the run, and all it must hold (nullptr: the test checks it).
    const char* proofFile;
    const char* proofText;
    // Last and with a default, so only the cases that start the setup program need to give it.
    bool forSetup = false;
};

// Builds one numbered mount entry. Index 0 with folder /r/dos, type Drive and letter C gives
// "0=/r/dos;Drive;C;false;;". Indexes start at 0, and NrOfMounts must be given separately to match
// the number of lines.
QByteArray mountLine(int index, const QString& folder, const char* type, const char* letter) {
    return QByteArray::number(index) + "=" + folder.toUtf8() + ";" + type + ";" + letter + ";false;;\r\n";
}

// The common layout: a drive folder with two long names sharing their first six characters.
QString makeDrive(const QString& root) {
    // Without their spaces both folder names begin with ADVENT, so their short DOS names differ
    // only in the number at the end. The batch file in Adventure Gear is a decoy: if the wrong
    // number is chosen, it writes its text there and the expected proof file is missing.
    const QString drive = root + "/Drive C";
    QDir(drive).mkpath("Adventure Games/Space Quest Collection");
    QDir(drive).mkpath("Adventure Gear/Space Quest Collection");
    WriteBytes(drive + "/Adventure Gear/Space Quest Collection/Space Quest.bat", "@echo wrong folder> RAN.TXT\r\n");
    return drive;
}

// Each setup function returns text that continues the [Extra] section, so a case that needs
// another section has to put it after its own [Extra] lines.
const TCase kCases[] = {
    {"GameTwoLongFoldersBelowTheMount",
     [](const QString& root) {
         const QString drive = makeDrive(root);
         const QString game = drive + "/Adventure Games/Space Quest Collection/Space Quest.bat";
         WriteBytes(game, batchGame());
         return "NrOfMounts=1\r\n" + mountLine(0, drive + "/", "Drive", "C") + "Exe=" + game.toUtf8() +
                "\r\nGameParameters=one two\r\n";
     },
     "Drive C/Adventure Games/Space Quest Collection/RAN.TXT", "ran one two\r\n"},
    {"MountFolderWithoutFinalSeparator",
     [](const QString& root) {
         // The drive folder is passed without its closing slash; the path inside the drive must
         // come out the same as in the case before. With one parameter, %2 is empty and the
         // expected line has no trailing blank.
         const QString drive = makeDrive(root);
         const QString game = drive + "/Adventure Games/Space Quest Collection/Space Quest.bat";
         WriteBytes(game, batchGame());
         return "NrOfMounts=1\r\n" + mountLine(0, drive, "Drive", "C") + "Exe=" + game.toUtf8() +
                "\r\nGameParameters=x\r\n";
     },
     "Drive C/Adventure Games/Space Quest Collection/RAN.TXT", "ran x\r\n"},
    {"SeveralDotsAndLowerCase",
     [](const QString& root) {
         // Neither name fits the DOS form of eight and three characters with a single dot, so both
         // have to be reached by their short names.
         QDir(root).mkpath("games/game.v1.2");
         const QString game = root + "/games/game.v1.2/run.me.bat";
         WriteBytes(game, batchGame());
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/games/", "Drive", "C") + "Exe=" + game.toUtf8() + "\r\n";
     },
     "games/game.v1.2/RAN.TXT", "ran\r\n"},
    {"ProgramWithParameters",
     [](const QString& root) {
         // Mounted as D, so a start that assumes drive C fails. The proof begins with a blank
         // because DOS passes a program everything that follows its name, the separating space
         // included.
         QDir(root).mkpath("dos/tools");
         WriteBytes(root + "/dos/tools/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos", "Drive", "D") + "Exe=" + root.toUtf8() +
                "/dos/tools/ran.com\r\nGameParameters=/fast -level 3\r\n";
     },
     "dos/tools/RAN.TXT", " /fast -level 3"},
    {"ProgramWithLoadfix",
     [](const QString& root) {
         // Adds loadfix to a folder name with a space; the proof must hold the game's parameter
         // alone, with nothing of loadfix's own.
         QDir(root).mkpath("dos/My Tools");
         WriteBytes(root + "/dos/My Tools/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/dos/My Tools/ran.com\r\nGameParameters=loaded\r\nLoadhigh=1\r\nLoadFixVal=64\r\n";
     },
     "dos/My Tools/RAN.TXT", " loaded"},
    {"BatchGameWithLoadfix",
     [](const QString& root) {
         // Loadfix again, with a batch file as the game. Its proof ends with a line break, since
         // echo writes one, while the proofs of ran.com have none.
         QDir(root).mkpath("dos/Old Game");
         WriteBytes(root + "/dos/Old Game/start.bat", batchGame());
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/dos/Old Game/start.bat\r\nGameParameters=fixed\r\nLoadhigh=1\r\nLoadFixVal=64\r\n";
     },
     "dos/Old Game/RAN.TXT", "ran fixed\r\n"},
    {"SetupProgram",
     [](const QString& root) {
         // Game and setup program share a folder but write different files, so running the game by
         // mistake leaves GAME.TXT and no RAN.TXT. The setup program takes its own parameters.
         QDir(root).mkpath("dos/Strategy Game");
         WriteBytes(root + "/dos/Strategy Game/game.bat", "@echo game> GAME.TXT\r\n");
         WriteBytes(root + "/dos/Strategy Game/install.bat", batchGame());
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/dos/Strategy Game/game.bat\r\nSetup=" + root.toUtf8() +
                "/dos/Strategy Game/install.bat\r\nSetupParameters=sound\r\n";
     },
     "dos/Strategy Game/RAN.TXT", "ran sound\r\n", true},
    {"CDROMFolder",
     [](const QString& root) {
         // The CD is the first mount and the game's drive the second, so the game's drive must be
         // found by its folder and not by position. Copying from D to the game's folder proves
         // both mounts.
         QDir(root).mkpath("dos/game");
         QDir(root).mkpath("cd");
         WriteBytes(root + "/cd/DATA.TXT", "from the cd\r\n");
         WriteBytes(root + "/dos/game/game.bat", "@echo off\r\ncopy D:\\DATA.TXT RAN.TXT\r\n");
         return "NrOfMounts=2\r\n" + mountLine(0, root + "/cd", "CDROM", "D") +
                mountLine(1, root + "/dos", "Drive", "C") + "Exe=" + root.toUtf8() + "/dos/game/game.bat\r\n";
     },
     "dos/game/RAN.TXT", "from the cd\r\n"},
    {"ISOImage",
     [](const QString& root) {
         QDir(root).mkpath("dos/game");
         QDir(root).mkpath("isosource");
         WriteBytes(root + "/isosource/DATA.TXT", "from the image\r\n");
         // Needs genisoimage installed. The blank in the image's name checks that its path is
         // quoted in the mount command.
         QProcess::execute("genisoimage", {"-quiet", "-o", root + "/game cd.iso", root + "/isosource"});
         WriteBytes(root + "/dos/game/game.bat", "@echo off\r\ncopy D:\\DATA.TXT RAN.TXT\r\n");
         return "NrOfMounts=2\r\n" + mountLine(0, root + "/dos", "Drive", "C") +
                mountLine(1, root + "/game cd.iso", "Image", "D") + "Exe=" + root.toUtf8() + "/dos/game/game.bat\r\n";
     },
     "dos/game/RAN.TXT", "from the image\r\n"},
    {"ProgramInsideAnISOImage",
     [](const QString& root) {
         // The program exists only inside the image, so Exe is a DOS path with no host file behind
         // it. A CD cannot be written to, which is why this variant of the program puts its proof
         // on drive C, mounted from the empty proof folder.
         QDir(root).mkpath("isosource/KEEN");
         QDir(root).mkpath("proof");
         WriteBytes(root + "/isosource/KEEN/KEEN.COM", kRanComToDriveC);
         QProcess::execute("genisoimage", {"-quiet", "-o", root + "/keen cd.iso", root + "/isosource"});
         return "NrOfMounts=2\r\n" + mountLine(0, root + "/proof/", "Drive", "C") +
                mountLine(1, root + "/keen cd.iso", "Image", "D") +
                "Exe=D:\\KEEN\\KEEN.COM\r\nGameParameters=-level 3\r\n";
     },
     "proof/RAN.TXT", " -level 3"},
    {"DOSPathOnAFolderDrive",
     [](const QString& root) {
         // The short name is formed by dropping the blanks, taking the first six letters and
         // adding a number: Long Game Folder becomes LONGGA~1. A path typed this way must reach
         // DOSBox as it stands.
         QDir(root).mkpath("dos/Long Game Folder");
         WriteBytes(root + "/dos/Long Game Folder/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos/", "Drive", "E") +
                "Exe=E:\\LONGGA~1\\RAN.COM\r\nGameParameters=typed\r\n";
     },
     "dos/Long Game Folder/RAN.TXT", " typed"},
    {"CustomSettingsOverrideAPageValue",
     [](const QString& root) {
         // The profile's [dos] section turns ems on and the custom text turns it off; the custom
         // text must win. [13][10] stands for a line break inside the single ini value. The output
         // of mem varies, so the test looks for words in it instead of comparing the whole text.
         QDir(root).mkpath("dos/game");
         WriteBytes(root + "/dos/game/game.bat", "@echo off\r\nmem> RAN.TXT\r\n");
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/dos/game/game.bat\r\nCustomSettings=[dos][13][10]ems=false[13][10]\r\n[dos]\r\nems=true\r\n";
     },
     "dos/game/RAN.TXT", nullptr},
    {"OverrideMountingWithOwnAutoexecLines",
     [](const QString& root) {
         // The mount list is still present, but OverrideMount leaves mounting to the user's own
         // autoexec lines. The game must then be started from the drive those lines provide.
         QDir(root).mkpath("dos/Own Mount");
         WriteBytes(root + "/dos/Own Mount/game.bat", batchGame());
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/dos/Own Mount/game.bat\r\nGameParameters=own\r\nOverrideMount=1\r\nautoexec=mount C \"" +
                root.toUtf8() + "/dos\"[13][10]echo mounted by hand\r\n";
     },
     "dos/Own Mount/RAN.TXT", "ran own\r\n"},
    {"LoadfixGivesTheProgramItsParametersUnchanged",
     [](const QString& root) {
         // Quotation marks inside the parameters must arrive with the text, although the command
         // passes through loadfix first.
         QDir(root).mkpath("dos/Quoted");
         WriteBytes(root + "/dos/Quoted/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/dos/Quoted/ran.com\r\nGameParameters=a \"b c\" d\r\nLoadhigh=1\r\nLoadFixVal=64\r\n";
     },
     "dos/Quoted/RAN.TXT", " a \"b c\" d"},
    {"LoadfixWithoutParameters",
     [](const QString& root) {
         // With no parameters the program writes an empty proof, so not even a stray blank may be
         // passed on. LoadFixVal is left out here as well.
         QDir(root).mkpath("dos/Bare");
         WriteBytes(root + "/dos/Bare/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/dos/Bare/ran.com\r\nLoadhigh=1\r\n";
     },
     "dos/Bare/RAN.TXT", ""},
    {"SetupProgramWithLoadfix",
     [](const QString& root) {
         // There is no Exe line, so the setup configuration has to work from the Setup path alone.
         QDir(root).mkpath("dos/Setup Fix");
         WriteBytes(root + "/dos/Setup Fix/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/dos/", "Drive", "C") + "Setup=" + root.toUtf8() +
                "/dos/Setup Fix/ran.com\r\nSetupParameters=-sb 220 7\r\nLoadhigh=1\r\n";
     },
     "dos/Setup Fix/RAN.TXT", " -sb 220 7", true},
    {"PercentSignsInParametersAndFolders",
     [](const QString& root) {
         // The DOS shell expands names between percent signs in batch lines. Both the folder names
         // and the parameters must get through unexpanded, so %PATH% has to reach the program as
         // typed.
         QDir(root).mkpath("50% off/100% Game");
         WriteBytes(root + "/50% off/100% Game/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/50% off/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/50% off/100% Game/ran.com\r\nGameParameters=-vol 50% %PATH%\r\n";
     },
     "50% off/100% Game/RAN.TXT", " -vol 50% %PATH%"},
    {"MountFolderIsALinkToTheGamesFolder",
     [](const QString& root) {
         // The mount folder goes through the link and the game's path does not, so comparing the
         // two as text finds no common start. Only with the link resolved does the game turn out
         // to lie on drive C.
         QDir(root).mkpath("real/games/Linked Game");
         QFile::link(root + "/real/games", root + "/link");
         WriteBytes(root + "/real/games/Linked Game/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/link/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/real/games/Linked Game/ran.com\r\nGameParameters=linked\r\n";
     },
     "real/games/Linked Game/RAN.TXT", " linked"},
    {"GameFolderReachedThroughALink",
     [](const QString& root) {
         // The reverse case: the game's path goes through a link that lies inside the mounted
         // folder. The proof is looked for in the real folder behind it.
         QDir(root).mkpath("real/games/Other Game");
         QFile::link(root + "/real/games/Other Game", root + "/real/shortcut");
         WriteBytes(root + "/real/games/Other Game/ran.com", kRanCom);
         return "NrOfMounts=1\r\n" + mountLine(0, root + "/real/", "Drive", "C") + "Exe=" + root.toUtf8() +
                "/real/shortcut/ran.com\r\nGameParameters=through\r\n";
     },
     "real/games/Other Game/RAN.TXT", " through"},
};

// GoogleTest finds this function by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.name; }

// Takes the folders for the game files and for DOSBox's home from TRealDOSBoxFolders, and runs the
// same test body for each entry of kCases.
class RealDOSBox : public ::testing::TestWithParam<TCase>, protected TRealDOSBoxFolders {
protected:
    void SetUp() override { MakeFolders(); }

    void Run(const QString& conf) { m_output = DOSBoxRunner::Run(conf, m_home.path()); }

    // What DOSBox printed, kept so that a failed proof can show it beside the configuration.
    QByteArray m_output;
};

TEST_P(RealDOSBox, TheGameStarts) {
    const TCase& c = GetParam();
    const QString root = m_root.path();
    const QByteArray extra = c.setup(root);
    // The case's text comes last, so its first lines still belong to [Extra] and it may open
    // further sections after them.
    TUseIni profile(root + "/Confs/Game.prof", "[sdl]\r\nfullscreen=false\r\n[Extra]\r\nCloseOnExit=1\r\n" + extra);
    TStore store = TStore::In(root);
    // Set explicitly, so the configuration is written for the same kind of DOSBox that runs it.
    store.DOSBox.Kind = TDOSBoxKind::DOSBox;
    WriteConf(profile, c.forSetup, store);
    // Must be asked with the same setup flag as WriteConf, or the test would run the other
    // configuration's file.
    const QString conf = ConfFileFor(profile.FileName(), c.forSetup);
    Run(conf);
    const QByteArray proof = ReadBytes(root + "/" + c.proofFile);
    // Only a null pointer skips the comparison; an empty text, as in LoadfixWithoutParameters, is
    // still compared.
    if (c.proofText) {
        EXPECT_EQ(proof, QByteArray(c.proofText)) << "configuration:\n"
                                                  << ReadBytes(conf).toStdString() << "\nDOSBox said:\n"
                                                  << m_output.toStdString();
    }
    // Chosen by name, so the text here must stay the same as the entry in kCases.
    if (QString(c.name) == "CustomSettingsOverrideAPageValue") {
        // Shows first that mem ran and wrote its report; without that, the absence of the word
        // "expanded" would prove nothing.
        EXPECT_TRUE(proof.contains("free conventional memory")) << proof.toStdString();
        EXPECT_FALSE(proof.contains("expanded")) << "EMS is off: " << proof.toStdString();
    }
}

// The second argument names each test after its case instead of its number, so a single layout can
// be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, RealDOSBox, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
