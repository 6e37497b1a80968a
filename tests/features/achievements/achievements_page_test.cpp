// The achievements page's models over the real state holder, gamification
// service, user service and exercise log service (a temporary data folder,
// virtual time in Berlin): the compact numbers, the XP ring's geometry, the
// hero, the rank tools (the reset confirmation, the reset, the
// recalculation and their failures, with a fake alert, overlay and dialog),
// the rank progress card, the XP breakdown card and the badges gallery.

#include "achievements_fixture.h"

#include "domain/gamification/rank_thresholds.h"
#include "features/achievements/view/achievements_page_model.h"
#include "features/achievements/view/achievements_tokens.h"
#include "features/achievements/view/compact_number.h"
#include "features/achievements/view/reset_confirmation_model.h"
#include "ui/xp_ring_geometry.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"

#include <QAbstractItemModelTester>
#include <QTimer>
#include <qcoro/qcorotimer.h>
#include <QSignalSpy>

#include <cmath>

namespace korvella::test::achievements_page_test {

namespace {

// ---- formatCompactNumber ----

struct CompactCase {
    const char *name;
    long long n;
    const char *text;
};
void PrintTo(const CompactCase &c, std::ostream *os) { *os << c.name; }
const CompactCase kCompact[] = {
    {"BelowAThousand", 999, "999"},          {"AThousand", 1000, "1.0K"},
    {"ThousandsWithADecimal", 1500, "1.5K"}, {"TenThousands", 12345, "12.3K"},
    {"JustBelowAMillion", 999'999, "1000.0K"}, {"AMillion", 1'000'000, "1.0M"},
    {"Millions", 2'500'000, "2.5M"},         {"Zero", 0, "0"},
};
class CompactNumber : public ::testing::TestWithParam<CompactCase> {};
TEST_P(CompactNumber, HasItsShortForm) {
    EXPECT_EQ(formatCompactNumber(GetParam().n), QString::fromLatin1(GetParam().text));
}
INSTANTIATE_TEST_SUITE_P(Table, CompactNumber, ::testing::ValuesIn(kCompact),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- The XP ring ----

TEST(XpRingGeometry, TrackArcAndEndPoint) {
    const XpRingGeometry quarter(240, 16, 0.25);
    EXPECT_DOUBLE_EQ(quarter.radius(), 112);
    EXPECT_DOUBLE_EQ(quarter.sweepDegrees(), 90);
    // A quarter from the top, clockwise: three o'clock.
    EXPECT_NEAR(quarter.endPoint().x(), 120 + 112, 1e-9);
    EXPECT_NEAR(quarter.endPoint().y(), 120, 1e-9);
    EXPECT_TRUE(quarter.showsEndDots());
    EXPECT_DOUBLE_EQ(quarter.glowDotRadius(), 12.8);
    EXPECT_DOUBLE_EQ(quarter.whiteDotRadius(), 6.4);

    const XpRingGeometry empty(240, 16, 0);
    EXPECT_FALSE(empty.showsEndDots());
    EXPECT_DOUBLE_EQ(empty.sweepDegrees(), 0);
    const XpRingGeometry beyond(240, 16, 1.7);
    EXPECT_DOUBLE_EQ(beyond.sweepDegrees(), 360);
}

TEST(XpRingGeometry, SweepGradientFromTheTurnedStart) {
    const QColor first(Qt::red), second(Qt::blue);
    const auto stops = XpRingGeometry::gradientStops(first, second);
    EXPECT_EQ(stops[0].position, 0);
    EXPECT_EQ(stops[1].position, 0.5);
    EXPECT_EQ(stops[2].position, 1);
    EXPECT_EQ(stops[1].colour, second);
    EXPECT_NEAR(stops[2].colour.alphaF(), 0.5, 1e-3);
    // From -90 over 360 turned by -90: the top shows 0.2, three o'clock
    // 0.4, the second colour's 0.5 lies 135 degrees after the top, and just
    // before the top again it is nearly 1.
    EXPECT_NEAR(XpRingGeometry::gradientPositionAt(-90), 0.2, 1e-9);
    EXPECT_NEAR(XpRingGeometry::gradientPositionAt(0), 0.4, 1e-9);
    EXPECT_NEAR(XpRingGeometry::gradientPositionAt(45), 0.5, 1e-9);
    EXPECT_NEAR(XpRingGeometry::gradientPositionAt(-90.5), 1.0, 0.01);
}

TEST(XpRingItem, RepaintsOnProgressOrFirstColourOnly) {
    EXPECT_TRUE(XpRingItem::shouldRepaint(0.2, Qt::red, 0.3, Qt::red));
    EXPECT_TRUE(XpRingItem::shouldRepaint(0.2, Qt::red, 0.2, Qt::blue));
    EXPECT_FALSE(XpRingItem::shouldRepaint(0.2, Qt::red, 0.2, Qt::red));
}

// ---- The fakes of the rank tools ----

class RecordingAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &message) override {
        titles << title;
        messages << message.value_or(QString());
    }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &,
                                                const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    QStringList titles;
    QStringList messages;
};

class RecordingOverlay : public ProgressOverlayProtocol {
public:
    void show(ProgressOverlayStyle, const QString &text) override {
        ++shown;
        texts << text;
    }
    void dismiss() override { ++dismissed; }
    int shown = 0;
    int dismissed = 0;
    QStringList texts;
};

// Answers each dialog with the next scripted answer, after `edit` has
// worked on its controller (as the content would).
class ScriptedDialogs : public AdaptiveDialogPresenterProtocol {
public:
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        requests.push_back(request);
        AdaptiveDialogController controller(std::move(request));
        if (edit) edit(controller);
        const int index = answers.empty() ? -1 : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        controller.choose(index);
        co_return controller.answer();
    }
    std::vector<AdaptiveDialogRequest> requests;
    std::vector<int> answers;  // indices of the actions chosen
    std::function<void(AdaptiveDialogController &)> edit;
};

class AchievementsPage : public AchievementsTest {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        makeCubit();
    }
    void TearDown() override {
        model.reset();
        AchievementsTest::TearDown();
    }
    AchievementsPageModel::RankTools tools() {
        auto t = AchievementsPageModel::rankToolsOver(*service, *logs, *userService, prefs, time);
        t.dialogs = [this] { return &dialogs; };
        t.overlay = &overlay;
        t.alert = &alert;
        return t;
    }
    AchievementsPageModel &makeModel(AchievementsPageModel::RankTools t) {
        model = std::make_unique<AchievementsPageModel>(*cubit, std::move(t));
        return *model;
    }
    AchievementsPageModel &makeModel() { return makeModel(tools()); }
    void setRecord(long long xp) {
        record().totalXp = int(xp);
        Q_EMIT service->changed(QString());
    }

