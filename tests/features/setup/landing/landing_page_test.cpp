// The landing page on virtual time: the coach and the texts appear on their
// delays, the start hint only where a coach can start the onboarding, the
// page fades while the coach is open, and "Already have an account?" brings
// everything back when the sign-in sheet closes without a login. The view
// is drawn headless and follows the holder.

#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/setup/landing/landing_page_cubit.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace korvella::test::landing_page_test {
namespace {

using namespace std::chrono_literals;

struct FakeCoach : CoachPresenceProtocol {
    AssistantStatus status() const override { return current; }
    void showHiddenAssistant() override { calls << QStringLiteral("show"); }
    void hideAssistant() override { calls << QStringLiteral("hide"); }
    void onTapAssistant() override {}
    bool canOpen(AssistantMode mode) const override {
        return onboarding && mode == AssistantMode::conversationalOnboarding;
    }
    void invalidateGeminiService() override {}
    void set(AssistantStatus status) {
        current = status;
        Q_EMIT statusChanged();
    }
    AssistantStatus current = AssistantStatus::landed;
    bool onboarding = false;
    QStringList calls;
};

class LandingPageTest : public ::testing::Test {
protected:
    LandingPageCubit &make(bool onboarding) {
        coach->onboarding = onboarding;
        LandingPageCubit::Services services;
        services.coach = coach;
        services.scheduler = &time;
        services.openSignIn = [this]() -> QCoro::Task<QVariant> {
            coach->calls << QStringLiteral("signIn");
            co_await sleepFor(5s, time);
            co_return signInResult;
        };
        cubit = std::make_unique<LandingPageCubit>(std::move(services));
        return *cubit;
    }
    // What shows: the circle with the coach, the texts, the start hint.
    QString shown() const {
        return QStringLiteral("%1%2%3")
            .arg(cubit->assistantShown() ? QStringLiteral("C") : QStringLiteral("-"),
                 cubit->textsShown() ? QStringLiteral("T") : QStringLiteral("-"),
                 cubit->startHintShown() ? QStringLiteral("S") : QStringLiteral("-"));
    }

