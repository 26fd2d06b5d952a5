/*
 * Drives the option pages, the default configuration dialog, the option list dialog and the
 * profile editor in place of a user, and checks both what the controls show and what ends up in
 * the files. A typical test writes an ini file into a temporary store, builds a form, loads the
 * file into it, works the controls, stores the form and reads the file back. Form constructors
 * read the option lists and the detected DOSBox from the store, so a test has to set those up
 * before it builds the form. Dialogs that would wait for a user are answered by a
 * TScriptedInteraction, whose answers are queued before the step that opens the dialog. Tests that
 * change the PATH variable put it back themselves.
 */
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"
#include "core/settings/ProgramSettings.h"
#include "gui/editing/DOSBoxChoice.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/options/DefaultConfigDialog.h"
#include "gui/options/DefaultConfiguration.h"
#include "gui/options/DynamicOptionsDialog.h"
#include "gui/options/mounts/MountFrame.h"
#include "gui/options/sound/SoundBlasterFrame.h"
#include "support/FileUtil.h"
#include "support/Screenshots.h"
#include "support/ScriptedInteraction.h"
#include "support/StandInDOSBox.h"
#include "support/TempStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every key of the option pages with a value other than its default, in the order they are stored.
QByteArray fullProfile(const TStore& store) {
    // Serves as input and as expected output, so section order, key order, CRLF line ends and the
    // blank line after a section all count. Line breaks inside a value are written as [13][10],
    // and the captures path is built at run time because the store's folder differs from run to
    // run.
    return "[Extra]\r\nCloseOnExit=1\r\nNrOfMounts=1\r\n0=/games;Drive;C;false;;\r\nCustomSettings=[sdl][13][10]x=1\r\n"
           "SyncUpDown=1\r\n\r\n"
           "[sdl]\r\nfullscreen=true\r\nfulldouble=true\r\nfullfixed=true\r\nfullresolution=1024x768\r\noutput="
           "opengl\r\n"
           "hwscale=1.50\r\nautolock=true\r\nsensitivity=150\r\nwaitonerror=true\r\npriority=highest,lowest\r\n"
           "mapperfile=mapper.txt\r\n\r\n"
           "[dosbox]\r\nlanguage=\r\nmachine=tandy\r\ncaptures=" +
           store.ProgramDir.toUtf8() +
           "Capture\r\nmemsize=24\r\n\r\n"
           "[render]\r\nframeskip=3\r\naspect=true\r\nscaler=advmame2x\r\n\r\n"
           "[cpu]\r\ncore=dynamic\r\ncycles=12345\r\ncycleup=700\r\ncycledown=30\r\n\r\n"
           "[mixer]\r\nnosound=true\r\nrate=44100\r\nblocksize=4096\r\nprebuffer=25\r\n\r\n"
           "[midi]\r\nmpu401=false\r\nintelligent=false\r\ndevice=alsa\r\nconfig=128:0\r\n\r\n"
           "[sblaster]\r\ntype=sbpro1\r\nbase=240\r\nirq=5\r\ndma=3\r\nhdma=7\r\nmixer=false\r\noplmode=opl3\r\n"
           "oplrate=11025\r\n\r\n"
           "[gus]\r\ngus=false\r\nrate=44100\r\nbase=260\r\nirq1=7\r\nirq2=10\r\ndma1=3\r\ndma2=0\r\nultradir=D:"
           "\\GUS\r\n\r\n"
           "[speaker]\r\npcspeaker=false\r\npcrate=11025\r\ntandyrate=44100\r\ndisney=false\r\n\r\n"
           "[dos]\r\nxms=false\r\nems=false\r\n\r\n"
           "[modem]\r\nmodem=true\r\nlistenport=2323\r\ncomport=COM4\r\n\r\n"
           "[directserial]\r\ndirectserial=true\r\nComport=COM3\r\nrealport=2\r\ndefaultbps=9600\r\nparity=E\r\n"
           "bytesize=5\r\nstopbit=2\r\n\r\n"
           "[ipx]\r\nipx=true\r\n\r\n";
}

// What storing a form loaded from an empty file writes: every key with its default.
QByteArray freshDefaults(const TStore& store) {
    // NrOfMounts=0 means that no numbered mount line follows, unlike in fullProfile, where
    // NrOfMounts=1 is followed by the line for mount 0. A default changed in the forms has to be
    // changed here too, as the comparison is by bytes.
    return "[Extra]\r\nCloseOnExit=0\r\nNrOfMounts=0\r\nCustomSettings=\r\nSyncUpDown=0\r\n\r\n"
           "[sdl]\r\nfullscreen=false\r\nfulldouble=false\r\nfullfixed=false\r\nfullresolution=Default\r\n"
           "output=surface\r\nhwscale=1.00\r\nautolock=false\r\nsensitivity=100\r\nwaitonerror=true\r\n"
           "priority=higher,normal\r\nmapperfile=mapper.txt\r\n\r\n"
           "[dosbox]\r\nlanguage=\r\nmachine=vga\r\ncaptures=" +
           store.ProgramDir.toUtf8() +
           "Capture\r\nmemsize=16\r\n\r\n"
           "[render]\r\nframeskip=0\r\naspect=false\r\nscaler=normal2x\r\n\r\n"
           "[cpu]\r\ncore=normal\r\ncycles=3000\r\ncycleup=500\r\ncycledown=20\r\n\r\n"
           "[mixer]\r\nnosound=false\r\nrate=22050\r\nblocksize=2048\r\nprebuffer=10\r\n\r\n"
           "[midi]\r\nmpu401=true\r\nintelligent=true\r\ndevice=default\r\nconfig=\r\n\r\n"
           "[sblaster]\r\ntype=sb16\r\nbase=220\r\nirq=7\r\ndma=1\r\nhdma=5\r\nmixer=true\r\noplmode=auto\r\n"
           "oplrate=22050\r\n\r\n"
           "[gus]\r\ngus=true\r\nrate=22050\r\nbase=240\r\nirq1=5\r\nirq2=5\r\ndma1=1\r\ndma2=1\r\n"
           "ultradir=C:\\ULTRASND\r\n\r\n"
           "[speaker]\r\npcspeaker=true\r\npcrate=22050\r\ntandyrate=22050\r\ndisney=true\r\n\r\n"
           "[dos]\r\nxms=true\r\nems=true\r\n\r\n"
           "[modem]\r\nmodem=false\r\nlistenport=23\r\ncomport=COM2\r\n\r\n"
           "[directserial]\r\ndirectserial=false\r\nComport=COM1\r\nrealport=1\r\ndefaultbps=1200\r\nparity=N\r\n"
           "bytesize=8\r\nstopbit=1\r\n\r\n"
           "[ipx]\r\nipx=false\r\n\r\n";
}

