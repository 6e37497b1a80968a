// The three celebrations' holders on virtual time: what each shows and when,
// its haptics, its confetti launches and how it closes.

#include "domain/gamification/rank_presentation.h"
#include "features/achievements/widgets/badge_unlock_overlay_model.h"
#include "features/achievements/widgets/gamification_welcome_celebration_model.h"
#include "features/achievements/widgets/rank_up_celebration_model.h"
#include "l10n/translations.h"
#include "support/await_task.h"
#include "features/achievements/celebration_fakes.h"

#include <gtest/gtest.h>

namespace korvella::test::celebrations_test {

namespace {

NewlyUnlockedBadge badge(const QString &id, std::uint32_t colour, int xp = 50) {
    return NewlyUnlockedBadge{.id = id,
                              .name = id + QStringLiteral(" straße"),
                              .description = QStringLiteral("Did ") + id,
                              .imagePath = QStringLiteral("assets/achievements/badges/") + id + QStringLiteral(".webp"),
                              .color = colour,
                              .xpReward = xp};
}

class BadgeOverlayTest : public CelebrationFixture {
protected:
    void SetUp() override { setAppLocale(AppLocale::fromName(u"en_US")); }
    std::unique_ptr<BadgeUnlockOverlayModel> start(std::vector<NewlyUnlockedBadge> badges) {
        scriptReals(BadgeUnlockOverlayModel::kParticleCount * 5);
        auto model = std::make_unique<BadgeUnlockOverlayModel>(services(), std::move(badges), [this] { ++dismissals; });
        model->start();
        return model;
    }
    int dismissals = 0;
};

TEST_F(BadgeOverlayTest, OneBadgeHasNoCounterSaysContinueAndOneTapCloses) {
    auto model = start({badge(QStringLiteral("first_step"), 0xFF4CAF50)});
    EXPECT_FALSE(model->showsCounter());
    EXPECT_EQ(model->buttonText(), QStringLiteral("CONTINUE"));
    EXPECT_FALSE(model->buttonHasArrow());
    EXPECT_EQ(haptics.count(HapticImpact::Heavy), 1);
    model->tapButton();
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_TRUE(confetti.launches.empty());  // tapped before the first burst
}

TEST_F(BadgeOverlayTest, ThreeBadgesCountUpAndEachAdvanceRelaunchesInTheNewColour) {
    auto model = start({badge(QStringLiteral("a"), 0xFF2196F3), badge(QStringLiteral("b"), 0xFFE91E63),
                        badge(QStringLiteral("c"), 0xFF00BCD4)});
    EXPECT_TRUE(model->showsCounter());
    advance(600);
    ASSERT_EQ(confetti.launches.size(), 1u);
    const ConfettiOptions &first = confetti.launches[0];
    EXPECT_EQ(first.particleCount, 100);
    EXPECT_EQ(first.spread, 70);
    EXPECT_EQ(first.originY, 0.3);
    EXPECT_EQ(first.colors, (std::vector<QColor>{QColor::fromRgba(0xFF2196F3), QColor::fromRgba(0xFFFFC107),
                                                 QColor::fromRgba(0xFFFF9800), QColor(Qt::white)}));

    const QStringList counters{QStringLiteral("1 of 3"), QStringLiteral("2 of 3"), QStringLiteral("3 of 3")};
    const QStringList buttons{QStringLiteral("NEXT"), QStringLiteral("NEXT"), QStringLiteral("CONTINUE")};
    const std::uint32_t colours[] = {0xFF2196F3, 0xFFE91E63, 0xFF00BCD4};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model->index(), i);
        EXPECT_EQ(model->counterText(), counters[i]);
        EXPECT_EQ(model->buttonText(), buttons[i]);
        EXPECT_EQ(model->buttonHasArrow(), i < 2);
        EXPECT_EQ(model->badgeColor(), QColor::fromRgba(colours[i]));
        if (i == 2) break;
        const int medium = haptics.count(HapticImpact::Medium);
        model->tapButton();
        EXPECT_EQ(haptics.count(HapticImpact::Medium), medium + 2);
        EXPECT_TRUE(confetti.handles[std::size_t(i)]->killed);
        ASSERT_EQ(confetti.launches.size(), std::size_t(i + 2));
        const ConfettiOptions &next = confetti.launches.back();
        EXPECT_EQ(next.particleCount, 80);
        EXPECT_EQ(next.spread, 60);
        EXPECT_EQ(next.colors, (std::vector<QColor>{QColor::fromRgba(colours[i + 1]), QColor::fromRgba(0xFFFFC107)}));
        EXPECT_EQ(model->reveal(), 0);  // the entrance replays
    }
    model->tapButton();
    EXPECT_EQ(dismissals, 1);
    model->dispose();
    EXPECT_TRUE(confetti.handles.back()->killed);
}

