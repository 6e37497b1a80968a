// The nutrition settings, the macro ratio page and the eating style page over
// the real nutrition store and user service (embedded stores in a temporary
// folder) on virtual time in Berlin, with a recording coach and a recording
// URL launcher.

#include "journal_fixture.h"
#include "recording_nutrition_coach.h"

#include "core/date_pattern_formatter.h"
#include "core/number_formatters.h"
#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"
#include "features/nutrition/cubit/settings/eating_style_selection_cubit.h"
#include "features/nutrition/cubit/settings/macronutrient_ratio_selection.h"
#include "features/nutrition/cubit/settings/nutrition_settings_cubit.h"
#include "platform/apple/haptics.h"
#include "services/notifications/url_launcher.h"
#include "support/locale_scopes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

namespace {

using RecordingCoach = RecordingNutritionCoach;

struct RecordingLauncher : UrlLauncherProtocol {
    bool canLaunchUrl(const QUrl &) override { return true; }
    QCoro::Task<bool> launchUrl(QUrl url) override {
        launched << url;
        co_return true;
    }
    QList<QUrl> launched;
};

class NutritionSettingsTest : public JournalTest {
protected:
    std::unique_ptr<NutritionSettingsCubit> settings() {
        NutritionSettingsCubit::Navigator nav;
        nav.openEatingStyle = [this]() -> QCoro::Task<void> {
            ++eatingStyleOpened;
            if (onEatingStyle) onEatingStyle();
            co_return;
        };
        nav.openMacroRatio = [this](NutritionNutrientRatio current) -> QCoro::Task<std::optional<NutritionNutrientRatio>> {
            ratioAsked << current;
            co_return ratioAnswer;
        };
        nav.showSheet = [this](QUrl url, QVariantMap properties) -> QCoro::Task<void> {
            sheetUrls << url;
            if (onSheet) onSheet(properties.value(QStringLiteral("sheet")).value<QObject *>());
            co_return;
        };
        return std::make_unique<NutritionSettingsCubit>(NutritionSettingsCubit::Services{.users = *userService,
                                                                                         .nutrition = *store,
                                                                                         .haptics = haptics,
                                                                                         .coach = &coach,
                                                                                         .urlLauncher = &launcher,
                                                                                         .navigator = nav});
    }
    std::unique_ptr<EatingStyleSelectionCubit> eatingStyles() {
        return std::make_unique<EatingStyleSelectionCubit>(EatingStyleSelectionCubit::Services{
            .users = *userService,
            .haptics = haptics,
            .timers = &time,
            .pickTime = [this](QTime initial, QString) -> QCoro::Task<std::optional<QTime>> {
                pickedFrom << initial;
                co_return pickAnswer;
            },
            .close = [this] { ++closed; }});
    }
    KorvellaUser &user() { return *userService->currentUser(); }
    UserBodyMetrics &metrics() { return *user().bodyMetrics; }

    RecordingHaptics haptics;
    RecordingCoach coach;
    RecordingLauncher launcher;
    int eatingStyleOpened = 0;
    std::function<void()> onEatingStyle;
    QList<NutritionNutrientRatio> ratioAsked;
    std::optional<NutritionNutrientRatio> ratioAnswer;
    QList<QUrl> sheetUrls;
    std::function<void(QObject *)> onSheet;
    QList<QTime> pickedFrom;
    std::optional<QTime> pickAnswer;
    int closed = 0;
};

}  // namespace

// --- The macro ratio page ---