    RecordingAlert alert;
    RecordingOverlay overlay;
    ScriptedDialogs dialogs;
    std::unique_ptr<AchievementsPageModel> model;
};

TEST_F(AchievementsPage, ZeroXpShowsTheStartPillAndTheFirstRankToGo) {
    AchievementsPageModel &m = makeModel();
    EXPECT_EQ(m.totalXpText(), QStringLiteral("0 XP"));
    EXPECT_TRUE(m.showsStartPill());
    EXPECT_EQ(m.startPillText(), Translations().startTrainingToEarnXp());
    EXPECT_EQ(m.ringProgress(), 0);
    EXPECT_FALSE(XpRingGeometry(m.ringSize(), m.ringStroke(), m.ringProgress()).showsEndDots());
    EXPECT_TRUE(m.showsXpToNextPill());
    EXPECT_EQ(m.xpToNextText(), QStringLiteral("251 XP TO NEXT RANK"));
    EXPECT_EQ(m.rankBadgeText(), Translations().rankRookie().toUpper());
}

TEST_F(AchievementsPage, BeforeTheFirstLoadItShowsRookieWithNoXp) {
    AchievementsCubit::Services none = services();
    none.gamification = []() -> GamificationServiceProtocol * { return nullptr; };
    AchievementsCubit empty(none);
    AchievementsPageModel m(empty, tools());
    EXPECT_EQ(empty.state().status, AchievementsStatus::initial);
    EXPECT_EQ(m.totalXpText(), QStringLiteral("0 XP"));
    EXPECT_EQ(m.rankBadgeText(), Translations().rankRookie().toUpper());
    empty.close();
}

