/*
 * Drives the wizard for new profiles page by page and checks its buttons, titles and hints, then
 * the .prof and .conf files and the index entry it leaves. A test hands its steps to
 * AddWithWizard() as a function, which runs while the wizard is open and has to end it: by Finish,
 * by accepting the defaults or by closing. Pages count from 0 to 8, with name and programs on 0,
 * cycles on 1, mounts on 2, memory on 7 and the closing words on 8. Tests that need real keyboard
 * focus show and activate the wizard first.
 */
#include "core/profiles/MountEntry.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/editing/ProfileWizard.h"
#include "gui/options/mounts/MountFrame.h"
#include "support/ProfileFlowFixture.h"
#include "support/Screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class ProfileWizard : public TProfileFlowTest {
protected:
    using TFill = std::function<void(TfrmWiz&)>;

    // Returns the name of the new profile, or nothing when the wizard was left without making one.
    // Without a template file, the settings decide which template is used.
    std::optional<QString> AddWithWizard(TFill fill, const QString& templateFile = QString(),
                                         const QString& templateName = QString()) {
        // Queued before the call below, which returns only when the wizard is done. The steps run
        // inside that call, so they may use the caller's local variables by reference.
        m_ui.AnswerExecute<TfrmWiz>(std::move(fill));
        return TProfile(m_store.SettingsFile, m_store).AddWithWizard(templateFile, templateName);
    }

    // Types the first page's answers as a user would.
    static void answerFirstPage(TfrmWiz& wizard, const QString& name, const QString& exe) {
        // The key events go straight to the box, so this works without focus and in a wizard that
        // is not shown. Keys add to the text that is there: the boxes should still be empty.
        QTest::keyClicks(wizard.EditProfileName, name);
        QTest::keyClicks(wizard.EditEXE, exe);
    }

    TScriptedInteraction m_ui;
};

TEST_F(ProfileWizard, WalkingEveryPageMakesTheProfile) {
    ASSERT_TRUE(AddWithWizard([&](TfrmWiz& wizard) {
        EXPECT_TRUE(wizard.pcWiz->tabBar()->isHidden());
        EXPECT_EQ(wizard.windowTitle(), " [Template : Default] : Enter Profile Information");
        // Both buttons are off at first: nothing is filled in yet, and page 0 has no page before
        // it.
        EXPECT_FALSE(wizard.btTwo->isEnabled());
        EXPECT_FALSE(wizard.btOne->isEnabled());
        answerFirstPage(wizard, "Doom", GameExe());
        QTest::keyClicks(wizard.EditSetup, SetupExe());
        wizard.cbCloseAfterExit->click();
        ASSERT_TRUE(wizard.btTwo->isEnabled());
        wizard.btTwo->click();
        EXPECT_EQ(wizard.cbCycles->currentText(), "5000") << "from the default configuration";
        wizard.cbCycles->setEditText("12000");
        wizard.btTwo->click();
        EXPECT_EQ(wizard.windowTitle(), " [Template : Default] : Configure the mounts");
        EXPECT_FALSE(wizard.btTwo->isEnabled()) << "no mount yet";
        EXPECT_TRUE(wizard.btOne->isEnabled());
        // Page 2 holds ">>" back until there is a mount; Auto Create makes it from the programs
        // given on page 0.
        wizard.FrameMount1->btAutoCreate->click();
        EXPECT_TRUE(wizard.btTwo->isEnabled());
        EXPECT_EQ(wizard.FrameMount1->Entries().size(), 1u) << "the setup shares the game's drive";
        // Five clicks lead from page 2 to page 7, which asks for the memory. The next click opens
        // page 8, and the one after that finishes.
        for (int page = 3; page < 8; ++page)
            wizard.btTwo->click();
        wizard.cbMemory->setEditText("32");
        wizard.btTwo->click();
        EXPECT_EQ(wizard.windowTitle(), " [Template : Default] : All done!");
        EXPECT_EQ(wizard.btTwo->text(), "Finish");
        wizard.btTwo->click();
    }));
    // Finishing must not leave the working file behind.
    EXPECT_FALSE(QFile::exists(WorkProf()));
    EXPECT_EQ(Entry("Doom"), QStringList({"prof=" + Prof("Doom"), "conf=" + Conf("Doom"), "fav=0"}));
    const TUseIni made(Prof("Doom"));
    EXPECT_EQ(made.ReadString("Extra", "Exe", ""), GameExe());
    EXPECT_EQ(made.ReadString("Extra", "Setup", ""), SetupExe());
    EXPECT_EQ(made.ReadString("Extra", "CloseOnExit", ""), "1");
    // Neither Loadhigh nor xms below was touched in the walk, and both still have a value: pages
    // passed without a change are written too.
    EXPECT_EQ(made.ReadString("Extra", "Loadhigh", ""), "0");
    EXPECT_EQ(made.ReadString("Extra", "0", ""), m_games + ";Drive;C;false;;");
    EXPECT_EQ(made.ReadString("cpu", "cycles", ""), "12000");
    EXPECT_EQ(made.ReadString("dosbox", "memsize", ""), "32");
    EXPECT_EQ(made.ReadString("dos", "xms", ""), "true");
    // DOS gets the folder by its 8.3 short name, six characters and "~1".
    EXPECT_TRUE(ReadBytes(Conf("Doom")).contains("cd DOOMGA~1\\"));
    EXPECT_EQ(made.ReadString("dosbox", "captures", ""), m_store.ProgramDir + "Capture/Doom")
        << "a folder of its own for its screenshots";
    // The profile and the configuration made for it must agree on the folder, and the folder
    // itself has to exist afterwards.
    EXPECT_EQ(TUseIni(Conf("Doom")).ReadString("dosbox", "captures", ""), m_store.ProgramDir + "Capture/Doom");
    EXPECT_TRUE(QFileInfo(m_store.ProgramDir + "Capture/Doom").isDir());
}

