// The measurements page's presenters over the measurements state holder and
// a held body tracking service: the card (empty and data forms, statistics,
// rows, badges, goal row), the hero, the page's state switch and its
// controls, the presets, the goal input, and the log sheet's walk through
// the tracked types with its delayed steps on virtual time.

#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "features/body/cubit/measurements/log_measurement_model.h"
#include "features/body/cubit/measurements/measurement_card_presenter.h"
#include "features/body/cubit/measurements/measurements_page_model.h"

#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "l10n/translations.h"
#include "navigation/route_args_body.h"
#include "platform/apple/haptics.h"
#include "services/body/body_tracking_test_support.h"
#include "shell/catalogue_record_texts.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

namespace korvella::test::measurements_presenters_test {
namespace {

using Type = BodyMeasurementType;

// Wednesday noon, local time (the zone is fixed for each test).
QDateTime now() { return QDateTime(QDate(2024, 5, 8), QTime(12, 0)); }

MeasurementEntry entry(Type type, double value, double daysAgo, int id) {
    MeasurementEntry e = MeasurementEntry::create(type, UnitSystem::metric, value);
    e.id = QStringLiteral("e%1").arg(id);
    e.dateAdded = now().addSecs(qint64(-daysAgo * 86400));
    return e;
}

// A card of `values`, newest first, a day apart from today back.
MeasurementCardData card(Type type, const std::vector<double> &values, double spacingDays = 1,
                         std::optional<double> goal = std::nullopt) {
    MeasurementCardData c;
    c.type = type;
    int id = 0;
    for (std::size_t i = 0; i < values.size(); ++i) c.history.push_back(entry(type, values[i], double(i) * spacingDays, ++id));
    if (!c.history.empty()) c.latest = c.history.front();
    if (c.history.size() >= 2) c.change = values[0] - values[1];
    if (c.history.size() > 10) c.history.resize(10);
    c.goal = goal;
    return c;
}

QStringList badgeTexts(const MeasurementCardView &v) {
    QStringList out;
    for (const auto &b : v.badges) out << b.text;
    return out;
}

class MeasurementsPresenters : public ::testing::Test {
protected:
    void SetUp() override { users.user = KorvellaUser::create(); }
    MeasurementCardView view(const MeasurementCardData &c, bool expanded = true) {
        return MeasurementCardView::compute(c, UnitSystem::metric, expanded, now(), Translations());
    }