TEST_F(BadgeOverlayTest, ATapBeforeTheButtonHasFadedInStillAdvances) {
    auto model = start({badge(QStringLiteral("a"), 0xFF2196F3), badge(QStringLiteral("b"), 0xFFE91E63)});
    advance(100);
    EXPECT_EQ(model->buttonOpacity(), 0);
    model->tapButton();
    EXPECT_EQ(model->index(), 1);
}

TEST_F(BadgeOverlayTest, TheEntranceIsStagedOverTheReveal) {
    auto model = start({badge(QStringLiteral("a"), 0xFF2196F3), badge(QStringLiteral("b"), 0xFFE91E63)});
    advance(240);  // 20 % of the reveal
    EXPECT_GT(model->counterOpacity(), 0);
    EXPECT_LT(model->counterOpacity(), 1);
    EXPECT_GT(model->emblemScale(), 0);
    EXPECT_EQ(model->infoOpacity(), 0);
    EXPECT_DOUBLE_EQ(model->infoSlide(), 0.3);
    advance(600);  // 70 %
    EXPECT_EQ(model->counterOpacity(), 1);
    EXPECT_GT(model->infoOpacity(), 0.5);
    EXPECT_GT(model->xpOpacity(), 0);
    EXPECT_EQ(model->buttonOpacity(), 0);
    advance(400);  // done
    EXPECT_EQ(model->xpOpacity(), 1);
    EXPECT_EQ(model->xpSlide(), 0);
    EXPECT_EQ(model->buttonOpacity(), 1);
    EXPECT_DOUBLE_EQ(model->emblemScale(), 1);
}

TEST_F(BadgeOverlayTest, ParticlesAreDrawnInOrderAndKeepTheirPlacesAcrossBadges) {
    auto model = start({badge(QStringLiteral("a"), 0xFF2196F3), badge(QStringLiteral("b"), 0x00E91E63)});
    ASSERT_EQ(model->particles().size(), 30u);
    const FloatingParticle &p = model->particles()[0];  // reals 0.11, 0.48, 0.85, 0.22, 0.59
    EXPECT_DOUBLE_EQ(p.x, 0.11);
    EXPECT_DOUBLE_EQ(p.y, 0.48);
    EXPECT_DOUBLE_EQ(p.radius, 2 + 4 * 0.85);
    EXPECT_DOUBLE_EQ(p.speed, 0.2 + 0.5 * 0.22);
    EXPECT_DOUBLE_EQ(p.opacity, 0.1 + 0.4 * 0.59);
    advance(2000);  // a quarter of the ring: y - 0.25 x speed
    const QSizeF size(400, 800);
    const auto before = model->circles(size);
    EXPECT_NEAR(before[0].centre.y(), wrapUnit(0.48 - 0.25 * p.speed) * 800, 1e-6);
    EXPECT_EQ(before[0].color.alpha(), int(std::lround(p.opacity * 255)));
    model->tapButton();
    const auto after = model->circles(size);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].centre, before[i].centre);
        EXPECT_EQ(after[i].color.rgb(), QColor::fromRgba(0x00E91E63).rgb());
    }
    // A colour with alpha 0 is drawn as given.
    EXPECT_EQ(model->badgeColor().alpha(), 0);
}

TEST_F(BadgeOverlayTest, ClosedBefore600MsLaunchesNoBurst) {
    auto model = start({badge(QStringLiteral("a"), 0xFF2196F3)});
    advance(599);
    model->dispose();
    advance(1000);
    EXPECT_TRUE(confetti.launches.empty());
}

TEST_F(BadgeOverlayTest, TheNameIsUpperCasedAndAFailedPictureShowsTheMedal) {
    auto model = start({badge(QStringLiteral("a"), 0xFF2196F3)});
    EXPECT_EQ(model->name(), QStringLiteral("A STRASSE"));
    EXPECT_EQ(model->picture(), QUrl(QStringLiteral("qrc:/assets/achievements/badges/a.webp")));
    EXPECT_FALSE(model->showsMedal());
    model->pictureLoaded(false);
    EXPECT_TRUE(model->showsMedal());
}

