// A large library starts the program again once, with malloc's memory in huge pages; a small one
// starts it as it is. Seen from outside: the running program's environment.
#include "support/FileUtil.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The environment the program runs with, once its start-up is done (the option lists exist).
QByteArray environmentOfAStart(int games) {
    QTemporaryDir store;
    const QString exe = store.filePath("vortan");
    EXPECT_TRUE(QFile::copy(VORTAN_EXE, exe));
    WriteBytes(store.filePath("dosbox"), "#!/bin/sh\n");
    WriteBytes(store.filePath("vortan.ini"), "[ProgramSets]\r\nLocation=" + store.path().toUtf8() + "/\r\n");
    QByteArray index;
    for (int game = 0; game < games; ++game)
        index += "[Game " + QByteArray::number(game) + "]\r\nprof=" + store.path().toUtf8() + "/Confs/Game " +
                 QByteArray::number(game) + ".prof\r\nconf=" + store.path().toUtf8() + "/Confs/Game " +
                 QByteArray::number(game) + ".conf\r\nfav=0\r\n\r\n";
    WriteBytes(store.filePath("Profiles.dat"), index);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("GLIBC_TUNABLES");
    process.setProcessEnvironment(env);
    process.start(exe, {});
    EXPECT_TRUE(process.waitForStarted());
    QDeadlineTimer deadline(30000);
    while (!QFileInfo::exists(store.filePath("ConfOpt.dat")) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile environ(QStringLiteral("/proc/%1/environ").arg(process.processId()));
    QByteArray variables;
    if (environ.open(QIODevice::ReadOnly))
        variables = environ.readAll();
    process.kill();
    process.waitForFinished();
    return variables;
}

TEST(LargeLibraryStart, OnlyALargeLibraryStartsWithHugePages) {
    const QByteArray small = environmentOfAStart(100);   // an index of ~20 KB
    const QByteArray large = environmentOfAStart(10000); // ~1.2 MB
    ASSERT_FALSE(small.isEmpty());
    EXPECT_FALSE(small.contains("GLIBC_TUNABLES="));
    EXPECT_TRUE(large.split('\0').contains("GLIBC_TUNABLES=glibc.malloc.hugetlb=1"));
}

} // namespace
