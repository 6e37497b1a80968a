// The onboarding activity as the notification service starts it, read back
// through lumenpane's own reader: every value under its name, with the kind
// the program reads it as (integer, real, flag, text). Extends the Live
// Activity contract test (tests/platform/apple/lumenpane_contract_test.cpp),
// which builds the values directly.

#include "services/notifications/notification_fixture.h"

#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/view/onboarding_live_activity_binder.h"
#include "support/event_loop.h"
#include "core/korvella_logger.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

// lumenpane's side
#include "activity_content.h"
#include "lumenpane_live_activity.h"
#include "shared_suite.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>

namespace korvella::test {
namespace {

struct StepCase {
    const char *name;
    int step;
    const char *title;  // nullptr: absent
    double progress;
    bool complete;
    const char *messageKey;
};
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }
const StepCase kSteps[] = {
    {"Step0", 0, "Welcome", 0.0, false, "onboarding_live_activity_setting_up"},
    {"Step7", 7, "Your goals", 7.0 / 21.0, false, "onboarding_live_activity_few_more_steps"},
    {"Step15", 15, "Equipment", 15.0 / 21.0, false, "onboarding_live_activity_almost_done"},
    {"Step21", 21, nullptr, 1.0, true, "onboarding_live_activity_welcome"},
};

// The kind each value is stored as, for the program's reader.
const std::pair<const char *, const char *> kKinds[] = {
    {"onboarding_first_name", "text"},
    {"onboarding_total_steps", "integer"},
    {"onboarding_current_step", "integer"},
    {"onboarding_progress", "real"},
    {"onboarding_is_complete", "flag"},
    {"onboarding_start_time", "integer"},
    {"onboarding_motivational_message", "text"},
    {"onboarding_progress_text", "text"},
    {"onboarding_of_text", "text"},
    {"onboarding_complete_text", "text"},
    {"onboarding_setup_text", "text"},
    {"onboarding_current_step_text", "text"},
    {"onboarding_tap_continue_text", "text"},
    {"onboarding_tap_continue_short_text", "text"},
    {"onboarding_done_text", "text"},
    {"onboarding_celebration_emoji", "text"},
    {"onboarding_fallback_first_name", "text"},
    {"onboarding_fallback_step_title", "text"},
};

class OnboardingContract : public NotificationServiceTest, public ::testing::WithParamInterface<StepCase> {
protected:
    // The kind column lumenpane's reader decides by.
    static QString storedKind(const QString &suitePath, const QString &key) {
        const QString connection = QStringLiteral("onboarding-contract");
        QString kind;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(suitePath);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT kind FROM suite_values WHERE key = ?"));
                q.addBindValue(key);
                if (q.exec() && q.next()) kind = q.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return kind;
    }
};

TEST_P(OnboardingContract, LumenpaneReadsEveryValueWithItsKind) {
    const StepCase &c = GetParam();
    makeService();
    const std::optional<QString> title = c.title ? std::optional(QString::fromUtf8(c.title)) : std::nullopt;
    awaitTask(service->startOnboardingLiveActivity(c.step, title, QStringLiteral("Ana"), 21));
    ASSERT_TRUE(liveActivities);
    const QString suitePath = liveActivities->inner().suite()->path();

    lumenpane::LumenpaneLiveActivity widget(suitePath);
    const auto read = widget.readActivities();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].kind, lumenpane::ActivityKind::onboarding);
    const lumenpane::OnboardingContent &o = read[0].onboarding;
    EXPECT_EQ(o.currentStep, c.step);
    EXPECT_EQ(o.totalSteps, 21);
    EXPECT_DOUBLE_EQ(o.progress, c.progress);
    EXPECT_EQ(o.isComplete, c.complete);
    // Texts of the current catalogue, each under its own name.
    const AppLocalizations &l10n = Translations();
    EXPECT_EQ(o.motivationalMessage, l10n.plainText(c.messageKey));
    EXPECT_FALSE(o.motivationalMessage.isEmpty());
    // Without a title the island shows the app's fallback title.
    EXPECT_EQ(o.stepTitle, title.value_or(l10n.onboarding_live_activity_fallback_step_title()));
    EXPECT_EQ(o.ofText, l10n.onboarding_live_activity_of());
    EXPECT_EQ(o.completeText, l10n.onboarding_live_activity_complete());
    EXPECT_EQ(o.setupText, l10n.onboarding_live_activity_setup());
    EXPECT_EQ(o.tapContinueText, l10n.onboarding_live_activity_tap_to_continue());
    EXPECT_EQ(o.tapContinueShortText, l10n.onboarding_live_activity_tap_to_continue_short());
    EXPECT_EQ(o.doneText, l10n.onboarding_live_activity_done());
    EXPECT_EQ(o.celebrationEmoji, QString::fromUcs4(U"\U0001F389"));

    const lumenpane::LiveActivitiesAppAttributes &attributes = read[0].attributes;
    lumenpane::SharedSuite suite(suitePath);
    suite.read([&](lumenpane::SharedSuite::Snapshot &s) {
        auto key = [&](const char *name) { return attributes.key(QString::fromUtf8(name)); };
        EXPECT_EQ(s.text(key("onboarding_first_name")), QStringLiteral("Ana"));
        EXPECT_EQ(s.integer(key("onboarding_start_time")), time.nowMs());
        EXPECT_EQ(s.text(key("onboarding_progress_text")), l10n.onboarding_live_activity_progress_text(c.step, 21));
        EXPECT_EQ(s.text(key("onboarding_progress_text")), QStringLiteral("%1 of 21 steps completed").arg(c.step));
        EXPECT_EQ(s.text(key("onboarding_current_step_text")), l10n.onboarding_live_activity_current_step());
        EXPECT_EQ(s.text(key("onboarding_fallback_first_name")), l10n.onboarding_live_activity_fallback_name());
        EXPECT_EQ(s.text(key("onboarding_fallback_step_title")), l10n.onboarding_live_activity_fallback_step_title());
        // The title is absent when absent: not an empty text, not a null.
        EXPECT_EQ(s.contains(key("onboarding_current_step_title")), title.has_value());
        if (title) {
            EXPECT_EQ(s.text(key("onboarding_current_step_title")), title);
        }
    });
    for (const auto &[name, kind] : kKinds) {
        EXPECT_EQ(storedKind(suitePath, attributes.key(QString::fromUtf8(name))), QString::fromUtf8(kind)) << name;
    }
    if (title) {
        EXPECT_EQ(storedKind(suitePath, attributes.key(QStringLiteral("onboarding_current_step_title"))), QStringLiteral("text"));
    }
}
INSTANTIATE_TEST_SUITE_P(Of21, OnboardingContract, ::testing::ValuesIn(kSteps),
                         [](const auto &info) { return std::string(info.param.name); });

