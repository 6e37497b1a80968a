// The bank, plans and share screens headless: each page loaded with its
// holder over the real store, driven through its holder or a tap, with its
// items checked and a picture saved, left to right and, for the plans list,
// right to left.

#include "ui/share/share_card_controller.h"
#include "features/workout/cubit/workout_bank/instant_workouts_cubit.h"
#include "features/workout/cubit/workout_bank/saved_workouts_cubit.h"
#include "features/workout/cubit/workout_bank/workout_bank_cubit.h"
#include "features/workout/cubit/workout_plan_settings/workout_plan_settings_cubit.h"
#include "features/workout/cubit/workout_plans/workout_plans_cubit.h"
#include "features/workout/cubit/workout_share/workout_share_cubit.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "features/workout/plans/recording_coach.h"
#include "features/workout/plans/scripted_alert.h"
#include "domain/workout_plan/workout_super_set.h"
#include "platform/apple/haptics.h"
#include "support/event_loop.h"
#include "support/locale_scopes.h"
#include "support/text_fit.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace korvella::test::workout_plans_views_test {
namespace {

constexpr const char *kViews = "qrc:/qt/qml/Korvella/features/";

class Views : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        IconFonts::ensureLoaded();
    }
    void TearDown() override {
        views.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SessionTest::TearDown();
    }
    // Loads the page of `file` (under features/) at the bottom of a phone
    // window, mirrored when `rtl`.
    ViewHarness &show(const QString &file, QVariantMap props, bool rtl = false, bool fill = false) {
        QStringList declarations;
        QString bindings;
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            declarations << QStringLiteral("    required property var %1\n").arg(it.key());
            bindings += QStringLiteral("        %1: frame.%1\n").arg(it.key());
        }
        const QString type = QUrl(file).fileName().chopped(4);
        const QString qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    color: "#14142B"
%1
    LayoutMirroring.enabled: %4
    LayoutMirroring.childrenInherit: true
    %2 {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: %5 ? parent.height : Math.min(implicitHeight, parent.height)
%3
    }
}
)")
                                .arg(declarations.join(QString()), type, bindings, rtl ? QStringLiteral("true") : QStringLiteral("false"),
                                     fill ? QStringLiteral("true") : QStringLiteral("false"));
        views.push_back(std::make_unique<ViewHarness>());
        EXPECT_TRUE(views.back()->loadSource(qml.toUtf8(), props)) << qml.toStdString();
        QCoreApplication::processEvents();
        return *views.back();
    }
    void follow(const std::shared_ptr<WorkoutPlan> &plan) {
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
    }
    std::shared_ptr<WorkoutPlan> plan(WorkoutPlanType type) {
        auto p = planOf(QStringLiteral("p1"), QStringLiteral("Strength Block"),
                        {{1, {workoutNamed(QStringLiteral("Mon"), {QStringLiteral("bench")})}},
                         {4, {workoutNamed(QStringLiteral("Thu"), {QStringLiteral("squat")})}}});
        p->planType = type;
        *p->settings.workoutDays = {WeekDay::monday, WeekDay::thursday};
        p->settings.targetMuscles = {SplitCategory::chest, SplitCategory::back, SplitCategory::quadriceps};
        p->dateCreated = berlinTime(2024, 3, 1, 9);
        return p;
    }
    std::unique_ptr<WorkoutPlanSettingsCubit> settings() {
        WorkoutPlanSettingsCubit::Services s;
        s.plans = plans.get();
        s.logs = store.get();
        s.profiles = &profiles;
        s.users = &user;
        s.coach = &coach;
        s.haptics = &haptics;
        return std::make_unique<WorkoutPlanSettingsCubit>(std::move(s));
    }
    std::shared_ptr<Workout> savedWorkout() {
        auto superSet = WorkoutSuperSet::create(nullptr);
        superSet->exercises = {exercise(QStringLiteral("curl"), {{10, 10, std::nullopt, false}}),
                               exercise(QStringLiteral("dip"), {{0, 12, std::nullopt, false}})};
        auto w = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}), superSet});
        w->name = QStringLiteral("Upper Body");
        w->lastDateUpdated = berlinTime(2024, 4, 1, 9);
        return w;
    }

    RecordingPlanCoach coach;
    ScriptedPlansAlert alert;
    RecordingHaptics haptics;
    std::vector<std::unique_ptr<ViewHarness>> views;
};

struct TypeCase {
    const char *name;
    WorkoutPlanType type;
    bool dynamicParts;
    bool progression;
};
void PrintTo(const TypeCase &c, std::ostream *os) { *os << c.name; }
const TypeCase kTypes[] = {
    {"fixed", WorkoutPlanType::fixed, false, false},
    {"periodized", WorkoutPlanType::periodized, false, true},
    {"dynamic", WorkoutPlanType::dynamic, true, false},
};
class SettingsView : public Views, public ::testing::WithParamInterface<TypeCase> {};

}  // namespace

