/*
 * Asks for a new profile's settings page by page. The constructor builds the pages, buttons and
 * option lists before connectButtons wires the rules to them. Changed fields and page moves run
 * small rules that end in setNext, which opens or blocks the way forward and shows the reason.
 * Finish and "Accept all defaults" both check the name and whether DOS can reach the programs,
 * then set m_accepted, which Execute returns.
 */
#include "gui/editing/ProfileWizard.h"

#include "core/profiles/ExportFile.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/IniFile.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/WidgetTools.h"
#include "gui/editing/ProgramChecks.h"
#include "gui/options/mounts/MountFrame.h"
#include "gui/options/sound/GusFrame.h"
#include "gui/options/sound/MidiFrame.h"
#include "gui/options/sound/SoundBlasterFrame.h"
#include "gui/options/sound/SpeakersFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormBuilder;

namespace {

// Each page: its title (a hidden label, so a language file can replace it) and the explanation
// beside its questions.
struct TWizardPage {
    const char* name;
    const char* titleLabel;
    const char* title;
    const char* explanation;
};

// The order here is the tab order. The builders use fixed indexes into this table (0 profile, 1
// cycles, 2 mounts, 3 to 6 sound, 7 memory, 8 done), so moving an entry means changing those
// numbers and kMountsPage too.
const TWizardPage kPages[] = {
    {"tsProfileInfo", "lblTitleProfileInfo", "Enter Profile Information",
     "Please enter a\nname for your\ngame profile\n\nAnd select the\ngame exe."},
    {"tsCycles", "lblTitleCycles", "Enter the amount of Cycles and select a video card",
     "Enter the amount of\nCycles you want\nDOSBox to run with\nwhen this game starts\n\nSelect a video card \nif the "
     "game doesn't \nwork with Auto"},
    {"tsMounts", "lblTitleMounts", "Configure the mounts",
     "Configure the\nmounts you\nwant to use in\nthis game profile.\n\nIf you want Vortan\nto create a mount\npress "
     "the Auto \nCreate\nbutton."},
    {"tsSoundBlaster", "lblTitleSoundBlaster", "Configure Soundblaster", "Configure\nSoundblaster\nEmulation"},
    {"tsGUS", "lblTitleGUS", "Configure GUS", "Configure\nGUS\nEmulation"},
    {"tsMIDI", "lblTitleMIDI", "Configure Midi", "Configure\nMIDI\nEmulation"},
    {"tsSpeaker", "lblTitleSpeaker", "Configue PC-Speaker", "Configure\nSpeaker\nEmulation"},
    {"tsMemory", "lblTitleMemory", "Enter the memory requirements",
     "How much,\nand what kind of\nmemory does this\ngame need?"},
    {"tsDone", "lblTitleDone", "All done!",
     "\nAll done!\n\nYour profile is now available for use.\n\nPress Finish to close wizard."},
};
constexpr int kPageCount = int(std::size(kPages));
constexpr int kMountsPage = 2;

// The label only holds text: setTitle reads it each time it builds the title, so a caption
// replaced at run time is used from the next page change on.
QLabel* hiddenLabel(QWidget* parent, const char* name, const char* caption) {
    QLabel* label = Label(parent, name, caption);
    label->hide();
    return label;
}

} // namespace