    LocalZoneScope zone{"UTC"};
    DeviceLocaleScope device{QStringLiteral("en_US")};
    // The record texts (type names) from the English catalogue.
    struct CatalogueTexts {
        CatalogueTexts() { setRecordTexts(&texts); }
        ~CatalogueTexts() { setRecordTexts(nullptr); }
        CatalogueRecordTexts texts;
    } catalogueTexts;
    VirtualTime time{now()};
    FakeUserService users;
    HeldBody body;
};

// --- The card ---------------------------------------------------------------------------------

TEST_F(MeasurementsPresenters, EmptyAndOneEntryCards) {
    const MeasurementCardView empty = view(card(Type::waist, {}));
    EXPECT_TRUE(empty.empty);
    EXPECT_FALSE(empty.expanded);
    EXPECT_EQ(empty.name, QStringLiteral("Waist"));

    const MeasurementCardView one = view(card(Type::waist, {80}));
    EXPECT_FALSE(one.empty);
    EXPECT_FALSE(one.showSparkline);
    EXPECT_FALSE(one.showStats);
    EXPECT_FALSE(one.showChangeBadge);
    EXPECT_TRUE(one.badges.empty());
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_TRUE(one.rows[0].isToday);
    EXPECT_EQ(one.rows[0].label, QStringLiteral("Today"));
    EXPECT_TRUE(one.rows[0].isNewest);
    EXPECT_TRUE(one.showSetGoal);
    EXPECT_FALSE(one.showGoalRow);
}

TEST_F(MeasurementsPresenters, ChangeStatisticsAndBadgeOfTwoEntries) {
    const MeasurementCardView fall = view(card(Type::waist, {78.4, 80.0}));
    EXPECT_EQ(fall.totalChangeText, QStringLiteral("-1.6"));
    EXPECT_EQ(fall.totalChangeColor, body_colors::decrease);
    EXPECT_EQ(fall.startingText, entry(Type::waist, 80.0, 0, 0).displayString(UnitSystem::metric));
    EXPECT_EQ(fall.rangeText, QStringLiteral("78.4") + QChar(0x2013) + QStringLiteral("80.0"));
    EXPECT_TRUE(fall.showChangeBadge);
    EXPECT_FALSE(fall.changeUp);
    EXPECT_EQ(fall.changeColor, body_colors::decrease);
    EXPECT_EQ(fall.changeText, QStringLiteral("1.6"));
    EXPECT_EQ(fall.rows[1].label, QStringLiteral("May 7"));
    EXPECT_FALSE(fall.rows[1].isNewest);

    const MeasurementCardView rise = view(card(Type::chest, {81.2, 80.0}));
    EXPECT_EQ(rise.totalChangeText, QStringLiteral("+1.2"));
    EXPECT_EQ(rise.totalChangeColor, body_colors::increase);
    EXPECT_TRUE(rise.changeUp);
    EXPECT_EQ(rise.changeColor, body_colors::increase);

    const MeasurementCardView same = view(card(Type::waist, {80.0, 80.0}));
    EXPECT_EQ(same.totalChangeText, QStringLiteral("0.0"));
    EXPECT_FALSE(same.totalChangeColor.has_value());
    EXPECT_EQ(same.rangeText, QStringLiteral("80.0"));
    EXPECT_FALSE(same.showChangeBadge);
}

TEST_F(MeasurementsPresenters, BadgesInTheirOrder) {
    struct Case {
        std::vector<double> values;
        double spacingDays;
        QStringList badges;
    };
    const Case cases[] = {
        // 78, 79, 80, 81 over 14 days: variance 1.25, 4 entries in 2 weeks.
        {{78, 79, 80, 81}, 14.0 / 3.0, {"New low", "Trending down", "2x/week"}},
        // Five in four days: 8.75 a week, shown as 9.
        {{80, 80, 80, 80, 80}, 1, {"New low", "Consistent", "9x/week"}},
        // Variance 0.67: consistent too; one a week is below the rate's threshold.
        {{82, 81, 80}, 7, {"New high", "Consistent", "Trending up"}},
        {{82, 79, 76}, 7, {"New high", "Trending up"}},
        // Only the four newest count for the trend.
        {{70, 71, 72, 73, 60}, 7, {"Trending down"}},
        // All on one day: no rate.
        {{80, 80.2, 80.4}, 0, {"New low", "Consistent", "Trending down"}},
    };
    for (const Case &c : cases) {
        const MeasurementCardView v = view(card(Type::waist, c.values, c.spacingDays));
        EXPECT_EQ(badgeTexts(v), c.badges) << c.values.size() << " values from " << c.values.front();
    }
    // "New low" before the record of equal values, and one badge only.
    const MeasurementCardView equal = view(card(Type::waist, {75, 75, 75}, 7));
    EXPECT_EQ(badgeTexts(equal).count(QStringLiteral("New low")), 1);
    EXPECT_FALSE(badgeTexts(equal).contains(QStringLiteral("New high")));
}

TEST_F(MeasurementsPresenters, GoalRowsAndTheFiveNewestRows) {
    struct Case {
        double current;
        double goal;
        double progress;
        QString distance;
    };
    const Case cases[] = {
        {70.0, 75.0, 0.375, "5.0 to go"},
        {75.0, 75.0, 1.0, "0.0 to go"},
        {75.05, 75.0, 1.0, ""},
        {76.0, 75.0, 0.5, "1.0 over"},
    };
    for (const Case &c : cases) {
        const GoalProgress g = measurement_card::goalProgress(c.current, c.goal, Translations());
        EXPECT_NEAR(g.progress, c.progress, 1e-9) << c.current;
        if (!c.distance.isEmpty()) {
            EXPECT_EQ(g.distanceText, c.distance) << c.current;
        }
    }
    const MeasurementCardView v = view(card(Type::waist, {70, 71, 72, 73, 74, 75, 76}, 1, 75.0));
    EXPECT_TRUE(v.showGoalRow);
    EXPECT_FALSE(v.showSetGoal);
    EXPECT_EQ(v.goalText, QStringLiteral("Goal: 75.0 cm"));
    EXPECT_EQ(v.goal.distanceText, QStringLiteral("5.0 to go"));
    EXPECT_EQ(v.goalDialogTitle, QStringLiteral("Waist goal"));
    EXPECT_EQ(v.goalDialogText, QStringLiteral("75.0"));
    EXPECT_TRUE(v.goalDialogCanRemove);
    // Five rows, but the statistics use the whole history.
    ASSERT_EQ(v.rows.size(), 5u);
    EXPECT_EQ(v.rangeText, QStringLiteral("70.0") + QChar(0x2013) + QStringLiteral("76.0"));
    EXPECT_EQ(v.totalChangeText, QStringLiteral("-6.0"));
    EXPECT_TRUE(v.showSparkline);
    EXPECT_EQ(v.sparkline.front(), 76.0);  // oldest first
}

TEST_F(MeasurementsPresenters, StreakAndBodyFatUnit) {
    MeasurementCardData c = card(Type::bodyFatPercentage, {18.5, 20.0});
    c.streakWeeks = 1;
    EXPECT_EQ(view(c).streakText, QString());
    c.streakWeeks = 3;
    EXPECT_EQ(view(c).streakText, QStringLiteral("3w"));
    EXPECT_EQ(view(c).unitLabel, QStringLiteral("%"));
}

// --- The hero ---------------------------------------------------------------------------------

TEST_F(MeasurementsPresenters, HeroOfCards) {
    const AppLocalizations &t = Translations();
    // Tracked, nothing logged.
    MeasurementsHero none = MeasurementsHero::compute({card(Type::waist, {}), card(Type::chest, {})}, UnitSystem::metric, now(), t);
    EXPECT_EQ(none.logged, 0);
    EXPECT_EQ(none.total, 2);
    EXPECT_DOUBLE_EQ(none.silhouetteOpacity, 0.12);
    EXPECT_TRUE(none.showFirstMeasurement);
    EXPECT_FALSE(none.showCompare || none.showShare || none.showLastLogged);

    MeasurementsHero one = MeasurementsHero::compute({card(Type::waist, {80}), card(Type::chest, {})}, UnitSystem::metric, now(), t);
    EXPECT_TRUE(one.showShare);
    EXPECT_FALSE(one.showCompare);
    EXPECT_DOUBLE_EQ(one.silhouetteOpacity, 0.2);
    EXPECT_EQ(one.lastLoggedText, QStringLiteral("Logged today"));

    // The first of the equal largest movers wins.
    MeasurementsHero two = MeasurementsHero::compute(
        {card(Type::chest, {101, 100}), card(Type::waist, {78.4, 80}), card(Type::hips, {96.4, 98})}, UnitSystem::metric, now(), t);
    EXPECT_TRUE(two.showCompare);
    ASSERT_TRUE(two.mover);
    EXPECT_EQ(*two.mover, Type::waist);
    EXPECT_TRUE(two.moverFalling);
    EXPECT_EQ(two.moverText, QStringLiteral("Waist -1.6 cm"));
    EXPECT_EQ(two.regions, (std::vector<BodyRegion>{BodyRegion::upperBody, BodyRegion::core}));
}

TEST_F(MeasurementsPresenters, LastLoggedTexts) {
    const AppLocalizations &t = Translations();
    struct Case {
        qint64 hoursAgo;
        QString text;
        bool timeToMeasure;
    };
    const Case cases[] = {
        {23, "Logged today", false},
        {24, "Logged yesterday", false},
        {6 * 24 + 23, "Logged 6 days ago", false},
        {7 * 24, "Logged May 1", true},
    };
    for (const Case &c : cases) {
        const QDateTime at = now().addSecs(-c.hoursAgo * 3600);
        EXPECT_EQ(measurements_page::lastLoggedText(at, now(), t), c.text) << c.hoursAgo;
        EXPECT_EQ(measurements_page::daysSinceLastLog(at, now()) >= 7, c.timeToMeasure) << c.hoursAgo;
    }
}

// --- The page ---------------------------------------------------------------------------------

class MeasurementsPage : public MeasurementsPresenters {
protected:
    std::unique_ptr<MeasurementsPageModel> make(std::set<QString> pages = {"LogMeasurementRoute"}) {
        BodyMeasurementsCubit::Options options;
        options.clock = &time;
        cubit = std::make_unique<BodyMeasurementsCubit>(body, users, options);
        MeasurementsPageModel::Services s;
        s.push = [this](router::RouteValue r) { pushed.push_back(std::move(r)); };
        s.hasPage = [pages](const QString &route) { return pages.count(route) > 0; };
        s.haptics = &haptics;
        s.clock = &time;
        return std::make_unique<MeasurementsPageModel>(*cubit, users, s);
    }
    QStringList rowKinds(MeasurementsPageModel &m) {
        QStringList out;
        for (const auto &r : m.body()->rows()) out << r.kind + QLatin1Char(':') + r.key;
        return out;
    }
    std::unique_ptr<BodyMeasurementsCubit> cubit;
    std::vector<router::RouteValue> pushed;
    RecordingHaptics haptics;
};

TEST_F(MeasurementsPage, BeforeTheFirstRefreshOnlyTheIndicator) {
    // A load that never finishes on its own: the state stays initial.
    struct Stuck : HeldBody {
        QCoro::Task<void> loadData() override { co_await sleepFor(std::chrono::hours(1)); }
    } stuck;
    stuck.loaded = false;
    time.install();
    BodyMeasurementsCubit::Options options;
    options.clock = &time;
    BodyMeasurementsCubit holder(stuck, users, options);
    MeasurementsPageModel model(holder, users, {});
    EXPECT_TRUE(model.showProgress());
    EXPECT_FALSE(model.showEmpty());
    EXPECT_FALSE(model.showBody());
    EXPECT_FALSE(model.showSettingsButton());
    EXPECT_EQ(model.body()->count(), 0);
    holder.close();
}

TEST_F(MeasurementsPage, NoTrackedTypesGiveTheEmptyViewWithDisabledSettings) {
    auto model = make();
    EXPECT_FALSE(model->showProgress());
    EXPECT_TRUE(model->showEmpty());
    EXPECT_EQ(model->mainButtonText(), QStringLiteral("Select Measurements"));
    EXPECT_FALSE(model->showSettingsButton());
    // The settings sheet has no page yet: the button and the link are disabled.
    EXPECT_FALSE(model->mainButtonEnabled());
    EXPECT_FALSE(model->settingsEnabled());
    model->mainAction();
    EXPECT_TRUE(pushed.empty());
    auto withSettings = make({"LogMeasurementRoute", "MeasurementSettingsRoute"});
    EXPECT_TRUE(withSettings->mainButtonEnabled());
    withSettings->mainAction();
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].name, QStringLiteral("MeasurementSettingsRoute"));
}

