#include "features/set_entry/keyboard_fixture.h"
#include "support/locale_scopes.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QTest>

namespace workout_keyboard_view_test {

using namespace korvella;
using korvella::test::AppLocaleScope;
using korvella::test::KeyboardTest;
using korvella::test::ViewHarness;
using Entry = WorkoutKeyboardEntryType;

class KeyboardViewTest : public KeyboardTest {
protected:
    bool load(ViewHarness &view) {
        return view.load(QStringLiteral("features/set_entry/view/WorkoutKeyboardView.qml"),
                         {{QStringLiteral("cubit"), QVariant::fromValue(keyboard.get())}});
    }
    // Waits until the block has slid to where the holder's state puts it.
    bool settled(ViewHarness &view) {
        return view.waitUntil([&] {
            const QQuickItem *block = view.item(QStringLiteral("keyboardBlock"));
            const double rest = keyboard->isOpen() ? view.window()->height() - block->height() : view.window()->height();
            return qAbs(block->y() - rest) < 0.5;
        });
    }
};

TEST_F(KeyboardViewTest, IntegerPadHasABlankWhereTheDecimalKeyWouldBe) {
    ViewHarness view;
    ASSERT_TRUE(load(view));
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::reps, Entry::integer);
    ASSERT_TRUE(settled(view));
    EXPECT_TRUE(view.isVisible(QStringLiteral("padKey0")));
    EXPECT_EQ(view.text(QStringLiteral("padKey0")), QString());  // its face is the label
    EXPECT_FALSE(view.isVisible(QStringLiteral("padKey9")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("padKey11")));  // backspace
    EXPECT_FALSE(view.isVisible(QStringLiteral("startTimerKey")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("copyButton")));
    view.click(QStringLiteral("padKey4"));  // "5" replaces the selected "10"
    EXPECT_EQ(field->text(), QStringLiteral("5"));
    view.click(QStringLiteral("incrementKey"));
    EXPECT_EQ(field->text(), QStringLiteral("6"));
    view.screenshot(QStringLiteral("keyboard_pad_integer"));
}

TEST_F(KeyboardViewTest, DumbbellPadShowsTheDecimalKey) {
    ViewHarness view;
    ASSERT_TRUE(load(view));
    auto set = makeExercise(1, 0, "dumbbell")->workingSets()[0];
    open(set, SetFieldType::weight, Entry::dumbbell_weight);
    ASSERT_TRUE(settled(view));
    EXPECT_TRUE(view.isVisible(QStringLiteral("padKey9")));
    view.click(QStringLiteral("padKey9"));
    EXPECT_EQ(field->text(), QStringLiteral("."));
    view.screenshot(QStringLiteral("keyboard_pad_dumbbell"));
}

TEST_F(KeyboardViewTest, TheComputersKeysTypeIntoTheBoundFieldAndEnterCloses) {
    ViewHarness view;
    ASSERT_TRUE(load(view));
    auto set = makeExercise(1, 0, "dumbbell")->workingSets()[0];
    open(set, SetFieldType::weight, Entry::dumbbell_weight);
    ASSERT_TRUE(settled(view));
    for (const char key : {'2', '2', ',', '5'}) QTest::keyClick(view.window(), key);
    EXPECT_EQ(field->text(), QStringLiteral("22.5")) << "the comma types the decimal mark";
    QTest::keyClick(view.window(), Qt::Key_Backspace);
    QTest::keyClick(view.window(), 'x');  // no key of this keyboard
    EXPECT_EQ(field->text(), QStringLiteral("22."));
    QTest::keyClick(view.window(), Qt::Key_Return);
    EXPECT_FALSE(keyboard->isOpen());
    QTest::keyClick(view.window(), '3');  // closed: typed nowhere
    EXPECT_EQ(field->text(), QStringLiteral("22."));
}

TEST(HardwareKeys, StandForTheirOnScreenKeys) {
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_0, QStringLiteral("0")), KeyboardKey::zero);
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_9, QStringLiteral("9")), KeyboardKey::nine);
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_Period, QStringLiteral(".")), KeyboardKey::decimal);
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_unknown, QStringLiteral(",")), KeyboardKey::decimal);
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_Backspace, QString()), KeyboardKey::backspace);
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_Enter, QString()), KeyboardKey::close);
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_Minus, QStringLiteral("-")), std::nullopt);
    EXPECT_EQ(keyboardKeyForHardwareKey(Qt::Key_Escape, QString()), std::nullopt);
}

