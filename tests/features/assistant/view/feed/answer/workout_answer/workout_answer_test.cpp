// The coach's workout answer over the real plan store and workout session:
// the bubble, the button's title, check and disabled look, the destinations
// sheet's rows per plan and what each row does (in order: the sheet, the
// coach, the navigation), the session guard per row, the alerts of a plan
// that cannot take the workout, and the view with its sheet headless.

#include "features/assistant/view/feed/answer/workout_answer_model.h"

#include "domain/workout_plan/workout.h"
#include "shell/coach/coach_workout_card.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/completer.h"
#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/cubit/coach_navigation_protocol.h"
#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/feed/answer/workout_answer_view_entry.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "features/workout/plans/scripted_alert.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "support/counting_navigator.h"
#include "support/event_loop.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "ui/modal_sheet_presenter.h"
#include "ui/overlay_modal_sheets.h"
#include "ui/overlay_sheet_host.h"

#include <gtest/gtest.h>

namespace korvella::test::workout_answer_test {
namespace {

// Every step the answer takes, in one list: "sheet", "deactivate", routes.
using Steps = QStringList;

class Navigation : public CoachNavigationProtocol {
public:
    explicit Navigation(Steps &steps) : steps_(steps) {}
    CoachPlace currentPlace() const override { return {}; }
    QMetaObject::Connection listen(QObject *, std::function<void(const CoachPlace &)>) override { return {}; }
    void navigateTo(const QString &routeName) override { steps_ << routeName; }
    void replaceWithSignUp() override {}
    void replaceWithHome(int) override {}
    QCoro::Task<std::optional<bool>> presentSignUpSheet(std::optional<QString>, bool) override { co_return std::nullopt; }

private:
    Steps &steps_;
};

class SessionOf : public CoachSessionProtocol {
public:
    explicit SessionOf(std::function<bool()> running) : running_(std::move(running)) {}
    bool isSessionRunning() const override { return running_(); }
    QMetaObject::Connection listen(QObject *, std::function<void()>) override { return {}; }

private:
    std::function<bool()> running_;
};

// Keeps each sheet open until the answer asks it to close.
class Sheets : public ModalSheetPresenterProtocol {
public:
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override {
        shown << source.fileName();
        auto *answer = qobject_cast<WorkoutAnswerModel *>(properties.value(QStringLiteral("answer")).value<QObject *>());
        Completer<bool> closed;
        if (answer)
            QObject::connect(answer, &WorkoutAnswerModel::sheetCloseRequested, answer, [closed]() mutable {
                closed.completeLater(true);
            });
        co_await closed.future();
    }
    QStringList shown;
};

class WorkoutAnswer : public SessionTest {
protected:
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }
    // A plan whose current workout is on Wednesday (position 3).
    std::shared_ptr<WorkoutPlan> planWithToday(WorkoutPlanType type = WorkoutPlanType::periodized) {
        auto today = workoutNamed(QStringLiteral("Today"), {QStringLiteral("bench")});
        auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{3, {today}}});
        plan->settings.currentWeekDayIndex = 3;
        plan->planType = type;
        return plan;
    }
    WorkoutPtr proposed(const QStringList &exercises = {QStringLiteral("squat")}) {
        auto w = workoutNamed(QStringLiteral("Coach's legs"), exercises);
        w->workoutId = QStringLiteral("coach-w");
        w->explanation = QStringLiteral("Squats first, while you are fresh.");
        return w;
    }
    std::unique_ptr<WorkoutAnswerModel> answerOf(WorkoutPtr workout, bool isEdit = false,
                                                 QString text = QStringLiteral("Here is your workout")) {
        auto model = std::make_unique<WorkoutAnswerModel>(
            WorkoutAnswerModel::Answer{std::move(text), std::move(workout), isEdit}, services());
        QObject::connect(model.get(), &WorkoutAnswerModel::sheetCloseRequested, [this] { steps << QStringLiteral("sheet"); });
        return model;
    }
    WorkoutAnswerModel::Services services() {
        WorkoutAnswerModel::Services s;
        s.plans = plans.get();
        s.alert = &alert;
        s.navigation = &navigation;
        s.sheets = &sheets;
        s.session = &session;
        s.haptics = &haptics;
        s.deactivate = [this] { steps << QStringLiteral("deactivate"); };
        s.inWorkoutModification = [this] { return modification; };
        s.unitSystem = [] { return UnitSystem::metric; };
        if (withCard) {
            s.workoutCard = [this](std::shared_ptr<Workout> w) {
                return coachWorkoutCard(std::move(w), {.haptics = &haptics});
            };
        }
        return s;
    }
    QStringList rowIds(const WorkoutAnswerModel &m) const {
        QStringList ids;
        for (const QVariant &row : m.sheetRows()) ids << row.toMap().value(QStringLiteral("rowId")).toString();
        return ids;
    }
    void open(WorkoutAnswerModel &m) {
        m.activate();
        drain();
        ASSERT_TRUE(m.sheetOpen());
    }
    std::vector<WorkoutPtr> dayList(int day) { return plans->workoutPlan()->returnWorkoutList(day); }

    Steps steps;
    Navigation navigation{steps};
    SessionOf session{[this] { return cubit && cubit->active() != nullptr; }};
    Sheets sheets;
    ScriptedPlansAlert alert;
    RecordingHaptics haptics;
    bool modification = false;
    bool withCard = false;
};

