// The home workout and insights cards: their holders over the workout store
// and the data analysis service on fake stores, the content the models
// compute, and the two card views headless inside the home page.

#include "core/display_helpers.h"
#include "core/extensions.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "features/home/cubit/cards/insights_card_model.h"
#include "features/home/cubit/cards/workout_card_model.h"
#include "features/home/home_fixture.h"
#include "services/data_analysis/analysis_fixture.h"
#include "support/event_loop.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace korvella::test::home_cards_test {
namespace {

using home_fixture::FakeNavigation;
using home_fixture::FakePlans;
using home_fixture::HomeTest;

class FakeCoach : public WorkoutEditCoachProtocol {
public:
    bool canOpen(AssistantMode mode) const override { return open && mode == AssistantMode::guidedWorkoutPlan; }
    QCoro::Task<void> adjustWorkoutDuration(int, std::shared_ptr<Workout>) override { co_return; }
    QCoro::Task<void> adjustTargetEquipmentProfile(bool, std::shared_ptr<UserEquipmentProfile>,
                                                   std::shared_ptr<Workout>) override {
        co_return;
    }
    QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory>, std::shared_ptr<Workout>) override {
        co_return;
    }
    void toggle(AssistantMode mode, WorkoutModificationRequest) override { toggles.push_back(mode); }
    bool open = true;
    std::vector<AssistantMode> toggles;
};

std::shared_ptr<Workout> namedWorkout(std::optional<QString> name, int exercises = 0, int supersetMembers = 0) {
    auto workout = Workout::create(nullptr, nullptr);
    workout->name = std::move(name);
    workout->workoutId = QStringLiteral("w-%1").arg(exercises * 10 + supersetMembers);
    std::vector<WorkoutItemPtr> items;
    for (int i = 0; i < exercises; ++i)
        items.push_back(exerciseOf(nullptr, QStringLiteral("e%1").arg(i), {QStringLiteral("chest")}));
    if (supersetMembers > 0) {
        auto superset = WorkoutSuperSet::create(nullptr);
        for (int i = 0; i < supersetMembers; ++i)
            superset->exercises.push_back(exerciseOf(nullptr, QStringLiteral("s%1").arg(i), {QStringLiteral("back")}));
        items.push_back(superset);
    }
    workout->setWorkoutItems(std::move(items));
    return workout;
}

std::shared_ptr<WorkoutPlan> dynamicPlan(std::shared_ptr<Workout> workout) {
    auto plan = WorkoutPlan::create(nullptr, nullptr);
    plan->planType = WorkoutPlanType::dynamic;
    plan->dynamicWorkout = std::move(workout);
    return plan;
}

class WorkoutCard : public HomeTest {
protected:
    std::unique_ptr<WorkoutCardHolder> card() {
        home = make();
        return std::make_unique<WorkoutCardHolder>(WorkoutCardHolder::Services{
            .plans = plans, .navigation = &navigation, .coach = &coach, .home = home.get()});
    }
    std::unique_ptr<HomeCubit> home;
    FakeCoach coach;
};

TEST_F(WorkoutCard, WithoutAPlanOffersThePlansAndTheCoach) {
    auto holder = card();
    WorkoutCardModel *m = holder->model();
    EXPECT_TRUE(m->showsMessage());
    EXPECT_FALSE(m->showsWorkout());
    EXPECT_EQ(m->messageTitle(), QStringLiteral("No Active Workout Plan"));
    EXPECT_EQ(m->messageDescription(), QString());
    EXPECT_EQ(m->allPlansText(), QStringLiteral("All Workout Plans"));
    EXPECT_EQ(m->secondButtonText(), QStringLiteral("Create Workout Plan"));
    EXPECT_FALSE(m->showsDividers());
    EXPECT_TRUE(m->primaryCategories().isEmpty());
    EXPECT_TRUE(m->secondButtonEnabled());
    m->pressSecondButton();
    EXPECT_EQ(coach.toggles, std::vector<AssistantMode>{AssistantMode::guidedWorkoutPlan});
    m->openAllPlans();
    EXPECT_EQ(navigation.pushes, QStringList{QStringLiteral("WorkoutPlansRoute")});
    EXPECT_EQ(WorkoutCardModel::allPlansColor(), ColorBrightness::lighten(QColor(0x1E, 0x21, 0x3E), 0.3));

    // While the coach cannot open, the button is shown disabled and does nothing.
    coach.open = false;
    EXPECT_FALSE(m->secondButtonEnabled());
    m->pressSecondButton();
    EXPECT_EQ(coach.toggles.size(), 1u);
}

