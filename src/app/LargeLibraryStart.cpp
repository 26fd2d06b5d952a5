#include "app/LargeLibraryStart.h"

#include "app/VortanApplication.h"
#include "core/settings/Store.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr char kTunable[] = "glibc.malloc.hugetlb=1";
// About 5,000 games: below it the second start costs more than the page faults it saves.
constexpr qint64 kLargeIndexBytes = 1024 * 1024;

} // namespace

void StartAgainForALargeLibrary(char** argv, const QString& buildFolder) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc.hugetlb"))
        return; // told already (or told otherwise by the user)
    // Where the library is, as the program will find it, asked before any of Qt's objects exist.
    TVortanApplication::SetNames();
    const QString executableFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString library = StoreFolderFor(executableFolder, buildFolder,
                                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (QFileInfo(TStore::In(library).ProfilesIndexFile).size() < kLargeIndexBytes)
        return;
    const std::string value = tunables && *tunables ? std::string(tunables) + ':' + kTunable : std::string(kTunable);
    ::setenv("GLIBC_TUNABLES", value.c_str(), 1);
    ::execv("/proc/self/exe", argv); // returns only when it failed: the program goes on as it is
}