const QString kTemp = WorkoutAnswerModel::kTemporaryRow;
const QString kCurrent = WorkoutAnswerModel::kCurrentRow;
const QString kDay = WorkoutAnswerModel::kPlanDayRow;
const QString kSaved = WorkoutAnswerModel::kSavedRow;

}  // namespace

TEST_F(WorkoutAnswer, TheBubbleShowsTheTextOrElseTheExplanationNeverBoth) {
    auto withText = answerOf(proposed());
    EXPECT_EQ(withText->bubbleText(), QStringLiteral("Here is your workout"));
    EXPECT_FALSE(withText->bubbleIsExplanation());

    auto explained = answerOf(proposed(), false, QString());
    EXPECT_EQ(explained->bubbleText(), QStringLiteral("Squats first, while you are fresh."));
    EXPECT_TRUE(explained->bubbleIsExplanation());

    auto bare = proposed();
    bare->explanation.reset();
    auto nothing = answerOf(bare, false, QString());
    EXPECT_FALSE(nothing->showsBubble());
}

struct ButtonCase {
    const char *name;
    bool isEdit;
    bool modification;
    bool withItems;
    const char *title;  // "save" or "add"
    bool check;
    bool disabled;
};
void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }
const ButtonCase kButtons[] = {
    {"NewWorkoutAdds", false, false, true, "add", false, false},
    {"AnEditSavesWithTheCheck", true, false, true, "save", true, false},
    {"ModificationModeReadsSaveWithoutTheCheck", false, true, true, "save", false, false},
    {"NoItemsDisablesTheButton", false, false, false, "add", false, true},
};
class ButtonLook : public WorkoutAnswer, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonLook, FollowsTheEditFlagTheModeAndTheItems) {
    const auto &c = GetParam();
    modification = c.modification;
    auto m = answerOf(proposed(c.withItems ? QStringList{QStringLiteral("squat")} : QStringList{}), c.isEdit);
    const AppLocalizations &l = Translations();
    EXPECT_EQ(m->buttonTitle(), QLatin1String(c.title) == QLatin1String("save") ? l.save_workout() : l.add());
    EXPECT_EQ(m->showsCheck(), c.check);
    EXPECT_EQ(m->buttonDisabled(), c.disabled);
}
INSTANTIATE_TEST_SUITE_P(Table, ButtonLook, ::testing::ValuesIn(kButtons),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutAnswer, TheTitleFollowsAModeChangeAndSignalsOnlyThen) {
    auto m = answerOf(proposed());
    NotifyChecker checker(m.get());
    m->refreshMode();
    modification = true;
    m->refreshMode();
    EXPECT_EQ(m->buttonTitle(), Translations().save_workout());
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST_F(WorkoutAnswer, AWorkoutWithoutItemsStillOpensTheSheetAndTheModificationModeToo) {
    follow(planWithToday());
    modification = true;
    auto m = answerOf(proposed({}));
    open(*m);
    EXPECT_EQ(sheets.shown, QStringList{QStringLiteral("WorkoutAnswerOptionsSheet.qml")});
    EXPECT_EQ(rowIds(*m), (QStringList{kTemp, kCurrent, kDay, kSaved}));
    m->activate();  // a second tap while the sheet is up opens no second one
    drain();
    EXPECT_EQ(sheets.shown.size(), 1);
}

TEST_F(WorkoutAnswer, ADynamicPlanAndNoPlanOfferNoPlanDayRow) {
    follow(planWithToday(WorkoutPlanType::dynamic));
    auto dynamic = answerOf(proposed());
    open(*dynamic);
    EXPECT_EQ(rowIds(*dynamic), (QStringList{kTemp, kCurrent, kSaved}));

    plans->reset();
    auto none = answerOf(proposed());
    open(*none);
    EXPECT_EQ(rowIds(*none), (QStringList{kTemp, kCurrent, kSaved}));
}

struct DayCase {
    const char *name;
    int position;
    int day;
};
void PrintTo(const DayCase &c, std::ostream *os) { *os << c.name; }
const DayCase kDays[] = {
    {"ThreeIsWednesday", 3, 3},
    {"SixIsSaturday", 6, 6},
    {"SevenIsSunday", 7, 0},
    {"MissingIsSunday", -1, 0},
};
class PlanDay : public WorkoutAnswer, public ::testing::WithParamInterface<DayCase> {};

TEST_P(PlanDay, AddsToTheDayOfThePlansPositionAndOpensTheSchedule) {
    const auto &c = GetParam();
    follow(planWithToday());
    plans->workoutPlan()->settings.currentWeekDayIndex = c.position;
    auto m = answerOf(proposed());
    open(*m);
    const auto before = dayList(c.day).size();
    m->choose(kDay);
    drain();
    const auto list = dayList(c.day);
    ASSERT_EQ(list.size(), before + 1);
    EXPECT_TRUE(std::ranges::any_of(list, [](const WorkoutPtr &w) { return w->name == QStringLiteral("Coach's legs"); }));
    EXPECT_EQ(steps, (QStringList{QStringLiteral("sheet"), QStringLiteral("TrainRoute"),
                                  QStringLiteral("WorkoutPlanScheduleRoute"), QStringLiteral("deactivate")}));
    EXPECT_FALSE(m->sheetOpen());
}
INSTANTIATE_TEST_SUITE_P(Table, PlanDay, ::testing::ValuesIn(kDays),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutAnswer, TheTemporaryAndCurrentRowsPutTheWorkoutInThePlanAndOpenTrain) {
    follow(planWithToday());
    auto m = answerOf(proposed());
    open(*m);
    m->choose(kTemp);
    drain();
    ASSERT_TRUE(plans->workoutPlan()->temporaryWorkout);
    EXPECT_EQ(plans->workoutPlan()->temporaryWorkout->name, QStringLiteral("Coach's legs"));
    EXPECT_EQ(steps, (QStringList{QStringLiteral("sheet"), QStringLiteral("deactivate"), QStringLiteral("TrainRoute")}));

    plans->workoutPlan()->temporaryWorkout.reset();
    steps.clear();
    auto again = answerOf(proposed());
    open(*again);
    again->choose(kCurrent);
    drain();
    ASSERT_TRUE(plans->workoutPlan()->currentWorkout());
    EXPECT_EQ(plans->workoutPlan()->currentWorkout()->workoutItems().size(), 1u);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("sheet"), QStringLiteral("deactivate"), QStringLiteral("TrainRoute")}));
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(WorkoutAnswer, TheSavedRowSavesThenTapsAndOpensTheBankEvenDuringASession) {
    follow(planWithToday());
    cubit->startWorkoutSession(twoExerciseWorkout(), plans->workoutPlan());
    auto m = answerOf(proposed());
    open(*m);
    m->choose(kSaved);
    EXPECT_TRUE(settle([&] { return !m->sheetOpen(); }));
    ASSERT_EQ(plans->savedWorkouts()->size(), 1u);
    EXPECT_EQ(plans->savedWorkouts()->front()->name, QStringLiteral("Coach's legs"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("sheet"), QStringLiteral("WorkoutBankRoute"), QStringLiteral("deactivate")}));
}