// Fixture with a temporary store that already holds the built-in option lists, plus helpers for a
// load and store cycle and for a small library with one game.
class OptionsForm : public TTempStore {
protected:
    // The lists are written before a test body runs, so a form built there finds them in
    // ConfOptFile. A test that wants other lists overwrites that file first and builds its form
    // afterwards.
    void SetUp() override {
        TTempStore::SetUp();
        WriteBuiltInOptionLists(m_store.ConfOptFile);
    }
    // Loads the file into a fresh form, stores it back unchanged and saves.
    QByteArray RoundTrip(const QString& file) {
        // A new form for each call keeps values from an earlier file out of the result, which
        // matters where a test calls this in a loop on the same path.
        TfrmBaseOptions form(m_store);
        TBaseClassMount settings(file, m_store);
        settings.LoadForm(form);
        settings.StoreForm(form, true);
        return ReadBytes(file);
    }
    // A library whose DOSBox location holds a stand-in answering "-version" with `version`, and
    // one game, Doom, running at "cycles=max".
    void LibraryOfDoom(const QByteArray& version) {
        QDir().mkpath(m_store.ProgramDir + "dosbox");
        MakeStandInDOSBox(m_store.ProgramDir + "dosbox/");
        if (!version.isEmpty())
            WriteBytes(m_store.ProgramDir + "dosbox/version.txt", version + "\n");
        WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=" + m_store.ProgramDir.toUtf8() + "dosbox/\r\n");
        // The store is already in memory when the settings file is written, so its folder is set
        // by hand to the same location, with the same trailing slash.
        m_store.DOSBoxDir = m_store.ProgramDir + "dosbox/";
        QDir().mkpath(m_store.ConfsDir);
        WriteBytes(m_store.ConfsDir + "Doom.prof", "[cpu]\r\ncycles=max\r\n");
        // The index names a Doom.conf that is not created here. A test that later finds keys in it
        // has shown that the dialog wrote the configuration.
        WriteBytes(m_store.ProfilesIndexFile, "[Doom]\r\nprof=" + m_store.ConfsDir.toUtf8() +
                                                  "Doom.prof\r\nconf=" + m_store.ConfsDir.toUtf8() + "Doom.conf\r\n");
    }
};

TEST_F(OptionsForm, LoadingAndStoringUnchangedKeepsEveryValue) {
    WriteBytes(Path("full.prof"), fullProfile(m_store));
    // RoundTrip runs on the file just written and the whole content is compared, so a lost key, a
    // moved section or a different line end fails just as a changed value does.
    EXPECT_EQ(RoundTrip(Path("full.prof")), fullProfile(m_store));
}

TEST_F(OptionsForm, AFreshFileShowsTheDefaultsAndStoresThemAll) {
    TfrmBaseOptions form(m_store);
    // The path does not exist yet; loading from it has to yield defaults without creating it, and
    // the first file appears with StoreForm.
    TBaseClassMount settings(Path("fresh.prof"), m_store);
    settings.LoadForm(form);
    EXPECT_FALSE(QFile::exists(Path("fresh.prof"))) << "loading writes nothing";
    // The check box means the opposite of the key: nosound=false shows as checked, nosound=true as
    // unchecked.
    EXPECT_TRUE(form.cbEnableSound->isChecked());
    EXPECT_EQ(form.cbResolution->currentText(), "Default");
    // PriorityIndex(true) stands for the first half of the priority value and PriorityIndex(false)
    // for the second. The default "higher,normal" gives 2 and 1, while "highest,lowest" in the
    // next test gives 3 and 0, so the index rises with the priority.
    EXPECT_EQ(form.PriorityIndex(true), 2);
    EXPECT_EQ(form.PriorityIndex(false), 1);
    EXPECT_FALSE(form.gbModem->findChild<QComboBox*>("cbComportModem")->isEnabled());
    settings.StoreForm(form, true);
    EXPECT_EQ(ReadBytes(Path("fresh.prof")), freshDefaults(m_store));
}

TEST_F(OptionsForm, ControlsShowTheStoredValues) {
    WriteBytes(Path("full.prof"), fullProfile(m_store));
    TfrmBaseOptions form(m_store);
    // The settings object is a temporary that is gone after this statement; the controls keep the
    // loaded values by themselves.
    TBaseClassMount(Path("full.prof"), m_store).LoadForm(form);
    EXPECT_EQ(form.cbMemory->currentText(), "24") << "a value outside the list shows as typed";
    EXPECT_EQ(form.cbRender->currentText(), "opengl");
    EXPECT_FALSE(form.cbEnableSound->isChecked()) << "nosound=true";
    EXPECT_EQ(form.PriorityIndex(true), 3);
    EXPECT_EQ(form.PriorityIndex(false), 0);
    // Stored ports count from 1 and the box counts from 0, so realport=2 shows as index 1.
    EXPECT_EQ(form.cbComportDCReal->currentIndex(), 1);
    EXPECT_TRUE(form.cbSync->isChecked());
    // The file has SyncUpDown=1 with cycleup=700 and cycledown=30. Loading locks the down box but
    // must leave its 30 alone, or storing the form unchanged would turn 30 into 700.
    EXPECT_FALSE(form.EditDown->isEnabled());
    EXPECT_EQ(form.EditDown->text(), "30") << "sync does not copy at once";
    EXPECT_TRUE(form.cbComportModem->isEnabled());
    // The stored [sdl][13][10]x=1 is decoded on loading: the pair [13][10] becomes one line break,
    // while the [sdl] in front of it stays as text.
    EXPECT_EQ(form.mCustomSettings->toPlainText(), "[sdl]\nx=1");
    EXPECT_EQ(form.FrameMount1->Entries().size(), 1u);
    EXPECT_EQ(form.FrameSoundBlaster1->cbSBType->currentText(), "sbpro1");
}

