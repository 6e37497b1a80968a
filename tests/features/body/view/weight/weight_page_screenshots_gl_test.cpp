// The weight page with 0, 1, 2 and 30 entries and its three sheets, over a
// body-page background under the OpenGL scene graph, left to right and right
// to left, for a person to look at.

#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/view/weight/reminder_settings_model.h"
#include "features/body/view/weight/weight_page_model.h"
#include "features/body/view/weight/weight_sheet_models.h"
#include "l10n/translations.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "services/notifications/fake_notification_service.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::test::weight_page_screenshots_gl_test {
namespace {

const QByteArray kFrame = R"(
import QtQuick
import Korvella
Item {
    id: page
    width: 390; height: 844
    required property var model
    required property url source
    property bool rtl: false
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    BodyBackdrop.blurred: blurred
    BodyBackdropBlur { id: blurred; anchors.fill: parent; source: background; visible: false }
    Item {
        id: background
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#2D2D68" }
        Rectangle { x: -117; y: 42; width: 351; height: 351; radius: 175; color: "#3F3F8F"; opacity: 0.8 }
        Rectangle { x: 175; y: 422; width: 312; height: 312; radius: 156; color: "#2A9D8F"; opacity: 0.35 }
    }
    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: loader.setSource(page.source, {model: page.model})
    }
}
)";

class WeightPageScreenshots : public WeightPageTest {
public:
    // With `scrolled`, a second picture of the list's end (the timeline).
    void shoot(QObject *model, const QString &qml, const QString &name, bool scrolled = false) {
        for (const bool rtl : {false, true}) {
            ViewHarness view;
            const QString source = QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/weight/") + qml;
            ASSERT_TRUE(view.loadSource(kFrame, {{QStringLiteral("model"), QVariant::fromValue(model)},
                                                 {QStringLiteral("source"), QUrl(source)},
                                                 {QStringLiteral("rtl"), rtl}}));
            view.resize(390, 844);
            ASSERT_TRUE(view.waitUntil([&] { return view.window()->isExposed(); }));
            QTest::qWait(1500);  // every section's entrance has ended
            view.screenshot(name + (rtl ? QStringLiteral("_rtl") : QStringLiteral("_ltr")));
            if (!scrolled) continue;
            QQuickItem *list = view.item(QStringLiteral("weightSectionList"));
            ASSERT_NE(list, nullptr);
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            QTest::qWait(800);
            view.screenshot(name + (rtl ? QStringLiteral("_end_rtl") : QStringLiteral("_end_ltr")));
        }
    }
    WeightPageModel &pageModel() {
        make();
        model = std::make_unique<WeightPageModel>(
            *cubit, WeightPageModel::Services{.users = *users, .haptics = haptics, .clock = time,
                                              .texts = Translations(), .actions = router::noRouteActions(),
                                              .pages = pages});
        return *model;
    }
    void TearDown() override {
        model.reset();
        WeightPageTest::TearDown();
    }
    WeightSheetServices sheetServices() {
        return WeightSheetServices{.users = *users, .haptics = haptics, .clock = time, .scheduler = time,
                                   .texts = Translations(), .close = [] {}, .health = &health, .prefs = &prefs};
    }
    router::PageRegistry pages;
    std::unique_ptr<WeightPageModel> model;
};

std::vector<TrackedValuePtr> daily(int n, const QDateTime &now) {
    std::vector<TrackedValuePtr> out;
    for (int i = 0; i < n; ++i) out.push_back(kg(84 - 0.09 * i + 0.5 * std::sin(i * 1.3), now.addDays(i - n + 1)));
    return out;
}

TEST_F(WeightPageScreenshots, PageWithNoneOneTwoAndThirtyEntries) {
    for (const int n : {0, 1, 2, 30}) {
        setHistory(daily(n, time.now()));
        if (n == 0) metrics().weight = nullptr;
        if (n == 30) metrics().targetWeight = kg(79, time.now());
        metrics().setWeightNote(QStringLiteral("2025-03-20"), QStringLiteral("After a long weekend away, a little up"));
        WeightPageModel &m = pageModel();
        ASSERT_EQ(m.showEmpty(), n == 0);
        shoot(&m, QStringLiteral("BodyWeightPage.qml"), QStringLiteral("weight_page_%1").arg(n), n >= 2);
        model.reset();
        cubit.reset();
    }
}

TEST_F(WeightPageScreenshots, TheThreeSheets) {
    setHistory(daily(30, time.now()));
    LogWeightModel log(sheetServices());
    log.setSelectedValue(log.initialValue() - 0.4);
    shoot(&log, QStringLiteral("LogWeightPage.qml"), QStringLiteral("log_weight_sheet"));
    SetWeightGoalModel goal(sheetServices());
    shoot(&goal, QStringLiteral("SetWeightGoalPage.qml"), QStringLiteral("set_goal_sheet"));
    FakeNotificationService notifications;
    ReminderSettingsModel settings(ReminderSettingsKind::weighIn(),
                                   ReminderSettingsModel::Services{.prefs = prefs, .notifications = notifications,
                                                                   .clock = time, .texts = Translations()});
    settings.setEnabled(true);
    shoot(&settings, QStringLiteral("WeightSettingsPage.qml"), QStringLiteral("weight_settings_sheet"));
}

}  // namespace
}  // namespace korvella::test::weight_page_screenshots_gl_test