TEST_F(NutritionSettingsTest, TheRatioPageOffersItsSectionsInOrderAndReturnsTheTappedCard) {
    const auto sections = dietSections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, QStringLiteral("Popular"));
    EXPECT_EQ(sections[1].title, QStringLiteral("Plant-Based"));
    EXPECT_EQ(sections[2].title, QStringLiteral("Specialty"));
    using R = NutritionNutrientRatio;
    EXPECT_EQ(sections[0].diets, (std::vector<R>{R::standard, R::keto, R::paleo, R::mediterranean, R::highProtein, R::lowCarb}));
    EXPECT_EQ(sections[1].diets, (std::vector<R>{R::vegan, R::vegetarian, R::flexitarian, R::rawFood}));
    EXPECT_EQ(sections[2].diets,
              (std::vector<R>{R::whole30, R::atkins, R::dukan, R::carnivore, R::dash, R::antiInflammatory, R::fodmap, R::zone}));

    QVariantList popped;
    MacronutrientRatioSelectionModel page(R::keto, [&](QVariant v) { popped << v; });
    int marked = 0;
    for (const QVariant &section : page.sections())
        for (const QVariant &diet : section.toMap()[QStringLiteral("diets")].toList()) {
            const QVariantMap d = diet.toMap();
            EXPECT_NE(d[QStringLiteral("ratio")].toInt(), int(R::scanadavian));
            EXPECT_NE(d[QStringLiteral("ratio")].toInt(), int(R::none));
            if (d[QStringLiteral("current")].toBool()) {
                ++marked;
                EXPECT_EQ(d[QStringLiteral("name")].toString(), NutritionNutrientRatioExtension::translatedString(R::keto));
            }
        }
    EXPECT_EQ(marked, 1);
    page.dietTapped(int(R::keto));
    ASSERT_EQ(popped.size(), 1);
    EXPECT_EQ(popped[0].value<R>(), R::keto) << "the current card is still returned";
    page.dietTapped(int(R::none));
    EXPECT_EQ(popped.size(), 1) << "a type the page does not offer returns nothing";
}

TEST_F(NutritionSettingsTest, PercentTextsFollowTheDeviceLocale) {
    {
        DeviceLocaleScope locale{QStringLiteral("de_DE")};
        EXPECT_EQ(formattedPercent(0.4), QStringLiteral("40\u00a0%"));
    }
    DeviceLocaleScope locale{QStringLiteral("en_US")};
    EXPECT_EQ(formattedPercent(0.4), QStringLiteral("40%"));
    EXPECT_EQ(formattedPercent(0.255), QStringLiteral("26%"));
    EXPECT_EQ(formattedPercent(std::nan("")), QStringLiteral("0%"));
}

TEST_F(NutritionSettingsTest, TheDonutStartsAt180AndLeavesGapsBetweenItsThreeSections) {
    const PieChartInput input = macroDonutInput({5, 3, 2}, QSizeF(200, 200));
    const PieChartGeometry g = layoutPieChart(input);
    ASSERT_EQ(g.sections.size(), 3u);
    EXPECT_DOUBLE_EQ(g.sections[0].startAngle, 180);
    EXPECT_NEAR(g.sections[0].sweepAngle, 180, 1e-9);
    EXPECT_NEAR(g.sections[1].startAngle, 360, 1e-9);
    EXPECT_NEAR(g.sections[1].sweepAngle, 108, 1e-9);
    EXPECT_NEAR(g.sections[2].sweepAngle, 72, 1e-9);
    for (const auto &s : g.sections) {
        EXPECT_DOUBLE_EQ(s.innerRadius, 50);
        EXPECT_DOUBLE_EQ(s.outerRadius, 78);
    }
    EXPECT_DOUBLE_EQ(input.sectionsSpace, 5);
}

// --- The nutrition settings ---