TfrmWiz::TfrmWiz(const TStore& store, QWidget* parent) : QDialog(parent), m_store(store) {
    setObjectName(QStringLiteral("frmWiz"));
    pcWiz = new QTabWidget(this);
    pcWiz->setObjectName(QStringLiteral("pcWiz"));
    pcWiz->tabBar()->hide();
    lblTemplate = hiddenLabel(this, "lblTemplate", "Template");
    // The pages must be built in the order of their indexes: addPage appends its tab at the end
    // and uses the index only for texts and object names.
    buildProfilePage();
    buildCyclesPage();
    buildMountsPage();
    FrameSoundBlaster1 = new TFrameSoundBlaster;
    FrameSoundBlaster1->setObjectName(QStringLiteral("FrameSoundBlaster1"));
    buildSoundPage(3, FrameSoundBlaster1);
    FrameGUS1 = new TFrameGUS;
    FrameGUS1->setObjectName(QStringLiteral("FrameGUS1"));
    buildSoundPage(4, FrameGUS1);
    FrameMIDI1 = new TFrameMIDI;
    FrameMIDI1->setObjectName(QStringLiteral("FrameMIDI1"));
    buildSoundPage(5, FrameMIDI1);
    FrameSpeakers1 = new TFrameSpeakers;
    FrameSpeakers1->setObjectName(QStringLiteral("FrameSpeakers1"));
    FrameSpeakers1->cbEnablePCS->setChecked(true);
    FrameSpeakers1->cbEnablePCS->setToolTip(QStringLiteral("Enable PC Speaker emulation (enabled = recommended)"));
    buildSoundPage(6, FrameSpeakers1);
    buildMemoryPage();
    buildDonePage();

    btAccept = Button(this, "btAccept", "Accept all defaults");
    btOne = Button(this, "btOne", "Back");
    btTwo = Button(this, "btTwo", "Next");
    btClose = Button(this, "btClose", "Cancel");
    btAccept->setEnabled(false);
    btOne->setEnabled(false);
    // Enter presses "Next" (or "Finish") and nothing else: a button that had the focus, or the one
    // the focus falls to when "Next" is disabled, never becomes the default.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    btTwo->setDefault(true);
    lblNextHint = new QLabel(this);
    lblNextHint->setObjectName(QStringLiteral("lblNextHint"));
    lblNextHint->setWordWrap(true);
    lblNextHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPageHeading = new QLabel(this);
    lblPageHeading->setObjectName(QStringLiteral("lblPageHeading"));
    lblPageHeading->setWordWrap(true);
    QFont heading = lblPageHeading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    lblPageHeading->setFont(heading);
    // Back and Next side by side, as in every wizard; Finish ends where Next was.
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0);
    pages->addWidget(btOne);
    pages->addWidget(btTwo);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btAccept);
    buttons->addStretch();
    buttons->addLayout(pages);
    buttons->addWidget(FormBuilder::Buttons(this, {{btClose, QDialogButtonBox::RejectRole}}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPageHeading);
    layout->addWidget(pcWiz, 1);
    layout->addWidget(lblNextHint);
    layout->addLayout(buttons);
    // Wide enough for the mount list to show a folder beside its four short columns.
    resize(QSize(720, 440).expandedTo(sizeHint()));

    // The option lists and the dialect both depend on the store's DOSBox generation. The Sound
    // Blaster frame has options of its own, so it needs the same two calls as the wizard's, after
    // all the controls exist.
    const TUseIni lists(m_store.ConfOptFile);
    m_options.LoadOptionLists(lists, GenerationOf(m_store.DOSBox));
    FrameSoundBlaster1->Options().LoadOptionLists(lists, GenerationOf(m_store.DOSBox));
    m_options.FollowDialect(GenerationOf(m_store.DOSBox));
    FrameSoundBlaster1->Options().FollowDialect(GenerationOf(m_store.DOSBox));
    DecodeHints(this);
    // Connected last, so that filling the lists above does not run the rules.
    connectButtons();
}

