/*
 * Checks the mount list of a profile from the stored lines to the dialog and back. TProfile loads
 * the entries into a TFrameMount and stores them from it; the frame keeps them sorted by folder
 * and opens a TfrmMount to add or edit one. In the stored form an entry is folder, type, letter,
 * IOCTL and label, divided by semicolons. Dialog answers are queued before the button is clicked,
 * since the click returns only when the dialog is closed.
 */
#include "core/settings/IniFile.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/options/mounts/MountDialog.h"
#include "gui/options/mounts/MountFrame.h"
#include "support/FileUtil.h"
#include "support/ScriptedInteraction.h"
#include "support/TempStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Reads the folders in the order of the rows, which is enough to check both the sorting and what
// is left after a removal.
QStringList folders(const TFrameMount& frame) {
    QStringList result;
    for (const TMountEntry& entry : frame.Entries())
        result << entry.Folder;
    return result;
}

// Fills the mount dialog as a user would and presses OK.
std::function<void(TfrmMount&)> fillMount(const QString& type, const QString& folder, const QString& letter,
                                          bool ioctl = false, const QString& label = {}) {
    // Everything is captured by value, because the function runs later, when the arguments of the
    // call are gone. An empty letter leaves the one that the dialog offers.
    return [=](TfrmMount& mount) {
        mount.cbMountType->setCurrentText(type);
        mount.EditFolder->setText(folder);
        if (!letter.isEmpty())
            mount.cbDriveLetter->setCurrentText(letter);
        mount.cbIoCtrl->setChecked(ioctl);
        mount.EditDriveLabel->setText(label);
        mount.btOK->click();
    };
}

class Mounts : public TTempStore {};

// A round trip may change order and numbers but loses no value. The lines come back numbered from
// 0 in the order of the rows, so "/z/games" moves from 0 to 2. The short line "/m/short;Floppy" is
// accepted and gets its missing fields as empty ones.
TEST_F(Mounts, LoadAndStoreKeepTheStoredForm) {
    WriteBytes(Path("Doom.prof"), "[Extra]\r\nNrOfMounts=3\r\n0=/z/games;Drive;C;false;;\r\n"
                                  "1=/a/cd;CDROM;D;true;GAMECD;\r\n2=/m/short;Floppy\r\n");
    TProfile profile(Path("Doom.prof"), m_store);
    TFrameMount frame;
    profile.LoadMounts(frame);
    EXPECT_EQ(folders(frame), (QStringList{"/a/cd", "/m/short", "/z/games"})) << "rows sorted by folder";
    const QTreeWidgetItem* cd = frame.lvMounts->topLevelItem(0);
    EXPECT_EQ(cd->text(TFrameMount::colLabel), "GAMECD");
    EXPECT_EQ(cd->text(TFrameMount::colIoCtrl), "true");
    EXPECT_TRUE(frame.btEdit->isEnabled());
    profile.StoreMounts(frame);
    // Writes the changes to disk; the next line opens the file anew and would otherwise read the
    // old lines.
    profile.Ini().UpdateFile();
    const TUseIni stored(Path("Doom.prof"));
    EXPECT_EQ(stored.ReadSectionValues("Extra"), (QStringList{"NrOfMounts=3", "0=/a/cd;CDROM;D;true;GAMECD;",
                                                              "1=/m/short;Floppy;;;;", "2=/z/games;Drive;C;false;;"}));
    TFrameMount empty;
    // A profile without a file counts as one without mounts, which leaves only adding possible.
    TProfile(Path("missing.prof"), m_store).LoadMounts(empty);
    EXPECT_EQ(empty.lvMounts->topLevelItemCount(), 0);
    EXPECT_FALSE(empty.btEdit->isEnabled());
    EXPECT_FALSE(empty.btRemove->isEnabled());
    EXPECT_FALSE(empty.btClear->isEnabled());
    EXPECT_TRUE(empty.btAdd->isEnabled());
    EXPECT_FALSE(empty.btAutoCreate->isVisibleTo(&empty));
}

// Every column shows its caption and values in full, however narrow the frame is placed (the
// wizard's page); the folder column gives way.
TEST_F(Mounts, TheShortColumnsShowTheirCaptionsInFull) {
    WriteBytes(Path("Doom.prof"), "[Extra]\r\nNrOfMounts=1\r\n0=/a/cd;CDROM;D;true;GAMECD;\r\n");
    TFrameMount frame;
    TProfile(Path("Doom.prof"), m_store).LoadMounts(frame);
    // The frame is made too narrow for all columns on purpose, so that one has to give way.
    frame.resize(300, 200);
    frame.show();
    QHeaderView* header = frame.lvMounts->header();
    for (int column = 0; column < header->count(); ++column) {
        if (column == TFrameMount::colFolder)
            continue;
        const std::string caption = frame.lvMounts->headerItem()->text(column).toStdString();
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << caption;
        // Covers the values as the check above covers the caption. The cast is needed because
        // QTreeView makes this method protected while its base class has it public.
        EXPECT_GE(header->sectionSize(column),
                  static_cast<QAbstractItemView*>(frame.lvMounts)->sizeHintForColumn(column))
            << caption;
    }
}

