/*
 * Ties the controls of the option forms to keys of an ini file by tables, and moves values both
 * ways with one loop each. A row names a control, a section, a key, a way of converting and a
 * default text; LoadBindings and StoreBindings choose their branch by the way. Controls are looked
 * up by object name under the given root, so renaming a widget means changing its row too. Some
 * rows have no control and store a fixed text, the store's folder or the form's priorities.
 */
#include "gui/options/OptionBindings.h"

#include "core/settings/TextTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "gui/common/WidgetTools.h"
#include "gui/options/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// The position of a word is the index exchanged with the form, so the order must match the form's
// choices. PriorityIndex counts on four entries.
const char* const kPriorityWords[] = {"lowest", "normal", "higher", "highest"};

// Searches all descendants of root for this name and type; the name must match in case. The
// assertion works only in debug builds and callers use the result directly, so each table row
// needs a matching widget on the form it is used with.
template <typename T>
T* control(QWidget* root, const TBinding& binding) {
    T* found = root->findChild<T*>(QString::fromLatin1(binding.control));
    Q_ASSERT_X(found, "OptionBindings", binding.control);
    return found;
}

// A row read through here must name a combo box or a line edit, since whatever is not the first is
// taken to be the second.
QString boxText(QWidget* root, const TBinding& binding) {
    QWidget* widget = control<QWidget>(root, binding);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    return qobject_cast<QLineEdit*>(widget)->text();
}

void setBoxText(QWidget* root, const TBinding& binding, const QString& text) {
    QWidget* widget = control<QWidget>(root, binding);
    // setEditText affects only an editable combo box. Boxes with a fixed choice therefore belong
    // to the Select way, which goes through SelectComboText.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setEditText(text);
    else
        qobject_cast<QLineEdit*>(widget)->setText(text);
}

// Priority rows need the options form itself as root, not one of its pages, because the priorities
// are read and set through its methods.
TfrmBaseOptions* optionsForm(QWidget* root) {
    auto* form = qobject_cast<TfrmBaseOptions*>(root);
    Q_ASSERT(form);
    return form;
}

} // namespace

// The comparison is case-sensitive: "normal" gives 1, while "Normal", an unknown word or an empty
// one gives defaultIndex.
int PriorityIndex(const QString& word, int defaultIndex) {
    for (int i = 0; i < 4; ++i)
        if (word == QLatin1String(kPriorityWords[i]))
            return i;
    return defaultIndex;
}

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. For a Constant row the last text is not a default but the value written at every store.
// The default "higher,normal" agrees with the fallbacks 2 and 1 in LoadBindings.
const std::vector<TBinding>& PageBindingsBeforeSound() {
    static const std::vector<TBinding> bindings = {
        {"cbCloseDBAfterExit", "Extra", "CloseOnExit", TWay::Flag, "0"},
        {"cbFullscreen", "sdl", "fullscreen", TWay::Switch, "false"},
        {"cbDoubleBuffer", "sdl", "fulldouble", TWay::Switch, "false"},
        {"cbFullfixed", "sdl", "fullfixed", TWay::Switch, "false"},
        {"cbResolution", "sdl", "fullresolution", TWay::Select, ""},
        {"cbRender", "sdl", "output", TWay::Select, "surface"},
        {"cbHwscaling", "sdl", "hwscale", TWay::Text, "1.00"},
        {"cbAutoLock", "sdl", "autolock", TWay::Switch, "false"},
        {"cbMouseSense", "sdl", "sensitivity", TWay::Text, "100"},
        {nullptr, "sdl", "waitonerror", TWay::Constant, "true"},
        {nullptr, "sdl", "priority", TWay::Priority, "higher,normal"},
        {nullptr, "sdl", "mapperfile", TWay::Constant, "mapper.txt"},
        {nullptr, "dosbox", "language", TWay::Constant, ""},
        {"cbMachine", "dosbox", "machine", TWay::Select, "vga"},
        {nullptr, "dosbox", "captures", TWay::Captures, ""},
        {"cbMemory", "dosbox", "memsize", TWay::Text, "16"},
        {"cbFrameSkip", "render", "frameskip", TWay::Text, "0"},
        {"cbAspect", "render", "aspect", TWay::Switch, "false"},
        {"cbScale", "render", "scaler", TWay::Select, "normal2x"},
        {"cbCore", "cpu", "core", TWay::Select, "normal"},
        {"cbCycles", "cpu", "cycles", TWay::Text, "3000"},
        {"EditUp", "cpu", "cycleup", TWay::Text, "500"},
        {"EditDown", "cpu", "cycledown", TWay::Text, "20"},
        {"cbEnableSound", "mixer", "nosound", TWay::InvertedSwitch, "false"},
        {"cbMainRate", "mixer", "rate", TWay::Select, "22050"},
        {"cbBlockSize", "mixer", "blocksize", TWay::Select, "2048"},
        {"EditPrebuffer", "mixer", "prebuffer", TWay::Text, "10"},
    };
    return bindings;
}