TEST_F(AchievementsPage, AtTheTopRankTheRingIsFullWithoutThePill) {
    AchievementsPageModel &m = makeModel();
    QSignalSpy hero(&m, &AchievementsPageModel::heroChanged);
    setRecord(RankThresholds::getMinXp(UserRank::goat) + 10);
    EXPECT_GE(hero.count(), 1);
    EXPECT_EQ(cubit->state().currentRank, UserRank::goat);
    EXPECT_FALSE(m.showsXpToNextPill());
    EXPECT_FALSE(m.showsStartPill());
    EXPECT_DOUBLE_EQ(m.ringProgress(), 1.0);
    EXPECT_EQ(m.rankBadgeText(), Translations().rankGoat().toUpper());
}

struct ConfirmCase {
    const char *name;
    const char *typed;
    bool enabled;
};
void PrintTo(const ConfirmCase &c, std::ostream *os) { *os << c.name; }
const ConfirmCase kConfirm[] = {
    {"Exact", "RESET", true},        {"TrimmedAndUpperCased", " reset ", true}, {"Longer", "RESETS", false},
    {"Empty", "", false},            {"Whitespace", "   ", false},             {"Shorter", "rese", false},
};
class ResetConfirmation : public ::testing::TestWithParam<ConfirmCase> {};
TEST_P(ResetConfirmation, EnablesResetOnlyForTheWord) {
    ResetConfirmationModel m;
    m.setText(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(m.resetEnabled(), GetParam().enabled);
}
INSTANTIATE_TEST_SUITE_P(Table, ResetConfirmation, ::testing::ValuesIn(kConfirm),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AdaptiveDialog, ADisabledActionCannotBeChosenUntilEnabled) {
    AdaptiveDialogRequest request;
    request.actions = {{QStringLiteral("Cancel"), QStringLiteral("cancel")},
                       {QStringLiteral("Reset"), QStringLiteral("reset"), true, false, false}};
    AdaptiveDialogController controller(request);
    QSignalSpy actions(&controller, &AdaptiveDialogController::actionsChanged);
    EXPECT_FALSE(controller.actions()[1].toMap().value(QStringLiteral("enabled")).toBool());
    controller.choose(1);
    EXPECT_FALSE(controller.isFinished());
    controller.setActionEnabled(1, true);
    controller.setActionEnabled(1, true);  // unchanged: no signal
    EXPECT_EQ(actions.count(), 1);
    controller.choose(1);
    EXPECT_EQ(controller.answer(), QStringLiteral("reset"));
}

TEST_F(AchievementsPage, TheToolsDialogOffersCancelRecalculateAndResetInOrder) {
    AchievementsPageModel &m = makeModel();
    dialogs.answers = {0};
    awaitTask(m.showRankTools());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const auto &r = dialogs.requests.front();
    EXPECT_EQ(r.title, Translations().rankAndXpTitle());
    EXPECT_EQ(r.message, Translations().rankAndXpDialogContent());
    ASSERT_EQ(r.actions.size(), 3u);
    EXPECT_EQ(r.actions[0].label, Translations().cancel());
    EXPECT_EQ(r.actions[1].label, Translations().recalculateButton());
    EXPECT_EQ(r.actions[2].label, Translations().resetRankButton());
    EXPECT_EQ(overlay.shown, 0);
}

TEST_F(AchievementsPage, AResetTypedInClearsRankXpBadgesAndTheStreakCounters) {
    record().totalXp = 5000;
    record().currentStreak = 3;
    record().unlockedBadgeIds = {QStringLiteral("first_workout"), QStringLiteral("streak_3")};
    Q_EMIT service->changed(QString());
    logs->seed(noonSessions(2));
    awaitTask(logs->calculateKorvellaCount());
    AchievementsPageModel &m = makeModel();
    ASSERT_GT(cubit->state().totalXp, 0);
    ASSERT_FALSE(cubit->state().unlockedBadgeIds.empty());

    // The tools: Reset Rank; the confirmation: " reset " typed, then Reset.
    dialogs.answers = {2, 1};
    bool disabledAtFirst = false;
    dialogs.edit = [&](AdaptiveDialogController &c) {
        if (!c.hasContent()) return;
        disabledAtFirst = !c.request().actions[1].isEnabled;
        auto *confirmation =
            c.contentProperties().value(QStringLiteral("confirmation")).value<ResetConfirmationModel *>();
        ASSERT_NE(confirmation, nullptr);
        confirmation->setText(QStringLiteral(" reset "));
        c.setActionEnabled(confirmation->resetActionIndex(), confirmation->resetEnabled());
    };
    logs->seed({});  // the history itself is not the reset's to clear
    QSignalSpy notified(logs.get(), &ExerciseLogServiceProtocol::changed);
    awaitTask(m.showRankTools());

    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_TRUE(disabledAtFirst);
    EXPECT_EQ(dialogs.requests[1].title, Translations().resetRankAndXpTitle());
    EXPECT_EQ(alert.titles, QStringList{Translations().alertRankResetComplete()});
    EXPECT_EQ(alert.messages, QStringList{Translations().alertRankAndXpReset()});
    EXPECT_EQ(overlay.texts, QStringList{Translations().loading()});
    EXPECT_EQ(overlay.dismissed, 1);
    EXPECT_EQ(cubit->state().currentRank, UserRank::rookie);
    EXPECT_EQ(cubit->state().totalXp, 0);
    EXPECT_TRUE(cubit->state().unlockedBadgeIds.empty());
    EXPECT_EQ(m.totalXpText(), QStringLiteral("0 XP"));
    EXPECT_EQ(logs->currentKorvellaCount(), 0);
    EXPECT_EQ(logs->recordKorvellaCount(), 0);
    EXPECT_EQ(logs->workoutsLeftThisWeek(), -1);
    EXPECT_EQ(notified.count(), 1);
}

TEST_F(AchievementsPage, AResetNotConfirmedChangesNothing) {
    record().totalXp = 700;
    Q_EMIT service->changed(QString());
    AchievementsPageModel &m = makeModel();
    dialogs.answers = {1};  // Reset while still disabled: the dialog refuses it
    awaitTask(m.confirmResetRank());
    EXPECT_EQ(cubit->state().totalXp, 700);
    EXPECT_TRUE(alert.titles.isEmpty());
    EXPECT_EQ(overlay.shown, 0);
}

TEST_F(AchievementsPage, ARecalculationBeforeTheHistoryIsCompleteAsksToWait) {
    record().totalXp = 300;
    Q_EMIT service->changed(QString());
    logs->seed(noonSessions(3));  // not marked as loaded
    AchievementsPageModel &m = makeModel();
    awaitTask(m.recalculateRank());
    EXPECT_EQ(alert.titles, QStringList{Translations().alertPleaseWait()});
    EXPECT_EQ(alert.messages, QStringList{Translations().alertWorkoutHistoryLoading()});
    EXPECT_EQ(record().totalXp, 300);
    EXPECT_EQ(overlay.shown, 1);
    EXPECT_EQ(overlay.dismissed, 1);
}

TEST_F(AchievementsPage, ARecalculationRebuildsTheRankFromTheHistory) {
    // 24 sessions of 50, one with two entries of six sets: 1200 + 10 + 24.
    SessionList sessions = noonSessions(24);
    sessions.front()->completedSets = Json{{"a", 6}, {"b", 6}};
    logs->seed(sessions);
    logs->setLoaded(true, false);
    AchievementsPageModel &m = makeModel();
    awaitTask(m.recalculateRank());
    const std::string_view rank = toString(RankThresholds::rankForXp(1234));
    EXPECT_EQ(alert.titles, QStringList{Translations().alertRankRecalculated()});
    EXPECT_EQ(alert.messages,
              QStringList{QString::fromLatin1(rank.data(), qsizetype(rank.size())) + QStringLiteral(" \u2022 XP: 1234")});
    EXPECT_EQ(record().totalXp, 1234);
    EXPECT_EQ(overlay.dismissed, 1);
    EXPECT_GE(logs->workoutsLeftThisWeek(), 0) << "the weekly streak was recounted";
}

TEST_F(AchievementsPage, FailingToolsShowTheErrorAndDismissTheOverlay) {
    auto t = tools();
    t.resetRanking = []() -> QCoro::Task<void> {
        throw std::runtime_error("disk full");
        co_return;
    };
    t.historyComplete = [] { return true; };
    t.recalculateFromHistory = []() -> QCoro::Task<MigrationResult> {
        throw std::runtime_error("disk full");
        co_return MigrationResult{};
    };
    AchievementsPageModel &m = makeModel(std::move(t));
    awaitTask(m.performRankReset());
    awaitTask(m.recalculateRank());
    EXPECT_EQ(alert.titles, (QStringList{Translations().error(), Translations().error()}));
    EXPECT_EQ(alert.messages,
              (QStringList{Translations().alertFailedResetRank(), Translations().alertFailedRecalculateRank()}));
    EXPECT_EQ(overlay.shown, 2);
    EXPECT_EQ(overlay.dismissed, 2);
    EXPECT_GE(logLines.filter(QStringLiteral("[AchievementsPage]")).size(), 2);
}

TEST_F(AchievementsPage, AToolEndingAfterThePageIsGoneShowsNoAlert) {
    auto t = tools();
    bool resumed = false;
    t.resetRanking = [&]() -> QCoro::Task<void> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        resumed = true;
    };
    AchievementsPageModel &m = makeModel(std::move(t));
    QCoro::Task<void> running = m.performRankReset();
    model.reset();  // the page goes away while the reset runs
    awaitTask(std::move(running));
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(alert.titles.isEmpty());
    EXPECT_EQ(overlay.dismissed, 1);
}

