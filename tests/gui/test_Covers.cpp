/*
 * Tests a game's cover from the picture file to the tile on screen. The fixture sets up one game
 * with its own program and capture folders, and LoadCover() runs a fresh loader over them, so
 * sources and thumbnails can be changed on disk between two loads. Later tests drive the main
 * window: they choose a cover by menu, by screenshot and by drop, reading the profile after each,
 * and change the tile size by wheel, keys and slider. The last checks the initials and colours of
 * tiles without a picture.
 */
#include "core/profiles/Covers.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "gui/common/Icons.h"
#include "gui/library/CoverLoader.h"
#include "gui/library/ThumbnailStrip.h"
#include "gui/main/MainWindow.h"
#include "support/LibraryFixture.h"
#include "support/Screenshots.h"
#include "support/ScriptedInteraction.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <utime.h>

namespace {

// The format comes from the file's suffix. ASSERT_TRUE leaves only this helper when saving fails;
// the calling test goes on with the file missing.
void SavePicture(const QString& file, const QColor& colour, QSize size = QSize(300, 400)) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(file));
}

// Keeps the nine permission bits of the mode. A file that can't be read by stat gives 0, which
// matches none of the modes expected below, so a missing thumbnail fails the check.
unsigned ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

QColor CentreOf(const QImage& picture) { return picture.pixelColor(picture.width() / 2, picture.height() / 2); }

// Sets a file's modification time, seconds since 1970.
void SetModified(const QString& file, qint64 seconds) {
    // The first value is the access time, the second the modification time; utime() sets both at
    // once.
    const struct utimbuf times = {static_cast<time_t>(seconds), static_cast<time_t>(seconds)};
    ASSERT_EQ(::utime(QFile::encodeName(file).constData(), &times), 0);
}

class Covers : public TLibraryTest {
protected:
    QString GameFolder() const { return m_store.ProgramDir + "games/Doom/"; }
    QString Shots() const { return m_store.ProgramDir + "Capture/Doom/"; }
    QString Thumbnails() const { return m_store.ProgramDir + "cache/thumbnails"; }
    QString Profile() const { return m_store.ConfsDir + "Doom.prof"; }

    // "Doom", whose program lies in a folder of its own, with its own capture folder.
    void AddDoom(const QString& icon = {}) {
        // The icon must be set before AddGame(), which is given the finished game; the profile is
        // changed only afterwards, because it is read back from disk.
        TGame doom = Game("Doom");
        if (!icon.isEmpty())
            doom.Icon(icon);
        AddGame(doom);
        QDir().mkpath(GameFolder());
        QDir().mkpath(Shots());
        QByteArray profile = ReadBytes(Profile());
        // replace() changes nothing when it doesn't find the text, so the Exe line in the
        // fixture's profile must read exactly like this for the game to move into GameFolder().
        profile.replace("Exe=/games/Doom/GAME.EXE", "Exe=" + GameFolder().toUtf8() + "GAME.EXE");
        WriteBytes(Profile(), profile);
    }

    // What a loader of its own makes of the game's cover at 160 pixels.
    TCoverLoader::TCover LoadCover() {
        // The loader lives for one call. What it holds in memory is gone at the next, so only the
        // files on disk carry over from one load to another.
        TCoverLoader loader(m_store, Thumbnails());
        const TCoverLoader::TGame doom{Profile(), TUseIni(m_store.ProfilesIndexFile).ReadString("Doom", "iconfile", ""),
                                       "Doom"};
        TCoverLoader::TCover cover;
        // The first request starts the work and finds nothing yet; the same request is Ready once
        // the loader is no longer busy. A failed EXPECT doesn't stop here, and the cover returned
        // may then be empty.
        EXPECT_EQ(loader.Cover(doom, 160, &cover), TCoverLoader::TState::Waiting);
        EXPECT_TRUE(QTest::qWaitFor([&loader] { return !loader.Busy(); }, 10000));
        EXPECT_EQ(loader.Cover(doom, 160, &cover), TCoverLoader::TState::Ready);
        return cover;
    }
};

