/*
 * Opens the main window on stores prepared in different states and checks what start-up asks,
 * writes and shows. A test lays out the store's files and queues its answers before the start,
 * because the questions come up while the window is starting. Stop and a second Start run another
 * session on the same store, so whatever the first one saved is what the second one finds. The two
 * WindowPlace tests need no window and check the placing of rectangles by numbers alone.
 */
#include "core/settings/IniFile.h"
#include "gui/common/WindowPlace.h"
#include "gui/library/FilterTree.h"
#include "gui/library/GameListModel.h"
#include "gui/library/GameListView.h"
#include "gui/main/WindowGeometry.h"
#include "support/FileEvents.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedInteraction.h"
#include "support/TinyMount.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTreeView>

namespace {

// Compared byte for byte with the file start-up writes, so the CRLF line ends, the blank line
// after each section and the 12000 that stands twice in the cycles all count. The breaks between
// the literals add nothing to the text.
const QByteArray kBuiltInOptionLists =
    "[resolution]\r\nvalue=Default,320x200,640x480,800x600,1024x768,1280x768,1280x960,1280x1024\r\n\r\n"
    "[scale]\r\nvalue=none,normal2x,advmame2x,advmame3x,advinterp2x,interp2x,tv2x\r\n\r\n"
    "[render]\r\nvalue=surface,overlay,opengl,openglnb,ddraw\r\n\r\n"
    "[cycles]\r\nvalue=500,1000,1500,2000,2500,3000,3500,4000,4500,5000,6000,7000,8000,9000,10000,11000,12000,"
    "12000,13000,14000,15000,16000,17000,18000,19000,20000\r\n\r\n"
    "[video]\r\nvalue=hercules,cga,tandy,vga\r\n\r\n"
    "[memory]\r\nvalue=0,1,2,4,8,16,32,63\r\n\r\n"
    "[frameskip]\r\nvalue=0,1,2,3,4,5,6,7,8,9,10\r\n\r\n"
    "[core]\r\nvalue=normal,full,dynamic,simple\r\n\r\n"
    "[sblaster]\r\nvalue=none,sb1,sb2,sbpro1,sbpro2,sb16\r\n\r\n"
    "[oplmode]\r\nvalue=auto,cms,opl2,dualopl2,opl3\r\n\r\n"
    "[Hardware scaling]\r\nvalue=0.10,0.20,0.30,0.40,0.50,0.60,0.70,0.80,0.90,1.00,1.10,1.20,1.30,1.40,1.50,"
    "1.60,1.70,1.80,1.90,2.00\r\n\r\n";

using StartUp = TMainWindowTest;

// DOSBox installed from the system's packages is found on the search path and taken, with a word
// in the status bar; nothing is asked.
TEST_F(StartUp, FirstStartOnAnEmptyFolder) {
    // Removed so that the value found at the end can only come from this start.
    QSettings().remove("LangDir");
    const QString currentFolder = QDir::currentPath();
    // Has to come before the start, which looks DOSBox up on the search path.
    PutDOSBoxOnPath();
    TScriptedInteraction ui;
    TfrmMain& window = Start();

    for (const char* folder : {"Confs", "Templates", "Lang", "IconLibrary", "CustomConfigs"})
        EXPECT_TRUE(QFileInfo(Path(folder)).isDir()) << folder;
    EXPECT_EQ(ReadBytes(Path("ConfOpt.dat")), kBuiltInOptionLists);
    // No answer was queued, and none was needed.
    EXPECT_TRUE(ui.Asked().empty());
    EXPECT_EQ(window.Report()->text(), "Vortan uses the DOSBox in " + DOSBoxFolder() +
                                           " (unknown version). Another one can be chosen in Extra \u25B8 "
                                           "Preferences..., page Options.");

    // Read from the file, not from the window: the choice must already be saved while the first
    // session is still running.
    const TUseIni settings(m_store.SettingsFile);
    EXPECT_EQ(settings.ReadString("ProgramSets", "Location", ""), DOSBoxFolder());
    EXPECT_EQ(settings.ReadString("ProgramSets", "Upgradedv2.42", ""), "1") << "the new lists are this release's";
    EXPECT_EQ(m_store.DOSBoxDir, DOSBoxFolder());
    EXPECT_EQ(QDir::currentPath(), currentFolder) << "start-up leaves the current folder alone";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QSettings().value("LangDir").toString(), m_store.LangFolder);

