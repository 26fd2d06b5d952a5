/*
 * Builds a tabbed settings dialog and fits its lists, rows and pages to a chosen DOSBox version.
 * The constructor makes the pages first, then connects the closing buttons, and ends with
 * FollowDOSBox, which touches controls from several pages and so needs them all built. Execute
 * brings dependent controls in line with their check boxes, shows the dialog and reports through
 * m_accepted whether OK was taken. Controls are created through m_options under a TOptionId; the
 * sound frames hold option sets of their own, which FollowDOSBox reaches through SoundFrames.
 */
#include "gui/options/OptionsDialog.h"

#include "core/dosbox/Dialects.h"
#include "core/dosbox/SoundFonts.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/WidgetTools.h"
#include "gui/options/mounts/MountFrame.h"
#include "gui/options/sound/GusFrame.h"
#include "gui/options/sound/MidiFrame.h"
#include "gui/options/sound/SoundBlasterFrame.h"
#include "gui/options/sound/SpeakersFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormBuilder;

namespace {

// Appends a page to the end of `tabs`, so the order of calls fixes the page indexes. The object
// name matters as much as the pointer, because the bindings find controls by objectName below a
// root widget.
QWidget* page(QTabWidget* tabs, const char* name, const char* caption) {
    auto* widget = new QWidget(tabs);
    widget->setObjectName(QString::fromLatin1(name));
    tabs->addTab(widget, QString::fromUtf8(caption));
    return widget;
}

QGroupBox* group(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Makes a label that joins no layout and stays hidden, so it only carries text. Execute copies the
// window title from whichever label m_titleLabel points at.
QLabel* titleLabel(QWidget* parent, const char* name, const char* caption) {
    QLabel* label = Label(parent, name, caption);
    label->adjustSize();
    label->hide();
    return label;
}

} // namespace

// The order here is binding: pcOptions must exist before the build methods add their pages to it,
// and the main layout must exist before fitTabs reads its margins. The build calls give General
// index 0, Environment 1, Mounting 2, Sound 3, Communication 4, Custom Sets 5, Priority 6 and
// Newer DOSBox 7, until InsertPage shifts them.
TfrmBaseOptions::TfrmBaseOptions(const TStore& store, QWidget* parent) : QDialog(parent), m_store(store) {
    setObjectName(QStringLiteral("frmBaseOptions"));
    setWindowTitle(QStringLiteral("BaseOption"));
    TitleTemplateEditor = titleLabel(this, "TitleTemplateEditor", "Template Editor");
    TitleProfileEditor = titleLabel(this, "TitleProfileEditor", "Profile Editor");
    TitleDefaultConfig = titleLabel(this, "TitleDefaultConfig", "TitleDefaultConfig");

    pcOptions = new QTabWidget(this);
    pcOptions->setObjectName(QStringLiteral("pcOptions"));
    buildGeneral();
    buildEnvironment();
    buildMounting();
    buildSound();
    buildCommunication();
    buildCustomSettings();
    buildPriority();
    buildNewer(); // last: the stored index of the page shown keeps meaning the same page

    btOK = Button(this, "btOK", "OK");
    btOK->setDefault(true);
    btCancel = Button(this, "btCancel", "Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcOptions, 1);
    layout->addWidget(
        FormBuilder::Buttons(this, {{btOK, QDialogButtonBox::AcceptRole}, {btCancel, QDialogButtonBox::RejectRole}}));
    // Opens at 348 by 459 or larger: each dimension grows on its own if the layout asks for more.
    resize(QSize(348, 459).expandedTo(sizeHint()));
    fitTabs();

    // cyclesTaken runs first, and when it refuses, CanAccept is not called at all. If either says
    // no, the handler returns before accept(), so the dialog stays open with the user's entries
    // intact.
    ConnectGuarded(btOK, &QPushButton::clicked, this, [this] {
        if (!cyclesTaken() || !CanAccept())
            return;
        m_accepted = true;
        accept();
    });
    // Clears the flag explicitly. Closing with Escape does not come through here, which is why
    // Execute also resets m_accepted before showing the dialog.
    connect(btCancel, &QPushButton::clicked, this, [this] {
        m_accepted = false;
        reject();
    });
    // The priority has no single control made by m_options, since it is two groups of radio
    // buttons, so the dialog itself is registered under that id.
    m_options.Register(TOptionId::sdlPriority, this);
    // Without a version, nothing beyond DOSBox 0.74 is hidden and the option lists follow the
    // store's own DOSBox. This must come after the build calls because it uses the priority
    // groups, the sound frames and m_newerGroups.
    FollowDOSBox(std::nullopt);
}

void TfrmBaseOptions::buildGeneral() {
    tsGeneral = page(pcOptions, "tsGeneral", "General");
    cbCloseDBAfterExit = m_options.Check(TOptionId::cbCloseDBAfterExit, tsGeneral);
    cbFullscreen = m_options.Check(TOptionId::cbFullscreen, tsGeneral);
    cbAutoLock = m_options.Check(TOptionId::cbAutoLock, tsGeneral);
    cbDoubleBuffer = m_options.Check(TOptionId::cbDoubleBuffer, tsGeneral);
    cbFullfixed = m_options.Check(TOptionId::cbFullfixed, tsGeneral);
    cbAspect = m_options.Check(TOptionId::cbAspect, tsGeneral);
    cbMouseSense = m_options.Combo(TOptionId::cbMouseSense, tsGeneral);
    cbRender = m_options.Combo(TOptionId::cbRender, tsGeneral);
    cbResolution = m_options.Combo(TOptionId::cbResolution, tsGeneral);
    cbScale = m_options.Combo(TOptionId::cbScale, tsGeneral);
    cbHwscaling = m_options.Combo(TOptionId::cbHwscaling, tsGeneral);
    auto* layout = new QFormLayout(tsGeneral);
    layout->addRow(cbCloseDBAfterExit);
    auto* rule = new QFrame(tsGeneral);
    rule->setObjectName(QStringLiteral("Bevel1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addRow(rule);
    for (QCheckBox* check : {cbFullscreen, cbAutoLock, cbDoubleBuffer, cbFullfixed, cbAspect})
        layout->addRow(check);
    for (TOptionId box : {TOptionId::cbMouseSense, TOptionId::cbRender, TOptionId::cbResolution, TOptionId::cbScale,
                          TOptionId::cbHwscaling})
        m_options.AddRow(layout, box);
}

void TfrmBaseOptions::buildEnvironment() {
    tsEnv = page(pcOptions, "tsEnv", "Environment");
    QGroupBox* memory = group(tsEnv, "gbMemory", "Memory Settings");
    cbMemory = m_options.Combo(TOptionId::cbMemory, memory);
    cbXMS = m_options.Check(TOptionId::cbXMS, memory);
    cbEMS = m_options.Check(TOptionId::cbEMS, memory);
    auto* memoryLayout = new QFormLayout(memory);
    for (TOptionId control : {TOptionId::cbMemory, TOptionId::cbXMS, TOptionId::cbEMS})
        m_options.AddRow(memoryLayout, control);

    QGroupBox* cpu = group(tsEnv, "gbCPU", "CPU Settings");
    cbCycles = m_options.Combo(TOptionId::cbCycles, cpu);
    cbCycles->setMaxVisibleItems(15);
    EditUp = m_options.Edit(TOptionId::EditUp, cpu);
    EditDown = m_options.Edit(TOptionId::EditDown, cpu);
    cbSync = m_options.Check(TOptionId::cbSync, cpu);
    cbCore = m_options.Combo(TOptionId::cbCore, cpu);
    cbFrameSkip = m_options.Combo(TOptionId::cbFrameSkip, cpu);
    auto* cpuLayout = new QFormLayout(cpu);
    for (TOptionId control : {TOptionId::cbCycles, TOptionId::EditUp, TOptionId::EditDown, TOptionId::cbSync,
                              TOptionId::cbCore, TOptionId::cbFrameSkip})
        m_options.AddRow(cpuLayout, control);

    QGroupBox* display = group(tsEnv, "gbDisplay", "Display");
    cbMachine = m_options.Combo(TOptionId::cbMachine, display);
    auto* displayLayout = new QFormLayout(display);
    m_options.AddRow(displayLayout, TOptionId::cbMachine);

    auto* layout = new QVBoxLayout(tsEnv);
    layout->addWidget(memory);
    layout->addWidget(cpu);
    layout->addWidget(display);
    layout->addStretch();

    // While the two values are tied, Down is locked so that it cannot be edited away from Up. The
    // signal comes only when the check box changes, so UpdateDependentControls sets the state the
    // dialog opens with.
    connect(cbSync, &QCheckBox::toggled, this, [this] { EditDown->setEnabled(!cbSync->isChecked()); });
    // textChanged also fires when code sets the text, not just when the user types, so a value
    // loaded into Up passes through followUp too.
    connect(EditUp, &QLineEdit::textChanged, this, &TfrmBaseOptions::followUp);
}

// With "Sync Up/Down" on, Down shows what Up holds.
void TfrmBaseOptions::followUp() {
    // With the box checked, typing "20" in Up puts "20" in Down; unchecked, Down keeps its own
    // text.
    if (cbSync->isChecked())
        EditDown->setText(EditUp->text());
}

void TfrmBaseOptions::buildMounting() {
    tsMount = page(pcOptions, "tsMount", "Mounting");
    FrameMount1 = new TFrameMount(tsMount);
    FrameMount1->setObjectName(QStringLiteral("FrameMount1"));
    auto* layout = new QVBoxLayout(tsMount);
    layout->addWidget(FrameMount1);
}

void TfrmBaseOptions::buildSound() {
    tsSoundMain = page(pcOptions, "tsSoundMain", "Sound");
    auto* panel = new QWidget(tsSoundMain);
    panel->setObjectName(QStringLiteral("pnlSound"));
    cbEnableSound = m_options.Check(TOptionId::cbEnableSound, panel);
    cbMainRate = m_options.Combo(TOptionId::cbMainRate, panel);
    cbBlockSize = m_options.Combo(TOptionId::cbBlockSize, panel);
    EditPrebuffer = m_options.Edit(TOptionId::EditPrebuffer, panel);
    auto* panelLayout = new QFormLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    for (TOptionId control :
         {TOptionId::cbEnableSound, TOptionId::cbMainRate, TOptionId::cbBlockSize, TOptionId::EditPrebuffer})
        m_options.AddRow(panelLayout, control);

    pcSoundEX = new QTabWidget(tsSoundMain);
    pcSoundEX->setObjectName(QStringLiteral("pcSoundEX"));
    // Wraps a frame in a group box on a tab of its own, using the same caption for the tab and the
    // box. The stretch below the box keeps it at the top when the page is taller than the frame.
    const auto framePage = [this](const char* pageName, const char* caption, const char* groupName, QWidget* frame) {
        QWidget* soundPage = page(pcSoundEX, pageName, caption);
        QGroupBox* box = group(soundPage, groupName, caption);
        frame->setParent(box);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(frame);
        auto* pageLayout = new QVBoxLayout(soundPage);
        pageLayout->addWidget(box);
        pageLayout->addStretch();
    };
    // The frames start without a parent and have no owner until framePage calls setParent; from
    // then on the group box deletes them. A new frame must go through framePage as well, and into
    // SoundFrames if it is to follow the DOSBox version.
    FrameSoundBlaster1 = new TFrameSoundBlaster;
    FrameGUS1 = new TFrameGUS;
    FrameMIDI1 = new TFrameMIDI;
    FrameSpeakers1 = new TFrameSpeakers;
    FrameSoundBlaster1->setObjectName(QStringLiteral("FrameSoundBlaster1"));
    FrameGUS1->setObjectName(QStringLiteral("FrameGUS1"));
    FrameMIDI1->setObjectName(QStringLiteral("FrameMIDI1"));
    FrameSpeakers1->setObjectName(QStringLiteral("FrameSpeakers1"));
    framePage("tsSoundBlaster", "Sound Blaster", "gbSoundBlaster", FrameSoundBlaster1);
    framePage("tsGUS", "GUS", "gbGUS", FrameGUS1);
    framePage("tsMIDI", "MIDI", "gbMIDI", FrameMIDI1);
    framePage("tsMisc", "Misc", "gbMisc", FrameSpeakers1);

    auto* layout = new QVBoxLayout(tsSoundMain);
    layout->addWidget(panel);
    layout->addWidget(pcSoundEX, 1);
    connect(EditPrebuffer, &QLineEdit::textChanged, this, &TfrmBaseOptions::followUp);
}

// The check boxes that switch a group sit beside their group box, not in it. Inside, they would be
// disabled together with the group and could not turn it on again.
void TfrmBaseOptions::buildCommunication() {
    tsCommunication = page(pcOptions, "tsCommunication", "Communication");
    cbEnableModem = m_options.Check(TOptionId::cbEnableModem, tsCommunication);
    gbModem = group(tsCommunication, "gbModem", "Modem");
    cbComportModem = m_options.Combo(TOptionId::cbComportModem, gbModem);
    EditPortNr = m_options.Edit(TOptionId::EditPortNr, gbModem);
    auto* modemLayout = new QFormLayout(gbModem);
    for (TOptionId control : {TOptionId::cbComportModem, TOptionId::EditPortNr})
        m_options.AddRow(modemLayout, control);

    cbEnableDirectSerial = m_options.Check(TOptionId::cbEnableDirectSerial, tsCommunication);
    gbDirectConnect = group(tsCommunication, "gbDirectConnect", "Direct connection");
    cbComportDC = m_options.Combo(TOptionId::cbComportDC, gbDirectConnect);
    cbComportDCReal = m_options.Combo(TOptionId::cbComportDCReal, gbDirectConnect);
    cbBPS = m_options.Combo(TOptionId::cbBPS, gbDirectConnect);
    cbParity = m_options.Combo(TOptionId::cbParity, gbDirectConnect);
    cbByteSize = m_options.Combo(TOptionId::cbByteSize, gbDirectConnect);
    cbStopBit = m_options.Combo(TOptionId::cbStopBit, gbDirectConnect);
    auto* directLayout = new QFormLayout(gbDirectConnect);
    for (TOptionId control : {TOptionId::cbComportDC, TOptionId::cbComportDCReal, TOptionId::cbBPS, TOptionId::cbParity,
                              TOptionId::cbByteSize, TOptionId::cbStopBit})
        m_options.AddRow(directLayout, control);

    cbEnableIPX = m_options.Check(TOptionId::cbEnableIPX, tsCommunication);
    auto* layout = new QVBoxLayout(tsCommunication);
    layout->addWidget(cbEnableModem);
    layout->addWidget(gbModem);
    layout->addWidget(cbEnableDirectSerial);
    layout->addWidget(gbDirectConnect);
    layout->addWidget(cbEnableIPX);
    layout->addStretch();
    // toggled is sent only on a change. If loading leaves a box in the state it already had, no
    // signal comes, and UpdateDependentControls has to set the group.
    connect(cbEnableModem, &QCheckBox::toggled, this, [this](bool on) { EnableGroup(gbModem, on); });
    connect(cbEnableDirectSerial, &QCheckBox::toggled, this, [this](bool on) { EnableGroup(gbDirectConnect, on); });
}

void TfrmBaseOptions::buildNewer() {
    tsNewer = page(pcOptions, "tsNewer", "Newer DOSBox");
    lblNewer = Label(tsNewer, "lblNewer", "");
    lblNewer->setWordWrap(true);
    auto* layout = new QVBoxLayout(tsNewer);
    layout->addWidget(lblNewer);
    // Makes one group box whose form rows follow `rows` exactly, one form row for each id.
    // FollowDOSBox uses the position in `rows` as the form's row number, so nothing else may be
    // added to the form: in the Picture group, cbShader is row 0, cbIntegerScaling row 1 and
    // cbAspectMode row 2.
    const auto newerGroup = [this, layout](const char* name, const char* caption,
                                           std::initializer_list<TOptionId> rows) {
        QGroupBox* box = group(tsNewer, name, caption);
        auto* form = new QFormLayout(box);
        for (const TOptionId id : rows) {
            // The option table decides the kind of control; whatever is not an Edit becomes a list
            // here, so an id of a third kind needs a branch of its own.
            if (OptionRow(id).control == TControl::Edit)
                m_options.Edit(id, box);
            else
                m_options.Combo(id, box);
            m_options.AddRow(form, id);
        }
        layout->addWidget(box);
        // Remembers the box with its ids so that FollowDOSBox can show or hide each row later.
        m_newerGroups.emplace_back(box, rows);
    };
    newerGroup("gbNewerMidi", "MIDI",
               {TOptionId::cbMidiSynth, TOptionId::cbSoundFont, TOptionId::cbMT32Model, TOptionId::EditMT32Roms});
    newerGroup("gbNewerPicture", "Picture",
               {TOptionId::cbShader, TOptionId::cbIntegerScaling, TOptionId::cbAspectMode});
    newerGroup("gbNewerCPU", "CPU", {TOptionId::cbCyclesProtected});
    layout->addStretch();
    // newerGroup creates controls by id only, so the member pointers are fetched afterwards. The
    // cast gives null if the option table makes the control another type, and cbSoundFont and
    // cbCyclesProtected are used without a null check.
    const auto combo = [this](TOptionId id) { return qobject_cast<QComboBox*>(m_options.Control(id)); };
    cbMidiSynth = combo(TOptionId::cbMidiSynth);
    cbSoundFont = combo(TOptionId::cbSoundFont);
    cbMT32Model = combo(TOptionId::cbMT32Model);
    EditMT32Roms = qobject_cast<QLineEdit*>(m_options.Control(TOptionId::EditMT32Roms));
    cbShader = combo(TOptionId::cbShader);
    cbIntegerScaling = combo(TOptionId::cbIntegerScaling);
    cbAspectMode = combo(TOptionId::cbAspectMode);
    cbCyclesProtected = combo(TOptionId::cbCyclesProtected);
    // The entries are the sound font files found when the dialog is built; files added while it is
    // open do not appear.
    cbSoundFont->addItems(SoundFontFiles(SoundFontFolders()));
}

// Adapts the whole dialog to one DOSBox version, and can be called again when the version changes.
// No version means no restriction: all the newer rows are shown and the priority groups are
// enabled. The option lists still need some generation, so LoadOptionLists falls back to the
// store's version.
void TfrmBaseOptions::FollowDOSBox(const std::optional<TDOSBoxVersion>& dosbox) {
    LoadOptionLists(dosbox);
    const std::optional<TDOSBoxGeneration> generation =
        dosbox ? std::optional<TDOSBoxGeneration>(GenerationOf(*dosbox)) : std::nullopt;
    m_options.FollowDialect(generation);
    for (TOptionFrame* frame : SoundFrames())
        frame->Options().FollowDialect(generation);
    // An empty text means the priorities can be used. Otherwise the text both disables the two
    // groups and becomes their tooltip, telling the user why.
    const QString noPriorities = generation ? DialectLacks(*generation, TOptionId::sdlPriority) : QString();
    for (QGroupBox* box : {gbPriorityActive, gbPriorityInactive}) {
        box->setEnabled(noPriorities.isEmpty());
        box->setToolTip(noPriorities);
    }
    bool any = false;
    // Visibility is worked out from the rows upwards: a group box shows if at least one of its
    // rows does, and the page shows if at least one group does. With three rows of which one is
    // carried, the box stays with that single row.
    for (const auto& [box, rows] : m_newerGroups) {
        auto* form = qobject_cast<QFormLayout*>(box->layout());
        bool anyInBox = false;
        for (size_t row = 0; row < rows.size(); ++row) {
            const bool shown = !generation || DialectCarries(*generation, rows[row]);
            form->setRowVisible(static_cast<int>(row), shown);
            anyInBox |= shown;
        }
        box->setVisible(anyInBox);
        any |= anyInBox;
    }
    lblNewer->setText(
        dosbox ? QStringLiteral("What %1 has beyond DOSBox 0.74. Left empty, DOSBox chooses.").arg(dosbox->Text())
               : QStringLiteral("What DOSBox Staging and DOSBox-X have beyond DOSBox 0.74, each written "
                                "only for a DOSBox that has it. Left empty, DOSBox chooses."));
    // The tab is hidden rather than removed, so its index and those of the other pages do not
    // move, and indexOf still finds it on the next call.
    pcOptions->setTabVisible(pcOptions->indexOf(tsNewer), any);
}

// DOSBox Staging takes no fixed protected-mode speed while the cycles are "max" (it would run the
// game at "auto" instead): the user chooses what is meant.
bool TfrmBaseOptions::cyclesTaken() {
    // isHidden is used rather than isVisible, because the box is also not visible whenever another
    // page is in front. It is hidden only when FollowDOSBox hid its row, and then a value left in
    // it must not hold up OK.
    if (cbCyclesProtected->isHidden() ||
        !FixedSpeedBesideMaxCycles(cbCycles->currentText(), cbCyclesProtected->currentText()))
        return true;
    ShowText(TMsgKind::Information,
             QStringLiteral("Protected-mode cycles cannot be a fixed number while Cycles is \"max\": DOSBox Staging "
                            "would run the game at \"auto\" instead. Choose auto or max there, or give Cycles a "
                            "number."));
    // The page is brought forward before the focus is set, so the user lands on the box to be
    // changed.
    pcOptions->setCurrentWidget(tsNewer);
    cbCyclesProtected->setFocus();
    return false;
}

void TfrmBaseOptions::buildCustomSettings() {
    tsCustomSettings = page(pcOptions, "tsCustomSettings", "Custom Sets");
    mCustomSettings = m_options.Memo(TOptionId::mCustomSettings, tsCustomSettings);
    mCustomSettings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btCustomClear = Button(tsCustomSettings, "btCustomClear", "&Clear");
    btCustomLoad = Button(tsCustomSettings, "btCustomLoad", "&Load from File");
    btCustomSave = Button(tsCustomSettings, "btCustomSave", "&Save to File");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btCustomClear);
    buttons->addWidget(btCustomLoad);
    buttons->addWidget(btCustomSave);
    auto* layout = new QVBoxLayout(tsCustomSettings);
    layout->addWidget(mCustomSettings, 1);
    layout->addLayout(buttons);
    // The handlers below capture this text by copy, since the local is gone by the time a button
    // is clicked.
    const QString filter = QStringLiteral("Text Files|*.txt|");
    connect(btCustomClear, &QPushButton::clicked, mCustomSettings, &QPlainTextEdit::clear);
    ConnectGuarded(btCustomSave, &QPushButton::clicked, this, [this, filter] {
        SaveMemoAs(mCustomSettings, Misc().Text(TMsg::Title_SaveCustomSettings), filter, m_store.CustomConfigsDir,
                   QString(), QStringLiteral("txt"));
    });
    ConnectGuarded(btCustomLoad, &QPushButton::clicked, this, [this, filter] {
        LoadMemoFrom(mCustomSettings, Misc().Text(TMsg::Title_LoadCustomSettings), filter, m_store.CustomConfigsDir,
                     QStringLiteral("txt"));
    });
}

// Builds one set of four radio buttons and hands its QButtonGroup back through `buttons`; the box
// owns both. TabSheet2 must already exist, as it becomes the parent. The name is also the prefix
// of each button's objectName, as in "gbPriorityActiveLower".
QGroupBox* TfrmBaseOptions::priorityGroup(const char* name, const char* caption, QButtonGroup*& buttons) {
    QGroupBox* box = group(TabSheet2, name, caption);
    buttons = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    // The ids are given explicitly as 0 Lower, 1 Normal, 2 Higher, 3 Highest, the same numbers the
    // free PriorityIndex function gives for the stored words. Without them Qt would assign
    // negative ids and the indexes would no longer match, so the order of the captions must not
    // change.
    int id = 0;
    for (const char* entry : {"Lower", "Normal", "Higher", "Highest"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(entry), box);
        radio->setObjectName(QString::fromLatin1(name) + QString::fromLatin1(entry));
        buttons->addButton(radio, id++);
        layout->addWidget(radio);
    }
    return box;
}

void TfrmBaseOptions::buildPriority() {
    TabSheet2 = page(pcOptions, "TabSheet2", "Priority");
    gbPriorityActive = priorityGroup("gbPriorityActive", "DOSBox Priority when active/focussed", m_priorityActive);
    gbPriorityInactive =
        priorityGroup("gbPriorityInactive", "DOSBox Priority when inactive/minimized", m_priorityInactive);
    auto* layout = new QVBoxLayout(TabSheet2);
    layout->addWidget(gbPriorityActive);
    layout->addWidget(gbPriorityInactive);
    layout->addStretch();
}

// Gives 0 to 3, or -1 when no button of the group is checked.
int TfrmBaseOptions::PriorityIndex(bool active) const {
    return (active ? m_priorityActive : m_priorityInactive)->checkedId();
}

// An index from 0 to 3 checks that button, and the exclusive group unchecks the previous one. An
// index with no button, such as -1 or 4, clears the group, so a -1 read with PriorityIndex can be
// set again unchanged.
void TfrmBaseOptions::SetPriorityIndex(bool active, int index) {
    QButtonGroup* buttons = active ? m_priorityActive : m_priorityInactive;
    if (QAbstractButton* chosen = buttons->button(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop and then restored.
    buttons->setExclusive(false);
    for (QAbstractButton* each : buttons->buttons())
        each->setChecked(false);
    buttons->setExclusive(true);
}

// Reads the lists from the options file on every call. Of the four sound frames only the Sound
// Blaster one loads lists here.
void TfrmBaseOptions::LoadOptionLists(const std::optional<TDOSBoxVersion>& dosbox) {
    const TUseIni lists(m_store.ConfOptFile);
    const TDOSBoxGeneration generation = GenerationOf(dosbox.value_or(m_store.DOSBox));
    m_options.LoadOptionLists(lists, generation);
    FrameSoundBlaster1->Options().LoadOptionLists(lists, generation);
}

// Sets the enabled states straight from the check boxes, without waiting for a toggled signal.
// Call it after values are loaded; Execute does so before showing the dialog.
void TfrmBaseOptions::UpdateDependentControls() {
    EditDown->setEnabled(!cbSync->isChecked());
    EnableGroup(gbModem, cbEnableModem->isChecked());
    EnableGroup(gbDirectConnect, cbEnableDirectSerial->isChecked());
}

// Adds a page at a chosen place instead of at the end; Qt appends it if the position is out of
// range. Pages at or after the position move up by one: inserting at 0 makes General index 1.
QWidget* TfrmBaseOptions::InsertPage(int position, const char* name, const char* caption) {
    auto* widget = new QWidget(pcOptions);
    widget->setObjectName(QString::fromLatin1(name));
    pcOptions->insertTab(position, widget, QString::fromUtf8(caption));
    if (position == 0)
        pcOptions->setCurrentIndex(0); // a new dialog opens on its first page
    // The new tab widens the tab bar, so the minimum width is worked out again.
    fitTabs();
    return widget;
}

// Wide enough for every page's tab, the derived dialog's own pages included.
void TfrmBaseOptions::fitTabs() {
    // Room for the tab bar, the margins on both sides and 8 pixels to spare. A bar of 400 with a
    // left margin of 9 needs 400 + 18 + 8 = 426; a bar of 300 needs 326, and the minimum stays at
    // 348.
    const int needed = pcOptions->tabBar()->sizeHint().width() + 2 * layout()->contentsMargins().left() + 8;
    setMinimumWidth(qMax(348, needed));
    // Only ever enlarges: a dialog already wider or taller than the minimum keeps its size.
    resize(qMax(width(), minimumWidth()), qMax(height(), 459));
}

// Returns true only if the OK handler ran to its end; any other way of closing leaves m_accepted
// as reset here. Without the reset, a second run of the same dialog could report the first run's
// OK.
bool TfrmBaseOptions::Execute() {
    m_accepted = false;
    fitTabs();
    // With no label chosen, the title set earlier stays.
    if (m_titleLabel)
        setWindowTitle(m_titleLabel->text());
    pcSoundEX->setCurrentIndex(0);
    UpdateDependentControls();
    DecodeHints(this);
    FormShow();
    Ui().Execute(*this);
    return m_accepted;
}

// The frames exist only once buildSound has run, so this must not be called earlier.
QList<TOptionFrame*> TfrmBaseOptions::SoundFrames() const {
    return {FrameSoundBlaster1, FrameGUS1, FrameMIDI1, FrameSpeakers1};
}