TEST_F(ProfileWizard, TheWizardsKeysAreWrittenInTheirOrder) {
    // Replaces the settings file as a whole before the wizard opens, so Location is the only key
    // in it.
    WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=/usr/bin/\r\n");
    ASSERT_TRUE(AddWithWizard([&](TfrmWiz& wizard) {
        answerFirstPage(wizard, "Doom", GameExe());
        wizard.btAccept->click();
    }));
    QStringList sections;
    for (const QString& section : TUseIni(Prof("Doom")).ReadSections())
        sections.append(section);
    // Only the start is compared, five sections here and four keys of [Extra] below; what follows
    // is left open. A setup that was not given is still written, as "Setup=" without a value.
    EXPECT_EQ(sections.mid(0, 5), QStringList({"Extra", "cpu", "dosbox", "sdl", "render"}));
    EXPECT_EQ(TUseIni(Prof("Doom")).ReadSectionValues("Extra").mid(0, 4),
              QStringList({"CloseOnExit=0", "Loadhigh=0", "Exe=" + GameExe(), "Setup="}));
}

TEST_F(ProfileWizard, ThePageZeroRuleWantsANameAGameAndAnExistingSetup) {
    QDir(m_store.ProgramDir).mkpath("games");
    WriteBytes(m_store.ProgramDir + "games/KEEN.EXE", "MZ");
    AddWithWizard([&](TfrmWiz& wizard) {
        // Each row sets all three boxes, so no row depends on the one before. Blanks alone are no
        // name, and the setup may be left empty but must exist if given. A relative path counts
        // from ProgramDir, which is why games/KEEN.EXE was written there. Both buttons have to
        // follow the same rule.
        const struct {
            const char* name;
            QString profile, exe, setup;
            bool ready;
        } cases[] = {
            {"nothing", "", "", "", false},
            {"no name", "", GameExe(), "", false},
            {"blank name", "  ", GameExe(), "", false},
            {"missing game", "Doom", m_games + "none.exe", "", false},
            {"a folder is no game", "Doom", m_games, "", false},
            {"missing setup", "Doom", GameExe(), m_games + "none.exe", false},
            {"game and setup", "Doom", GameExe(), SetupExe(), true},
            {"game relative to the store", "Keen", "games/KEEN.EXE", "", true},
        };
        for (const auto& c : cases) {
            wizard.EditProfileName->setText(c.profile);
            wizard.EditEXE->setText(c.exe);
            wizard.EditSetup->setText(c.setup);
            EXPECT_EQ(wizard.btTwo->isEnabled(), c.ready) << c.name;
            EXPECT_EQ(wizard.btAccept->isEnabled(), c.ready) << c.name;
        }
        wizard.btClose->click();
    });
}