TEST_F(NutritionSettingsTest, TheCalorieEditorReadsACommaAndTheSetterClamps) {
    giveBodyMetrics(80, UserGender::female);
    NutritionPlanPtr plan = givePlan(2000);
    auto s = settings();
    EXPECT_EQ(s->calorieGoalText(), QStringLiteral("2000 Calories"));
    struct Case {
        const char *typed;
        bool closes;
        double stored;
    };
    const Case cases[] = {{"1800,5", true, 1800.5}, {"800", true, 1200}, {"12000", true, 10000},
                          {"0", false, 10000},      {"-5", false, 10000}, {"abc", false, 10000}};
    for (const Case &c : cases) {
        CalorieGoalSheetModel sheet(plan->calories, s->minimumCalories(), [&](double v) { s->setCalorieGoal(v); });
        EXPECT_EQ(sheet.submit(QString::fromUtf8(c.typed)), c.closes) << c.typed;
        EXPECT_DOUBLE_EQ(plan->calories, c.stored) << c.typed;
        EXPECT_EQ(sheet.minimumText(), QStringLiteral("Min: 1200 Calories"));
    }
    metrics().gender = UserGender::male;
    s->setCalorieGoal(800);
    EXPECT_DOUBLE_EQ(plan->calories, 1500);
    s->setCalorieGoal(1800.5);
    EXPECT_EQ(s->calorieGoalText(), QStringLiteral("1801 Calories")) << "the pattern \"0\"";
    s->setCalorieGoal(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(plan->calories, 1800.5);
    EXPECT_EQ(userService->currentUser()->bodyMetrics->nutritionPlan, plan) << "the same shared plan";
}

TEST_F(NutritionSettingsTest, EachSetterEmitsOnceAndNotifiesItsListeners) {
    giveBodyMetrics(80);
    givePlan(2000);
    auto s = settings();
    int userNotes = 0;
    QObject::connect(userService.get(), &UserServiceProtocol::changed, [&] { ++userNotes; });
    QSignalSpy states(s.get(), &CubitBase::stateUpdated);
    const int nutritionBefore = notifications;

    s->setCalorieGoal(2100);
    EXPECT_EQ(notifications, nutritionBefore + 1);
    EXPECT_EQ(s->state().refreshToken, 1);
    s->setActivityLevel(ActivityLevel::veryActive);
    EXPECT_EQ(userNotes, 1);
    EXPECT_EQ(s->activityText(), ActivityLevelExtension::translatedString(ActivityLevel::veryActive));
    EXPECT_EQ(s->state().refreshToken, 2);
    s->setTotalNutrientRatio(NutritionNutrientRatio::keto);
    EXPECT_EQ(userNotes, 2);
    EXPECT_EQ(s->state().refreshToken, 2) << "the ratio leaves the token";
    const auto keto = NutritionNutrientRatioExtension::ratio(NutritionNutrientRatio::keto);
    EXPECT_EQ(s->state().currentUserNutritionPlan->nutrientRatioArray, std::vector<double>(keto.begin(), keto.end()));
    EXPECT_EQ(states.count(), 3);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 3);
}

TEST_F(NutritionSettingsTest, LosingWeightCopiesTheCurrentWeightAsTheTargetAndMaintainingKeepsIt) {
    giveBodyMetrics(80);
    givePlan(2000);
    // One tracked value, as the current weight and the last history entry.
    userService->setUserWeight(Measurement(80, UnitKilograms::instance()));
    ASSERT_EQ(metrics().weight, metrics().weightHistory.back());
    auto s = settings();
    EXPECT_FALSE(s->showsTargetWeight());
    QSignalSpy shown(s.get(), &NutritionSettingsCubit::showsTargetWeightChanged);
    s->setNutritionGoal(NutritionGoalType::lose_weight);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(s->showsTargetWeight());
    ASSERT_NE(metrics().targetWeight, nullptr);
    EXPECT_NE(metrics().targetWeight, metrics().weight) << "a copy, not the same object";
    EXPECT_EQ(s->targetWeightText(), metrics().weight->returnString(UnitSystem::metric).value());

    // The weight page edits the last history entry in place: the goal stays.
    metrics().weightHistory.back()->measurement = Measurement(75, UnitKilograms::instance());
    EXPECT_DOUBLE_EQ(metrics().targetWeight->returnValue(UnitSystem::metric).value(), 80);

    const TrackedValuePtr target = metrics().targetWeight;
    s->setNutritionGoal(NutritionGoalType::maintain_weight);
    EXPECT_FALSE(s->showsTargetWeight());
    EXPECT_EQ(metrics().targetWeight, target) << "kept";
}

