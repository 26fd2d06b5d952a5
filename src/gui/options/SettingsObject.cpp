/*
 * Copies option values between one TUseIni and the controls of an options dialog. Loading and
 * storing walk the row groups in the same order: the groups before sound, the sound frames, the
 * mounts, then the remaining pages. Stored values go into the TUseIni first, and UpdateFile runs
 * only when the caller of StoreForm asks for it.
 */
#include "gui/options/SettingsObject.h"

#include "core/profiles/ConfWriter.h"
#include "core/profiles/MountEntry.h"
#include "gui/common/OptionControls.h"
#include "gui/options/OptionsDialog.h"
#include "gui/options/mounts/MountFrame.h"

#include <algorithm>

TBaseClassMount::TBaseClassMount(const QString& fileName, const TStore& store)
    : m_store(store), m_fileName(fileName), m_ini(std::make_unique<TUseIni>(fileName)) {}

TBaseClassMount::~TBaseClassMount() = default;

// Replaces the TUseIni, so a reference taken from Ini() before this call is no longer valid after
// it.
void TBaseClassMount::Rebind(const QString& fileName) {
    m_fileName = fileName;
    m_ini = std::make_unique<TUseIni>(fileName);
}

void TBaseClassMount::LoadForm(TfrmBaseOptions& form) {
    form.Options().Load(TRowGroup::BeforeSound, *m_ini, m_store);
    LoadFrames(form.SoundFrames(), *form.FrameMount1);
    form.Options().Load(TRowGroup::AfterMounts, *m_ini, m_store);
    form.Options().Load(TRowGroup::NewerDOSBox, *m_ini, m_store);
    // Has to come last, because it works from the check boxes that the loads above have just set.
    form.UpdateDependentControls(); // as the check boxes' clicks would
}

void TBaseClassMount::StoreForm(TfrmBaseOptions& form, bool save) {
    form.Options().Store(TRowGroup::BeforeSound, *m_ini, m_store);
    StoreFrames(form.SoundFrames(), *form.FrameMount1);
    form.Options().Store(TRowGroup::AfterMounts, *m_ini, m_store);
    form.Options().Store(TRowGroup::NewerDOSBox, *m_ini, m_store);
    if (save)
        m_ini->UpdateFile();
}

void TBaseClassMount::LoadMounts(TFrameMount& frame) const { frame.SetEntries(ReadMountEntries(*m_ini)); }

void TBaseClassMount::StoreMounts(const TFrameMount& frame) { PutMountEntries(*m_ini, frame.Entries()); }

namespace {

// The option groups that have frames of their own, in store order.
constexpr TRowGroup kFrameGroups[] = {TRowGroup::MIDI, TRowGroup::SoundBlaster, TRowGroup::GUS, TRowGroup::Speakers};

// The search result is dereferenced without a test for the end, so `frames` must hold a frame for
// each group in kFrameGroups. Their order in the list does not matter.
TOptionFrame& frameOf(const QList<TOptionFrame*>& frames, TRowGroup group) {
    return **std::find_if(frames.begin(), frames.end(),
                          [group](const TOptionFrame* frame) { return frame->Group() == group; });
}

} // namespace

void TBaseClassMount::LoadFrames(const QList<TOptionFrame*>& frames, TFrameMount& mounts) const {
    for (const TRowGroup group : kFrameGroups)
        frameOf(frames, group).Options().Load(group, *m_ini, m_store);
    LoadMounts(mounts);
}

// Follows kFrameGroups and not the order of `frames`, so the caller's list order cannot change the
// order in which keys are stored.
void TBaseClassMount::StoreFrames(const QList<TOptionFrame*>& frames, const TFrameMount& mounts) {
    for (const TRowGroup group : kFrameGroups)
        frameOf(frames, group).Options().Store(group, *m_ini, m_store);
    StoreMounts(mounts);
}

void TBaseClassMount::ApplyCustomSettings(const QString& targetFile) const {
    ::ApplyCustomSettings(*m_ini, targetFile);
}