    // Lists edited in the first session survive the second start.
    Stop();
    // The mark stored by the first start tells the second one that the lists were already renewed.
    // Without it the edited file would be replaced by the built-in lists again.
    WriteBytes(Path("ConfOpt.dat"), "[cycles]\r\nvalue=edited\r\n\r\n");
    Start();
    EXPECT_EQ(ReadBytes(Path("ConfOpt.dat")), QByteArray("[cycles]\r\nvalue=edited\r\n\r\n"));
}

// Without a DOSBox on the search path the user hears how to get one, then chooses its folder in a
// dialog that opens at his home.
TEST_F(StartUp, WithoutDOSBoxInstalledTheFirstStartSaysHowToGetIt) {
    TScriptedInteraction ui;
    // The answers are used in the order they are queued: the notice on installing DOSBox, the
    // question about its location, the folder dialog.
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Ok).AnswerFolder(m_dosbox.path());
    Start();
    ASSERT_EQ(ui.Asked().size(), 3u);
    EXPECT_TRUE(ui.Asked()[0].text.startsWith("DOSBox is not installed on this computer."));
    EXPECT_TRUE(ui.Asked()[0].text.contains("sudo apt install dosbox"));
    EXPECT_EQ(ui.Asked()[1].messageKind, TMsgKind::Warning);
    EXPECT_EQ(ui.Asked()[1].text,
              "You haven't configured DOSBox's location. Press OK to select location. Press CANCEL to exit");
    EXPECT_EQ(ui.Asked()[1].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(ui.Asked()[2].title, "Select DOSBox's folder");
    EXPECT_EQ(ui.Asked()[2].file.startFolder, QDir::homePath());
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "Location", ""), DOSBoxFolder());
}

// Guards against filling the list a second time, which would be slow with a large library and show
// nothing new.
TEST_F(StartUp, WithTheTreeHiddenTheListIsFilledOnce) {
    ConfigureDOSBox("ShowFilterTree=0\r\n");
    // Made here and not by Start, so that the counter can be connected before the window is shown.
    TfrmMain window(m_store);
    int fills = 0;
    QObject::connect(window.GameList()->Model(), &QAbstractItemModel::modelReset, [&fills] { ++fills; });
    window.show();
    // Runs what start-up left in the event queue, so that a late second fill would be counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(fills, 1);
}

// Start-up reads the settings file once and saves what it changed once: at the first start that is
// the defaults and the mark on the new option lists, then the DOSBox folder the user chose.
TEST_F(StartUp, ReadsAndSavesTheSettingsOnce) {
    // The watch must stand before the start, or the first reads and saves would go by unseen.
    TFileEvents events(m_store.ProgramDir);
    ASSERT_TRUE(events.Watching());
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Ok).AnswerFolder(m_dosbox.path());
    Start();
    EXPECT_EQ(events.Saves("vortan.ini"), 2);
    EXPECT_EQ(events.Opens("vortan.ini"), 1) << "the file is new: the first read finds none";
    EXPECT_EQ(events.Saves("ConfOpt.dat"), 1);
    // The window saves its geometry when it closes. Stopping before the next watch begins keeps
    // that save out of the second count.
    Stop();

    // A new watch counts from zero, so the numbers below belong to the second start alone.
    TFileEvents again(m_store.ProgramDir);
    Start();
    EXPECT_EQ(again.Opens("vortan.ini"), 1);
    EXPECT_EQ(again.Saves("vortan.ini"), 0) << "nothing changed";
    EXPECT_EQ(again.Saves("ConfOpt.dat"), 0);
}

