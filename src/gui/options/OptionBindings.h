#pragma once

#include <QString>
#include <vector>

class QWidget;
class TUseIni;
struct TStore;

// How one control of the option pages meets one key of a settings file.
enum class TWay {
    Switch,         // check box as "true"/"false"
    InvertedSwitch, // check box as the opposite "true"/"false"
    Flag,           // check box as "1"/"0"
    Text,           // the box shows the stored text, whatever it is
    Select,         // the list entry equal to the stored text (case ignored), else the first one
    Memo,           // multi-line text, stored with "[10]"/"[13]"
    Constant,       // no control: always stored as the default
    Captures,       // no control: the store's capture folder
    RealPort,       // position 1 to 4 in the list of the physical comport
    Priority,       // the two priority groups as "active,inactive"
    PageIndex,      // the index of the page shown; stored only
    CaptureFolder,  // the capture folder's box; absent: the store's capture folder
};

struct TBinding {
    const char* control; // objectName below the root widget; none for constants
    const char* section;
    const char* key;
    TWay way;
    const char* absent; // shown when the key is absent; stored for constants
};

// The keys of the option pages, in the order they are stored (and first appear in a new file).
const std::vector<TBinding>& PageBindingsBeforeSound();
const std::vector<TBinding>& MidiBindings();
const std::vector<TBinding>& SoundBlasterBindings();
const std::vector<TBinding>& GusBindings();
const std::vector<TBinding>& SpeakerBindings();
const std::vector<TBinding>& PageBindingsAfterSound();

// The profile editor's own keys, and those of the game information frame.
const std::vector<TBinding>& ProfileBindings();
const std::vector<TBinding>& GameInfoBindings();

// Moves the bound values between the file and the controls found below `root`; a capture folder
// left unchosen is the store's.
void LoadBindings(QWidget* root, const TUseIni& ini, const std::vector<TBinding>& bindings, const TStore& store);
void StoreBindings(QWidget* root, TUseIni& ini, const std::vector<TBinding>& bindings, const TStore& store);

// "lowest" 0, "normal" 1, "higher" 2, "highest" 3 (exact words); any other word: the default.
int PriorityIndex(const QString& word, int defaultIndex);