TEST_F(MeasurementsPage, PresetsTrackTheirTypesInOrder) {
    auto model = make();
    const QVariantList presets = model->presets();
    ASSERT_EQ(presets.size(), 3);
    EXPECT_EQ(presets[0].toMap().value("subtitle").toString(), QStringLiteral("Chest, Biceps, Shoulders, Thighs"));
    EXPECT_EQ(presets[1].toMap().value("title").toString(), QStringLiteral("Fat Loss"));
    EXPECT_EQ(presets[1].toMap().value("subtitle").toString(), QStringLiteral("Waist, Hips, Chest, Thighs"));
    model->selectPreset(1);
    EXPECT_EQ(cubit->state().trackedTypes, (std::vector<Type>{Type::waist, Type::hips, Type::chest, Type::thighs}));
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Medium}));
    EXPECT_TRUE(model->showBody());
    EXPECT_EQ(rowKinds(*model), (QStringList{"hero:hero", "header:upperBody", "card:chest", "header:core", "card:waist",
                                             "card:hips", "header:lowerBody", "card:thighs"}));
    for (const auto &r : model->body()->rows())
        if (r.kind == QLatin1String("card")) {
            EXPECT_TRUE(r.data.value("empty").toBool());
        }
    EXPECT_EQ(model->mainButtonText(), QStringLiteral("Log Measurement"));
    EXPECT_TRUE(model->showSettingsButton());

    body.prefs = BodyTrackingPreferences::empty();
    auto fresh = make();
    fresh->selectPreset(2);
    const auto &tracked = cubit->state().trackedTypes;
    EXPECT_EQ(tracked.size(), 9u);
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), Type::bodyFatPercentage), 0);
}