// Typed into the shown wizard, where a list's completion would have its say.
TEST_F(ProfileWizard, CyclesTakeDigitsOnlyAndAnEmptyBoxStopsTheWizard) {
    AddWithWizard([&](TfrmWiz& wizard) {
        wizard.show();
        // Only an active window can give the box the focus it gets below.
        QApplication::setActiveWindow(&wizard);
        answerFirstPage(wizard, "Doom", GameExe());
        wizard.btTwo->click();
        wizard.cbCycles->setFocus();
        // With the whole text selected, a single Backspace empties the box.
        wizard.cbCycles->lineEdit()->selectAll();
        QTest::keyClick(wizard.cbCycles, Qt::Key_Backspace);
        EXPECT_FALSE(wizard.btTwo->isEnabled());
        QTest::keyClicks(wizard.cbCycles, "abc");
        EXPECT_EQ(wizard.cbCycles->currentText(), "");
        EXPECT_FALSE(wizard.btTwo->isEnabled());
        // Only the x is refused, not the whole input: the digits around it join up to 45.
        QTest::keyClicks(wizard.cbCycles, "4x5");
        EXPECT_EQ(wizard.cbCycles->currentText(), "45");
        EXPECT_TRUE(wizard.btTwo->isEnabled());
        wizard.btClose->click();
    });
}

// "Accept all defaults" leaves the pages unvisited, an emptied box among them: the profile gets the
// default, not a key without a value.
TEST_F(ProfileWizard, AnEmptiedCyclesBoxGivesTheDefault) {
    ASSERT_TRUE(AddWithWizard([&](TfrmWiz& wizard) {
        answerFirstPage(wizard, "Doom", GameExe());
        // Emptied while page 0 is shown, so it does not hold the wizard back as it does in the
        // test above, where page 1 is open.
        wizard.cbCycles->setEditText("");
        wizard.btAccept->click();
    }));
    // The box is emptied of the default configuration's 5000, yet the result is 3000, so the old
    // text does not come back. "(none)" would be read if the key were missing.
    EXPECT_EQ(TUseIni(Prof("Doom")).ReadString("cpu", "cycles", "(none)"), "3000");
}

TEST_F(ProfileWizard, CancellingOnAnyPageLeavesNothing) {
    // Runs through page 8 as well: until Finish is pressed, even the closing page must leave
    // nothing behind.
    for (int page = 0; page < 9; ++page) {
        const std::optional<QString> added = AddWithWizard([&](TfrmWiz& wizard) {
            answerFirstPage(wizard, "Doom", GameExe());
            for (int i = 0; i < page; ++i) {
                // Without a mount, ">>" would stay off on page 2 and the later pages would never
                // be reached.
                if (wizard.pcWiz->currentIndex() == 2)
                    wizard.FrameMount1->btAutoCreate->click();
                wizard.btTwo->click();
            }
            // Odd pages are left by the Close button, even ones by reject(), so both ways of
            // cancelling are covered.
            EXPECT_EQ(wizard.pcWiz->currentIndex(), page);
            (page % 2 ? wizard.btClose->click() : wizard.reject());
        });
        EXPECT_FALSE(added) << page;
        EXPECT_FALSE(QFile::exists(WorkProf())) << page;
        // Not even an empty index may appear.
        EXPECT_FALSE(QFile::exists(m_store.ProfilesIndexFile)) << page;
    }
}