TEST_F(NutritionSettingsTest, TheRatioPageResultAndTheDonutAndBars) {
    giveBodyMetrics(80);
    NutritionPlanPtr plan = givePlan(2000);
    auto s = settings();
    const QVariantList donut = s->donutSections();
    ASSERT_EQ(donut.size(), 3);
    EXPECT_DOUBLE_EQ(donut[0].toMap()[QStringLiteral("value")].toDouble(), 5);
    EXPECT_DOUBLE_EQ(donut[1].toMap()[QStringLiteral("value")].toDouble(), 3);
    EXPECT_DOUBLE_EQ(donut[2].toMap()[QStringLiteral("value")].toDouble(), 2);
    const auto barTexts = [&] {
        QStringList texts;
        for (const QVariant &b : s->macroBars()) texts << b.toMap()[QStringLiteral("valueText")].toString();
        return texts;
    };
    EXPECT_EQ(barTexts(), (QStringList{QStringLiteral("40%"), QStringLiteral("30%"), QStringLiteral("30%")}));

    ratioAnswer.reset();
    s->macroRatioTapped();
    ASSERT_EQ(ratioAsked.size(), 1);
    EXPECT_EQ(ratioAsked[0], NutritionNutrientRatio::standard);
    EXPECT_EQ(plan->nutrientRatio, NutritionNutrientRatio::standard) << "no choice changes nothing";

    ratioAnswer = NutritionNutrientRatio::none;
    s->macroRatioTapped();
    EXPECT_EQ(plan->nutrientRatio, NutritionNutrientRatio::none);
    EXPECT_EQ(barTexts(), (QStringList{QStringLiteral("0%"), QStringLiteral("0%"), QStringLiteral("0%")}));
    EXPECT_EQ(s->donutSections(), donut) << "the donut is the same for every diet";
}

TEST_F(NutritionSettingsTest, TheTargetWheelRunsFrom30To200KgInTheUsersUnit) {
    giveBodyMetrics(80);
    givePlan(2000);
    TargetWeightSheetModel metric(UnitSystem::metric, nullptr, metrics().weight, nullptr);
    EXPECT_DOUBLE_EQ(metric.minValue(), 30);
    EXPECT_DOUBLE_EQ(metric.maxValue(), 200);
    EXPECT_DOUBLE_EQ(metric.startValue(), 80);
    TargetWeightSheetModel imperial(UnitSystem::imperial, nullptr, metrics().weight, nullptr);
    EXPECT_NEAR(imperial.minValue(), 66.14, 0.01);
    EXPECT_NEAR(imperial.maxValue(), 440.92, 0.01);
    EXPECT_EQ(imperial.unitLabel(), QStringLiteral("lb"));

    // Saving without moving: the current weight (a copy) becomes the target;
    // with a target, the target stays as it is.
    auto s = settings();
    onSheet = [](QObject *sheet) { static_cast<TargetWeightSheetModel *>(sheet)->save(); };
    s->targetWeightTapped();
    ASSERT_NE(metrics().targetWeight, nullptr);
    EXPECT_NE(metrics().targetWeight, metrics().weight);
    EXPECT_DOUBLE_EQ(metrics().targetWeight->returnValue(UnitSystem::metric).value(), 80);
    const TrackedValuePtr target = metrics().targetWeight;
    s->targetWeightTapped();
    EXPECT_EQ(metrics().targetWeight, target);

    onSheet = [](QObject *sheet) {
        auto *wheel = static_cast<TargetWeightSheetModel *>(sheet);
        wheel->selected(72.5);
        wheel->save();
    };
    s->targetWeightTapped();
    EXPECT_DOUBLE_EQ(metrics().targetWeight->returnValue(UnitSystem::metric).value(), 72.5);
}

