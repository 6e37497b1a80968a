// The two welcome sequences, which one the current user is due, their seen
// flags, and the overlay's model: the page, the accent, the button's label,
// "Next", "Let's go!" and "Skip".

#include "features/welcome/welcome_overlay.h"
#include "features/welcome/welcome_sequence.h"
#include "platform/apple/haptics.h"
#include "support/prefs_on_virtual_time.h"

#include <QSignalSpy>

namespace korvella::test {
namespace {

const QString kHomeKey = QStringLiteral("welcome_sequence_seen_home_welcome_v1");
const QString kWhatsNewKey = QStringLiteral("welcome_sequence_seen_whats_new_v1");
const QString kTourKey = QStringLiteral("post_onboarding_completed");

using WelcomeSequenceTest = PrefsOnVirtualTimeTest;

TEST_F(WelcomeSequenceTest, TheTwoSequencesHoldTheirStepsTextsAccentsAndVisuals) {
    const WelcomeSequence home = WelcomeSequence::homeWelcome();
    ASSERT_EQ(home.steps.size(), 6u);
    EXPECT_EQ(home.id, QStringLiteral("home_welcome_v1"));
    EXPECT_EQ(home.steps[0].title, QStringLiteral("Welcome to\nKorvella AI"));
    EXPECT_EQ(home.steps[2].subtitle,
              QStringLiteral("Log meals, scan food with your camera, and hit your daily calorie and macro targets."));
    const WelcomeSequence news = WelcomeSequence::whatsNew();
    ASSERT_EQ(news.steps.size(), 5u);
    EXPECT_EQ(news.steps[3].title, QStringLiteral("3,000+ New Exercises"));

    struct Expected {
        const WelcomeStep &step;
        const char *emoji;  // UTF-8
        const char *accent;
    };
    const std::vector<Expected> table = {
        {home.steps[0], "", "#007aff"},          {home.steps[1], "\U0001F3CB", "#007aff"},
        {home.steps[2], "\U0001F34E", "#34c759"}, {home.steps[3], "\U0001F3C6", "#ffd60a"},
        {home.steps[4], "\U0001F4CA", "#bf5af2"}, {home.steps[5], "", "#007aff"},
        {news.steps[0], "", "#007aff"},           {news.steps[1], "\U0001F957", "#34c759"},
        {news.steps[2], "\U0001F4CA", "#bf5af2"}, {news.steps[3], "\U0001F4AA", "#ff9500"},
        {news.steps[4], "", "#007aff"},
    };
    for (const Expected &e : table) {
        SCOPED_TRACE(e.step.title.toStdString());
        EXPECT_EQ(e.step.emoji, QString::fromUtf8(e.emoji));
        // One character, no variation selector.
        EXPECT_LE(e.step.emoji.toUcs4().size(), 1);
        EXPECT_EQ(e.step.accentColor.name(), QLatin1String(e.accent));
    }
    // The first step of each is the welcome page; the last shows the coach.
    for (const WelcomeSequence *s : {&home, &news}) {
        EXPECT_TRUE(s->steps.front().isWelcomePage());
        EXPECT_EQ(s->steps.back().visual, WelcomeStep::Visual::coach);
        EXPECT_FALSE(s->steps.back().isWelcomePage());
        for (size_t i = 1; i + 1 < s->steps.size(); ++i) EXPECT_FALSE(s->steps[i].isWelcomePage());
    }
}

TEST_F(WelcomeSequenceTest, ForCurrentUserFollowsTheTourAndTheHomeWelcomeFlag) {
    struct Case {
        const char *name;
        std::optional<bool> tourCompleted;
        std::optional<bool> homeSeen;
        const char *expected;
    };
    const Case cases[] = {
        {"no tour, nothing seen", std::nullopt, std::nullopt, "home_welcome_v1"},
        {"tour not completed", false, std::nullopt, "home_welcome_v1"},
        {"tour completed, home unseen", true, std::nullopt, "whats_new_v1"},
        {"tour completed, home flag false", true, false, "whats_new_v1"},
        {"tour completed, home seen", true, true, "home_welcome_v1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prefs.remove(kTourKey);
        prefs.remove(kHomeKey);
        if (c.tourCompleted) prefs.setBool(kTourKey, *c.tourCompleted);
        if (c.homeSeen) prefs.setBool(kHomeKey, *c.homeSeen);
        EXPECT_EQ(WelcomeSequence::forCurrentUser(prefs).id, QLatin1String(c.expected));
    }
}

TEST_F(WelcomeSequenceTest, SeenFlagsAreAbsentUntilMarkedAndUnreadableCountsAsUnseen) {
    const WelcomeSequence home = WelcomeSequence::homeWelcome();
    EXPECT_FALSE(home.hasBeenSeen(prefs));
    home.markSeen(prefs);
    EXPECT_TRUE(home.hasBeenSeen(prefs));
    EXPECT_EQ(prefs.getBool(kHomeKey), std::optional<bool>(true));
    EXPECT_FALSE(WelcomeSequence::whatsNew().hasBeenSeen(prefs));

    // A store that is not open reads nothing.
    SharedPrefs::resetForTests();
    SharedPrefs closed;
    EXPECT_FALSE(closed.isOpen());
    EXPECT_FALSE(home.hasBeenSeen(closed));
    EXPECT_EQ(WelcomeSequence::forCurrentUser(closed).id, QStringLiteral("home_welcome_v1"));
}

TEST_F(WelcomeSequenceTest, NextMovesOnePageAndLetsGoOnTheLastMarksOnlyItsSequence) {
    RecordingHaptics haptics;
    WelcomeOverlayModel model(WelcomeSequence::homeWelcome(), prefs, &haptics, {});
    QSignalSpy moves(&model, &WelcomeOverlayModel::pageMoveRequested);
    QSignalSpy dismissed(&model, &WelcomeOverlayModel::dismissedChanged);

    EXPECT_EQ(model.currentPage(), 0);
    EXPECT_EQ(model.buttonLabel(), QStringLiteral("Next"));
    EXPECT_FALSE(model.isLastPage());
    model.next();
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0][0].toInt(), 1);
    EXPECT_EQ(moves[0][1].toInt(), 300);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);
    EXPECT_EQ(haptics.impacts().size(), 1);
    EXPECT_TRUE(dismissed.isEmpty());

