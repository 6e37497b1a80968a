// The foreground/background source: which application states move the app
// between the two sides, that each side is reported once, and that the
// desktop source follows the running application.

#include "platform/device/app_state_source.h"

#include "support/qt_printers.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app_state_source_test {

using korvella::AppStateSource;

namespace {

struct SideCase {
    const char *name;
    std::vector<Qt::ApplicationState> states;
    std::vector<bool> events;  // foreground (true) or background (false), in order
    bool foregroundAfter;
};
void PrintTo(const SideCase &c, std::ostream *os) { *os << c.name; }

const SideCase kSideCases[] = {
    {"HiddenGoesToTheBackground", {Qt::ApplicationHidden}, {false}, false},
    {"SuspendedGoesToTheBackground", {Qt::ApplicationSuspended}, {false}, false},
    {"InactiveAloneChangesNothing", {Qt::ApplicationInactive}, {}, true},
    {"ActiveWhileInFrontChangesNothing", {Qt::ApplicationInactive, Qt::ApplicationActive}, {}, true},
    {"HiddenThenSuspendedIsOneBackground", {Qt::ApplicationHidden, Qt::ApplicationSuspended}, {false}, false},
    {"InactiveInTheBackgroundStaysThere",
     {Qt::ApplicationHidden, Qt::ApplicationInactive}, {false}, false},
    {"BackAndForth",
     {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationInactive, Qt::ApplicationActive,
      Qt::ApplicationSuspended, Qt::ApplicationActive},
     {false, true, false, true}, true},
};

class AppStateSides : public ::testing::TestWithParam<SideCase> {};

}  // namespace

TEST_P(AppStateSides, ReportEachSideOnce) {
    const SideCase &c = GetParam();
    AppStateSource source;
    EXPECT_TRUE(source.isForeground());
    std::vector<bool> events;
    std::vector<Qt::ApplicationState> states;
    QObject::connect(&source, &AppStateSource::foregroundChanged, [&](bool f) {
        EXPECT_EQ(source.isForeground(), f) << "the state is current when the event arrives";
        events.push_back(f);
    });
    QObject::connect(&source, &AppStateSource::applicationStateChanged,
                     [&](Qt::ApplicationState s) { states.push_back(s); });
    for (Qt::ApplicationState s : c.states) source.applyApplicationState(s);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(source.isForeground(), c.foregroundAfter);
    EXPECT_EQ(states, c.states) << "every change of the application state is passed on";
    EXPECT_EQ(source.applicationState(), c.states.back());
}

INSTANTIATE_TEST_SUITE_P(Table, AppStateSides, ::testing::ValuesIn(kSideCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AppStateSource, TheSameStateTwiceIsOneChange) {
    AppStateSource source;
    int changes = 0;
    QObject::connect(&source, &AppStateSource::applicationStateChanged, [&] { ++changes; });
    source.applyApplicationState(Qt::ApplicationHidden);
    source.applyApplicationState(Qt::ApplicationHidden);
    EXPECT_EQ(changes, 1);
}

TEST(DesktopAppStateSource, FollowsTheRunningApplication) {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    korvella::DesktopAppStateSource source;
    EXPECT_EQ(source.applicationState(), QGuiApplication::applicationState()) << "starts from the application's state";
    std::vector<bool> events;
    QObject::connect(&source, &AppStateSource::foregroundChanged, [&](bool f) { events.push_back(f); });
    Q_EMIT app->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_FALSE(source.isForeground());
    Q_EMIT app->applicationStateChanged(Qt::ApplicationInactive);
    Q_EMIT app->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(source.isForeground());
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
}

}  // namespace app_state_source_test
