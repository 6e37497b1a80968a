#include "shell/chrome/navigation_chrome_controller.h"

#include "shell/chrome/navigation_cubit.h"
#include "navigation/route_args_workout.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "chrome_fakes.h"
#include "core/extensions.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <cmath>
#include <numbers>

namespace navigation_chrome_controller_test {

using namespace korvella;
using namespace korvella::test;
using ::testing::ElementsAre;
using LeftButton = NavigationChromeController::LeftButton;

namespace {

enum class Session { none, activeWithSet, activeWithoutSet };

// The holder over fakes; with a root router, the stop flow pushes its sheet there.
struct Chrome {
    explicit Chrome(router::StackRouter *root = nullptr, const RootNavigatorHandle *key = nullptr)
        : navigation(root, key, &feedback),
          chrome({.navigation = &navigation,
                  .session = &session,
                  .coach = &coach,
                  .progressOverlay = &overlay,
                  .rootNavigator = key,
                  .prefs = &sharedPrefs()}) {}

    Events events;
    CountingFeedback feedback;
    NavigationCubit navigation;
    FakeWorkoutSession session{events};
    FakeCoach coach{events};
    FakeProgressOverlay overlay{events};
    NavigationChromeController chrome;

    void setSession(Session s) {
        if (s != Session::none) session.start(s == Session::activeWithSet);
    }
};

QString glyph(char32_t cp) { return QString::fromUcs4(&cp, 1); }

struct LeftCase {
    const char *name;
    const char *route;
    const char *matchedPath;   // null: none
    Session session;
    LeftButton button;
    const char *key;
    QColor background;         // invalid: the default look
    bool compass;
};
void PrintTo(const LeftCase &c, std::ostream *os) { *os << c.name; }

const QColor kDefault = NavigationChromeController::buttonBackground({});
const LeftCase kLeftCases[] = {
    {"HomeNoSession", "HomeRoute", nullptr, Session::none, LeftButton::none, "", QColor(), false},
    {"HomeWithSession", "HomeRoute", nullptr, Session::activeWithSet, LeftButton::none, "", QColor(), false},
    {"Landing", "LandingRoute", nullptr, Session::none, LeftButton::none, "", QColor(), false},
    {"Authentication", "AuthenticationRoute", nullptr, Session::none, LeftButton::none, "", QColor(), false},
    {"Setup", "SetupRoute", nullptr, Session::none, LeftButton::none, "", QColor(), false},
    {"UnnamedRoute", "", nullptr, Session::none, LeftButton::none, "", QColor(), false},
    {"BaseByPathNoSession", "TrainRoute", "train-route/", Session::none, LeftButton::home, "homeButton", kDefault, true},
    {"BaseByNameNoSession", "BodyWeightRoute", nullptr, Session::none, LeftButton::home, "homeButton", kDefault, true},
    {"BaseWithSet", "WorkoutRoute", "/train-route/workout-route", Session::activeWithSet, LeftButton::stop,
     "stopWorkoutSessionButton", NavigationChromeController::kCyan, false},
    {"BaseWithoutSet", "InsightsRoute", "/insights-route", Session::activeWithoutSet, LeftButton::stop,
     "stopWorkoutSessionButton", NavigationChromeController::kRed, false},
    {"PushedNoSession", "SettingsRoute", "/settings-route", Session::none, LeftButton::back, "defaultLeftButton",
     kDefault, false},
    {"PushedWithSession", "ExerciseDetailRoute", nullptr, Session::activeWithSet, LeftButton::back,
     "defaultLeftButton", kDefault, false},
    {"PathOutsideBaseWinsOverName", "WorkoutRoute", "/train-route/workout-route/set-entry-route", Session::none,
     LeftButton::back, "defaultLeftButton", kDefault, false},
};

class ChromeLeftButton : public ::testing::TestWithParam<LeftCase> {};

}  // namespace

TEST_P(ChromeLeftButton, FollowsRouteAndSession) {
    const LeftCase &c = GetParam();
    Chrome t;
    t.setSession(c.session);
    t.navigation.updateRoute(c.matchedPath ? std::optional<QString>(c.matchedPath) : std::nullopt, c.route);
    EXPECT_EQ(t.chrome.leftButton(), c.button);
    EXPECT_EQ(t.chrome.leftButtonKey(), QString(c.key));
    if (c.background.isValid()) {
        EXPECT_EQ(t.chrome.leftButtonBackground(), c.background);
    }
    EXPECT_EQ(t.chrome.rightButtonVisible(), c.compass);
    EXPECT_EQ(t.chrome.rightButtonKey(), c.compass ? QStringLiteral("compassButton") : QString());
    EXPECT_EQ(t.chrome.pillVisible(), c.session != Session::none);
}
INSTANTIATE_TEST_SUITE_P(Table, ChromeLeftButton, ::testing::ValuesIn(kLeftCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NavigationChrome, IconsColoursAndRotation) {
    Chrome t;
    t.navigation.updateRoute(QString("/settings-route"), "SettingsRoute");
    EXPECT_EQ(t.chrome.leftButtonIcon().glyph, glyph(0xF053));
    EXPECT_EQ(t.chrome.leftButtonIcon().weight, 900);
    EXPECT_EQ(t.chrome.leftButtonRotation(), 0.0);
    t.chrome.setRightToLeft(true);
    EXPECT_EQ(t.chrome.leftButtonIcon().glyph, glyph(0xF054));

    // Over a sheet the back chevron turns a quarter to point down: the right
    // one (right to left) with the clock, the left one against it.
    QSignalSpy rotation(&t.chrome, &NavigationChromeController::leftButtonRotationChanged);
    t.navigation.updateRouteType(true);
    EXPECT_EQ(t.chrome.leftButtonRotation(), 90.0);
    EXPECT_EQ(rotation.count(), 1);
    t.chrome.setRightToLeft(false);
    EXPECT_EQ(t.chrome.leftButtonIcon().glyph, glyph(0xF053));
    EXPECT_EQ(t.chrome.leftButtonRotation(), -90.0);
    t.chrome.setRightToLeft(true);
    // A sheet over a section base leaves the home button upright.
    t.navigation.updateRoute(QString("/body-route"), "BodyRoute");
    EXPECT_EQ(t.chrome.leftButton(), LeftButton::home);
    EXPECT_EQ(t.chrome.leftButtonRotation(), 0.0);
    EXPECT_EQ(t.chrome.leftButtonIcon().glyph, glyph(0xE3AF));

    // The stop colour follows the first logged set; the pill its clock.
    t.session.start(false);
    EXPECT_EQ(t.chrome.leftButtonIcon().glyph, glyph(0xF04D));
    EXPECT_EQ(t.chrome.leftButtonBackground(), NavigationChromeController::kRed);
    QSignalSpy colour(&t.chrome, &NavigationChromeController::leftButtonBackgroundChanged);
    QSignalSpy key(&t.chrome, &NavigationChromeController::leftButtonKeyChanged);
    t.session.setLoggedSet(true);
    EXPECT_EQ(t.chrome.leftButtonBackground(), NavigationChromeController::kCyan);
    EXPECT_EQ(t.chrome.leftButtonBorder(), ColorBrightness::lighten(NavigationChromeController::kCyan, 0.05));
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(key.count(), 0);   // the same button: no slide
    t.session.setDuration("00:42");
    EXPECT_EQ(t.chrome.pillText(), "00:42");
}

TEST(NavigationChrome, SlideDistances) {
    Chrome t;
    t.navigation.updateRoute(QString("/train-route"), "TrainRoute");   // none -> home
    EXPECT_EQ(t.chrome.leftSlideFrom(), -2.0);
    t.session.start(true);                                              // home -> stop
    EXPECT_EQ(t.chrome.leftSlideFrom(), -1.0);
    t.chrome.setRightToLeft(true);
    EXPECT_EQ(t.chrome.leftSlideFrom(), 1.0);
    EXPECT_EQ(t.chrome.rightSlideFrom(), -2.0);
    t.navigation.updateRoute(QString("/settings-route"), "SettingsRoute");   // stop -> back
    EXPECT_EQ(t.chrome.leftSlideFrom(), 2.0);
}

namespace {
struct PieCase {
    const char *name;
    const char *path;
    std::vector<QString> ids;
};
void PrintTo(const PieCase &c, std::ostream *os) { *os << c.name; }
const PieCase kPieCases[] = {
    {"NoPath", "", {"settings", "support", "nutrition", "insights", "workout"}},
    {"Train", "/train-route/workout-route", {"settings", "support", "nutrition", "insights"}},
    {"Nutrition", "/nutrition-route/meals-route", {"settings", "support", "insights", "workout"}},
    {"Insights", "/insights-route/charts-route", {"settings", "support", "nutrition", "workout"}},
    {"Body", "/body-route", {"settings", "support", "nutrition", "insights", "workout"}},
};
class ChromePie : public ::testing::TestWithParam<PieCase> {};

std::vector<QString> ids(const std::vector<PieMenuAction> &actions) {
    std::vector<QString> out;
    for (const auto &a : actions) out.push_back(a.actionId);
    return out;
}
}  // namespace

TEST_P(ChromePie, ActionsAndArc) {
    const PieCase &c = GetParam();
    for (const bool rtl : {false, true}) {
        const auto actions = NavigationChromeController::pieActionsFor(c.path, rtl);
        EXPECT_EQ(ids(actions), c.ids);
        ASSERT_FALSE(actions.empty());
        EXPECT_DOUBLE_EQ(actions.back().angle, rtl ? 0.0 : 90.0);
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const PieMenuAction &a = actions[i];
            EXPECT_NEAR(std::hypot(a.offsetX, a.offsetY), 140.0, 1e-9);
            if (i + 1 == actions.size()) continue;
            // Against the clock from the anchor, neighbours one button plus 10 apart.
            const PieMenuAction &b = actions[i + 1];
            EXPECT_GT(a.angle, b.angle);
            EXPECT_NEAR(std::hypot(a.offsetX - b.offsetX, a.offsetY - b.offsetY), 56.0 + 10.0, 1e-9);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Table, ChromePie, ::testing::ValuesIn(kPieCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(NavigationChrome, PieGeometryOnScreen) {
    const auto ltr = NavigationChromeController::pieActionsFor("", false);
    // The last action straight up, the first beyond the left.
    EXPECT_NEAR(ltr.back().offsetX, 0.0, 1e-9);
    EXPECT_NEAR(ltr.back().offsetY, -140.0, 1e-9);
    EXPECT_LT(ltr.front().offsetX, -100.0);
    const auto rtl = NavigationChromeController::pieActionsFor("", true);
    EXPECT_NEAR(rtl.back().offsetX, 140.0, 1e-9);
    EXPECT_NEAR(rtl.back().offsetY, 0.0, 1e-9);
    EXPECT_EQ(ltr[0].title, "Settings");
    EXPECT_EQ(ltr[2].title, "Nutrition Plan");
    EXPECT_EQ(ltr[4].icon.size, 20);
    EXPECT_EQ(ltr[4].icon.glyph, glyph(0xF44B));
}

TEST(NavigationChrome, PieModelKeepsRowsAndFollowsLanguage) {
    Chrome t;
    PieMenuActionsModel *model = t.chrome.pieActions();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 5);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    t.navigation.updatePath("/train-route/workout-route");
    EXPECT_EQ(ids(model->rows()), (std::vector<QString>{"settings", "support", "nutrition", "insights"}));
    t.navigation.updatePath("/nutrition-route");
    EXPECT_EQ(ids(model->rows()), (std::vector<QString>{"settings", "support", "insights", "workout"}));
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    // Opened at a press point; the pointer over a button hovers it, letting
    // go there runs it.
    t.chrome.openPie(300, 700);
    EXPECT_TRUE(t.chrome.pieOpen());
    const PieMenuAction support = model->rows()[1];
    EXPECT_DOUBLE_EQ(support.buttonX, 300 + support.offsetX - 28);
    EXPECT_DOUBLE_EQ(support.buttonY, 700 + support.offsetY - 28);
    t.chrome.hoverPie(300, 700);   // the centre: nothing
    EXPECT_EQ(t.chrome.hoveredPieAction(), QString());
    EXPECT_FALSE(t.chrome.releasePie());
    EXPECT_TRUE(t.chrome.pieOpen());
    t.chrome.hoverPie(300 + support.offsetX + 20, 700 + support.offsetY);
    EXPECT_EQ(t.chrome.hoveredPieAction(), "support");
    EXPECT_EQ(t.chrome.pieTooltip(), "Support");
    EXPECT_EQ(model->rows()[1].buttonColor, NavigationChromeController::kHoverBlue);
    EXPECT_EQ(model->rows()[0].buttonColor, t.chrome.pieActionColor());
    EXPECT_TRUE(t.chrome.releasePie());
    EXPECT_FALSE(t.chrome.pieOpen());
    EXPECT_EQ(t.feedback.questions, 1);

    // Titles are read from the catalogue of the language switched to. (The
    // catalogue data holds English texts only so far, so they read the same.)
    setAppLocale(AppLocale::fromName(u"de"));
    EXPECT_EQ(model->data(model->index(0), PieMenuActionsModel::TitleRole).toString(),
              lookupAppLocalizations(AppLocale::fromName(u"de")).settings());
    setAppLocale(AppLocale::fromName(u"en_US"));
    EXPECT_EQ(model->data(model->index(0), PieMenuActionsModel::TitleRole).toString(), "Settings");
}

// A support chat that only records shows nothing: its action is drawn
// disabled, takes no hover and asks nothing when released or run.
TEST(NavigationChrome, SupportIsOffWhileTheSupportChatShowsNothing) {
    Chrome t;
    t.feedback.chatShown = false;
    t.navigation.updatePath("/body-route");
    PieMenuActionsModel *model = t.chrome.pieActions();
    ASSERT_EQ(ids(model->rows())[1], "support");
    EXPECT_FALSE(model->data(model->index(1), PieMenuActionsModel::EnabledRole).toBool());
    EXPECT_TRUE(model->data(model->index(0), PieMenuActionsModel::EnabledRole).toBool());
    t.chrome.openPie(300, 700);
    const PieMenuAction support = model->rows()[1];
    t.chrome.hoverPie(300 + support.offsetX, 700 + support.offsetY);
    EXPECT_EQ(t.chrome.hoveredPieAction(), QString());
    EXPECT_FALSE(t.chrome.releasePie());
    t.chrome.triggerPieAction("support");
    EXPECT_EQ(t.feedback.questions, 0);
}

TEST(NavigationChrome, PressesReachNavigation) {
    Chrome t;
    t.navigation.updateRoute(QString("/train-route"), "TrainRoute");
    t.chrome.pressLeftButton();   // home
    EXPECT_EQ(t.navigation.state().currentTabRoute, QString("none"));
    t.chrome.triggerPieAction("support");
    EXPECT_EQ(t.feedback.questions, 1);
}

// The stop flow.

namespace {
constexpr router::RouteRow kRows[] = {
    {"root", "HomeRoute", nullptr, router::RouteKind::plain, nullptr, true, false, router::RouteMeta::none,
     router::ChildHost::none, "P", nullptr, router::ArgsRule::none},
    {"root", "CompleteWorkoutConfirmationRoute", nullptr, router::RouteKind::bottomSheet, nullptr, false, false,
     router::RouteMeta::bottomSheet, router::ChildHost::none, "P", "CompleteWorkoutConfirmationRouteArgs",
     router::ArgsRule::required},
};

class RootKey : public RootNavigatorHandle {
public:
    router::StackRouter *mountedRouter() const override { return router; }
    router::StackRouter *router = nullptr;
};

class StopFlow : public ::testing::Test {
protected:
    StopFlow() {
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(sharedPrefs().init());
        awaitTask(router.start());
        key.router = &router;
        navigation.updateRoute(QString("/train-route/workout-route"), "WorkoutRoute");
    }
    ~StopFlow() override { SharedPrefs::resetForTests(); }

    // Presses stop and returns the confirm action the sheet was given.
    std::optional<router::RouteCallback<QCoro::Task<void>()>> pressStopAndTakeAction() {
        chrome.pressLeftButton();
        QCoreApplication::processEvents();
        const router::ActiveRoute *top = router.top();
        if (!top || top->name() != "CompleteWorkoutConfirmationRoute") {
            ADD_FAILURE() << "no confirmation sheet";
            return std::nullopt;
        }
        const router::RouteArgsPtr args = top->args();
        return router::argsAs<router::CompleteWorkoutConfirmationRouteArgs>(args)->onFinished;
    }

    QTemporaryDir dir;
    router::PageRegistry pages;
    router::StackRouter router{[] { return router::buildRouteList(kRows, QStringLiteral("root"), nullptr); }, {},
                               &pages};
    RootKey key;
    Chrome t{&router, &key};
    Events &events = t.events;
    NavigationCubit &navigation = t.navigation;
    FakeWorkoutSession &session = t.session;
    FakeCoach &coach = t.coach;
    NavigationChromeController &chrome = t.chrome;
};
}  // namespace

TEST_F(StopFlow, WithoutSetEndsAtOnceUnsaved) {
    session.start(false);
    ASSERT_EQ(chrome.leftButton(), LeftButton::stop);
    chrome.pressLeftButton();
    QCoreApplication::processEvents();
    EXPECT_THAT(events, ElementsAre("finish save=0 send=0"));
    EXPECT_EQ(router.depth(), 1);   // no sheet
    EXPECT_EQ(chrome.leftButton(), LeftButton::home);
}

TEST_F(StopFlow, ConfirmSavesSendsAndHandsTheCopyToTheCoach) {
    session.start(true, "Push day");
    const auto item = session.item;
    auto action = pressStopAndTakeAction();
    ASSERT_TRUE(action);
    EXPECT_TRUE(events.empty());   // nothing before the user confirms
    awaitTask((*action)());
    EXPECT_THAT(events, ElementsAre("overlay loading Loading", "finish save=1 send=1", "overlay dismissed",
                                    "coach completed"));
    ASSERT_TRUE(coach.completedWorkout);
    EXPECT_NE(coach.completedWorkout, session.running);   // a copy taken at the press
    EXPECT_EQ(coach.completedWorkout->name, QString("Push day"));
    EXPECT_EQ(coach.completedSession, item);
}

TEST_F(StopFlow, StoredChoiceNotToSend) {
    sharedPrefs().setBool("SendWorkoutToHealthKit", false);
    session.start(true);
    auto action = pressStopAndTakeAction();
    ASSERT_TRUE(action);
    awaitTask((*action)());
    EXPECT_THAT(events, ::testing::Contains("finish save=1 send=0"));
}

TEST_F(StopFlow, FailedFinishHidesTheOverlayAndPassesTheFailureOn) {
    session.start(true);
    session.failFinish = true;
    auto action = pressStopAndTakeAction();
    ASSERT_TRUE(action);
    EXPECT_THROW(awaitTask((*action)()), std::runtime_error);
    EXPECT_THAT(events, ElementsAre("overlay loading Loading", "finish save=1 send=1", "overlay dismissed"));
    EXPECT_FALSE(coach.completedWorkout);
}

}  // namespace navigation_chrome_controller_test
