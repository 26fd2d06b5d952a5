#pragma once

#include "FileUtil.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "gui/main/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

// A store folder plus a folder that holds a stand-in DOSBox executable. The search path holds no
// DOSBox, so a first start asks for its folder, unless a test puts one there (PutDOSBoxOnPath).
class TMainWindowTest : public TTempStore {
protected:
    void SetUp() override {
        TTempStore::SetUp();
        ASSERT_TRUE(m_dosbox.isValid());
        WriteBytes(m_dosbox.filePath("dosbox"), "#!/bin/sh\n");
        QFile::setPermissions(m_dosbox.filePath("dosbox"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_path = qgetenv("PATH");
        qputenv("PATH", SearchPathWithoutDOSBox().toLocal8Bit());
    }
    void TearDown() override {
        m_window.reset();
        qputenv("PATH", m_path);
        TTempStore::TearDown();
    }

    // The stand-in DOSBox is found on the search path, as an installed one is.
    void PutDOSBoxOnPath() { qputenv("PATH", m_dosbox.path().toLocal8Bit() + ":" + qgetenv("PATH")); }

    QString DOSBoxFolder() const { return m_dosbox.path() + "/"; }

    // A settings file that already knows where DOSBox is, so start-up asks nothing.
    void ConfigureDOSBox(const QByteArray& moreSettings = {}) {
        WriteBytes(Path("vortan.ini"), "[ProgramSets]\r\nLocation=" + DOSBoxFolder().toUtf8() + "\r\n" + moreSettings);
    }

    // Starts the program's window on the store as a user would: created, then shown.
    TfrmMain& Start() {
        m_window = std::make_unique<TfrmMain>(m_store);
        m_window->show();
        QCoreApplication::processEvents();
        return *m_window;
    }

    // Closes the window as the user would (its geometry is saved) and drops it.
    void Stop() {
        if (m_window)
            m_window->close();
        QCoreApplication::processEvents();
        m_window.reset();
    }

    // Triggers an action as the user would; it must be enabled.
    void Trigger(const char* name) {
        QAction* action = m_window->Action(QString::fromLatin1(name));
        ASSERT_TRUE(action->isEnabled()) << name << " is disabled";
        action->trigger();
    }

    // The search path with DOSBox left out and every other program still found: the folders that
    // hold a DOSBox are replaced by one folder of links to their other programs, made once.
    static QString SearchPathWithoutDOSBox() {
        static QTemporaryDir links;
        static const QString path = [] {
            QStringList folders;
            for (const QString& folder : qEnvironmentVariable("PATH").split(':', Qt::SkipEmptyParts)) {
                if (!QFileInfo(folder + "/dosbox").isFile()) {
                    folders << folder;
                    continue;
                }
                for (const QFileInfo& program : QDir(folder).entryInfoList(QDir::Files))
                    if (program.fileName() != "dosbox")
                        QFile::link(program.absoluteFilePath(), links.filePath(program.fileName()));
                if (!folders.contains(links.path()))
                    folders << links.path();
            }
            return folders.join(':');
        }();
        return path;
    }

    QTemporaryDir m_dosbox;
    std::unique_ptr<TfrmMain> m_window;
    QByteArray m_path;
};