// An empty default, as for the config text, shows an empty edit when the key is absent.
const std::vector<TBinding>& MidiBindings() {
    static const std::vector<TBinding> bindings = {
        {"cbEnableMPU", "midi", "mpu401", TWay::Switch, "true"},
        {"cbInteligent", "midi", "intelligent", TWay::Switch, "true"},
        {"cbMidiDevice", "midi", "device", TWay::Select, "Default"},
        {"EditMidiConfig", "midi", "config", TWay::Text, ""},
    };
    return bindings;
}

// Addresses, interrupts and rates are handled as text, so "220" is shown and written as it stands,
// with no number conversion.
const std::vector<TBinding>& SoundBlasterBindings() {
    static const std::vector<TBinding> bindings = {
        {"cbSBType", "sblaster", "type", TWay::Select, "sb16"},
        {"cbSBAddress", "sblaster", "base", TWay::Select, "220"},
        {"cbSBIrq", "sblaster", "irq", TWay::Select, "7"},
        {"cbSBDMA", "sblaster", "dma", TWay::Select, "1"},
        {"cbSBHDMA", "sblaster", "hdma", TWay::Select, "5"},
        {"cbMixer", "sblaster", "mixer", TWay::Switch, "true"},
        {"cbOPLMode", "sblaster", "oplmode", TWay::Select, "auto"},
        {"cbOPLRate", "sblaster", "oplrate", TWay::Select, "22050"},
    };
    return bindings;
}

// Key names repeat between sections: "base" is 240 here and 220 under sblaster, so a value is
// identified by section and key together. The doubled backslash is C++ escaping; the path has a
// single one.
const std::vector<TBinding>& GusBindings() {
    static const std::vector<TBinding> bindings = {
        {"cbEnableGus", "gus", "gus", TWay::Switch, "true"},
        {"cbGUSRate", "gus", "rate", TWay::Select, "22050"},
        {"cbGUSAddress", "gus", "base", TWay::Select, "240"},
        {"cbIrq1", "gus", "irq1", TWay::Select, "5"},
        {"cbIRQ2", "gus", "irq2", TWay::Select, "5"},
        {"cbDMA1", "gus", "dma1", TWay::Select, "1"},
        {"cbDMA2", "gus", "dma2", TWay::Select, "1"},
        {"EditUltraDir", "gus", "ultradir", TWay::Text, "C:\\ULTRASND"},
    };
    return bindings;
}

// DOSBox keeps the PC speaker, Tandy and Disney settings in one section, so all four rows share
// "speaker".
const std::vector<TBinding>& SpeakerBindings() {
    static const std::vector<TBinding> bindings = {
        {"cbEnablePCS", "speaker", "pcspeaker", TWay::Switch, "true"},
        {"cbPCSRate", "speaker", "pcrate", TWay::Select, "22050"},
        {"cbTandyRate", "speaker", "tandyrate", TWay::Select, "22050"},
        {"cbEnableDisney", "speaker", "disney", TWay::Switch, "true"},
    };
    return bindings;
}