class RecordingRoutes : public OverlayRoutesProtocol {
public:
    QCoro::Task<void> showGeneralDialog(GeneralDialogRequest) override {
        ++dialogs;
        co_return;
    }
    QCoro::Task<void> insertOverlayEntry(OverlayEntryRequest) override {
        ++entries;
        co_return;
    }
    int dialogs = 0;
    int entries = 0;
};

TEST_F(BadgeOverlayTest, AnEmptyListReturnsAtOnceAndShowsNothing) {
    RecordingRoutes routes;
    CelebrationServices s = services();
    s.routes = &routes;
    awaitTask(BadgeUnlockOverlayModel::show(s, {}));
    EXPECT_EQ(routes.dialogs, 0);
    EXPECT_EQ(haptics.impacts().size(), 0);
}

// ---- the rank-up celebration ----------------------------------------------------------

class RankUpTest : public CelebrationFixture {
protected:
    void SetUp() override { setAppLocale(AppLocale::fromName(u"en_US")); }
    std::unique_ptr<RankUpCelebrationModel> start(UserRank previous, UserRank next) {
        for (int i = 0; i < RankUpCelebrationModel::kParticleCount; ++i) {
            scriptReals(4);
            random.pushIndex(std::size_t(i % 2));
            random.pushReal(i % 3 == 0 ? 0.0 : 0.999);
        }
        auto model = std::make_unique<RankUpCelebrationModel>(services(), previous, next, [this] { ++completions; });
        model->start();
        return model;
    }
    int completions = 0;
};

TEST_F(RankUpTest, AJumpOverSeveralRanksShowsOnlyTheTwoInTheirOwnColours) {
    auto model = start(UserRank::rookie, UserRank::warrior);
    EXPECT_EQ(model->previousRankName(), QStringLiteral("Rookie"));
    EXPECT_EQ(model->newRankName(), QStringLiteral("Warrior"));
    EXPECT_EQ(model->newRankNameUpper(), QStringLiteral("WARRIOR"));
    EXPECT_EQ(model->previousColor(),
              RankPresentation::colourOf(RankPresentation::celebrationRankGradient(UserRank::rookie).first));
    EXPECT_EQ(model->newColor(),
              RankPresentation::colourOf(RankPresentation::celebrationRankGradient(UserRank::warrior).first));
    EXPECT_EQ(model->title(), QStringLiteral("RANK UP!"));
    EXPECT_EQ(haptics.count(HapticImpact::Heavy), 1);
}

TEST_F(RankUpTest, ParticlesUseOnlyTheTwoColoursAtOpacitiesFrom03To08) {
    auto model = start(UserRank::grinder, UserRank::warrior);
    const RankColours pair = RankPresentation::celebrationRankGradient(UserRank::warrior);
    ASSERT_EQ(model->particles().size(), 50u);
    for (const FloatingParticle &p : model->particles()) {
        EXPECT_TRUE(p.color == RankPresentation::colourOf(pair.first) ||
                    p.color == RankPresentation::colourOf(pair.second));
        EXPECT_GE(p.opacity, 0.3);
        EXPECT_LT(p.opacity, 0.8);
        EXPECT_GE(p.radius, 4);
        EXPECT_LT(p.radius, 12);
    }
    EXPECT_EQ(model->particles()[0].color, RankPresentation::colourOf(pair.first));
    EXPECT_EQ(model->particles()[1].color, RankPresentation::colourOf(pair.second));
}

TEST_F(RankUpTest, Before300MsOnlyTheShadeParticlesAndFaintGlowShow) {
    auto model = start(UserRank::grinder, UserRank::warrior);
    advance(290);
    EXPECT_EQ(model->scale(), 0);
    EXPECT_DOUBLE_EQ(model->glow(), 0.3);
    EXPECT_NEAR(model->centreGlowColor().alphaF(), 0.3 * 0.4, 0.005);
    EXPECT_NEAR(model->opacity(), curves::easeOut(290.0 / 500), 1e-9);  // still fading in
}