// The sources start out all present and are taken away from the highest rank down: chosen picture,
// cover in the game's folder, screenshot, icon, and last the tile with the name. Each has a colour
// of its own, so the colour tells which one was used.
TEST_F(Covers, EachSourceInTurnAndADamagedPicturePassedOver) {
    const QString icon = m_store.ProgramDir + "doom.png";
    AddDoom(icon);
    SavePicture(GameFolder() + "cover.png", Qt::blue);
    SavePicture(Shots() + "shot_0001.png", Qt::green, QSize(640, 400));
    SavePicture(icon, Qt::red, QSize(32, 32));
    // The bytes begin with a proper PNG signature but no valid chunk follows, so the file looks
    // like a picture until it is decoded.
    WriteBytes(m_store.ProgramDir + "chosen.png", "\x89PNG\r\n\x1a\n damaged");
    SetChosenCover(m_store, Profile(), m_store.ProgramDir + "chosen.png");

    using TKind = TCoverLoader::TKind;
    const QColor doomTile = Icons::GameTileColor("Doom");
    const struct {
        const char* step;
        std::function<void()> change;
        TKind kind;
        QSize size;
        QColor centre; // of the picture; a tile's is its icon's, or a letter's
        QColor corner; // a little inside the top left
    } steps[] = {
        {"the chosen picture is damaged: the folder's", [] {}, TKind::Picture, QSize(120, 160), Qt::blue, Qt::blue},
        {"the folder's is gone: the screenshot", [this] { QFile::remove(GameFolder() + "cover.png"); }, TKind::Picture,
         QSize(160, 100), Qt::green, Qt::green},
        {"no screenshot: the icon on the game's tile", [this] { QFile::remove(Shots() + "shot_0001.png"); },
         TKind::IconTile, QSize(134, 160), Qt::red, doomTile},
        {"nothing left: the game's tile", [icon] { QFile::remove(icon); }, TKind::NameTile, QSize(134, 160), QColor(),
         doomTile},
        {"a chosen picture that can be read wins",
         [this] { SavePicture(m_store.ProgramDir + "chosen.png", Qt::yellow); }, TKind::Picture, QSize(120, 160),
         Qt::yellow, Qt::yellow},
    };
    for (const auto& step : steps) {
        // Changes add up from step to step, so the order of the table matters: the screenshot is
        // reached only because the folder's cover was removed before it.
        step.change();
        const TCoverLoader::TCover cover = LoadCover();
        EXPECT_EQ(cover.Kind, step.kind) << step.step;
        EXPECT_EQ(cover.Picture.size(), step.size) << step.step;
        // An invalid colour marks the tile with a letter, whose centre may fall on the letter or
        // beside it.
        if (step.centre.isValid()) {
            EXPECT_EQ(CentreOf(cover.Picture), step.centre) << step.step;
        }
        // pixel() carries the alpha value too, and rgb() is opaque, so a transparent corner would
        // fail as well.
        EXPECT_EQ(cover.Picture.pixel(12, 12), step.corner.rgb()) << step.step;
    }
}

