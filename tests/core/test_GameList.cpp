#include "core/library/GameList.h"
#include "core/library/GameSearch.h"
#include "core/settings/NameOrder.h"
#include "core/settings/Store.h"
#include "support/FileUtil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A long list is read by several readers at once: every row must still carry its own profile's
// values and searchable text, profiles that are missing or unreadable show none, and the order stays the list's.
TEST(ReadGameList, ALongListKeepsEachProfilesValues) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    constexpr int kCount = 2400;
    QByteArray index;
    for (int i = 0; i < kCount; ++i) {
        const QByteArray name = "Game " + QByteArray::number(i);
        const QString prof = folder + QString::fromLatin1(name) + ".prof";
        if (i % 7 == 3)
            ; // no profile file at all
        else if (i % 7 == 5)
            QDir(folder).mkdir(QString::fromLatin1(name) + ".prof"); // a folder where the file should be
        else
            WriteBytes(prof, "[ExtraInfo]\r\nGenre=G" + QByteArray::number(i) + "\r\nYear=" + QByteArray::number(i) +
                                 "\r\n[Extra]\r\n" + (i % 2 ? "Setup=S.EXE\r\n" : ""));
        index += "[" + name + "]\r\nprof=" + prof.toUtf8() + "\r\nfav=" + (i % 3 ? "0" : "1") + "\r\n";
    }
    WriteBytes(folder + "Profiles.dat", index);

    const std::vector<TGameRecord> records = ReadGameList(TStore::In(folder), fkAll, QString());
    ASSERT_EQ(records.size(), static_cast<size_t>(kCount));
    for (size_t row = 0; row < records.size(); ++row) {
        const TGameRecord& record = records[row];
        if (row > 0) {
            EXPECT_TRUE(NameLess(records[row - 1].Caption, record.Caption)) << record.Caption.toStdString();
        }
        const int i = record.Caption.mid(5).toInt();
        const bool readable = i % 7 != 3 && i % 7 != 5;
        EXPECT_EQ(record.Data.Genre, readable ? "G" + QString::number(i) : QString()) << i;
        EXPECT_EQ(record.Data.Year, readable ? QString::number(i) : QString()) << i;
        EXPECT_EQ(record.SetupText, readable && i % 2 ? "Yes" : "No") << i;
        EXPECT_EQ(record.Data.Favorite, i % 3 == 0) << i;
        EXPECT_EQ(record.Searchable, SearchableText(record.Caption, record.Data)) << i;
    }

    const std::vector<TGameRecord> favorites = ReadGameList(TStore::In(folder), fkFavorites, QString());
    EXPECT_EQ(favorites.size(), static_cast<size_t>((kCount + 2) / 3));
    const std::vector<TGameRecord> year = ReadGameList(TStore::In(folder), fkYear, "2398");
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(year[0].Caption, "Game 2398");
}

} // namespace