TEST_F(NutritionSettingsTest, ANutritionNotificationRefreshesThePlanAndTheSwitchButNotTheRatio) {
    giveBodyMetrics(80);
    givePlan(2000);
    auto s = settings();
    s->setTotalNutrientRatio(NutritionNutrientRatio::keto);
    QSignalSpy switchSpy(s.get(), &NutritionSettingsCubit::includeWorkoutCaloriesChanged);
    s->includeWorkoutCaloriesToggled(false);
    EXPECT_EQ(switchSpy.count(), 1);
    EXPECT_FALSE(s->includeWorkoutCalories());

    // A new plan object from the coach.
    auto fresh = std::make_shared<NutritionPlan>();
    fresh->calories = 2500;
    fresh->nutrientRatio = NutritionNutrientRatio::vegan;
    metrics().nutritionPlan = fresh;
    Q_EMIT store->changed(QString());
    EXPECT_EQ(s->state().currentUserNutritionPlan, fresh);
    EXPECT_TRUE(s->includeWorkoutCalories());
    EXPECT_EQ(s->calorieGoalText(), QStringLiteral("2500 Calories"));
    EXPECT_EQ(s->state().currentNutrientRatio, NutritionNutrientRatio::keto);

    s->close();
    metrics().nutritionPlan = nullptr;
    Q_EMIT store->changed(QString());
    EXPECT_EQ(s->state().currentUserNutritionPlan, fresh) << "no state after close";
}

TEST_F(NutritionSettingsTest, WithoutAPlanOnlyRegenerateShowsAndTheSettersChangeNothing) {
    giveBodyMetrics(80);
    auto s = settings();
    EXPECT_FALSE(s->hasPlan());
    EXPECT_TRUE(s->canRegenerate());
    s->setCalorieGoal(2000);
    s->setActivityLevel(ActivityLevel::sedentary);
    s->setNutritionGoal(NutritionGoalType::lose_weight);
    EXPECT_EQ(metrics().nutritionPlan, nullptr);
    EXPECT_EQ(metrics().activityLevel, ActivityLevel::moderatelyActive);
    EXPECT_EQ(metrics().targetWeight, nullptr);
    EXPECT_EQ(haptics.impacts().size(), 0);
    s->regenerateTapped();
    EXPECT_EQ(coach.opened(), 1);
    coach.closedModes.insert(AssistantMode::guidedNutritionPlan);
    auto later = settings();
    EXPECT_FALSE(later->canRegenerate());
    later->regenerateTapped();
    EXPECT_EQ(coach.opened(), 1);
}

TEST_F(NutritionSettingsTest, TheSourceLinkOpensTheArticleAndTheRowsOpenTheirPages) {
    giveBodyMetrics(80);
    NutritionPlanPtr plan = givePlan(2000);
    auto s = settings();
    s->sourceTapped();
    turnEventLoop();
    ASSERT_EQ(launcher.launched.size(), 1);
    EXPECT_EQ(launcher.launched[0], QUrl(QString::fromLatin1(kHarrisBenedictArticleUrl)));
    EXPECT_EQ(s->eatingStyleText(), EatingStyleExtension::translatedString(EatingStyle::standard));
    onEatingStyle = [&] { plan->eatingStyle = EatingStyle::omad; };
    s->eatingStyleTapped();
    EXPECT_EQ(eatingStyleOpened, 1);
    EXPECT_EQ(s->eatingStyleText(), EatingStyleExtension::translatedString(EatingStyle::omad)) << "the row shows the saved style";
    s->goalTapped();
    s->activityLevelTapped();
    s->calorieGoalTapped();
    ASSERT_EQ(sheetUrls.size(), 3);
    EXPECT_TRUE(sheetUrls[0].toString().endsWith(QStringLiteral("PlanChoiceSheet.qml")));
    EXPECT_TRUE(sheetUrls[2].toString().endsWith(QStringLiteral("CalorieGoalSheet.qml")));
}

// --- The eating style page ---