// The rows that change the plan's workouts, and the edit save, refuse a
// running session; the temporary row does not.
struct GuardCase {
    const char *name;
    const QString *row;  // null: the edit save
    bool refused;
};
void PrintTo(const GuardCase &c, std::ostream *os) { *os << c.name; }
const GuardCase kGuards[] = {
    {"TemporaryWorks", &kTemp, false},
    {"CurrentIsRefused", &kCurrent, true},
    {"PlanDayIsRefused", &kDay, true},
    {"EditSaveIsRefused", nullptr, true},
};
class SessionGuard : public WorkoutAnswer, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(SessionGuard, RefusesWithTheAlertAndKeepsTheCoachAndSheetOpen) {
    const auto &c = GetParam();
    follow(planWithToday());
    cubit->startWorkoutSession(twoExerciseWorkout(), plans->workoutPlan());
    auto m = answerOf(proposed(), c.row == nullptr);
    if (c.row) {
        open(*m);
        m->choose(*c.row);
    } else {
        m->activate();
    }
    drain();
    if (c.refused) {
        EXPECT_EQ(alert.titles, QStringList{Translations().active_workout_session()});
        EXPECT_EQ(alert.messages, QStringList{Translations().cant_perform_action_during_workout_message()});
        EXPECT_TRUE(steps.isEmpty());
        EXPECT_EQ(m->sheetOpen(), c.row != nullptr);
        EXPECT_EQ(dayList(3).size(), 1u);
    } else {
        EXPECT_TRUE(alert.titles.isEmpty());
        EXPECT_TRUE(steps.contains(QStringLiteral("deactivate")));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SessionGuard, ::testing::ValuesIn(kGuards),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WorkoutAnswer, AnEditSavesAsTheCurrentWorkoutWithAHapticThenClosesAndOpensTrain) {
    follow(planWithToday());
    auto m = answerOf(proposed({QStringLiteral("squat"), QStringLiteral("deadlift")}), true);
    m->activate();
    drain();
    EXPECT_TRUE(sheets.shown.isEmpty());
    EXPECT_EQ(plans->workoutPlan()->currentWorkout()->workoutItems().size(), 2u);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("deactivate"), QStringLiteral("TrainRoute")}));
}

