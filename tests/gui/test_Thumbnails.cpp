/*
 * Checks the strip of screenshots below the game list and the preview window it opens, using real
 * picture files in a temporary library. A test writes games and pictures first, starts the
 * library, then selects a row; the strip finds that game's capture folder and reads the pictures
 * in the background. For this reason the helpers wait until loading has ended before thumbnails
 * are examined. Menu commands act on the thumbnail the mouse last moved over, so tests send a
 * mouse move before Open or Delete.
 */
#include "gui/library/GameListView.h"
#include "gui/library/PictureReader.h"
#include "gui/library/PreviewWindow.h"
#include "gui/library/ThumbnailStrip.h"
#include "support/LibraryFixture.h"
#include "support/Screenshots.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <sys/stat.h>

namespace {

// CRC-32 of PNG chunks, for hand-made headers.
quint32 crc32Of(const QByteArray& bytes) {
    // Starts with all bits set and is inverted at the end, as the PNG standard requires.
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        // Without the cast a char of 0x80 or above could be sign-extended and flip the upper 24
        // bits too.
        crc ^= static_cast<quint8>(byte);
        // The bracket around the polynomial gives all ones when the lowest bit is set and zero
        // otherwise, so the polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 8000 is 0x1F40 and becomes the bytes 00 00
// 1F 40. Each char() keeps only the low eight bits of the shifted value.
QByteArray bigEndian(quint32 value) {
    return QByteArray(1, char(value >> 24)) + char(value >> 16) + char(value >> 8) + char(value);
}

// A PNG whose header says 8000 by 8000 pixels, and nothing after the header.
QByteArray hugePngHeader() {
    // The length 5 is given because the literal contains zero bytes; without it the array would
    // end at the first one.
    const QByteArray ihdr = "IHDR" + bigEndian(8000) + bigEndian(8000) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // The chunk length 13 counts the data alone, 4 + 4 + 5 bytes, while the checksum also covers
    // the type "IHDR". That is why the type is part of ihdr.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + ihdr + bigEndian(crc32Of(ihdr));
}

// Adds screenshots, selection and mouse moves to the library fixture. Games and files have to be
// in place before StartLibrary(), and the strip can be used only after it.
class Thumbnails : public TLibraryTest {
protected:
    // One folder whatever the game: two games given screenshots through AddGameWithScreenshots()
    // would show each other's pictures.
    QString Captures() const { return m_store.ProgramDir + "shots/"; }

    // A game whose capture folder holds `count` screenshots of 640 by 400, each a colour of its own,
    // written in an order other than their names'.
    void AddGameWithScreenshots(const QString& name, int count) {
        AddGame(Game(name));
        QDir().mkpath(Captures());
        for (int n = 0; n < count; ++n) {
            // For 12 files the numbers run 3, 8, 1, 6 and so on. A count of 10 would not do: n = 0
            // and n = 2 both give 3, and one file would overwrite the other.
            const int i = (n * 5 + 3) % count; // every number once, for counts prime to 5
            QImage shot(640, 400, QImage::Format_RGB32);
            shot.fill(QColor::fromHsv(i * 25 % 360, 200, 200));
            // Three digits with leading zeros make the order by name the order by number:
            // "Doom_002" comes before "Doom_010".
            ASSERT_TRUE(shot.save(Captures() + QString("%1_%2.png").arg(name).arg(i, 3, 10, QChar('0'))));
        }
        // The captures key is appended to the profile that AddGame() wrote, so this step has to
        // come after it.
        const QString profile = m_store.ConfsDir + name + ".prof";
        WriteBytes(profile, ReadBytes(profile) + "[dosbox]\r\ncaptures=" + Captures().toUtf8() + "\r\n");
    }

    TThumbnailStrip* Strip() const { return m_window->Thumbnails(); }

    // Selects the row as a user's click would and waits for its pictures.
    void SelectRow(int row) {
        m_window->GameList()->SelectOnly(row);
        WaitForPictures();
    }
    void WaitForPictures() {
        // Keeps the event loop running for up to ten seconds, which the background reading needs
        // to deliver its pictures. A failure here ends only the helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Strip()->Loading(); }, 10000));
    }

    void MoveOver(TThumbnail* thumbnail) {
        // The event is sent straight to the thumbnail, so the test depends neither on where the
        // real pointer is nor on a pressed button.
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), thumbnail->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(thumbnail, &move);
    }

    // Returns null when no action has this caption. Captions are compared whole, so "Delete" does
    // not find "Delete All".
    QAction* MenuItem(const QString& caption) const {
        for (QAction* action : Strip()->popDeleteImage->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
};

TEST_F(Thumbnails, TwelveScreenshotsInOneRowByName) {
    AddGameWithScreenshots("Doom", 12);
    // Neither of these two files may appear in the strip, although the second is a real picture;
    // the count below stays at 12.
    WriteBytes(Captures() + "notes.txt", "not a picture");
    QImage(8, 8, QImage::Format_RGB32).save(Captures() + "other.bmp");
    StartLibrary();
    SelectRow(0);

    const QList<TThumbnail*> shown = Strip()->Thumbnails();
    ASSERT_EQ(shown.size(), 12);
    for (int i = 0; i < shown.size(); ++i) {
        // A margin of 5, then a step of 170 made of 160 for the thumbnail and 10 for the gap: the
        // third one, i = 2, starts at 345.
        EXPECT_EQ(shown[i]->geometry(), QRect(5 + 170 * i, 5, 160, 120)) << i;
        EXPECT_EQ(shown[i]->File(), Captures() + QString("Doom_%1.png").arg(i, 3, 10, QChar('0')))
            << "the order DOSBox numbered them in, whatever the file system lists first";
        EXPECT_EQ(shown[i]->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(shown[i]->pixmap().isNull()) << i;
        EXPECT_EQ(shown[i]->Tag(), 0) << "no thumbnail is current after loading";
    }
    EXPECT_GT(Strip()->widget()->width(), Strip()->viewport()->width()) << "the strip scrolls";
    SaveScreenshot(*m_window, "main-with-screenshots");
}

// A folder of many screenshots: the thumbnails are made a batch at a time, each gets its picture
// whenever it was read, and the next game's strip takes their place.
TEST_F(Thumbnails, AFolderOfManyScreenshotsIsShownWhole) {
    AddGame(Game("Archive"));
    // This game has no captures key, so its pictures belong in a folder under the general capture
    // folder, named after the game.
    const QString folder = m_store.CaptureFolder() + "/Archive/";
    QDir().mkpath(folder);
    for (int i = 0; i < 101; ++i)
        QImage(32, 20, QImage::Format_RGB32).save(folder + QString("shot_%1.png").arg(i, 3, 10, QChar('0')));
    AddGameWithScreenshots("Doom", 2);
    StartLibrary();
    SelectRow(0); // Archive
    const QList<TThumbnail*> shown = Strip()->Thumbnails();
    ASSERT_EQ(shown.size(), 101);
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->File(), folder + QString("shot_%1.png").arg(i, 3, 10, QChar('0')));
        EXPECT_EQ(shown[i]->pos(), QPoint(5 + 170 * i, 5));
        EXPECT_FALSE(shown[i]->pixmap().isNull()) << i;
    }
    // The last thumbnail has a margin of 5 after it instead of the gap of 10: 5 + 17170 - 10 + 5 =
    // 17170.
    EXPECT_EQ(Strip()->widget()->width(), 5 + 170 * 101 - 10 + 5);

    // A QPointer turns null when its object is destroyed, so it can be watched after the strip has
    // let go of the thumbnail. The wait below allows for a deletion that happens later in the
    // event loop.
    const QPointer<TThumbnail> old = shown.first();
    SelectRow(1); // Doom
    EXPECT_EQ(Strip()->Thumbnails().size(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&old] { return old.isNull(); }, 5000)) << "the old thumbnails go";
}

TEST_F(Thumbnails, ContextMenuCommandsActOnTheCurrentThumbnail) {
    AddGameWithScreenshots("Doom", 3);
    StartLibrary();
    SelectRow(0);
    ASSERT_NE(MenuItem("Open"), nullptr);
    EXPECT_EQ(Strip()->popDeleteImage->defaultAction(), MenuItem("Open"));

    // Before the mouse moved over a thumbnail, Open and Delete do nothing.
    MenuItem("Open")->trigger();
    EXPECT_FALSE(m_window->PreviewWindow()->isVisible());
    MenuItem("Delete")->trigger();
    EXPECT_EQ(QDir(Captures()).entryList(QDir::Files).size(), 3);

    TThumbnail* second = Strip()->Thumbnails()[1];
    // The path is copied now, because the reload after Delete replaces the thumbnails and this
    // pointer must not be used any more.
    const QString deleted = second->File();
    // Moving over two in turn shows that the mark passes on: the first goes back to 0 when the
    // second gets 255.
    MoveOver(Strip()->Thumbnails()[0]);
    MoveOver(second);
    EXPECT_EQ(Strip()->Thumbnails()[0]->Tag(), 0);
    EXPECT_EQ(second->Tag(), 255);
    MenuItem("Delete")->trigger(); // at once, without asking
    WaitForPictures();
    EXPECT_FALSE(QFile::exists(deleted));
    EXPECT_EQ(Strip()->Thumbnails().size(), 2) << "reloaded";

    TScriptedInteraction ui;
    // Cancel serves the first "Delete All" and OK the second. The third, on an empty strip, finds
    // no answer left, and AllAnswered() confirms that both were used.
    ui.AnswerMessage(QMessageBox::Cancel).AnswerMessage(QMessageBox::Ok);
    MenuItem("Delete All")->trigger();
    WaitForPictures();
    EXPECT_EQ(ui.Last().text, "Delete all screenshots?");
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Information);
    EXPECT_EQ(ui.Last().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(Strip()->Thumbnails().size(), 2) << "Cancel deletes nothing";
    MenuItem("Delete All")->trigger();
    WaitForPictures();
    EXPECT_TRUE(QDir(Captures()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Strip()->Thumbnails().isEmpty());
    MenuItem("Delete All")->trigger(); // an empty strip asks nothing
    EXPECT_TRUE(ui.AllAnswered());
}

TEST_F(Thumbnails, ThePreviewKeepsThePicturesProportions) {
    AddGameWithScreenshots("Doom", 1);
    StartLibrary();
    SelectRow(0);
    TThumbnail* thumbnail = Strip()->Thumbnails().at(0);
    QTest::mouseDClick(thumbnail, Qt::LeftButton);
    TfrmPreview* preview = m_window->PreviewWindow();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Preview");
    EXPECT_TRUE(preview->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(preview->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(preview->size(), QSize(628, 449));
    ASSERT_TRUE(QTest::qWaitFor([preview] { return !preview->Loading(); }, 10000));
    // Here the width sets the limit: 628 * 400 / 640 = 392.5, cut to 392, which fits within 449.
    EXPECT_EQ(preview->imPreview->pixmap().size(), QSize(628, 392)) << "640 by 400 fitted to 628 by 449";
    preview->resize(1000, 449);
    ASSERT_TRUE(QTest::qWaitFor([preview] { return !preview->Loading(); }, 10000));
    // Now the height sets the limit, since a width of 1000 would need 625: 449 * 640 / 400 =
    // 718.4, cut to 718.
    EXPECT_EQ(preview->imPreview->pixmap().size(), QSize(718, 449)) << "read again at the new size";
    SaveScreenshot(*preview, "preview");
    preview->close();
    EXPECT_FALSE(preview->isVisible());
    // Open works on the current thumbnail, so the mouse has to be over one first.
    MoveOver(thumbnail);
    MenuItem("Open")->trigger();
    EXPECT_TRUE(preview->isVisible()) << "the window lives on; closing only hid it";
}

TEST_F(Thumbnails, TheStripIsALineWhileTheGameHasNoScreenshots) {
    AddGameWithScreenshots("Doom", 2);
    AddGame(Game("Heretic"));
    StartLibrary();
    QLabel* hint = Strip()->findChild<QLabel*>("lblNoScreenshots");
    // Going back to the first row at the end shows that the strip grows again after it has shrunk
    // to a line.
    const struct {
        int row;
        bool screenshots;
    } steps[] = {{0, true}, {1, false}, {0, true}};
    for (const auto& step : steps) {
        SelectRow(step.row);
        EXPECT_EQ(hint->isVisible(), !step.screenshots) << step.row;
        // The height is 120 for a thumbnail plus a margin of 5 above and below. Both sides are
        // true or false together, so a tall strip without screenshots fails as well.
        EXPECT_EQ(Strip()->height() >= 120 + 10, step.screenshots) << Strip()->height();
        if (step.screenshots) {
            // Checked apart from the strip's own height, because a scroll bar or frame takes its
            // room from the viewport.
            EXPECT_GE(Strip()->viewport()->height(), 130) << "the row of thumbnails, whole";
        }
    }
}

TEST_F(Thumbnails, FilesThatAreNoPicturesStayBlank) {
    AddGameWithScreenshots("Doom", 1);
    WriteBytes(Captures() + "text.png", "this is no picture");
    // At four bytes a pixel, the size this header claims would take 256,000,000 bytes, though the
    // file itself is tiny.
    WriteBytes(Captures() + "huge.png", hugePngHeader());
    QByteArray cut = ReadBytes(Captures() + "Doom_000.png");
    WriteBytes(Captures() + "cut.png", cut.left(cut.size() / 2));
    WriteBytes(Captures() + "empty.png", "");
    // Opening a pipe for reading blocks until something writes to it, so trying to read this one
    // as a picture could hang the loading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Captures() + "pipe.png").constData(), 0600), 0);
    StartLibrary();
    SelectRow(0);
    int blank = 0;
    for (TThumbnail* thumbnail : Strip()->Thumbnails()) {
        EXPECT_FALSE(thumbnail->File().endsWith("pipe.png")) << "a pipe is no file to show";
        blank += thumbnail->pixmap().isNull() ? 1 : 0;
    }
    // The five are Doom_000, text, huge, cut and empty; only the pipe is left out, so unreadable
    // files still get a thumbnail.
    EXPECT_EQ(Strip()->Thumbnails().size(), 5);
    EXPECT_GE(blank, 3) << "text, huge and empty stay blank (a cut picture may show its top half)";
    EXPECT_TRUE(TPictureReader::Read(Captures() + "huge.png", QSize(160, 120), false).isNull());
}

TEST_F(Thumbnails, WhichGameAndWhenTheStripLoads) {
    AddGameWithScreenshots("Doom", 2);
    AddGame(Game("Keen")); // no captures key: its own folder, named after its file
    QDir().mkpath(m_store.CaptureFolder() + "/Keen");
    QImage(32, 20, QImage::Format_RGB32).save(m_store.CaptureFolder() + "/Keen/keen.png");
    // Lies in the general capture folder itself, so it must not turn up among Keen's pictures.
    QImage(32, 20, QImage::Format_RGB32).save(m_store.CaptureFolder() + "/another game's.png");
    StartLibrary();
    TGameListView* games = m_window->GameList();
    SelectRow(1); // Keen
    ASSERT_EQ(Strip()->Thumbnails().size(), 1);
    EXPECT_EQ(Strip()->Thumbnails()[0]->File(), m_store.CaptureFolder() + "/Keen/keen.png");

    // Several rows: the first of the list, whichever was selected last.
    games->Selection()->select(games->Model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    WaitForPictures();
    EXPECT_EQ(Strip()->Thumbnails().size(), 2);

    // Hidden: a new selection empties the strip and loads nothing; shown again, it stays empty
    // until the next selection change or Refresh.
    Trigger("aShowThumbs");
    // Selected while the strip is hidden, so there is nothing to load and the wait in SelectRow()
    // ends at once.
    SelectRow(1);
    Trigger("aShowThumbs");
    EXPECT_TRUE(Strip()->Thumbnails().isEmpty());
    MenuItem("Refresh")->trigger();
    WaitForPictures();
    EXPECT_EQ(Strip()->Thumbnails().size(), 1);
    games->Selection()->clear();
    // Read without waiting: clearing the selection has to empty the strip at once.
    EXPECT_TRUE(Strip()->Thumbnails().isEmpty());
}

// A filter that leaves the selected game out leaves nothing selected, and no pictures of it.
TEST_F(Thumbnails, TheStripFollowsTheSelectionThroughAFilter) {
    AddGameWithScreenshots("Doom", 2);
    StartLibrary();
    SelectRow(0);
    ASSERT_EQ(Strip()->Thumbnails().size(), 2);
    // Doom was never made a favourite, so this filter takes its row out of the list.
    m_window->FillGameList(fkFavorites, QString());
    EXPECT_TRUE(Strip()->Thumbnails().isEmpty());
    m_window->FillGameList(fkAll, QString());
    // Showing the full list again must not bring the old selection back, or the strip would have
    // to load once more.
    EXPECT_TRUE(m_window->GameList()->SelectedRows().isEmpty());
    EXPECT_TRUE(Strip()->Thumbnails().isEmpty());
}

} // namespace
