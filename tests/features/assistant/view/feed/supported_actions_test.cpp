// The supported-actions sheet: its table against the design, the example's
// plain text as the result, the minimum extent and a tap outside closing it
// with none, the feature requests leaving it open, the quotes kept in a
// right-to-left language, and the sheet drawn on the overlay host.

#include "features/assistant/view/feed/input/supported_actions.h"

#include "core/async.h"
#include "l10n/translations.h"
#include "support/counting_feedback.h"
#include "support/locale_scopes.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"
#include "ui/overlay_sheet_host.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace supported_actions_test {

using namespace korvella;

class FeatureRequests : public korvella::test::CountingFeedback {
public:
    void showFeatureRequests() override { ++requests; }
    int requests = 0;
};

TEST(SupportedActions, TheTableInOrder) {
    const AppLocalizations &l = Translations();
    struct Row {
        const char *title;
        QColor accent;
        int examples;
        const char *firstExample;
    };
    const Row rows[] = {
        {"Ask Anything", QColor(0x007AFF), 3, "What foods build muscle?"},
        {"Build Workouts", QColor(0xFF9500), 3, "Create a quick home workout"},
        {"Nutrition Tracking", QColor(0x34C759), 3, "I had oatmeal and a banana"},
        {"Workout History Chat", QColor(0xAF52DE), 4, "When was my last workout?"},
        {"Smart Coaching", QColor(0x5AC8FA), 4, "Am I plateauing on bench?"},
        {"Progress & Stats", QColor(0xFFCC00), 4, "How was my week?"},
        {"Health & Body", QColor(0xFF2D55), 4, "Give me my daily briefing"},
        {"Image & Video Analysis", QColor(0x5856D6), 2, "Check my squat form"},
    };
    const auto &table = supportedActionCategories();
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ((l.*table[i].title)(), QString::fromUtf8(rows[i].title)) << i;
        EXPECT_EQ(table[i].accent, rows[i].accent) << i;
        ASSERT_EQ(int(table[i].examples.size()), rows[i].examples) << i;
        EXPECT_EQ((l.*table[i].examples.front())(), QString::fromUtf8(rows[i].firstExample)) << i;
    }
    EXPECT_EQ((l.*table[2].description)(), QStringLiteral("Log food & manage calorie goals"));
    SupportedActionsSheetModel model(nullptr, [](std::optional<QString>) {});
    const QVariantMap first = model.categories().front().toMap();
    QColor soft(0x007AFF);
    soft.setAlphaF(0.15f);
    EXPECT_EQ(first.value(QStringLiteral("iconBackground")).value<QColor>(), soft);
    EXPECT_FALSE(model.canRequestAction());  // no feedback service: the button is disabled
}

TEST(SupportedActions, ResultsOfEachWayOut) {
    FeatureRequests feedback;
    std::vector<std::optional<QString>> results;
    const auto record = [&](std::optional<QString> r) { results.push_back(std::move(r)); };
    SupportedActionsSheetModel chosen(&feedback, record);
    chosen.requestAction();  // the board opens; the sheet stays open
    EXPECT_EQ(feedback.requests, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(chosen.onExtent(0.7));
    EXPECT_TRUE(results.empty());
    const QVariantMap example =
        chosen.categories().front().toMap().value(QStringLiteral("examples")).toList().front().toMap();
    EXPECT_EQ(example.value(QStringLiteral("shown")).toString(), QStringLiteral("\u201CWhat foods build muscle?\u201D"));
    chosen.chooseExample(example.value(QStringLiteral("text")).toString());
    chosen.dismiss();  // already closed: nothing more
    SupportedActionsSheetModel dragged(&feedback, record);
    EXPECT_TRUE(dragged.onExtent(0.5));
    SupportedActionsSheetModel outside(&feedback, record);
    outside.dismiss();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], QStringLiteral("What foods build muscle?"));
    EXPECT_FALSE(results[1].has_value());
    EXPECT_FALSE(results[2].has_value());
}

TEST(SupportedActions, RightToLeftKeepsTheTwoQuotes) {
    korvella::test::AppLocaleScope arabic(QStringLiteral("ar"));
    SupportedActionsSheetModel model(nullptr, [](std::optional<QString>) {});
    for (const QVariant &category : model.categories()) {
        for (const QVariant &example : category.toMap().value(QStringLiteral("examples")).toList()) {
            const QString shown = example.toMap().value(QStringLiteral("shown")).toString();
            const QString text = example.toMap().value(QStringLiteral("text")).toString();
            EXPECT_EQ(shown, QChar(0x201C) + text + QChar(0x201D));
            EXPECT_FALSE(text.contains(QChar(0x201C)));
        }
    }
}

TEST(SupportedActionsSheet, OpensOnTheOverlayAndGivesTheTappedExample) {
    IconFonts::ensureLoaded();
    OverlaySheetHost host;
    FeatureRequests feedback;
    std::optional<std::optional<QString>> result;
    runDetached([&]() -> QCoro::Task<void> {
        auto chosen = co_await showSupportedActions(&host, &feedback);
        result.emplace(std::move(chosen));
    });
    ASSERT_TRUE(host.showing());
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    width: 390; height: 844
    required property OverlaySheetHost host
    OverlaySheet { anchors.fill: parent; host: parent.host }
})",
                                {{QStringLiteral("host"), QVariant::fromValue(&host)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("exampleChip")) != nullptr; }));
    ASSERT_TRUE(view.waitUntil([&] {
        auto *sheet = view.item(QStringLiteral("supportedActionsSheet"));
        QQuickItem *body = view.item(QStringLiteral("overlaySheetBody"));
        return sheet && sheet->height() > 0.8 * 844 && body && std::abs(body->y()) < 0.5;
    }));
    view.screenshot(QStringLiteral("supported_actions"));
    QQuickItem *chip = view.item(QStringLiteral("exampleChip"));
    QMetaObject::invokeMethod(chip, "clicked");
    ASSERT_TRUE(view.waitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, QStringLiteral("What foods build muscle?"));
    EXPECT_FALSE(host.showing());

    // A tap outside: no result.
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("exampleChip")) == nullptr; }));
    result.reset();
    runDetached([&]() -> QCoro::Task<void> {
        auto chosen = co_await showSupportedActions(&host, &feedback);
        result.emplace(std::move(chosen));
    });
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *body = view.item(QStringLiteral("overlaySheetBody"));
        return view.item(QStringLiteral("supportedActionsOutside")) != nullptr && body && std::abs(body->y()) < 0.5;
    }));
    view.clickAt(QPointF(195, 40));
    ASSERT_TRUE(view.waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(feedback.requests, 0);
}

TEST(SupportedActionsSheet, RightToLeftPicture) {
    korvella::test::AppLocaleScope arabic(QStringLiteral("ar"));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    IconFonts::ensureLoaded();
    OverlaySheetHost host;
    runDetached([&]() -> QCoro::Task<void> { co_await showSupportedActions(&host, nullptr); });
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    width: 390; height: 844
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    required property OverlaySheetHost host
    OverlaySheet { anchors.fill: parent; host: parent.host }
})",
                                {{QStringLiteral("host"), QVariant::fromValue(&host)}}));
    const bool shown = view.waitUntil([&] {
        QQuickItem *body = view.item(QStringLiteral("overlaySheetBody"));
        return view.item(QStringLiteral("exampleChip")) != nullptr && body && std::abs(body->y()) < 0.5;
    });
    if (shown) view.screenshot(QStringLiteral("supported_actions_rtl"));
    host.maybePop();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(shown);
}

}  // namespace supported_actions_test
