#include "support/FileUtil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Copies of the program in a folder of their own, so their store is a fresh one.
class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_store.isValid());
        m_exe = m_store.filePath("vortan");
        ASSERT_TRUE(QFile::copy(VORTAN_EXE, m_exe));
        WriteBytes(m_store.filePath("dosbox"), "#!/bin/sh\n");
        WriteBytes(m_store.filePath("vortan.ini"), "[ProgramSets]\r\nLocation=" + m_store.path().toUtf8() + "/\r\n");
    }
    void TearDown() override {
        for (QProcess* process : m_processes) {
            process->kill();
            process->waitForFinished(5000);
            delete process;
        }
    }

    QProcess* Launch(const QString& temporaryFolder = QString(), bool runtimeFolder = true,
                     const QString& exe = QString()) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (!temporaryFolder.isEmpty())
            env.insert("TMPDIR", temporaryFolder);
        if (!runtimeFolder)
            env.remove("XDG_RUNTIME_DIR"); // as in a root shell or some containers
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(exe.isEmpty() ? m_exe : exe, {});
        m_processes.append(process);
        return process;
    }

    // The first instance has run its start-up when the option lists exist.
    bool WaitUntilStarted() {
        QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(m_store.filePath("ConfOpt.dat")))
            if (deadline.hasExpired())
                return false;
            else
                QThread::msleep(50);
        return true;
    }

    QTemporaryDir m_store;
    QString m_exe;
    QList<QProcess*> m_processes;
};

TEST_F(SingleInstance, ASecondStartBringsTheFirstForwardAndEnds) {
    QProcess* first = Launch();
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(WaitUntilStarted());

    QProcess* second = Launch();
    ASSERT_TRUE(second->waitForFinished(15000)) << "the second start must end by itself";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << "0: the first instance answered the call";
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Vortan/Vortan.conf"))
        << "the program's own settings went to the test's home";
}

TEST_F(SingleInstance, ASecondStartWithAnotherTemporaryFolderIsStillTheSecond) {
    QTemporaryDir otherTemp;
    QProcess* first = Launch();
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(WaitUntilStarted());
    QProcess* second = Launch(otherTemp.path());
    ASSERT_TRUE(second->waitForFinished(15000)) << "the second start must end by itself";
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}

// Without a runtime folder (and, as on many such machines, no /run/user folder either) the lock
// lives under the user's home: two starts with other temporary folders still meet.
TEST_F(SingleInstance, WithoutARuntimeFolderAnotherTemporaryFolderIsStillTheSecond) {
    QTemporaryDir firstTemp;
    QTemporaryDir otherTemp;
    QProcess* first = Launch(firstTemp.path(), false);
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(WaitUntilStarted());
    QProcess* second = Launch(otherTemp.path(), false);
    ASSERT_TRUE(second->waitForFinished(15000)) << "the second start must end by itself";
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    QDirIterator inTemp(firstTemp.path(), {"vortan-*"}, QDir::AllEntries | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
    EXPECT_FALSE(inTemp.hasNext()) << "the lock is not in the temporary folder: " << inTemp.next().toStdString();
}

TEST_F(SingleInstance, ACrashedFirstInstanceDoesNotBlockTheNextStart) {
    QProcess* first = Launch();
    ASSERT_TRUE(WaitUntilStarted());
    first->kill(); // leaves its lock file and socket behind
    first->waitForFinished();

    QProcess* next = Launch();
    ASSERT_TRUE(next->waitForStarted());
    EXPECT_FALSE(next->waitForFinished(3000)) << "the next start runs as the first instance";
    QProcess* third = Launch();
    ASSERT_TRUE(third->waitForFinished(30000));
    EXPECT_EQ(third->exitCode(), 0);
}

TEST_F(SingleInstance, ThreeSimultaneousStartsLeaveOneRunning) {
    QList<QProcess*> started{Launch(), Launch(), Launch()};
    ASSERT_TRUE(WaitUntilStarted());
    // Two of them end by themselves; the third goes on.
    const auto running = [&] {
        return std::count_if(started.begin(), started.end(), [](QProcess* p) {
            p->waitForFinished(20); // without an event loop, this is what notices an end
            return p->state() != QProcess::NotRunning;
        });
    };
    QDeadlineTimer deadline(15000);
    while (running() > 1 && !deadline.hasExpired())
        ;
    EXPECT_EQ(running(), 1);
    QThread::msleep(500);
    EXPECT_EQ(running(), 1);
}

// The same store reached through another path (a bind mount of its folder, where the program's own
// path is spelled through that mount) is still the same store: the second start finds the first.
TEST_F(SingleInstance, TheStoreThroughAnotherPathFindsTheRunningWindow) {
    QTemporaryDir elsewhere;
    if (QProcess::execute("mount", {"--bind", m_store.path(), elsewhere.path()}) != 0)
        GTEST_SKIP() << "bind mounts are refused here";
    const struct TUnmount {
        QString path;
        ~TUnmount() { QProcess::execute("umount", {"-l", path}); }
    } unmount{elsewhere.path()};
    QProcess* first = Launch();
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(WaitUntilStarted());
    QProcess* second = Launch(QString(), true, elsewhere.filePath("vortan"));
    ASSERT_TRUE(second->waitForFinished(15000)) << "the second start must end by itself";
    EXPECT_EQ(second->exitCode(), 0) << "0: the first instance answered the call";
    EXPECT_EQ(first->state(), QProcess::Running);
}

} // namespace