TEST_F(Covers, ThumbnailsAreKeptAndReadByTheFreedesktopRules) {
    AddDoom();
    const QString picture = GameFolder() + "Box Art.png"; // not a cover's name: chosen
    SavePicture(picture, Qt::blue, QSize(600, 400));
    SetModified(picture, 1700000000);
    SetChosenCover(m_store, Profile(), picture);
    // The space must be written as %20 here: the thumbnail's name is the MD5 of this URI, and any
    // other spelling gives another file name.
    const QString uri = "file://" + GameFolder() + "Box%20Art.png";
    const QString thumbnail =
        Thumbnails() + "/large/" + QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex() + ".png";

    // 600x400 fitted into 256 gives 256x170, cut down from 170.67, and 160 wide gives a height of
    // 106. The cover asked for is thus smaller than the thumbnail kept for it.
    EXPECT_EQ(LoadCover().Picture.size(), QSize(160, 106));
    QImage made(thumbnail);
    ASSERT_FALSE(made.isNull()) << qPrintable(thumbnail);
    EXPECT_EQ(made.size(), QSize(256, 170));
    EXPECT_EQ(made.text("Thumb::URI"), uri);
    EXPECT_EQ(made.text("Thumb::MTime"), "1700000000");
    EXPECT_EQ(ModeOf(thumbnail), 0600u);
    EXPECT_EQ(ModeOf(Thumbnails()), 0700u);
    EXPECT_EQ(ModeOf(Thumbnails() + "/large"), 0700u);

    // One a file manager made is used as it is: it is the file's, of its time.
    QImage theirs(256, 170, QImage::Format_RGB32);
    // Magenta occurs nowhere in the picture itself, so finding it in the cover proves that the
    // thumbnail was read and the picture left alone.
    theirs.fill(Qt::magenta);
    theirs.setText("Thumb::URI", uri);
    theirs.setText("Thumb::MTime", "1700000000");
    ASSERT_TRUE(theirs.save(thumbnail));
    EXPECT_EQ(CentreOf(LoadCover().Picture), Qt::magenta);

    // The file changed since: the picture is read again, and the thumbnail made anew.
    SavePicture(picture, Qt::darkGreen, QSize(600, 400));
    // The time is set after saving, since saving would stamp the file with the present. It differs
    // from the thumbnail's Thumb::MTime by 100 seconds, which makes that thumbnail out of date.
    SetModified(picture, 1700000100);
    EXPECT_EQ(CentreOf(LoadCover().Picture), Qt::darkGreen);
    EXPECT_EQ(QImage(thumbnail).text("Thumb::MTime"), "1700000100");
    EXPECT_EQ(CentreOf(QImage(thumbnail)), Qt::darkGreen);
}