TEST_F(OptionsForm, ValuesOutsideTheListsAndOddPriorities) {
    // Each row gives a file, the key to look at and the value expected after one round trip. For
    // priority the halves are judged one by one: "higher" alone gets "normal" as its second half,
    // a third part is dropped, and unknown or empty halves fall back to "higher,normal". An
    // unknown output falls back to surface, whereas cycles=max is kept although it is no number.
    const struct {
        QByteArray file;
        const char* section;
        const char* key;
        const char* stored;
    } cases[] = {
        {"[sdl]\r\noutput=nonsense\r\n", "sdl", "output", "surface"},
        {"[sdl]\r\npriority=higher\r\n", "sdl", "priority", "higher,normal"},
        {"[sdl]\r\npriority=highest,lowest,normal\r\n", "sdl", "priority", "highest,lowest"},
        {"[sdl]\r\npriority=bogus,x\r\n", "sdl", "priority", "higher,normal"},
        {"[sdl]\r\npriority=\r\n", "sdl", "priority", "higher,normal"},
        {"[directserial]\r\nrealport=0\r\n", "directserial", "realport", "0"},
        {"[directserial]\r\nrealport=9\r\n", "directserial", "realport", "0"},
        {"[midi]\r\ndevice=Default\r\n", "midi", "device", "default"},
        {"[cpu]\r\ncycles=max\r\n", "cpu", "cycles", "max"},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("odd.prof"), c.file);
        RoundTrip(Path("odd.prof"));
        // The fallback "?" matches no expected value, so a key missing from the stored file fails
        // the check instead of passing for an empty one.
        EXPECT_EQ(TUseIni(Path("odd.prof")).ReadString(c.section, c.key, "?"), c.stored) << c.file.toStdString();
    }
}

TEST_F(OptionsForm, TheOptionListsComeFromTheListFile) {
    // Three situations in one file: cycles has two entries, memory is present but empty, and video
    // and sblaster are absent. A present but empty list offers nothing, an absent one falls back
    // to the built-in list. The quotes keep "a,b" together, so render has the two entries "a,b"
    // and "c".
    WriteBytes(m_store.ConfOptFile, "[cycles]\r\nvalue=1,2\r\n[memory]\r\nvalue=\r\n[render]\r\nvalue=\"a,b\",c\r\n");
    TfrmBaseOptions form(m_store);
    EXPECT_EQ(form.cbCycles->count(), 2);
    EXPECT_EQ(form.cbMemory->count(), 0) << "an empty list offers nothing";
    EXPECT_EQ(form.cbRender->itemText(0), "a,b");
    EXPECT_EQ(form.cbMachine->count(), 4) << "no video section: the built-in list";
    EXPECT_EQ(form.FrameSoundBlaster1->cbSBType->count(), 6);
    form.cbMemory->setEditText("24");
    EXPECT_EQ(form.cbMemory->currentText(), "24") << "an editable box still takes typed values";
}

// With DOSBox 0.74 known, the built-in lists offer what 0.74 takes, and a stored value it does not
// take shows as its successor; a list the user edited stays as it is.
TEST_F(OptionsForm, TheListsOfTheDetectedDOSBox) {
    // All four values have a successor in 0.74: ddraw becomes surface, vga becomes svga_s3,
    // interp2x becomes advinterp2x and full becomes normal.
    WriteBytes(Path("old.prof"), "[sdl]\r\noutput=ddraw\r\n[dosbox]\r\nmachine=vga\r\n[render]\r\nscaler=interp2x\r\n"
                                 "[cpu]\r\ncore=full\r\n");
    // The detected version has to be in the store before the form is built, because the form fills
    // its boxes from it.
    m_store.DOSBox = {TDOSBoxKind::DOSBox, "0.74-3"};
    {
        TfrmBaseOptions form(m_store);
        TBaseClassMount(Path("old.prof"), m_store).LoadForm(form);
        QStringList machines;
        for (int i = 0; i < form.cbMachine->count(); ++i)
            machines << form.cbMachine->itemText(i);
        EXPECT_EQ(machines.join(','), "hercules,cga,tandy,pcjr,ega,vgaonly,svga_s3,svga_et3000,svga_et4000,svga_"
                                      "paradise,vesa_nolfb,vesa_oldvbe");
        EXPECT_EQ(form.cbMachine->currentText(), "svga_s3");
        EXPECT_EQ(form.cbRender->currentText(), "surface");
        // findText returns -1 for a missing entry, so ddraw is not merely unselected but no longer
        // offered.
        EXPECT_EQ(form.cbRender->findText("ddraw"), -1);
        EXPECT_EQ(form.cbScale->currentText(), "advinterp2x");
        EXPECT_EQ(form.cbCore->currentText(), "normal");
    }
    // The DOSBox is still 0.74-3 here, but this video list differs from the built-in one. It is
    // therefore neither extended nor translated: two entries remain, and the stored vga, being one
    // of them, is shown as it is.
    WriteBytes(m_store.ConfOptFile, "[video]\r\nvalue=vga,cga\r\n");
    TfrmBaseOptions edited(m_store);
    TBaseClassMount(Path("old.prof"), m_store).LoadForm(edited);
    EXPECT_EQ(edited.cbMachine->count(), 2) << "the user's own list";
    EXPECT_EQ(edited.cbMachine->currentText(), "vga");

    // An empty DOSBox stands for an unknown one. Together with the restored built-in file this
    // gives the plain four machines again, and vga is no longer replaced.
    m_store.DOSBox = {};
    WriteBuiltInOptionLists(m_store.ConfOptFile);
    TfrmBaseOptions unknown(m_store);
    TBaseClassMount(Path("old.prof"), m_store).LoadForm(unknown);
    EXPECT_EQ(unknown.cbMachine->count(), 4);
    EXPECT_EQ(unknown.cbMachine->currentText(), "vga");
}

// Types one character into a control as a user would: a drop-down box that takes typed text
// has the focus itself, not its inner editor.
void typeInto(QWidget* control, QChar character) { QTest::keyClicks(control, QString(character)); }

// Sends the focus loss directly, so the test needs neither a visible window nor a second control
// to move to. sendEvent returns after the control has handled the event, so a refilled text can be
// checked right away.
void leave(QWidget* control) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(control, &out);
}

