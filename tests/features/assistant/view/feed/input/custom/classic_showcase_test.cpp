#include "features/assistant/view/feed/input/custom/post_onboarding_badges_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_earn_xp_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_gym_rank_model.h"
#include "features/assistant/view/feed/input/custom/showcase_card_frame.h"

#include "domain/gamification/rank_presentation.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "support/virtual_time.h"
#include "ui/effects/backdrop_blur_metrics.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

// The classic onboarding's three showcases as models on virtual time: the
// badge pages turning and replaying their entrances, the XP sources' rows,
// the rank carousel's looks, ticks and one automatic scroll; the showcase
// card's frame and the kit's backdrop blur numbers. A stand-in for the views
// answers their scroll requests with page reports.
namespace classic_showcase_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

// Lets `ms` of virtual time pass in 10 ms steps.
void pass(VirtualTime &time, int ms) {
    for (int step = 0; step < ms; step += 10) time.advance(std::chrono::milliseconds(std::min(10, ms - step)));
}

std::vector<std::optional<qint64>> entrances(const PostOnboardingBadgesModel &m) {
    return {m.entranceStart(0), m.entranceStart(1), m.entranceStart(2)};
}

using Starts = std::vector<std::optional<qint64>>;

// ---- the badges ---------------------------------------------------------------------

class Badges : public ::testing::Test {
protected:
    void SetUp() override { make(); }
    void make() {
        model = std::make_unique<PostOnboardingBadgesModel>(ShowcaseServices{
            .clock = &time, .scheduler = &time, .frames = &frames, .showNextButton = [this] { nextAt.push_back(now()); }});
        // The stand-in view: laid out, and on a turn it scrolls across every
        // page between, reporting each as it passes the middle.
        model->setPagesLaidOut(true);
        QObject::connect(model.get(), &PostOnboardingBadgesModel::scrollRequested, [this](int page, int ms) {
            turns.push_back({now(), page});
            EXPECT_EQ(ms, 600);
            const int from = model->currentPage();
            const int step = page > from ? 1 : -1;
            for (int p = from + step; p != page + step; p += step) model->reportPage(p);
        });
    }
    qint64 now() const { return time.nowMs() - start; }
    VirtualTime time;
    qint64 start = time.nowMs();
    ManualFrames frames;
    std::unique_ptr<PostOnboardingBadgesModel> model;
    std::vector<qint64> nextAt;
    std::vector<std::pair<qint64, int>> turns;
};

TEST_F(Badges, NextAtSixHundredAndTheEntrancesAtFourSixAndEightHundred) {
    pass(time, 599);
    EXPECT_TRUE(nextAt.empty());
    EXPECT_EQ(entrances(*model), (Starts{400, std::nullopt, std::nullopt}));
    pass(time, 1);
    EXPECT_EQ(nextAt, std::vector<qint64>{600}) << "before the last entrance starts";
    EXPECT_EQ(entrances(*model), (Starts{400, 600, std::nullopt}));
    pass(time, 200);
    EXPECT_EQ(entrances(*model), (Starts{400, 600, 800}));
    EXPECT_EQ(nextAt.size(), 1u);
}

TEST_F(Badges, TurnsEveryThreeSecondsRoundThePagesReplayingTheEntrances) {
    struct Expected {
        int atMs;
        int page;
    };
    for (const Expected e : {Expected{3000, 1}, Expected{6000, 2}, Expected{9000, 0}}) {
        pass(time, e.atMs - 1 - int(now()));
        const std::size_t before = turns.size();
        pass(time, 1);
        ASSERT_EQ(turns.size(), before + 1) << e.atMs;
        EXPECT_EQ(turns.back(), std::make_pair(qint64(e.atMs), e.page));
        EXPECT_EQ(model->currentPage(), e.page);
        EXPECT_EQ(entrances(*model), (Starts{e.atMs, std::nullopt, std::nullopt}));
        pass(time, 300);
        EXPECT_EQ(entrances(*model), (Starts{e.atMs, e.atMs + 150, e.atMs + 300}));
    }
}

TEST_F(Badges, TheTurnFromTheLastPageBackPassesTheMiddleOneAndRestartsTwice) {
    pass(time, 6000);
    ASSERT_EQ(model->currentPage(), 2);
    std::vector<int> pages;
    int resets = 0;
    QObject::connect(model.get(), &PostOnboardingBadgesModel::currentPageChanged, [&] {
        pages.push_back(model->currentPage());
        ++resets;
        EXPECT_FALSE(model->entranceStart(1)) << "every position starts again";
    });
    pass(time, 3000);
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_EQ(resets, 2);
}