// The third free letter is C in an empty list, because A and B are passed over. With A and B taken
// the free ones start with C, D, E, so E is offered. A small "c" counts as C, and a row without a
// letter takes none.
TEST_F(Mounts, AddingOffersTheThirdFreeLetter) {
    const struct {
        QStringList used;
        const char* offered;
    } cases[] = {{{}, "C"}, {{"C"}, "D"}, {{"A", "B"}, "E"}, {{"c", "Z", ""}, "D"}};
    for (const auto& c : cases) {
        TFrameMount frame;
        std::vector<TMountEntry> entries;
        for (const QString& letter : c.used)
            entries.push_back({"/f" + letter, "Drive", letter, "false", ""});
        frame.SetEntries(entries);
        TScriptedInteraction ui;
        QString offered;
        int letters = 0;
        ui.AnswerExecute<TfrmMount>([&](TfrmMount& mount) {
            offered = mount.cbDriveLetter->currentText();
            letters = mount.cbDriveLetter->count();
            EXPECT_EQ(mount.windowTitle(), "Add mount");
            EXPECT_TRUE(mount.EditFolder->text().isEmpty());
            mount.btCANCEL->click();
        });
        frame.btAdd->click();
        EXPECT_EQ(offered, c.offered) << c.used.join(",").toStdString();
        // The dialog lists A to Y, 25 letters, less those in use. For {"c", "Z", ""} only the "c"
        // takes one away, since Z is not in the list and the last is empty, which leaves 24.
        EXPECT_EQ(letters, 25 - static_cast<int>(std::count_if(c.used.begin(), c.used.end(), [](const QString& l) {
                               return !l.isEmpty() && l.toUpper() != "Z";
                           })));
        EXPECT_EQ(frame.lvMounts->topLevelItemCount(), c.used.size()) << "cancel adds nothing";
    }
}