// The user is told once, at the start. After that the library can be used for reading, and closing
// the window raises no further box.
TEST_F(StartUp, AStoreThatCannotBeWrittenIsShownAndNothingIsSaved) {
    TTinyMount mount("4m");
    if (!mount.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const TStore store = TStore::In(mount.Path(""));
    // The folder and the files have to be written while the file system still takes them; it turns
    // read-only below.
    QDir(store.ProgramDir).mkpath("Confs");
    WriteBytes(store.SettingsFile, "[ProgramSets]\r\nLocation=" + DOSBoxFolder().toUtf8() + "\r\n");
    WriteBytes(store.ConfsDir + "Doom.prof", "[Extra]\r\nExe=/games/DOOM.EXE\r\n");
    WriteBytes(store.ProfilesIndexFile, "[Doom]\r\nprof=" + store.ConfsDir.toUtf8() + "Doom.prof\r\n");
    const QByteArray settingsBefore = ReadBytes(store.SettingsFile);
    ASSERT_TRUE(mount.MakeReadOnly());
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    {
        // Start-up writes into the store it is given, DOSBoxDir for one, so the window gets a copy
        // and the original keeps the paths for the checks.
        TStore running = store;
        TfrmMain window(running);
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.Last().text, "Your library in \"" + store.ProgramDir +
                                      "\" cannot be changed: the folder cannot be written: Read-only file system. "
                                      "You can look at your games and start them, but nothing you change is saved.");
        EXPECT_EQ(window.GameList()->Model()->rowCount(), 1);
        window.close(); // no error box for the geometry it cannot save
    }
    // Compared after the block has destroyed the window, so a save made while closing would be
    // noticed as well.
    EXPECT_EQ(ReadBytes(store.SettingsFile), settingsBefore);
    EXPECT_TRUE(ui.AllAnswered());
}

TEST_F(StartUp, LeftoversOfCutSavesAreRemoved) {
    ConfigureDOSBox();
    QDir(m_store.ProgramDir).mkpath("Confs");
    // A leftover is the name of one of the store's own files, then ".vortan-save-", then six
    // letters or digits. One stands for each place: the index, the settings and a profile in
    // Confs.
    const char* const leftovers[] = {"Profiles.dat.vortan-save-Ab12Cd", "vortan.ini.vortan-save-x9Y8z7",
                                     "Confs/Doom.prof.vortan-save-000000"};
    // The user's own copies, named like leftovers of another program's saves.
    const char* const kept[] = {"Profiles.dat",        "notes.txt.vortan-save-Ab12Cd", "Confs/Doom.prof",
                                "Confs/Doom.prof.old", "Profiles.dat.backup",          "Confs/Doom.prof.old123",
                                "History.dat.before",  "Profiles.dat.Ab12Cd"};
    for (const char* leftover : leftovers)
        WriteBytes(Path(leftover), "cut off");
    for (const char* file : kept)
        WriteBytes(Path(file), "kept");
    Start();
    for (const char* leftover : leftovers)
        EXPECT_FALSE(QFile::exists(Path(leftover))) << leftover;
    for (const char* file : kept)
        EXPECT_TRUE(QFile::exists(Path(file))) << file;
}

// The settings exist but carry no mark for the option lists, as after an upgrade, so the first
// start replaces the lists and sets the mark. From then on the file belongs to the user.
TEST_F(StartUp, SecondStartResetsTheOptionListsOnceAndThenNothingChanges) {
    ConfigureDOSBox();
    WriteBytes(Path("ConfOpt.dat"), "[cycles]\r\nvalue=1,2\r\n\r\n");
    Start();
    EXPECT_EQ(ReadBytes(Path("ConfOpt.dat")), kBuiltInOptionLists);
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "Upgradedv2.42", ""), "1");
    Stop();

    WriteBytes(Path("ConfOpt.dat"), "[cycles]\r\nvalue=edited\r\n\r\n");
    Start();
    EXPECT_EQ(ReadBytes(Path("ConfOpt.dat")), QByteArray("[cycles]\r\nvalue=edited\r\n\r\n"));
}

// The first answer closes the notice on installing DOSBox; the Cancel is for the question about
// the location.
TEST_F(StartUp, CancellingTheDOSBoxQuestionEndsTheProgram) {
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Cancel);
    TfrmMain& window = Start();
    // Gives the program the chance to finish closing before the window is looked at.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    // The key must be absent, not just empty, so that the next start asks again.
    EXPECT_FALSE(TUseIni(m_store.SettingsFile).ValueExists("ProgramSets", "Location"));
}

TEST_F(StartUp, AFolderWithoutDOSBoxEndsTheProgramWithoutStoringIt) {
    TScriptedInteraction ui;
    // The folder chosen is an existing one without DOSBox in it. The last OK closes the message
    // that says so.
    ui.AnswerMessage(QMessageBox::Ok)
        .AnswerMessage(QMessageBox::Ok)
        .AnswerFolder(m_dir.path())
        .AnswerMessage(QMessageBox::Ok);
    TfrmMain& window = Start();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.Last().text, "DOSBox was not found in this folder, exiting program");
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Information);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(TUseIni(m_store.SettingsFile).ValueExists("ProgramSets", "Location"));
    // The rejected folder must not stay behind in the running store either.
    EXPECT_TRUE(m_store.DOSBoxDir.isEmpty());
}

