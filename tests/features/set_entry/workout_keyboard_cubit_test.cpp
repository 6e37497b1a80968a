#include "features/set_entry/cubit/workout_keyboard_cubit.h"

#include "domain/helperfunctions.h"
#include "features/set_entry/keyboard_fixture.h"
#include "support/locale_scopes.h"
#include "support/notify_checker.h"

#include <QSignalSpy>

namespace workout_keyboard_cubit_test {

using namespace korvella;
using korvella::test::DeviceLocaleScope;
using korvella::test::KeyboardTest;
using korvella::test::NotifyChecker;
using Entry = WorkoutKeyboardEntryType;
using Key = KeyboardKey;

// --- Typing -----------------------------------------------------------------

constexpr int kAll = -1;
constexpr int kEnd = 1000;

struct TypingCase {
    const char *name;
    const char *deviceLocale;
    const char16_t *shown;
    int caret;  // kAll: the whole text selected, as opening leaves it; kEnd: after the text
    std::vector<Key> keys;
    const char16_t *expected;
    int expectedCaret;
};
void PrintTo(const TypingCase &c, std::ostream *os) { *os << c.name; }

const TypingCase kTyping[] = {
    {"FirstKeyReplacesTheWholeValue", "en_US", u"80", kAll, {Key::five}, u"5", 1},
    {"DecimalKeyOnADecimalValueDoesNothing", "en_US", u"12.5", kEnd, {Key::decimal}, u"12.5", 4},
    {"DecimalKeyAppendsAtTheCaret", "en_US", u"12", kEnd, {Key::decimal, Key::five}, u"12.5", 4},
    {"GermanSeparatorIsAComma", "de_DE", u"12", kEnd, {Key::decimal, Key::five}, u"12,5", 4},
    {"GermanDotDoesNotBlockTheComma", "de_DE", u"1.2", kEnd, {Key::decimal}, u"1.2,", 4},
    {"LocaleWithoutNumberSymbolsUsesADot", "qq_QQ", u"7", kEnd, {Key::decimal}, u"7.", 2},
    {"BackspaceAtTheStartDoesNothing", "en_US", u"12", 0, {Key::backspace}, u"12", 0},
    {"BackspaceRemovesAnEmojiWhole", "en_US", u"5\U0001F600", kEnd, {Key::backspace}, u"5", 1},
    {"BackspaceDeletesTheSelection", "en_US", u"80", kAll, {Key::backspace}, u"", 0},
    {"BackspaceOnEmptyDoesNothing", "en_US", u"", kEnd, {Key::backspace, Key::backspace}, u"", 0},
    {"TypingAfterBackspace", "en_US", u"80", kEnd, {Key::backspace, Key::two}, u"82", 2},
    {"AFifthWholeDigitIsRefused", "en_US", u"9999", kEnd, {Key::nine, Key::nine}, u"9999", 4},
    {"ADigitInsideAFullWholePartIsRefused", "en_US", u"9999", 2, {Key::one}, u"9999", 2},
    {"DecimalsAfterAFullWholePartStillType", "en_US", u"9999", kEnd, {Key::decimal, Key::five}, u"9999.5", 6},
};

class KeyboardTyping : public KeyboardTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KeyboardTyping, EditsTheBoundField) {
    const TypingCase &c = GetParam();
    DeviceLocaleScope locale(QString::fromLatin1(c.deviceLocale));
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::reps, Entry::decimal, QString::fromUtf16(c.shown));
    EXPECT_EQ(field->selectionStart(), 0);  // opening selects everything
    EXPECT_EQ(field->selectionEnd(), int(field->text().size()));
    if (c.caret != kAll) {
        const int caret = std::min(c.caret, int(field->text().size()));
        field->setSelection(caret, caret);
    }
    for (Key key : c.keys) keyboard->keyPressed(key);
    EXPECT_EQ(field->text(), QString::fromUtf16(c.expected));
    EXPECT_EQ(field->selectionStart(), c.expectedCaret);
    EXPECT_EQ(field->selectionEnd(), c.expectedCaret);
    EXPECT_TRUE(keyboard->isOpen());
}
INSTANTIATE_TEST_SUITE_P(Table, KeyboardTyping, ::testing::ValuesIn(kTyping),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, DigitsAreWrittenByTheDeviceLocale) {
    DeviceLocaleScope locale(QStringLiteral("ar_EG"));
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::reps, Entry::integer, QString());
    keyboard->keyPressed(Key::seven);
    EXPECT_EQ(field->text(), integerNumberFormatter().format(7ll));
    EXPECT_EQ(keyboard->numberPad()[6].toMap().value(QStringLiteral("label")).toString(), field->text());
}