// The "1" in the realport row is not used when loading: the RealPort branch has its own default of
// 1, and both have to be changed together.
const std::vector<TBinding>& PageBindingsAfterSound() {
    static const std::vector<TBinding> bindings = {
        {"cbXMS", "dos", "xms", TWay::Switch, "true"},
        {"cbEMS", "dos", "ems", TWay::Switch, "true"},
        {"cbEnableModem", "modem", "modem", TWay::Switch, "false"},
        {"EditPortNr", "modem", "listenport", TWay::Text, "23"},
        {"cbComportModem", "modem", "comport", TWay::Select, "COM2"},
        {"cbEnableDirectSerial", "directserial", "directserial", TWay::Switch, "false"},
        {"cbComportDC", "directserial", "Comport", TWay::Select, "COM1"},
        {"cbComportDCReal", "directserial", "realport", TWay::RealPort, "1"},
        {"cbBPS", "directserial", "defaultbps", TWay::Select, "1200"},
        {"cbParity", "directserial", "parity", TWay::Select, "N"},
        {"cbByteSize", "directserial", "bytesize", TWay::Select, "8"},
        {"cbStopBit", "directserial", "stopbit", TWay::Select, "1"},
        {"cbEnableIPX", "ipx", "ipx", TWay::Switch, "false"},
        {"mCustomSettings", "Extra", "CustomSettings", TWay::Memo, ""},
        {"cbSync", "Extra", "SyncUpDown", TWay::Flag, "0"},
    };
    return bindings;
}

// The captures row writes the same section and key as the Captures row in PageBindingsBeforeSound.
// When both tables are stored into one ini, the table stored last decides the folder. The Tab row
// is written by StoreBindings but not applied by LoadBindings.
const std::vector<TBinding>& ProfileBindings() {
    static const std::vector<TBinding> bindings = {
        {"EditSetupEXE", "Extra", "Setup", TWay::Text, ""},
        {"EditGameExe", "Extra", "Exe", TWay::Text, ""},
        {"cbloadfix", "Extra", "Loadhigh", TWay::Flag, "0"},
        {"pcOptions", "Extra", "Tab", TWay::PageIndex, "0"},
        {"cbOverrideMounting", "Extra", "OverrideMount", TWay::Flag, "0"},
        {"cbOverrideGameStart", "Extra", "Overridegamestart", TWay::Flag, "0"},
        {"mAutoexec", "Extra", "autoexec", TWay::Memo, ""},
        {"EditGamePara", "Extra", "GameParameters", TWay::Text, ""},
        {"EditSetupPara", "Extra", "SetupParameters", TWay::Text, ""},
        {"EditLoadFixMem", "Extra", "LoadFixVal", TWay::Text, "64"},
        {"EditCaptionFolder", "dosbox", "captures", TWay::CaptureFolder, ""},
    };
    return bindings;
}

// The year is plain text like the other fields, so it is not checked to be a number.
const std::vector<TBinding>& GameInfoBindings() {
    static const std::vector<TBinding> bindings = {
        {"cbGenre", "ExtraInfo", "Genre", TWay::Text, ""},
        {"cbDev", "ExtraInfo", "Developer", TWay::Text, ""},
        {"cbPub", "ExtraInfo", "Publisher", TWay::Text, ""},
        {"cbYear", "ExtraInfo", "Year", TWay::Text, ""},
        {"mNotes", "ExtraInfo", "Notes", TWay::Memo, ""},
    };
    return bindings;
}