TEST_F(OptionsForm, NumberBoxesTakeDigitsOnlyAndRefillWhenLeftEmpty) {
    TfrmBaseOptions form(m_store);
    // The refill value is not necessarily the default of a new profile: memory refills with 32
    // although a fresh file stores 16, and cycles with 2500 although a fresh file stores 3000.
    const struct {
        QWidget* control;
        const char* whenEmpty; // nullptr: stays empty
    } boxes[] = {{form.cbMouseSense, nullptr}, {form.cbHwscaling, "1.00"}, {form.cbMemory, "32"},
                 {form.cbCycles, "2500"},      {form.cbFrameSkip, "0"},    {form.EditUp, "500"},
                 {form.EditDown, "20"},        {form.EditPortNr, nullptr}, {form.EditPrebuffer, nullptr}};
    for (const auto& box : boxes) {
        // The table mixes drop-down boxes and plain edits. Text is read through the line edit in
        // both cases, while key presses and the focus event go to the control itself.
        QLineEdit* editor = qobject_cast<QComboBox*>(box.control) ? qobject_cast<QComboBox*>(box.control)->lineEdit()
                                                                  : qobject_cast<QLineEdit*>(box.control);
        editor->clear();
        // Typed one by one, the characters of "1a.2x,3" leave 1, 2 and 3, hence "123". The point
        // is refused even in the hardware scaling box, whose own refill text is 1.00.
        for (QChar c : QStringLiteral("1a.2x,3"))
            typeInto(box.control, c);
        EXPECT_EQ(editor->text(), "123") << box.control->objectName().toStdString();
        // A paste containing a letter is refused as a whole: the text stays "123" and does not
        // become "1234" from the digit in "4x".
        QApplication::clipboard()->setText("4x");
        QTest::keySequence(box.control, QKeySequence::Paste);
        EXPECT_EQ(editor->text(), "123") << "pasted letters stay out: " << box.control->objectName().toStdString();
        // The box holds "123" at this point and has to be emptied again, since the refill applies
        // to a box that is empty when it is left.
        editor->clear();
        leave(box.control);
        EXPECT_EQ(editor->text(), box.whenEmpty ? QString::fromLatin1(box.whenEmpty) : QString())
            << box.control->objectName().toStdString();
    }
}

TEST_F(OptionsForm, SyncUpDownAndTheCommunicationGroups) {
    TfrmBaseOptions form(m_store);
    // The down value is set before sync is switched on, to show that switching on disables the box
    // without copying. Copying starts with the next change of the up value.
    form.EditDown->setText("30");
    form.cbSync->setChecked(true);
    EXPECT_FALSE(form.EditDown->isEnabled());
    EXPECT_EQ(form.EditDown->text(), "30");
    form.EditUp->setText("7");
    EXPECT_EQ(form.EditDown->text(), "7");
    // A second change, from 7 to 77, shows that the copy follows each change of the text and not
    // just the first one.
    form.EditUp->setText("77");
    EXPECT_EQ(form.EditDown->text(), "77") << "keystroke by keystroke";
    // Switching sync off frees the down box and keeps its last copied value, so the following
    // change of the up value to 1 leaves 77 in place.
    form.cbSync->setChecked(false);
    EXPECT_TRUE(form.EditDown->isEnabled());
    form.EditUp->setText("1");
    EXPECT_EQ(form.EditDown->text(), "77");

    form.cbEnableModem->setChecked(true);
    EXPECT_TRUE(form.cbComportModem->isEnabled());
    EXPECT_TRUE(form.EditPortNr->isEnabled());
    // Both communication groups are switched on and off again, because a fresh form starts with
    // them off and checking the off state alone would prove nothing.
    form.cbEnableModem->setChecked(false);
    EXPECT_FALSE(form.EditPortNr->isEnabled());
    form.cbEnableDirectSerial->setChecked(true);
    EXPECT_TRUE(form.cbBPS->isEnabled());
    form.cbEnableDirectSerial->setChecked(false);
    EXPECT_FALSE(form.cbStopBit->isEnabled());
}

TEST_F(OptionsForm, CustomSettingsClearSaveAndLoad) {
    TfrmBaseOptions form(m_store);
    form.mCustomSettings->setPlainText("[cpu]\ncycles=max");
    TScriptedInteraction ui;
    // The answers are used in the order in which the file dialogs open. The save answer lacks an
    // extension and the file is expected as fast.txt, so the save step has to add it, while the
    // load answer names the full file.
    ui.AnswerSaveFile(m_store.CustomConfigsDir + "/fast").AnswerOpenFile(m_store.CustomConfigsDir + "/fast.txt");
    // The folder is created before the click so that the save has somewhere to write.
    QDir().mkpath(m_store.CustomConfigsDir);
    form.btCustomSave->click();
    EXPECT_EQ(ui.Last().file.title, "Save custom settings to file");
    EXPECT_EQ(ui.Last().file.filter, "Text Files (*.txt)");
    EXPECT_EQ(ui.Last().file.startFolder, m_store.CustomConfigsDir);
    // The editor separates lines with a bare line feed, while the file gets CRLF and a line end
    // after the last line. Loading has to undo both, or the text checked at the end would gain an
    // empty line.
    EXPECT_EQ(ReadBytes(m_store.CustomConfigsDir + "/fast.txt"), QByteArray("[cpu]\r\ncycles=max\r\n"));
    form.btCustomClear->click();
    EXPECT_TRUE(form.mCustomSettings->toPlainText().isEmpty());
    form.btCustomLoad->click();
    EXPECT_EQ(ui.Last().file.title, "Load custom settings from file");
    EXPECT_EQ(form.mCustomSettings->toPlainText(), "[cpu]\ncycles=max");
}

TEST_F(OptionsForm, CancelAndEscapeStoreNothing) {
    WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=/nowhere/\r\n");
    const QByteArray before = ReadBytes(m_store.SettingsFile);
    TScriptedInteraction ui;
    // Two answers are queued, one for each EditDefaults call below: the first dialog is left by
    // Cancel, the second by Escape. Both tick a box first, so that storing by mistake would show
    // in the file.
    ui.AnswerExecute<TfrmConfig>([](TfrmConfig& config) {
          config.cbFullscreen->setChecked(true);
          config.btCancel->click();
      }).AnswerExecute<TfrmConfig>([](TfrmConfig& dialog) {
        dialog.cbFullscreen->setChecked(true);
        // The key goes straight to the dialog, so the result does not depend on which control has
        // the focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &escape);
    });
    TConfig(m_store).EditDefaults();
    TConfig(m_store).EditDefaults();
    EXPECT_EQ(ReadBytes(m_store.SettingsFile), before);
}

