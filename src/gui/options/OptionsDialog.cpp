#include "gui/options/OptionsDialog.h"

#include "gui/common/DialogHelpers.h"
#include "core/settings/OptionLists.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"
#include "core/settings/TextTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "gui/common/WidgetTools.h"
#include "gui/options/sound/GusFrame.h"
#include "gui/options/sound/MidiFrame.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/options/mounts/MountFrame.h"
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

QLabel* titleLabel(QWidget* parent, const char* name, const char* caption) {
    QLabel* label = Label(parent, name, caption);
    label->adjustSize();
    label->hide();
    return label;
}

// The text a number box takes when it is left empty.
const char* const kEmptyDefault = "emptyDefault";

QLineEdit* editorOf(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

} // namespace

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

    btOK = Button(this, "btOK", "OK");
    btOK->setDefault(true);
    btCancel = Button(this, "btCancel", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcOptions, 1);
    layout->addLayout(buttons);
    resize(QSize(348, 459).expandedTo(sizeHint()));
    fitTabs();

    connect(btOK, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            if (!CanAccept())
                return;
            m_accepted = true;
            accept();
        });
    });
    connect(btCancel, &QPushButton::clicked, this, [this] {
        m_accepted = false;
        reject();
    });
    watchNumbers();
    LoadOptionLists();
}