TEST_F(MeasurementsPage, RegionsInTheTablesOrderWithStaggeredDelays) {
    body.prefs = BodyTrackingPreferences({Type::waist, Type::chest, Type::calves});
    body.measure(Type::waist, 80, now().addDays(-1));
    body.measure(Type::waist, 79, now().addSecs(-3600));
    body.measure(Type::chest, 100, now().addDays(-3));
    auto model = make();
    const auto &rows = model->body()->rows();
    QStringList kinds = rowKinds(*model);
    // Insights come after the hero when the engine has any; the regions follow.
    kinds.erase(std::remove_if(kinds.begin(), kinds.end(), [](const QString &k) { return k.startsWith("insight"); }), kinds.end());
    EXPECT_EQ(kinds, (QStringList{"hero:hero", "header:upperBody", "card:chest", "header:core", "card:waist",
                                  "header:lowerBody", "card:calves"}));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].delayMs, int(i) * 80) << i;
    const QVariantMap hero = model->hero();
    EXPECT_EQ(hero.value("logged").toInt(), 2);
    EXPECT_EQ(hero.value("totalText").toString(), QStringLiteral("/ 3 tracked"));
    EXPECT_TRUE(hero.value("showCompare").toBool());
    EXPECT_TRUE(hero.value("showShare").toBool());
    // The compare, share and chart pages are not built: their controls are disabled.
    EXPECT_FALSE(model->compareEnabled());
    EXPECT_FALSE(model->shareEnabled());
    EXPECT_FALSE(model->chartEnabled());
}

