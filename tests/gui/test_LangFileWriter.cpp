/*
 * Checks the language file that CreateLangFile writes by reading it back as an ini file. The
 * section is the object name of a form or frame, the key that of a component, and the value a run
 * of bracketed fields such as [Type=...][CapDef=...]. The first test hands a small form straight
 * to the writer; the second goes through the main window's menu command with two real forms.
 * Names, texts and sizes set in the sample classes reappear in the expected strings, so both have
 * to change together.
 */
#include "core/settings/IniFile.h"
#include "gui/common/LangFileWriter.h"
#include "gui/common/MessageCatalogue.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// A frame: its components go into a section of their own.
class TFrameSample : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSample(QWidget* parent) : QWidget(parent) {
        setObjectName("FrameSample");
        // Never resized, so it keeps the width of 100 that Qt gives a child widget by default; the
        // expected [Width=100] comes from there.
        auto* check = new QCheckBox("Inside", this);
        check->setObjectName("cbInside");
    }
};

// A small window with one component of each kind the language file knows.
class TSampleForm : public QWidget {
public:
    TSampleForm() {
        setObjectName("frmSample");
        resize(400, 300);
        auto* check = new QCheckBox("Fullscreen", this);
        check->setObjectName("cbFullscreen");
        check->setToolTip("Start in full screen");
        // Only the width is expected back: 120 is written, while the height of 20 gives way to -1.
        check->resize(120, 20);
        auto* group = new QGroupBox("Sound", this);
        group->setObjectName("gbSound");
        // A child of the group box, not of the form, yet expected in the form's section: nesting
        // alone opens no new section.
        auto* button = new QPushButton("OK", group);
        button->setObjectName("btOK");
        button->resize(75, 25);
        auto* combo = new QComboBox(this);
        combo->setObjectName("cbCycles");
        combo->setToolTip("Cycles");
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName("mNotes");
        memo->setPlainText("first\nsecond");
        auto* unnamed = new QLabel("no name", this);
        Q_UNUSED(unnamed);
        new TFrameSample(this);
    }
};

class LanguageFile : public TMainWindowTest {};

TEST_F(LanguageFile, DescribesEachKindOfComponent) {
    TSampleForm form;
    const QString file = Path("sample.lang");
    CreateLangFile(file, {&form}, nullptr);
    const TUseIni lang(file);
    EXPECT_EQ(lang.ReadString("frmSample", "cbFullscreen", ""),
              "[Type=QCheckBox][CapDef=Fullscreen][HintDef=Start in full screen][Width=120][Height=-1]");
    EXPECT_EQ(lang.ReadString("frmSample", "gbSound", ""),
              "[Type=QGroupBox][CapDef=Sound][HintDef=][Width=-1][Height=-1]");
    EXPECT_EQ(lang.ReadString("frmSample", "btOK", ""), "[Type=QPushButton][CapDef=OK][HintDef=][Width=75][Height=25]");
    EXPECT_EQ(lang.ReadString("frmSample", "cbCycles", ""),
              "[Type=QComboBox][CapDef=][HintDef=Cycles][Width=-1][Height=-1]");
    // A text field has TextDef in place of CapDef and no size fields; its line break is spelled
    // [13][10], which keeps the value on one ini line.
    EXPECT_EQ(lang.ReadString("frmSample", "mNotes", ""),
              "[Type=QPlainTextEdit][TextDef=first[13][10]second][HintDef=]");
    EXPECT_EQ(lang.ReadString("FrameSample", "cbInside", ""),
              "[Type=QCheckBox][CapDef=Inside][HintDef=][Width=100][Height=-1]");
    EXPECT_FALSE(lang.ValueExists("frmSample", "FrameSample"));
    EXPECT_FALSE(lang.ValueExists("frmSample", "cbInside")) << "frame components are not in the form's section";
}

TEST_F(LanguageFile, CreateLangFileFromTheMainWindowInDebugMode) {
    ConfigureDOSBox("Debug=1\r\n");
    TfrmMain& window = Start();
    TMisc misc;
    window.SetLanguageForms({&window, &misc});
    // Written after the window is up and before the command runs, so a missing [Old] section shows
    // that the command replaced the file.
    WriteBytes(Path("Lang/English.lang"), "[Old]\r\nstale=1\r\n");
    Trigger("miCreateLangFile");

    const QString file = Path("Lang/English.lang");
    const TUseIni lang(file);
    EXPECT_FALSE(lang.SectionExists("Old")) << "an older file is replaced";
    const QStringList misc38 = lang.ReadSectionValues("Misc");
    EXPECT_EQ(misc38.size(), 38);
    const QRegularExpression labelValue(
        R"(^\[Type=QLabel\]\[CapDef=Rename Profile\]\[HintDef=\]\[Width=\d+\]\[Height=-1\]$)");
    EXPECT_TRUE(labelValue.match(lang.ReadString("Misc", "Title_RenameProfile", "")).hasMatch())
        << lang.ReadString("Misc", "Title_RenameProfile", "").toStdString();
    EXPECT_EQ(lang.ReadString("frmMain", "miRun", ""), "[Type=QMenu][CapDef=&Run][HintDef=][Width=-1][Height=-1]");
    EXPECT_EQ(lang.ReadString("frmMain", "aRunGame", ""),
              "[Type=QAction][CapDef=&Run Game][HintDef=][Width=-1][Height=-1]");
    EXPECT_EQ(lang.ReadString("frmMain", "tbRunGame", ""),
              "[Type=QToolButton][CapDef=][HintDef=Run selected game][Width=-1][Height=-1]");
    // Split at ']', the value gives its type field as part 0 and its caption field as part 1; the
    // node's type is left open.
    EXPECT_EQ(lang.ReadString("frmMain", "NodeFavorites", "").section(']', 1, 1), "[CapDef=Favorites");
    EXPECT_EQ(lang.ReadString("frmMain", "lvGames", ""),
              "[Type=QHeaderView][Column0=Games][Column1=Setup][Column2=Genre][Column3=Developer][Column4=Publisher]"
              "[Column5=Year][Column6=Last Played][Column7=Play Time]");
    EXPECT_FALSE(lang.ValueExists("frmMain", "aSendTo")) << "actions outside the menus are not components";
    for (const QString& line : lang.ReadSectionValues("frmMain"))
        EXPECT_FALSE(line.startsWith('=')) << "separators get no key";
    // Misc alone accounts for 38 values, so a larger number shows that the count runs on beyond
    // that one form.
    EXPECT_GT(window.windowTitle().toInt(), 38) << "the running count stays as the caption";
}

} // namespace

#include "test_LangFileWriter.moc"
