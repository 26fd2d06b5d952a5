/*
 * Drives the profile editor dialog through scripted answers and checks what it leaves on disk: the
 * profile, its DOSBox configuration, its index entry, capture folders and category lists. A test
 * hands a fill function to AddWithEditor or Edit, which queue it in m_ui; when the dialog is
 * executed, the fill runs in place of a user and ends with OK or Cancel. Answers to message boxes
 * and nested dialogs must be queued before the click that raises them. The files are read back
 * afterwards through TUseIni or as raw bytes, so the checks cover both the values and the exact
 * text.
 */
#include "core/library/GameList.h"
#include "core/profiles/MountEntry.h"
#include "core/settings/IniFile.h"
#include "gui/editing/DOSBoxChoice.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/icons/IconManager.h"
#include "gui/options/mounts/MountFrame.h"
#include "gui/options/sound/SoundBlasterFrame.h"
#include "support/IcoBuilder.h"
#include "support/ProfileFlowFixture.h"
#include "support/Screenshots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixture that pairs each dialog run with the TProfile call that opens it. The store, the game
// folder and helpers such as Prof, Conf and Entry come from the base class. GoogleTest builds a
// new object for each test, so answers queued in m_ui do not carry over from one test to the next.
class ProfileEditor : public TProfileFlowTest {
protected:
    using TFill = std::function<void(TfrmProfileEditor&)>;

    // Fills the editor as a user would: types the name and the game, lets the editor make the
    // mount, and presses OK.
    TFill typeAndOk(const QString& name, const QString& exe) {
        // The captures are copies because the function runs later, when the dialog is executed,
        // and the arguments of typeAndOk may be gone by then.
        return [=](TfrmProfileEditor& editor) {
            QTest::keyClicks(editor.EditProfileName, name);
            QTest::keyClicks(editor.EditGameExe, exe);
            // Auto Create has to follow the typing of the game: it derives the mount from that
            // path. Without a mount, OK would raise a question for which this fill queues no
            // answer.
            editor.FrameMount1->btAutoCreate->click();
            editor.btOK->click();
        };
    }

    // The fill is queued first because the call on TProfile opens the dialog and returns after it
    // has closed. The result holds a value when the editor was accepted and is empty when it was
    // cancelled, so tests can use it directly as a condition.
    std::optional<QString> AddWithEditor(TFill fill, const QString& source = QString(), bool autoCreate = false) {
        m_ui.AnswerExecute<TfrmProfileEditor>(std::move(fill));
        return TProfile(m_store.SettingsFile, m_store).AddWithEditor(source, autoCreate);
    }

    // Both the entry and its file paths are built from the one name. After a rename the files keep
    // their old names, so a later call must pass the name the files carry, not the new one.
    bool Edit(const QString& name, TFill fill) {
        m_ui.AnswerExecute<TfrmProfileEditor>(std::move(fill));
        TGameEntry entry{name, Prof(name), Conf(name)};
        const bool accepted = TProfile(Prof(name), m_store).EditWithEditor(entry);
        // EditWithEditor changes the entry it is given, so the name is read back after the call;
        // this is how a test sees a rename.
        m_editedName = entry.Name;
        return accepted;
    }

    // Stand-ins for DOSBox Staging 0.82.2 and DOSBox-X, the only DOSBoxes on the search path while
    // the object lives.
    struct TOtherDOSBoxes {
        // The old search path is saved before it is replaced as a whole, so DOSBoxes installed on
        // the machine running the tests cannot get into the list. The scripts still run with that
        // path, since they name /bin/sh in full and use nothing but what the shell has built in.
        TOtherDOSBoxes() : path(qgetenv("PATH")) {
            // The two programs answer differently on purpose: one prints its version to standard
            // output and succeeds, the other prints to standard error and exits with 1. Both have
            // to be recognised.
            for (const auto& [name, answer] :
                 {std::pair{"dosbox-staging", "echo 'dosbox-staging, version 0.82.2 (f8c24)'"},
                  std::pair{"dosbox-x", "echo 'DOSBox-X version 2026.08.02 SDL2' >&2; exit 1"}}) {
                WriteBytes(bin.path() + "/" + name, QByteArray("#!/bin/sh\n") + answer + "\n");
                // The execute right makes the script a program; the read right is needed too,
                // because the shell has to read the file it interprets.
                QFile::setPermissions(bin.path() + "/" + name, QFile::ReadOwner | QFile::ExeOwner);
            }
            qputenv("PATH", QFile::encodeName(bin.path()));
        }
        // The destructor's body runs before the members are destroyed, so the search path is
        // restored before QTemporaryDir removes the folder it pointed to.
        ~TOtherDOSBoxes() { qputenv("PATH", path); }

        // Chooses the DOSBox in the editor's list as a user would (the list is read when it opens).
        void Choose(TfrmProfileEditor& editor, const char* program) const {
            editor.cbDOSBox->showPopup();
            editor.cbDOSBox->hidePopup();
            // Entries are found by the full path stored as their data, not by their text. For a
            // program that is not listed, findData gives -1, which clears the selection, so a
            // failed detection shows up in the expectations that follow.
            editor.cbDOSBox->setCurrentIndex(editor.cbDOSBox->findData(bin.path() + "/" + program));
        }

        QTemporaryDir bin;
        QByteArray path;
    };

    // Answers are used up in the order they were queued, and the questions put to the user are
    // recorded, so Last() gives the latest one with its text, title or start folder.
    TScriptedInteraction m_ui;
    // The entry's name after the latest Edit; set whether or not the editor was accepted.
    QString m_editedName;
};

