#pragma once

// A fixture base for code that reads the preferences store and the app
// clock: a fresh store in a temporary folder, and virtual time set to
// 2024-03-05 08:30 local.

#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test {

class PrefsOnVirtualTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        time.setNow(QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
        time.install();
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
    }
    void TearDown() override { SharedPrefs::resetForTests(); }

    QTemporaryDir dir;
    VirtualTime time;
    SharedPrefs prefs;
};

}  // namespace korvella::test
