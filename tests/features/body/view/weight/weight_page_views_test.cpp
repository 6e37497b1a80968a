// The weight page and its sheets, headless, over the real holder and user
// service: the spinner, the empty state, the first-entry and full layouts,
// the bottom bar's sheets, a long press with an edit and a delete through
// simulated input, and a sheet dragged to its minimum.

#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/cubit/body_icons.h"
#include "features/body/view/weight/weight_page_model.h"
#include "features/body/view/weight/weight_sheet_models.h"
#include "l10n/translations.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "features/body/view/weight/weight_recording_route_actions.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test::weight_page_views_test {
namespace {


class WeightPageViews : public WeightPageTest {
public:
    void TearDown() override {
        view.reset();
        model.reset();
        WeightPageTest::TearDown();
    }
    bool show() {
        make();
        model = std::make_unique<WeightPageModel>(
            *cubit, WeightPageModel::Services{.users = *users, .haptics = haptics, .clock = time,
                                              .texts = Translations(), .actions = actions, .pages = pages});
        view = std::make_unique<ViewHarness>();
        if (!view->load(QStringLiteral("features/body/view/weight/BodyWeightPage.qml"),
                        {{QStringLiteral("model"), QVariant::fromValue(model.get())}}))
            return false;
        view->resize(390, 844);
        return true;
    }
    QQuickItem *shown(const QString &name) const {
        QQuickItem *i = view->item(name);
        return i && i->isVisible() ? i : nullptr;
    }
    // A press held on the item until `until` holds, then released.
    bool longPress(const QString &name, const std::function<bool()> &until) {
        QQuickItem *i = view->item(name);
        if (!i) return false;
        // The row to the middle of the window first.
        QQuickItem *list = view->item(QStringLiteral("weightSectionList"));
        const double y = i->mapToItem(list, QPointF(0, 0)).y();
        list->setProperty("contentY", list->property("contentY").toDouble() + y - 400);
        QCoreApplication::processEvents();
        const QPoint p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
        QTest::mousePress(view->window(), Qt::LeftButton, {}, p);
        const bool ok = view->waitUntil(until);
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, p);
        return ok;
    }
    std::shared_ptr<RecordingActions> actions = RecordingActions::make();
    router::PageRegistry pages;
    std::unique_ptr<WeightPageModel> model;
    std::unique_ptr<ViewHarness> view;
};

TEST_F(WeightPageViews, OnlyTheSpinnerBeforeTheFirstRefreshThenTheEmptyStateWithTheBar) {
    metrics().weight = nullptr;
    UserBodyMetricsPtr kept = users->currentUser()->bodyMetrics;
    users->currentUser()->bodyMetrics = nullptr;
    ASSERT_TRUE(show());
    EXPECT_TRUE(view->isVisible(QStringLiteral("weightSpinner")));
    EXPECT_FALSE(view->isVisible(QStringLiteral("weightBottomBar")));
    EXPECT_FALSE(view->isVisible(QStringLiteral("weightEmptyState")));
    EXPECT_FALSE(view->isVisible(QStringLiteral("weightSectionList")));

    users->currentUser()->bodyMetrics = kept;
    users->notify();
    ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("weightEmptyState")); }));
    EXPECT_FALSE(view->isVisible(QStringLiteral("weightSpinner")));
    EXPECT_TRUE(view->isVisible(QStringLiteral("weightBottomBar")));
    EXPECT_EQ(shown(QStringLiteral("weightHeroSection")), nullptr);
    EXPECT_EQ(view->text(QStringLiteral("weightEmptyTitle")), QStringLiteral("Log Weight"));
    ASSERT_TRUE(view->waitForProperty(QStringLiteral("weightEmptyState"), "opacity", 1.0));
    // The scale icon is drawn from a font that has it, not as a missing glyph's box.
    QQuickItem *icon = view->item(QStringLiteral("weightEmptyIcon"));
    ASSERT_NE(icon, nullptr);
    const QFont font = icon->property("font").value<QFont>();
    EXPECT_EQ(QFontInfo(font).family(), IconFonts::fontAwesomeFamily);
    EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(body_icons::weightScale))
        << QFontInfo(font).family().toStdString() << " " << QFontInfo(font).styleName().toStdString();
}

TEST_F(WeightPageViews, ASecondEntryBringsTheFullLayoutAndDeletingItTheFirstEntryOneBack) {
    setHistory({kg(80, time.now().addDays(-1))});
    ASSERT_TRUE(show());
    ASSERT_TRUE(view->waitUntil([&] { return shown(QStringLiteral("dayOneCelebration")) != nullptr; }));
    EXPECT_TRUE(shown(QStringLiteral("weightHeroSection")));
    EXPECT_TRUE(shown(QStringLiteral("setGoalCTA")));
    EXPECT_FALSE(view->item(QStringLiteral("weightChart")));

    users->setUserWeight(Measurement(79.6, UnitKilograms::instance()));
    ASSERT_TRUE(view->waitUntil([&] { return shown(QStringLiteral("weightChart")) != nullptr; }));
    EXPECT_TRUE(shown(QStringLiteral("timeRangePills")));
    EXPECT_TRUE(shown(QStringLiteral("statsGrid")));
    EXPECT_FALSE(view->item(QStringLiteral("dayOneCelebration")));

    model->deleteEntry(1);
    ASSERT_TRUE(view->waitUntil([&] { return shown(QStringLiteral("dayOneCelebration")) != nullptr; }));
    EXPECT_FALSE(view->item(QStringLiteral("weightChart")));
}