TEST_F(ProfileEditor, AddingMakesTheProfileItsConfigurationAndItsEntry) {
    ASSERT_TRUE(AddWithEditor(typeAndOk("Doom", GameExe())));
    // The working file must be gone once the profile has been made.
    EXPECT_FALSE(QFile::exists(WorkProf()));
    EXPECT_EQ(Entry("Doom"), QStringList({"iconfile=", "prof=" + Prof("Doom"), "conf=" + Conf("Doom"), "fav=0"}));
    const TUseIni profile(Prof("Doom"));
    EXPECT_EQ(profile.ReadString("Extra", "Exe", ""), GameExe());
    // A mount is stored under its number, starting at 0, as path, kind, drive letter and further
    // fields separated by semicolons. The mount is on the folder above the game's own: for "Doom
    // Game/DOOM.EXE" in m_games, it is m_games itself.
    EXPECT_EQ(profile.ReadString("Extra", "0", ""), m_games + ";Drive;C;false;;");
    EXPECT_EQ(profile.ReadString("cpu", "cycles", ""), "5000") << "from the default configuration";
    // The settings file supplies default values but also holds the program's own section, which
    // must not be copied into a profile.
    EXPECT_FALSE(profile.SectionExists("ProgramSets"));
    const QByteArray conf = ReadBytes(Conf("Doom"));
    // The commands enter the folder by its DOS short name: "Doom Game" loses its space, is cut to
    // six letters in capitals and gets "~1", giving DOOMGA~1. "cd\" comes first so that the path
    // is followed from the root of the drive.
    EXPECT_EQ(conf.mid(conf.indexOf("[autoexec]")),
              "[autoexec]\r\nmount C \"" + m_games.toUtf8() + "\"\r\nC:\r\ncd\\\r\ncd DOOMGA~1\\\r\nDOOM.EXE\r\n\r\n");
}

// "DOSBox" offers the installations of the computer once opened; the one chosen is the profile's,
// and its configuration is written in that one's dialect. The library's DOSBox is named by no key.
TEST_F(ProfileEditor, TheGameRunsInTheDOSBoxChosenForIt) {
    // This test sets up a single DOSBox by hand instead of using TOtherDOSBoxes, so the opened
    // list must have exactly two rows: the library's and this one.
    QTemporaryDir bin;
    const QString staging = bin.path() + "/dosbox-staging";
    WriteBytes(staging, "#!/bin/sh\necho 'dosbox-staging, version 0.82.2 (f8c24)'\n");
    QFile::setPermissions(staging, QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        // Before the list is opened it holds just the current choice; the search for installations
        // happens on opening, which is why the count goes from 1 to 2 below.
        EXPECT_EQ(editor.cbDOSBox->count(), 1);
        EXPECT_EQ(editor.cbDOSBox->currentText(), "The library's DOSBox (unknown version)");
        editor.cbDOSBox->showPopup();
        editor.cbDOSBox->hidePopup();
        // An ASSERT inside a lambda leaves the lambda, not the test. It guards the use of row 1 in
        // the lines after it.
        ASSERT_EQ(editor.cbDOSBox->count(), 2);
        EXPECT_EQ(editor.cbDOSBox->itemText(1), "DOSBox Staging 0.82.2 — " + staging);
        editor.cbDOSBox->setCurrentIndex(1);
        typeAndOk("Doom", GameExe())(editor);
    }));
    // The search path stays replaced until the profile and its configuration are written, and is
    // restored before the second editing below.
    qputenv("PATH", path);
    EXPECT_EQ(TUseIni(Prof("Doom")).ReadString("Extra", "DOSBox", ""), staging);
    EXPECT_TRUE(TUseIni(Conf("Doom")).ValueExists("cpu", "cpu_cycles")) << "written for DOSBox Staging 0.82";

    // The folder of the script is no longer on the search path, so the choice shown here must come
    // from the path kept in the profile and not from a new search.
    ASSERT_TRUE(Edit("Doom", [&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.cbDOSBox->currentData().toString(), staging);
        editor.cbDOSBox->setCurrentIndex(0);
        editor.btOK->click();
    }));
    // Row 0 stands for the library's DOSBox, and choosing it removes the key instead of writing an
    // empty one.
    EXPECT_FALSE(TUseIni(Prof("Doom")).ValueExists("Extra", "DOSBox"));
    EXPECT_TRUE(TUseIni(Conf("Doom")).ValueExists("cpu", "cycles")) << "the library's DOSBox: no Staging keys";
}