TEST_F(RankUpTest, TheScaleOvershootsDipsAndSettles) {
    auto model = start(UserRank::grinder, UserRank::warrior);
    advance(300);
    const struct {
        int at;
        double scale;
    } points[] = {{600, 1.2}, {900, 0.9}, {1200, 1.0}};
    int elapsed = 0;
    for (const auto &p : points) {
        advance(p.at - elapsed);
        elapsed = p.at;
        EXPECT_NEAR(model->scale(), p.scale, 1e-9) << p.at;
    }
    EXPECT_DOUBLE_EQ(model->glow(), 1.0);
    EXPECT_DOUBLE_EQ(RankUpCelebrationModel::glowAt(0.6), 1.0);
    EXPECT_DOUBLE_EQ(RankUpCelebrationModel::glowAt(0.9), 1.0);
}

TEST_F(RankUpTest, GoatsTitleRunsFromGoldToOrange) {
    auto model = start(UserRank::immortal, UserRank::goat);
    EXPECT_EQ(model->titleStart(), QColor::fromRgba(0xFFFFD700));
    EXPECT_EQ(model->titleEnd(), QColor::fromRgba(0xFFFFA500));
}

TEST_F(RankUpTest, ATapDuringTheFadeInFadesOutFromTheOpacityReached) {
    auto model = start(UserRank::grinder, UserRank::warrior);
    advance(160);
    const double reached = model->opacity();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1);
    model->tap();
    EXPECT_NEAR(model->opacity(), reached, 0.05);
    advance(150);
    EXPECT_EQ(completions, 0);
    advance(30);  // 160 ms back: done
    EXPECT_EQ(completions, 1);
}

TEST_F(RankUpTest, TwoTapsCompleteOnce) {
    auto model = start(UserRank::grinder, UserRank::warrior);
    advance(1000);
    model->tap();
    advance(200);
    model->tap();  // restarts the backward run from where it is
    advance(250);
    EXPECT_EQ(completions, 0);
    advance(100);
    EXPECT_EQ(completions, 1);
    model->tap();
    advance(1000);
    EXPECT_EQ(completions, 1);
}

// ---- the welcome celebration -----------------------------------------------------------

class WelcomeTest : public CelebrationFixture {
protected:
    void SetUp() override { setAppLocale(AppLocale::fromName(u"en_US")); }
    std::unique_ptr<GamificationWelcomeCelebrationModel> start(MigrationResult result) {
        scriptReals(GamificationWelcomeCelebrationModel::kParticleCount * 5);
        auto model = std::make_unique<GamificationWelcomeCelebrationModel>(services(), std::move(result),
                                                                           [this] { ++pops; });
        model->start();
        return model;
    }
    static MigrationResult resultWith(std::vector<QString> badges, int xp = 1234,
                                      UserRank rank = UserRank::warrior) {
        return MigrationResult{.xpAwarded = xp,
                               .workoutsRecognized = 27,
                               .newRank = rank,
                               .unlockedBadgeIds = std::move(badges),
                               .longestStreak = 5};
    }
    int pops = 0;
};

TEST_F(WelcomeTest, NoBadgesShowNoLineOrRow) {
    auto model = start(resultWith({}));
    EXPECT_FALSE(model->showsBadges());
    EXPECT_TRUE(model->badgeTiles().isEmpty());
    EXPECT_EQ(model->workoutsText(), QStringLiteral("27"));
    EXPECT_EQ(model->workoutsLabel(), QStringLiteral("Workout"));
    EXPECT_EQ(model->streakText(), QStringLiteral("5"));
    EXPECT_EQ(model->streakLabel(), QStringLiteral("Streaks"));
    EXPECT_EQ(model->continueText(), QStringLiteral("CONTINUE"));
}

TEST_F(WelcomeTest, SevenBadgesAreCountedAndTheFirstSixShownUnderTheirFileNames) {
    auto model = start(resultWith({QStringLiteral("first_workout"), QStringLiteral("early_bird"),
                                   QStringLiteral("night_owl"), QStringLiteral("mystery"), QStringLiteral("streak_3"),
                                   QStringLiteral("xp_1000"), QStringLiteral("workout_10")}));
    EXPECT_TRUE(model->showsBadges());
    EXPECT_EQ(model->badgesText(), QStringLiteral("7 badges unlocked"));
    const auto pictures = model->badgePictures();
    const QString base = QStringLiteral("qrc:/assets/achievements/badges/");
    const std::vector<QUrl> expected{QUrl(base + "first_step.webp"), QUrl(base + "early_bird.webp"),
                                     QUrl(base + "night_owl.webp"),  QUrl(base + "mystery.webp"),
                                     QUrl(base + "consistency.webp"), QUrl(base + "rising_star.webp")};
    EXPECT_EQ(pictures, expected);
    model->badgePictureLoaded(3, false);
    EXPECT_TRUE(model->badgeTiles()[3].toMap().value(QStringLiteral("showsTrophy")).toBool());
    EXPECT_FALSE(model->badgeTiles()[2].toMap().value(QStringLiteral("showsTrophy")).toBool());
}

