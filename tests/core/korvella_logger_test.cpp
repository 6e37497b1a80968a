#include "core/korvella_logger.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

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