TEST_F(Mounts, AddEditRemoveAndClear) {
    TFrameMount frame;
    TScriptedInteraction ui;
    // The first answer leaves the letter empty to keep the offered one, the second picks E. They
    // are used in the order of the two clicks below.
    ui.AnswerExecute<TfrmMount>(fillMount("CDROM", "/media/cd", "", true, "GAME"))
        .AnswerExecute<TfrmMount>(fillMount("Drive", "/games", "E"));
    frame.btAdd->click();
    frame.btAdd->click();
    ASSERT_EQ(frame.Entries().size(), 2u);
    // The rows are sorted by folder, so the mount that was added second comes first.
    EXPECT_EQ(frame.Entries()[0].ToStored(), "/games;Drive;E;false;;");
    EXPECT_EQ(frame.Entries()[1].ToStored(), "/media/cd;CDROM;C;true;GAME;") << "C: the letter offered first";

    // Edit: the dialog shows the row; CANCEL leaves it; OK changes it.
    frame.lvMounts->setCurrentItem(frame.lvMounts->topLevelItem(1));
    ui.AnswerExecute<TfrmMount>([](TfrmMount& mount) {
        EXPECT_EQ(mount.EditFolder->text(), "/media/cd");
        EXPECT_EQ(mount.cbMountType->currentText(), "CDROM");
        EXPECT_EQ(mount.cbDriveLetter->currentText(), "C");
        EXPECT_TRUE(mount.cbIoCtrl->isChecked());
        EXPECT_EQ(mount.EditDriveLabel->text(), "GAME");
        mount.EditDriveLabel->setText("CHANGED");
        mount.btCANCEL->click();
    });
    frame.btEdit->click();
    EXPECT_EQ(frame.Entries()[1].Label, "GAME");
    ui.AnswerExecute<TfrmMount>(fillMount("Image", "/iso/game.iso", "F"));
    frame.btEdit->click();
    // OK replaces the whole entry: IOCTL and label, left at their defaults in this answer, are
    // cleared and not kept from the old row. "/iso/game.iso" still sorts after "/games", so the
    // row stays at 1.
    EXPECT_EQ(frame.Entries()[1].ToStored(), "/iso/game.iso;Image;F;false;;");

    // The Delete key removes the selected row.
    frame.lvMounts->setCurrentItem(frame.lvMounts->topLevelItem(0));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Sent straight to the list, so the key works here without the frame being shown or having the
    // focus.
    QCoreApplication::sendEvent(frame.lvMounts, &del);
    EXPECT_EQ(folders(frame), QStringList{"/iso/game.iso"});

    // The first click on Clear is cancelled and must leave the one row; the second is confirmed
    // and empties the list.
    ui.AnswerMessage(QMessageBox::Cancel).AnswerMessage(QMessageBox::Ok);
    frame.btClear->click();
    EXPECT_EQ(ui.Last().text, "Clear All Mounts?");
    EXPECT_EQ(ui.Last().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(frame.Entries().size(), 1u);
    frame.btClear->click();
    EXPECT_TRUE(frame.Entries().empty());
    EXPECT_FALSE(frame.btClear->isEnabled());
}

TEST_F(Mounts, OKWithoutAFolderKeepsTheDialogOpen) {
    TFrameMount frame;
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmMount>([&ui](TfrmMount& mount) {
        // Queued inside the answer, because the error box opens on top of the dialog while that is
        // still running.
        ui.AnswerMessage(QMessageBox::Ok);
        mount.btOK->click();
        EXPECT_EQ(ui.Last().text, "You must select a folder or CDROM or Floppy to mount");
        EXPECT_EQ(ui.Last().messageKind, TMsgKind::Error);
        // The refused OK must not have ended the dialog; CANCEL then closes it so that the click
        // on Add can return.
        EXPECT_NE(mount.result(), QDialog::Accepted);
        mount.btCANCEL->click();
    });
    frame.btAdd->click();
    EXPECT_TRUE(frame.Entries().empty());
}

// The semicolon divides the fields of a stored mount. A folder or label that held one would be
// read back as two fields and shift the rest, so the dialog refuses it.
TEST_F(Mounts, AFolderOrLabelWithASemicolonIsRefused) {
    TFrameMount frame;
    TScriptedInteraction ui;
    for (const char* field : {"folder", "label"}) {
        ui.AnswerExecute<TfrmMount>([&](TfrmMount& mount) {
            // Only one field is wrong in each round, so the message has to quote the right one.
            const bool inFolder = QByteArray(field) == "folder";
            mount.EditFolder->setText(inFolder ? "/games/Ann's; Mount" : "/games");
            mount.EditDriveLabel->setText(inFolder ? "" : "A;B");
            ui.AnswerMessage(QMessageBox::Ok);
            mount.btOK->click();
            EXPECT_EQ(ui.Last().text, QString("\"%1\" holds the character \";\", which a mount cannot hold. Rename it, "
                                              "or mount a folder above it.")
                                          .arg(inFolder ? "/games/Ann's; Mount" : "A;B"));
            EXPECT_NE(mount.result(), QDialog::Accepted);
            mount.btCANCEL->click();
        });
        frame.btAdd->click();
        EXPECT_TRUE(frame.Entries().empty()) << field;
    }
}

TEST_F(Mounts, BrowseAsksForAFileForImagesAndAFolderOtherwise) {
    TfrmMount dialog;
    TScriptedInteraction ui;
    // The answers are used in this order, one for each click on Browse; the empty file name stands
    // for a cancelled dialog.
    ui.AnswerFolder("/media/floppy").AnswerOpenFile("/iso/x.iso").AnswerOpenFile("");
    dialog.cbMountType->setCurrentText("Floppy");
    dialog.btBrowse->click();
    EXPECT_EQ(dialog.EditFolder->text(), "/media/floppy");
    dialog.cbMountType->setCurrentText("Image");
    dialog.btBrowse->click();
    EXPECT_EQ(dialog.EditFolder->text(), "/iso/x.iso");
    // The filter must not be "*.*", which would hide names without a dot.
    EXPECT_EQ(ui.Last().file.filter, "All Files (*)") << "names without a dot are files too";
    EXPECT_EQ(ui.Last().file.title, "Enter file name");
    dialog.btBrowse->click();
    EXPECT_EQ(dialog.EditFolder->text(), "/iso/x.iso") << "cancel leaves the folder";
}

TEST_F(Mounts, Screenshots) {
    TFrameMount frame;
    frame.SetEntries(
        {{"/home/me/dos/games", "Drive", "C", "false", ""}, {"/media/cdrom", "CDROM", "D", "true", "GAMECD"}});
    frame.resize(520, 180);
    TfrmMount dialog;
    dialog.EditFolder->setText("/home/me/dos/games");
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    const QImage frameShot = frame.grab().toImage();
    const QImage dialogShot = dialog.grab().toImage();
    EXPECT_FALSE(frameShot.isNull());
    // The dialog must be at least as wide as its contents ask for, or captions would be cut off.
    EXPECT_GE(dialogShot.width(), dialog.sizeHint().width());
    // The pictures are made and checked in any case and saved only when the variable names a
    // folder.
    if (!target.isEmpty()) {
        frameShot.save(target + "/mount-frame.png");
        dialogShot.save(target + "/mount-dialog.png");
    }
}

} // namespace
