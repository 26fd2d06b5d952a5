/*
 * Checks how cover pictures are found, remembered and exported, and how shared thumbnails are
 * named. The cover tests build a small store on disk through a fixture, call the library on it and
 * compare the list of candidates or the Cover key of the profile. The thumbnail tests need no
 * files: they go from a path to its URI, from the URI to an MD5 name, and from a pixel count to a
 * size folder.
 */
#include "core/library/SharedThumbnails.h"
#include "core/profiles/Covers.h"
#include "core/profiles/ExportFile.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "support/FileUtil.h"
#include "support/QtPrinters.h"
#include "support/TempStore.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

class Covers : public TTempStore {
protected:
    // A profile of a game in "<store>/games/Doom/", its own capture folder and the files given.
    QString MakeProfile(const QStringList& gameFiles, const QStringList& screenshots, const QString& chosen = {}) {
        QDir().mkpath(Path("games/Doom"));
        QDir().mkpath(Path("Capture/Doom"));
        QDir().mkpath(m_store.ConfsDir);
        for (const QString& file : gameFiles)
            WriteBytes(Path("games/Doom/") + file, "x");
        for (const QString& file : screenshots)
            WriteBytes(Path("Capture/Doom/") + file, "x");
        const QString profile = m_store.ConfsDir + "Doom.prof";
        // Exe is the line that leads to games/Doom, so it is written even when DOOM.EXE is not
        // among the files given. An empty chosen leaves the Cover key out instead of writing it
        // empty.
        WriteBytes(profile, "[Extra]\nExe=" + Path("games/Doom/DOOM.EXE").toUtf8() + "\n" +
                                (chosen.isEmpty() ? QByteArray() : "Cover=" + chosen.toUtf8() + "\n"));
        return profile;
    }
    std::vector<TCoverCandidate> Candidates(const QString& profile, const QString& icon = {}) {
        return CoverCandidates(m_store, TUseIni(profile), icon, {"png", "jpg", "gif"});
    }
};

TEST_F(Covers, EverySourceInItsOrderAndOnlyFilesThatAreThere) {
    WriteBytes(Path("chosen.png"), "x");
    WriteBytes(Path("doom.ico"), "x");
    const QString profile =
        MakeProfile({"DOOM.EXE", "front.gif", "Box.JPG", "cover.png", "cover.txt", "covers.png", "folder.bmp"},
                    {"b.png", "a.png", "0.txt"}, "chosen.png");
    // cover.txt, 0.txt and folder.bmp drop out by their extension, covers.png by its name, and
    // b.png because one screenshot is taken, the first by name. Box.JPG shows that letter case
    // does not matter.
    const std::vector<TCoverCandidate> expected = {
        {Path("chosen.png"), TCoverSource::Chosen},
        {Path("games/Doom/cover.png"), TCoverSource::GameFolder},
        {Path("games/Doom/Box.JPG"), TCoverSource::GameFolder},
        {Path("games/Doom/front.gif"), TCoverSource::GameFolder},
        {Path("Capture/Doom/a.png"), TCoverSource::Screenshot},
        {Path("doom.ico"), TCoverSource::Icon},
    };
    EXPECT_EQ(Candidates(profile, Path("doom.ico")), expected);
}

TEST_F(Covers, WhatIsMissingIsLeftOut) {
    // A chosen picture that was deleted, a folder named like a cover, an icon that is gone.
    const QString profile = MakeProfile({"DOOM.EXE"}, {}, "gone.png");
    // A folder would pass a test of mere existence, so this holds only while a candidate has to be
    // a file.
    QDir().mkpath(Path("games/Doom/cover.png"));
    EXPECT_TRUE(Candidates(profile, Path("gone.ico")).empty());
}

TEST_F(Covers, AChosenCoverInTheStoreIsKeptRelativeToIt) {
    const QString profile = MakeProfile({"DOOM.EXE"}, {"shot.png"});
    SetChosenCover(m_store, profile, Path("Capture/Doom/shot.png"));
    // The stored path lacks the store's own folder, and ChosenCover puts it back.
    EXPECT_EQ(TUseIni(profile).ReadString("Extra", "Cover", ""), "Capture/Doom/shot.png");
    EXPECT_EQ(ChosenCover(m_store, TUseIni(profile)), Path("Capture/Doom/shot.png"));
    SetChosenCover(m_store, profile, "/pictures/doom.jpg");
    EXPECT_EQ(TUseIni(profile).ReadString("Extra", "Cover", ""), "/pictures/doom.jpg");
    SetChosenCover(m_store, profile, QString());
    EXPECT_FALSE(TUseIni(profile).ValueExists("Extra", "Cover"));
    // The error must come without anything being written, otherwise an ini holding just a cover
    // would turn up as a new profile.
    EXPECT_THROW(SetChosenCover(m_store, m_store.ConfsDir + "Gone.prof", "/pictures/doom.jpg"), EFileError);
    EXPECT_FALSE(QFile::exists(m_store.ConfsDir + "Gone.prof"));
}