// A DOSBox whose version cannot be read is not guessed at: the options page asks which one it is,
// and the configurations are written in the dialect chosen until its executable changes.
TEST_F(OptionsForm, AnUnreadableDOSBoxIsWhatTheUserSays) {
    LibraryOfDoom(QByteArray()); // a DOSBox that answers "-version" with nothing
    TScriptedInteraction ui;
    // The function runs while the dialog is open, in place of the user, and has to end by closing
    // it. If it did not run, its own checks would be silent, but the stored version checked below
    // would be missing.
    ui.AnswerExecute<TfrmConfig>([](TfrmConfig& config) {
        EXPECT_FALSE(config.cbDOSBoxKind->isHidden());
        EXPECT_EQ(config.cbDOSBoxKind->currentText(), "Which DOSBox is it?");
        config.cbDOSBoxKind->setCurrentIndex(config.cbDOSBoxKind->findText("DOSBox Staging"));
        config.btOK->click();
    });
    TConfig(m_store).EditDefaults();
    // The suffix marks a version that the user named, as opposed to one the program reported.
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "DOSBoxVersion", ""),
              "DOSBox Staging (as chosen)");
    // The profile says cycles=max, but the configuration has it under cpu_cycles, the name in the
    // chosen dialect.
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Doom.conf").ReadString("cpu", "cpu_cycles", ""), "max")
        << "written for the newest Staging";

    // The executable is the same as before, so the stored answer still holds and the question must
    // not come up a second time.
    ui.AnswerExecute<TfrmConfig>([](TfrmConfig& config) {
        EXPECT_TRUE(config.cbDOSBoxKind->isHidden()) << "known now";
        config.btOK->click();
    });
    TConfig(m_store).EditDefaults();
}

// A DOSBox of the user's own (any name, anywhere) is added on the options page; profiles can then
// choose it beside those found on the computer.
TEST_F(OptionsForm, ADOSBoxAddedByHandIsOfferedToProfiles) {
    QTemporaryDir mine;
    const QString own = mine.path() + "/my-dosbox-build";
    // A small shell script plays the user's DOSBox. It prints its version line whatever arguments
    // it gets.
    WriteBytes(own, "#!/bin/sh\necho 'dosbox-staging, version 0.82.2 (mine)'\n");
    // A script needs the read permission as well as the execute permission, because the shell has
    // to open it. The notes file below gets no execute permission and is refused for that.
    QFile::setPermissions(own, QFile::ReadOwner | QFile::ExeOwner);
    WriteBytes(mine.path() + "/notes.txt", "not a program");
    QDir().mkpath(m_store.ProgramDir + "dosbox");
    MakeStandInDOSBox(m_store.ProgramDir + "dosbox/");
    WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=" + m_store.ProgramDir.toUtf8() + "dosbox/\r\n");
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmConfig>([&](TfrmConfig& config) {
        // The file and message dialogs open from inside this dialog, so their answers are queued
        // here, right before the click that needs them. That is why the function captures ui.
        ui.AnswerOpenFile(mine.path() + "/notes.txt").AnswerMessage(QMessageBox::Ok);
        config.btAddDOSBox->click();
        EXPECT_EQ(ui.Last().text, "\"" + mine.path() + "/notes.txt\" is not a program.");
        ui.AnswerOpenFile(own);
        config.btAddDOSBox->click();
        ui.AnswerOpenFile(own);
        config.btAddDOSBox->click(); // once only
        // Adding the same file twice leaves one entry. A failing ASSERT leaves this function but
        // not the test around it, so the checks after EditDefaults still run.
        ASSERT_EQ(config.lbDOSBoxes->count(), 1);
        EXPECT_EQ(config.lbDOSBoxes->item(0)->text(), own);
        config.btOK->click();
    });
    TConfig(m_store).EditDefaults();
    EXPECT_EQ(TProgramSettings(m_store.SettingsFile).AddedDOSBoxes(), QStringList{own});

    const QByteArray path = qgetenv("PATH");
    // The folder named here does not exist, so a DOSBox installed on the machine running the test
    // cannot add an entry and change the count.
    qputenv("PATH", QFile::encodeName(mine.path() + "/empty"));
    TfrmProfileEditor editor(m_store);
    // The drop-down list is opened once while PATH is still changed, and the entries are checked
    // after that.
    editor.cbDOSBox->showPopup();
    editor.cbDOSBox->hidePopup();
    // PATH is restored before the ASSERT below, because a failing ASSERT ends the test at once and
    // later tests would run with the wrong path.
    qputenv("PATH", path);
    ASSERT_EQ(editor.cbDOSBox->count(), 2);
    EXPECT_EQ(editor.cbDOSBox->itemText(1), "DOSBox Staging 0.82.2 — " + own);
}

