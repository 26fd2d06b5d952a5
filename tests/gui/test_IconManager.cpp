/*
 * Works the icon manager dialog as a user would, against an icon library in a temporary store, and
 * compares the rows shown, the files on disk and the icon picked. Tests put files into the library
 * folder and pass a lambda to Execute, which queues it as the scripted answer to the dialog; the
 * lambda clicks, checks and closes. Execute builds a new dialog at each call, so a second call in
 * one test sees what the first left in the store.
 */
#include "core/settings/IniFile.h"
#include "core/settings/StoreSetUp.h"
#include "gui/icons/IconManager.h"
#include "support/FileUtil.h"
#include "support/IcoBuilder.h"
#include "support/Screenshots.h"
#include "support/ScriptedInteraction.h"
#include "support/TempStore.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Beside the store it holds a second temporary folder, so that a file picked in the dialog comes
// from outside the library and has to be copied in.
class IconManager : public TTempStore {
protected:
    void SetUp() override {
        TTempStore::SetUp();
        CreateStoreFolders(m_store);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // folder that could not be created.
        ASSERT_TRUE(m_outside.isValid());
        m_icon = IcoBuilder::Ico({IcoBuilder::TBitmap{}});
    }

    QString Outside(const QString& name, const QByteArray& bytes) {
        const QString path = m_outside.filePath(name);
        WriteBytes(path, bytes);
        return path;
    }
    // Lists files of any extension, so a ".rem" file shows up beside the icons; the sort by name
    // gives the comparisons a fixed order.
    QStringList Library() const {
        return QDir(m_store.IconLibraryDir).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    }
    // The names as the dialog shows them, which can differ from Library(): a removed icon has no
    // row while its ".rem" file is still on disk.
    static QStringList Rows(const TfrmIcons& icons) {
        QStringList rows;
        for (int i = 0; i < icons.lvIcons->count(); ++i)
            rows.append(icons.lvIcons->item(i)->text());
        return rows;
    }
    // Opens the manager; `use` works it as the user would and closes it.
    bool Execute(std::function<void(TfrmIcons&)> use, QString* selected = nullptr) {
        TfrmIcons icons(m_store);
        // Queued before Execute() is called, since the dialog is worked and closed within that
        // call.
        m_ui.AnswerExecute<TfrmIcons>(std::move(use));
        const bool result = icons.Execute();
        // Copied whatever the result, so that a test can also check what a dialog that returned
        // false left here.
        if (selected)
            *selected = icons.SelectedIcon;
        return result;
    }

    TScriptedInteraction m_ui;
    QTemporaryDir m_outside;
    QByteArray m_icon;
};

// Both "doom.ico" and "1 - doom.ico" are taken, so the copy gets the next free number, 2. The
// different contents of the files would show which one was overwritten.
TEST_F(IconManager, AddingNeverOverwritesAnIconOfTheSameName) {
    const QString picked = Outside("doom.ico", m_icon);
    WriteBytes(m_store.IconLibraryDir + "doom.ico", "first");
    WriteBytes(m_store.IconLibraryDir + "1 - doom.ico", "second");
    Execute([&](TfrmIcons& icons) {
        // The answer has to be waiting before the click, because the click itself asks for the
        // file.
        m_ui.AnswerOpenFile(picked);
        icons.btBrowse->click();
        EXPECT_EQ(m_ui.Last().title, "Icons");
        EXPECT_EQ(m_ui.Last().file.filter, "Icon files (*.ico)");
        EXPECT_EQ(Rows(icons), QStringList({"1 - doom.ico", "2 - doom.ico", "doom.ico"}));
        m_ui.AnswerOpenFile(QString());
        icons.btBrowse->click(); // cancelled: nothing changes
        icons.btCANCEL->click();
    });
    EXPECT_EQ(ReadBytes(m_store.IconLibraryDir + "doom.ico"), "first");
    EXPECT_EQ(ReadBytes(m_store.IconLibraryDir + "1 - doom.ico"), "second");
    EXPECT_EQ(ReadBytes(m_store.IconLibraryDir + "2 - doom.ico"), m_icon) << "the copy stays after Cancel";
}

// Removed icons wait as ".rem" files: OK deletes them, Cancel (or Escape) brings them back.
TEST_F(IconManager, RemovedIconsWaitForOkAndCancelBringsThemBack) {
    for (const char* name : {"a.ico", "b.ico", "c.ico"})
        WriteBytes(m_store.IconLibraryDir + name, m_icon);
    EXPECT_FALSE(Execute([&](TfrmIcons& icons) {
        EXPECT_FALSE(icons.miRemoveIcon->isEnabled());
        // Selecting row 2 keeps row 0 selected, so one click removes both a.ico and c.ico.
        icons.lvIcons->item(0)->setSelected(true);
        icons.lvIcons->item(2)->setSelected(true);
        icons.btRemoveIcon->click();
        EXPECT_EQ(Rows(icons), QStringList{"b.ico"});
        // The files are renamed at the click, while the dialog is still open.
        EXPECT_EQ(Library(), QStringList({"a.rem", "b.ico", "c.rem"}));
        icons.btCANCEL->click();
    }));
    EXPECT_EQ(Library(), QStringList({"a.ico", "b.ico", "c.ico"}));

    // A ".rem" whose name an icon took meanwhile stays; Escape cancels as Cancel does.
    WriteBytes(m_store.IconLibraryDir + "d.rem", "older");
    WriteBytes(m_store.IconLibraryDir + "d.ico", m_icon);
    // Row 0 is a.ico, which becomes a.rem and comes back on Escape. d.rem cannot return to d.ico,
    // because that name is in use.
    EXPECT_FALSE(Execute([&](TfrmIcons& icons) {
        icons.lvIcons->item(0)->setSelected(true);
        icons.btRemoveIcon->click();
        QTest::keyClick(&icons, Qt::Key_Escape);
    }));
    EXPECT_EQ(Library(), QStringList({"a.ico", "b.ico", "c.ico", "d.ico", "d.rem"}));

    // Starts with a text, so that the empty value checked below must have come from the dialog.
    QString selected = "kept";
    EXPECT_FALSE(Execute(
        [&](TfrmIcons& icons) {
            icons.lvIcons->item(0)->setSelected(true);
            icons.btRemoveIcon->click();
            icons.btOK->click(); // no row selected
        },
        &selected));
    // Without a selection the result is false, yet OK still makes the removal final: a.rem is
    // gone, and so is d.rem, which lay there before this dialog opened.
    EXPECT_EQ(Library(), QStringList({"b.ico", "c.ico", "d.ico"}));
    EXPECT_EQ(selected, "");
}