// The "Newer DOSBox" page shows what the chosen DOSBox has, and nothing for one that has none of
// it; what is typed there is kept in the profile (nothing when left empty) and written in the
// chosen DOSBox's names.
TEST_F(ProfileEditor, TheNewerPageShowsWhatTheChosenDOSBoxHas) {
    // Held in an optional so that the search path can be restored in the middle of the test. The
    // object is built in place because it can be neither copied nor moved: it owns a QTemporaryDir
    // and declares its own destructor.
    std::optional<TOtherDOSBoxes> others(std::in_place);
    // Lists the input controls a user could see on the page, in the order of the widget tree. A
    // hidden tab gives an empty list whatever its rows are set to. Otherwise a control counts when
    // it sits directly in a form layout, is no label, its row is visible and its group box has not
    // been hidden.
    const auto shownRows = [](TfrmProfileEditor& editor) {
        QStringList shown;
        if (!editor.pcOptions->isTabVisible(editor.pcOptions->indexOf(editor.tsNewer)))
            return shown;
        for (QWidget* control : editor.tsNewer->findChildren<QWidget*>())
            if (auto* form = qobject_cast<QFormLayout*>(control->parentWidget()->layout());
                form && !qobject_cast<QLabel*>(control) && form->indexOf(control) >= 0 && form->isRowVisible(control) &&
                !control->parentWidget()->isHidden())
                shown << control->objectName();
        return shown;
    };
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(shownRows(editor), QStringList()) << "the library's DOSBox of unknown version";
        others->Choose(editor, "dosbox-staging");
        EXPECT_EQ(shownRows(editor),
                  (QStringList{"cbMidiSynth", "cbSoundFont", "cbMT32Model", "EditMT32Roms", "cbShader",
                               "cbIntegerScaling", "cbAspectMode", "cbCyclesProtected"}));
        EXPECT_EQ(editor.lblNewer->text(), "What DOSBox Staging 0.82.2 has beyond DOSBox 0.74. Left empty, DOSBox "
                                           "chooses.");
        // The list of outputs changes with the DOSBox as well, and the current output is
        // translated along with it instead of being lost.
        QStringList outputs;
        for (int i = 0; i < editor.cbRender->count(); ++i)
            outputs << editor.cbRender->itemText(i);
        EXPECT_EQ(outputs, (QStringList{"texture", "texturenb", "opengl"})) << "the outputs Staging 0.82 has";
        EXPECT_EQ(editor.cbRender->currentText(), "opengl") << "\"surface\" in Staging 0.82's name";
        // Switching straight from one DOSBox to the other must also take away the rows the second
        // one lacks: the shader, scaling, aspect and protected-mode rows go, the MIDI rows stay.
        others->Choose(editor, "dosbox-x");
        EXPECT_EQ(shownRows(editor), (QStringList{"cbMidiSynth", "cbSoundFont", "cbMT32Model", "EditMT32Roms"}));
        editor.pcOptions->setCurrentWidget(editor.tsNewer);
        editor.cbMidiSynth->setFocus();
        QTest::keyClicks(editor.cbMidiSynth, "mt32");
        QTest::keyClicks(editor.EditMT32Roms, "/home/player/roms");
        typeAndOk("Doom", GameExe())(editor);
    }));
    // This restores the search path and deletes the scripts, so the DOSBox the profile names no
    // longer exists. The editing below must still show the stored values.
    others.reset();
    const TUseIni profile(Prof("Doom"));
    EXPECT_EQ(profile.ReadString("Extra", "MidiSynth", ""), "mt32");
    EXPECT_EQ(profile.ReadString("Extra", "MT32RomDir", ""), "/home/player/roms");
    // A field left empty writes no key at all, so that an empty value cannot be taken for a
    // choice.
    for (const char* empty : {"SoundFont", "MT32Model", "Shader", "IntegerScaling", "AspectMode", "CyclesProtected"})
        EXPECT_FALSE(profile.ValueExists("Extra", empty)) << empty;
    const TUseIni conf(Conf("Doom"));
    // The profile's neutral key names become the DOSBox's own here: MidiSynth turns into
    // mididevice and MT32RomDir into mt32.romdir, both in the section "midi".
    EXPECT_EQ(conf.ReadString("midi", "mididevice", ""), "mt32");
    EXPECT_EQ(conf.ReadString("midi", "mt32.romdir", ""), "/home/player/roms");
    EXPECT_FALSE(conf.ValueExists("midi", "mt32.model"));

    ASSERT_TRUE(Edit("Doom", [&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.cbMidiSynth->currentText(), "mt32");
        EXPECT_EQ(editor.EditMT32Roms->text(), "/home/player/roms");
        editor.cbMidiSynth->setEditText("");
        editor.btOK->click();
    }));
    EXPECT_FALSE(TUseIni(Prof("Doom")).ValueExists("Extra", "MidiSynth"));
    // Emptying the field removes the key from the profile, while the configuration goes back to
    // "default" and does not keep the "mt32" of the earlier save.
    EXPECT_EQ(TUseIni(Conf("Doom")).ReadString("midi", "mididevice", ""), "default");
}

// A control that does nothing in the chosen DOSBox is disabled, its hint and its label's saying why;
// a choice the DOSBox takes under another name stays. Back on a DOSBox that has it, it is enabled
// with its own hint.
TEST_F(ProfileEditor, ControlsTheChosenDOSBoxLacksAreDisabledWithTheReason) {
    const TOtherDOSBoxes others;
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        // Labels are found by name: the label of cbFrameSkip is "lblcbFrameSkip". The result is
        // null for a control without such a label.
        const auto label = [&editor](QWidget* control) {
            return editor.findChild<QLabel*>("lbl" + control->objectName());
        };
        others.Choose(editor, "dosbox-staging");
        const struct {
            QWidget* control;
            const char* reason;
        } lacking[] = {
            {editor.cbFrameSkip, "DOSBox Staging has no frame skipping"},
            {editor.cbDoubleBuffer, "DOSBox Staging has no double buffering"},
            {editor.cbAutoLock, "DOSBox Staging has no auto lock"},
            {editor.cbScale, "DOSBox Staging has no scalers: its shaders are on the Newer DOSBox page"},
            {editor.cbHwscaling, "DOSBox Staging has no hardware scaling"},
            {editor.FrameSoundBlaster1->findChild<QComboBox*>("cbOPLRate"),
             "DOSBox Staging has no OPL rate of its own"},
            {editor.gbPriorityActive, "DOSBox Staging has no priorities"},
        };
        for (const auto& l : lacking) {
            // cbOPLRate is looked up by name inside the sound frame and could come back null, so
            // the pointer is checked before it is used.
            ASSERT_NE(l.control, nullptr) << l.reason;
            EXPECT_FALSE(l.control->isEnabled()) << l.reason;
            EXPECT_EQ(l.control->toolTip(), l.reason);
            // Not every control needs a label of its own, so one that has none is passed over; the
            // check after the loop names a label that has to be there.
            if (QLabel* caption = label(l.control)) {
                EXPECT_FALSE(caption->isEnabled()) << l.reason;
                EXPECT_EQ(caption->toolTip(), l.reason);
            }
        }
        EXPECT_FALSE(label(editor.cbFrameSkip)->isEnabled()) << "its label too";
        EXPECT_TRUE(editor.cbMouseSense->isEnabled()) << "Staging has it under another name";
        // The window must be on screen for its layout to have real sizes. The pages are measured
        // with Staging chosen because that brings up the additional page and the longest set of
        // rows on it.
        editor.show();
        CheckPagesFit(editor, editor.pcOptions, "editor-staging");
        others.Choose(editor, "dosbox-x");
        EXPECT_TRUE(editor.cbFrameSkip->isEnabled());
        EXPECT_TRUE(label(editor.cbFrameSkip)->isEnabled());
        // The control's own hint must survive being replaced by the reason, so that going back to
        // a DOSBox with frame skipping brings it back word for word.
        EXPECT_EQ(editor.cbFrameSkip->toolTip(),
                  "The amount of frames that DOSBox skips\nSettings this higher then 0 will "
                  "result in a speed boots\nSettings this value to high will make "
                  "a game stutter");
        EXPECT_TRUE(editor.gbPriorityActive->isEnabled());
        typeAndOk("Doom", GameExe())(editor);
    }));
}