TEST_F(NutritionSettingsTest, NoStyleOpensOnStandardWithoutABadgeAnd16To8MovesTheBadge) {
    givePlan(2000);
    auto page = eatingStyles();
    QAbstractItemModelTester tester(page->tiles(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto badges = [&] {
        QStringList out;
        for (int i = 0; i < page->tiles()->rowCount(); ++i)
            out << page->tiles()->data(page->tiles()->index(i), EatingStyleTilesModel::BadgeRole).toString();
        return out;
    };
    EXPECT_EQ(page->selectedStyle(), EatingStyle::standard);
    EXPECT_EQ(page->sectionKind(), QString());
    EXPECT_EQ(badges().join(QString()), QString());
    EXPECT_EQ(page->tiles()->data(page->tiles()->index(1), EatingStyleTilesModel::HeaderRole).toString(),
              QStringLiteral("TIME-WINDOW FASTING"));

    givePlan(2000, EatingStyle::if_16_8, [](EatingStyleConfig &c) {
        c.eatingWindowStart = TimeOfDay{11, 0};
        c.eatingWindowEnd = TimeOfDay{19, 0};
    });
    userService->currentUser()->bodyMetrics->nutritionPlan->eatingStyle = EatingStyle::if_16_8;
    auto stored = eatingStyles();
    EXPECT_EQ(stored->selectedStyle(), EatingStyle::if_16_8);
    EXPECT_EQ(stored->sectionKind(), QStringLiteral("window"));
    EXPECT_EQ(stored->durationText(), QStringLiteral("8h eating window"));
    EXPECT_EQ(stored->windowStartText(), formatDateWithSkeleton(QDateTime(QDate(2000, 1, 1), QTime(11, 0)), QStringLiteral("jm")));
    stored->selectStyle(int(EatingStyle::if_18_6));
    EXPECT_EQ(stored->tiles()->data(stored->tiles()->index(int(EatingStyle::if_16_8)), EatingStyleTilesModel::BadgeRole).toString(),
              QStringLiteral("Current"));
    EXPECT_TRUE(stored->tiles()->data(stored->tiles()->index(int(EatingStyle::if_18_6)), EatingStyleTilesModel::SelectedRole).toBool());

    // 350 ms later the window section is asked into view.
    QSignalSpy scroll(stored.get(), &EatingStyleSelectionCubit::scrollToSection);
    stored->selectStyle(int(EatingStyle::fiveTwo));
    time.advance(349ms);
    EXPECT_EQ(scroll.count(), 0);
    time.advance(1ms);
    ASSERT_EQ(scroll.count(), 1);
    EXPECT_EQ(scroll[0][0].toString(), QStringLiteral("days"));
    stored->selectStyle(int(EatingStyle::standard));
    time.advance(1s);
    EXPECT_EQ(scroll.count(), 1) << "standard has no section";
}

TEST_F(NutritionSettingsTest, ReselectingRestoresTheDefaultsAndTimePicksEditTheWindow) {
    givePlan(2000);
    auto page = eatingStyles();
    page->selectStyle(int(EatingStyle::if_16_8));
    pickAnswer = QTime(10, 30);
    page->pickStart();
    EXPECT_EQ(pickedFrom.back(), QTime(12, 0));
    EXPECT_EQ(page->config().eatingWindowStart, (TimeOfDay{10, 30}));
    pickAnswer.reset();
    page->pickEnd();
    EXPECT_EQ(page->config().eatingWindowEnd, (TimeOfDay{20, 0})) << "a cancelled pick changes nothing";
    page->selectStyle(int(EatingStyle::fiveTwo));
    page->selectStyle(int(EatingStyle::if_16_8));
    EXPECT_EQ(page->config().eatingWindowStart, (TimeOfDay{12, 0}));
    page->setStart(TimeOfDay{9, 0});
    page->selectStyle(int(EatingStyle::if_16_8));
    EXPECT_EQ(page->config().eatingWindowStart, (TimeOfDay{12, 0})) << "a repeated tap restores the defaults";
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 4);
}

TEST(EatingWindow, DurationAndTimelineBlocks) {
    struct Case {
        TimeOfDay start, end;
        const char *duration;
        std::vector<TimelineBlock> blocks;
    };
    const Case cases[] = {
        {{20, 0}, {12, 0}, "16h eating window", {{20 / 24.0, 1, true, false, false}, {0, 0.5, false, true, false}}},
        {{12, 0}, {20, 30}, "8h eating window", {{0.5, 20.5 / 24, true, true, true}}},
        {{9, 0}, {9, 0}, "0h eating window", {{0.375, 1, true, false, false}, {0, 0.375, false, true, false}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatDuration(c.start, c.end), QString::fromUtf8(c.duration));
        const auto blocks = timelineBlocks(c.start, c.end);
        ASSERT_EQ(blocks.size(), c.blocks.size()) << c.duration;
        double covered = 0;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_NEAR(blocks[i].start, c.blocks[i].start, 1e-9);
            EXPECT_NEAR(blocks[i].end, c.blocks[i].end, 1e-9);
            EXPECT_EQ(blocks[i].roundStart, c.blocks[i].roundStart);
            EXPECT_EQ(blocks[i].roundEnd, c.blocks[i].roundEnd);
            EXPECT_EQ(blocks[i].showsIcon, c.blocks[i].showsIcon);
            covered += blocks[i].end - blocks[i].start;
        }
        if (c.start == c.end) {
            EXPECT_DOUBLE_EQ(covered, 1.0) << "a full bar";
        }
    }
    EXPECT_EQ(dayLetter(1), QStringLiteral("M"));
    EXPECT_EQ(dayLetter(7), QStringLiteral("S"));
    EXPECT_EQ(dayLetter(8), QString());
}

TEST_F(NutritionSettingsTest, FastingDaysAndCalorieFieldsAreSavedWithThePlan) {
    NutritionPlanPtr plan = givePlan(2000);
    auto page = eatingStyles();
    page->selectStyle(int(EatingStyle::fiveTwo));
    EXPECT_TRUE(page->showsDayChips());
    EXPECT_FALSE(page->lowCalTargetIsHeading());
    page->toggleDay(1);
    page->toggleDay(4);
    EXPECT_EQ(page->config().fastingDays, std::vector<int>{});
    page->toggleDay(7);
    page->toggleDay(1);
    EXPECT_EQ(page->config().fastingDays, (std::vector<int>{1, 7}));
    EXPECT_EQ(haptics.selectionClicks(), 4);
    EXPECT_EQ(page->lowCalController()->text(), QStringLiteral("500"));
    page->lowCalTargetEdited(QString());
    EXPECT_EQ(page->config().lowCalDayTarget, 500.0) << "an emptied field keeps the value";
    page->lowCalTargetEdited(QStringLiteral("7a5-0"));
    EXPECT_EQ(page->lowCalController()->text(), QStringLiteral("750")) << "digits only";
    EXPECT_EQ(page->config().lowCalDayTarget, 750.0);
    page->save();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(plan->eatingStyle, EatingStyle::fiveTwo);
    ASSERT_NE(plan->eatingStyleConfig, nullptr);
    EXPECT_EQ(plan->eatingStyleConfig->fastingDays, (std::vector<int>{1, 7}));
    EXPECT_EQ(plan->eatingStyleConfig->lowCalDayTarget, 750.0);

    // Calorie cycling: no upper limit, 0 reports nothing.
    auto cycling = eatingStyles();
    EXPECT_EQ(cycling->savedStyle(), EatingStyle::fiveTwo);
    cycling->selectStyle(int(EatingStyle::calorieCycling));
    cycling->surplusEdited(QStringLiteral("99999"));
    cycling->deficitEdited(QStringLiteral("0"));
    EXPECT_EQ(cycling->config().highCalDaySurplus, 99999.0);
    EXPECT_EQ(cycling->config().lowCalDayDeficit, 300.0);
}

TEST_F(NutritionSettingsTest, SwipingBackLeavesThePlanAndSaveWithoutAPlanChangesNothing) {
    NutritionPlanPtr plan = givePlan(2000, EatingStyle::if_16_8);
    plan->eatingStyle = EatingStyle::if_16_8;
    const Json before = plan->dictionaryObject();
    {
        auto page = eatingStyles();
        page->selectStyle(int(EatingStyle::omad));
        page->setStart(TimeOfDay{5, 0});
    }
    EXPECT_EQ(plan->dictionaryObject(), before);

    metrics().nutritionPlan = nullptr;
    int userNotes = 0;
    QObject::connect(userService.get(), &UserServiceProtocol::changed, [&] { ++userNotes; });
    auto page = eatingStyles();
    EXPECT_EQ(page->selectedStyle(), EatingStyle::standard);
    page->selectStyle(int(EatingStyle::if_20_4));
    page->save();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(metrics().nutritionPlan, nullptr);
    EXPECT_EQ(userNotes, 0);
}