TEST_F(Covers, AnExportKeepsACoverOnlyWhereAnotherLibraryFindsIt) {
    const struct {
        QString stored;
        bool kept;
    } cases[] = {
        {"Capture/Doom/shot.png", true},    // in the store
        {"../elsewhere/shot.png", false},   // relative, but out of it
        {Path("games/Doom/box.jpg"), true}, // in the game's folder
        {Path("games/DoomII/box.jpg"), false}, {"/home/player/Pictures/doom.jpg", false},
    };
    // Each round overwrites the same Doom.prof and Doom.vtx. The DoomII path begins with the text
    // games/Doom, so a bare prefix comparison would take it for the game's folder.
    for (const auto& c : cases) {
        const QString profile = MakeProfile({"DOOM.EXE"}, {}, c.stored);
        const QString exported = Path("Doom.vtx");
        WriteExportFile(profile, exported, "Doom", QString());
        EXPECT_EQ(TUseIni(exported).ReadString("Extra", "Cover", ""), c.kept ? c.stored : QString())
            << qPrintable(c.stored);
        // The profile itself is read here, not the exported file. Its Cover is still unfiltered,
        // so this shows that importing drops a foreign path on its own.
        const TImportFile imported = ReadImportFile(profile);
        EXPECT_EQ(TUseIni("x", imported.Bytes).ReadString("Extra", "Cover", ""), c.kept ? c.stored : QString())
            << qPrintable(c.stored);
    }
}

TEST(SharedThumbnails, NamedByTheMd5OfTheFilesUriEscapedAsFileManagersDo) {
    const struct {
        QString file;
        QString uri;
    } cases[] = {
        {"/games/doom/cover.png", "file:///games/doom/cover.png"},
        {"/games/Doom II/box art.jpg", "file:///games/Doom%20II/box%20art.jpg"},
        {"/games/a;b#c?d%e/x.png", "file:///games/a%3Bb%23c%3Fd%25e/x.png"},
        {"/games/it's (1994) +!$&*,=@~_-:/x.png", "file:///games/it's%20(1994)%20+!$&*,=@~_-:/x.png"},
        {QString::fromUtf8("/spiele/Pr\u00e4sident/\u30b2\u30fc\u30e0.png"),
         "file:///spiele/Pr%C3%A4sident/%E3%82%B2%E3%83%BC%E3%83%A0.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThumbnailUri(c.file), c.uri);
        // The hash runs over the escaped URI, not the path. Escaping leaves plain ASCII, so
        // toLatin1 loses nothing.
        const QString md5 = QCryptographicHash::hash(c.uri.toLatin1(), QCryptographicHash::Md5).toHex();
        EXPECT_EQ(ThumbnailFile("/cache/thumbnails", ThumbnailSizeFor(200), c.file),
                  "/cache/thumbnails/large/" + md5 + ".png");
    }
}

TEST(SharedThumbnails, TheSmallestSizeThatHoldsThePicture) {
    // 128 still fits normal and 129 does not, so the limit is inclusive. 4000 fits no size and
    // gets the largest.
    const struct {
        int pixels;
        const char* folder;
    } cases[] = {{64, "normal"},   {128, "normal"},   {129, "large"},
                 {320, "x-large"}, {640, "xx-large"}, {4000, "xx-large"}};
    for (const auto& c : cases)
        EXPECT_STREQ(ThumbnailSizeFor(c.pixels).Folder, c.folder) << c.pixels;
    // 2000 pixels already get the last size, so nothing larger follows and a caller has to expect
    // null.
    EXPECT_EQ(LargerThumbnailSize(ThumbnailSizeFor(2000)), nullptr);
    EXPECT_STREQ(LargerThumbnailSize(ThumbnailSizeFor(100))->Folder, "large");
}

} // namespace
