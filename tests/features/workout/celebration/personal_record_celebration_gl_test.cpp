// The celebration drawn with the OpenGL scene graph (xvfb-run): confetti
// bursts from the top centre, the record bar sliding in with its card, and
// the card captured from the scene for sharing, left to right and mirrored.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/workout/cubit/personal_record_celebration.h"
#include "platform/apple/haptics.h"
#include "support/fake_record_texts.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>

namespace korvella::test::personal_record_celebration_gl_test {
namespace {

constexpr char kScreen[] = R"(
import QtQuick
import Korvella
Rectangle {
    id: w
    color: "#2D2D68"
    required property PersonalRecordCelebration celebration
    property bool rtl: false
    LayoutMirroring.enabled: w.rtl
    LayoutMirroring.childrenInherit: true
    Rectangle { objectName: "pageBelow"; x: 20; y: 600; width: 100; height: 100; color: "#1E213E"
        TapHandler { onTapped: parent.color = "red" } }
    PersonalRecordCelebrationView { anchors.fill: parent; celebration: w.celebration }
}
)";

// Items of the particle view that are confetti pieces drawn now.
int visibleConfetti(QQuickItem *root) {
    int count = 0;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (item->metaObject()->className() == QByteArray("QQuickItemParticle")) {
            for (QQuickItem *piece : item->childItems())
                if (piece->isVisible() && piece->opacity() > 0) ++count;
            return;
        }
        for (QQuickItem *child : item->childItems()) walk(child);
    };
    walk(root);
    return count;
}

TEST(PersonalRecordCelebrationGl, ConfettiAndTheBarOverThePage) {
    auto set = ExerciseStandardSet::create();
    set->setTrackedValue(TrackedValue::fromValueAndUnit(100, UnitKilograms::instance()));
    set->setReps(8);
    set->setLogged = true;
    ASSERT_TRUE(IconFonts::ensureLoaded());
    RecordingHaptics haptics;
    FakeRecordTexts texts;
    for (const bool rtl : {false, true}) {
        PersonalRecordBarController::Services services;
        services.haptics = &haptics;
        PersonalRecordCelebration celebration(services);
        ViewHarness view;
        view.resize(390, 844);
        ASSERT_TRUE(view.loadSource(kScreen, {{QStringLiteral("celebration"), QVariant::fromValue(&celebration)},
                                              {QStringLiteral("rtl"), rtl}}));
        celebration.showPersonalRecordBar(
            RecordsMap{{SetFieldType::weight, true}, {SetFieldType::reps, true}}, set, UnitSystem::metric);
        for (int i = 0; i < 3; ++i) celebration.launchConfetti();
        ASSERT_TRUE(view.waitUntil([&] { return visibleConfetti(view.window()->contentItem()) > 0; }));
        EXPECT_LE(visibleConfetti(view.window()->contentItem()), 150);
        if (!rtl) view.screenshot(QStringLiteral("personal_record_confetti"));

        // The bar slides in to 10 from the top over a second.
        QQuickItem *box = view.item(QStringLiteral("personalRecordBarBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_LT(box->y(), 10);
        ASSERT_TRUE(view.waitUntil([&] { return std::abs(box->y() - 10) < 0.5; }, 3000));
        EXPECT_EQ(view.text(QStringLiteral("personalRecordTitle")), QStringLiteral("New Record!"));
        EXPECT_EQ(view.text(QStringLiteral("personalRecordSubtitle")),
                  QStringLiteral("You have set a new Weight. and Reps record on this exercise!"));
        EXPECT_NE(view.item(QStringLiteral("personalRecordRow1")), nullptr);
        QQuickItem *card = view.item(QStringLiteral("personalRecordCard"));
        ASSERT_NE(card, nullptr);
        EXPECT_NEAR(card->width(), 0.85 * 390, 0.5);
        view.screenshot(rtl ? QStringLiteral("personal_record_bar_rtl") : QStringLiteral("personal_record_bar"));

        // The confetti lets taps through to the page below.
        QQuickItem *below = view.item(QStringLiteral("pageBelow"));
        view.clickAt(below->mapToScene(QPointF(50, 50)));
        EXPECT_EQ(below->property("color").value<QColor>(), QColor(Qt::red));

        // The card as the share captures it: the scene's pixels of the card.
        QSharedPointer<QQuickItemGrabResult> grab = card->grabToImage();
        ASSERT_TRUE(grab);
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        ASSERT_TRUE(view.waitUntil([&] { return !ready.isEmpty(); }));
        const QImage image = grab->image();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(image.width() / 2, 3), QColor(QStringLiteral("#FFEE58")));

        // Swiped up, it slides out and is gone.
        QQuickItem *grip = view.item(QStringLiteral("personalRecordGrip"));
        QPoint at = grip->mapToScene(QPointF(grip->width() / 2, grip->height() / 2)).toPoint();
        QTest::mousePress(view.window(), Qt::LeftButton, {}, at);
        for (int step = 0; step < 15; ++step) {
            at.ry() -= 15;
            QTest::mouseMove(view.window(), at, 16);
        }
        QTest::mouseRelease(view.window(), Qt::LeftButton, {}, at, 16);
        EXPECT_LT(box->y(), 0);
        ASSERT_TRUE(view.waitUntil([&] { return celebration.bar() == nullptr; }, 3000));
        ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("personalRecordBarBox")) == nullptr; }));
    }
}

}  // namespace
}  // namespace korvella::test::personal_record_celebration_gl_test