// A command with arguments of its own is added like a program, and any installation can become
// the library's DOSBox: the configurations are written again in its dialect, and back.
TEST_F(OptionsForm, TheLibrarysDOSBoxIsChosenAmongTheInstallations) {
    QTemporaryDir mine;
    // The space in the name is deliberate: the command has to quote the program, and splitting it
    // at the first space would break it.
    const QString own = mine.path() + "/staging build";
    // This script answers only when its first argument is --noprimaryconf. A version read from it
    // therefore proves that the command's own arguments were passed, and passed ahead of the
    // version question.
    WriteBytes(own, "#!/bin/sh\n[ \"$1\" = --noprimaryconf ] && echo 'dosbox-staging, version 0.82.2 (mine)'\n");
    QFile::setPermissions(own, QFile::ReadOwner | QFile::ExeOwner);
    LibraryOfDoom("DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.");
    // A command is stored with the prefix "command:" in front of the text as typed, which sets it
    // apart from the plain path stored for a program.
    const QString command = "command:\"" + own + "\" --noprimaryconf";
    const QByteArray path = qgetenv("PATH");
    // No DOSBox on the search path but the DOSBox location's (offered once), only the tools the
    // stand-ins use: only what is added is offered.
    QDir().mkpath(mine.path() + "/bin");
    QFile::link(m_store.ProgramDir + "dosbox/dosbox", mine.path() + "/bin/dosbox");
    // The real tools are looked up while PATH is still the original one; after the switch below
    // they could no longer be found.
    for (const char* tool : {"cat", "dirname"})
        QFile::link(QStandardPaths::findExecutable(tool), mine.path() + "/bin/" + tool);
    qputenv("PATH", QFile::encodeName(mine.path() + "/bin"));
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmConfig>([&](TfrmConfig& config) {
        EXPECT_EQ(config.cbDefaultDOSBox->currentText(), "The dosbox in the DOSBox location");
        // A command whose program cannot be found is refused with a message, and the list stays
        // empty, so the next entry is the first.
        ui.AnswerInput("no-such-dosbox --fast").AnswerMessage(QMessageBox::Ok);
        config.btAddDOSBoxCommand->click();
        EXPECT_EQ(ui.Last().text, "\"no-such-dosbox --fast\" starts no program.");
        ui.AnswerInput("\"" + own + "\" --noprimaryconf");
        config.btAddDOSBoxCommand->click();
        ASSERT_EQ(config.lbDOSBoxes->count(), 1);
        EXPECT_EQ(config.lbDOSBoxes->item(0)->text(), command);
        ASSERT_EQ(config.cbDefaultDOSBox->count(), 2);
        // The choice is made with a key press, as a user would make it: one step down from entry
        // 0, the DOSBox location's, leads to the added command.
        config.cbDefaultDOSBox->setFocus();
        QTest::keyClick(config.cbDefaultDOSBox, Qt::Key_Down);
        EXPECT_EQ(config.cbDefaultDOSBox->currentData().toString(), command);
        config.btOK->click();
    });
    TConfig(m_store).EditDefaults();
    EXPECT_EQ(TProgramSettings(m_store.SettingsFile).DefaultDOSBox(), command);
    // The store in memory has changed as well, not just the settings file, and the configuration
    // of Doom has been rewritten under the new key name.
    EXPECT_EQ(m_store.DOSBox.Text(), "DOSBox Staging 0.82.2");
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Doom.conf").ReadString("cpu", "cpu_cycles", ""), "max")
        << "written for the library's Staging";

    ui.AnswerExecute<TfrmConfig>([&](TfrmConfig& config) {
        EXPECT_EQ(config.cbDefaultDOSBox->currentData().toString(), command);
        // Removing a DOSBox from the list does not take it away as the library's choice. The box
        // keeps the command until another entry is picked, here entry 0.
        config.lbDOSBoxes->setCurrentRow(0);
        config.btRemoveDOSBox->click();
        EXPECT_EQ(config.cbDefaultDOSBox->currentData().toString(), command) << "still the library's";
        config.cbDefaultDOSBox->setCurrentIndex(0);
        config.btOK->click();
    });
    TConfig(m_store).EditDefaults();
    // Both dialogs needed the reduced PATH. It is restored after the second one, and no ASSERT of
    // the test body stands in between that could skip this line.
    qputenv("PATH", path);
    // An empty value stands for the DOSBox in the DOSBox location, so going back to it clears the
    // stored choice.
    EXPECT_EQ(TProgramSettings(m_store.SettingsFile).DefaultDOSBox(), "");
    EXPECT_EQ(m_store.DOSBox.Text(), "DOSBox 0.74-3");
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Doom.conf").ReadString("cpu", "cycles", ""), "max") << "0.74's again";
}