// A destination that cannot take the workout says so; nothing closes.
struct RefusalCase {
    const char *name;
    bool withPlan;
    const QString *row;  // null: the edit save
    bool noActivePlan;   // else "no workouts scheduled"
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }
const RefusalCase kRefusals[] = {
    {"TemporaryWithoutAPlan", false, &kTemp, true},
    {"CurrentWithoutAPlan", false, &kCurrent, true},
    {"EditWithoutAPlan", false, nullptr, true},
    {"CurrentWithAnEmptyPlan", true, &kCurrent, false},
    {"EditWithAnEmptyPlan", true, nullptr, false},
};
class Refusal : public WorkoutAnswer, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ShowsWhyAndLeavesTheCoachAndSheetOpen) {
    const auto &c = GetParam();
    if (c.withPlan) follow(planOf(QStringLiteral("p1"), QStringLiteral("Empty")));
    auto m = answerOf(proposed(), c.row == nullptr);
    if (c.row) {
        open(*m);
        m->choose(*c.row);
    } else {
        m->activate();
    }
    drain();
    const AppLocalizations &l = Translations();
    EXPECT_EQ(alert.titles, QStringList{c.noActivePlan ? l.no_active_workout_plan() : l.no_workouts_scheduled()});
    EXPECT_EQ(alert.messages,
              QStringList{c.noActivePlan ? l.no_active_workout_plan_message() : l.no_workouts_scheduled_description()});
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(m->sheetOpen(), c.row != nullptr);
}
INSTANTIATE_TEST_SUITE_P(Table, Refusal, ::testing::ValuesIn(kRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

// The answer on the chat's background, the width of the phone; `inner`
// names the view and its own property lines.
bool host(ViewHarness &h, const QString &inner, QObject *answer, bool rightToLeft, QObject *navigator = nullptr) {
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var answer
    property var nav: null
    width: 390; height: 844
    color: "#1E213E"
    LayoutMirroring.enabled: %2
    LayoutMirroring.childrenInherit: true
    %1
})").arg(inner, rightToLeft ? QStringLiteral("true") : QStringLiteral("false")).toUtf8();
    QVariantMap properties{{QStringLiteral("answer"), QVariant::fromValue(answer)}};
    if (navigator) properties.insert(QStringLiteral("nav"), QVariant::fromValue(navigator));
    return h.loadSource(qml, properties);
}

