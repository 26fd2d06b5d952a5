#include "gui/options/SettingsObject.h"

#include "core/profiles/ConfWriter.h"
#include "core/profiles/MountEntry.h"
#include "gui/options/OptionsDialog.h"
#include "gui/options/mounts/MountFrame.h"
#include "gui/options/sound/GusFrame.h"
#include "gui/options/sound/MidiFrame.h"
#include "gui/options/sound/SoundBlasterFrame.h"
#include "gui/options/sound/SpeakersFrame.h"

TBaseClassMount::TBaseClassMount(const QString& fileName, const TStore& store)
    : m_store(store), m_fileName(fileName), m_ini(std::make_unique<TUseIni>(fileName)) {}

TBaseClassMount::~TBaseClassMount() = default;

void TBaseClassMount::Rebind(const QString& fileName) {
    m_fileName = fileName;
    m_ini = std::make_unique<TUseIni>(fileName);
}

void TBaseClassMount::LoadForm(TfrmBaseOptions& form) {
    form.Options().Load(TRowGroup::BeforeSound, *m_ini, m_store);
    LoadMIDI(*form.FrameMIDI1);
    LoadSoundBlaster(*form.FrameSoundBlaster1);
    LoadGUS(*form.FrameGUS1);
    LoadSpeakers(*form.FrameSpeakers1);
    LoadMounts(*form.FrameMount1);
    form.Options().Load(TRowGroup::AfterMounts, *m_ini, m_store);
    form.UpdateDependentControls(); // as the check boxes' clicks would
}

void TBaseClassMount::StoreForm(TfrmBaseOptions& form, bool save) {
    form.Options().Store(TRowGroup::BeforeSound, *m_ini, m_store);
    StoreMIDI(*form.FrameMIDI1);
    StoreSoundBlaster(*form.FrameSoundBlaster1);
    StoreGUS(*form.FrameGUS1);
    StoreSpeakers(*form.FrameSpeakers1);
    StoreMounts(*form.FrameMount1);
    form.Options().Store(TRowGroup::AfterMounts, *m_ini, m_store);
    if (save)
        m_ini->UpdateFile();
}

void TBaseClassMount::LoadMounts(TFrameMount& frame) const { frame.SetEntries(ReadMountEntries(*m_ini)); }

void TBaseClassMount::StoreMounts(const TFrameMount& frame) { PutMountEntries(*m_ini, frame.Entries()); }

void TBaseClassMount::LoadSoundBlaster(TFrameSoundBlaster& frame) const {
    frame.Options().Load(TRowGroup::SoundBlaster, *m_ini, m_store);
}

void TBaseClassMount::LoadGUS(TFrameGUS& frame) const { frame.Options().Load(TRowGroup::GUS, *m_ini, m_store); }

void TBaseClassMount::LoadMIDI(TFrameMIDI& frame) const { frame.Options().Load(TRowGroup::MIDI, *m_ini, m_store); }

void TBaseClassMount::LoadSpeakers(TFrameSpeakers& frame) const {
    frame.Options().Load(TRowGroup::Speakers, *m_ini, m_store);
}

void TBaseClassMount::StoreSoundBlaster(TFrameSoundBlaster& frame) {
    frame.Options().Store(TRowGroup::SoundBlaster, *m_ini, m_store);
}

void TBaseClassMount::StoreGUS(TFrameGUS& frame) { frame.Options().Store(TRowGroup::GUS, *m_ini, m_store); }

void TBaseClassMount::StoreMIDI(TFrameMIDI& frame) { frame.Options().Store(TRowGroup::MIDI, *m_ini, m_store); }

void TBaseClassMount::StoreSpeakers(TFrameSpeakers& frame) {
    frame.Options().Store(TRowGroup::Speakers, *m_ini, m_store);
}

void TBaseClassMount::ApplyCustomSettings(const QString& targetFile) const {
    ::ApplyCustomSettings(*m_ini, targetFile);
}
