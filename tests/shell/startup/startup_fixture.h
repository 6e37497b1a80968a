#pragma once

// Start-up on a temporary data folder, headless, with the log captured and
// the post-frame work run on the next turn of the event loop.

#include "shell/app_config.h"
#include "shell/startup/startup.h"
#include "core/blocking_wait.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "shell/registry/service_locator.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/json_lines_recorder.h"
#include "platform/device/shared_prefs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace korvella::test {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        KorvellaLogger::setSink([this](const LogEntry &e) { log << e.message; });
        options.dataDir = dir.filePath(QStringLiteral("data"));
        options.appGroupsDir = dir.filePath(QStringLiteral("groups"));
        options.frames = &frames;
        options.askTracking = []() -> QCoro::Task<bool> { co_return false; };
        // The same plan on every run: a test that taps the first exercise
        // must not find a superset there on some runs.
        options.generatorRandom = &generatorRandom;
    }
    void TearDown() override {
        shutDown();
        KorvellaLogger::setSink(nullptr);
    }

    // Ends the running app and the process-wide state it set up; the data
    // folder stays, so a later start() reads what this run stored.
    void shutDown() {
        startup.reset();
        EmbeddedCloudApp::resetForTests();
        SharedPrefs::resetForTests();
        AppConfig::instance().reset();
    }

    // Runs start-up; rethrows what stopped it.
    Startup &start() {
        startup = std::make_unique<Startup>(options);
        blockingWait(startup->bootstrap());
        return *startup;
    }
    // Runs the event loop until the post-frame initialisers are done.
    void waitForPostFrame() {
        QDeadlineTimer deadline(10000);
        while (!startup->postFrameFinished() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_TRUE(startup->postFrameFinished());
    }
    void spin(int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    int indexOf(const QString &prefix) const {
        for (int i = 0; i < log.size(); ++i)
            if (log[i].startsWith(prefix)) return i;
        return -1;
    }
    bool logged(const QString &prefix) const { return indexOf(prefix) >= 0; }
    std::vector<Json> recorded(const char *sink) const {
        JsonLinesRecorder recorder(QDir(options.dataDir).filePath(QString::fromLatin1(kIntegrationsRecordFileName)));
        return recorder.lines(QString::fromLatin1(sink));
    }

    QTemporaryDir dir;
    QStringList log;
    QtFrameScheduler frames;
    SeededRandom generatorRandom{2};
    StartupOptions options;
    std::unique_ptr<Startup> startup;
};

}  // namespace korvella::test
