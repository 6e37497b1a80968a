#include "shell/crash_reporting.h"
#include "core/async.h"
#include "core/cubit.h"
#include "core/korvella_logger.h"
#include "core/log_bounds.h"
#include "platform/cloud/crash_reporter.h"

#include "support/virtual_time.h"

#include <QFile>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QQmlError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace crash_reporting_test {

using namespace korvella;
using namespace std::chrono_literals;

namespace {
struct Flag {
    bool on = false;
    bool operator==(const Flag &) const = default;
};
class FlagCubit : public Cubit<Flag> {
public:
    FlagCubit() : Cubit(Flag{}) {}
    using Cubit::emit;
};

class CrashReportingTest : public ::testing::Test {
protected:
    void SetUp() override {
        reporter = std::make_unique<LocalCrashReporter>(dir.filePath(QStringLiteral("crash.jsonl")));
        CrashReporting::installHooks(reporter.get());
    }
    void TearDown() override { CrashReporting::installHooks(nullptr); }
    QTemporaryDir dir;
    std::unique_ptr<LocalCrashReporter> reporter;
};
}  // namespace

TEST_F(CrashReportingTest, ReportsBeforeCollectionStartsAreLost) {
    CrashReporting::onFrameworkError(QStringLiteral("layout failed"), {}, {});
    EXPECT_TRUE(reporter->readReports().isEmpty());
}

TEST_F(CrashReportingTest, EmitAfterCloseIsOneNonFatalReport) {
    CrashReporting::initializeCrashlytics(QStringLiteral("production"), QStringLiteral("1.2.3"));
    FlagCubit cubit;
    cubit.close();
    cubit.emit({true});
    const auto reports = reporter->readReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0][QStringLiteral("fatal")].toBool());
    EXPECT_EQ(reports[0][QStringLiteral("reason")].toString(), QStringLiteral("BLoC emit-after-close (non-fatal)"));
    EXPECT_EQ(reports[0][QStringLiteral("custom_keys")][QStringLiteral("environment")].toString(), QStringLiteral("production"));
    EXPECT_EQ(reports[0][QStringLiteral("custom_keys")][QStringLiteral("app_version")].toString(), QStringLiteral("1.2.3"));
}

TEST_F(CrashReportingTest, UiErrorAndUnawaitedTaskErrorAreFatal) {
    CrashReporting::initializeCrashlytics(QStringLiteral("development"), QStringLiteral("1.0"));
    CrashReporting::setCustomKey(QStringLiteral("current_route"), QStringLiteral("HomeRoute"));
    reportFrameworkError(QStringLiteral("Binding loop detected"), QStringLiteral("Page.qml:3"));
    test::VirtualTime time;
    runDetached(
        [&time]() -> QCoro::Task<void> {
            co_await sleepFor(1ms, time);
            throw std::out_of_range("service failed");
        },
        QStringLiteral("ProfileService.refresh"));
    time.advance(1ms);
    const auto reports = reporter->readReports();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0][QStringLiteral("fatal")].toBool());
    EXPECT_EQ(reports[0][QStringLiteral("exception")].toString(), QStringLiteral("Binding loop detected"));
    EXPECT_EQ(reports[0][QStringLiteral("custom_keys")][QStringLiteral("current_route")].toString(), QStringLiteral("HomeRoute"));
    EXPECT_TRUE(reports[1][QStringLiteral("fatal")].toBool());
    EXPECT_EQ(reports[1][QStringLiteral("exception")].toString(), QStringLiteral("service failed"));
    const QString stack = reports[1][QStringLiteral("stack_trace")].toString();
    EXPECT_TRUE(stack.contains(QLatin1String("std::out_of_range"))) << stack.toStdString();
    EXPECT_TRUE(stack.contains(QLatin1String("ProfileService.refresh"))) << stack.toStdString();
}

TEST_F(CrashReportingTest, ToolkitErrorsCarryTheirContextAndInformationLines) {
    CrashReporting::initializeCrashlytics(QStringLiteral("development"), QStringLiteral("1.0"));
    QObject item;
    item.setObjectName(QStringLiteral("saveButton"));
    QQmlError error;
    error.setUrl(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/Page.qml")));
    error.setLine(12);
    error.setColumn(5);
    error.setDescription(QStringLiteral("TypeError: Cannot read property 'x' of null"));
    error.setObject(&item);
    CrashReporting::onQmlWarnings({error});
    const auto reports = reporter->readReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0][QStringLiteral("fatal")].toBool());
    EXPECT_EQ(reports[0][QStringLiteral("exception")].toString(), error.description());
    EXPECT_EQ(reports[0][QStringLiteral("stack_trace")].toString(), QStringLiteral("at qrc:/qt/qml/Korvella/Page.qml:12:5"));
    const QJsonArray information = reports[0][QStringLiteral("information")].toArray();
    ASSERT_EQ(information.size(), 2);
    EXPECT_TRUE(information[0].toString().contains(QLatin1String("Page.qml:12:5")));
    EXPECT_EQ(information[1].toString(), QStringLiteral("information: object QObject \"saveButton\""));
}