TEST_F(WeightPageViews, EachSheetOpensWithALightHapticAndItsRoute) {
    setHistory({kg(80, time.now())});
    ASSERT_TRUE(show());
    ASSERT_TRUE(view->waitUntil([&] { return shown(QStringLiteral("setGoalCTA")) != nullptr; }));
    view->click(QStringLiteral("logWeightButton"));
    view->click(QStringLiteral("weightSettingsButton"));
    view->click(QStringLiteral("setGoalCTA"));
    ASSERT_TRUE(view->waitUntil([&] { return actions->pushed.size() == 3; }));
    EXPECT_EQ(actions->pushed, (QStringList{QStringLiteral("LogWeightRoute"), QStringLiteral("WeightSettingsRoute"),
                                            QStringLiteral("SetWeightGoalRoute")}));
    EXPECT_EQ(haptics.count(HapticImpact::Light), 3);
}

TEST_F(WeightPageViews, ALongPressOpensTheOptionsAndEditAndDeleteGoThroughTheHolder) {
    setHistory({kg(81, time.now().addDays(-2)), kg(80, time.now().addDays(-1)), kg(79.5, time.now())});
    ASSERT_TRUE(show());
    ASSERT_TRUE(view->waitUntil([&] { return shown(QStringLiteral("timelineRow1")) != nullptr; }));
    // A plain tap does nothing.
    view->click(QStringLiteral("timelineRow1"));
    EXPECT_FALSE(view->isVisible(QStringLiteral("entryOptionsSheet")));

    ASSERT_TRUE(longPress(QStringLiteral("timelineRow1"), [&] { return view->isVisible(QStringLiteral("entryOptionsSheet")); }));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_EQ(view->text(QStringLiteral("entryOptionsSummary")), QStringLiteral("80.0 kg — Mar 19, 2025"));
    view->click(QStringLiteral("entryOptionEdit"));
    ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("editWeightDialog")); }));
    EXPECT_FALSE(view->isVisible(QStringLiteral("entryOptionsSheet")));
    EXPECT_EQ(view->property(QStringLiteral("editWeightField"), "text").toString(), QStringLiteral("80.0"));
    EXPECT_TRUE(view->property(QStringLiteral("editWeightField"), "activeFocus").toBool());

    // Letters: the dialog stays, outlined red.
    QQuickItem *field = view->item(QStringLiteral("editWeightField"));
    field->setProperty("text", QString());
    view->type(QStringLiteral("editWeightField"), QStringLiteral("abc"));
    view->click(QStringLiteral("editWeightSave"));
    EXPECT_TRUE(view->isVisible(QStringLiteral("editWeightDialog")));
    EXPECT_TRUE(model->editRefused());
    EXPECT_TRUE(view->isVisible(QStringLiteral("editWeightError")));
    EXPECT_EQ(view->text(QStringLiteral("editWeightError")), Translations().invalid_number());
    view->screenshot(QStringLiteral("weight_edit_refused"));
    field->setProperty("text", QString());
    view->type(QStringLiteral("editWeightField"), QStringLiteral("80.5"));
    EXPECT_FALSE(model->editRefused());  // edited again
    EXPECT_FALSE(view->isVisible(QStringLiteral("editWeightError")));
    view->click(QStringLiteral("editWeightSave"));
    ASSERT_TRUE(view->waitUntil([&] { return !view->isVisible(QStringLiteral("editWeightDialog")); }));
    EXPECT_DOUBLE_EQ(history()[1]->measurement->value, 80.5);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 2);  // the options, then the edit

    ASSERT_TRUE(longPress(QStringLiteral("timelineRow0"), [&] { return view->isVisible(QStringLiteral("entryOptionsSheet")); }));
    view->click(QStringLiteral("entryOptionDelete"));
    ASSERT_TRUE(view->waitUntil([&] { return view->isVisible(QStringLiteral("deleteEntryDialog")); }));
    EXPECT_EQ(view->text(QStringLiteral("deleteEntryTitle")), Translations().deleteEntry() + QStringLiteral("?"));
    EXPECT_EQ(view->text(QStringLiteral("deleteEntryMessage")), QStringLiteral("Remove 81.0 kg from your history?"));
    view->click(QStringLiteral("deleteEntryConfirm"));
    ASSERT_TRUE(view->waitUntil([&] { return !view->isVisible(QStringLiteral("deleteEntryDialog")); }));
    ASSERT_EQ(history().size(), 2u);
    EXPECT_DOUBLE_EQ(history()[0]->measurement->value, 80.5);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 4);
    EXPECT_TRUE(actions->pushed.isEmpty());  // no tap reached the bar under the sheet
}

TEST_F(WeightPageViews, ASheetDraggedToItsMinimumCloses) {
    int closes = 0;
    LogWeightModel log(WeightSheetServices{.users = *users,
                                           .haptics = haptics,
                                           .clock = time,
                                           .scheduler = time,
                                           .texts = Translations(),
                                           .close = [&closes] { ++closes; }});
    ViewHarness sheet;
    ASSERT_TRUE(sheet.load(QStringLiteral("features/body/view/weight/LogWeightPage.qml"),
                           {{QStringLiteral("model"), QVariant::fromValue(&log)}}));
    sheet.resize(390, 844);
    QQuickItem *handle = sheet.item(QStringLiteral("bottomSheetHandle"));
    ASSERT_NE(handle, nullptr);
    const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    QTest::mousePress(sheet.window(), Qt::LeftButton, {}, from);
    for (int dy = 20; dy <= 700; dy += 20) QTest::mouseMove(sheet.window(), from + QPoint(0, dy));
    QTest::mouseRelease(sheet.window(), Qt::LeftButton, {}, from + QPoint(0, 700));
    ASSERT_TRUE(sheet.waitUntil([&] { return closes == 1; }));
    EXPECT_TRUE(log.isClosed());
}

}  // namespace
}  // namespace korvella::test::weight_page_views_test