// A page: the explanation on the left, a group for the questions on the right.
QWidget* TfrmWiz::addPage(int index, QWidget*& group) {
    // `group` is an out parameter: the caller gets an empty group box and lays out its own
    // controls in it. Only buildDonePage needs the returned page.
    const TWizardPage& spec = kPages[index];
    auto* page = new QWidget(pcWiz);
    page->setObjectName(QString::fromLatin1(spec.name));
    pcWiz->addTab(page, QString::fromUtf8(spec.title));
    // One title is added for each tab, in the same order, so the entry at i belongs to tab i.
    // setTitle dereferences that entry unchecked and relies on this.
    PageTitles.append(hiddenLabel(this, spec.titleLabel, spec.title));

    // The wizard's only guidance: read-only, in the theme's colours, in its own font where the
    // system has it (a missing one would be replaced by whatever matches, a script font on Debian).
    auto* explanation = new QPlainTextEdit(QString::fromUtf8(spec.explanation), page);
    explanation->setObjectName(QStringLiteral("mExplanation%1").arg(index));
    explanation->setReadOnly(true);
    explanation->setFocusPolicy(Qt::NoFocus);
    QFont font = explanation->font();
    if (QFontDatabase::families().contains(QStringLiteral("Comic Sans MS"), Qt::CaseInsensitive))
        font.setFamily(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(16);
    explanation->setFont(font);
    explanation->setFixedWidth(210);
    // With both scroll bars off, a text taller than the page gives no sign that there is more of
    // it, so the explanations in kPages have to stay short.
    explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    explanation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* box = new QGroupBox(page);
    box->setObjectName(QStringLiteral("gbPage%1").arg(index));
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(explanation);
    layout->addWidget(box, 1);
    group = box;
    return page;
}

void TfrmWiz::buildProfilePage() {
    QWidget* box = nullptr;
    addPage(0, box);
    // The name is a plain field outside m_options: LoadQuestions fills it separately, neither
    // Store method writes it, and ProfileName() hands it out.
    EditProfileName = Edit(box, "EditProfileName", "The profile's name");
    EditEXE = m_options.Edit(TOptionId::wizExe, box);
    btBrowseExe = Button(box, "btBrowseExe", "&Browse");
    EditSetup = m_options.Edit(TOptionId::wizSetup, box);
    btBrowseSetup = Button(box, "btBrowseSetup", "B&rowse");
    cbCloseAfterExit = m_options.Check(TOptionId::wizCloseAfterExit, box);
    cbLoadHigh = m_options.Check(TOptionId::wizLoadHigh, box);
    auto* grid = new QGridLayout(box);
    grid->addWidget(Label(box, "lblProfileName", "Profile name:"), 0, 0, 1, 2);
    grid->addWidget(EditProfileName, 1, 0, 1, 2);
    grid->addWidget(Label(box, "lblEXE", "Game program:"), 2, 0, 1, 2);
    grid->addWidget(EditEXE, 3, 0);
    grid->addWidget(btBrowseExe, 3, 1);
    grid->addWidget(Label(box, "lblSetup", "Setup program:"), 4, 0, 1, 2);
    grid->addWidget(EditSetup, 5, 0);
    grid->addWidget(btBrowseSetup, 5, 1);
    grid->addWidget(cbCloseAfterExit, 6, 0, 1, 2);
    grid->addWidget(cbLoadHigh, 7, 0, 1, 2);
    // Row 8 is below the last used row and takes the spare height, which keeps the fields together
    // at the top.
    grid->setRowStretch(8, 1);
}

void TfrmWiz::buildCyclesPage() {
    QWidget* box = nullptr;
    addPage(1, box);
    cbCycles = m_options.Combo(TOptionId::wizCycles, box);
    cbCycles->setMaxVisibleItems(15);
    cbMachine = m_options.Combo(TOptionId::wizMachine, box);
    cbScale = m_options.Combo(TOptionId::wizScale, box);
    cbRender = m_options.Combo(TOptionId::wizRender, box);
    auto* layout = new QFormLayout(box);
    for (TOptionId row : {TOptionId::wizCycles, TOptionId::wizMachine, TOptionId::wizScale, TOptionId::wizRender})
        m_options.AddRow(layout, row);
}

void TfrmWiz::buildMountsPage() {
    QWidget* box = nullptr;
    addPage(kMountsPage, box);
    FrameMount1 = new TFrameMount(box);
    FrameMount1->setObjectName(QStringLiteral("FrameMount1"));
    FrameMount1->btAutoCreate->show();
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(FrameMount1);
}

// `frame` comes without a parent. From here on the group box owns it, and the stretch keeps it at
// the top of the page.
void TfrmWiz::buildSoundPage(int index, QWidget* frame) {
    QWidget* box = nullptr;
    addPage(index, box);
    frame->setParent(box);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(frame);
    layout->addStretch();
}

void TfrmWiz::buildMemoryPage() {
    QWidget* box = nullptr;
    addPage(7, box);
    cbMemory = m_options.Combo(TOptionId::wizMemory, box);
    cbEnableXMS = m_options.Check(TOptionId::wizXMS, box);
    cbEnableXMS->setChecked(true);
    cbEnableEMS = m_options.Check(TOptionId::wizEMS, box);
    auto* layout = new QFormLayout(box);
    for (TOptionId row : {TOptionId::wizMemory, TOptionId::wizXMS, TOptionId::wizEMS})
        m_options.AddRow(layout, row);
}

// The last page has nothing to ask: its words take the whole page.
void TfrmWiz::buildDonePage() {
    QWidget* box = nullptr;
    QWidget* page = addPage(8, box);
    box->hide();
    auto* explanation = page->findChild<QPlainTextEdit*>();
    // addPage fixed the width, which sets the minimum and the maximum both to 210. Both limits
    // have to be lifted before the text can spread over the page.
    explanation->setMinimumWidth(0);
    explanation->setMaximumWidth(QWIDGETSIZE_MAX);
}

void TfrmWiz::connectButtons() {
    // One rule serves all three fields: it looks at each of them again, so it does not matter
    // which one changed.
    for (QLineEdit* edit : {EditProfileName, EditEXE, EditSetup})
        connect(edit, &QLineEdit::textChanged, this, &TfrmWiz::pageZeroRule);
    ConnectGuarded(btBrowseExe, &QPushButton::clicked, this, [this] { BrowseGameExe(m_store, EditEXE, EditSetup); });
    ConnectGuarded(btBrowseSetup, &QPushButton::clicked, this, [this] { BrowseSetupExe(m_store, EditSetup, EditEXE); });
    // The cycles and memory rules pass false: an emptied box blocks "Next" but leaves "Accept all
    // defaults" as the last rule that passed true set it.
    connect(cbCycles, &QComboBox::editTextChanged, this, [this](const QString& text) {
        setNext(text.isEmpty() ? QStringLiteral("Enter the number of cycles.") : QString(), false);
    });
    connect(cbMemory, &QComboBox::editTextChanged, this, [this](const QString& text) {
        setNext(text.isEmpty() ? QStringLiteral("Enter the amount of memory.") : QString(), false);
    });
    // When "Next" opens the mounts page, the list is checked at once, so an empty one blocks the
    // way before the user has pressed anything there.
    connect(pcWiz, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kMountsPage)
            mountsRule();
    });
    // The frame's own buttons change the list first; then the rule looks at it.
    for (QPushButton* button : {FrameMount1->btAdd, FrameMount1->btRemove, FrameMount1->btClear})
        connect(button, &QPushButton::clicked, this, &TfrmWiz::mountsRule);
    ConnectGuarded(FrameMount1->btAutoCreate, &QPushButton::clicked, this, [this] {
        autoCreate();
        mountsRule();
    });
    ConnectGuarded(btTwo, &QPushButton::clicked, this, &TfrmWiz::btTwoClick);
    ConnectGuarded(btOne, &QPushButton::clicked, this, &TfrmWiz::btOneClick);
    ConnectGuarded(btAccept, &QPushButton::clicked, this, &TfrmWiz::btAcceptClick);
    connect(btClose, &QPushButton::clicked, this, [this] {
        m_accepted = false;
        reject();
    });
}