TEST_F(Badges, ASwipeSetsWhereTheNextTurnStartsWithoutResettingTheRhythm) {
    pass(time, 4000);
    ASSERT_EQ(model->currentPage(), 1);
    model->reportScroll(1.6);  // the user swipes on: the middle passes page 2
    EXPECT_EQ(model->currentPage(), 2);
    EXPECT_EQ(entrances(*model), (Starts{4000, std::nullopt, std::nullopt}));
    pass(time, 2000);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns.back(), std::make_pair(qint64(6000), 0));
}

TEST_F(Badges, AQuickSecondChangeDropsTheFirstOnesWaitingStarts) {
    model->reportPage(1);
    pass(time, 100);
    model->reportPage(2);
    pass(time, 100);
    EXPECT_EQ(entrances(*model), (Starts{100, std::nullopt, std::nullopt})) << "not the first change's 150 ms start";
    pass(time, 1000);
    EXPECT_EQ(entrances(*model), (Starts{100, 250, 400})) << "and not the start's 400, 600 and 800 ms either";
}

TEST_F(Badges, PagesNotLaidOutWhenAWaitEndsStopTheTurningForGood) {
    model->setPagesLaidOut(false);
    pass(time, 3000);
    EXPECT_FALSE(model->turning());
    model->setPagesLaidOut(true);
    pass(time, 9000);
    EXPECT_TRUE(turns.empty());
}

TEST_F(Badges, TheScreenGoneTurnsNothingAndShowsNoNext) {
    pass(time, 100);
    model.reset();
    pass(time, 10000);
    EXPECT_TRUE(turns.empty());
    EXPECT_TRUE(nextAt.empty());
    EXPECT_EQ(time.pendingCount(), 0);
}

TEST_F(Badges, PageReportsOutsideThePagesAreHeld) {
    model->reportPage(7);
    EXPECT_EQ(model->currentPage(), 2);
    model->reportPage(-3);
    EXPECT_EQ(model->currentPage(), 0);
}

TEST_F(Badges, NamesPillsAndTheIndicator) {
    const QVariantList pages = model->pages();
    ASSERT_EQ(pages.size(), 3);
    const QVariantMap first = pages[0].toMap();
    EXPECT_EQ(first.value("name").toString(), QStringLiteral("MILESTONES"));
    const QVariantList badges = first.value("badges").toList();
    ASSERT_EQ(badges.size(), 3);
    EXPECT_EQ(badges[0].toMap().value("name").toString(), QStringLiteral("First Step"));
    EXPECT_EQ(badges[0].toMap().value("xp").toString(), showcase_card::leftToRight(QStringLiteral("+50 XP")));
    EXPECT_EQ(badges[2].toMap().value("xp").toString(), showcase_card::leftToRight(QStringLiteral("+500 XP")));
    EXPECT_TRUE(badges[0].toMap().value("hasPicture").toBool()) << "the shipped picture is read";
    EXPECT_EQ(pages[2].toMap().value("badges").toList()[1].toMap().value("name").toString(), QStringLiteral("Night Owl"));
    EXPECT_EQ(badge_showcase::badgeName(QStringLiteral("mystery")), QStringLiteral("mystery"));
    EXPECT_EQ(badge_showcase::categoryName(QStringLiteral("other")), QStringLiteral("OTHER"));

    auto bars = [&] {
        std::vector<std::pair<double, QColor>> out;
        for (const QVariant &v : model->indicators())
            out.emplace_back(v.toMap().value("width").toDouble(), v.toMap().value("color").value<QColor>());
        return out;
    };
    const QColor dim = QColor::fromRgbF(1, 1, 1, 0.3f);
    EXPECT_EQ(bars(), (std::vector<std::pair<double, QColor>>{
                          {28, QColor(0x21, 0x96, 0xF3)}, {8, dim}, {8, dim}}));
    model->reportPage(2);
    EXPECT_EQ(bars(), (std::vector<std::pair<double, QColor>>{
                          {8, dim}, {8, dim}, {28, QColor(0x9C, 0x27, 0xB0)}}));
}

