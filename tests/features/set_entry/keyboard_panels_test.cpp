#include "core/navigator_key_protocol.h"
#include "features/set_entry/cubit/active_timer_panel_cubit.h"
#include "features/set_entry/cubit/resistance_band_selector_cubit.h"
#include "features/set_entry/cubit/time_selector_cubit.h"
#include "features/set_entry/keyboard_fixture.h"
#include "l10n/translations.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"
#include "ui/overlay_sheet_host.h"

#include <QQuickItem>
#include <QTest>

namespace keyboard_panels_test {

using namespace korvella;
using namespace std::chrono_literals;
using korvella::test::KeyboardTest;
using korvella::test::NotifyChecker;
using korvella::test::ViewHarness;
using korvella::test::VirtualTime;
using Entry = WorkoutKeyboardEntryType;

class OverlayKey : public NavigatorKeyProtocol {
public:
    bool isMounted() const override { return mounted; }
    bool mounted = true;
};

class PanelsTest : public KeyboardTest {
protected:
    void SetUp() override {
        time.install();
        KeyboardTest::SetUp();
    }
    WorkoutKeyboardCubit::Services services() override {
        WorkoutKeyboardCubit::Services s = KeyboardTest::services();
        s.overlayKey = &overlayKey;
        s.overlaySheets = &sheets;
        s.playRestOverSound = [this] { ++sounds; };
        return s;
    }
    QString timeText(int seconds) {
        auto probe = ExerciseStandardSet::create();
        probe->setExerciseTime(seconds);
        return probe->returnEntry(SetUnits::of(units), integerNumberFormatter(), SetFieldType::time);
    }

    VirtualTime time;
    OverlayKey overlayKey;
    OverlaySheetHost sheets;
    int sounds = 0;
};

// --- Time selector ---------------------------------------------------------

TEST_F(PanelsTest, RestTimesHaveMinutesAndSecondsOnlyAndTheWheelsStandAtTheSet) {
    auto set = makeExercise(1)->workingSets()[0];
    set->setRestTime(95);
    open(set, SetFieldType::rest_time, Entry::restTime);
    TimeSelectorCubit *selector = keyboard->timeSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->showsHours());
    EXPECT_EQ(selector->getInitialDuration(), 95);
    EXPECT_EQ(selector->startMinutes(), 1);
    EXPECT_EQ(selector->startSeconds(), 35);

    open(set, SetFieldType::time, Entry::time);  // the exercise time of the same set
    ASSERT_NE(keyboard->timeSelector(), nullptr);
    EXPECT_TRUE(keyboard->timeSelector()->showsHours());
    EXPECT_EQ(keyboard->timeSelector()->getInitialDuration(), 60);
}

TEST_F(PanelsTest, AMovedWheelStoresTheDurationAndTheFieldShowsItAtOnce) {
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::rest_time, Entry::restTime);
    TimeSelectorCubit *selector = keyboard->timeSelector();
    const QString key = selector->pickerKey();
    selector->wheelsMoved(0, 1, 30);
    EXPECT_EQ(set->restTime, 90);
    EXPECT_EQ(field->text(), set->returnEntry(SetUnits::of(units), integerNumberFormatter(), SetFieldType::rest_time));
    EXPECT_NE(field->text(), QStringLiteral("60"));
    EXPECT_EQ(selector->pickerKey(), key);  // the picker the user moves stays
    selector->timerDurationChanges(42.9);   // whole seconds, truncated
    EXPECT_EQ(set->restTime, 42);
}

TEST_F(PanelsTest, ThePlusKeyRebuildsThePickerAtTheNewValue) {
    auto set = makeExercise(1)->workingSets()[0];
    set->setExerciseTime(60);
    open(set, SetFieldType::time, Entry::time);
    TimeSelectorCubit *selector = keyboard->timeSelector();
    NotifyChecker checker(selector);
    const QString key = selector->pickerKey();
    keyboard->incrementAction();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_NE(selector->pickerKey(), key);
    EXPECT_EQ(selector->startMinutes(), 1);
    EXPECT_EQ(selector->startSeconds(), 15);
    EXPECT_EQ(set->exerciseTime, 75);
}