bool TfrmWiz::Execute() {
    setTitle();
    // Loading the questions can set off the cycles and memory rules, which write to the same hint
    // and button. This call puts both back to what the first page needs.
    pageZeroRule();
    pcWiz->setCurrentIndex(0);
    btOne->setEnabled(false);
    EditProfileName->setFocus();
    // The dialog's own result is not used. Only Finish and "Accept all defaults" set m_accepted to
    // true.
    Ui().Execute(*this);
    return m_accepted;
}

QList<TOptionFrame*> TfrmWiz::SoundFrames() const {
    return {FrameSoundBlaster1, FrameGUS1, FrameMIDI1, FrameSpeakers1};
}

void TfrmWiz::LoadQuestions(const TUseIni& profile) {
    EditProfileName->setText(ExportedProfileName(profile));
    m_options.Load(TRowGroup::WizardStart, profile, m_store);
    m_options.Load(TRowGroup::WizardMemory, profile, m_store);
}

void TfrmWiz::StoreStartQuestions(TUseIni& profile) {
    // The resolved paths are written back into the fields because m_options.Store takes its values
    // from the controls. That is why this method is not const, while StoreMemoryQuestions is.
    EditEXE->setText(GamePath());
    EditSetup->setText(SetupPath());
    m_options.Store(TRowGroup::WizardStart, profile, m_store);
}

void TfrmWiz::StoreMemoryQuestions(TUseIni& profile) const {
    m_options.Store(TRowGroup::WizardMemory, profile, m_store);
}

QString TfrmWiz::ProfileName() const { return EditProfileName->text().trimmed(); }

QString TfrmWiz::GamePath() const { return ResolveProgramPath(m_store, EditEXE->text()); }

QString TfrmWiz::SetupPath() const { return ResolveProgramPath(m_store, EditSetup->text()); }

// The buttons that leave the first page wait for a name and programs that exist (or DOS paths, whose
// drives the mounts page gives).
void TfrmWiz::pageZeroRule() {
    // The checks follow the page from top to bottom and the first failure gives the hint: with a
    // name typed but no game program, the user is told to choose one, even if the setup path is
    // wrong too. The setup program is optional, so an empty field passes. A DOS path passes
    // without a look at any disk; programsReachable examines it later.
    QString whyNot;
    if (ProfileName().isEmpty())
        whyNot = QStringLiteral("Enter a name for the profile.");
    else if (EditEXE->text().isEmpty())
        whyNot = QStringLiteral("Choose the game's program: type its path or press Browse.");
    else if (!NamesAProgram(GamePath()))
        whyNot = QStringLiteral("The game's program was not found.");
    else if (!EditSetup->text().isEmpty() && !NamesAProgram(SetupPath()))
        whyNot = QStringLiteral("The setup program was not found.");
    setNext(whyNot, true);
}