TEST(BadgeShowcase, AnEntranceGrowsElasticallyAndTheHaloBreathes) {
    EXPECT_DOUBLE_EQ(badge_showcase::entranceScale(0), 0.5);
    EXPECT_DOUBLE_EQ(badge_showcase::entranceScale(1), 1.0);
    EXPECT_GT(badge_showcase::entranceScale(0.2), 1.0) << "elastic: it overshoots";
    EXPECT_DOUBLE_EQ(badge_showcase::entranceOpacity(0), 0.0);
    EXPECT_DOUBLE_EQ(badge_showcase::entranceOpacity(1), 1.0);
    EXPECT_DOUBLE_EQ(badge_showcase::haloOpacity(0), 0.3);
    EXPECT_DOUBLE_EQ(badge_showcase::haloOpacity(1), 0.6);
}

TEST(ShowcasePictures, AMissingOrCorruptPictureIsNotReadable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.webp"));
    QFile f(corrupt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF\x10\0\0\0WEBPVP8 not really a picture");
    f.close();
    EXPECT_FALSE(showcase_card::pictureReadable(corrupt));
    EXPECT_FALSE(showcase_card::pictureReadable(dir.filePath(QStringLiteral("missing.webp"))));
    EXPECT_TRUE(showcase_card::pictureReadable(QStringLiteral(":/assets/achievements/ranks/rank_goat.webp")));
}

// ---- the XP sources -----------------------------------------------------------------

TEST(EarnXp, NextAtEightHundredWhileTheLastRowWaitsForNineHundred) {
    VirtualTime time;
    ManualFrames frames;
    const qint64 start = time.nowMs();
    std::vector<qint64> nextAt;
    PostOnboardingEarnXpModel model({.clock = &time, .scheduler = &time, .frames = &frames,
                                     .showNextButton = [&] { nextAt.push_back(time.nowMs() - start); }});
    pass(time, 800);
    EXPECT_EQ(nextAt, std::vector<qint64>{800});
    EXPECT_FALSE(model.rowStart(4));
    pass(time, 100);
    std::vector<qint64> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(model.rowStart(i).value_or(-1));
    EXPECT_EQ(rows, (std::vector<qint64>{300, 450, 600, 750, 900}));
}

TEST(EarnXp, ARowSlidesInFromThirtyPercentToTheRightWhileItFades) {
    EXPECT_DOUBLE_EQ(xp_sources::rowOffset(0), 0.3);
    EXPECT_DOUBLE_EQ(xp_sources::rowOffset(1), 0.0);
    EXPECT_LT(xp_sources::rowOffset(0.5), 0.3 * 0.5) << "ease-out: most of the way by half time";
    EXPECT_DOUBLE_EQ(xp_sources::rowOpacity(0), 0.0);
    EXPECT_DOUBLE_EQ(xp_sources::rowOpacity(1), 1.0);
}

TEST(EarnXp, TitlesFollowTheLanguageWhileTheAmountsStay) {
    VirtualTime time;
    ManualFrames frames;
    PostOnboardingEarnXpModel model({.clock = &time, .scheduler = &time, .frames = &frames});
    const QStringList amounts{"+25", "+15", "up to +50", "+1-2/min", "+5-10"};
    EXPECT_EQ(model.titles().first(), QStringLiteral("Complete Workout"));
    EXPECT_EQ(model.amounts(), amounts);
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("de"))));
    const QStringList german = model.titles();
    const QStringList germanAmounts = model.amounts();
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en"))));
    EXPECT_EQ(german.first(), QStringLiteral("Training abschließen"));
    EXPECT_NE(german[3], QStringLiteral("Longer Workouts"));
    EXPECT_EQ(germanAmounts, amounts);
    EXPECT_EQ(xp_sources::textOf(QStringLiteral("mystery")), QStringLiteral("mystery"));
}

// Each source's glyph is the kit's own (the dumbbell and the trophy) or a
// Material one, and each is drawn by its font, not a missing-glyph box.
TEST(EarnXp, EachSourceHasItsIconInItsFont) {
    ASSERT_TRUE(IconFonts::ensureLoaded());
    VirtualTime time;
    ManualFrames frames;
    PostOnboardingEarnXpModel model({.clock = &time, .scheduler = &time, .frames = &frames});
    const QVariantList sources = model.sources();
    ASSERT_EQ(sources.size(), 5);
    auto icon = [&](int i) { return sources[i].toMap().value("icon").value<IconGlyph>(); };
    EXPECT_EQ(icon(0), IconFonts::icon(IconStyle::solid, icons::dumbbell, 22));
    EXPECT_EQ(icon(1), IconFonts::icon(IconStyle::solid, icons::trophy, 22));
    for (int i = 0; i < 5; ++i) {
        QFont font(icon(i).family);
        font.setWeight(QFont::Weight(icon(i).weight));
        const QString glyph = icon(i).glyph;
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(glyph.toUcs4().value(0))) << i << " " << icon(i).family.toStdString();
    }
}