// ---- The rank progress card ----

TEST(RankProgressCard, TopRankShowsTheMaximumBoxAFullBarAndTheWholeJourney) {
    RankProgressCardModel card;
    QAbstractItemModelTester tester(card.journey());
    card.setInputs({.rank = UserRank::goat, .totalXp = 200000, .progress = 1.0, .xpToNextRank = 0});
    EXPECT_FALSE(card.hasNextRank());
    EXPECT_EQ(card.maximumRankLabel(), Translations().maximumRank());
    EXPECT_DOUBLE_EQ(card.barFraction(), 1.0);
    for (const QVariant &c : card.tickColours()) EXPECT_EQ(c.value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(card.positionText(), QStringLiteral("12 / 12"));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(card.journey()->value(i, QStringLiteral("pictureOpacity")).toDouble(), 1.0);
    EXPECT_TRUE(card.journey()->value(11, QStringLiteral("isCurrent")).toBool());
}

TEST(RankProgressCard, RookieAtZeroShowsNothingReachedButTheFirst) {
    RankProgressCardModel card;
    card.setInputs({.rank = UserRank::rookie, .totalXp = 0, .progress = 0, .xpToNextRank = 251});
    EXPECT_TRUE(card.hasNextRank());
    EXPECT_EQ(card.percentText(), QStringLiteral("0%"));
    EXPECT_EQ(card.nextRankName(), Translations().rankGrinder().toUpper());
    for (const QVariant &c : card.tickColours()) EXPECT_EQ(c.value<QColor>().alpha(), 51);
    EXPECT_EQ(card.positionText(), QStringLiteral("1 / 12"));
    EXPECT_EQ(card.journey()->value(0, QStringLiteral("pictureOpacity")).toDouble(), 1.0);
    EXPECT_EQ(card.journey()->value(0, QStringLiteral("youLabel")).toString(), Translations().youLabel());
    for (int i = 1; i < 12; ++i) EXPECT_EQ(card.journey()->value(i, QStringLiteral("pictureOpacity")).toDouble(), 0.15);
    EXPECT_EQ(card.xpToGoText(), Translations().xpToGo(251));
}

TEST(RankProgressCard, PercentIsCutAndTicksTurnWhiteAtTheirFraction) {
    RankProgressCardModel card;
    card.setInputs({.rank = UserRank::warrior, .totalXp = 12345, .progress = 0.25, .xpToNextRank = 10});
    EXPECT_EQ(card.percentText(), QStringLiteral("25%"));
    const QVariantList ticks = card.tickColours();
    EXPECT_EQ(ticks[0].value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(ticks[1].value<QColor>().alpha(), 51);
    EXPECT_EQ(ticks[2].value<QColor>().alpha(), 51);
    EXPECT_EQ(card.totalXpText(), QStringLiteral("12345 XP"));
    EXPECT_EQ(card.positionText(), QStringLiteral("3 / 12"));
    // Connectors take the colour of the entry before them while it lies before the current rank.
    EXPECT_NE(card.journey()->value(0, QStringLiteral("connector")), card.journey()->value(2, QStringLiteral("connector")));
    EXPECT_EQ(card.journey()->value(2, QStringLiteral("connector")), card.journey()->value(5, QStringLiteral("connector")));

    card.setInputs({.rank = UserRank::warrior, .totalXp = 12345, .progress = 0.999, .xpToNextRank = 1});
    EXPECT_EQ(card.percentText(), QStringLiteral("99%"));
    card.setInputs({.rank = UserRank::warrior, .totalXp = 12345, .progress = 0.678, .xpToNextRank = 1});
    EXPECT_EQ(card.percentText(), QStringLiteral("67%"));
}

TEST(RankProgressCard, TicksStandOnTheScreenWidthAndTheShimmerIsClamped) {
    const double unit = 390.0 / 360.0;
    const double inner = 390 - 64 * unit;
    EXPECT_NEAR(RankProgressCardModel::tickLeft(390, unit, 0.25), inner * 0.25 - 4 * unit, 1e-9);
    EXPECT_NEAR(RankProgressCardModel::tickLeft(390, unit, 0.5), 156.0, 1e-9);
    EXPECT_NEAR(RankProgressCardModel::tickLeft(390, unit, 0.75), inner * 0.75 - 4 * unit, 1e-9);

    EXPECT_EQ(RankProgressCardModel::shimmerStops(0), (QVariantList{0.0, 0.0, 0.0}));
    const QVariantList mid = RankProgressCardModel::shimmerStops(0.5);
    EXPECT_NEAR(mid[0].toDouble(), 0.3, 1e-9);
    EXPECT_NEAR(mid[1].toDouble(), 0.5, 1e-9);
    EXPECT_NEAR(mid[2].toDouble(), 0.7, 1e-9);
    EXPECT_EQ(RankProgressCardModel::shimmerStops(1), (QVariantList{1.0, 1.0, 1.0}));
}

// ---- The XP breakdown card ----

TEST(XpBreakdownCard, NoXpThisWeekOrBefore) {
    XpBreakdownModel card;
    QAbstractItemModelTester tester(card.bars());
    card.setInputs({.totalXp = 0, .weeklyXp = 0, .previousWeeksXp = {}});
    for (const QVariant &f : card.barFractions()) EXPECT_DOUBLE_EQ(f.toDouble(), 0.08);
    EXPECT_EQ(card.bars()->value(7, QStringLiteral("topColour")).value<QColor>(), AchievementsTokens::amber());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(card.bars()->value(i, QStringLiteral("topColour")).value<QColor>(), AchievementsTokens::green());
    EXPECT_EQ(card.weeklyAverage(), 0);
    EXPECT_EQ(card.bestWeek(), 0);
    EXPECT_EQ(card.heroValue(), QStringLiteral("+0"));
    EXPECT_EQ(card.trendDescription(), Translations().trendPushHarder());
}

TEST(XpBreakdownCard, TheCurrentWeekLargestIsAmberAndTheBest) {
    XpBreakdownModel card;
    card.setInputs({.totalXp = 5000, .weeklyXp = 900, .previousWeeksXp = {100, 200, 300, 0, 400, 500, 600}});
    EXPECT_EQ(card.bestWeek(), 900);
    EXPECT_EQ(card.bestValue(), QStringLiteral("900"));
    EXPECT_EQ(card.bars()->value(7, QStringLiteral("topColour")).value<QColor>(), AchievementsTokens::amber());
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(card.bars()->value(i, QStringLiteral("topColour")).value<QColor>(), AchievementsTokens::green());
    // (100 + 200 + 300 + 0 + 400 + 500 + 600 + 900) / 8 = 375.
    EXPECT_EQ(card.weeklyAverage(), 375);
    // The bars grow with the animation, never below 8 %.
    card.setChartAnimation(0.5);
    EXPECT_DOUBLE_EQ(card.barFractions()[7].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(card.barFractions()[3].toDouble(), 0.08);
    card.setChartAnimation(1);
    EXPECT_NEAR(card.barFractions()[6].toDouble(), 600.0 / 900.0, 1e-9);
}

TEST(XpBreakdownCard, AverageRoundsHalvesAwayFromZero) {
    XpBreakdownModel card;
    card.setInputs({.totalXp = 0, .weeklyXp = 4, .previousWeeksXp = {0, 0, 0, 0, 0, 0, 0}});  // 0.5
    EXPECT_EQ(card.weeklyAverage(), 1);
    card.setInputs({.totalXp = 0, .weeklyXp = 3, .previousWeeksXp = {0, 0, 0, 0, 0, 0, 0}});  // 0.375
    EXPECT_EQ(card.weeklyAverage(), 0);
}

struct TrendCase {
    const char *name;
    int weekly;
    QString (AppLocalizations::*text)() const;
};
void PrintTo(const TrendCase &c, std::ostream *os) { *os << c.name; }
// The seven weeks before average 100.
const TrendCase kTrends[] = {
    {"JustAboveOnePointTwo", 121, &AppLocalizations::trendOnFire},
    {"AtOnePointTwo", 120, &AppLocalizations::trendTrendingUp},
    {"JustAboveTheMean", 101, &AppLocalizations::trendTrendingUp},
    {"AtTheMean", 100, &AppLocalizations::trendConsistent},
    {"JustAboveZeroPointEight", 81, &AppLocalizations::trendConsistent},
    {"AtZeroPointEight", 80, &AppLocalizations::trendPushHarder},
    {"Zero", 0, &AppLocalizations::trendPushHarder},
};
class XpTrend : public ::testing::TestWithParam<TrendCase> {};
TEST_P(XpTrend, ComparesStrictlyWithTheMeanOfTheSevenBefore) {
    XpBreakdownModel card;
    card.setInputs({.totalXp = 0, .weeklyXp = GetParam().weekly, .previousWeeksXp = {40, 160, 100, 100, 50, 150, 100}});
    EXPECT_EQ(card.trendDescription(), (Translations().*GetParam().text)());
}
INSTANTIATE_TEST_SUITE_P(Table, XpTrend, ::testing::ValuesIn(kTrends),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(XpBreakdownCard, NumbersInCompactForm) {
    XpBreakdownModel card;
    card.setInputs({.totalXp = 999, .weeklyXp = 1500, .previousWeeksXp = {}});
    EXPECT_EQ(card.totalPillText(), QStringLiteral("999 ") + Translations().xpTotal());
    EXPECT_EQ(card.heroValue(), QStringLiteral("+1.5K"));
    card.setInputs({.totalXp = 1000, .weeklyXp = 0, .previousWeeksXp = {}});
    EXPECT_EQ(card.totalPillText(), QStringLiteral("1.0K ") + Translations().xpTotal());
    card.setInputs({.totalXp = 999'999, .weeklyXp = 0, .previousWeeksXp = {}});
    EXPECT_EQ(card.totalPillText(), QStringLiteral("1000.0K ") + Translations().xpTotal());
}

TEST_F(AchievementsPage, TheBarsShowTheRecordsWeeklyHistory) {
    // Weekly XP of weeks 1 to 7 before the current one (Wednesday 3 April 2024).
    record().weeklyXpHistory.clear();
    const int values[7] = {70, 0, 50, 40, 30, 20, 10};  // oldest first, one week without XP
    for (int back = 7; back >= 1; --back) {
        const int xp = values[7 - back];
        if (xp == 0) continue;
        record().weeklyXpHistory.emplace_back(berlin(2024, 4, 1, 9).addDays(-7 * back), xp);
    }
    record().weeklyXp = 25;
    Q_EMIT service->changed(QString());
    AchievementsPageModel &m = makeModel();
    const std::vector<int> weeks = m.xpCard()->weeklyData();
    EXPECT_EQ(weeks, (std::vector<int>{70, 0, 50, 40, 30, 20, 10, 25}));
    EXPECT_EQ(m.xpCard()->bestWeek(), 70);
}

// ---- The badges gallery ----

TEST(BadgesGallery, NothingUnlockedIsAllLocked) {
    BadgesGalleryModel gallery;
    QAbstractItemModelTester tester(gallery.sections());
    gallery.setInputs({});
    EXPECT_EQ(gallery.countText(), QStringLiteral("0/12"));
    EXPECT_DOUBLE_EQ(gallery.unlockedFraction(), 0);
    ASSERT_EQ(gallery.sections()->count(), 4);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(gallery.sections()->value(s, QStringLiteral("countText")).toString(), QStringLiteral("0/3"));
        AchievementRowsModel *badges = gallery.section(s);
        ASSERT_EQ(badges->count(), 3);
        for (int b = 0; b < 3; ++b) EXPECT_TRUE(badges->value(b, QStringLiteral("locked")).toBool());
    }
    EXPECT_EQ(gallery.sections()->value(0, QStringLiteral("title")).toString(), Translations().categoryStreak().toUpper());
    EXPECT_EQ(gallery.sections()->value(0, QStringLiteral("countColour")).value<QColor>().alpha(), 179);
}

TEST(BadgesGallery, AllTwelveUnlocked) {
    BadgesGalleryModel gallery;
    gallery.setInputs({.unlockedBadgeIds = {QStringLiteral("early_bird"), QStringLiteral("night_owl")},
                       .totalXp = 1'000'000,
                       .currentStreak = 52,
                       .totalWorkouts = 1000});
    EXPECT_EQ(gallery.countText(), QStringLiteral("12/12"));
    EXPECT_DOUBLE_EQ(gallery.unlockedFraction(), 1);
    for (int s = 0; s < 4; ++s)
        for (int b = 0; b < 3; ++b) EXPECT_FALSE(gallery.section(s)->value(b, QStringLiteral("locked")).toBool());
}

TEST(BadgesGallery, TapsShowHideAndSwitchTheDetail) {
    BadgesGalleryModel gallery;
    gallery.setInputs({.totalWorkouts = 1});
    QSignalSpy entrances(&gallery, &BadgesGalleryModel::detailEntranceChanged);
    const QString first = gallery.section(1)->rows()[0].key;
    const QString second = gallery.section(2)->rows()[0].key;

    gallery.tap(first);
    EXPECT_TRUE(gallery.hasSelection());
    EXPECT_EQ(gallery.selectedId(), first);
    EXPECT_EQ(entrances.count(), 1);
    EXPECT_EQ(gallery.section(1)->value(0, QStringLiteral("borderWidth")).toDouble(), 2.0);

    gallery.tap(second);  // a switch: no entrance
    EXPECT_EQ(gallery.selectedId(), second);
    EXPECT_EQ(entrances.count(), 1);
    EXPECT_EQ(gallery.section(1)->value(0, QStringLiteral("borderWidth")).toDouble(), 1.0);

    gallery.tap(second);  // again: hidden
    EXPECT_FALSE(gallery.hasSelection());
    gallery.tap(first);  // after an empty selection: the entrance again
    EXPECT_EQ(entrances.count(), 2);
    gallery.tap(QStringLiteral("no_such_badge"));
    EXPECT_EQ(gallery.selectedId(), first);
}

TEST(BadgesGallery, ALockedBadgesDetail) {
    BadgesGalleryModel gallery;
    gallery.setInputs({});
    const QString locked = gallery.section(3)->rows()[0].key;
    gallery.tap(locked);
    EXPECT_FALSE(gallery.detailUnlocked());
    EXPECT_DOUBLE_EQ(gallery.detailPictureOpacity(), 0.3);
    EXPECT_EQ(gallery.requirementColour().alphaF(), withOpacity(Qt::white, 0.38).alphaF());
    EXPECT_EQ(gallery.requirementIcon().glyph, BadgesGalleryModel::lockIcon().glyph);
    EXPECT_FALSE(gallery.requirementText().isEmpty());
    EXPECT_TRUE(gallery.detailXpText().startsWith(QLatin1Char('+')));
}

TEST(BadgesGallery, ItemsShareTheRowAndTheCircleIsClamped) {
    EXPECT_DOUBLE_EQ(BadgesGalleryModel::itemWidth(300, 3, 8), (300 - 16) / 3.0);
    EXPECT_DOUBLE_EQ(BadgesGalleryModel::circleDiameter(40, 1), 50);
    EXPECT_DOUBLE_EQ(BadgesGalleryModel::circleDiameter(70, 1), 59.5);
    EXPECT_DOUBLE_EQ(BadgesGalleryModel::circleDiameter(200, 1), 80);
}

}  // namespace

}  // namespace korvella::test::achievements_page_test