// Each field holds a whole part of its own size: steps go to 999,999,
// distances to 99,999, weights and counts to 9,999.
TEST_F(KeyboardTest, TheWholePartStopsAtTheFieldsSize) {
    auto set = makeExercise(1)->workingSets()[0];
    for (const auto &[type, digits] : {std::pair{SetFieldType::steps, 6}, std::pair{SetFieldType::long_distance, 5},
                                       std::pair{SetFieldType::weight, 4}}) {
        open(set, type, Entry::decimal, QString());
        for (int i = 0; i < 9; ++i) keyboard->keyPressed(Key::eight);
        EXPECT_EQ(field->text(), QString(digits, QLatin1Char('8'))) << toString(type);
    }
}

TEST_F(KeyboardTest, KeysWithoutABoundFieldDoNothing) {
    keyboard->keyPressed(Key::five);
    keyboard->keyPressed(Key::backspace);
    keyboard->keyPressed(Key::decimal);
    EXPECT_FALSE(keyboard->isOpen());
    EXPECT_EQ(keyboard->state(), WorkoutKeyboardState{});
}

// --- The side keys ---------------------------------------------------------

struct StepCase {
    const char *name;
    UnitSystem units;
    Entry entry;
    SetFieldType field;
    const char *shown;  // the field's text; nullptr: the set's own value
    bool up;
    const char *expected;
};
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

const StepCase kSteps[] = {
    {"BarbellMinusAtTheStepStays", UnitSystem::metric, Entry::barbell_weight, SetFieldType::weight, "2.5", false, "2.5"},
    {"BarbellPlusAddsTheMetricStep", UnitSystem::metric, Entry::barbell_weight, SetFieldType::weight, "2.5", true, "5"},
    {"ImperialWeightPlusAddsFive", UnitSystem::imperial, Entry::decimal, SetFieldType::weight, "100", true, "105"},
    {"AddedWeightImperialMinus", UnitSystem::imperial, Entry::decimal, SetFieldType::added_weight, "100", false, "95"},
    {"IntegerOneStaysOnMinus", UnitSystem::metric, Entry::integer, SetFieldType::reps, "1", false, "1"},
    {"EmptyIntegerPlusGivesOne", UnitSystem::metric, Entry::integer, SetFieldType::reps, "", true, "1"},
    {"UnreadableTextCountsAsZero", UnitSystem::metric, Entry::integer, SetFieldType::reps, "abc", true, "1"},
    {"DecimalOtherFieldStepsByOne", UnitSystem::metric, Entry::decimal, SetFieldType::laps, "3", true, "4"},
    {"DumbbellPlusTakesTheNextWeight", UnitSystem::metric, Entry::dumbbell_weight, SetFieldType::weight, "10", true,
     nullptr},
};

class KeyboardSteps : public KeyboardTest,
                      public ::testing::WithParamInterface<std::tuple<StepCase, std::string>> {};

TEST_P(KeyboardSteps, StepTheFieldAndTheSet) {
    const auto &[c, localeName] = GetParam();
    DeviceLocaleScope locale(QString::fromStdString(localeName));
    units = c.units;
    auto set = makeExercise(1)->workingSets()[0];
    open(set, c.field, c.entry, korvella::test::inLocale(c.shown, localeName));
    QSignalSpy rebuilds(keyboard.get(), &WorkoutKeyboardCubit::forceRebuildCountChanged);
    c.up ? keyboard->incrementAction() : keyboard->decrementAction();
    const QString expected =
        c.expected ? korvella::test::inLocale(c.expected, localeName)
                   : setFieldNumberFormatter(SetFieldType::weight)
                         .format(getNextWeight(StepDirection::up, returnDumbbellWeightRange(UnitSystem::metric), 10));
    EXPECT_EQ(field->text(), expected);
    EXPECT_EQ(field->selectionStart(), int(expected.size()));  // caret at the end
    EXPECT_EQ(rebuilds.count(), 1);
    // The set holds what the field shows (written back by the field).
    EXPECT_EQ(set->returnEntry(SetUnits::of(c.units), setFieldNumberFormatter(c.field), c.field), expected);
}
INSTANTIATE_TEST_SUITE_P(Table, KeyboardSteps,
                         ::testing::Combine(::testing::ValuesIn(kSteps), ::testing::ValuesIn(korvella::test::kNumberLocales)),
                         korvella::test::CaseAndLocaleName{});

TEST_F(KeyboardTest, DumbbellAtTheTopStays) {
    const auto range = returnDumbbellWeightRange(UnitSystem::metric);
    const QString top = setFieldNumberFormatter(SetFieldType::weight).format(range.back());
    auto set = makeExercise(1, 0, "dumbbell")->workingSets()[0];
    open(set, SetFieldType::weight, Entry::dumbbell_weight, top);
    keyboard->incrementAction();
    EXPECT_EQ(field->text(), top);
}