// Where the first and the last character of `text` stand when it is laid out
// right to left: true when the first stands left of the last.
bool readsLeftToRightInRightToLeft(const QString &text, QChar first, QChar last) {
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    return line.cursorToX(int(text.indexOf(first))) < line.cursorToX(int(text.lastIndexOf(last)));
}

// The signed numbers keep their order inside right-to-left text: each shown
// amount, XP pill and rank range is a left-to-right run of its own.
TEST(ShowcaseTexts, SignedNumbersAreShownAsLeftToRightRuns) {
    EXPECT_FALSE(readsLeftToRightInRightToLeft(QStringLiteral("+25"), '+', '5')) << "the fault the mark mends";
    EXPECT_TRUE(readsLeftToRightInRightToLeft(showcase_card::leftToRight(QStringLiteral("+25")), '+', '5'));
    EXPECT_TRUE(readsLeftToRightInRightToLeft(showcase_card::leftToRight(QStringLiteral("+1-2/min")), '+', 'n'));
    EXPECT_TRUE(readsLeftToRightInRightToLeft(showcase_card::leftToRight(QStringLiteral("0 - 250 XP")), '0', 'P'));
    VirtualTime time;
    ManualFrames frames;
    const ShowcaseServices services{.clock = &time, .scheduler = &time, .frames = &frames};
    PostOnboardingEarnXpModel xp(services);
    PostOnboardingBadgesModel badges(services);
    PostOnboardingGymRankModel ranks(services);
    EXPECT_EQ(xp.sources()[0].toMap().value("amount").toString(), showcase_card::leftToRight(QStringLiteral("+25")));
    EXPECT_EQ(xp.sources()[3].toMap().value("amount").toString(), showcase_card::leftToRight(QStringLiteral("+1-2/min")));
    EXPECT_EQ(badges.pages()[0].toMap().value("badges").toList()[0].toMap().value("xp").toString(),
              showcase_card::leftToRight(QStringLiteral("+50 XP")));
    EXPECT_EQ(ranks.ranks()[0].toMap().value("range").toString(), showcase_card::leftToRight(QStringLiteral("0 - 250 XP")));
    EXPECT_EQ(ranks.ranks()[11].toMap().value("range").toString(), showcase_card::leftToRight(QStringLiteral("60001+ XP")));
}

// ---- the ranks ----------------------------------------------------------------------

TEST(RankCarousel, RangeTextsCloseEachRankOneBelowTheNext) {
    const QStringList expected{"0 - 250 XP",       "251 - 750 XP",     "751 - 1500 XP",    "1501 - 3000 XP",
                               "3001 - 5000 XP",   "5001 - 8000 XP",   "8001 - 12000 XP",  "12001 - 18000 XP",
                               "18001 - 26000 XP", "26001 - 40000 XP", "40001 - 60000 XP", "60001+ XP"};
    QStringList texts;
    for (int page = 0; page < 12; ++page) texts << rank_carousel::rangeText(page);
    EXPECT_EQ(texts, expected);
    for (int page = 0; page + 1 < 11; ++page) {
        const int upper = texts[page].section(' ', 2, 2).toInt();
        const int nextLower = texts[page + 1].section(' ', 0, 0).toInt();
        EXPECT_EQ(upper, nextLower - 1) << page;
    }
    EXPECT_EQ(rank_carousel::rankName(11), QStringLiteral("G.O.A.T."));
    EXPECT_EQ(rank_carousel::rankName(0), QStringLiteral("Rookie"));
}