// DOSBox Staging runs a game at "auto" when a fixed protected-mode speed stands beside "max" cycles:
// OK asks for one of the two to change, on the page of the protected-mode speed.
TEST_F(ProfileEditor, OkRefusesAFixedProtectedModeSpeedBesideMaxCycles) {
    const TOtherDOSBoxes others;
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        others.Choose(editor, "dosbox-staging");
        QTest::keyClicks(editor.EditProfileName, "Doom");
        QTest::keyClicks(editor.EditGameExe, GameExe());
        editor.FrameMount1->btAutoCreate->click();
        // The pair "max" and "20000" is refused, while "max" and "max" further down passes: only
        // the fixed number in the second field is the obstacle.
        editor.cbCycles->setEditText("max");
        editor.cbCyclesProtected->setEditText("20000");
        m_ui.AnswerMessage(QMessageBox::Ok);
        editor.btOK->click();
        EXPECT_EQ(m_ui.Last().text, "Protected-mode cycles cannot be a fixed number while Cycles is \"max\": DOSBox "
                                    "Staging would run the game at \"auto\" instead. Choose auto or max there, or "
                                    "give Cycles a number.");
        // A refused OK leaves the dialog running, so the same fill can correct the value and press
        // OK again.
        EXPECT_FALSE(editor.Accepted()) << "the editor stays open";
        EXPECT_EQ(editor.pcOptions->currentWidget(), editor.tsNewer);
        editor.cbCyclesProtected->setEditText("max");
        editor.btOK->click();
    }));
    const TUseIni conf(Conf("Doom"));
    EXPECT_EQ(conf.ReadString("cpu", "cpu_cycles", ""), "max");
    EXPECT_EQ(conf.ReadString("cpu", "cpu_cycles_protected", ""), "max");
}

// Each case runs an editor of its own and ends with Cancel. The first case has no name, no game
// and no mount, yet only the name is complained about, which shows that the name is checked first.
// The last case shows that names are compared without regard to letter case.
TEST_F(ProfileEditor, OkChecksInOrderAndKeepsTheEditorOpen) {
    AddProfile("Quake");
    // One row per refusal: what is entered, whether a mount is set, the message expected and the
    // page OK has to bring forward.
    struct TCase {
        const char* name;
        QString profileName;
        QString game;
        QString setup;
        bool mount;
        QString message;
        const char* page;
    } cases[] = {
        {"no name, no game", "", "", "", false, "You must enter a profile name", "tsProfileSettings"},
        {"blank name", "   ", GameExe(), "", true, "You must enter a profile name", "tsProfileSettings"},
        {"no game", "Doom", "", "", true, "Game exe not found", "tsProfileSettings"},
        {"missing game", "Doom", m_games + "gone.exe", "", true, "Game exe not found", "tsProfileSettings"},
        {"missing setup", "Doom", GameExe(), m_games + "gone.exe", true, "Setup Exe not found", "tsProfileSettings"},
        {"no mounts, Cancel", "Doom", GameExe(), "", false,
         "You have not configured any mounts. Without mounts a game cannot start. Continue anyway?", "tsMount"},
        {"another profile's name in other letters", "QUAKE", GameExe(), SetupExe(), true,
         "A profile with this name already exists", "tsProfileSettings"},
    };
    for (const TCase& c : cases) {
        const std::optional<QString> added = AddWithEditor([&](TfrmProfileEditor& editor) {
            // The editor starts on a page that no case expects, so the check of the page below
            // proves that OK moved there.
            editor.pcOptions->setCurrentWidget(editor.tsAutoexec);
            editor.EditProfileName->setText(c.profileName);
            editor.EditGameExe->setText(c.game);
            editor.EditSetupEXE->setText(c.setup);
            // The mount is set directly and not with Auto Create, because several cases have no
            // valid game from which a mount could be derived.
            if (c.mount)
                editor.FrameMount1->SetEntries({{m_games, "Drive", "C", "false", ""}});
            // The question about missing mounts is the one message that ends in "anyway?" and
            // offers a choice; Cancel there stops the saving. The other messages are simply
            // acknowledged.
            m_ui.AnswerMessage(c.message.endsWith("anyway?") ? QMessageBox::Cancel : QMessageBox::Ok);
            editor.btOK->click();
            EXPECT_FALSE(editor.Accepted()) << c.name;
            EXPECT_EQ(m_ui.Last().text, c.message) << c.name;
            EXPECT_EQ(editor.pcOptions->currentWidget()->objectName(), c.page) << c.name;
            EXPECT_EQ(editor.EditProfileName->text(), c.profileName) << "values stay as entered";
            editor.btCancel->click();
        });
        EXPECT_FALSE(added) << c.name;
        EXPECT_FALSE(QFile::exists(WorkProf())) << c.name;
        // After each cancelled attempt the index must still list just the profile made at the
        // start, whatever the case had entered.
        EXPECT_EQ(Sections(), QStringList{"Quake"}) << c.name;
    }
}