TEST_P(SettingsView, ShowsTheSectionsOfItsPlanType) {
    const auto &c = GetParam();
    follow(plan(c.type));
    coach.open = false;
    auto cubit = settings();
    ViewHarness &view = show(QStringLiteral("workout/view/workout_plan_settings/WorkoutPlanSettingsPage.qml"),
                             {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}});
    EXPECT_EQ(view.item(QStringLiteral("workoutPlanNameField"))->property("text").toString(), QStringLiteral("Strength Block"));
    EXPECT_EQ(view.item(QStringLiteral("workoutCycleButton"))->isVisible(), c.dynamicParts);
    EXPECT_EQ(view.item(QStringLiteral("workoutPlansMenuButton"))->isVisible(), c.dynamicParts);
    EXPECT_EQ(view.item(QStringLiteral("targetMuscleChips"))->isVisible(), c.dynamicParts);
    EXPECT_EQ(view.item(QStringLiteral("automaticProgressionRow"))->isVisible(), c.progression);
    EXPECT_TRUE(view.item(QStringLiteral("goalButton"))->isVisible());
    // The coach cannot take the regenerations yet: their buttons are disabled.
    EXPECT_FALSE(view.item(QStringLiteral("goalButton"))->isEnabled());
    if (c.dynamicParts) {
        QQuickItem *reminder = view.item(QStringLiteral("reminderText"));
        ASSERT_TRUE(reminder);
        EXPECT_EQ(reminder->property("text").toString(), QStringLiteral("7:00 AM"));
    }
    view.screenshot(QStringLiteral("plan_settings_") + QString::fromLatin1(c.name));
}
INSTANTIATE_TEST_SUITE_P(Table, SettingsView, ::testing::ValuesIn(kTypes),
                         [](const auto &info) { return std::string(info.param.name); });

// In the languages with the longest title the bar's title keeps clear of
// the plans button (and of its mirror image at the other edge).
class SettingsTitle : public Views, public ::testing::WithParamInterface<std::string> {};
TEST_P(SettingsTitle, StaysBetweenThePlansButtonAndTheOtherEdge) {
    const QString language = QString::fromStdString(GetParam());
    AppLocaleScope scope(language);
    const bool rtl = language == QLatin1String("ar");
    follow(plan(WorkoutPlanType::dynamic));
    coach.open = false;
    auto cubit = settings();
    ViewHarness &view = show(QStringLiteral("workout/view/workout_plan_settings/WorkoutPlanSettingsPage.qml"),
                             {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}}, rtl);
    QQuickItem *menu = view.item(QStringLiteral("workoutPlansMenuButton"));
    ASSERT_TRUE(menu && menu->isVisible());
    const QRectF button = sceneRectOf(menu);
    const double width = view.window()->width();
    const double side = rtl ? width - button.left() : button.right();
    EXPECT_TRUE(textFitsIn(view.item(QStringLiteral("workoutPlanSettingsTitle")),
                           QRectF(side, 0, width - 2 * side, view.window()->height())));
    view.screenshot(QStringLiteral("plan_settings_title_") + language);
}
INSTANTIATE_TEST_SUITE_P(Languages, SettingsTitle, ::testing::Values("de", "ja", "ar"),
                         [](const auto &info) { return info.param; });