struct LookCase {
    const char *name;
    int page;
    double position;
    double scale, opacity;
    bool centred;
};
void PrintTo(const LookCase &c, std::ostream *os) { *os << c.name; }
const LookCase kLooks[] = {
    {"CentredPage", 0, 0, 1, 1, true},
    {"Neighbour", 1, 0, 0.75, 0.6, false},
    {"TwoAwayHitsTheFloors", 2, 0, 0.6, 0.3, false},
    {"ThreeAwayStaysOnTheFloors", 3, 0, 0.6, 0.3, false},
    {"JustUnderHalfIsCentred", 1, 0.51, 1 - 0.25 * 0.49, 1 - 0.4 * 0.49, true},
    {"HalfIsNot", 1, 0.5, 0.875, 0.8, false},
};
class RankLooks : public ::testing::TestWithParam<LookCase> {};
TEST_P(RankLooks, ScaleOpacityAndCentring) {
    const LookCase &c = GetParam();
    const rank_carousel::Look l = rank_carousel::lookAt(c.page, c.position);
    EXPECT_NEAR(l.scale, c.scale, 1e-9);
    EXPECT_NEAR(l.opacity, c.opacity, 1e-9);
    EXPECT_EQ(l.centred, c.centred);
}
INSTANTIATE_TEST_SUITE_P(Table, RankLooks, ::testing::ValuesIn(kLooks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RankCarousel, TheGlintCrossesThePictureOnce) {
    using Stops = std::array<double, 5>;
    auto near = [](const Stops &a, const Stops &b) {
        for (std::size_t i = 0; i < 5; ++i)
            if (std::abs(a[i] - b[i]) > 1e-9) return false;
        return true;
    };
    EXPECT_TRUE(near(RankPresentation::shineStops(0), Stops{0, 0, 0, 0, 0})) << "the band waits off the top left";
    EXPECT_TRUE(near(RankPresentation::shineStops(0.5), Stops{0.1, 0.35, 0.5, 0.65, 0.9}));
    EXPECT_TRUE(near(RankPresentation::shineStops(1), Stops{1, 1, 1, 1, 1}));
}

class Ranks : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<PostOnboardingGymRankModel>(
            ShowcaseServices{.clock = &time, .scheduler = &time, .frames = &frames,
                             .showNextButton = [this] { nextAt.push_back(now()); }, .haptics = &haptics});
        QObject::connect(model.get(), &PostOnboardingGymRankModel::scrollRequested, [this](int page, int ms) {
            scrolls.push_back({now(), page, ms});
        });
        QObject::connect(model.get(), &PostOnboardingGymRankModel::scrollStopped, [this] { ++stops; });
    }
    qint64 now() const { return time.nowMs() - start; }
    struct Scroll {
        qint64 at;
        int page, ms;
        bool operator==(const Scroll &) const = default;
    };
    VirtualTime time;
    qint64 start = time.nowMs();
    ManualFrames frames;
    RecordingHaptics haptics;
    std::unique_ptr<PostOnboardingGymRankModel> model;
    std::vector<qint64> nextAt;
    std::vector<Scroll> scrolls;
    int stops = 0;
};

TEST_F(Ranks, NextAtFiveHundredThenOneScrollToTheLastRankTickingOncePerRank) {
    model->setLaidOut(true);
    pass(time, 500);
    EXPECT_EQ(nextAt, std::vector<qint64>{500});
    EXPECT_TRUE(scrolls.empty()) << "Next shows before the scroll begins";
    pass(time, 300);
    EXPECT_EQ(scrolls, (std::vector<Scroll>{{800, 11, 5000}}));
    EXPECT_TRUE(model->autoScrolling());
    // The stand-in view scrolls: the position runs from 0 to 11.
    for (int i = 0; i <= 1100; ++i) model->reportPosition(i / 100.0);
    EXPECT_EQ(haptics.selectionClicks(), 11);
    EXPECT_DOUBLE_EQ(model->position(), 11);
    EXPECT_TRUE(model->looks()[11].toMap().value("centred").toBool());
    pass(time, 10000);
    EXPECT_EQ(scrolls.size(), 1u) << "once";
}

TEST_F(Ranks, ADragDuringTheScrollStopsItForGood) {
    model->setLaidOut(true);
    pass(time, 2000);
    ASSERT_EQ(scrolls.size(), 1u);
    model->dragStarted();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(model->autoScrolling());
    model->dragStarted();
    EXPECT_EQ(stops, 1);
    pass(time, 10000);
    EXPECT_EQ(scrolls.size(), 1u);
}

TEST_F(Ranks, ADragBeforeTheScrollOrACarouselNotLaidOutGetsNoScroll) {
    model->setLaidOut(false);
    pass(time, 800);
    EXPECT_TRUE(scrolls.empty());
    model->setLaidOut(true);
    pass(time, 3000);
    EXPECT_TRUE(scrolls.empty());

    auto second = std::make_unique<PostOnboardingGymRankModel>(
        ShowcaseServices{.clock = &time, .scheduler = &time, .frames = &frames});
    int asked = 0;
    QObject::connect(second.get(), &PostOnboardingGymRankModel::scrollRequested, [&] { ++asked; });
    second->setLaidOut(true);
    pass(time, 300);
    second->dragStarted();
    pass(time, 1000);
    EXPECT_EQ(asked, 0);
}