// Fills the controls from the ini, row by row, with the row's default text where a key is absent.
// The ini itself is not changed.
void LoadBindings(QWidget* root, const TUseIni& ini, const std::vector<TBinding>& bindings, const TStore& store) {
    for (const TBinding& binding : bindings) {
        const QString section = QString::fromLatin1(binding.section);
        const QString key = QString::fromLatin1(binding.key);
        const QString absent = QString::fromLatin1(binding.absent);
        switch (binding.way) {
        case TWay::Switch:
            control<QCheckBox>(root, binding)->setChecked(ini.ReadTextBool(section, key, absent));
            break;
        case TWay::InvertedSwitch:
            // The default is inverted along with the value: an absent "nosound" reads as false, so
            // the sound box is checked.
            control<QCheckBox>(root, binding)->setChecked(!ini.ReadTextBool(section, key, absent));
            break;
        case TWay::Flag:
            // Only the default text "1" counts as true; "0" or anything else leaves the box
            // unchecked when the key is absent.
            control<QCheckBox>(root, binding)->setChecked(ini.ReadBool(section, key, absent == QLatin1String("1")));
            break;
        case TWay::Text:
            setBoxText(root, binding, ini.ReadString(section, key, absent));
            break;
        case TWay::Select:
            SelectComboText(control<QComboBox>(root, binding), ini.ReadString(section, key, absent));
            break;
        case TWay::Memo:
            // Line breaks are kept encoded in the ini, where a value has to fit on one line.
            // Decoding gives "\r\n", which is reduced to the "\n" that QPlainTextEdit works with.
            control<QPlainTextEdit>(root, binding)->setPlainText(
                DecodeLineBreaks(ini.ReadString(section, key, absent)).replace(QLatin1String("\r\n"), QLatin1String("\n")));
            break;
        case TWay::RealPort: {
            // A port outside 1 to 4 leaves the box without a selection.
            QComboBox* box = control<QComboBox>(root, binding);
            // Ports count from 1 and box positions from 0: port 3 selects position 2. With four
            // entries, port 5 gives position 4, which is out of range and becomes -1.
            const int position = ini.ReadInteger(section, key, 1) - 1;
            box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
            break;
        }
        case TWay::Priority: {
            // "higher,normal" sets 2 for the active and 1 for the inactive window. If the second
            // word is missing, as in "highest", the inactive one falls back to 1.
            const TDynStrArray words = SplitText(ini.ReadString(section, key, absent), QLatin1Char(','));
            optionsForm(root)->SetPriorityIndex(true, PriorityIndex(words.value(0), 2));
            optionsForm(root)->SetPriorityIndex(false, PriorityIndex(words.value(1), 1));
            break;
        }
        case TWay::CaptureFolder:
            // The default is the store's folder, not the row's own text.
            setBoxText(root, binding, ini.ReadString(section, key, store.CaptureFolder()));
            break;
        // Nothing is shown for these: the first two have no control, and the stored page index is
        // not applied here.
        case TWay::Constant:
        case TWay::Captures:
        case TWay::PageIndex:
            break;
        }
    }
}

// Writes every row, also those whose value equals the default, so the ini afterwards holds each
// key of the table. The branches must stay the reverse of those in LoadBindings, or a value would
// change by being loaded and stored.
void StoreBindings(QWidget* root, TUseIni& ini, const std::vector<TBinding>& bindings, const TStore& store) {
    for (const TBinding& binding : bindings) {
        const QString section = QString::fromLatin1(binding.section);
        const QString key = QString::fromLatin1(binding.key);
        switch (binding.way) {
        case TWay::Switch:
            ini.PutTextBool(section, key, control<QCheckBox>(root, binding)->isChecked());
            break;
        case TWay::InvertedSwitch:
            ini.PutTextBool(section, key, !control<QCheckBox>(root, binding)->isChecked());
            break;
        case TWay::Flag:
            ini.PutBool(section, key, control<QCheckBox>(root, binding)->isChecked());
            break;
        case TWay::Text:
        case TWay::Select:
        case TWay::CaptureFolder:
            // For a combo box this is the visible text, not an index, so reordering a box's
            // entries does not change what stored values mean.
            ini.PutString(section, key, boxText(root, binding));
            break;
        case TWay::PageIndex:
            ini.PutInteger(section, key, control<QTabWidget>(root, binding)->currentIndex());
            break;
        case TWay::Memo:
            // The steps of loading in reverse order: first "\n" becomes "\r\n", then the breaks
            // are encoded.
            ini.PutString(section, key,
                          EncodeLineBreaks(control<QPlainTextEdit>(root, binding)->toPlainText().replace(
                              QLatin1Char('\n'), QLatin1String("\r\n"))));
            break;
        case TWay::Constant:
            // Replaces whatever the key held; "waitonerror", for example, becomes "true" at each
            // store.
            ini.PutString(section, key, QString::fromLatin1(binding.absent));
            break;
        case TWay::Captures:
            ini.PutString(section, key, store.CaptureFolder());
            break;
        case TWay::RealPort:
            // A box without a selection has index -1 and is stored as port 0, which loads as no
            // selection again.
            ini.PutInteger(section, key, control<QComboBox>(root, binding)->currentIndex() + 1);
            break;
        case TWay::Priority: {
            const int active = optionsForm(root)->PriorityIndex(true);
            const int inactive = optionsForm(root)->PriorityIndex(false);
            // qMax keeps a negative index from reading before the start of the array; such a
            // priority is stored as "lowest". Indexes 2 and 1 give "higher,normal", with the
            // active window's word first, as LoadBindings expects.
            ini.PutString(section, key,
                          QString::fromLatin1(kPriorityWords[qMax(active, 0)]) + QLatin1Char(',') +
                              QString::fromLatin1(kPriorityWords[qMax(inactive, 0)]));
            break;
        }
        }
    }
}