TEST_F(KeyboardViewTest, TimeFieldsShowThePickerAndOnlyExerciseTimesTheTimerKey) {
    ViewHarness view;
    ASSERT_TRUE(load(view));
    auto set = makeExercise(1)->workingSets()[0];
    set->setExerciseTime(90);
    open(set, SetFieldType::time, Entry::time);
    ASSERT_TRUE(settled(view));
    EXPECT_TRUE(view.isVisible(QStringLiteral("timeSelector")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("hoursWheel")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("startTimerKey")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("numberKeys")));
    EXPECT_EQ(view.property(QStringLiteral("minutesWheel"), "currentIndex").toInt(), 1);
    EXPECT_EQ(view.property(QStringLiteral("secondsWheel"), "currentIndex").toInt(), 30);
    view.screenshot(QStringLiteral("keyboard_time_with_timer_key"));

    open(set, SetFieldType::rest_time, Entry::restTime);
    ASSERT_TRUE(view.waitUntil([&] { return !view.isVisible(QStringLiteral("startTimerKey")); }));
    EXPECT_TRUE(view.isVisible(QStringLiteral("timeSelector")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("hoursWheel")));
    EXPECT_EQ(set->restTime, 60);  // standing at the value wrote nothing
    view.screenshot(QStringLiteral("keyboard_rest_time"));
}

TEST_F(KeyboardViewTest, BandFieldShowsTheTilesWithTheSideKeys) {
    ViewHarness view;
    ASSERT_TRUE(load(view));
    auto set = makeExercise(1)->workingSets()[0];
    set->setResistanceBandStrength(ResistanceBandStrength::heavy);
    open(set, SetFieldType::resistance_band_strength, Entry::resistance_band_strength);
    ASSERT_TRUE(settled(view));
    EXPECT_TRUE(view.isVisible(QStringLiteral("bandStrip")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("sideKeys")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("incrementKey")));
    // Scrolled so that Heavy (the fourth tile) leads the strip.
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("bandStrip"), "contentX", (360.0 - 50.0) * view.scale().width));
    view.screenshot(QStringLiteral("keyboard_band"));

    // Another set's field: a new selector, which scrolls to its strength.
    auto other = makeExercise(1)->workingSets()[0];
    other->setResistanceBandStrength(ResistanceBandStrength::x_light);
    open(other, SetFieldType::resistance_band_strength, Entry::resistance_band_strength);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("bandStrip"), "contentX", (0.0 - 50.0) * view.scale().width));
    view.click(QStringLiteral("bandTile1"));
    EXPECT_EQ(other->resistanceBandStrength, ResistanceBandStrength::light);
    EXPECT_EQ(field->text(), QStringLiteral("Light"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_TRUE(view.waitForProperty(QStringLiteral("bandStrip"), "contentX", (120.0 - 50.0) * view.scale().width));
}

TEST_F(KeyboardViewTest, ClosedBlockLiesBelowTheScreen) {
    ViewHarness view;
    ASSERT_TRUE(load(view));
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::reps, Entry::integer);
    ASSERT_TRUE(settled(view));
    view.click(QStringLiteral("closeKey"));
    EXPECT_FALSE(keyboard->isOpen());
    // The slide ends with the whole block below the bottom edge.
    EXPECT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("keyboardBlock"))->y() >= view.window()->height(); }));
    view.screenshot(QStringLiteral("keyboard_closed"));
}

TEST_F(KeyboardViewTest, PadIsMirroredInAnArabicAppLocale) {
    AppLocaleScope locale(QStringLiteral("ar"));
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Item {
            required property WorkoutKeyboardCubit cubit
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            WorkoutKeyboardView { anchors.fill: parent; cubit: parent.cubit }
        })",
                                {{QStringLiteral("cubit"), QVariant::fromValue(keyboard.get())}}));
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::weight, Entry::barbell_weight);
    ASSERT_TRUE(settled(view));
    // "1" on the right of "3", the side keys on the left, the copy button at the left.
    const auto x = [&](const char *name) { return view.item(QString::fromLatin1(name))->mapToScene({0, 0}).x(); };
    EXPECT_GT(x("padKey0"), x("padKey2"));
    EXPECT_LT(x("incrementKey"), x("padKey2"));
    EXPECT_LT(x("copyButton"), view.window()->width() / 2.0);
    EXPECT_EQ(view.text(QStringLiteral("copyButtonLabel")), Translations().copy_to_next_sets());
    view.screenshot(QStringLiteral("keyboard_pad_arabic"));
}

}  // namespace workout_keyboard_view_test