TEST_F(PanelsTest, StoredTimesOutsideThePickersRangeStandAtTheNearestEndWithoutAWrite) {
    const struct {
        SetFieldType field;
        int stored;
        int hours, minutes, seconds;
    } cases[] = {
        {SetFieldType::rest_time, 5400, 0, 59, 59},
        {SetFieldType::rest_time, -20, 0, 0, 0},
        {SetFieldType::time, 90000, 23, 59, 59},
        {SetFieldType::time, 3725, 1, 2, 5},
    };
    for (const auto &c : cases) {
        auto set = makeExercise(1)->workingSets()[0];
        set->restTime = c.stored;
        set->exerciseTime = c.stored;
        open(set, c.field, c.field == SetFieldType::time ? Entry::time : Entry::restTime);
        TimeSelectorCubit *selector = keyboard->timeSelector();
        EXPECT_EQ(selector->startHours(), c.hours) << c.stored;
        EXPECT_EQ(selector->startMinutes(), c.minutes) << c.stored;
        EXPECT_EQ(selector->startSeconds(), c.seconds) << c.stored;
        EXPECT_EQ(set->restTime, c.stored);
        EXPECT_EQ(set->exerciseTime, c.stored);
    }
}

TEST_F(PanelsTest, APickerBuiltOutsideItsRangeWritesNothingUntilAWheelMoves) {
    auto set = makeExercise(1)->workingSets()[0];
    set->restTime = 5400;
    ViewHarness view;
    open(set, SetFieldType::rest_time, Entry::restTime);
    ASSERT_TRUE(view.load(QStringLiteral("features/set_entry/view/TimeSelector.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(keyboard->timeSelector())}}));
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("minutesWheel"), "started", true));
    EXPECT_EQ(view.property(QStringLiteral("minutesWheel"), "currentIndex").toInt(), 59);
    EXPECT_EQ(set->restTime, 5400);
    view.item(QStringLiteral("secondsWheel"))->setProperty("currentIndex", 0);  // the user turns it
    EXPECT_EQ(set->restTime, 59 * 60);
}

// --- Active timer panel ----------------------------------------------------

TEST_F(PanelsTest, TheTimerGetsReadyCountsDownAndClosesWithOneSound) {
    auto set = makeExercise(1)->workingSets()[0];
    set->setExerciseTime(30);
    open(set, SetFieldType::time, Entry::time);
    keyboard->keyPressed(KeyboardKey::start_timer);
    ActiveTimerPanelCubit *panel = keyboard->activeTimerPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(sheets.showing());
    EXPECT_EQ(sheets.properties().value(QStringLiteral("cubit")).value<QObject *>(), panel);
    EXPECT_TRUE(logged("start timer"));
    EXPECT_EQ(panel->exerciseName(), QStringLiteral("Bench Press"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);  // the key's

    NotifyChecker checker(panel);
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        shown << panel->statusString() + QLatin1Char('|') + panel->timerString();
        EXPECT_DOUBLE_EQ(panel->ringProgress(), 1.0);
        time.advance(1s);
        EXPECT_EQ(checker.mismatches(), QStringList{}) << i;
    }
    const QString ready = Translations().get_ready();
    EXPECT_EQ(shown, (QStringList{ready + QStringLiteral("|3"), ready + QStringLiteral("|2"), ready + QStringLiteral("|1")}));
    EXPECT_EQ(panel->statusString(), Translations().timer_active());
    const QString first = panel->timerString();
    time.advance(10s);
    EXPECT_NE(panel->timerString(), first);
    EXPECT_LT(panel->ringProgress(), 1.0);
    EXPECT_EQ(sounds, 0);

    time.advance(25s);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 2);
    EXPECT_FALSE(sheets.showing());
    EXPECT_EQ(set->exerciseTime, 30);
    EXPECT_TRUE(keyboard->isOpen());  // the keyboard stays below the sheet
    time.advance(5s);
    EXPECT_EQ(sounds, 1);
}

TEST_F(PanelsTest, TheCloseButtonPlaysNothingAndTheCheckButtonEndsOnce) {
    auto set = makeExercise(1)->workingSets()[0];
    set->setExerciseTime(30);
    open(set, SetFieldType::time, Entry::time);
    keyboard->keyPressed(KeyboardKey::start_timer);
    keyboard->activeTimerPanel()->closeTapped();
    EXPECT_FALSE(sheets.showing());
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);
    time.advance(60s);
    EXPECT_EQ(sounds, 0);

    keyboard->keyPressed(KeyboardKey::start_timer);
    time.advance(5s);
    haptics.clear();
    keyboard->activeTimerPanel()->checkTapped();
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(sheets.showing());
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 2);  // the end's and the button's
    EXPECT_EQ(set->exerciseTime, 30);
}

TEST_F(PanelsTest, ThreeSecondsOrLessCloseAtOnceWithOneSound) {
    for (int seconds : {0, 3}) {
        sounds = 0;
        auto set = makeExercise(1)->workingSets()[0];
        set->setExerciseTime(seconds);
        open(set, SetFieldType::time, Entry::time);
        keyboard->keyPressed(KeyboardKey::start_timer);
        EXPECT_EQ(sounds, 1) << seconds;
        EXPECT_FALSE(sheets.showing()) << seconds;
    }
}

