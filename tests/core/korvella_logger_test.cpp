#include "core/korvella_logger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace korvella_logger_test {

using namespace korvella;

namespace {
Q_LOGGING_CATEGORY(lcTestStorage, "korvella.test.storage")
}  // namespace

TEST(KorvellaLogger, EveryEntryCarriesItsCategory) {
    std::vector<LogEntry> entries;
    KorvellaLogger::setSink([&](const LogEntry &e) { entries.push_back(e); });
    KorvellaLogger::log(QStringLiteral("plain"), EKorvellaLoggerLevels::info);
    KorvellaLogger::log(lcTestStorage(), QStringLiteral("stored"), EKorvellaLoggerLevels::warning,
                        QStringLiteral("disk full"));
    KorvellaLogger::setSink(nullptr);
    KorvellaLogger::log(QStringLiteral("after the sink is gone"));

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].category, QStringLiteral("korvella"));
    EXPECT_EQ(entries[0].message, QStringLiteral("plain"));
    EXPECT_EQ(entries[1].category, QStringLiteral("korvella.test.storage"));
    EXPECT_EQ(entries[1].level, EKorvellaLoggerLevels::warning);
    EXPECT_EQ(entries[1].exception, QStringLiteral("disk full"));
}

TEST(KorvellaLogger, AWorkersLinesReachTheSinkOnTheAppThreadInOrder) {
    std::vector<QString> messages;
    std::vector<QThread *> threads;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        messages.push_back(e.message);
        threads.push_back(QThread::currentThread());
    });
    std::unique_ptr<QThread> worker(QThread::create([] {
        for (int i = 0; i < 3; ++i) KorvellaLogger::log(QStringLiteral("worker %1").arg(i));
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    EXPECT_TRUE(messages.empty());  // queued for the app thread
    QDeadlineTimer deadline(5000);
    while (messages.size() < 3 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    KorvellaLogger::setSink(nullptr);

    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("worker 0"), QStringLiteral("worker 1"),
                                              QStringLiteral("worker 2")}));
    for (QThread *t : threads) EXPECT_EQ(t, QCoreApplication::instance()->thread());
}

TEST(KorvellaLogger, DescribesTheExceptionInFlight) {
    try {
        throw std::runtime_error("boom");
    } catch (...) {
        EXPECT_EQ(describeCurrentException(), QStringLiteral("boom"));
    }
    try {
        throw 7;
    } catch (...) {
        EXPECT_EQ(describeCurrentException(), QStringLiteral("unknown error"));
    }
}

}  // namespace korvella_logger_test