TEST_F(StartUp, CancelledFolderDialogEndsTheProgram) {
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok)
        .AnswerMessage(QMessageBox::Ok)
        .AnswerFolder(QString())
        .AnswerMessage(QMessageBox::Ok);
    TfrmMain& window = Start();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartUp, FreshSettingsGiveTheDefaultGeometryAndViews) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    // Computed from the real screen by the function that has its own test below, so this holds on
    // a screen of any size.
    EXPECT_EQ(window.geometry(), FirstStartGeometry(QGuiApplication::primaryScreen()->availableGeometry()));
    TGameListView* games = window.GameList();
    EXPECT_EQ(games->ViewStyle(), TGameListView::TViewStyle::Details);
    EXPECT_TRUE(window.Action("aViewStyleList")->isChecked());
    // Columns 1 to 5 only: the name in column 0 has no fixed width, as it takes the space the
    // others leave.
    const int expectedWidths[] = {50, 70, 70, 70, 70};
    for (int column = 1; column < 6; ++column)
        EXPECT_EQ(games->ColumnWidth(column), expectedWidths[column - 1]) << column;
    EXPECT_EQ(window.findChild<QWidget*>("TreePanel")->width(), 170);
    // Running the view actions stored their states.
    const TUseIni settings(m_store.SettingsFile);
    // Nobody clicked these actions; start-up ran them itself to apply the defaults, and that alone
    // wrote the keys.
    for (const char* key : {"ShowExtrainfo", "ShowFilterTree", "ShowThumbNails"})
        EXPECT_EQ(settings.ReadString("ProgramSets", key, ""), "1") << key;
}

TEST_F(StartUp, StoredViewsAreApplied) {
    // "list" in small letters is on purpose: the comparison is exact, so it does not count as
    // "List" and the icons are shown.
    ConfigureDOSBox("ShowExtrainfo=0\r\nShowFilterTree=0\r\nShowThumbNails=0\r\nILVS=list\r\nColGenre=99\r\n");
    TfrmMain& window = Start();
    EXPECT_EQ(window.GameList()->ViewStyle(), TGameListView::TViewStyle::Icons) << "only \"List\" means details";
    EXPECT_TRUE(window.Action("aViewStyleIcons")->isChecked());
    // In the icon view these columns report a width of 0. Stored as they are, those zeros would
    // make the columns vanish in the next details view.
    for (int column = 2; column < 6; ++column)
        EXPECT_EQ(window.GameList()->ColumnWidth(column), 0);
    EXPECT_FALSE(window.Action("aShowExtraInfo")->isChecked());
    EXPECT_FALSE(window.findChild<QWidget*>("TreePanel")->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>("sbPreview")->isVisible());
    Stop();
    const TUseIni settings(m_store.SettingsFile);
    EXPECT_EQ(settings.ReadString("ProgramSets", "ColGenre", ""), "99") << "hidden columns keep their widths";
    // A width that was never stored is not written either, so the default still applies later.
    EXPECT_FALSE(settings.ValueExists("ProgramSets", "ColDev"));
}