TEST_F(PanelsTest, WithoutAMountedOverlayTheSheetDoesNotOpen) {
    overlayKey.mounted = false;
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::time, Entry::time);
    keyboard->keyPressed(KeyboardKey::start_timer);
    EXPECT_FALSE(sheets.showing());
    EXPECT_EQ(keyboard->activeTimerPanel(), nullptr);
    EXPECT_TRUE(logged("start_timer: overlayNavigatorKey.currentContext is null"));

    overlayKey.mounted = true;  // a set outside an exercise never opens it
    open(ExerciseStandardSet::create(), SetFieldType::time, Entry::time);
    keyboard->keyPressed(KeyboardKey::start_timer);
    EXPECT_FALSE(sheets.showing());
}

TEST_F(PanelsTest, TimerPanelViewShowsTheCountdown) {
    auto set = makeExercise(1)->workingSets()[0];
    set->setExerciseTime(30);
    open(set, SetFieldType::time, Entry::time);
    keyboard->keyPressed(KeyboardKey::start_timer);
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/set_entry/view/ActiveTimerPanel.qml"), sheets.properties()));
    EXPECT_EQ(view.text(QStringLiteral("timerText")), QStringLiteral("3"));
    EXPECT_EQ(view.text(QStringLiteral("exerciseName")), QStringLiteral("Bench Press"));
    view.screenshot(QStringLiteral("timer_panel_get_ready"));
    time.advance(13s);
    EXPECT_EQ(view.text(QStringLiteral("timerStatus")), Translations().timer_active());
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("progressRing")) != nullptr; }));
    QTest::qWait(1100);  // the ring's one-second easing, for the picture only
    view.screenshot(QStringLiteral("timer_panel_counting"));
    view.click(QStringLiteral("timerCloseButton"));
    EXPECT_FALSE(sheets.showing());
}

// --- Band selector ---------------------------------------------------------

TEST_F(PanelsTest, BandSelectorHighlightsAndScrollsOnlyWhenTheStrengthChanges) {
    auto set = makeExercise(1)->workingSets()[0];
    set->setResistanceBandStrength(ResistanceBandStrength::heavy);
    open(set, SetFieldType::resistance_band_strength, Entry::resistance_band_strength);
    ResistanceBandSelectorCubit *selector = keyboard->bandSelector();
    ASSERT_NE(selector, nullptr);
    NotifyChecker checker(selector);
    EXPECT_EQ(selector->selectedIndex(), 3);
    EXPECT_EQ(selector->autoScrollTarget(), 360);
    EXPECT_EQ(selector->autoScrollTarget(), -1);  // built again, same strength

    selector->tileTapped(1);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(field->text(), QStringLiteral("Light"));
    EXPECT_EQ(selector->tiles()[1].toMap().value(QStringLiteral("selected")).toBool(), true);
    EXPECT_EQ(selector->autoScrollTarget(), 120);

    set->setResistanceBandStrength(ResistanceBandStrength::x_x_heavy);
    keyboard->incrementAction();  // stays x_x_heavy
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(selector->selectedIndex(), 5);
    EXPECT_EQ(selector->autoScrollTarget(), 600);  // a changed strength scrolls once
    keyboard->incrementAction();
    EXPECT_EQ(selector->selectedIndex(), 5);
    EXPECT_EQ(selector->autoScrollTarget(), -1);  // the same strength does not
    EXPECT_EQ(checker.mismatches(), QStringList{});

    // Another set's field gets a new selector, which scrolls.
    auto other = makeExercise(1)->workingSets()[0];
    open(other, SetFieldType::resistance_band_strength, Entry::resistance_band_strength);
    ASSERT_NE(keyboard->bandSelector(), nullptr);
    EXPECT_FALSE(keyboard->bandSelector()->didAutoScroll());
    EXPECT_EQ(keyboard->bandSelector()->autoScrollTarget(), 240);  // medium
}

TEST_F(PanelsTest, PanelsCloseWhenTheirEntryLeaves) {
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::resistance_band_strength, Entry::resistance_band_strength);
    QPointer<ResistanceBandSelectorCubit> band = keyboard->bandSelector();
    open(set, SetFieldType::reps, Entry::integer);
    EXPECT_EQ(keyboard->bandSelector(), nullptr);
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->isClosed());
    EXPECT_EQ(keyboard->timeSelector(), nullptr);
}

}  // namespace keyboard_panels_test
