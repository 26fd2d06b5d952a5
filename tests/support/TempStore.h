#pragma once

#include "core/settings/Store.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh, empty store folder that the global paths point at for one test.
class TTempStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_oldCurrent = QDir::currentPath();
        SetProgramDir(m_dir.path());
        DOSBoxDir.clear();
        DebugMode = false;
    }
    void TearDown() override { QDir::setCurrent(m_oldCurrent); }

    QString Path(const QString& name) const { return ProgramDir + name; }

    QTemporaryDir m_dir;
    QString m_oldCurrent;
};