TEST_F(WorkoutCard, APlanWithoutAWorkoutAsksToAddOne) {
    plans.announce(dynamicPlan(nullptr));
    auto holder = card();
    WorkoutCardModel *m = holder->model();
    EXPECT_EQ(m->messageTitle(), QStringLiteral("No Workouts Scheduled"));
    EXPECT_EQ(m->messageDescription(),
              QStringLiteral("Your workout plan is empty. Add workouts to your schedule to get started."));
    EXPECT_EQ(m->secondButtonText(), QStringLiteral("Add Workout"));
    m->pressSecondButton();
    EXPECT_EQ(navigation.pushes, QStringList{QStringLiteral("AddWorkoutOptionsRoute")});
    EXPECT_TRUE(coach.toggles.empty());
}

TEST_F(WorkoutCard, ShowsTheWorkoutAndCountsSupersetMembers) {
    plans.announce(dynamicPlan(namedWorkout(QStringLiteral("Push Day"), 2, 3)));
    auto holder = card();
    WorkoutCardModel *m = holder->model();
    EXPECT_TRUE(m->showsWorkout());
    EXPECT_EQ(m->nextWorkoutLabel(), toSentenceCase(QStringLiteral("Next Workout")));
    EXPECT_EQ(m->workoutName(), QStringLiteral("Push Day"));
    EXPECT_EQ(m->exercisesText(), QStringLiteral("5"));
    EXPECT_TRUE(m->durationText().startsWith(QLatin1Char('~')));
    EXPECT_EQ(m->primaryCategories(), storedNames(plans.plan->dynamicWorkout->returnSplitCategoriesFromPrimaryMuscles()));
    EXPECT_EQ(m->figureKey(), QStringLiteral("muscle_container_w-23"));
    EXPECT_TRUE(m->showsDividers());
}

TEST_F(WorkoutCard, AnEmptyNamelessWorkoutShowsZeros) {
    plans.announce(dynamicPlan(namedWorkout(std::nullopt)));
    auto holder = card();
    WorkoutCardModel *m = holder->model();
    EXPECT_TRUE(m->showsWorkout());
    EXPECT_EQ(m->workoutName(), QString());
    EXPECT_EQ(m->targetMuscles(), QString());
    EXPECT_EQ(m->exercisesText(), QStringLiteral("0"));
    EXPECT_EQ(m->durationText(), QStringLiteral("~") + secondsToHoursMinutesString(0));
}

TEST_F(WorkoutCard, ATemporaryWorkoutWinsAndATemporaryOnlyPlanHasNoDividers) {
    auto plan = dynamicPlan(nullptr);
    plan->temporaryWorkout = namedWorkout(QStringLiteral("Quick"), 1);
    plans.announce(plan);
    auto holder = card();
    WorkoutCardModel *m = holder->model();
    EXPECT_EQ(m->workoutName(), QStringLiteral("Quick"));
    EXPECT_FALSE(m->showsDividers());

    plan->dynamicWorkout = namedWorkout(QStringLiteral("Scheduled"), 2);
    plans.announce(dynamicPlan(plan->dynamicWorkout));
    EXPECT_EQ(m->workoutName(), QStringLiteral("Scheduled"));
    EXPECT_TRUE(m->showsDividers());
}

TEST_F(WorkoutCard, ANotificationWithoutAChangeGivesNoState) {
    plans.announce(dynamicPlan(namedWorkout(QStringLiteral("A"), 1)));
    auto holder = card();
    holder->model();
    QSignalSpy states(holder->cubit(), &CubitBase::stateUpdated);
    plans.notifyListeners();
    // Changed inside the same objects: still the same state.
    plans.plan->dynamicWorkout->name = QStringLiteral("B");
    plans.notifyListeners();
    EXPECT_EQ(states.count(), 0);
    plans.announce(nullptr);
    EXPECT_EQ(states.count(), 1);
    EXPECT_EQ(holder->cubit()->state().workoutPlan, nullptr);
    holder->close();
    plans.announce(dynamicPlan(nullptr));
    EXPECT_EQ(states.count(), 1);
}

TEST(WorkoutHomeCardState, TellsAnOmittedFieldFromAClearedOne) {
    const auto plan = dynamicPlan(namedWorkout(QStringLiteral("A")));
    const WorkoutHomeCardState s{.workoutPlan = plan, .workout = plan->dynamicWorkout};
    EXPECT_EQ(s.copyWith({}).workoutPlan, plan);
    EXPECT_EQ(s.copyWith({.workout = nullptr}).workoutPlan, plan);
    EXPECT_EQ(s.copyWith({.workout = nullptr}).workout, nullptr);
    EXPECT_EQ(s.copyWith({.workoutPlan = nullptr}).workoutPlan, nullptr);
    EXPECT_EQ(s.copyWith({.workoutPlan = nullptr}).workout, plan->dynamicWorkout);
}

