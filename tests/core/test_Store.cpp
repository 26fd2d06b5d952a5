#include "core/settings/Store.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Where a program keeps its library: beside itself only in its build folder or where a library is
// already; an installed copy uses the data folder, however writable its own folder is.
TEST(StoreFolder, BesideTheProgramOnlyInItsBuildFolderOrBesideAStore) {
    QTemporaryDir root;
    const QString build = root.filePath("build/src");
    const QString bin = root.filePath("prefix/bin");
    const QString data = root.filePath("data/Vortan");
    QDir().mkpath(build);
    QDir().mkpath(bin);
    ASSERT_TRUE(QFile::link(build, root.filePath("linked-build")));

    EXPECT_EQ(StoreFolderFor(build, build, data), build) << "run from the build folder";
    EXPECT_EQ(StoreFolderFor(root.filePath("linked-build"), build, data), root.filePath("linked-build"))
        << "the build folder reached through a link is still the build folder";
    EXPECT_EQ(StoreFolderFor(bin, build, data), data) << "installed into a writable prefix";
    EXPECT_EQ(StoreFolderFor(bin, QString(), data), data);

    for (const char* storeFile : {"vortan.ini", "Profiles.dat"}) {
        QTemporaryDir portable;
        WriteBytes(portable.filePath(storeFile), "");
        EXPECT_EQ(StoreFolderFor(portable.path(), build, data), portable.path())
            << "a folder that holds a store (" << storeFile << ") keeps it";
    }
}

} // namespace