TEST_F(WorkoutAnswer, TheViewShowsItsHolderAndATapOnTheCardActsAsTheButton) {
    follow(planWithToday());
    withCard = true;
    auto m = answerOf(proposed({}), false, QString());
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("AssistantStreamWorkoutAnswerView { y: 40; width: frame.width; model: frame.answer }"),
                     m.get(), false));
    EXPECT_EQ(h.text(QStringLiteral("workoutAnswerText")), QStringLiteral("Squats first, while you are fresh."));
    EXPECT_FALSE(h.isEnabled(QStringLiteral("workoutAnswerButton")));
    EXPECT_TRUE(h.waitForProperty(QStringLiteral("workoutAnswerButton"), "opacity", 0.5));
    EXPECT_TRUE(h.waitForProperty(QStringLiteral("workoutAnswerCardSlot"), "opacity", 1.0));
    EXPECT_NE(h.item(QStringLiteral("workoutShareCard")), nullptr);
    h.screenshot(QStringLiteral("workout_answer"));
    h.click(QStringLiteral("workoutAnswerCardTap"));
    drain();
    EXPECT_TRUE(m->sheetOpen());
}

// The app hosts the answer by name: the maker finds the row's workout answer
// by its key and hands the view its model; the destinations sheet rises on
// the overlay, above the coach, and closes there: after a row has acted, or
// on a tap outside, which does nothing else.
TEST_F(WorkoutAnswer, HostedByNameItShowsTheRowsAnswerAndItsSheetClosesOnTheOverlay) {
    follow(planWithToday());
    auto row = std::make_shared<AssistantStreamWorkoutAnswer>(QStringLiteral("Your legs today"), proposed(), false);
    OverlaySheetHost overlay;
    OverlayModalSheets overlaySheets(&overlay);
    CoachViewRegistry registry;
    registerWorkoutAnswerView(registry, {.services =
                                             [&] {
                                                 auto s = services();
                                                 s.sheets = &overlaySheets;
                                                 return s;
                                             },
                                         .answerFor = [&](const QString &key) -> std::shared_ptr<const AssistantStreamWorkoutAnswer> {
                                             return key == QLatin1String("row-1") ? row : nullptr;
                                         }});
    ViewHarness h;
    ASSERT_TRUE(h.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property CoachViewRegistry registry
    required property OverlaySheetHost overlay
    width: 390; height: 844
    color: "#1E213E"
    Column {
        width: frame.width
        CoachViewHost {
            width: frame.width; registry: frame.registry
            itemKey: "row-1"; viewName: "AssistantStreamWorkoutAnswerView"
        }
        CoachViewHost {
            objectName: "goneHost"
            width: frame.width; registry: frame.registry
            itemKey: "gone"; viewName: "AssistantStreamWorkoutAnswerView"
        }
    }
    OverlaySheet { anchors.fill: parent; host: frame.overlay }
})",
                             {{QStringLiteral("registry"), QVariant::fromValue(&registry)},
                              {QStringLiteral("overlay"), QVariant::fromValue(&overlay)}}));
    EXPECT_EQ(h.text(QStringLiteral("workoutAnswerText")), QStringLiteral("Your legs today"));
    EXPECT_EQ(h.property(QStringLiteral("workoutAnswerButton"), "title").toString(), Translations().add());
    // A row gone before its view was made offers nothing.
    QQuickItem *gone = ViewHarness::findIn(h.item(QStringLiteral("goneHost")), QStringLiteral("workoutAnswerButton"));
    ASSERT_TRUE(gone);
    EXPECT_TRUE(gone->property("disabled").toBool());

    h.click(QStringLiteral("workoutAnswerButton"));
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("actionSheetOptionButton_0")); }));
    EXPECT_TRUE(overlay.showing());
    ASSERT_TRUE(h.waitUntil([&] { return h.property(QStringLiteral("overlaySheetBody"), "y").toDouble() == 0; }));
    h.clickAt(QPointF(195, 20));  // above the sheet
    ASSERT_TRUE(h.waitUntil([&] { return !overlay.showing(); }));
    EXPECT_TRUE(steps.isEmpty()) << steps.join(u',').toStdString();

    h.click(QStringLiteral("workoutAnswerButton"));
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("actionSheetOptionButton_0")); }));
    ASSERT_TRUE(h.waitUntil([&] { return h.property(QStringLiteral("overlaySheetBody"), "y").toDouble() == 0; }));
    h.click(QStringLiteral("actionSheetOptionButton_0"));
    ASSERT_TRUE(h.waitUntil([&] { return !overlay.showing(); }));
    EXPECT_EQ(steps, (QStringList{QStringLiteral("deactivate"), QStringLiteral("TrainRoute")}));
    ASSERT_TRUE(plans->workoutPlan()->temporaryWorkout);
    EXPECT_EQ(plans->workoutPlan()->temporaryWorkout->name, QStringLiteral("Coach's legs"));
}

