/*
 * Tests how the version of a DOSBox is learned, first from sample output alone and then by running
 * something. The parameterized half hands bytes to the parser and turns the resulting text back
 * into a version. The other half writes shell scripts that stand in for DOSBox into a temporary
 * folder. Each run of a script leaves a line in asked.txt beside it, which tells a remembered
 * answer from a fresh start. Answers are remembered in a settings object, which has to be saved
 * before a second one can read them from the same file.
 */
#include "core/dosbox/DOSBoxVersionQuery.h"
#include "core/settings/ProgramSettings.h"
#include "support/FileUtil.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TOutputCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold just letters,
    // digits and underscores.
    const char* name;
    // A byte array and not a C string, because output may contain null bytes.
    QByteArray output;
    TDOSBoxKind kind;
    const char* number;
    const char* text;
};

// GoogleTest finds this through the namespace of TOutputCase and prints the name for a case
// instead of its raw bytes.
void PrintTo(const TOutputCase& c, std::ostream* os) { *os << c.name; }

class DOSBoxVersionOutput : public ::testing::TestWithParam<TOutputCase> {};

TEST_P(DOSBoxVersionOutput, NamesKindAndNumber) {
    const TOutputCase& c = GetParam();
    const TDOSBoxVersion version = TDOSBoxVersion::FromOutput(c.output);
    EXPECT_EQ(version.Kind, c.kind);
    EXPECT_EQ(version.Number, c.number);
    EXPECT_EQ(version.Text(), c.text);
    // Unknown versions make the round trip too: "unknown version" must come back as Unknown with
    // an empty number.
    const TDOSBoxVersion back = TDOSBoxVersion::FromText(version.Text());
    EXPECT_EQ(back.Kind, version.Kind) << "the stored text reads back";
    EXPECT_EQ(back.Number, version.Number);
}

// The Binary row passes its length, 26, because a plain C string would end at the first null,
// after "ELF", and the version text behind it would never reach the parser.
INSTANTIATE_TEST_SUITE_P(
    Outputs, DOSBoxVersionOutput,
    ::testing::Values(
        TOutputCase{"Debian074", "\nDOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n\nDOSBox is written by",
                    TDOSBoxKind::DOSBox, "0.74-3", "DOSBox 0.74-3"},
        TOutputCase{"StagingOld", "dosbox-staging, version 0.80.1\n\nCopyright (C) 2020-2022", TDOSBoxKind::Staging,
                    "0.80.1", "DOSBox Staging 0.80.1"},
        TOutputCase{"StagingNew", "DOSBox Staging version 0.82.0\nCopyright", TDOSBoxKind::Staging, "0.82.0",
                    "DOSBox Staging 0.82.0"},
        TOutputCase{"X", "DOSBox-X version 2024.07.01 SDL2, 64-bit\nCopyright", TDOSBoxKind::X, "2024.07.01",
                    "DOSBox-X 2024.07.01"},
        TOutputCase{"StagingWithBuild", "dosbox-staging, version 0.82.2 (f8c24)\n", TDOSBoxKind::Staging, "0.82.2",
                    "DOSBox Staging 0.82.2"},
        TOutputCase{"XOnItsErrorChannel", "DOSBox-X version 2026.08.02 SDL2, 64-bit\n", TDOSBoxKind::X, "2026.08.02",
                    "DOSBox-X 2026.08.02"},
        TOutputCase{"SVN", "DOSBox version SVN, copyright 2002-2021 DOSBox Team.\n", TDOSBoxKind::DOSBox, "SVN",
                    "DOSBox SVN"},
        TOutputCase{"DistributionSVN", "DOSBox version 0.75~svn4494, copyright 2002-2021 DOSBox Team.\n",
                    TDOSBoxKind::DOSBox, "0.75~svn4494", "DOSBox 0.75~svn4494"},
        TOutputCase{"SomethingElse", "Usage: dosbox [options]\n", TDOSBoxKind::Unknown, "", "unknown version"},
        TOutputCase{"NoNumber", "DOSBox version\n", TDOSBoxKind::Unknown, "", "unknown version"},
        TOutputCase{"Binary",
                    QByteArray("\x7f"
                               "ELF\0\0DOSBox version 0.74",
                               26),
                    TDOSBoxKind::Unknown, "", "unknown version"},
        TOutputCase{"Empty", "", TDOSBoxKind::Unknown, "", "unknown version"}),
    [](const auto& info) { return std::string(info.param.name); });

