// The weight hero (trend mode, with its goal ring) and three glass cards
// over a body-page background, drawn with the OpenGL scene graph (the frost
// needs it), left to right and right to left, for a person to look at.

#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_hero_model.h"
#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/cubit/weight/weight_time_range_pills.h"
#include "l10n/translations.h"
#include "support/fake_record_texts.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test::weight_screenshots_gl_test {
namespace {

// A stand-in of the body page: its dark background with a few bright shapes
// (so the frost shows), blurred once beneath it for the cards.
const QByteArray kPage = R"(
import QtQuick
import Korvella
Item {
    id: page
    width: 390; height: 844
    required property weightHero hero
    required property WeightTimeRangePills pills
    property bool rtl: false
    LayoutMirroring.enabled: rtl
    LayoutMirroring.childrenInherit: true
    BodyBackdrop.blurred: blurred

    BodyBackdropBlur { id: blurred; anchors.fill: parent; source: background }
    Item {
        id: background
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#1A1A3E" }
                GradientStop { position: 1; color: "#0D0D24" }
            }
        }
        Rectangle { x: 40; y: 300; width: 160; height: 160; radius: 80; color: "#5E5CE6" }
        Rectangle { x: 230; y: 420; width: 120; height: 120; radius: 60; color: "#FF375F" }
        Rectangle { x: 90; y: 610; width: 220; height: 90; radius: 45; color: "#30D158" }
    }
    Column {
        x: 16; y: 40
        width: parent.width - 32
        spacing: 14
        WeightHeroSection { width: parent.width; hero: page.hero }
        TimeRangePills { width: parent.width; pills: page.pills; selectedRange: 1 }
        Repeater {
            model: ["Weekly rate", "Lowest", "Highest"]
            delegate: BodyGlassCard {
                required property string modelData
                required property int index
                width: parent.width
                height: 110
                borderRadius: index === 0 ? 20 : 16
                Column {
                    anchors.left: parent.left
                    spacing: 6
                    Text { text: modelData; color: Qt.rgba(1, 1, 1, 0.6); font.pixelSize: 13 }
                    Text { text: ["-0.4 kg / wk", "74.8 kg", "82.1 kg"][index]; color: "white"; font.pixelSize: 24; font.bold: true }
                }
            }
        }
    }
}
)";

TEST(WeightScreenshots, TheHeroAndGlassCardsOverTheBodyBackground) {
    LocalZone zone{"Europe/Berlin"};
    VirtualTime time(local(2025, 3, 20, 10));
    time.install();
    FakeRecordTexts texts;
    auto metrics = UserBodyMetrics::create();
    const double values[] = {82.1, 81.6, 81.2, 80.9, 80.1, 79.6, 79.0, 78.4, 77.9, 77.5};
    for (int i = 0; i < 10; ++i) metrics->weightHistory.push_back(kg(values[i], time.now().addDays(3 * (i - 9))));
    metrics->targetWeight = kg(72, time.now());
    const BodyWeightState state = computeBodyWeightState({.metrics = metrics, .now = time.now()}).state;
    const WeightHero hero = WeightHeroModel::compute(state, UnitSystem::metric, Translations());
    ASSERT_TRUE(hero.trendMode);
    ASSERT_TRUE(hero.showRing);

    RecordingHaptics haptics;
    WeightTimeRangePills pills(haptics, [](WeightTimeRange) {});
    for (const bool rtl : {false, true}) {
        ViewHarness view;
        ASSERT_TRUE(view.loadSource(kPage, {{QStringLiteral("hero"), QVariant::fromValue(hero)},
                                            {QStringLiteral("pills"), QVariant::fromValue(&pills)},
                                            {QStringLiteral("rtl"), rtl}}));
        view.resize(390, 844);
        ASSERT_TRUE(view.waitUntil([&] { return view.window()->isExposed(); }));
        QQuickItem *card = view.item(QStringLiteral("bodyGlassCard"));
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->property("frosted").toBool());  // drawn with its backdrop here
        QTest::qWait(300);  // a few frames: the cards take their rectangles in the backdrop each frame
        view.screenshot(rtl ? QStringLiteral("weight_hero_glass_cards_rtl") : QStringLiteral("weight_hero_glass_cards"));
    }
}

}  // namespace
}  // namespace korvella::test::weight_screenshots_gl_test