TEST_F(Ranks, PositionsOutsideTheCarouselAreHeld) {
    model->reportPosition(-0.4);  // the bounce at the start
    EXPECT_DOUBLE_EQ(model->position(), 0);
    model->reportPosition(14);
    EXPECT_DOUBLE_EQ(model->position(), 11);
    EXPECT_EQ(haptics.selectionClicks(), 1);
}

// ---- the card and the blur ----------------------------------------------------------

TEST(ShowcaseCard, TheGlowSwingsWithTheSineAndTheSweepTurnsOncePerCycle) {
    EXPECT_NEAR(showcase_card::glowFraction(0), 0.5, 1e-9);
    EXPECT_NEAR(showcase_card::glowFraction(0.25), 1.0, 1e-9);
    EXPECT_NEAR(showcase_card::glowFraction(0.75), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(showcase_card::rotationDegrees(0.5), 180);
    const ShowcaseCardColours colours{.firstAccent = Qt::blue, .secondAccent = Qt::red,
                                      .firstGlow = QColor(0, 0, 0), .secondGlow = QColor(200, 100, 0)};
    EXPECT_EQ(showcase_card::glowColour(colours, 0.75), QColor(0, 0, 0));
    EXPECT_EQ(showcase_card::glowColour(colours, 0.25), QColor(200, 100, 0));
    const auto stops = showcase_card::borderStops(colours);
    EXPECT_EQ(stops[1], QColor(Qt::blue));
    EXPECT_EQ(stops[3], QColor(Qt::red));
    EXPECT_EQ(stops[0], stops[2]);
    EXPECT_EQ(stops[0].alphaF() < 0.5, true) << "faint white";
}

TEST(ShowcaseCard, EachScreenDrivesItsFrameOnItsOwnClock) {
    VirtualTime time;
    ManualFrames frames;
    PostOnboardingBadgesModel badges({.clock = &time, .scheduler = &time, .frames = &frames});
    PostOnboardingEarnXpModel xp({.clock = &time, .scheduler = &time, .frames = &frames});
    PostOnboardingGymRankModel ranks({.clock = &time, .scheduler = &time, .frames = &frames});
    auto frameAt = [&](int ms) {
        time.advance(std::chrono::milliseconds(ms));
        frames.drawFrame();
        return std::array<double, 3>{badges.card()->value(), xp.card()->value(), ranks.card()->value()};
    };
    frameAt(0);
    const auto at750 = frameAt(750);
    EXPECT_NEAR(at750[0], 0.25, 1e-9);  // 0 → 1 every 3 s
    EXPECT_NEAR(at750[1], 0.5, 1e-9);   // 0 → 1 → 0, 1.5 s each way
    EXPECT_NEAR(at750[2], 0.3, 1e-9);   // 0 → 1 every 2.5 s
    const auto at2250 = frameAt(1500);
    EXPECT_NEAR(at2250[1], 0.5, 1e-9) << "on its way back";
    EXPECT_NEAR(at2250[2], 0.9, 1e-9);
}

TEST(BackdropBlur, TheGaussianForASigmaAndADownsample) {
    // The coach's blur at sigma 10, whole: as it always drew.
    EXPECT_DOUBLE_EQ(backdrop_blur::deviation(10, 1), 10);
    EXPECT_EQ(backdrop_blur::radius(10, 1), 25);
    EXPECT_EQ(backdrop_blur::samples(10, 1), 51);
    // The showcase card's sigma 30 on a picture four times smaller.
    EXPECT_DOUBLE_EQ(backdrop_blur::deviation(30, 4), 7.5);
    EXPECT_EQ(backdrop_blur::radius(30, 4), 19);
    EXPECT_EQ(backdrop_blur::samples(30, 4), 39);
    // Sigma 20 (the insight cards), and nothing at all.
    EXPECT_EQ(backdrop_blur::radius(20, 0), 50);
    EXPECT_EQ(backdrop_blur::radius(0, 1), 0);
    EXPECT_EQ(backdrop_blur::samples(-3, 1), 1);
}

}  // namespace classic_showcase_test
