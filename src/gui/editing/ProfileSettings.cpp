#include "gui/editing/ProfileSettings.h"

#include "core/profiles/ConfWriter.h"
#include "core/settings/TextTools.h"
#include "core/settings/FileTools.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/options/OptionBindings.h"

#include <QFileInfo>
#include <QLineEdit>

void TProfile::LoadForm(TfrmBaseOptions& form) {
    TBaseClassMount::LoadForm(form);
    auto* editor = qobject_cast<TfrmProfileEditor*>(&form);
    if (!editor)
        return;
    LoadBindings(editor, Ini(), ProfileBindings(), Store());
    LoadGameInfo(*editor->FrameGameInfo1);
}

void TProfile::StoreForm(TfrmBaseOptions& form, bool save) {
    TBaseClassMount::StoreForm(form, false);
    if (auto* editor = qobject_cast<TfrmProfileEditor*>(&form)) {
        StoreBindings(editor, Ini(), ProfileBindings(), Store());
        StoreGameInfo(*editor->FrameGameInfo1);
        const QString captures = editor->EditCaptionFolder->text();
        if (!captures.isEmpty() && !QFileInfo(captures).isDir())
            ForceFolder(captures);
    }
    if (save)
        Ini().UpdateFile();
}

void TProfile::LoadGameInfo(TFrameGameInfo& frame) const { LoadBindings(&frame, Ini(), GameInfoBindings(), Store()); }

void TProfile::StoreGameInfo(TFrameGameInfo& frame) { StoreBindings(&frame, Ini(), GameInfoBindings(), Store()); }

void TProfile::WriteConf(bool forSetup) { ::WriteConf(Ini(), forSetup); }

void TProfile::BuildAutoexec(QStringList& lines, bool forSetup) const { ::BuildAutoexec(Ini(), lines, forSetup); }