TEST_F(WelcomeTest, TheBadgeFileNameTable) {
    const std::pair<const char *, const char *> table[] = {
        {"first_workout", "first_step"}, {"workout_10", "getting_started"}, {"workout_50", "regular"},
        {"workout_100", "century"},      {"streak_3", "consistency"},       {"streak_10", "dedicated"},
        {"streak_52", "year_strong"},    {"xp_1000", "rising_star"},        {"xp_5000", "achiever"},
        {"xp_10000", "champion"},        {"early_bird", "early_bird"},      {"night_owl", "night_owl"},
        {"made_up", "made_up"},
    };
    for (const auto &[id, file] : table) {
        EXPECT_EQ(GamificationWelcomeCelebrationModel::badgeFileName(QString::fromLatin1(id)), QString::fromLatin1(file))
            << id;
    }
}

TEST_F(WelcomeTest, TheXpShowsZeroFor300MsThenCountsToTheExactValueAt2300Ms) {
    auto model = start(resultWith({}, 1234));
    advance(290);
    EXPECT_EQ(model->xpText(), QStringLiteral("0"));
    EXPECT_EQ(model->contentOpacity(), 0);
    EXPECT_DOUBLE_EQ(model->contentShift(), 50);
    int last = 0;
    for (int t = 300; t < 2300; t += 100) {
        advance(100);
        EXPECT_GE(model->count(), last);
        EXPECT_LE(model->count(), 1234);
        last = model->count();
    }
    EXPECT_LT(last, 1234);
    advance(10);
    EXPECT_EQ(model->xpText(), QStringLiteral("1234"));
    EXPECT_EQ(model->contentOpacity(), 1);
    ASSERT_EQ(confetti.launches.size(), 1u);
    const ConfettiOptions &burst = confetti.launches[0];
    EXPECT_EQ(burst.particleCount, 150);
    EXPECT_EQ(burst.spread, 100);
    EXPECT_EQ(burst.originY, 0.4);
    EXPECT_EQ(burst.colors.size(), 5u);
}

TEST_F(WelcomeTest, ImmortalAndGoatAreTheSameGold) {
    auto immortal = start(resultWith({}, 10, UserRank::immortal));
    auto goat = start(resultWith({}, 10, UserRank::goat));
    EXPECT_EQ(immortal->rankColor(), QColor::fromRgba(0xFFFFD700));
    EXPECT_EQ(goat->rankColor(), immortal->rankColor());
    EXPECT_EQ(goat->rankName(), RankPresentation::rankDisplayName(UserRank::goat));
}

TEST_F(WelcomeTest, ContinueSendsTheEventOnceAndCloses) {
    auto model = start(resultWith({}));
    model->dismiss();
    model->dismiss();
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(analytics.events, std::vector<KVAnalyticsEvent>{KVAnalyticsEvent::gamification_welcome_dismissed});
}

TEST_F(WelcomeTest, ClosedBefore300MsStartsNeitherRevealNorBurst) {
    auto model = start(resultWith({}));
    advance(200);
    model->dispose();
    advance(2000);
    EXPECT_FALSE(model->revealStarted());
    EXPECT_EQ(model->count(), 0);
    EXPECT_TRUE(confetti.launches.empty());
}

TEST_F(WelcomeTest, ParticlesDriftDownWithHalfTheirOpacity) {
    auto model = start(resultWith({}));
    const FloatingParticle p = model->particles()[0];
    EXPECT_DOUBLE_EQ(p.opacity, 0.3 + 0.4 * 0.59);
    advance(1500);  // the float at 0.5
    const auto circles = model->circles(QSizeF(100, 1000));
    EXPECT_NEAR(circles[0].centre.y(), wrapUnit(p.y + 0.5 * p.speed) * 1000, 1e-6);
    EXPECT_NEAR(circles[0].color.alphaF(), p.opacity * 0.5, 0.005);
    EXPECT_NEAR(model->emblemOffset(), 8, 1e-9);
}

}  // namespace

}  // namespace korvella::test::celebrations_test