TEST_F(MeasurementsPage, DetailPagesReceiveTheCardsOnceTheirPagesExist) {
    body.prefs = BodyTrackingPreferences({Type::waist, Type::chest});
    body.measure(Type::waist, 80, now().addDays(-1));
    body.measure(Type::chest, 100, now().addDays(-2));
    auto without = make();
    without->compareDates();
    without->shareProgress();
    without->openChart(QStringLiteral("waist"));
    EXPECT_TRUE(pushed.empty());
    auto model = make({"MeasurementDateComparisonRoute", "MeasurementShareJourneyRoute", "FullRouteMeasurementChartRoute"});
    model->compareDates();
    model->shareProgress();
    model->openChart(QStringLiteral("chest"));
    ASSERT_EQ(pushed.size(), 3u);
    const auto *compare = router::argsAs<router::MeasurementDateComparisonRouteArgs>(pushed[0].args);
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->cards.get(), cubit->state().cards);
    ASSERT_NE(router::argsAs<router::MeasurementShareJourneyRouteArgs>(pushed[1].args), nullptr);
    const auto *chart = router::argsAs<router::FullRouteMeasurementChartRouteArgs>(pushed[2].args);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->data.get().type, Type::chest);
    EXPECT_EQ(chart->unitSystem.get(), UnitSystem::metric);
}