class SheetDirection : public WorkoutAnswer, public ::testing::WithParamInterface<bool> {};

TEST_P(SheetDirection, TheSheetListsTheRowsAndARowRunsItsChoiceThenPops) {
    const bool rtl = GetParam();
    follow(planWithToday());
    auto m = answerOf(proposed());
    open(*m);
    CountingNavigator navigator;
    ViewHarness h;
    ASSERT_TRUE(host(h,
                     QStringLiteral("WorkoutAnswerOptionsSheet { anchors.bottom: parent.bottom; width: frame.width; "
                                    "answer: frame.answer; navigator: frame.nav }"),
                     m.get(), rtl, &navigator));
    const AppLocalizations &l = Translations();
    EXPECT_EQ(h.text(QStringLiteral("actionSheetOptionTitle_0")), l.add_as_temporary_workout());
    EXPECT_EQ(h.text(QStringLiteral("actionSheetOptionSubtitle_1")), l.apply_to_current_workout_description());
    EXPECT_EQ(h.text(QStringLiteral("actionSheetOptionTitle_2")), l.add_to_workout_plan());
    EXPECT_EQ(h.text(QStringLiteral("actionSheetOptionTitle_3")), l.add_to_saved_workouts());
    h.screenshot(rtl ? QStringLiteral("workout_answer_sheet_rtl") : QStringLiteral("workout_answer_sheet"));
    h.click(QStringLiteral("actionSheetOptionButton_0"));
    drain();
    EXPECT_EQ(navigator.pops, 1);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("sheet"), QStringLiteral("deactivate"), QStringLiteral("TrainRoute")}));
}
INSTANTIATE_TEST_SUITE_P(Direction, SheetDirection, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? std::string("RightToLeft") : std::string("LeftToRight"); });

}  // namespace korvella::test::workout_answer_test
