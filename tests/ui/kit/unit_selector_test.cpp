// The unit selector: the selected unit's look, the callback before the
// haptic (also for the unit already chosen), and the sync button only when
// asked for.

#include "ui/unit_selector_controller.h"

#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unit_selector_test {

using korvella::HapticImpact;
using korvella::RecordingHaptics;
using korvella::UnitSelectorController;
using korvella::test::ViewHarness;

TEST(UnitSelectorController, ImperialShowsTheCheckAndTheAccent) {
    UnitSelectorController c;
    c.setUnitSystem(1);
    EXPECT_EQ(c.imperialBackground(), QColor(0x00, 0x7A, 0xFF));
    EXPECT_FALSE(c.imperialIcon().glyph.isEmpty());
    EXPECT_DOUBLE_EQ(c.imperialScale(), 1.03);
    EXPECT_EQ(c.metricBackground(), QColor::fromRgbF(1, 1, 1, 0.12f));
    EXPECT_TRUE(c.metricIcon().glyph.isEmpty());
    EXPECT_DOUBLE_EQ(c.metricScale(), 1.0);
}

// A haptics double that notes its impacts in the same log as the callback.
class LoggingHaptics : public korvella::Haptics {
public:
    explicit LoggingHaptics(std::vector<std::string> &log) : log_(log) {}
    void impact(HapticImpact strength) override { log_.push_back("haptic:" + korvella::hapticImpactName(strength).toStdString()); }
    void selectionClick() override { log_.push_back("click"); }

private:
    std::vector<std::string> &log_;
};

TEST(UnitSelectorController, CallsBackBeforeTheHapticEvenForTheSelectedUnit) {
    std::vector<std::string> log;
    LoggingHaptics haptics(log);
    UnitSelectorController c;
    c.setHaptics(&haptics);
    QObject::connect(&c, &UnitSelectorController::unitChosen, [&](int u) { log.push_back("unit:" + std::to_string(u)); });
    c.choose(1);
    c.choose(0);
    c.choose(0);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "unit:1");
    EXPECT_EQ(log[1].rfind("haptic:", 0), 0u);
    EXPECT_EQ(log[4], "unit:0");
    EXPECT_EQ(c.unitSystem(), 0);  // no state of its own
}

TEST(UnitSelectorView, SyncButtonOnlyWhenAskedAndTapsReachTheOwner) {
    korvella::IconFonts::ensureLoaded();  // as start-up does
    ViewHarness h;
    ASSERT_TRUE(h.loadSource(R"(
        import QtQuick
        import Korvella
        Item {
            width: 360; height: 200
            property alias selector: selector
            property var chosen: []
            property int syncs: 0
            UnitSelector {
                id: selector
                objectName: "selector"
                width: parent.width
                unitSystem: 1
                onUnitChanged: unit => { parent.chosen = parent.chosen.concat([unit]); unitSystem = unit }
                onHealthSync: parent.syncs += 1
            }
        })"));
    EXPECT_FALSE(h.isVisible(QStringLiteral("healthSyncButton")));
    RecordingHaptics haptics;
    h.item(QStringLiteral("selector"))->property("controller").value<UnitSelectorController *>()->setHaptics(&haptics);
    h.click(QStringLiteral("metricUnitButton"));
    EXPECT_EQ(h.root()->property("chosen").toList(), QVariantList{0});
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    h.item(QStringLiteral("selector"))->setProperty("showHealthSync", true);
    EXPECT_TRUE(h.isVisible(QStringLiteral("healthSyncButton")));
    h.click(QStringLiteral("healthSyncButton"));
    EXPECT_EQ(h.root()->property("syncs").toInt(), 1);
    h.screenshot(QStringLiteral("unit_selector"));
}

}  // namespace unit_selector_test