TEST_F(MeasurementsPage, ExpandingAndLoggingChangeOnlyTheirRows) {
    body.prefs = BodyTrackingPreferences({Type::waist, Type::chest});
    body.measure(Type::waist, 80, now().addDays(-1));
    body.measure(Type::chest, 100, now().addDays(-2));
    auto model = make();
    int waistRow = -1;
    for (std::size_t i = 0; i < model->body()->rows().size(); ++i)
        if (model->body()->rows()[i].key == QLatin1String("waist")) waistRow = int(i);
    ASSERT_GE(waistRow, 0);
    std::vector<int> changedRows;
    QObject::connect(model->body(), &QAbstractItemModel::dataChanged, model.get(),
                     [&](const QModelIndex &a, const QModelIndex &) { changedRows.push_back(a.row()); });
    QSignalSpy resets(model->body(), &QAbstractItemModel::modelReset);
    model->toggleExpanded(QStringLiteral("waist"));
    EXPECT_EQ(changedRows, (std::vector<int>{waistRow}));
    EXPECT_TRUE(model->body()->rows()[std::size_t(waistRow)].data.value("expanded").toBool());

    // The card's tap on an empty card and the detail's log push the sheet preselected.
    model->openLogFor(QStringLiteral("waist"));
    ASSERT_EQ(pushed.size(), 1u);
    const auto *record = router::argsAs<router::LogMeasurementRouteArgs>(pushed[0].args);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->preselectedType, Type::waist);
    EXPECT_EQ(record->trackedTypes.get(), (std::vector<Type>{Type::waist, Type::chest}));
    EXPECT_EQ(record->measurementsCubit.get(), cubit.get());
    model->openLog();
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_FALSE(router::argsAs<router::LogMeasurementRouteArgs>(pushed[1].args)->preselectedType);
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Light, HapticImpact::Light}));
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(MeasurementsPage, GoalInputReadsEitherSeparatorAndIgnoresTheRest) {
    body.prefs = BodyTrackingPreferences({Type::waist});
    body.measure(Type::waist, 80, now().addDays(-1));
    auto model = make();
    for (const char *bad : {"abc", "0", "-3", "", "1.234,5"}) EXPECT_FALSE(model->saveGoal(QStringLiteral("waist"), QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(body.prefs.goalForType(Type::waist));
    {
        DeviceLocaleScope german(QStringLiteral("de_DE"));
        EXPECT_TRUE(model->saveGoal(QStringLiteral("waist"), QStringLiteral("75,5")));
    }
    EXPECT_EQ(body.prefs.goalForType(Type::waist), 75.5);
    EXPECT_TRUE(model->saveGoal(QStringLiteral("waist"), QStringLiteral(" 74.5 ")));
    EXPECT_EQ(body.prefs.goalForType(Type::waist), 74.5);
    model->removeGoal(QStringLiteral("waist"));
    EXPECT_FALSE(body.prefs.goalForType(Type::waist));
}

// --- The log sheet ----------------------------------------------------------------------------

class LogSheet : public MeasurementsPresenters {
protected:
    std::unique_ptr<LogMeasurementModel> make(std::vector<Type> tracked, std::optional<Type> preselected) {
        LogMeasurementModel::Services s;
        s.onSave = [this](Type t, double v) { saved.emplace_back(t, v); };
        s.cardDataForType = [this](Type t) -> std::optional<MeasurementCardData> {
            for (const auto &c : cards)
                if (c.type == t) return c;
            return std::nullopt;
        };
        s.close = [this] { ++closes; };
        s.haptics = &haptics;
        s.scheduler = &time;
        return std::make_unique<LogMeasurementModel>(std::move(tracked), preselected, UnitSystem::metric, s);
    }
    void type(LogMeasurementModel &m, const char *text) { m.setText(QString::fromUtf8(text)); }
    std::vector<std::pair<Type, double>> saved;
    std::vector<MeasurementCardData> cards;
    int closes = 0;
    RecordingHaptics haptics;
};

TEST_F(LogSheet, BatchSaveSkipSave) {
    auto m = make({Type::waist, Type::chest, Type::hips}, std::nullopt);
    EXPECT_TRUE(m->batchMode());
    EXPECT_EQ(m->selectedType(), Type::waist);
    EXPECT_FALSE(m->showProgress());
    type(*m, "80.5");
    m->save();
    EXPECT_TRUE(m->justSaved());
    m->save();  // pressed again while moving on: nothing
    time.advance(std::chrono::milliseconds(399));
    EXPECT_EQ(m->selectedType(), Type::waist);
    time.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(m->selectedType(), Type::chest);
    EXPECT_FALSE(m->justSaved());
    EXPECT_EQ(m->text(), QString());
    EXPECT_TRUE(m->showProgress());
    m->skip();
    EXPECT_EQ(m->selectedType(), Type::hips);
    type(*m, "98");
    m->save();
    EXPECT_EQ(m->progressText(), QStringLiteral("3/3"));
    time.advance(std::chrono::milliseconds(599));
    EXPECT_EQ(closes, 0);
    time.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(saved, (std::vector<std::pair<Type, double>>{{Type::waist, 80.5}, {Type::hips, 98.0}}));
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Medium, HapticImpact::Medium}));
}

TEST_F(LogSheet, TheFirstOpenTypeFollowsAnOutOfOrderSave) {
    auto m = make({Type::waist, Type::chest, Type::hips}, std::nullopt);
    m->selectChip(2);
    type(*m, "97");
    m->selectChip(2);  // the typed text stays across chip taps
    EXPECT_EQ(m->text(), QStringLiteral("97"));
    m->save();
    time.advance(std::chrono::milliseconds(400));
    EXPECT_EQ(m->selectedType(), Type::waist);
}