TEST_F(ProfileWizard, BackIsAlwaysThereAndForwardAgainAfterIt) {
    AddWithWizard([&](TfrmWiz& wizard) {
        answerFirstPage(wizard, "Doom", GameExe());
        wizard.btTwo->click();
        wizard.btTwo->click();
        // Page 2 has no mount yet, so ">>" is off. One step back it is on again, since page 1 is
        // complete; the state belongs to the page shown, not to the furthest page reached.
        EXPECT_FALSE(wizard.btTwo->isEnabled());
        wizard.btOne->click();
        EXPECT_EQ(wizard.pcWiz->currentIndex(), 1);
        EXPECT_TRUE(wizard.btTwo->isEnabled());
        wizard.btOne->click();
        EXPECT_FALSE(wizard.btOne->isEnabled());
        EXPECT_EQ(wizard.windowTitle(), " [Template : Default] : Enter Profile Information");
        wizard.btClose->click();
    });
}

TEST_F(ProfileWizard, AcceptAllDefaultsMountsTheGameAndKeepsTheTemplatesValues) {
    const QString templ = m_store.TemplatesDir + "Slow.tmpl";
    WriteBytes(templ, "[cpu]\r\ncycles=800\r\n[dosbox]\r\nmachine=pcjr-ish\r\n[Extra]\r\nLoadFixVal=32\r\n");
    ASSERT_TRUE(AddWithWizard(
        [&](TfrmWiz& wizard) {
            // The title shows the name that was passed in, not "Slow" from the file name.
            EXPECT_EQ(wizard.windowTitle(), " [Template : Slow Games] : Enter Profile Information");
            EXPECT_EQ(wizard.cbMachine->currentIndex(), 0) << "a value outside the list selects the first entry";
            answerFirstPage(wizard, "Doom", GameExe());
            wizard.btAccept->click();
        },
        templ, "Slow Games"));
    const TUseIni made(Prof("Doom"));
    EXPECT_EQ(made.ReadString("cpu", "cycles", ""), "800");
    EXPECT_EQ(made.ReadString("Extra", "LoadFixVal", ""), "32");
    // The template's "pcjr-ish" is not in the list, so the first entry took its place, and that
    // entry is what gets written.
    EXPECT_EQ(made.ReadString("dosbox", "machine", ""), "hercules");
    // Auto Create was not pressed here: accepting the defaults made the mount by itself.
    EXPECT_EQ(made.ReadString("Extra", "0", ""), m_games + ";Drive;C;false;;");
    // Twenty bytes are 7 for the [cpu] line, 12 for the cycles line and the next bracket. They
    // must be unchanged, as the profile's values belong in its own file and not in the template.
    EXPECT_EQ(ReadBytes(templ).left(20), "[cpu]\r\ncycles=800\r\n[");
}

// A game on a drive of the profile, typed as a DOS path, lets the wizard go on; Auto Create has no
// folder to mount for it, so finishing names the drive and goes to the mounts.
TEST_F(ProfileWizard, AGameOnADriveWithoutAMountIsNamedAtTheEnd) {
    const std::optional<QString> added = AddWithWizard([&](TfrmWiz& wizard) {
        answerFirstPage(wizard, "Keen", "D:\\KEEN\\KEEN.COM");
        EXPECT_TRUE(wizard.btAccept->isEnabled());
        // Queued from inside the wizard's steps, because the message comes up during the click
        // that follows.
        m_ui.AnswerMessage(QMessageBox::Ok);
        wizard.btAccept->click();
        EXPECT_EQ(m_ui.Last().text, "No mount gives drive D:, which \"D:\\KEEN\\KEEN.COM\" is on, so DOS cannot start "
                                    "it. Add a mount for that drive on the Mounting page.");
        EXPECT_EQ(wizard.pcWiz->currentIndex(), 2) << "the mounts";
        EXPECT_FALSE(wizard.Accepted());
        // The message did not end the wizard, so it still has to be closed; the profile is then
        // not made.
        wizard.btClose->click();
    });
    EXPECT_FALSE(added);
    EXPECT_TRUE(Sections().isEmpty());
}