void TfrmWiz::mountsRule() {
    // One entry is enough to go on. Whether the mounts really lead to the programs is left to
    // programsReachable.
    setNext(FrameMount1->Entries().empty() ? QStringLiteral("Add a mount, or press Auto Create to mount the game's "
                                                            "folder.")
                                           : QString(),
            true);
}

// "Next" (and, where it may finish, "Accept all defaults") is enabled, or says why it is not.
void TfrmWiz::setNext(const QString& whyNot, bool alsoAccept) {
    // An empty `whyNot` means the way is free. The same string decides the button's state, the
    // hint and the tooltip, so they cannot disagree. With `alsoAccept` false, btAccept keeps its
    // present state.
    btTwo->setEnabled(whyNot.isEmpty());
    if (alsoAccept)
        btAccept->setEnabled(whyNot.isEmpty());
    lblNextHint->setText(whyNot);
    btTwo->setToolTip(whyNot);
}

void TfrmWiz::setTitle() {
    const bool last = pcWiz->currentIndex() == kPageCount - 1;
    btTwo->setText(last ? QStringLiteral("Finish") : QStringLiteral("Next"));
    // With the template name "Adventure" the first page's title becomes " [Template : Adventure] :
    // Enter Profile Information"; without a template it is the page title alone.
    const QString prefix = TemplateName.isEmpty() ? QString()
                                                  : QStringLiteral(" [") + lblTemplate->text() + QStringLiteral(" : ") +
                                                        TemplateName + QStringLiteral("] : ");
    setWindowTitle(prefix + PageTitles.value(pcWiz->currentIndex())->text());
    // A window manager cuts a long title; the page's own heading is never cut.
    lblPageHeading->setText(PageTitles.value(pcWiz->currentIndex())->text());
}

bool TfrmWiz::nameFree() {
    if (!TProfileIndex(m_store).NameTaken(ProfileName()))
        return true;
    ShowMessage(TMsgKind::Information, TMsg::war_NameAlreadyExists);
    EditProfileName->setFocus();
    return false;
}

bool TfrmWiz::programsReachable() {
    // The wizard asks for no autoexec lines, so the last list is empty and a drive counts only if
    // it is in the mount list. The check may itself add mounts to the frame.
    const TProgramIssue issue = CheckPrograms(m_store, *FrameMount1, {GamePath(), SetupPath()}, {});
    if (issue == TProgramIssue::None)
        return true;
    // Takes the user to the page where the problem can be solved. Setting the index changes only
    // the page, so the title, button text and Back must follow: from the last page (8), a mounts
    // issue leads to page 2, where Finish reads "Next" again and Back is enabled; a program issue
    // leads to page 0, where Back is disabled.
    pcWiz->setCurrentIndex(issue == TProgramIssue::Mounts ? kMountsPage : 0);
    setTitle();
    btOne->setEnabled(pcWiz->currentIndex() > 0);
    return false;
}

void TfrmWiz::btTwoClick() {
    // The name is checked on each press, not just on the first page, so Finish checks it once more
    // before the wizard closes.
    if (!nameFree())
        return;
    if (pcWiz->currentIndex() == kPageCount - 1) {
        if (!programsReachable())
            return;
        m_accepted = true;
        accept();
        return;
    }
    if (pcWiz->currentIndex() < kPageCount - 1) {
        pcWiz->setCurrentIndex(pcWiz->currentIndex() + 1);
        setTitle();
    }
    btOne->setEnabled(pcWiz->currentIndex() > 0);
}

void TfrmWiz::btOneClick() {
    pcWiz->setCurrentIndex(qMax(0, pcWiz->currentIndex() - 1));
    setTitle();
    btOne->setEnabled(pcWiz->currentIndex() > 0);
    setNext(QString(), false);
}

// Finishes at once: the template answers every question not yet asked. The name is checked as
// "Next" checks it, so that no other profile is overwritten.
void TfrmWiz::btAcceptClick() {
    if (!nameFree())
        return;
    // The user may not have seen the mounts page yet, so the mounts are made first. Otherwise the
    // check below could stop at a program that Auto Create would have covered.
    autoCreate();
    if (!programsReachable())
        return;
    m_accepted = true;
    accept();
}

void TfrmWiz::autoCreate() { AutoCreateMounts(m_store, *FrameMount1, {GamePath(), SetupPath()}); }