TEST_F(Views, ThePlansListShowsTheActiveCellFirstBothWays) {
    auto active = plan(WorkoutPlanType::periodized);
    auto other = planOf(QStringLiteral("p2"), QStringLiteral("Summer Cut"));
    other->planType = WorkoutPlanType::dynamic;
    *other->settings.workoutDays = {WeekDay::tuesday, WeekDay::saturday};
    other->dateCreated = berlinTime(2024, 4, 1, 9);
    plans->setWorkoutPlans({active, other});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    for (const bool rtl : {false, true}) {
        WorkoutPlansCubit::Services s;
        s.alert = &alert;
        s.plans = plans.get();
        s.coach = &coach;
        s.haptics = &haptics;
        auto cubit = std::make_unique<WorkoutPlansCubit>(std::move(s));
        ViewHarness &view = show(QStringLiteral("workout/view/workout_plans/WorkoutPlansPage.qml"),
                                 {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}}, rtl, true);
        EXPECT_TRUE(view.item(QStringLiteral("workoutPlansList"))->isVisible());
        EXPECT_FALSE(view.item(QStringLiteral("noWorkoutPlans"))->isVisible());
        EXPECT_TRUE(view.item(QStringLiteral("activeWorkoutPlanLabel"))->isVisible());
        view.screenshot(rtl ? QStringLiteral("plans_list_rtl") : QStringLiteral("plans_list"));
        views.clear();
        cubit.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Views, TheBankShowsBothTabsAndClosesWhenDraggedToItsMinimum) {
    follow(plan(WorkoutPlanType::fixed));
    *plans->savedWorkouts() = {savedWorkout()};
    int closes = 0;
    WorkoutBankCubit bank([&] { ++closes; });
    SavedWorkoutsCubit saved(alert, *plans, {}, &haptics);
    InstantWorkoutsCubit::Services instantServices;
    instantServices.haptics = &haptics;
    InstantWorkoutsCubit instants(instantServices);
    ViewHarness &view = show(QStringLiteral("workout/view/workout_bank/WorkoutBankPage.qml"),
                             {{QStringLiteral("bankCubit"), QVariant::fromValue(&bank)},
                              {QStringLiteral("savedCubit"), QVariant::fromValue(&saved)},
                              {QStringLiteral("instantCubit"), QVariant::fromValue(&instants)}});
    EXPECT_TRUE(view.item(QStringLiteral("savedWorkoutsPage"))->isVisible());
    EXPECT_EQ(view.item(QStringLiteral("savedWorkoutName"))->property("text").toString(), QStringLiteral("Upper Body"));
    EXPECT_TRUE(view.item(QStringLiteral("miniWorkoutSuperSetHeading")) != nullptr);
    view.screenshot(QStringLiteral("bank_saved_workouts"));
    view.click(QStringLiteral("instantWorkoutsTab"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.item(QStringLiteral("instantWorkoutsPage"))->isVisible());
    EXPECT_EQ(view.item(QStringLiteral("instantWorkoutName"))->property("text").toString(), QStringLiteral("Push Workout"));
    view.screenshot(QStringLiteral("bank_instant_workouts"));

    auto *controller = view.item(QStringLiteral("workoutBankSheet"))->property("controller").value<QObject *>();
    ASSERT_TRUE(controller);
    const double height = controller->property("availableHeight").toDouble();
    QMetaObject::invokeMethod(controller, "dragBy", Q_ARG(double, height * 0.1));   // 95 % -> 85 %
    EXPECT_EQ(closes, 0);
    QMetaObject::invokeMethod(controller, "dragBy", Q_ARG(double, height * 0.1));   // to the 80 % minimum
    EXPECT_EQ(closes, 1);
    EXPECT_DOUBLE_EQ(controller->property("extent").toDouble(), 0.8);
}

TEST_F(Views, TheSavedWorkoutsTabShowsItsEmptyText) {
    SavedWorkoutsCubit saved(alert, *plans, {}, &haptics);
    ViewHarness &view = show(QStringLiteral("workout/view/workout_bank/SavedWorkoutsPage.qml"),
                             {{QStringLiteral("cubit"), QVariant::fromValue(&saved)}}, false, true);
    EXPECT_TRUE(view.item(QStringLiteral("noSavedWorkouts"))->isVisible());
    EXPECT_EQ(view.item(QStringLiteral("noSavedWorkouts"))->property("text").toString(), QStringLiteral("No saved workouts"));
    EXPECT_FALSE(view.item(QStringLiteral("savedWorkoutsList"))->isVisible());
}

TEST_F(Views, TheSharePageFramesTheCardInTheChosenColourAndTheCaptureForm) {
    auto workout = savedWorkout();
    WorkoutShareCubit cubit(workout, &haptics);
    ShareCardController::Services services;
    services.capture = [](QPointer<QQuickItem>) -> QCoro::Task<QImage> { co_return QImage(); };
    services.scheduler = &time;
    services.haptics = &haptics;
    ShareCardController controller(KVAnalyticsEvent::share_saved_workout_card, services);
    controller.setShowLogo(false);
    ViewHarness &view = show(QStringLiteral("workout/view/workout_share/WorkoutSharePage.qml"),
                             {{QStringLiteral("cubit"), QVariant::fromValue(&cubit)},
                              {QStringLiteral("shareController"), QVariant::fromValue(&controller)}});
    QQuickItem *area = view.item(QStringLiteral("chartHolderArea"));
    ASSERT_TRUE(area);
    EXPECT_EQ(view.item(QStringLiteral("shareCardTitle"))->property("text").toString(), QStringLiteral("Upper Body"));
    EXPECT_EQ(area->property("color").value<QColor>(), WorkoutShareCubit::cardColors()[0]);
    EXPECT_EQ(area->property("radius").toDouble(), 15.0);
    EXPECT_TRUE(view.item(QStringLiteral("shareCardShareIcon"))->isVisible());
    EXPECT_FALSE(view.item(QStringLiteral("shareCardLogo"))->isVisible());
    view.click(QStringLiteral("cardColorSwatch1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(area->property("color").value<QColor>(), QColor(0x21, 0x96, 0xF3));
    view.screenshot(QStringLiteral("share_page"));
    // The share icon: square corners, no icon and the logo while capturing.
    controller.share(area, view.item(QStringLiteral("shareCardShareIcon")));
    QCoreApplication::processEvents();
    EXPECT_EQ(area->property("radius").toDouble(), 0.0);
    EXPECT_FALSE(view.item(QStringLiteral("shareCardShareIcon"))->isVisible());
    EXPECT_TRUE(view.item(QStringLiteral("shareCardLogo"))->isVisible());
    view.screenshot(QStringLiteral("share_page_capturing"));
    time.advance(std::chrono::milliseconds(200));
    EXPECT_TRUE(settleEventLoop([&] { return !controller.isCapturing(); }));
    EXPECT_EQ(area->property("radius").toDouble(), 15.0);
    EXPECT_TRUE(view.item(QStringLiteral("shareCardShareIcon"))->isVisible());
}

}  // namespace korvella::test::workout_plans_views_test