// No mounts: OK asks, as ever; going on, the game no mount holds is named and Auto Create offered.
// Declined, the editor stays open on the Mounting page; accepted, the mount is made and kept.
TEST_F(ProfileEditor, AGameNoMountHoldsIsNeverKeptSilently) {
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        editor.EditProfileName->setText("Doom");
        editor.EditGameExe->setText(GameExe());
        // A single OK raises two questions here, so two answers are queued: go on without mounts,
        // then decline Auto Create.
        m_ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::No);
        editor.btOK->click();
        EXPECT_FALSE(editor.Accepted());
        // The record starts with the execution of the editor itself, so the first message is at
        // index 1 and the second is the last one.
        EXPECT_EQ(m_ui.Asked()[1].text,
                  "You have not configured any mounts. Without mounts a game cannot start. Continue anyway?");
        EXPECT_EQ(m_ui.Last().text, "No mount of the profile holds \"" + GameExe() +
                                        "\", so DOS cannot start it. Let Auto Create add a mount for it (on the "
                                        "folder above the program's folder)?");
        EXPECT_EQ(m_ui.Last().buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(editor.pcOptions->currentWidget(), editor.tsMount);
        // The declined offer changed nothing, so the second OK asks both questions again; this
        // time Yes makes the mount and the saving goes through.
        m_ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Yes);
        editor.btOK->click();
    }));
    EXPECT_EQ(TUseIni(Prof("Doom")).ReadString("Extra", "0", ""), m_games + ";Drive;C;false;;");
}

// Cancelling must not even create the index file of a store that had none.
TEST_F(ProfileEditor, CancelLeavesNothingBehind) {
    EXPECT_FALSE(AddWithEditor([](TfrmProfileEditor& editor) {
        editor.EditProfileName->setText("Doom");
        editor.btCancel->click();
    }));
    EXPECT_FALSE(QFile::exists(WorkProf()));
    EXPECT_FALSE(QFile::exists(m_store.ProfilesIndexFile));
    EXPECT_TRUE(QDir(m_store.ConfsDir).entryList(QDir::Files).isEmpty());
}

// The cases build on each other and must stay in this order. "Doom:2" becomes "Doom 2", which is
// taken, so it gets "(2)"; "Doom?2" becomes "Doom 2" as well and finds "(2)" used by the case
// before, so it gets "(3)". "Heretic" shows that a file on disk counts as taken even without an
// entry.
TEST_F(ProfileEditor, NamesThatShareFilesGetFreeOnesAndNeverOverwrite) {
    AddProfile("Doom 2");                                 // its files are "Doom 2.prof" and "Doom 2.conf"
    WriteBytes(Prof("Heretic"), "left over by hand\r\n"); // a profile file no entry names
    const QByteArray doom2 = ReadBytes(Prof("Doom 2"));
    struct TCase {
        const char* name;
        const char* fileName;
    } cases[] = {
        {"Doom:2", "Doom 2 (2)"},     {"Doom?2", "Doom 2 (3)"}, {"Heretic", "Heretic (2)"},
        {"WorkProf", "WorkProf (2)"}, {"setup", "setup (2)"},   {"tempprof", "tempprof (2)"},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(AddWithEditor(typeAndOk(c.name, GameExe()))) << c.name;
        // mid(1, 2) picks the lines for the profile and the configuration, leaving out the icon
        // and the favourite mark. Both files must share one number.
        EXPECT_EQ(Entry(c.name).mid(1, 2), QStringList({"prof=" + Prof(c.fileName), "conf=" + Conf(c.fileName)}))
            << c.name;
        EXPECT_TRUE(QFile::exists(Conf(c.fileName))) << c.name;
    }
    // The bytes are compared, not just the existence of the files, so that an overwritten file
    // would be noticed.
    EXPECT_EQ(ReadBytes(Prof("Doom 2")), doom2);
    EXPECT_EQ(ReadBytes(Prof("Heretic")), "left over by hand\r\n");
    EXPECT_EQ(ReadBytes(Conf("Doom 2")), "[dosbox]\r\n");
}

TEST_F(ProfileEditor, ASourceFileGivesTheValuesAndTheExportedName) {
    const QString source = m_store.ProgramDir + "import.prof";
    // The import file carries a name to suggest, both programs, a value of its own and a
    // ProgramSets section, which has to be dropped on the way into the profile.
    WriteBytes(source, "[Export]\r\nprofilename=Imported Doom\r\n[Extra]\r\nExe=" + GameExe().toUtf8() +
                           "\r\nSetup=" + SetupExe().toUtf8() + "\r\n[cpu]\r\ncycles=9000\r\n[ProgramSets]\r\nX=1\r\n");
    ASSERT_TRUE(AddWithEditor(
        [](TfrmProfileEditor& editor) {
            EXPECT_EQ(editor.EditProfileName->text(), "Imported Doom");
            EXPECT_EQ(editor.pcOptions->currentIndex(), 0);
            EXPECT_EQ(editor.FrameMount1->Entries().size(), 1u) << "auto-created for both programs on one drive";
            // Nothing is typed in this test: the name, the programs and the mount are already
            // there, so OK succeeds at once.
            editor.btOK->click();
        },
        source, true));
    const TUseIni made(Prof("Imported Doom"));
    EXPECT_EQ(made.ReadString("cpu", "cycles", ""), "9000");
    EXPECT_FALSE(made.SectionExists("ProgramSets"));
    // The source is only read; the import must leave it where it was.
    EXPECT_TRUE(QFile::exists(source));
}

TEST_F(ProfileEditor, TheDefaultTemplateIsTheSourceWhenSet) {
    const QString templ = m_store.TemplatesDir + "Fast.tmpl";
    WriteBytes(templ, "[cpu]\r\ncycles=20000\r\n");
    TUseIni settings(m_store.SettingsFile);
    // TProfile is handed just the path of the settings file, so the value has to be in the file by
    // the time the editor opens, while this object is still alive.
    settings.WriteString("ProgramSets", "DefaultTemplate", templ);
    ASSERT_TRUE(AddWithEditor(typeAndOk("Doom", GameExe())));
    // 20000 comes from the template; without one, the default configuration would give 5000.
    EXPECT_EQ(TUseIni(Prof("Doom")).ReadString("cpu", "cycles", ""), "20000");
}