TEST_F(IconManager, DeleteRemovesTheSelectedIconsAndOkPicksTheFirstSelected) {
    for (const char* name : {"a.ico", "b.ico", "c.ico"})
        WriteBytes(m_store.IconLibraryDir + name, m_icon);
    QString selected;
    EXPECT_TRUE(Execute(
        [&](TfrmIcons& icons) {
            icons.show();
            // The window has to be active for the list to take the focus and receive the Delete
            // key.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&icons));
            icons.lvIcons->setFocus();
            icons.lvIcons->item(0)->setSelected(true);
            QTest::keyClick(icons.lvIcons, Qt::Key_Delete);
            EXPECT_EQ(Rows(icons), QStringList({"b.ico", "c.ico"}));
            // The lower row is selected first, yet b.ico in row 0 is picked: the order of the rows
            // counts, not the order of selection.
            icons.lvIcons->item(1)->setSelected(true);
            icons.lvIcons->item(0)->setSelected(true);
            icons.btOK->click();
        },
        &selected));
    EXPECT_EQ(selected, m_store.IconLibraryDir + "b.ico");
    EXPECT_EQ(Library(), QStringList({"b.ico", "c.ico"}));
}

TEST_F(IconManager, TheViewStyleIsSharedWithTheGameList) {
    WriteBytes(m_store.IconLibraryDir + "a.ico", m_icon);
    Execute([&](TfrmIcons& icons) {
        EXPECT_EQ(icons.lvIcons->viewMode(), QListView::ListMode);
        icons.Icon1->trigger();
        EXPECT_EQ(icons.lvIcons->viewMode(), QListView::IconMode);
        icons.btCANCEL->click();
    });
    // The dialog was closed with Cancel, so the view style is kept without OK. The next dialog
    // starts from this value.
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "ILVS", ""), "Icons");
    Execute([&](TfrmIcons& icons) {
        EXPECT_EQ(icons.lvIcons->viewMode(), QListView::IconMode);
        icons.List1->trigger();
        icons.btCANCEL->click();
    });
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "ILVS", ""), "List");
}

TEST_F(IconManager, AFileThatIsNoIconIsListedSoThatItCanBeRemoved) {
    WriteBytes(m_store.IconLibraryDir + "broken.ico", "not an icon");
    WriteBytes(m_store.IconLibraryDir + "good.ico", m_icon);
    WriteBytes(m_store.IconLibraryDir + "notes.txt", "ignored");
    Execute([&](TfrmIcons& icons) {
        EXPECT_EQ(Rows(icons), QStringList({"broken.ico", "good.ico"}));
        EXPECT_TRUE(icons.lvIcons->item(0)->icon().isNull());
        EXPECT_FALSE(icons.lvIcons->item(1)->icon().isNull());
        // The row's text is the bare file name; the full path travels in the item's user data.
        EXPECT_EQ(icons.lvIcons->item(1)->data(Qt::UserRole).toString(), m_store.IconLibraryDir + "good.ico");
        icons.btCANCEL->click();
    });
}

TEST_F(IconManager, AddRefusesWhatIsNoFile) {
    Execute([&](TfrmIcons& icons) {
        // A folder is given as the picked file. The answer to the message is queued along with it,
        // because both questions come up during the one click.
        m_ui.AnswerOpenFile(m_outside.path()).AnswerMessage(QMessageBox::Ok);
        icons.btBrowse->click();
        EXPECT_EQ(m_ui.Last().kind, TScriptedInteraction::TKind::Message);
        EXPECT_TRUE(Library().isEmpty());
        icons.btCANCEL->click();
    });
}

} // namespace

namespace {

TEST_F(IconManager, Screenshot) {
    for (const char* name : {"doom.ico", "keen.ico", "quake.ico"})
        WriteBytes(m_store.IconLibraryDir + name, IcoBuilder::Ico({IcoBuilder::TBitmap{}}));
    Execute([&](TfrmIcons& icons) {
        icons.show();
        // One row is selected so that both pictures show how a selection looks.
        icons.lvIcons->item(1)->setSelected(true);
        SaveScreenshot(icons, "icon-manager-list");
        icons.Icon1->trigger();
        SaveScreenshot(icons, "icon-manager-icons");
        icons.btCANCEL->click();
    });
}

} // namespace