TEST_F(ProfileWizard, ANameTakenIsRefusedByEveryWayOut) {
    AddProfile("Doom");
    const QByteArray before = ReadBytes(Prof("Doom"));
    // The name is checked both when leaving page 0 and when accepting everything at once, so both
    // buttons are tried.
    for (const char* way : {"Next", "Accept all defaults"}) {
        const std::optional<QString> added = AddWithWizard([&](TfrmWiz& wizard) {
            // Differs from the existing "Doom" only in case, and still counts as taken.
            answerFirstPage(wizard, "DOOM", GameExe());
            m_ui.AnswerMessage(QMessageBox::Ok);
            (QByteArray(way) == "Next" ? wizard.btTwo : wizard.btAccept)->click();
            EXPECT_EQ(m_ui.Last().text, "A profile with this name already exists") << way;
            EXPECT_EQ(wizard.pcWiz->currentIndex(), 0) << way;
            EXPECT_FALSE(wizard.Accepted()) << way;
            wizard.btClose->click();
        });
        EXPECT_FALSE(added) << way;
    }
    // The existing profile must keep its bytes, and the index must not gain a second entry.
    EXPECT_EQ(ReadBytes(Prof("Doom")), before);
    EXPECT_EQ(Sections(), QStringList{"Doom"});
}

TEST_F(ProfileWizard, TheDefaultTemplateNamesItselfInTheTitle) {
    const QString templ = m_store.TemplatesDir + "Fast.tmpl";
    WriteBytes(templ, "[cpu]\r\ncycles=20000\r\n");
    TUseIni settings(m_store.SettingsFile);
    settings.PutString("ProgramSets", "DefaultTemplate", templ);
    settings.PutString("ProgramSets", "DefaultTemplateName", "Fast");
    // The wizard is given the settings file and not this object, so changes have to be written out
    // before it opens.
    settings.UpdateFile();
    AddWithWizard([&](TfrmWiz& wizard) {
        EXPECT_EQ(wizard.windowTitle(), " [Template : Fast] : Enter Profile Information");
        EXPECT_EQ(wizard.cbCycles->currentText(), "20000");
        wizard.btClose->click();
    });
    // With the default configuration as the template, the name is "Default" whatever the key says.
    settings.PutString("ProgramSets", "DefaultTemplate", "");
    settings.UpdateFile();
    AddWithWizard([&](TfrmWiz& wizard) {
        EXPECT_EQ(wizard.windowTitle(), " [Template : Default] : Enter Profile Information");
        wizard.btClose->click();
    });
}

TEST_F(ProfileWizard, EveryPageExplainsItselfBesideItsQuestions) {
    // The font is not installed everywhere, so the expected family depends on the machine. The
    // size of 16 pixels holds either way.
    const bool comicSans = QFontDatabase::families().contains("Comic Sans MS", Qt::CaseInsensitive);
    AddWithWizard([&](TfrmWiz& wizard) {
        for (int page = 0; page < wizard.pcWiz->count(); ++page) {
            const auto* explanation = wizard.pcWiz->widget(page)->findChild<QPlainTextEdit*>();
            // Asserted, not just expected, because the lines below use the pointer.
            ASSERT_TRUE(explanation) << page;
            EXPECT_TRUE(explanation->isEnabled()) << "drawn in the theme's text colour, not greyed out";
            EXPECT_TRUE(explanation->isReadOnly());
            EXPECT_EQ(explanation->font().family(), comicSans ? "Comic Sans MS" : QApplication::font().family());
            EXPECT_EQ(explanation->font().pixelSize(), 16);
            EXPECT_TRUE(wizard.PageTitles[page]->isHidden());
        }
        EXPECT_EQ(wizard.pcWiz->widget(8)->findChild<QPlainTextEdit*>()->toPlainText(),
                  "\nAll done!\n\nYour profile is now available for use.\n\nPress Finish to close wizard.");
        wizard.btClose->click();
    });
}