TEST_F(Covers, EveryWayOfChoosingACoverKeepsItInTheProfile) {
    AddDoom();
    AddGame(Game("Heretic"));
    SavePicture(Shots() + "shot_0001.png", Qt::green, QSize(64, 40));
    SavePicture(m_store.ProgramDir + "dropped.png", Qt::blue);
    SavePicture(m_store.ProgramDir + "chosen.jpg", Qt::red);
    TfrmMain& window = StartLibrary();
    Trigger("aViewStyleIcons");
    // Opens the profile anew at each call, so it sees what was written to disk. Files below the
    // program's folder are expected as paths relative to it, such as "chosen.jpg".
    const auto coverKey = [this] { return TUseIni(Profile()).ReadString("Extra", "Cover", ""); };

    Select({"Doom"});
    TScriptedInteraction asked;
    asked.AnswerOpenFile(m_store.ProgramDir + "chosen.jpg");
    Trigger("aSetCover");
    EXPECT_EQ(coverKey(), "chosen.jpg");
    EXPECT_EQ(window.Report()->text(), "\"Doom\" has a new cover.");

    Select({"Doom"});
    // The strip loads in the background; its list can be relied on only when loading has ended.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.Thumbnails()->Loading(); }, 10000));
    ASSERT_EQ(window.Thumbnails()->Thumbnails().size(), 1);
    // The menu itself isn't opened. The pointer is moved over the only thumbnail, then the entry
    // is found by its object name and triggered.
    window.Thumbnails()->ThumbnailMouseMove(window.Thumbnails()->Thumbnails().first());
    window.Thumbnails()->popDeleteImage->findChild<QAction*>("miUseAsCover")->trigger();
    EXPECT_EQ(coverKey(), "Capture/Doom/shot_0001.png");

    // Dropped onto Doom's tile: Doom's cover, and no game is added.
    QListView* grid = window.GameList()->IconView();
    window.resize(900, 700);
    // The new size has to reach the grid's layout before visualRect() is asked where the first
    // tile lies.
    QCoreApplication::processEvents();
    const QPoint onDoom = grid->visualRect(window.GameList()->Model()->index(0, 0)).center();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_store.ProgramDir + "dropped.png")});
    // Both events go straight to the viewport and point to the same data, which must therefore
    // outlive them. The position decides whose cover it becomes.
    QDragEnterEvent enter(onDoom, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(onDoom, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(coverKey(), "dropped.png");
    EXPECT_EQ(Captions(), (QStringList{"Doom", "Heretic"}));
    EXPECT_EQ(asked.Asked().size(), 1u); // only the file of Set Cover...
}

TEST_F(Covers, TheTileSizeFollowsWheelKeysAndSliderWithinItsBoundsAndIsKept) {
    AddDoom();
    TfrmMain& window = StartLibrary();
    Trigger("aViewStyleIcons");
    QListView* grid = window.GameList()->IconView();
    auto* slider = window.findChild<QSlider*>("sldTileSize");
    ASSERT_TRUE(slider && slider->isVisible());
    EXPECT_EQ(window.GameList()->TileSize(), 160);
    // One notch is a delta of 120; with Ctrl it changes the size by 16, so 160 becomes 176.
    const auto wheel = [grid](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(20, 20), grid->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid->viewport(), &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(window.GameList()->TileSize(), 176);
    wheel(120, Qt::NoModifier); // scrolls, as ever
    EXPECT_EQ(window.GameList()->TileSize(), 176);
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Two steps down take 176 to 144. Ctrl and the equals key, plus without Shift, brings it back
    // to 160, and the slider follows.
    QTest::keyClick(grid, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window.GameList()->TileSize(), 144);
    QTest::keyClick(grid, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(window.GameList()->TileSize(), 160);
    EXPECT_EQ(slider->value(), 160);
    // Beyond the upper bound: 400 ends at 320. Sixteen notches down from there reach 64, so the
    // last four of the twenty below test the lower bound.
    slider->setValue(400);
    EXPECT_EQ(window.GameList()->TileSize(), 320);
    for (int i = 0; i < 20; ++i)
        wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(window.GameList()->TileSize(), 64);
    EXPECT_EQ(slider->value(), 64);
    Stop();
    // Read from the settings file between two runs, which proves that the size was written and not
    // just remembered. After Start() the test goes through m_window, as the earlier pointers came
    // from the window before Stop().
    EXPECT_EQ(TProgramSettings(m_store.SettingsFile).TileSize(), 64);
    Start();
    EXPECT_EQ(m_window->GameList()->TileSize(), 64);
    Trigger("aViewStyleList");
    EXPECT_FALSE(m_window->findChild<QSlider*>("sldTileSize")->isVisible());
}

// At most two initials, in capitals. "of" is passed over while "The" counts, a hyphen parts words
// as a space does, a digit can be an initial, and a name without letters or digits gives a
// question mark.
TEST(GameTiles, InitialsOfTheNamesWords) {
    const struct {
        const char* name;
        const char* initials;
    } cases[] = {{"Doom", "D"},
                 {"doom", "D"},
                 {"Prince of Persia", "PP"},
                 {"The Secret of Monkey Island", "TS"},
                 {"X-COM: UFO Defense", "XC"},
                 {"1942: Pacific", "1P"},
                 {"...", "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(Icons::GameInitials(c.name), c.initials) << c.name;
    EXPECT_EQ(Icons::GameTileColor("Doom"), Icons::GameTileColor("doom"));
    // The same in every run of the program, not only within one.
    EXPECT_EQ(Icons::GameTileColor("Doom").name(), "#9a7b26");
    // Holds for this pair of names; it doesn't say that two names can never share a colour.
    EXPECT_NE(Icons::GameTileColor("Doom"), Icons::GameTileColor("Heretic"));
}

} // namespace