    VirtualTime time;
    std::shared_ptr<FakeCoach> coach = std::make_shared<FakeCoach>();
    QVariant signInResult;
    std::unique_ptr<LandingPageCubit> cubit;
};

TEST_F(LandingPageTest, TheCoachAndTheTextsAppearOnTheirDelays) {
    struct Step {
        std::chrono::milliseconds at;
        const char *withCoach;
        const char *withoutCoach;
    };
    const Step steps[] = {{0ms, "---", "---"},       {999ms, "---", "---"},   {1000ms, "C--", "C--"},
                          {1999ms, "C--", "C--"},    {2000ms, "CT-", "CT-"},  {2799ms, "CT-", "CT-"},
                          {2800ms, "CTS", "CT-"},    {10000ms, "CTS", "CT-"}};
    for (const bool onboarding : {true, false}) {
        SCOPED_TRACE(onboarding ? "a coach can start the onboarding" : "no coach");
        auto &c = make(onboarding);
        std::chrono::milliseconds now{0};
        for (const Step &step : steps) {
            time.advance(step.at - now);
            now = step.at;
            EXPECT_EQ(shown(), QString::fromLatin1(onboarding ? step.withCoach : step.withoutCoach))
                << step.at.count() << " ms";
        }
        EXPECT_DOUBLE_EQ(c.circleDistortion(), 0.0);
        EXPECT_EQ(coach->calls, QStringList{QStringLiteral("show")});
        coach->calls.clear();
        cubit.reset();
    }
}

TEST_F(LandingPageTest, AnOpenOrLoadingCoachFadesThePageAway) {
    auto &c = make(true);
    EXPECT_DOUBLE_EQ(c.pageOpacity(), 1.0);
    for (const auto status : {AssistantStatus::active, AssistantStatus::loading}) {
        coach->set(status);
        EXPECT_TRUE(c.assistantActive());
        EXPECT_DOUBLE_EQ(c.pageOpacity(), 0.0);
        coach->set(AssistantStatus::inactive);
        EXPECT_DOUBLE_EQ(c.pageOpacity(), 1.0);
    }
    // Closed, the holder no longer follows the coach, and its timers are gone.
    c.close();
    coach->set(AssistantStatus::active);
    time.advance(5s);
    EXPECT_FALSE(c.assistantActive());
    EXPECT_FALSE(c.state().showAssistant);
}

// A coach opened before the character's second (by the developer's coach
// mode, say) is not closed by the character landing.
TEST_F(LandingPageTest, ACoachOpenedInTheFirstSecondStaysOpen) {
    for (const auto status : {AssistantStatus::active, AssistantStatus::loading}) {
        make(true);
        time.advance(500ms);
        coach->set(status);
        time.advance(600ms);
        EXPECT_TRUE(coach->calls.isEmpty()) << "the character is not landed over the open coach";
        EXPECT_TRUE(cubit->state().showAssistant);
        coach->calls.clear();
        cubit.reset();
        coach->set(AssistantStatus::landed);
    }
}

TEST_F(LandingPageTest, ASignInSheetClosedWithoutALoginBringsTheTextsBackWithTheirDelays) {
    auto &c = make(true);
    time.advance(3s);
    ASSERT_EQ(shown(), QStringLiteral("CTS"));
    coach->calls.clear();
    c.onAlreadyHaveAnAccountTapped();
    EXPECT_EQ(shown(), QStringLiteral("---"));
    EXPECT_EQ(coach->calls, (QStringList{QStringLiteral("hide"), QStringLiteral("signIn")}));
    time.advance(5s);  // dragged shut: no result
    EXPECT_EQ(shown(), QStringLiteral("C--"));
    time.advance(1s);
    EXPECT_EQ(shown(), QStringLiteral("CT-"));
    time.advance(800ms);
    EXPECT_EQ(shown(), QStringLiteral("CTS"));

    // A login: the page stays hidden (the home page takes its place).
    signInResult = true;
    c.onAlreadyHaveAnAccountTapped();
    time.advance(10s);
    EXPECT_EQ(shown(), QStringLiteral("---"));
}

TEST_F(LandingPageTest, TheViewFollowsTheHolder) {
    auto &c = make(false);
    ViewHarness view;
    view.resize(390, 844);
    ASSERT_TRUE(view.load(QStringLiteral("features/setup/landing/LandingPage.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(&c)}}));
    time.advance(500ms);
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("landingCircle"), "opacity").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("landingLogo"), "opacity").toDouble(), 0.0);
    EXPECT_FALSE(view.isVisible(QStringLiteral("landingStartHint")));
    view.screenshot(QStringLiteral("landing_0_5s"));

    time.advance(1600ms);  // 2.1 s
    ASSERT_TRUE(view.waitUntil([&] {
        return view.property(QStringLiteral("landingLogo"), "opacity").toDouble() == 1.0 &&
               view.property(QStringLiteral("landingCircle"), "opacity").toDouble() == 1.0;
    }));
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("landingAlreadyHaveAnAccount"), "opacity").toDouble(), 0.4);
    view.screenshot(QStringLiteral("landing_2_1s"));
    time.advance(900ms);  // 3 s: no coach, so no start hint
    EXPECT_FALSE(view.isVisible(QStringLiteral("landingStartHint")));
    view.screenshot(QStringLiteral("landing_3s"));

    coach->set(AssistantStatus::active);
    ASSERT_TRUE(view.waitUntil(
        [&] { return view.property(QStringLiteral("landingStack"), "opacity").toDouble() == 0.0; }));
    coach->set(AssistantStatus::inactive);
    ASSERT_TRUE(view.waitUntil(
        [&] { return view.property(QStringLiteral("landingStack"), "opacity").toDouble() == 1.0; }));

    view.click(QStringLiteral("landingAlreadyHaveAnAccountArea"));
    EXPECT_TRUE(coach->calls.contains(QStringLiteral("signIn")));
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("landingLogo"), "opacity").toDouble(), 0.0);
}

TEST_F(LandingPageTest, RightToLeftTheTextsStayCentred) {
    auto &c = make(true);
    ViewHarness view;
    view.resize(390, 844);
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    id: w
    required property LandingPageCubit cubit
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    LandingPage { anchors.fill: parent; cubit: w.cubit }
}
)",
                                {{QStringLiteral("cubit"), QVariant::fromValue(&c)}}));
    time.advance(3s);
    ASSERT_TRUE(view.waitUntil([&] {
        return view.property(QStringLiteral("landingStartHint"), "opacity").toDouble() == 1.0 &&
               view.property(QStringLiteral("landingLogo"), "opacity").toDouble() == 1.0;
    }));
    QQuickItem *hint = view.item(QStringLiteral("landingStartHint"));
    EXPECT_NEAR(hint->x() + hint->width() / 2, 195, 1.0);
    view.screenshot(QStringLiteral("landing_3s_rtl_with_coach"));
}

}  // namespace
}  // namespace korvella::test::landing_page_test