// The page's title stands above it in full, also where the window manager would cut the title bar.
TEST_F(ProfileWizard, EachPageHasItsTitleAsAHeading) {
    AddWithWizard([&](TfrmWiz& wizard) {
        wizard.show();
        answerFirstPage(wizard, "Doom", GameExe());
        EXPECT_EQ(wizard.lblPageHeading->text(), "Enter Profile Information");
        wizard.btTwo->click();
        EXPECT_EQ(wizard.lblPageHeading->text(), "Enter the amount of Cycles and select a video card");
        // The width the text asks for must not exceed the label's own. The wizard is shown first,
        // since the label gets its real width from the layout.
        EXPECT_LE(wizard.lblPageHeading->sizeHint().width(), wizard.lblPageHeading->width());
        wizard.btClose->click();
    });
}

// The wizard walked with the keyboard: Enter goes on where "Next" may, and where it may not, Enter
// does nothing and a line says why; it never cancels.
TEST_F(ProfileWizard, EnterGoesOnOrSaysWhyNotAndNeverCancels) {
    const std::optional<QString> added = AddWithWizard([&](TfrmWiz& wizard) {
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        // Looks up the focus anew at each press, so Enter goes where a user's key would go and not
        // to a fixed button.
        const auto enter = [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
        // The hint names one obstacle at a time: first the name, then the missing program, then a
        // program that cannot be found. It is empty once ">>" may be pressed, and the button's
        // tooltip repeats it.
        EXPECT_EQ(wizard.lblNextHint->text(), "Enter a name for the profile.");
        QTest::keyClicks(wizard.EditProfileName, "Doom");
        EXPECT_EQ(wizard.lblNextHint->text(), "Choose the game's program: type its path or press Browse.");
        EXPECT_EQ(wizard.btTwo->toolTip(), wizard.lblNextHint->text());
        wizard.EditEXE->setFocus();
        QTest::keyClicks(wizard.EditEXE, "/nowhere/GAME.EXE");
        EXPECT_EQ(wizard.lblNextHint->text(), "The game's program was not found.");
        enter();
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_EQ(wizard.pcWiz->currentIndex(), 0);
        // setText() replaces the wrong path, where more key clicks would add to it.
        wizard.EditEXE->setText(GameExe());
        EXPECT_EQ(wizard.lblNextHint->text(), "");
        QTest::mouseClick(wizard.btTwo, Qt::LeftButton);
        enter();
        EXPECT_EQ(wizard.pcWiz->currentIndex(), 2);
        EXPECT_EQ(wizard.lblNextHint->text(), "Add a mount, or press Auto Create to mount the game's folder.");
        // Pressed three times without a mount: the page must stay, and so must the wizard.
        for (int i = 0; i < 3; ++i)
            enter();
        EXPECT_TRUE(wizard.isVisible()) << "Enter never cancels";
        EXPECT_EQ(wizard.pcWiz->currentIndex(), 2);
        // Unlike click(), a mouse click also moves the focus to the button. The next Enter would
        // press Auto Create again if the wizard did not pass it on to ">>".
        QTest::mouseClick(wizard.FrameMount1->btAutoCreate, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), wizard.FrameMount1->btAutoCreate);
        enter();
        EXPECT_EQ(wizard.FrameMount1->Entries().size(), 1u) << "Enter pressed \">>\", not Auto Create again";
        EXPECT_EQ(wizard.pcWiz->currentIndex(), 3);
        // Each Enter moves one page on, from 3 up to 8, where the last Enter presses Finish and
        // makes the profile.
        while (wizard.pcWiz->currentIndex() < 8)
            enter();
        EXPECT_EQ(wizard.btTwo->text(), "Finish");
        enter();
    });
    EXPECT_EQ(added, std::optional<QString>("Doom"));
}

} // namespace

namespace {

// A second unnamed namespace in the same source is the same one again, so the fixture above can be
// used here.
TEST_F(ProfileWizard, PagesFitAndScreenshots) {
    AddWithWizard([&](TfrmWiz& wizard) {
        wizard.show();
        answerFirstPage(wizard, "Space Quest", GameExe());
        // Made while page 0 is still shown, so the mounts page already has an entry when the pages
        // are checked.
        wizard.FrameMount1->btAutoCreate->click();
        CheckPagesFit(wizard, wizard.pcWiz, "wizard");
        wizard.btClose->click();
    });
}

} // namespace