TEST_F(OptionsForm, DefaultConfigurationOnAFreshInstallation) {
    // No settings file is written in this test, so the dialog starts from its own defaults and the
    // DOSBox location has to be entered in it.
    QDir().mkpath(m_store.ProgramDir + "dosbox");
    MakeStandInDOSBox(m_store.ProgramDir + "dosbox/");
    WriteBytes(m_store.ProgramDir + "dosbox/version.txt", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n");
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmConfig>([&](TfrmConfig& config) {
        EXPECT_EQ(config.windowTitle(), "Default Configuration");
        EXPECT_EQ(config.pcOptions->currentWidget(), config.tsProgramOptions);
        EXPECT_EQ(config.pcOptions->tabText(0), "Options");
        EXPECT_TRUE(config.cbRememberLastTab->isChecked());
        EXPECT_FALSE(config.cbHideDBConsole->isChecked());
        EXPECT_FALSE(config.cbMinimizeVortan->isChecked());
        EXPECT_TRUE(config.cbDoubleBuffer->toolTip().contains('\n')) << "hints decoded";
        // OK with a folder that holds no DOSBox keeps the dialog open.
        ui.AnswerMessage(QMessageBox::Ok);
        // ProgramDir does contain an entry called dosbox, but it is the folder made above and not
        // a program, so the location is refused.
        config.EditDosBoxLocation->setText(m_store.ProgramDir);
        config.btOK->click();
        EXPECT_EQ(ui.Last().text, "DOSBox was not found in this folder");
        EXPECT_EQ(ui.Last().messageKind, TMsgKind::Error);
        // The dialog is still open after the refused OK, and the rest of this function goes on in
        // the same dialog.
        EXPECT_FALSE(config.Accepted());
        EXPECT_EQ(config.lblDOSBoxVersion->text(),
                  "DOSBox found there: unknown version\nVortan cannot tell which DOSBox this is: the configurations "
                  "hold the settings of the option pages as they are, in no DOSBox's own names.");
        ui.AnswerFolder(m_store.ProgramDir + "dosbox");
        config.btBrowseForDBLocation->click();
        // The chosen folder comes without a trailing slash and gets one, so that file names can be
        // appended to the stored location directly.
        EXPECT_EQ(config.EditDosBoxLocation->text(), m_store.ProgramDir + "dosbox/");
        EXPECT_EQ(config.lblDOSBoxVersion->text(), "DOSBox found there: DOSBox 0.74-3");
        config.btOK->click();
    });
    TConfig(m_store).EditDefaults();
    const TUseIni settings(m_store.SettingsFile);
    EXPECT_EQ(settings.ReadString("ProgramSets", "Location", ""), m_store.ProgramDir + "dosbox/");
    EXPECT_EQ(settings.ReadString("ProgramSets", "ShowLastTab", ""), "1");
    EXPECT_EQ(settings.ReadString("ProgramSets", "Hideconsole", ""), "0");
    EXPECT_EQ(settings.ReadString("ProgramSets", "Minimize", ""), "0");
    // The fallback "?" shows that DefGameLoc is really stored with an empty value; with an empty
    // fallback a missing key would look the same.
    EXPECT_EQ(settings.ReadString("ProgramSets", "DefGameLoc", "?"), "");
    // The option pages are stored in the same file as the program's own settings, each page in its
    // own section.
    EXPECT_EQ(settings.ReadString("cpu", "cycles", ""), "3000");
    EXPECT_EQ(m_store.DOSBoxDir, m_store.ProgramDir + "dosbox/");
    EXPECT_EQ(settings.ReadString("ProgramSets", "DOSBoxVersion", ""), "DOSBox 0.74-3");
    EXPECT_EQ(m_store.DOSBox.Kind, TDOSBoxKind::DOSBox) << "configuration files are written for it from now on";
}

TEST_F(OptionsForm, DynamicOptionsDialog) {
    TfrmConfOpt dialog(m_store.ConfOptFile);
    QStringList sections;
    for (int i = 0; i < dialog.lbOptions->count(); ++i)
        sections << dialog.lbOptions->item(i)->text();
    EXPECT_EQ(sections, (QStringList{"resolution", "scale", "render", "cycles", "video", "memory", "frameskip", "core",
                                     "sblaster", "oplmode", "Hardware scaling"}));
    EXPECT_FALSE(dialog.btSave->isEnabled());
    // Row 4 is "video", counting from 0 in the list above. Filling the text box from a selection
    // must not count as an edit, so Save stays disabled afterwards.
    dialog.lbOptions->setCurrentRow(4);
    EXPECT_EQ(dialog.mValues->toPlainText(), "hercules\ncga\ntandy\nvga");
    SaveScreenshot(dialog, "dynamic-options");
    EXPECT_FALSE(dialog.btSave->isEnabled());
    // The event carries the comma as its text, as a real key press does; without that text the box
    // would have nothing to insert and the check would pass for the wrong reason.
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, ",");
    QApplication::sendEvent(dialog.mValues, &comma);
    EXPECT_EQ(dialog.mValues->toPlainText(), "hercules\ncga\ntandy\nvga") << "a comma cannot be typed";
    // Setting the text directly goes around the key filter, so a comma does get in and has to be
    // quoted on saving. Spaces at the ends and inside a line go, and blank lines are dropped: "800
    // x 600" is stored as 800x600.
    dialog.mValues->setPlainText("  640x480  \n\n800 x 600\n\nego,vga");
    EXPECT_TRUE(dialog.btSave->isEnabled());
    dialog.btSave->click();
    EXPECT_EQ(TUseIni(m_store.ConfOptFile).ReadString("video", "value", ""), "640x480,800x600,\"ego,vga\"");
    EXPECT_FALSE(dialog.btSave->isEnabled());

    TScriptedInteraction ui;
    // The first reset is cancelled and has to leave the edited list in the file; the second is
    // confirmed and brings back the built-in one.
    ui.AnswerMessage(QMessageBox::Cancel).AnswerMessage(QMessageBox::Ok);
    dialog.btResDef->click();
    EXPECT_EQ(ui.Last().text, "Are you sure you wish to reset the default options?");
    EXPECT_EQ(TUseIni(m_store.ConfOptFile).ReadString("video", "value", ""), "640x480,800x600,\"ego,vga\"");
    dialog.btResDef->click();
    EXPECT_EQ(TUseIni(m_store.ConfOptFile).ReadString("video", "value", ""), "hercules,cga,tandy,vga");
    // The built-in cycles list contains 12000 twice, and the reset has to write it as it is,
    // without removing duplicates.
    EXPECT_EQ(ParseCommaText(TUseIni(m_store.ConfOptFile).ReadString("cycles", "value", "")).count("12000"), 2);
    EXPECT_TRUE(dialog.mValues->toPlainText().isEmpty());
    EXPECT_EQ(dialog.lbOptions->count(), 11);
}

// Checks the conversion used for saving on its own, without a dialog: spaces removed, blank lines
// dropped, entries with a comma quoted, and an empty text giving an empty value.
TEST(OptionListSaving, CleaningSteps) {
    EXPECT_EQ(OptionListValueOf("  640x480  \n800 x 600"), "640x480,800x600");
    EXPECT_EQ(OptionListValueOf("a\n\n\nb\n"), "a,b");
    EXPECT_EQ(OptionListValueOf(""), "");
    EXPECT_EQ(OptionListValueOf("x,y\nz"), "\"x,y\",z");
}

// Pictures of every page, each checked to fit its dialog.
TEST_F(OptionsForm, PagesFitAndScreenshots) {
    // Pictures are saved when this variable names a folder. When it is unset the size checks still
    // run and no file is written.
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    TfrmConfig config(m_store);
    EXPECT_EQ(config.lblStoreFolder->text(), "Your library is kept in " + m_store.ProgramDir);
    // The dialog has to be shown before sizes are compared, since widgets get their real geometry
    // from the layout at that time.
    config.show();
    EXPECT_LE(config.pcOptions->tabBar()->sizeHint().width(), config.pcOptions->tabBar()->width())
        << "every page's tab is in sight";
    for (int i = 0; i < config.pcOptions->count(); ++i) {
        // A page is made current before it is measured, so that its size is the one it has when a
        // user looks at it.
        config.pcOptions->setCurrentIndex(i);
        QWidget* page = config.pcOptions->widget(i);
        EXPECT_TRUE(page->minimumSizeHint().width() <= page->width() &&
                    page->minimumSizeHint().height() <= page->height())
            << page->objectName().toStdString() << " needs " << page->minimumSizeHint().width() << "x"
            << page->minimumSizeHint().height() << ", has " << page->width() << "x" << page->height();
        if (!target.isEmpty())
            config.grab().save(QStringLiteral("%1/config-%2-%3.png").arg(target).arg(i).arg(page->objectName()));
    }
    EXPECT_GE(config.width(), 348);
    EXPECT_GE(config.height(), 459);
    if (!target.isEmpty()) {
        TfrmConfOpt dialog(m_store.ConfOptFile);
        dialog.lbOptions->setCurrentRow(3);
        dialog.grab().save(target + "/dynamic-options.png");
    }
}

} // namespace