// "Shooter" is in the list already and must not be added twice, though the file is rewritten in
// sorted order. "id Software" goes into a list file that does not exist before and is created with
// that one line.
TEST_F(ProfileEditor, CategoryValuesGoToTheirListsOnce) {
    WriteBytes(m_store.ProgramDir + "Genres.dat", "Shooter\r\nAction\r\n");
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.FrameGameInfo1->cbGenre->itemText(0), "Action") << "sorted";
        editor.FrameGameInfo1->cbGenre->setEditText("Shooter");
        editor.FrameGameInfo1->cbDev->setEditText("id Software");
        typeAndOk("Doom", GameExe())(editor);
    }));
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "Genres.dat"), "Action\r\nShooter\r\n");
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "Developers.dat"), "id Software\r\n");
    EXPECT_EQ(TUseIni(Prof("Doom")).ReadString("ExtraInfo", "Developer", ""), "id Software");
}

// Screenshots of one game are never shown with another's: a new profile gets a folder of its own,
// named after its file, even when its template names the store's capture folder; an existing one
// keeps the folder it names, and one that names none gets its own when it is saved.
TEST_F(ProfileEditor, EveryProfileKeepsItsScreenshotsInAFolderOfItsOwn) {
    // The defaults name the store's common capture folder, so a new profile would inherit it if
    // the value were simply copied.
    WriteBytes(m_store.SettingsFile,
               ReadBytes(m_store.SettingsFile) + "[dosbox]\r\ncaptures=" + m_store.CaptureFolder().toUtf8() + "\r\n");
    ASSERT_TRUE(AddWithEditor(typeAndOk("Doom", GameExe())));
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        editor.EditCaptionFolder->setText("/media/shots");
        typeAndOk("Doom II", GameExe())(editor);
    }));
    // The profile gets a game and a mount so that OK has nothing to ask; no message is answered in
    // this test. It names no capture folder, unlike "Shared" below.
    AddProfile("Old", "[Extra]\r\nExe=" + GameExe().toUtf8() + "\r\nNrOfMounts=1\r\n0=" + m_games.toUtf8() +
                          ";Drive;C;false;;\r\n");
    AddProfile("Shared", "[dosbox]\r\ncaptures=" + m_store.CaptureFolder().toUtf8() + "\r\n[Extra]\r\nExe=" +
                             GameExe().toUtf8() + "\r\nNrOfMounts=1\r\n0=" + m_games.toUtf8() + ";Drive;C;false;;\r\n");
    // OK is pressed without any change, so whatever differs afterwards comes from the saving
    // itself.
    for (const char* name : {"Old", "Shared"})
        ASSERT_TRUE(Edit(name, [](TfrmProfileEditor& editor) { editor.btOK->click(); }));

    // "Doom" gets its own folder although its template names the common one, while "Shared" keeps
    // that same folder because it is an existing profile's own setting. "Doom II" keeps what was
    // typed.
    const struct {
        const char* profile;
        QString folder;
    } expected[] = {
        {"Doom", m_store.ProgramDir + "Capture/Doom"},
        {"Doom II", "/media/shots"},
        {"Old", m_store.ProgramDir + "Capture/Old"},
        {"Shared", m_store.CaptureFolder()},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(TUseIni(Prof(e.profile)).ReadString("dosbox", "captures", ""), e.folder) << e.profile;
        // The profile and the configuration must agree, or DOSBox would write to another folder
        // than the one the profile names.
        EXPECT_EQ(TUseIni(Conf(e.profile)).ReadString("dosbox", "captures", ""), e.folder) << e.profile;
    }
    EXPECT_TRUE(QFileInfo(m_store.ProgramDir + "Capture/Doom").isDir()) << "made with the profile";
    EXPECT_TRUE(QFileInfo(m_store.ProgramDir + "Capture/Old").isDir());
}

// A game on a CD image is given as a DOS path on the image's drive: looked up in the image where it
// can be read, kept with a warning where it cannot, refused where it is not, and started from that
// drive. A drive no mount gives is named.
TEST_F(ProfileEditor, AGameOnADriveOfTheProfile) {
    QDir(m_games).mkpath("isosource/KEEN");
    WriteBytes(m_games + "isosource/KEEN/KEEN.COM", "MZ");
    const QString iso = m_games + "keen.iso";
    // The folder given to genisoimage becomes the root of the image, so isosource/KEEN/KEEN.COM is
    // found at D:\KEEN\KEEN.COM. The program has to be installed where the tests run.
    ASSERT_EQ(QProcess::execute("genisoimage", {"-quiet", "-o", iso, m_games + "isosource"}), 0);
    const QString cue = m_games + "disc.cue";
    // The cue sheet names a disc.bin that this test does not create, so there is no content to
    // look into; this gives the case that is kept with a warning.
    WriteBytes(cue, "FILE \"disc.bin\" BINARY\r\n");
    const struct {
        const char* name;
        const char* program;
        QString image;
        QString message; // empty: kept without a word
        TMsgKind kind;
        const char* page; // where a refusal leaves the editor; nullptr: kept
    } cases[] = {
        {"Keen", "D:\\KEEN\\KEEN.COM", iso, "", TMsgKind::Information, nullptr},
        {"Gone", "D:\\KEEN\\GONE.COM", iso,
         "\"D:\\KEEN\\GONE.COM\" is not on \"" + iso + "\", which is mounted as drive D:.", TMsgKind::Information,
         "tsProfileSettings"},
        {"Cue", "D:\\INSTALL\\SETUP.EXE", cue,
         "Vortan cannot look inside \"" + cue +
             "\" to see whether \"D:\\INSTALL\\SETUP.EXE\" is on it; the profile keeps the path as you typed it.",
         TMsgKind::Warning, nullptr},
        {"No Drive", "E:\\GAME.EXE", iso,
         "No mount gives drive E:, which \"E:\\GAME.EXE\" is on, so DOS cannot start it. Add a mount for that drive "
         "on the Mounting page.",
         TMsgKind::Information, "tsMount"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> added = AddWithEditor([&](TfrmProfileEditor& editor) {
            QTest::keyClicks(editor.EditProfileName, c.name);
            QTest::keyClicks(editor.EditGameExe, c.program);
            // Each case mounts its image as drive D. The program on E: therefore has no mount that
            // gives its drive.
            editor.FrameMount1->SetEntries({{c.image, "Image", "D", "false", ""}});
            // An answer is queued only where a message is expected; the first case must be kept
            // without one.
            if (!c.message.isEmpty())
                m_ui.AnswerMessage(QMessageBox::Ok);
            editor.btOK->click();
            if (!c.message.isEmpty()) {
                EXPECT_EQ(m_ui.Last().text, c.message) << c.name;
                EXPECT_EQ(m_ui.Last().messageKind, c.kind) << c.name;
            }
            // A refusal leaves the editor open, and it has to be cancelled for the run to end. In
            // the other cases OK has already closed it.
            if (c.page) {
                EXPECT_EQ(editor.pcOptions->currentWidget()->objectName(), c.page) << c.name;
                editor.btCancel->click();
            }
        });
        EXPECT_EQ(added.has_value(), c.page == nullptr) << c.name;
    }
    const QByteArray conf = ReadBytes(Conf("Keen"));
    // The program is started from the drive of the image: IMGMOUNT takes the place of mount, then
    // come the change to D:, the way from its root into KEEN and the program's name.
    EXPECT_EQ(conf.mid(conf.indexOf("[autoexec]")), "[autoexec]\r\nIMGMOUNT D \"" + iso.toUtf8() +
                                                        "\"  -t iso\r\nD:\r\ncd\\\r\ncd KEEN\\\r\nKEEN.COM\r\n\r\n");
}

// "Generate Folder name" gives the folder the profile's file names, the one it gets when the field
// is left empty; an emptied field stays empty and means that folder.
TEST_F(ProfileEditor, CaptureFolderButtons) {
    AddWithEditor([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditCaptionFolder->text(), "") << "a new profile gets its own folder";
        editor.EditProfileName->setText("A:B");
        // The folder follows the rules for file names: the colon of "A:B" cannot stay and becomes
        // a space, giving "Capture/A B".
        editor.btGenerateFolder->click();
        EXPECT_EQ(editor.EditCaptionFolder->text(), m_store.ProgramDir + "Capture/A B");
        editor.EditCaptionFolder->clear();
        EXPECT_EQ(editor.EditCaptionFolder->text(), "");
        m_ui.AnswerFolder("/media/shots");
        editor.btBrowseCapture->click();
        // A folder chosen in the dialog gets a slash at its end; one typed into the field stays as
        // typed.
        EXPECT_EQ(editor.EditCaptionFolder->text(), "/media/shots/");
        editor.btCancel->click();
    });
}

