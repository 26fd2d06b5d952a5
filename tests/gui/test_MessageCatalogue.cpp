/*
 * Checks the catalogue of message texts, a hidden widget with one label for each text, and that
 * ShowMessage reads the label at the moment of showing. A text changed on the label, as for a
 * translation, therefore reaches the user.
 */
#include "gui/common/MessageCatalogue.h"
#include "support/ScriptedInteraction.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(Catalogue, HoldsTheThirtyEightLabelsAsHiddenLabels) {
    TMisc misc;
    EXPECT_EQ(misc.objectName(), "Misc");
    EXPECT_EQ(misc.windowTitle(), "Misc");
    EXPECT_FALSE(misc.isVisible());
    const QList<QLabel*> labels = misc.findChildren<QLabel*>();
    EXPECT_EQ(labels.size(), 38);
    // The declared count must match the labels really created, so a new message changes both
    // numbers here.
    EXPECT_EQ(TMisc::LabelCount(), 38);
    EXPECT_EQ(misc.findChild<QLabel*>("Title_RenameProfile")->text(), "Rename Profile");
    EXPECT_EQ(misc.findChild<QLabel*>("con_NoMounts")->text(),
              "You have not configured any mounts. Without mounts a game cannot start. Continue anyway?");
    EXPECT_EQ(misc.Text(TMsg::inf_dosboxConfNotFound), "dosbox.conf not found in DOSBox folder");
    EXPECT_EQ(TMisc::LabelName(TMsg::war_NameAlreadyExists), "war_NameAlreadyExists");
}

TEST(Catalogue, TextsAreReadFromTheLabelsWhenShown) {
    TMisc misc;
    // ShowMessage is given no catalogue, so the one made here has to be the current one or the
    // changed label below would not be seen.
    ASSERT_EQ(&Misc(), &misc);
    misc.findChild<QLabel*>("inf_MountSelect")->setText("Choisissez un dossier");
    TScriptedInteraction ui;
    // The answers are used in this order: OK for the information, Cancel for the question.
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Cancel);
    EXPECT_EQ(ShowMessage(TMsgKind::Information, TMsg::inf_MountSelect), QMessageBox::Ok);
    EXPECT_EQ(ui.Last().text, "Choisissez un dossier");
    EXPECT_EQ(ui.Last().title, "Information");
    EXPECT_EQ(ui.Last().buttons, QMessageBox::Ok);
    EXPECT_EQ(ShowMessage(TMsgKind::Confirmation, TMsg::con_ClearAllMounts, QMessageBox::Ok | QMessageBox::Cancel),
              QMessageBox::Cancel);
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Confirmation);
    EXPECT_EQ(ui.Last().text, "Clear All Mounts?");
}

} // namespace