namespace {

// Adds nothing to OptionsForm; it groups the profile editor's tests under a name of their own
// while sharing the store and the helpers.
class ProfileForm : public OptionsForm {};

TEST_F(ProfileForm, TheEditorsOwnKeysRoundTripAfterThePages) {
    const QByteArray own =
        "Setup=/g/doom/SETUP.EXE\r\nExe=/g/doom/DOOM.EXE\r\nLoadhigh=1\r\nTab=0\r\nOverrideMount=1\r\n"
        "Overridegamestart=0\r\nautoexec=echo one[13][10]echo two\r\nGameParameters=-warp 1 1\r\n"
        "SetupParameters=/s\r\nLoadFixVal=48\r\nBoot=0\r\nOwnKeyMapping=1\r\n";
    QByteArray file = fullProfile(m_store);
    // The profile's own keys belong in [Extra] directly after those of the option pages. The
    // expected file is made by inserting them there, so writing them at another place fails the
    // byte comparison.
    file.replace("SyncUpDown=1\r\n", "SyncUpDown=1\r\n" + own);
    file.replace("captures=" + m_store.ProgramDir.toUtf8() + "Capture",
                 "captures=" + m_store.ProgramDir.toUtf8() + "shots/doom");
    // The game information is a section of its own at the very end of the file, and its notes use
    // the same [13][10] form for line breaks as the other texts.
    file +=
        "[ExtraInfo]\r\nGenre=Action\r\nDeveloper=id\r\nPublisher=GT\r\nYear=1993\r\nNotes=fast[13][10]loud\r\n\r\n";
    WriteBytes(Path("doom.prof"), file);

    TfrmProfileEditor editor(m_store);
    TProfile profile(Path("doom.prof"), m_store);
    profile.LoadForm(editor);
    EXPECT_EQ(editor.EditGameExe->text(), "/g/doom/DOOM.EXE");
    EXPECT_TRUE(editor.cbloadfix->isChecked());
    EXPECT_TRUE(editor.EditLoadFixMem->isEnabled());
    EXPECT_TRUE(editor.cbOwnKeyMapping->isChecked());
    EXPECT_EQ(editor.mAutoexec->toPlainText(), "echo one\necho two");
    EXPECT_EQ(editor.FrameGameInfo1->cbGenre->currentText(), "Action");
    EXPECT_EQ(editor.FrameGameInfo1->mNotes->toPlainText(), "fast\nloud");
    profile.StoreForm(editor, true);
    // The loaded file is also the expected one, so the editor has to keep the keys of the shared
    // pages and its own in exactly this order.
    EXPECT_EQ(ReadBytes(Path("doom.prof")), file);
}

TEST_F(ProfileForm, AFreshProfileStoresItsOwnDefaultsAndTheShownPage) {
    TfrmProfileEditor editor(m_store);
    TProfile profile(Path("new.prof"), m_store);
    profile.LoadForm(editor);
    EXPECT_EQ(editor.EditLoadFixMem->text(), "64");
    EXPECT_FALSE(editor.EditLoadFixMem->isEnabled());
    // For a new profile the box stays empty and the placeholder names the folder used instead, so
    // a default is not mistaken for a choice by the user.
    EXPECT_EQ(editor.EditCaptionFolder->text(), "") << "the profile's own folder";
    EXPECT_EQ(editor.EditCaptionFolder->placeholderText(), "Its own folder in " + m_store.CaptureFolder());
    // The page is changed after loading, so the stored Tab has to come from the page shown at
    // storing time. Autoexec is the ninth page and counting starts at 0, hence 8.
    editor.pcOptions->setCurrentWidget(editor.tsAutoexec);
    profile.StoreForm(editor, true);
    const TUseIni stored(Path("new.prof"));
    EXPECT_EQ(stored.ReadString("Extra", "Tab", ""), "8") << "the Autoexec page";
    EXPECT_EQ(stored.ReadString("Extra", "LoadFixVal", ""), "64");
    EXPECT_EQ(stored.ReadSections().last(), "ExtraInfo");
    // The five keys are written even when they are empty, so the section looks the same whether or
    // not something was filled in.
    EXPECT_EQ(stored.ReadSectionValues("ExtraInfo"),
              (QStringList{"Genre=", "Developer=", "Publisher=", "Year=", "Notes="}));
}

TEST_F(ProfileForm, PagesInTheirOrderAndScreenshots) {
    // The genres are written before the editor is built and are deliberately out of order: Action
    // is second in the file but has to be first in the box.
    WriteBytes(m_store.ProgramDir + "Genres.dat", "Strategy\r\nAction\r\n");
    TfrmProfileEditor editor(m_store);
    QStringList pages;
    for (int i = 0; i < editor.pcOptions->count(); ++i)
        pages << editor.pcOptions->tabText(i);
    // The Tab value stored in profiles is a position in this order, so inserting or moving a page
    // changes which page an existing profile opens on.
    EXPECT_EQ(pages, (QStringList{"Profile Settings", "Game Info", "General", "Environment", "Mounting", "Sound",
                                  "Communication", "Custom Sets", "Autoexec", "Priority", "Newer DOSBox"}));
    EXPECT_EQ(editor.FrameGameInfo1->cbGenre->itemText(0), "Action");
    // isHidden tells whether the button itself was hidden, so it gives a useful answer before the
    // editor is shown, when isVisible would still be false.
    EXPECT_FALSE(editor.FrameMount1->btAutoCreate->isHidden());
    editor.show();
    EXPECT_LE(editor.pcOptions->tabBar()->sizeHint().width(), editor.pcOptions->tabBar()->width());
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    for (int i = 0; i < editor.pcOptions->count(); ++i) {
        editor.pcOptions->setCurrentIndex(i);
        QWidget* page = editor.pcOptions->widget(i);
        EXPECT_LE(page->minimumSizeHint().height(), page->height()) << page->objectName().toStdString();
        // The height check covers each page, while pictures are taken of the first two, Profile
        // Settings and Game Info.
        if (!target.isEmpty() && i < 2)
            editor.grab().save(QStringLiteral("%1/profile-%2-%3.png").arg(target).arg(i).arg(page->objectName()));
    }
}

} // namespace