TEST_F(ProfileEditor, BrowseStartsInTheOtherProgramsFolderOrTheGameFolder) {
    AddWithEditor([&](TfrmProfileEditor& editor) {
        // An empty file name stands for a cancelled dialog. With both program fields empty,
        // browsing starts in the general game folder.
        m_ui.AnswerOpenFile(QString());
        editor.btBrowseGame->click();
        EXPECT_EQ(m_ui.Last().file.startFolder, m_games);
        EXPECT_EQ(m_ui.Last().title, "Select Game Exe");
        editor.EditSetupEXE->setText(SetupExe());
        m_ui.AnswerOpenFile(GameExe());
        editor.btBrowseGame->click();
        // Now that the setup program is known, the search for the game starts in its folder, "Doom
        // Game" below m_games.
        EXPECT_EQ(m_ui.Last().file.startFolder, m_games + "Doom Game");
        EXPECT_EQ(editor.EditGameExe->text(), GameExe());
        m_ui.AnswerOpenFile(QString());
        editor.btBrowseSetup->click();
        EXPECT_EQ(m_ui.Last().title, "Select Setup Exe");
        EXPECT_EQ(editor.EditSetupEXE->text(), SetupExe()) << "cancelling changes nothing";
        editor.btCancel->click();
    });
}

TEST_F(ProfileEditor, LoadfixMemoryFollowsTheCheckBoxAndTakesDigitsOnly) {
    AddWithEditor([&](TfrmProfileEditor& editor) {
        EXPECT_FALSE(editor.EditLoadFixMem->isEnabled());
        editor.cbloadfix->click();
        EXPECT_TRUE(editor.EditLoadFixMem->isEnabled());
        // The field is emptied first so that the text checked below consists of the typed keys
        // alone: of "1a2-8" the letter and the dash are rejected, leaving 128.
        editor.EditLoadFixMem->clear();
        QTest::keyClicks(editor.EditLoadFixMem, "1a2-8");
        EXPECT_EQ(editor.EditLoadFixMem->text(), "128");
        editor.btCancel->click();
    });
}

TEST_F(ProfileEditor, AGameFolderDOSCannotSpellIsNamedBeforeSaving) {
    QDir(m_games).mkpath("Café Games/Doom");
    const QString exe = m_games + "Café Games/Doom/DOOM.EXE";
    WriteBytes(exe, "MZ");
    const std::optional<QString> added = AddWithEditor([&](TfrmProfileEditor& editor) {
        editor.EditProfileName->setText("Doom");
        editor.EditGameExe->setText(exe);
        editor.FrameMount1->SetEntries({{m_games, "Drive", "C", "false", ""}});
        m_ui.AnswerMessage(QMessageBox::Cancel);
        editor.btOK->click();
        EXPECT_FALSE(editor.Accepted());
        // The message must name the one folder that is the obstacle, "Café Games", since "Doom"
        // and "DOOM.EXE" in the same path are fine for DOS.
        EXPECT_TRUE(m_ui.Last().text.contains("\"Café Games\"")) << m_ui.Last().text.toStdString();
        editor.btCancel->click();
    });
    EXPECT_FALSE(added);
}

TEST_F(ProfileEditor, ARelativeGamePathNamesAFileBesideTheStore) {
    QDir(m_store.ProgramDir).mkpath("games/keen");
    WriteBytes(m_store.ProgramDir + "games/keen/KEEN.EXE", "MZ");
    ASSERT_TRUE(AddWithEditor(typeAndOk("Keen", "games/keen/KEEN.EXE")));
    const TUseIni made(Prof("Keen"));
    // The relative path is resolved against the program folder and stored in full. The mount then
    // falls on the folder above the game's, "games/".
    EXPECT_EQ(made.ReadString("Extra", "Exe", ""), m_store.ProgramDir + "games/keen/KEEN.EXE");
    EXPECT_EQ(made.ReadString("Extra", "0", ""), m_store.ProgramDir + "games/;Drive;C;false;;");
}