// Values go from the file into the window, are changed there, are saved on closing and come back
// at the next start.
TEST_F(StartUp, GeometryRoundTrip) {
    ConfigureDOSBox("MainLeft=40\r\nMainTop=30\r\nMainWidth=900\r\nMainHeight=600\r\nColGames=333\r\nColSetup=44\r\n"
                    "ColGenre=81\r\nColDev=82\r\nColPub=83\r\nColYear=84\r\nTreeWidth=210\r\n");
    TfrmMain& window = Start();
    EXPECT_EQ(window.geometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(window.size(), QSize(900, 600));
    EXPECT_EQ(window.GameList()->ColumnWidth(5), 84);
    EXPECT_EQ(window.findChild<QWidget*>("TreePanel")->width(), 210);
    window.setGeometry(50, 60, 800, 500); // where the user left it: the inside of the window
    // Column 3 is the one stored as ColDev, so 82 becomes 120 below while its neighbours keep 81
    // and 83.
    window.GameList()->SetColumnWidth(3, 120);
    Stop();

    const TUseIni settings(m_store.SettingsFile);
    // ColGames is left out: the name column's width follows from the window and the other columns,
    // so 333 need not come back.
    const struct {
        const char* key;
        int value;
    } expected[] = {{"MainLeft", 50}, {"MainTop", 60}, {"MainWidth", 800}, {"MainHeight", 500}, {"ColSetup", 44},
                    {"ColGenre", 81}, {"ColDev", 120}, {"ColPub", 83},     {"ColYear", 84},     {"TreeWidth", 210}};
    // The default of -1 makes a key that was not written fail.
    for (const auto& e : expected)
        EXPECT_EQ(settings.ReadInteger("ProgramSets", e.key, -1), e.value) << e.key;

    TfrmMain& again = Start();
    EXPECT_EQ(again.geometry().topLeft(), QPoint(50, 60));
    EXPECT_EQ(again.GameList()->ColumnWidth(3), 120);
}

// Both sides are two thirds of the available area, rounded down, and the rest is split evenly. For
// 1600 x 1000 that is 1066 x 666, with (1600 - 1066) / 2 = 267 to the left and 167 above. The
// area's own corner is added, so a panel of 32 at the top gives 32 + 235 = 267. The size does not
// go below 780 x 530 unless the screen itself is smaller.
TEST(WindowPlace, TheFirstStartTakesTwoThirdsOfTheScreenCentred) {
    const struct {
        QRect available;
        QRect expected;
    } cases[] = {
        {QRect(0, 0, 1600, 1000), QRect(267, 167, 1066, 666)},
        {QRect(0, 32, 2560, 1408), QRect(427, 267, 1706, 938)},   // below a top panel
        {QRect(1920, 0, 1280, 1024), QRect(2133, 171, 853, 682)}, // the second of two screens
        {QRect(0, 0, 800, 560), QRect(10, 15, 780, 530)},         // small: the least the window needs
        {QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},           // smaller still: all of it
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstStartGeometry(c.available), c.expected) << c.available;
}

// The name column takes what the others leave, so the rows and their selection span the list.
TEST_F(StartUp, TheNameColumnFillsTheListsWidth) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    TGameListView* games = window.GameList();
    // Both are read anew at each call, since every resize changes them.
    const auto viewWidth = [games] { return games->DetailsView()->viewport()->width(); };
    const auto columnsWidth = [games] { return games->DetailsView()->header()->length(); };
    for (const QSize size : {QSize(1600, 1000), QSize(1100, 700), QSize(2400, 1300)}) {
        window.resize(size);
        // The new size reaches the list's viewport through the event loop, so the widths are
        // compared only afterwards.
        QCoreApplication::processEvents();
        // Equal means neither a gap at the right edge nor a horizontal scroll bar.
        EXPECT_EQ(columnsWidth(), viewWidth()) << size;
    }
    games->SetColumnWidth(2, 300); // a column dragged wider: the name gives way
    EXPECT_EQ(columnsWidth(), viewWidth());
    window.resize(700, 500); // too narrow for all: the name keeps room to be read, the list scrolls
    QCoreApplication::processEvents();
    // 200 is the least width of the name column. Once it is reached, the columns together may be
    // wider than the view.
    EXPECT_EQ(games->ColumnWidth(0), 200);
    EXPECT_GT(columnsWidth(), viewWidth());
}

// A window stays where it was as long as enough of it can be grabbed. With 100 pixels of its width
// left on the screen it is kept, with 50 it is moved. One that has to be moved goes to the first
// screen, centred across it: (1280 - 800) / 2 = 240.
TEST(WindowPlace, AWindowComesBackOntoAScreen) {
    const QList<QRect> screens{QRect(0, 0, 1280, 1000), QRect(1280, 0, 1024, 768)};
    const struct {
        const char* name;
        QRect client;
        QRect placed;
    } cases[] = {
        {"well inside", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"on the second screen", QRect(1400, 200, 600, 400), QRect(1400, 200, 600, 400)},
        {"title bar above the screen", QRect(100, 0, 800, 600), QRect(100, 25, 800, 600)},
        {"far above", QRect(100, -500, 800, 600), QRect(240, 25, 800, 600)},
        {"on a screen that is gone", QRect(3000, 100, 800, 600), QRect(240, 25, 800, 600)},
        {"mostly off to the left", QRect(-700, 100, 800, 600), QRect(-700, 100, 800, 600)},
        {"all but a sliver off to the left", QRect(-750, 100, 800, 600), QRect(240, 25, 800, 600)},
    };
    // The 25 is the height of the title bar, which lies above the rectangle given. A window at y =
    // 0 would have its title bar off the screen, so it moves down by 25 and keeps its x.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOnScreens(c.client, screens, 25), c.placed) << c.name;
}