TEST_F(KeyboardTest, TimeStepsClampAtZeroAndRewriteTheField) {
    auto set = makeExercise(1)->workingSets()[0];
    set->setRestTime(10);
    open(set, SetFieldType::rest_time, Entry::restTime);
    keyboard->decrementAction();
    EXPECT_EQ(set->restTime, 0);
    EXPECT_EQ(field->text(), set->returnEntry(SetUnits::of(units), integerNumberFormatter(), SetFieldType::rest_time));
    keyboard->incrementAction();
    keyboard->incrementAction();
    EXPECT_EQ(set->restTime, 30);

    open(set, SetFieldType::time, Entry::time);
    keyboard->incrementAction();
    EXPECT_EQ(set->exerciseTime, 75);
    EXPECT_EQ(keyboard->forceRebuildCount(), 4);
}

TEST_F(KeyboardTest, BandStepsStopAtBothEnds) {
    auto set = makeExercise(1)->workingSets()[0];
    const struct {
        ResistanceBandStrength from;
        bool up;
        ResistanceBandStrength to;
    } cases[] = {
        {ResistanceBandStrength::x_x_heavy, true, ResistanceBandStrength::x_x_heavy},
        {ResistanceBandStrength::x_light, false, ResistanceBandStrength::x_light},
        {ResistanceBandStrength::medium, true, ResistanceBandStrength::heavy},
        {ResistanceBandStrength::medium, false, ResistanceBandStrength::light},
    };
    for (const auto &c : cases) {
        set->setResistanceBandStrength(c.from);
        open(set, SetFieldType::resistance_band_strength, Entry::resistance_band_strength);
        c.up ? keyboard->incrementAction() : keyboard->decrementAction();
        EXPECT_EQ(set->resistanceBandStrength, c.to) << toString(c.from);
        // Written as the set's field shows it: the catalogue's label, first letter up.
        EXPECT_EQ(field->text(), capitalisedFirst(resistanceBandLabel(c.to)));
        EXPECT_NE(field->text(), QString::fromLatin1(toString(c.to).data()));
    }
}

TEST_F(KeyboardTest, TheSetHoldsTheNewValueBeforeTheKeyboardEmits) {
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::reps, Entry::integer);
    std::vector<int> seenAtEmit;
    keyboard->listen(keyboard.get(), [&](const WorkoutKeyboardState &s) { seenAtEmit.push_back(s.currentSet->reps); });
    keyboard->incrementAction();
    EXPECT_EQ(seenAtEmit, std::vector<int>{11});
}

TEST_F(KeyboardTest, OperationsMissingTheirInputsWriteTheirLine) {
    const struct {
        const char *line;
        std::function<void(WorkoutKeyboardCubit &)> call;
        bool withSetOnly;
    } cases[] = {
        {"incrementAction: currentSet is null", [](auto &k) { k.incrementAction(); }, false},
        {"decrementAction: currentSet is null", [](auto &k) { k.decrementAction(); }, false},
        {"updateTextField: Invalid state - currentSet, setFieldType, or textField is null",
         [](auto &k) { k.updateTextField(); }, false},
        {"changeResistanceBandAction: currentSet or textField is null",
         [](auto &k) { k.changeResistanceBandAction(ResistanceBandStrength::heavy); }, false},
        {"copySetAction: Invalid state - cannot copy set", [](auto &k) { k.copySetAction(); }, false},
        {"start_timer: currentSet or exerciseTime is null", [](auto &k) { k.keyPressed(Key::start_timer); }, false},
        // A set bound, but the field gone (closed keyboard).
        {"incrementAction: textField or setFieldType is null", [](auto &k) { k.incrementAction(); }, true},
        {"decrementAction: textField or setFieldType is null", [](auto &k) { k.decrementAction(); }, true},
    };
    for (const auto &c : cases) {
        makeKeyboard();
        if (c.withSetOnly) {
            open(makeExercise(1)->workingSets()[0], SetFieldType::reps, Entry::integer);
            keyboard->closeKeyboard();
        }
        const WorkoutKeyboardState before = keyboard->state();
        logLines.clear();
        c.call(*keyboard);
        EXPECT_EQ(logLines, QStringList{QString::fromLatin1(c.line)}) << c.line;
        EXPECT_EQ(keyboard->state(), before) << c.line;
    }
}

// --- Copy to the next sets -------------------------------------------------