TEST_F(CrashReportingTest, ABindingLoopIsNoCrash) {
    CrashReporting::initializeCrashlytics(QStringLiteral("development"), QStringLiteral("1.0"));
    QQmlError loop;
    loop.setUrl(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/AppFrame.qml")));
    loop.setLine(78);
    loop.setDescription(QStringLiteral("QML Item: Binding loop detected for property \"height\""));
    CrashReporting::onQmlWarnings({loop});
    const auto reports = reporter->readReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports[0][QStringLiteral("fatal")].toBool());
    EXPECT_EQ(reports[0][QStringLiteral("reason")].toString(), QString::fromLatin1(kToolkitDiagnosticReason));
}

// A server's error body of megabytes reaches neither the log nor the report whole.
TEST_F(CrashReportingTest, OutsideTextsAreBoundedInLogsAndReports) {
    CrashReporting::initializeCrashlytics(QStringLiteral("development"), QStringLiteral("1.0"));
    const QString body(4 * 1024 * 1024, QLatin1Char('x'));
    std::vector<LogEntry> entries;
    KorvellaLogger::setSink([&](const LogEntry &e) { entries.push_back(e); });
    KorvellaLogger::log(QStringLiteral("[GeminiService] failed: ") + body, EKorvellaLoggerLevels::error, body, body);
    KorvellaLogger::setSink(nullptr);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_LE(entries[0].message.size(), kLoggedTextLimit + 64);
    EXPECT_TRUE(entries[0].message.endsWith(QStringLiteral("[cut: %1 characters in all]").arg(body.size() + 24)))
        << entries[0].message.right(80).toStdString();
    EXPECT_LE(entries[0].exception->size(), kLoggedTextLimit + 64);
    EXPECT_LE(entries[0].stackTrace->size(), 4 * kLoggedTextLimit + 64);

    reporter->log(body);
    CrashReporting::onFrameworkError(body, body, QStringList(200, body));
    QFile file(dir.filePath(QStringLiteral("crash.jsonl")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_LT(file.size(), 512 * 1024);
    const auto reports = reporter->readReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0][QStringLiteral("exception")].toString().endsWith(
        QStringLiteral("[cut: %1 characters in all]").arg(body.size())));
}

TEST(KorvellaLogger, BoundedTextKeepsShortTextsAndWholeCharacters) {
    EXPECT_EQ(boundedForLog(QStringLiteral("short"), 5), QStringLiteral("short"));
    // "a😀" is three UTF-16 units; cutting at two would split the emoji.
    EXPECT_EQ(boundedForLog(QStringLiteral("a😀b"), 2), QStringLiteral("a… [cut: 4 characters in all]"));
}

// Debug lines name records: off unless asked for; info and above stay on.
TEST(KorvellaLogger, TheAppsDebugLinesAreOnlyWrittenWhenAskedFor) {
    const QLoggingCategory page("korvella.workout.page");
    const QLoggingCategory other("library.part");
    applyAppLogLevels(false);
    EXPECT_FALSE(page.isDebugEnabled());
    EXPECT_FALSE(QLoggingCategory("korvella").isDebugEnabled());
    EXPECT_TRUE(page.isInfoEnabled() && page.isWarningEnabled());
    EXPECT_TRUE(other.isDebugEnabled());
    applyAppLogLevels(true);
    EXPECT_TRUE(page.isDebugEnabled());
    QLoggingCategory::setFilterRules(QString());
}

TEST(KorvellaLogger, DefaultLevelIsVerbose) {
    std::vector<LogEntry> entries;
    KorvellaLogger::setSink([&](const LogEntry &e) { entries.push_back(e); });
    KorvellaLogger::log(QStringLiteral("hello"));
    KorvellaLogger::log(QStringLiteral("bad"), EKorvellaLoggerLevels::error, QStringLiteral("boom"));
    KorvellaLogger::setSink(nullptr);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, EKorvellaLoggerLevels::verbose);
    EXPECT_EQ(entries[1].exception, QStringLiteral("boom"));
    EXPECT_EQ(toString(EKorvellaLoggerLevels::warning), QStringLiteral("EKorvellaLoggerLevels.warning"));
}

}  // namespace crash_reporting_test
