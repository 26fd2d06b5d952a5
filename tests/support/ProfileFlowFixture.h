#pragma once

#include "TempStore.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"
#include "core/settings/StoreSetUp.h"
#include "support/FileUtil.h"
#include "support/ScriptedInteraction.h"

#include <QDir>
#include <QFile>

// A store with a default configuration and a folder of games to make profiles for:
// "<games>/Doom Game/DOOM.EXE" with "SETUP.EXE" beside it.
class TProfileFlowTest : public TTempStore {
protected:
    void SetUp() override {
        TTempStore::SetUp();
        CreateStoreFolders(m_store);
        WriteBuiltInOptionLists(m_store.ConfOptFile);
        ASSERT_TRUE(m_gamesDir.isValid());
        m_games = m_gamesDir.path() + "/";
        QDir(m_games).mkpath("Doom Game");
        WriteBytes(GameExe(), "MZ");
        WriteBytes(SetupExe(), "MZ");
        WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=/usr/bin/\r\nDefGameLoc=" + m_games.toUtf8() +
                                             "\r\n[cpu]\r\ncycles=5000\r\n[dosbox]\r\nmachine=vga\r\n");
    }

    QString GameExe() const { return m_games + "Doom Game/DOOM.EXE"; }
    QString SetupExe() const { return m_games + "Doom Game/SETUP.EXE"; }
    QString Prof(const QString& name) const { return m_store.ConfsDir + name + ".prof"; }
    QString Conf(const QString& name) const { return m_store.ConfsDir + name + ".conf"; }
    QString WorkProf() const { return m_store.ConfsDir + "WorkProf.prof"; }

    // The index entry of a profile, "key=value" lines in file order.
    QStringList Entry(const QString& name) const { return TUseIni(m_store.ProfilesIndexFile).ReadSectionValues(name); }
    QStringList Sections() const { return TUseIni(m_store.ProfilesIndexFile).ReadSections(); }

    // An existing profile made by hand: its two files and its index entry.
    void AddProfile(const QString& name, const QByteArray& profile = "[Extra]\r\n") {
        WriteBytes(Prof(name), profile);
        WriteBytes(Conf(name), "[dosbox]\r\n");
        TUseIni index(m_store.ProfilesIndexFile);
        index.PutString(name, "prof", Prof(name));
        index.PutString(name, "conf", Conf(name));
        index.PutString(name, "fav", "1");
        index.UpdateFile();
    }

    QTemporaryDir m_gamesDir;
    QString m_games;
};