// A store folder that cannot be made stops the store's preparation with the file error; the
// library is shown all the same.
TEST_F(StartUp, AnUnwritableStoreShowsTheFileErrorAndStopsTheSequence) {
    ConfigureDOSBox();
    // A file of that name keeps the folder from being made, whatever rights the test runs with.
    WriteBytes(Path("Confs"), "a file where the folder should be");
    // One game in the index is enough to tell a library that was loaded from an empty list.
    WriteBytes(Path("Profiles.dat"), "[Doom]\r\nprof=/games/Doom.prof\r\n");
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    TfrmMain& window = Start();
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Error);
    EXPECT_EQ(ui.Last().title, "Vortan");
    EXPECT_TRUE(ui.Last().text.contains("Confs"));
    EXPECT_FALSE(QFileInfo::exists(Path("ConfOpt.dat"))) << "the steps after the failure do not run";
    EXPECT_TRUE(window.isVisible()) << "the program goes on";
    EXPECT_EQ(window.GameList()->Model()->rowCount(), 1) << "and shows the library";
}

// On a full disk the first start after an upgrade cannot save its settings (the old option lists
// it deletes leave room for the new ones): the user hears it, and the window shows the library
// with its filter tree.
TEST_F(StartUp, AFullDiskStillShowsTheLibrary) {
    TTinyMount mount("1m");
    if (!mount.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    TStore store = TStore::In(mount.Path(""));
    // The folders have to exist before the disk is full. Otherwise start-up would already stop at
    // making them and never get to the settings.
    for (const char* folder : {"Confs", "Templates", "Lang", "IconLibrary", "CustomConfigs"})
        QDir(store.ProgramDir).mkpath(folder);
    WriteBytes(store.ConfOptFile, "[cycles]\r\nvalue=1\r\n"); // an older release's, no mark: reset now
    WriteBytes(store.SettingsFile, "[ProgramSets]\r\nLocation=" + DOSBoxFolder().toUtf8() + "\r\n");
    WriteBytes(store.ConfsDir + "Doom.prof", "[ExtraInfo]\r\nGenre=Action\r\n");
    WriteBytes(store.ProfilesIndexFile, "[Doom]\r\nprof=" + store.ConfsDir.toUtf8() + "Doom.prof\r\n");
    // Comes after every file the test needs, since nothing more can be written from here on.
    mount.Fill();
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    TfrmMain window(store);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Error);
    EXPECT_TRUE(ui.Last().text.contains("vortan.ini")) << ui.Last().text.toStdString();
    EXPECT_EQ(window.GameList()->Model()->rowCount(), 1);
    // More than two entries at the top level show that the tree was filled and not left half built
    // by the error.
    EXPECT_GT(window.FilterTreeWidget()->topLevelItemCount(), 2);
}

// A location is stored, so the first-start questions do not come up. The single answer is for the
// error box, which names the folder.
TEST_F(StartUp, AStoredLocationThatIsGoneIsAFileError) {
    WriteBytes(Path("vortan.ini"), "[ProgramSets]\r\nLocation=/no/such/folder/\r\n");
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    Start();
    EXPECT_EQ(ui.Last().title, "Vortan");
    EXPECT_TRUE(ui.Last().text.contains("/no/such/folder/"));
}

// The action exists in both sessions and only its visibility differs. The setting takes effect at
// a start, so the window is closed before the settings are written again with Debug=1.
TEST_F(StartUp, DebugModeShowsCreateLangFile) {
    ConfigureDOSBox();
    EXPECT_FALSE(Start().Action("miCreateLangFile")->isVisible());
    Stop();
    ConfigureDOSBox("Debug=1\r\n");
    EXPECT_TRUE(Start().Action("miCreateLangFile")->isVisible());
}

} // namespace