TEST_F(ProfileEditor, EditingKeepsItsOwnNameAndRenamingMovesTheEntry) {
    AddProfile("Doom", "[Extra]\r\nExe=" + GameExe().toUtf8() + "\r\nNrOfMounts=1\r\n0=" + m_games.toUtf8() +
                           ";Drive;C;false;;\r\n");
    AddProfile("Quake");
    // Saving under an unchanged name must not be refused as a name already in use; the check has
    // to leave out the profile being edited.
    ASSERT_TRUE(Edit("Doom", [](TfrmProfileEditor& editor) { editor.btOK->click(); }));
    ASSERT_TRUE(Edit("Doom", [](TfrmProfileEditor& editor) {
        editor.EditProfileName->setText("DOOM");
        editor.btOK->click();
    }));
    EXPECT_EQ(Sections(), QStringList({"DOOM", "Quake"})) << "a change of letter case is a new name too";
    EXPECT_EQ(m_editedName, "DOOM");
    // "Doom" is passed although the index now says "DOOM", because the files are still called
    // "Doom". The entry is found and moved all the same.
    ASSERT_TRUE(Edit("Doom", [](TfrmProfileEditor& editor) {
        editor.EditProfileName->setText("Ultimate Doom");
        editor.btOK->click();
    }));
    EXPECT_EQ(m_editedName, "Ultimate Doom");
    EXPECT_EQ(Sections(), QStringList({"Quake", "Ultimate Doom"}));
    // Renaming moves the whole entry: the favourite mark and both file paths come along unchanged.
    EXPECT_EQ(Entry("Ultimate Doom"),
              QStringList({"iconfile=", "prof=" + Prof("Doom"), "conf=" + Conf("Doom"), "fav=1"}));
    EXPECT_TRUE(QFile::exists(Prof("Doom"))) << "the files keep their names";
    EXPECT_TRUE(ReadBytes(Conf("Doom")).contains("[autoexec]"));
}

TEST_F(ProfileEditor, TheLastPageIsShownOnlyWhenAskedFor) {
    // The profile remembers page 8, which is the autoexec page. It has no game, which does not
    // matter because the editor is cancelled each time.
    AddProfile("Doom", "[Extra]\r\nTab=8\r\n");
    // The list type is written out because it cannot be deduced from strings mixed with nullptr.
    // The null pointer stands for a setting that is absent, which must behave like "0".
    for (const char* setting : std::initializer_list<const char*>{"1", "0", nullptr}) {
        TUseIni settings(m_store.SettingsFile);
        if (setting)
            settings.WriteString("ProgramSets", "ShowLastTab", setting);
        else {
            settings.DeleteKey("ProgramSets", "ShowLastTab");
            settings.UpdateFile();
        }
        Edit("Doom", [&](TfrmProfileEditor& editor) {
            const char* expected = setting && QByteArray(setting) == "1" ? "tsAutoexec" : "tsProfileSettings";
            EXPECT_EQ(editor.pcOptions->currentWidget()->objectName(), expected) << (setting ? setting : "absent");
            editor.btCancel->click();
        });
    }
}

TEST_F(ProfileEditor, TheIconIsPickedInTheIconManagerAndKeptInTheIndex) {
    const QString icon = m_store.IconLibraryDir + "doom.ico";
    WriteBytes(icon, IcoBuilder::Ico({IcoBuilder::TBitmap{}}));
    ASSERT_TRUE(AddWithEditor([&](TfrmProfileEditor& editor) {
        EXPECT_FALSE(editor.imgIcon->pixmap().isNull()) << "the program's own icon";
        // The answer for the icon manager is queued from inside the editor's own fill, as the
        // second dialog opens while the first is still running.
        m_ui.AnswerExecute<TfrmIcons>([](TfrmIcons& icons) {
            icons.lvIcons->item(0)->setSelected(true);
            icons.btOK->click();
        });
        editor.btChangeIcon->click();
        EXPECT_EQ(editor.IconFile, icon);
        EXPECT_EQ(editor.imgIcon->pixmap().size(), QSize(32, 32));
        typeAndOk("Doom", GameExe())(editor);
    }));
    // The icon is kept in the index entry, so it is checked there and not in the profile file.
    EXPECT_EQ(Entry("Doom").first(), "iconfile=" + icon);
    ASSERT_TRUE(Edit("Doom", [&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.IconFile, icon);
        // The icon is cleared and the profile renamed in one go, so the moved entry must carry the
        // new, empty value and not the old path.
        editor.btClearIcon->click();
        editor.EditProfileName->setText("Doom II");
        editor.btOK->click();
    }));
    EXPECT_EQ(Entry("Doom II").first(), "iconfile=");
}

} // namespace

namespace {

TEST_F(ProfileEditor, PagesFitAndScreenshots) {
    AddWithEditor([&](TfrmProfileEditor& editor) {
        editor.show();
        EXPECT_EQ(editor.windowTitle(), "Profile Editor");
        // The window has to be shown before this, as the tab bar gets its final width from the
        // layout. If the tabs needed more than that width, some of them would not fit side by
        // side.
        EXPECT_LE(editor.pcOptions->tabBar()->sizeHint().width(), editor.pcOptions->tabBar()->width());
        editor.EditProfileName->setText("Space Quest Collection");
        editor.EditGameExe->setText(GameExe());
        editor.EditSetupEXE->setText(SetupExe());
        // The mount is made by calling the editor directly; together with the long name and both
        // programs it gives the pages realistic content to be measured with.
        editor.AutoCreate();
        CheckPagesFit(editor, editor.pcOptions, "editor");
        editor.btCancel->click();
    });
}

} // namespace