TEST_F(LogSheet, SingleModeAndInvalidValues) {
    auto m = make({Type::waist, Type::chest}, Type::chest);
    EXPECT_FALSE(m->batchMode());
    EXPECT_EQ(m->selectedType(), Type::chest);
    for (const char *bad : {"0", "-1", "abc", "", "80,5,1"}) {
        type(*m, bad);
        m->save();
    }
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(m->justSaved());
    m->skip();  // no skipping in single mode
    EXPECT_EQ(m->selectedType(), Type::chest);
    type(*m, "101");
    m->save();
    EXPECT_FALSE(m->showProgress());
    time.advance(std::chrono::milliseconds(600));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(LogSheet, CommaDecimalsOnAGermanDevice) {
    {
        DeviceLocaleScope german(QStringLiteral("de_DE"));
        auto m = make({Type::waist}, Type::waist);
        type(*m, "80,5");
        m->save();
    }
    for (const char *locale : {"en_US", "de_DE"}) {
        DeviceLocaleScope scope(QString::fromLatin1(locale));
        auto m = make({Type::waist}, Type::waist);
        type(*m, "80.5");
        m->save();
        type(*m, "1.234,5");
        m->save();
    }
    EXPECT_EQ(saved, (std::vector<std::pair<Type, double>>{{Type::waist, 80.5}, {Type::waist, 80.5}, {Type::waist, 80.5}}));
}

TEST_F(LogSheet, ClosedSheetsTakeNoDelayedStep) {
    auto m = make({Type::waist, Type::chest}, std::nullopt);
    type(*m, "80");
    m->save();
    m->pop();  // dragged to its minimum
    EXPECT_EQ(closes, 1);
    time.advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(m->selectedType(), Type::waist);
    EXPECT_EQ(closes, 1);
}

TEST_F(LogSheet, HintsInstructionsChipsAndKeyboard) {
    cards = {card(Type::waist, {80.0}), card(Type::chest, {80.4})};
    auto m = make({Type::waist, Type::chest, Type::hips}, std::nullopt);
    EXPECT_EQ(m->hint(), QStringLiteral("80"));
    EXPECT_EQ(m->lastText(), QStringLiteral("Last: 80 cm"));
    m->selectChip(1);
    EXPECT_EQ(m->hint(), QStringLiteral("80.4"));
    m->selectChip(2);
    EXPECT_EQ(m->hint(), QStringLiteral("0.0"));
    EXPECT_FALSE(m->hasPrevious());
    EXPECT_EQ(m->instruction(), QStringLiteral("Measure at the widest point of your hips/buttocks, standing with feet together."));
    for (Type t : EnumTraits<Type>::values) EXPECT_FALSE(LogMeasurementModel::instructionFor(t).isEmpty());
    EXPECT_EQ(LogMeasurementModel::chipOffset(0, 500), std::nullopt);
    EXPECT_EQ(LogMeasurementModel::chipOffset(2, 500), 156.0);
    EXPECT_EQ(LogMeasurementModel::chipOffset(9, 500), 500.0);
    // The sheet grows once per appearance of the keyboard.
    EXPECT_TRUE(m->keyboardChanged(true));
    EXPECT_FALSE(m->keyboardChanged(true));
    EXPECT_FALSE(m->keyboardChanged(false));
    EXPECT_TRUE(m->keyboardChanged(true));
}

TEST_F(MeasurementsPresenters, EveryTypeHasItsPictureInTheResources) {
    for (Type t : EnumTraits<Type>::values) {
        const QUrl url = measurement_card::picture(t);
        EXPECT_FALSE(url.isEmpty()) << BodyMeasurementTypeExtension::storedKey(t).toStdString();
        EXPECT_FALSE(QImage(QLatin1Char(':') + url.path()).isNull()) << url.toString().toStdString();
    }
    EXPECT_FALSE(QImage(QStringLiteral(":/assets/images/body_silhouette.webp")).isNull());
    EXPECT_TRUE(measurement_card::picture(Type::bodyFatPercentage).toString().endsWith(QStringLiteral("/body_fat.webp")));
}

}  // namespace
}  // namespace korvella::test::measurements_presenters_test
