// The onboarding Live Activity binder over a recording notification
// service: the start after the first frame, updates on step changes only,
// the kept total, the titles and names it sends, and the end.

#include "features/setup/view/onboarding_live_activity_binder.h"

#include "features/setup/cubit/setup_cubit.h"
#include "services/notifications/fake_notification_service.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

class ActivityRecorder : public FakeNotificationService {
public:
    QCoro::Task<void> startOnboardingLiveActivity(int step, std::optional<QString> title, QString name, int total) override {
        sent << QStringLiteral("start %1/%2 %3 %4").arg(step).arg(total).arg(title.value_or(QStringLiteral("-")), name);
        co_return;
    }
    QCoro::Task<void> updateOnboardingLiveActivity(int step, std::optional<QString> title, QString name, int total) override {
        sent << QStringLiteral("update %1/%2 %3 %4").arg(step).arg(total).arg(title.value_or(QStringLiteral("-")), name);
        co_return;
    }
    QCoro::Task<void> endOnboardingLiveActivity() override {
        sent << QStringLiteral("end");
        co_return;
    }
    QStringList sent;
};

SetupStepPtr question(QString id, SetupStep::Condition c = {}) {
    return singleChoiceQuestion<int>(id, QStringLiteral("Title of ") + id, {{1, QStringLiteral("one"), std::nullopt}},
                                     [](SetupAnswers &, const int &) {}, std::move(c));
}

class BinderTest : public ::testing::Test {
protected:
    // `n` questions q1..qn, then a display step "shown"; the steps after
    // q`visibleUntil` appear once a name is given.
    void makeFlow(int n, int visibleUntil) {
        std::vector<SetupStepPtr> steps;
        for (int i = 1; i <= n; ++i) {
            SetupStep::Condition c;
            if (i > visibleUntil) c = [](const SetupAnswers &a) { return a.firstName.has_value(); };
            steps.push_back(question(QStringLiteral("q%1").arg(i), c));
        }
        steps.push_back(std::make_shared<DisplayStep>(
            QStringLiteral("shown"), [](const SetupAnswers &) { return SetupViewDescription{}; }, true));
        cubit = std::make_unique<SetupCubit>(std::make_shared<const SetupFlow>(std::move(steps)), SetupCubit::Services{});
        cubit->updateAnswers(cubit->state().answers);
    }

    ActivityRecorder notifications;
    ManualFrames frames;
    std::unique_ptr<SetupCubit> cubit;
};

TEST_F(BinderTest, StartsAfterTheFirstFrameWithTheFallbackName) {
    makeFlow(23, 23);
    auto binder = std::make_unique<OnboardingLiveActivityBinder>(*cubit, notifications, frames);
    EXPECT_TRUE(notifications.sent.isEmpty());
    frames.drawFrame();
    EXPECT_EQ(notifications.sent, QStringList{"start 1/24 Title of q1 there"});
    EXPECT_TRUE(binder->started());
}

TEST_F(BinderTest, UpdatesOnStepChangesOnlyAndKeepsTheFirstTotal) {
    makeFlow(4, 2);  // q1 q2 shown visible: 3 steps
    auto binder = std::make_unique<OnboardingLiveActivityBinder>(*cubit, notifications, frames);
    frames.drawFrame();
    auto answers = cubit->state().answers;
    answers->firstName = QStringLiteral("Ana");
    cubit->updateAnswers(answers);  // the sequence grows to 5, the step stays
    EXPECT_EQ(notifications.sent.size(), 1) << "no update without a step change";
    cubit->next();
    cubit->next();
    cubit->next();
    cubit->next();  // "shown", position 5 of 5
    EXPECT_EQ(notifications.sent, (QStringList{"start 1/3 Title of q1 there", "update 2/3 Title of q2 Ana",
                                               "update 3/3 Title of q3 Ana", "update 3/3 Title of q4 Ana",
                                               "update 3/3 shown Ana"}));
    EXPECT_EQ(binder->keptTotal(), 3);
    binder.reset();
    drainEventLoop();
    EXPECT_EQ(notifications.sent.last(), QStringLiteral("end"));
}

}  // namespace
}  // namespace korvella::test