// The setup questionnaire's binder over the real notification service: what
// lumenpane reads back as the steps change.
class SetupBinderContract : public NotificationServiceTest {};

TEST_F(SetupBinderContract, LumenpaneReadsTheQuestionnairesStepTitleAndName) {
    makeService();
    std::vector<SetupStepPtr> steps;
    steps.push_back(singleChoiceQuestion<int>(QStringLiteral("goal"), QStringLiteral("What is your goal?"),
                                              {{1, QStringLiteral("one"), std::nullopt}},
                                              [](SetupAnswers &, const int &) {}));
    steps.push_back(std::make_shared<DisplayStep>(
        QStringLiteral("birthDate"), [](const SetupAnswers &) { return SetupViewDescription{}; }, true));
    SetupCubit cubit(std::make_shared<const SetupFlow>(std::move(steps)), SetupCubit::Services{});
    ManualFrames frames;
    // The service logs each request once it has been carried out.
    QStringList done;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.message.contains(QStringLiteral("onboarding live activity"))) done << e.message;
    });
    const auto waitForLine = [&](const QString &prefix) {
        QDeadlineTimer deadline(10000);
        while (!std::any_of(done.begin(), done.end(), [&](const QString &l) { return l.contains(prefix); }) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    auto binder = std::make_unique<OnboardingLiveActivityBinder>(cubit, *service, frames);
    frames.drawFrame();
    waitForLine(QStringLiteral("Started onboarding live activity"));
    ASSERT_TRUE(liveActivities);
    const QString suitePath = liveActivities->inner().suite()->path();
    // What lumenpane reads once the service's writes have landed.
    const auto readOnboarding = [&](qint64 step) {
        std::vector<lumenpane::ActivityContent> read;
        QDeadlineTimer deadline(10000);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            read = lumenpane::LumenpaneLiveActivity(suitePath).readActivities();
        } while ((read.size() != 1 || read[0].onboarding.currentStep != step) && !deadline.hasExpired());
        EXPECT_EQ(read.size(), 1u);
        return read.empty() ? lumenpane::OnboardingContent{} : read[0].onboarding;
    };
    lumenpane::OnboardingContent o = readOnboarding(1);
    EXPECT_EQ(o.currentStep, 1);
    EXPECT_EQ(o.totalSteps, 2);
    EXPECT_EQ(o.stepTitle, QStringLiteral("What is your goal?"));

    cubit.state().answers->firstName = QStringLiteral("Ana");
    cubit.next();
    waitForLine(QStringLiteral("Updated onboarding live activity"));
    o = readOnboarding(2);
    EXPECT_EQ(o.currentStep, 2);
    EXPECT_EQ(o.stepTitle, QStringLiteral("birthDate")) << "a display step sends its id";
    lumenpane::SharedSuite suite(suitePath);
    lumenpane::LumenpaneLiveActivity widget(suitePath);
    const auto attributes = widget.readActivities().at(0).attributes;
    suite.read([&](lumenpane::SharedSuite::Snapshot &s) {
        EXPECT_EQ(s.text(attributes.key(QStringLiteral("onboarding_first_name"))), QStringLiteral("Ana"));
    });

    binder.reset();
    waitForLine(QStringLiteral("Ended onboarding live activity"));
    KorvellaLogger::setSink(nullptr);
    EXPECT_TRUE(lumenpane::LumenpaneLiveActivity(suitePath).readActivities().empty()) << "closing ends the activity";
}

}  // namespace
}  // namespace korvella::test
