#pragma once

#include "core/settings/Store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh, empty store folder for one test.
class TTempStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_store = TStore::In(m_dir.path());
    }

    QString Path(const QString& name) const { return m_store.ProgramDir + name; }

    QTemporaryDir m_dir;
    TStore m_store;
};