    // The page view settles; the accent follows the page.
    model.setCurrentPage(2);
    EXPECT_EQ(model.accent().name(), QStringLiteral("#34c759"));
    model.setCurrentPage(9);  // out of range: ignored
    EXPECT_EQ(model.currentPage(), 2);
    model.setCurrentPage(5);
    EXPECT_TRUE(model.isLastPage());
    EXPECT_EQ(model.buttonLabel(), QStringLiteral("Let's go!"));
    model.next();
    EXPECT_EQ(moves.size(), 1);
    EXPECT_EQ(dismissed.size(), 1);
    EXPECT_TRUE(model.isDismissed());
    EXPECT_EQ(prefs.getBool(kHomeKey), std::optional<bool>(true));
    EXPECT_FALSE(prefs.getBool(kWhatsNewKey).has_value());
    // Nothing more once dismissed.
    model.next();
    EXPECT_EQ(haptics.count(HapticImpact::Light), 2);
    EXPECT_EQ(dismissed.size(), 1);
}

TEST_F(WelcomeSequenceTest, SkipOnTheFirstStepMarksTheWholeShownSequence) {
    prefs.setBool(kTourKey, true);
    const WelcomeSequence due = WelcomeSequence::forCurrentUser(prefs);
    ASSERT_EQ(due.id, QStringLiteral("whats_new_v1"));
    WelcomeOverlayModel model(due, prefs, nullptr, {});
    EXPECT_EQ(model.stepCount(), 5);
    model.dismiss();
    EXPECT_TRUE(model.isDismissed());
    EXPECT_EQ(prefs.getBool(kWhatsNewKey), std::optional<bool>(true));
    EXPECT_FALSE(prefs.getBool(kHomeKey).has_value());
    // The next check is due the what's-new tour again, which is seen now.
    EXPECT_TRUE(WelcomeSequence::forCurrentUser(prefs).hasBeenSeen(prefs));
}

}  // namespace
}  // namespace korvella::test
