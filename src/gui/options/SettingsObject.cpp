#include "gui/options/SettingsObject.h"

#include "core/profiles/ConfWriter.h"
#include "core/profiles/MountEntry.h"
#include "gui/options/OptionBindings.h"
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
    LoadBindings(&form, *m_ini, PageBindingsBeforeSound(), m_store);
    LoadMIDI(*form.FrameMIDI1);
    LoadSoundBlaster(*form.FrameSoundBlaster1);
    LoadGUS(*form.FrameGUS1);
    LoadSpeakers(*form.FrameSpeakers1);
    LoadMounts(*form.FrameMount1);
    LoadBindings(&form, *m_ini, PageBindingsAfterSound(), m_store);
    form.UpdateDependentControls(); // as the check boxes' clicks would
}

void TBaseClassMount::StoreForm(TfrmBaseOptions& form, bool save) {
    StoreBindings(&form, *m_ini, PageBindingsBeforeSound(), m_store);
    StoreMIDI(*form.FrameMIDI1);
    StoreSoundBlaster(*form.FrameSoundBlaster1);
    StoreGUS(*form.FrameGUS1);
    StoreSpeakers(*form.FrameSpeakers1);
    StoreMounts(*form.FrameMount1);
    StoreBindings(&form, *m_ini, PageBindingsAfterSound(), m_store);
    if (save)
        m_ini->UpdateFile();
}

void TBaseClassMount::LoadMounts(TFrameMount& frame) const { frame.SetEntries(ReadMountEntries(*m_ini)); }

void TBaseClassMount::StoreMounts(const TFrameMount& frame) { PutMountEntries(*m_ini, frame.Entries()); }

void TBaseClassMount::LoadSoundBlaster(TFrameSoundBlaster& frame) const { LoadBindings(&frame, *m_ini, SoundBlasterBindings(), m_store); }
void TBaseClassMount::LoadGUS(TFrameGUS& frame) const { LoadBindings(&frame, *m_ini, GusBindings(), m_store); }
void TBaseClassMount::LoadMIDI(TFrameMIDI& frame) const { LoadBindings(&frame, *m_ini, MidiBindings(), m_store); }
void TBaseClassMount::LoadSpeakers(TFrameSpeakers& frame) const { LoadBindings(&frame, *m_ini, SpeakerBindings(), m_store); }
void TBaseClassMount::StoreSoundBlaster(TFrameSoundBlaster& frame) { StoreBindings(&frame, *m_ini, SoundBlasterBindings(), m_store); }
void TBaseClassMount::StoreGUS(TFrameGUS& frame) { StoreBindings(&frame, *m_ini, GusBindings(), m_store); }
void TBaseClassMount::StoreMIDI(TFrameMIDI& frame) { StoreBindings(&frame, *m_ini, MidiBindings(), m_store); }
void TBaseClassMount::StoreSpeakers(TFrameSpeakers& frame) { StoreBindings(&frame, *m_ini, SpeakerBindings(), m_store); }

void TBaseClassMount::ApplyCustomSettings(const QString& targetFile) const {
    ::ApplyCustomSettings(*m_ini, targetFile);
}