TEST_F(WorkoutCard, ATapWithoutAPlanStillOpensTheTrainHub) {
    auto holder = card();
    home->openPage(0);
    EXPECT_TRUE(home->sectionOpen());
    EXPECT_TRUE(navigation.pushes.isEmpty());
    time.advance(HomeCubit::kSectionDelay);
    EXPECT_EQ(navigation.pushes, QStringList{QStringLiteral("TrainRoute")});
}

// ---- The insights card ----

class InsightsCard : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        make();
    }
    std::unique_ptr<InsightsCardHolder> card() {
        return std::make_unique<InsightsCardHolder>(
            InsightsCardHolder::Services{.dataAnalysis = service.get(), .chartCards = &cards, .clock = &time});
    }
    void store(DataAnalysisServiceProtocol::SessionList sessions) {
        logs.setSessions(std::move(sessions));
        logs.notify();
    }
    class Cards : public ChartCardSourceProtocol {
    public:
        ChartCardView makeChartCard(const ChartCardRequest &request, QObject *parent) override {
            requests.push_back(request);
            return {QUrl(QStringLiteral("qrc:/card.qml")), new QObject(parent)};
        }
        QColor backgroundColorOf(ChartType type) const override {
            return type == ChartType::mainEquipmentUsed ? QColor(0xDD, 0xDD, 0xEE) : QColor(0x30, 0x30, 0x70);
        }
        std::vector<ChartCardRequest> requests;
    } cards;
};

TEST_F(InsightsCard, ShowsTheFirstKindOverTheWeekOnItsColour) {
    const QDateTime now = time.now();
    const auto inside = sessionOf(QStringLiteral("edge"), now.addDays(-7));
    const auto outside = sessionOf(QStringLiteral("old"), now.addDays(-7).addMSecs(-1));
    const auto undated = sessionOf(QStringLiteral("undated"), std::nullopt);
    store({inside, outside, undated});
    auto holder = card();
    InsightsCardModel *m = holder->model();
    ASSERT_TRUE(m->hasChart());
    const ChartType first = service->prioritizedCharts().front();
    ASSERT_TRUE(m->request());
    EXPECT_EQ(m->request()->chartType, first);
    EXPECT_TRUE(m->request()->compact);
    EXPECT_EQ(m->request()->cacheKey, ChartRange::ofPreset(ChartRangePreset::week).cacheKey(now));
    ASSERT_EQ(m->request()->workoutSessions->size(), 1u);
    EXPECT_EQ(m->request()->workoutSessions->front(), inside);
    EXPECT_EQ(m->panelColor(), cards.backgroundColorOf(first));
    EXPECT_EQ(m->boxColor(), ColorBrightness::lighten(cards.backgroundColorOf(first), 0.1));
    EXPECT_EQ(m->seeMoreText(), QStringLiteral("See more insights"));
}

// A service whose chart order the test sets.
class OrderedInsights : public DataAnalysisServiceProtocol {
public:
    Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser>, int, int) const override {
        return Measurement(0, UnitKilocalories::instance());
    }
    void order(std::vector<ChartType> charts) {
        prioritizedCharts_ = std::move(charts);
        Q_EMIT changed(QString());
    }
};

TEST_F(InsightsCard, TheTextIsNavyOnlyOnTheMainEquipmentColour) {
    OrderedInsights ordered;
    InsightsCardHolder holder({.dataAnalysis = &ordered, .chartCards = &cards, .clock = &time});
    InsightsCardModel *m = holder.model();
    EXPECT_FALSE(m->hasChart());
    for (ChartType first : {ChartType::calorieDistribution, ChartType::mainEquipmentUsed, ChartType::muscleBalance}) {
        ordered.order({first, ChartType::workoutStatistics});
        ASSERT_TRUE(m->hasChart());
        EXPECT_EQ(m->request()->chartType, first);
        EXPECT_EQ(m->panelColor(), cards.backgroundColorOf(first));
        EXPECT_EQ(m->seeMoreColor(),
                  first == ChartType::mainEquipmentUsed ? QColor(0x1E, 0x21, 0x3E) : QColor(Qt::white));
    }
    // No kinds: nothing shown.
    ordered.order({});
    EXPECT_FALSE(m->hasChart());
    EXPECT_EQ(m->cardModel(), nullptr);
}