void TfrmBaseOptions::buildGeneral() {
    tsGeneral = page(pcOptions, "tsGeneral", "General");
    cbCloseDBAfterExit = Check(tsGeneral, "cbCloseDBAfterExit", "Close DOSBox after game exit", "Close DOSBox after you quit a game");
    cbFullscreen = Check(tsGeneral, "cbFullscreen", "Start fullscreen", "Starts DOSBox in fullscreen mode");
    cbAutoLock = Check(tsGeneral, "cbAutoLock", "Auto lock mouse", "Automatically locks the mouse when you click on the DOSBox window.");
    cbDoubleBuffer = Check(tsGeneral, "cbDoubleBuffer", "Use doublebuffering",
                           "Use doublebuffering (only in fullscreen).[13]Doublebuffering should result in a smoother transition between frames.");
    cbFullfixed = Check(tsGeneral, "cbFullfixed", "Fullfixed", "Keeps the aspect ration of a resolution");
    cbAspect = Check(tsGeneral, "cbAspect", "Aspect Correction", "Aspect correction forces DOSBox to fill out the[13]resultion you selected.");
    cbMouseSense = Combo(tsGeneral, "cbMouseSense", TComboKind::Editable, "Mouse sensitivity[13]Can be set to any value.",
                         {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100", "125", "150", "175", "200", "250",
                          "300", "450", "500", "550", "600", "700", "800", "900", "1000"});
    cbRender = Combo(tsGeneral, "cbRender", TComboKind::List,
                     "Render method[13]Experiment with this setting[13]to find which works best for you");
    cbResolution = Combo(tsGeneral, "cbResolution", TComboKind::List, "Resolution");
    cbScale = Combo(tsGeneral, "cbScale", TComboKind::List,
                    "Scaler[13]Advanced scalers are more cpu intensive[13]and will result in speed loss");
    cbHwscaling = Combo(tsGeneral, "cbHwscaling", TComboKind::Editable,
                        "Hardware scaling[13]If your hardware supports it you can use[13]this settings to enhance the image size.[13]1.00 is normal size");
    auto* layout = new QFormLayout(tsGeneral);
    layout->addRow(cbCloseDBAfterExit);
    auto* rule = new QFrame(tsGeneral);
    rule->setObjectName(QStringLiteral("Bevel1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addRow(rule);
    for (QCheckBox* check : {cbFullscreen, cbAutoLock, cbDoubleBuffer, cbFullfixed, cbAspect})
        layout->addRow(check);
    Row(layout, "Mouse Sensitivity", cbMouseSense);
    Row(layout, "Render method", cbRender);
    Row(layout, "Resolution", cbResolution);
    Row(layout, "Scale", cbScale);
    Row(layout, "Hardware scaling", cbHwscaling);
}

void TfrmBaseOptions::buildEnvironment() {
    tsEnv = page(pcOptions, "tsEnv", "Environment");
    QGroupBox* memory = group(tsEnv, "gbMemory", "Memory Settings");
    cbMemory = Combo(memory, "cbMemory", TComboKind::Editable,
                     "Memory[13]Select the amount of memory or type a value. DOSBox has a limit of 63 mb");
    cbXMS = Check(memory, "cbXMS", "Enable XMS", "Enable XMS[13]Required for some games. (Some games won't run with this on)");
    cbEMS = Check(memory, "cbEMS", "Enable EMS", "Enable EMS[13]Required for some games. (Some games won't run with this on)");
    auto* memoryLayout = new QFormLayout(memory);
    Row(memoryLayout, "Amount of dos memory (MB)", cbMemory);
    memoryLayout->addRow(cbXMS);
    memoryLayout->addRow(cbEMS);

    QGroupBox* cpu = group(tsEnv, "gbCPU", "CPU Settings");
    cbCycles = Combo(cpu, "cbCycles", TComboKind::Editable,
                     "Select the amount of cycles or type a value. Highter is faster but costs more CPU power");
    cbCycles->setMaxVisibleItems(15);
    EditUp = Edit(cpu, "EditUp",
                  "The amount of cycles that is added to Cycles when you press CTRL-F12 in DOSBox[13]Values bellow 100 will be treaded as a percentage");
    EditDown = Edit(cpu, "EditDown",
                    "The amount of cycles that are subtracted when you press CTRL-F11 in DOSBox[13]Values bellow 100 will be treaded as a percentage");
    cbSync = Check(cpu, "cbSync", "Sync Up/Down", "The value in Down will always be equal to Up when this is enabled");
    cbCore = Combo(cpu, "cbCore", TComboKind::List, "CPU Core[13]Normal = stable[13]Dynamic = fastest");
    cbFrameSkip = Combo(cpu, "cbFrameSkip", TComboKind::Editable,
                        "The amount of frames that DOSBox skips[13]Settings this higher then 0 will result in a speed boots[13]Settings this value to high will make a game stutter");
    auto* cpuLayout = new QFormLayout(cpu);
    Row(cpuLayout, "Cycles", cbCycles);
    Row(cpuLayout, "Up", EditUp);
    Row(cpuLayout, "Down", EditDown);
    cpuLayout->addRow(cbSync);
    Row(cpuLayout, "CPU Core", cbCore);
    Row(cpuLayout, "Frame Skip", cbFrameSkip);

    QGroupBox* display = group(tsEnv, "gbDisplay", "Display");
    cbMachine = Combo(display, "cbMachine", TComboKind::List, "Videocard[13]Unless a game gives you trouble leave this[13]on vga.");
    auto* displayLayout = new QFormLayout(display);
    Row(displayLayout, "Video Card", cbMachine);

    auto* layout = new QVBoxLayout(tsEnv);
    layout->addWidget(memory);
    layout->addWidget(cpu);
    layout->addWidget(display);
    layout->addStretch();

    connect(cbSync, &QCheckBox::toggled, this, [this] { EditDown->setEnabled(!cbSync->isChecked()); });
    connect(EditUp, &QLineEdit::textChanged, this, &TfrmBaseOptions::followUp);
}

// With "Sync Up/Down" on, Down shows what Up holds.
void TfrmBaseOptions::followUp() {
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
    cbEnableSound = Check(panel, "cbEnableSound", "Enable Sound", "Disable this to mute audio (does disable audio emulation)");
    cbMainRate = Combo(panel, "cbMainRate", TComboKind::List, "Setup the mixer rate.", Rates());
    cbBlockSize = Combo(panel, "cbBlockSize", TComboKind::List,
                        "Select a blocksize. A high value will give a 'smoother' playback but will cause sound lag.",
                        {"512", "1024", "2048", "3072", "4096"});
    EditPrebuffer = Edit(panel, "EditPrebuffer", "The amount of millisecond that DOSBox reserves before playing a sound.");
    auto* panelLayout = new QFormLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addRow(cbEnableSound);
    Row(panelLayout, "Sample Rate", cbMainRate);
    Row(panelLayout, "Block Size", cbBlockSize);
    Row(panelLayout, "Prebuffer", EditPrebuffer);

    pcSoundEX = new QTabWidget(tsSoundMain);
    pcSoundEX->setObjectName(QStringLiteral("pcSoundEX"));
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

void TfrmBaseOptions::buildCommunication() {
    tsCommunication = page(pcOptions, "tsCommunication", "Communication");
    cbEnableModem = Check(tsCommunication, "cbEnableModem", "Enable Modem",
                          "Enables model emulation (disabled is recommended unless you plan on multiplaying)");
    gbModem = group(tsCommunication, "gbModem", "Modem");
    cbComportModem = Combo(gbModem, "cbComportModem", TComboKind::List, "Select the virual modem's comport", Comports());
    EditPortNr = Edit(gbModem, "EditPortNr", "Enter a TCP/IP port numer on which DOSBox listens for incoling modem calls");
    auto* modemLayout = new QFormLayout(gbModem);
    Row(modemLayout, "Comport", cbComportModem);
    Row(modemLayout, "Port number", EditPortNr);

    cbEnableDirectSerial = Check(tsCommunication, "cbEnableDirectSerial", "Enable Directserial connection",
                                 "Enables a direct cable connection");
    gbDirectConnect = group(tsCommunication, "gbDirectConnect", "Direct connection");
    cbComportDC = Combo(gbDirectConnect, "cbComportDC", TComboKind::List, "The comport the direct connection is connected to", Comports());
    cbComportDCReal = Combo(gbDirectConnect, "cbComportDCReal", TComboKind::List,
                            "The comport the direct connection is connected to", Comports());
    cbBPS = Combo(gbDirectConnect, "cbBPS", TComboKind::List, "The communication speed of the directconnection",
                  {"1200", "1800", "2400", "4800", "7200", "9600", "14400", "19200", "38400", "57600", "115200", "128000"});
    cbParity = Combo(gbDirectConnect, "cbParity", TComboKind::List, "The parity the direct connection (N=None, E=Even, O=Odd)",
                     {"N", "E", "O"});
    cbByteSize = Combo(gbDirectConnect, "cbByteSize", TComboKind::List, "The size of each packed", {"5", "8"});
    cbStopBit = Combo(gbDirectConnect, "cbStopBit", TComboKind::List, "The number of stopbits", {"1", "2"});
    auto* directLayout = new QFormLayout(gbDirectConnect);
    Row(directLayout, "Virtual Comport", cbComportDC);
    Row(directLayout, "Physical Comport", cbComportDCReal);
    Row(directLayout, "Bits Per Second", cbBPS);
    Row(directLayout, "Parity", cbParity);
    Row(directLayout, "Bytesize", cbByteSize);
    Row(directLayout, "Stopbit", cbStopBit);

    cbEnableIPX = Check(tsCommunication, "cbEnableIPX", "Enable IPX",
                        "Enables IPX network emulation (recommened is disabled unless you plan on multiplaying)");
    auto* layout = new QVBoxLayout(tsCommunication);
    layout->addWidget(cbEnableModem);
    layout->addWidget(gbModem);
    layout->addWidget(cbEnableDirectSerial);
    layout->addWidget(gbDirectConnect);
    layout->addWidget(cbEnableIPX);
    layout->addStretch();
    connect(cbEnableModem, &QCheckBox::toggled, this, [this](bool on) { EnableGroup(gbModem, on); });
    connect(cbEnableDirectSerial, &QCheckBox::toggled, this, [this](bool on) { EnableGroup(gbDirectConnect, on); });
}

void TfrmBaseOptions::buildCustomSettings() {
    tsCustomSettings = page(pcOptions, "tsCustomSettings", "Custom Sets");
    mCustomSettings = new QPlainTextEdit(tsCustomSettings);
    mCustomSettings->setObjectName(QStringLiteral("mCustomSettings"));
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
    const QString filter = QStringLiteral("Text Files|*.txt|");
    connect(btCustomClear, &QPushButton::clicked, mCustomSettings, &QPlainTextEdit::clear);
    connect(btCustomSave, &QPushButton::clicked, this, [this, filter] {
        RunGuarded([&] {
            SaveMemoAs(mCustomSettings, Misc().Text(TMsg::Title_SaveCustomSettings), filter, m_store.CustomConfigsDir, QString(),
                       QStringLiteral("txt"));
        });
    });
    connect(btCustomLoad, &QPushButton::clicked, this, [this, filter] {
        RunGuarded([&] {
            LoadMemoFrom(mCustomSettings, Misc().Text(TMsg::Title_LoadCustomSettings), filter, m_store.CustomConfigsDir,
                         QStringLiteral("txt"));
        });
    });
}

QGroupBox* TfrmBaseOptions::priorityGroup(const char* name, const char* caption, QButtonGroup*& buttons) {
    QGroupBox* box = group(TabSheet2, name, caption);
    buttons = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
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
    gbPriorityInactive = priorityGroup("gbPriorityInactive", "DOSBox Priority when inactive/minmized", m_priorityInactive);
    auto* layout = new QVBoxLayout(TabSheet2);
    layout->addWidget(gbPriorityActive);
    layout->addWidget(gbPriorityInactive);
    layout->addStretch();
}

int TfrmBaseOptions::PriorityIndex(bool active) const {
    return (active ? m_priorityActive : m_priorityInactive)->checkedId();
}

void TfrmBaseOptions::SetPriorityIndex(bool active, int index) {
    QButtonGroup* buttons = active ? m_priorityActive : m_priorityInactive;
    if (QAbstractButton* chosen = buttons->button(index)) {
        chosen->setChecked(true);
        return;
    }
    buttons->setExclusive(false);
    for (QAbstractButton* each : buttons->buttons())
        each->setChecked(false);
    buttons->setExclusive(true);
}

// The number boxes take digits only, and give back their usual value when left empty.
void TfrmBaseOptions::watchNumbers() {
    const struct {
        QWidget* control;
        const char* whenEmpty;
    } numbers[] = {{cbMouseSense, nullptr}, {cbHwscaling, "1.00"}, {cbMemory, "32"},      {cbCycles, "2500"},
                   {cbFrameSkip, "0"},      {EditUp, "500"},       {EditDown, "20"},      {EditPortNr, nullptr},
                   {EditPrebuffer, nullptr}};
    for (const auto& number : numbers) {
        QLineEdit* editor = editorOf(number.control);
        editor->installEventFilter(this);
        if (number.whenEmpty)
            editor->setProperty(kEmptyDefault, QString::fromLatin1(number.whenEmpty));
    }
}

bool TfrmBaseOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool control = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!control && !text.isEmpty() && text[0].isPrint() && NumericKeyFilter(text[0]) != text[0])
            return true; // swallowed
        if (!control && !text.isEmpty() && text[0] == QLatin1Char('.'))
            return true; // a decimal point is not a digit here
    }
    if (event->type() == QEvent::FocusOut) {
        auto* editor = qobject_cast<QLineEdit*>(watched);
        const QVariant whenEmpty = editor ? editor->property(kEmptyDefault) : QVariant();
        if (whenEmpty.isValid() && editor->text().isEmpty())
            editor->setText(whenEmpty.toString());
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmBaseOptions::LoadOptionLists() {
    const TUseIni lists(m_store.ConfOptFile);
    const struct {
        const char* section;
        QComboBox* box;
    } boxes[] = {{"cycles", cbCycles},     {"render", cbRender},       {"video", cbMachine},
                 {"resolution", cbResolution}, {"scale", cbScale},     {"memory", cbMemory},
                 {"core", cbCore},         {"frameskip", cbFrameSkip}, {"Hardware Scaling", cbHwscaling},
                 {"sblaster", FrameSoundBlaster1->cbSBType}, {"oplmode", FrameSoundBlaster1->cbOPLMode}};
    for (const auto& entry : boxes) {
        entry.box->clear();
        entry.box->addItems(ReadOptionList(lists, QString::fromLatin1(entry.section)));
    }
}

void TfrmBaseOptions::UpdateDependentControls() {
    EditDown->setEnabled(!cbSync->isChecked());
    EnableGroup(gbModem, cbEnableModem->isChecked());
    EnableGroup(gbDirectConnect, cbEnableDirectSerial->isChecked());
}

QWidget* TfrmBaseOptions::InsertPage(int position, const char* name, const char* caption) {
    auto* widget = new QWidget(pcOptions);
    widget->setObjectName(QString::fromLatin1(name));
    pcOptions->insertTab(position, widget, QString::fromUtf8(caption));
    if (position == 0)
        pcOptions->setCurrentIndex(0); // a new dialog opens on its first page
    fitTabs();
    return widget;
}

// Wide enough for every page's tab, the derived dialog's own pages included.
void TfrmBaseOptions::fitTabs() {
    const int needed = pcOptions->tabBar()->sizeHint().width() + 2 * layout()->contentsMargins().left() + 8;
    setMinimumWidth(qMax(348, needed));
    resize(qMax(width(), minimumWidth()), qMax(height(), 459));
}

bool TfrmBaseOptions::Execute() {
    m_accepted = false;
    fitTabs();
    if (m_titleLabel)
        setWindowTitle(m_titleLabel->text());
    pcSoundEX->setCurrentIndex(0);
    UpdateDependentControls();
    DecodeHints(this);
    Ui().Execute(*this);
    return m_accepted;
}
