// The onboarding Live Activity the notification service owns. What the Live
// Activity program reads of it is checked by the contract test in
// tests/lumenpane.

#include "services/notifications/notification_fixture.h"

#include <QDir>

namespace korvella::test::onboarding_activity_test {
namespace {

using namespace std::chrono_literals;

class OnboardingActivity : public NotificationServiceTest {};

TEST_F(OnboardingActivity, StartingTwiceLeavesOneActivity) {
    makeService();
    ASSERT_TRUE(liveActivities);
    awaitTask(service->startOnboardingLiveActivity(0, QStringLiteral("Welcome"), QStringLiteral("Ana"), 21));
    const auto first = service->onboardingActivityId();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, QStringLiteral("onboarding_progress_%1").arg(time.nowMs()));
    time.advance(2s);
    awaitTask(service->startOnboardingLiveActivity(1, QStringLiteral("Goals"), QStringLiteral("Ana"), 21));

    const auto running = liveActivities->runningActivities();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].activityId, service->onboardingActivityId());
    EXPECT_NE(*first, *service->onboardingActivityId());
    EXPECT_EQ(liveActivityCalls, (QStringList{QStringLiteral("init group.test"), QStringLiteral("create ") + *first,
                                              QStringLiteral("end ") + *first,
                                              QStringLiteral("create ") + *service->onboardingActivityId()}));

    awaitTask(service->updateOnboardingLiveActivity(2, std::nullopt, QStringLiteral("Ana"), 21));
    EXPECT_EQ(liveActivityCalls.last(), QStringLiteral("update ") + *service->onboardingActivityId());
    const auto suite = liveActivities->inner().suite();
    ASSERT_TRUE(suite);
    const auto step = suite->value(running[0].attributesId + QStringLiteral("_onboarding_current_step"));
    ASSERT_TRUE(step);
    EXPECT_EQ(std::get<std::int64_t>(*step), 2);
    // The title is absent when absent, not an empty text.
    EXPECT_FALSE(suite->value(running[0].attributesId + QStringLiteral("_onboarding_current_step_title")));

    // Sign-out ends it.
    awaitTask(service->reset());
    EXPECT_FALSE(service->onboardingActivityId());
    EXPECT_TRUE(liveActivities->runningActivities().empty());
}

TEST_F(OnboardingActivity, UpdateBeforeStartAndEndWithoutActivityDoNothing) {
    makeService();
    awaitTask(service->updateOnboardingLiveActivity(3, QStringLiteral("Goals"), QStringLiteral("Ana"), 21));
    awaitTask(service->endOnboardingLiveActivity());
    EXPECT_EQ(liveActivityCalls, QStringList{QStringLiteral("init group.test")});
    EXPECT_FALSE(service->onboardingActivityId());
}

struct VersionCase {
    const char *name;
    const char *systemVersion;
    bool available;
};
void PrintTo(const VersionCase &c, std::ostream *os) { *os << c.name; }
const VersionCase kVersionCases[] = {
    {"Below", "16.0.3", false},
    {"Exactly", "16.1", true},
    {"DesktopDefault", "17.0", true},
    {"Unreadable", "sixteen", false},
};

class OnboardingActivityGate : public NotificationServiceTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(OnboardingActivityGate, OnlyFrom161DoesAnythingReachTheLayer) {
    const VersionCase &c = GetParam();
    setSystemVersion(QString::fromUtf8(c.systemVersion));
    makeService();
    awaitTask(service->startOnboardingLiveActivity(0, QStringLiteral("Welcome"), QStringLiteral("Ana"), 21));
    awaitTask(service->updateOnboardingLiveActivity(1, QStringLiteral("Goals"), QStringLiteral("Ana"), 21));
    awaitTask(service->endOnboardingLiveActivity());
    EXPECT_EQ(service->liveActivities() != nullptr, c.available);
    if (c.available) {
        EXPECT_EQ(liveActivityCalls.size(), 4);  // init, create, update, end
    } else {
        EXPECT_TRUE(liveActivityCalls.isEmpty());
        EXPECT_TRUE(QDir(groups.path()).isEmpty());
    }
}
INSTANTIATE_TEST_SUITE_P(Table, OnboardingActivityGate, ::testing::ValuesIn(kVersionCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test::onboarding_activity_test
