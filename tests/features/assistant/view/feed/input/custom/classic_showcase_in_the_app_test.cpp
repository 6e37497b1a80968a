#include "features/assistant/view/coach_in_the_app.h"

#include "core/blocking_wait.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_badges_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_earn_xp_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_gym_rank_model.h"
#include "features/assistant/view/feed/input/custom/rank_carousel_geometry.h"
#include "shell/router/router_hosts.h"
#include "services/user/user_service.h"

#include <QElapsedTimer>

// The three showcases in the running app, through the root's coach opened on
// the classic onboarding and stepped on to the rank carousel: it scrolls by
// itself and Next shows at 500 ms; on through the XP sources to the badges,
// whose second page turns in at 3 s. On an empty folder left to right, then
// on a local user whose language is Arabic right to left, photographed over
// the coach page and its backdrop blur.
namespace classic_showcase_in_the_app_test {

using namespace korvella;
using test::CoachPageInTheApp;
using test::ViewHarness;

class ShowcasesInTheApp : public CoachPageInTheApp {
protected:
    QQuickItem *input(const char *name) const {
        QQuickItem *feed = item("inputFeed");
        QQuickItem *found = feed ? ViewHarness::findIn(feed, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    AssistantInput shownInput() const {
        const auto &stream = coach().state().inputStream;
        return stream.empty() ? AssistantInput::chat : stream.back()->type;
    }
    void shot(const QString &name) {
        const QString file =
            QDir(test::screenshotDir(QStringLiteral("classic-onboarding"))).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
    // The coach stands on an input: its item is in the feed and no change
    // is under way.
    bool settled() const {
        const AssistantState &st = coach().state();
        const int i = st.currentInputIndex;
        return st.isActive() && !st.inputTransitioning && !st.inputStream.empty() && i >= 0 &&
               std::size_t(i) < st.inputOrder.size() && st.inputStream.back()->type == st.inputOrder[std::size_t(i)];
    }
    std::string where() const {
        const AssistantState &st = coach().state();
        const int i = st.currentInputIndex;
        return std::string(toString(st.mode)) + " at " + std::to_string(i) + " of " + std::to_string(st.inputOrder.size()) +
               (i >= 0 && std::size_t(i) < st.inputOrder.size() ? " (" + std::string(toString(st.inputOrder[std::size_t(i)])) + ")" : "") +
               ", showing " + (st.inputStream.empty() ? std::string("nothing") : std::string(toString(st.inputStream.back()->type))) +
               (st.inputTransitioning ? ", changing" : "");
    }
    // Steps the coach on, unanswered, until `input` is the one shown: on
    // each step it waits, as a person would, for Next where the step shows
    // it unanswered (for at most 1.5 s), then goes on.
    void stepTo(AssistantInput input) {
        for (int steps = 0; steps < 60; ++steps) {
            ASSERT_TRUE(waitFor([&] { return settled(); }, 20000)) << "the coach settles, step " << steps << ": " << where();
            if (shownInput() == input) return;
            waitFor([&] { return coach().state().showNextButton; }, 1500);
            coach().goToNextInput();
        }
        FAIL() << "not reached in 60 steps";
    }
    double centringError(const PostOnboardingGymRankModel &ranks) const {
        return test::rankCentringError(input("rankCarousel"), ranks.position());
    }
    void road(const QString &direction) {
        // The coach opens once the first page stands in its place, as the
        // developer's --coach-mode does: the route chosen at the start would
        // close it otherwise.
        ASSERT_TRUE(waitFor([&] {
            return startup->root()->rootHost()->pageInPlace() && !startup->root()->navigationCubit()->currentRoute().isEmpty();
        }, 20000));
        coach().toggleMode(QStringLiteral("onboarding"));
        ASSERT_TRUE(waitFor([&] { return coach().state().isActive(); }, 20000));
        ASSERT_NO_FATAL_FAILURE(stepTo(AssistantInput::postOnboardingGymRank));

        ASSERT_TRUE(waitFor([&] { return input("postOnboardingGymRankView") != nullptr; }, 20000)) << "the ranks";
        auto *ranks = input("postOnboardingGymRankView")->property("model").value<PostOnboardingGymRankModel *>();
        ASSERT_TRUE(ranks);
        EXPECT_FALSE(coach().state().showNextButton) << "no Next as the ranks come in";
        ASSERT_TRUE(waitFor([&] { return coach().state().showNextButton; })) << "Next at 500 ms";
        EXPECT_GE(ranks->elapsedMs(), 500 - 50) << "not before 500 ms";
        EXPECT_NEAR(centringError(*ranks), 0, 0.05) << "the first rank in the middle";
        ASSERT_TRUE(waitFor([&] { return ranks->position() > 3.2 && ranks->position() < 3.8; }, 10000))
            << "the carousel scrolls by itself";
        EXPECT_NEAR(centringError(*ranks), 0, 0.05) << "mid-scroll, at " << ranks->position();
        shot(QStringLiteral("app_rank_carousel_mid_scroll_") + direction);
        ASSERT_TRUE(waitFor([&] { return ranks->position() > 10.99; }, 10000)) << "on to the last rank";
        spin(300);
        EXPECT_NEAR(centringError(*ranks), 0, 0.05) << "the last rank in the middle";
        shot(QStringLiteral("app_rank_carousel_goat_") + direction);

        ASSERT_NO_FATAL_FAILURE(stepTo(AssistantInput::postOnboardingEarnXp));
        ASSERT_TRUE(waitFor([&] { return input("postOnboardingEarnXpView") != nullptr; }, 20000)) << "the XP sources";
        spin(1500);
        shot(QStringLiteral("app_earn_xp_") + direction);

        ASSERT_NO_FATAL_FAILURE(stepTo(AssistantInput::postOnboardingBadges));
        ASSERT_TRUE(waitFor([&] { return input("postOnboardingBadgesView") != nullptr; }, 20000)) << "the badges";
        auto *badges = input("postOnboardingBadgesView")->property("model").value<PostOnboardingBadgesModel *>();
        ASSERT_TRUE(badges);
        EXPECT_EQ(badges->currentPage(), 0);
        ASSERT_TRUE(waitFor([&] { return badges->currentPage() == 1; }, 10000)) << "page 1 turns in";
        EXPECT_GE(badges->elapsedMs(), 2900) << "at 3 s";
        spin(1200);
        shot(QStringLiteral("app_badges_second_page_") + direction);
    }
};

TEST_F(ShowcasesInTheApp, TheRankCarouselScrollsAndTheBadgesTurnLeftToRightAndRightToLeft) {
    start();
    waitForPostFrame();
    ASSERT_TRUE(startup->window());
    ASSERT_NO_FATAL_FAILURE(road(QStringLiteral("ltr")));
    shutDown();

    startSeeded(test::SeedAccount::none);
    auto users = di::ServiceLocator::instance().get<UserService>();
    users->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    ASSERT_NO_FATAL_FAILURE(road(QStringLiteral("rtl")));
}

}  // namespace classic_showcase_in_the_app_test