TEST_F(KeyboardTest, CopyChangesTheLaterSetsOfTheGroupOnly) {
    auto exercise = makeExercise(4, 2);
    const auto &working = exercise->workingSets();
    working[2]->setLogged = true;  // logged or not, it changes
    open(working[1], SetFieldType::weight, Entry::barbell_weight);
    keyboard->keyPressed(Key::seven);
    keyboard->keyPressed(Key::zero);
    keyboard->copySetAction();

    const auto weight = [&](const ExerciseStandardSetPtr &s) {
        return s->returnEntry(SetUnits::of(units), setFieldNumberFormatter(SetFieldType::weight), SetFieldType::weight);
    };
    EXPECT_EQ(weight(working[0]), QStringLiteral("40"));
    EXPECT_EQ(weight(working[1]), QStringLiteral("70"));
    EXPECT_EQ(weight(working[2]), QStringLiteral("70"));
    EXPECT_EQ(weight(working[3]), QStringLiteral("70"));
    EXPECT_EQ(weight(exercise->warmupSets()[0]), QStringLiteral("40"));
    EXPECT_EQ(weight(exercise->warmupSets()[1]), QStringLiteral("42.5"));
    EXPECT_FALSE(keyboard->isOpen());
    EXPECT_EQ(keyboard->textField(), nullptr);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].first, KVAnalyticsEvent::copy_to_next_sets);
    EXPECT_EQ(analytics.events[0].second, (Json{{"set_field_type", "weight"}}));
}

TEST_F(KeyboardTest, CopyOfTimesUsesTheSetsSecondsAndStaysInTheWarmUps) {
    auto exercise = makeExercise(2, 3);
    const auto &warmups = exercise->warmupSets();
    warmups[0]->setRestTime(95);
    open(warmups[0], SetFieldType::rest_time, Entry::restTime);
    keyboard->copySetAction();
    EXPECT_EQ(warmups[1]->restTime, 95);
    EXPECT_EQ(warmups[2]->restTime, 95);
    EXPECT_EQ(exercise->workingSets()[0]->restTime, 60);
}

TEST_F(KeyboardTest, CopyWithoutAParentExerciseDoesNothing) {
    auto set = ExerciseStandardSet::create();
    open(set, SetFieldType::reps, Entry::integer);
    keyboard->copySetAction();
    EXPECT_TRUE(keyboard->isOpen());
    EXPECT_TRUE(logged("copySetAction: Invalid state - cannot copy set"));
    EXPECT_TRUE(analytics.events.empty());
}

// --- Open, close, pull-down --------------------------------------------------

TEST_F(KeyboardTest, OpenAndCloseKeepTheSetAndNotifyOnlyWhatChanged) {
    NotifyChecker checker(keyboard.get());
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::time, Entry::time);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_TRUE(keyboard->isOpen());
    EXPECT_EQ(keyboard->middlePanel(), QStringLiteral("time"));
    EXPECT_TRUE(keyboard->showStartTimerKey());
    EXPECT_TRUE(keyboard->showSpecialButton());
    EXPECT_EQ(keyboard->timePanelKey(), QStringLiteral("work-0"));
    keyboard->closeKeyboard();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_FALSE(keyboard->isOpen());
    EXPECT_EQ(keyboard->state().currentSet, set);
    EXPECT_EQ(keyboard->state().setFieldType, SetFieldType::time);
    EXPECT_EQ(keyboard->textField(), nullptr);
}

TEST_F(KeyboardTest, PanelsAndPadFollowTheEntryType) {
    auto set = makeExercise(1)->workingSets()[0];
    const struct {
        Entry entry;
        const char *panel;
        bool decimalShown;
    } cases[] = {
        {Entry::integer, "pad", false},          {Entry::decimal, "pad", true},
        {Entry::dumbbell_weight, "pad", true},   {Entry::medicine_ball_weight, "pad", true},
        {Entry::restTime, "time", true},         {Entry::resistance_band_strength, "band", true},
    };
    for (const auto &c : cases) {
        open(set, SetFieldType::weight, c.entry);
        EXPECT_EQ(keyboard->middlePanel(), QString::fromLatin1(c.panel)) << toString(c.entry);
        const QVariantMap decimal = keyboard->numberPad()[9].toMap();
        EXPECT_EQ(decimal.value(QStringLiteral("blank")).toBool(), !c.decimalShown) << toString(c.entry);
        EXPECT_EQ(decimal.value(QStringLiteral("label")).toString(), c.decimalShown ? QStringLiteral(".") : QString());
        EXPECT_FALSE(keyboard->showStartTimerKey());
    }
}

TEST_F(KeyboardTest, PullingDownPast80Closes) {
    auto set = makeExercise(1)->workingSets()[0];
    open(set, SetFieldType::reps, Entry::integer);
    EXPECT_EQ(keyboard->scrollPositionChanged(12), 0);
    EXPECT_EQ(keyboard->scrollPositionChanged(-79), -79);
    EXPECT_TRUE(keyboard->isOpen());
    EXPECT_EQ(keyboard->scrollPositionChanged(-81), -80);
    EXPECT_FALSE(keyboard->isOpen());
}

}  // namespace workout_keyboard_cubit_test