TEST_F(InsightsCard, TheSameListsInTheSameOrderGiveNoNewState) {
    store({sessionOf(QStringLiteral("a"), time.now().addDays(-1))});
    auto holder = card();
    InsightsCardModel *m = holder->model();
    // The first state shares the service's own session list.
    EXPECT_EQ(holder->cubit()->state().workoutSessions, service->workoutSessions());
    QSignalSpy content(m, &InsightsCardModel::contentChanged);
    Q_EMIT service->changed(QString());
    EXPECT_EQ(content.count(), 0);
    // Another order is a new state with new list objects.
    random.rotate = true;
    service->prioritizeCharts();
    EXPECT_EQ(content.count(), 1);
    EXPECT_NE(holder->cubit()->state().workoutSessions, service->workoutSessions());
    EXPECT_EQ(*holder->cubit()->state().charts, service->prioritizedCharts());
}

// ---- The views inside the home page ----

class CardViews : public HomeTest {
protected:
    void SetUp() override {
        IconFonts::ensureLoaded();
        loadUser(false);
        home = std::make_unique<HomeCubit>(0, navigation, users, plans, &feedback,
                                           HomeCubitOptions{.clock = &time, .scheduler = &time, .haptics = &haptics});
        workout = std::make_unique<WorkoutCardHolder>(WorkoutCardHolder::Services{
            .plans = plans, .navigation = &navigation, .coach = &coach, .home = home.get()});
        insights = std::make_unique<InsightsCardHolder>(
            InsightsCardHolder::Services{.dataAnalysis = &ordered, .chartCards = &cards, .clock = &time, .home = home.get()});
        ordered.order({ChartType::mainEquipmentUsed, ChartType::workoutStatistics});
    }
    void TearDown() override {
        view.reset();
        workout->close();
        insights->close();
    }
    bool load() {
        view = std::make_unique<ViewHarness>();
        return view->load(QStringLiteral("features/home/view/HomePage.qml"),
                          {{"cubit", QVariant::fromValue(home.get())},
                           {"workoutCard", QVariant::fromValue(workout.get())},
                           {"insightsCard", QVariant::fromValue(insights.get())}});
    }
    class NoCards : public ChartCardSourceProtocol {
    public:
        ChartCardView makeChartCard(const ChartCardRequest &, QObject *parent) override { return {QUrl(), new QObject(parent)}; }
        QColor backgroundColorOf(ChartType) const override { return QColor(0xDD, 0xDD, 0xEE); }
    } cards;
    OrderedInsights ordered;
    FakeCoach coach;
    std::unique_ptr<HomeCubit> home;
    std::unique_ptr<WorkoutCardHolder> workout;
    std::unique_ptr<InsightsCardHolder> insights;
    std::unique_ptr<ViewHarness> view;
};

TEST_F(CardViews, TheWorkoutCardFollowsThePlanAndTheInsightsCardItsKind) {
    ASSERT_TRUE(load());
    EXPECT_EQ(view->text(QStringLiteral("workoutCardMessageTitle")), QStringLiteral("No Active Workout Plan"));
    EXPECT_TRUE(view->isVisible(QStringLiteral("workoutCardAllPlans")));
    EXPECT_TRUE(view->isVisible(QStringLiteral("workoutCardSecondButton")));
    EXPECT_FALSE(view->isVisible(QStringLiteral("workoutCardName")));
    EXPECT_FALSE(view->isVisible(QStringLiteral("workoutCardDividers")));

    plans.announce(dynamicPlan(namedWorkout(QStringLiteral("Legs"), 2)));
    ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("workoutCardName")); }));
    EXPECT_EQ(view->text(QStringLiteral("workoutCardName")), QStringLiteral("Legs"));
    EXPECT_EQ(view->text(QStringLiteral("workoutCardExercises")), QStringLiteral("2"));
    EXPECT_FALSE(view->isVisible(QStringLiteral("workoutCardAllPlans")));
    EXPECT_TRUE(view->isVisible(QStringLiteral("workoutCardDividers")));
    EXPECT_NE(view->item(QStringLiteral("muscle_container_w-20")), nullptr);

    // The insights card is made once the carousel comes near page 4.
    home->selectTab(4);
    ASSERT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("insightsCardSeeMoreText")) != nullptr; }));
    EXPECT_EQ(view->text(QStringLiteral("insightsCardSeeMoreText")), QStringLiteral("See more insights"));
    EXPECT_EQ(view->property(QStringLiteral("insightsCardSeeMoreText"), "color").value<QColor>(), QColor(0x1E, 0x21, 0x3E));
    EXPECT_EQ(view->property(QStringLiteral("insightsCardPanel"), "color").value<QColor>(), QColor(0xDD, 0xDD, 0xEE));
}

}  // namespace
}  // namespace korvella::test::home_cards_test
