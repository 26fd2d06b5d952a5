/*
 * Moves a profile's settings between its ini file and the forms that edit them. The base class
 * deals with the shared option pages, and a form that proves to be a profile editor has its extra
 * pages moved as well.
 */
#include "gui/editing/ProfileSettings.h"
#include "gui/editing/DOSBoxChoice.h"

#include "core/profiles/ConfWriter.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"

void TProfile::LoadForm(TfrmBaseOptions& form) {
    TBaseClassMount::LoadForm(form);
    auto* editor = qobject_cast<TfrmProfileEditor*>(&form);
    if (!editor)
        return;
    editor->Options().Load(TRowGroup::ProfileEditor, Ini(), Store());
    editor->cbDOSBox->Load(Ini());
    LoadGameInfo(*editor->FrameGameInfo1);
}

void TProfile::StoreForm(TfrmBaseOptions& form, bool save) {
    // The base class is told not to save: the editor's values go into the ini only below, and the
    // one UpdateFile at the end covers both.
    TBaseClassMount::StoreForm(form, false);
    if (auto* editor = qobject_cast<TfrmProfileEditor*>(&form)) {
        editor->Options().Store(TRowGroup::ProfileEditor, Ini(), Store());
        editor->cbDOSBox->Store(Ini());
        StoreGameInfo(*editor->FrameGameInfo1);
    }
    if (save)
        Ini().UpdateFile();
}

void TProfile::LoadGameInfo(TFrameGameInfo& frame) const { frame.Options().Load(TRowGroup::GameInfo, Ini(), Store()); }

void TProfile::StoreGameInfo(TFrameGameInfo& frame) { frame.Options().Store(TRowGroup::GameInfo, Ini(), Store()); }

void TProfile::WriteConf(bool forSetup) { ::WriteConf(Ini(), forSetup, Store()); }

void TProfile::BuildAutoexec(QStringList& lines, bool forSetup) const { ::BuildAutoexec(Ini(), lines, forSetup); }