// A DOSBox folder with an executable script of the given body.
class DOSBoxVersionQuery : public ::testing::Test {
protected:
    QString Folder() const { return m_dir.path() + "/"; }
    QString Executable() const { return Folder() + "dosbox"; }
    void MakeDOSBox(const QByteArray& body, bool executable = true) {
        // A new file starts without the execute permission an earlier script had, so `executable`
        // = false holds. asked.txt stays, and the count runs on across scripts.
        QFile::remove(Executable());
        // The run is noted before the body, so a script that fails or hangs is counted as well.
        WriteBytes(Executable(), "#!/bin/sh\necho asked >> \"$(dirname \"$0\")/asked.txt\"\n" + body);
        if (executable)
            QFile::setPermissions(Executable(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    int TimesAsked() const { return ReadBytes(Folder() + "asked.txt").count("asked"); }

    QTemporaryDir m_dir;
};

TEST_F(DOSBoxVersionQuery, AskedOnceUntilTheExecutableChanges) {
    MakeDOSBox("echo 'DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.'\n");
    TProgramSettings settings(Folder() + "vortan.ini");
    EXPECT_EQ(KnownDOSBoxVersion(settings, Folder()).Text(), "DOSBox 0.74-3");
    EXPECT_EQ(KnownDOSBoxVersion(settings, Folder()).Text(), "DOSBox 0.74-3");
    EXPECT_EQ(TimesAsked(), 1);
    settings.Save();
    TProgramSettings nextStart(Folder() + "vortan.ini");
    EXPECT_EQ(KnownDOSBoxVersion(nextStart, Folder()).Text(), "DOSBox 0.74-3");
    EXPECT_EQ(TimesAsked(), 1) << "remembered in the settings file";

    MakeDOSBox("echo 'DOSBox-X version 2024.07.01 SDL2'\n"); // another size: another executable
    EXPECT_EQ(KnownDOSBoxVersion(nextStart, Folder()).Text(), "DOSBox-X 2024.07.01");
    EXPECT_EQ(TimesAsked(), 2);
}

TEST_F(DOSBoxVersionQuery, WhatCannotAnswerIsAnUnknownVersion) {
    TProgramSettings settings(Folder() + "vortan.ini");
    EXPECT_EQ(KnownDOSBoxVersion(settings, Folder()).Kind, TDOSBoxKind::Unknown) << "no executable";
    EXPECT_EQ(KnownDOSBoxVersion(settings, QString()).Kind, TDOSBoxKind::Unknown) << "no folder";
    MakeDOSBox("echo 'DOSBox version 0.74-3'\n", false);
    EXPECT_EQ(AskDOSBoxVersion(Executable()).Kind, TDOSBoxKind::Unknown) << "not executable";
    // The script without execute permission would have left a line here had it run.
    EXPECT_EQ(TimesAsked(), 0);
    // The text names no version; the exit code alone would not rule an answer out, as the next
    // test shows.
    MakeDOSBox("echo 'Segmentation fault'; exit 139\n");
    EXPECT_EQ(AskDOSBoxVersion(Executable()).Kind, TDOSBoxKind::Unknown);
}

// DOSBox-X answers on its error channel and exits with 1.
TEST_F(DOSBoxVersionQuery, AnAnswerOnTheErrorChannelWithAFailureCodeCounts) {
    MakeDOSBox("echo 'DOSBox-X version 2026.08.02 SDL2, 64-bit' >&2; exit 1\n");
    EXPECT_EQ(AskDOSBoxVersion(Executable()).Text(), "DOSBox-X 2026.08.02");
}

TEST_F(DOSBoxVersionQuery, OneThatHangsIsCutOffAtTheTimeLimit) {
    // With exec the sleep takes the shell's place, so ending the started process leaves no child
    // behind that holds the output open.
    MakeDOSBox("exec sleep 30\n");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(AskDOSBoxVersion(Executable(), 500).Kind, TDOSBoxKind::Unknown);
    // The silent script gives Unknown even after its full 30 seconds, so the elapsed time is what
    // proves the cut-off; 5000 ms leaves a slow machine ample room above the limit of 500.
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
