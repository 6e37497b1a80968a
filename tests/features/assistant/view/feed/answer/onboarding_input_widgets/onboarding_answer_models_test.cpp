// The onboarding's choice answers on their models: the button selector, the
// continue button, the swipe hint's sway, the day and duration pickers, the
// equipment, injury and personality selectors, and the two summary cards.
// Answers are recorded as given to the host; haptics are recorded too.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_button_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_day_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_equipment_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_personality_selector_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_plan_reveal_card_model.h"
#include "features/assistant/view/feed/answer/onboarding_preview_cards/plan_preview_card_models.h"
#include "features/assistant/view/feed/input/swipe_hint_row_model.h"

#include "domain/enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "l10n/translations.h"

#include "support/notify_checker.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace onboarding_answer_models_test {

using korvella::AnswerValue;
using korvella::ButtonOption;
using korvella::HapticImpact;
using korvella::InlineButtonSelectorModel;
using korvella::InlineDayPickerModel;
using korvella::InlineDurationPickerModel;
using korvella::InlineEquipmentSelectorModel;
using korvella::InlineGetStartedButtonModel;
using korvella::InlineInjurySelectorModel;
using korvella::InlinePersonalitySelectorModel;
using korvella::OnboardingEquipment;
using korvella::OnboardingPlanProgressCardModel;
using korvella::PlanPreviewCardModel;
using korvella::RecordingHaptics;
using korvella::SwipeHintRowModel;
using korvella::Translations;
using korvella::TrainerPersonality;
using korvella::test::NotifyChecker;
using korvella::test::VirtualTime;
using namespace std::chrono_literals;

// Every answer the host received, each as a short text: an enumeration as
// its stored name, a list as its items joined by ",", a map as key=value.
QString describe(const AnswerValue &v) {
    switch (v.kind()) {
    case AnswerValue::Kind::text: return v.asText();
    case AnswerValue::Kind::integer: return QString::number(v.asInteger());
    case AnswerValue::Kind::flag: return v.asFlag() ? QStringLiteral("true") : QStringLiteral("false");
    case AnswerValue::Kind::enumeration: return v.enumType() + QLatin1Char(':') + v.enumValue();
    case AnswerValue::Kind::list: {
        QStringList items;
        for (const auto &i : v.asList()) items << describe(i);
        return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case AnswerValue::Kind::map: {
        QStringList items;
        for (const auto &[k, i] : v.asMap()) items << k + QLatin1Char('=') + describe(i);
        return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    default: return v.describeKind();
    }
}

struct Answers {
    QStringList got;
    std::function<void(const AnswerValue &)> callback() {
        return [this](const AnswerValue &v) { got << describe(v); };
    }
};

// --- button selector and continue button ---

struct SelectorCase {
    const char *name;
    std::vector<const char *> options;
    std::vector<int> taps;
    QStringList answers;
    bool answered;
    int lightImpacts;
};
void PrintTo(const SelectorCase &c, std::ostream *os) { *os << c.name; }

const SelectorCase kSelectorCases[] = {
    {"OneOption", {"continue"}, {0}, {"continue"}, true, 1},
    {"TwoQuickTapsReportTheFirst", {"a", "b", "c"}, {2, 0}, {"c"}, true, 1},
    {"EmptyListNeverReports", {}, {0, 1}, {}, false, 0},
    {"TapOutsideTheListDoesNothing", {"a"}, {3, -1}, {}, false, 0},
};

class ButtonSelector : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(ButtonSelector, AnswersOnceWithTheTappedValue) {
    const auto &c = GetParam();
    std::vector<ButtonOption> options;
    for (const char *o : c.options)
        options.push_back({QString::fromUtf8(o).toUpper(), AnswerValue::text(QString::fromUtf8(o))});
    Answers answers;
    RecordingHaptics haptics;
    InlineButtonSelectorModel model(options, answers.callback(), &haptics);
    NotifyChecker checker(&model);
    QStringList wrongSignals;
    for (int t : c.taps) {
        model.select(t);
        wrongSignals += checker.mismatches();
    }
    EXPECT_EQ(wrongSignals, QStringList{});
    EXPECT_EQ(answers.got, c.answers);
    EXPECT_EQ(model.answered(), c.answered);
    EXPECT_EQ(haptics.count(HapticImpact::Light), c.lightImpacts);
    EXPECT_EQ(haptics.impacts().size(), c.lightImpacts);
}

INSTANTIATE_TEST_SUITE_P(Table, ButtonSelector, ::testing::ValuesIn(kSelectorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ButtonSelector, EnumerationValuesPassAsGivenAndChipsStagger) {
    Answers answers;
    RecordingHaptics haptics;
    InlineButtonSelectorModel model({{QStringLiteral("Lose"), AnswerValue::enumeration("GoalType", "weight_loss")},
                                     {QStringLiteral("Odd"), AnswerValue::enumeration("GoalType", "no_such_goal")}},
                                    answers.callback(), &haptics);
    EXPECT_EQ(model.labels(), (QStringList{"Lose", "Odd"}));
    EXPECT_EQ(model.entranceDelay(0), 0);
    EXPECT_EQ(model.entranceDelay(3), 180);
    model.select(1);  // an unexpected value is the step's to refuse
    EXPECT_EQ(answers.got, QStringList{"GoalType:no_such_goal"});
}

TEST(GetStartedButton, EveryTapPlaysMediumThenRunsTheAction) {
    RecordingHaptics haptics;
    QList<int> impactsAtTap;
    InlineGetStartedButtonModel plain([&] { impactsAtTap << haptics.count(HapticImpact::Medium); }, {}, &haptics);
    EXPECT_EQ(plain.label(), Translations().continue_text());
    plain.tap();
    plain.tap();
    EXPECT_EQ(impactsAtTap, (QList<int>{1, 2}));  // the haptic comes before the action
    InlineGetStartedButtonModel labelled([] {}, Translations().start_workout(), &haptics);
    EXPECT_EQ(labelled.label(), Translations().start_workout());
}

// --- swipe hint ---

struct SwayCase {
    const char *name;
    double t;
    double loseOffset;
    double opacity;
};
void PrintTo(const SwayCase &c, std::ostream *os) { *os << c.name; }
const SwayCase kSway[] = {
    {"Start", 0.0, 0.0, 0.7},
    {"Quarter", 0.25, 12.0, 1.0},
    {"Half", 0.5, 0.0, 0.7},
    {"ThreeQuarters", 0.75, -12.0, 0.4},
};
class SwipeHintSway : public ::testing::TestWithParam<SwayCase> {};

TEST_P(SwipeHintSway, OffsetMirrorsWithTheDirection) {
    const auto &c = GetParam();
    EXPECT_NEAR(SwipeHintRowModel::offsetAt(c.t, true), c.loseOffset, 1e-9);
    EXPECT_NEAR(SwipeHintRowModel::offsetAt(c.t, false), -c.loseOffset, 1e-9);
    EXPECT_NEAR(SwipeHintRowModel::opacityAt(c.t), c.opacity, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Table, SwipeHintSway, ::testing::ValuesIn(kSway),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SwipeHint, ClockRunsOnTheSchedulerUntilStopped) {
    VirtualTime time;
    SwipeHintRowModel lose(true, &time);
    SwipeHintRowModel gain(false, &time);
    EXPECT_EQ(lose.text(), Translations().swipe_hint_lose_weight());
    EXPECT_EQ(gain.text(), Translations().swipe_hint_gain_weight());
    EXPECT_TRUE(lose.loseWeight());
    EXPECT_NE(lose.arrowIcon().glyph, gain.arrowIcon().glyph);
    lose.start();
    time.advance(450ms);
    EXPECT_NEAR(lose.phase(), 0.25, 1e-9);
    EXPECT_NEAR(lose.arrowOffset(), 12, 1e-9);
    EXPECT_NEAR(lose.arrowOpacity(), 1, 1e-9);
    time.advance(1800ms);  // repeats without reversing
    EXPECT_NEAR(lose.phase(), 0.25, 1e-9);
    lose.stop();
    EXPECT_FALSE(lose.running());
    EXPECT_EQ(time.pendingCount(), 0);
    time.advance(450ms);
    EXPECT_NEAR(lose.phase(), 0.25, 1e-9);
}

// --- day picker ---

struct DayCase {
    const char *name;
    std::vector<int> presets;  // applied first
    std::vector<int> toggles;  // circle rows, Monday 0
    int activePreset;
    QString answer;  // after Confirm; empty: nothing reported
};
void PrintTo(const DayCase &c, std::ostream *os) { *os << c.name; }

const DayCase kDays[] = {
    {"FiveDaysThenSaturdayIsSix", {2}, {5}, 3,
     "[WeekDay:monday,WeekDay:tuesday,WeekDay:wednesday,WeekDay:thursday,WeekDay:friday,WeekDay:saturday]"},
    {"FridayMondayWednesdayIsThreeInTapOrder", {}, {4, 0, 2}, 0,
     "[WeekDay:friday,WeekDay:monday,WeekDay:wednesday]"},
    {"FourDaysWithoutTuesdayMatchesNone", {1}, {1}, -1, "[WeekDay:monday,WeekDay:thursday,WeekDay:friday]"},
    {"SundayAlone", {}, {6}, -1, "[WeekDay:sunday]"},
    {"SundayIsTheLastCircle", {0, 3}, {6, 6}, 3, "[WeekDay:monday,WeekDay:tuesday,WeekDay:wednesday,WeekDay:thursday,WeekDay:friday,WeekDay:saturday]"},
};

class DayPicker : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayPicker, HighlightsPresetsAndReportsInAddedOrder) {
    const auto &c = GetParam();
    Answers answers;
    RecordingHaptics haptics;
    InlineDayPickerModel model(answers.callback(), &haptics);
    NotifyChecker checker(&model);
    QStringList wrongSignals;
    for (int p : c.presets) {
        model.applyPreset(p);
        wrongSignals += checker.mismatches();
    }
    for (int t : c.toggles) {
        model.toggle(t);
        wrongSignals += checker.mismatches();
    }
    EXPECT_EQ(model.activePreset(), c.activePreset);
    model.submit();
    wrongSignals += checker.mismatches();
    model.submit();
    EXPECT_EQ(wrongSignals, QStringList{});
    EXPECT_EQ(answers.got, QStringList{c.answer});
    EXPECT_EQ(haptics.selectionClicks(), int(c.presets.size()));
    EXPECT_EQ(haptics.count(HapticImpact::Light), int(c.toggles.size()));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    EXPECT_TRUE(model.submitted());
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Table, DayPicker, ::testing::ValuesIn(kDays),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DayPicker, ConfirmWithNothingDoesNothingAndAfterSubmitTapsAreIgnored) {
    Answers answers;
    RecordingHaptics haptics;
    InlineDayPickerModel model(answers.callback(), &haptics);
    model.submit();
    EXPECT_TRUE(answers.got.isEmpty());
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_FALSE(model.canSubmit());
    model.toggle(0);
    model.toggle(0);  // deselected again: nothing to submit
    model.submit();
    EXPECT_TRUE(answers.got.isEmpty());
    model.toggle(2);
    model.submit();
    haptics.clear();
    model.toggle(3);
    model.applyPreset(0);
    EXPECT_EQ(model.dayFlags(), (QVariantList{false, false, true, false, false, false, false}));
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_EQ(haptics.selectionClicks(), 0);
    EXPECT_EQ(model.presetLabels(), (QStringList{"3 days", "4 days", "5 days", "6 days"}));
    EXPECT_EQ(model.dayLabels().size(), 7);
}

// --- duration picker ---

TEST(DurationPicker, FirstTapReportsItsMinutes300msLaterOnce) {
    VirtualTime time;
    Answers answers;
    RecordingHaptics haptics;
    InlineDurationPickerModel model(answers.callback(), &haptics, &time);
    NotifyChecker checker(&model);
    model.tap(2);
    model.tap(4);
    EXPECT_EQ(model.selectedIndex(), 2);
    EXPECT_TRUE(model.submitted());
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    time.advance(299ms);
    EXPECT_TRUE(answers.got.isEmpty());
    time.advance(1ms);
    EXPECT_EQ(answers.got, QStringList{"45"});
    time.advance(1000ms);
    EXPECT_EQ(answers.got, QStringList{"45"});
    EXPECT_EQ(model.labels(), (QStringList{Translations().durationQuick(), Translations().durationShort(),
                                           Translations().durationStandard(), Translations().durationFull(),
                                           Translations().durationExtended()}));
    EXPECT_EQ(model.minutesList(), (QVariantList{15, 30, 45, 60, 90}));
}

TEST(DurationPicker, ClosedViewDropsThePendingReport) {
    VirtualTime time;
    Answers answers;
    RecordingHaptics haptics;
    InlineDurationPickerModel model(answers.callback(), &haptics, &time);
    model.tap(0);
    model.viewClosed();
    time.advance(300ms);
    EXPECT_TRUE(answers.got.isEmpty());
}

// --- equipment ---

struct EquipmentCase {
    const char *name;
    std::vector<int> taps;
    QString answer;  // empty: Confirm does nothing
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }
const EquipmentCase kEquipment[] = {
    {"DumbbellThenBodyweight", {0, 5}, "[OnboardingEquipment:bodyweight_only]"},
    {"BodyweightThenKettlebell", {5, 2}, "[OnboardingEquipment:kettlebells]"},
    {"ReselectedMovesToTheEnd", {1, 0, 1, 1}, "[OnboardingEquipment:dumbbells,OnboardingEquipment:barbells]"},
    {"OthersCombineFreely", {3, 4, 2}, "[OnboardingEquipment:gym_machines,OnboardingEquipment:resistance_bands,OnboardingEquipment:kettlebells]"},
    {"NothingSelected", {2, 2}, ""},
};
class EquipmentSelector : public ::testing::TestWithParam<EquipmentCase> {};

TEST_P(EquipmentSelector, ReportsTheKindsInSelectionOrder) {
    const auto &c = GetParam();
    Answers answers;
    RecordingHaptics haptics;
    InlineEquipmentSelectorModel model(answers.callback(), &haptics);
    NotifyChecker checker(&model);
    QStringList wrongSignals;
    for (int t : c.taps) {
        model.toggle(t);
        wrongSignals += checker.mismatches();
    }
    EXPECT_EQ(model.canConfirm(), !c.answer.isEmpty());
    model.confirm();
    wrongSignals += checker.mismatches();
    EXPECT_EQ(wrongSignals, QStringList{});
    EXPECT_EQ(answers.got, c.answer.isEmpty() ? QStringList{} : QStringList{c.answer});
    EXPECT_EQ(haptics.count(HapticImpact::Light), int(c.taps.size()));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), c.answer.isEmpty() ? 0 : 1);
    EXPECT_EQ(model.confirmed(), !c.answer.isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentSelector, ::testing::ValuesIn(kEquipment),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EquipmentSelector, FrozenAfterConfirmAndTheSixthLabelHasTwoLines) {
    Answers answers;
    RecordingHaptics haptics;
    InlineEquipmentSelectorModel model(answers.callback(), &haptics);
    model.toggle(0);
    model.confirm();
    haptics.clear();
    const QVariantList frozen = model.selectedFlags();
    model.toggle(1);
    model.toggle(0);
    model.confirm();
    EXPECT_EQ(model.selectedFlags(), frozen);
    EXPECT_EQ(answers.got.size(), 1);
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_EQ(model.labels().at(5), QStringLiteral("Bodyweight\nOnly"));
    EXPECT_EQ(model.labels().at(4), Translations().resistanceBandsShort());
    EXPECT_TRUE(model.pictures().at(5).endsWith(QStringLiteral("assets/images/equipment/bodyweight.webp")));
    EXPECT_EQ(model.entranceDelay(5), 300);
}

// --- injuries ---

struct InjuryCase {
    const char *name;
    std::vector<int> taps;  // -1 is the "none" button
    QString answer;
};
void PrintTo(const InjuryCase &c, std::ostream *os) { *os << c.name; }
const InjuryCase kInjuries[] = {
    {"AreasThenNone", {0, 2, -1}, "[none]"},
    {"NoneThenLegs", {-1, 4}, "[SplitCategory:legs]"},
    {"NoneTwiceStaysChosen", {-1, -1}, "[none]"},
    {"ReselectedMovesToTheEnd", {1, 2, 1, 1}, "[SplitCategory:back,SplitCategory:chest]"},
    {"NothingChosen", {}, ""},
    {"DeselectedToNothing", {5, 5}, ""},
};
class InjurySelector : public ::testing::TestWithParam<InjuryCase> {};

TEST_P(InjurySelector, ReportsAreasOrNoneNeverAnEmptyList) {
    const auto &c = GetParam();
    Answers answers;
    RecordingHaptics haptics;
    InlineInjurySelectorModel model(answers.callback(), &haptics);
    NotifyChecker checker(&model);
    QStringList wrongSignals;
    for (int t : c.taps) {
        t < 0 ? model.chooseNone() : model.toggle(t);
        wrongSignals += checker.mismatches();
    }
    EXPECT_EQ(model.canConfirm(), !c.answer.isEmpty());
    model.confirm();
    model.confirm();
    wrongSignals += checker.mismatches();
    EXPECT_EQ(wrongSignals, QStringList{});
    EXPECT_EQ(answers.got, c.answer.isEmpty() ? QStringList{} : QStringList{c.answer});
    EXPECT_EQ(haptics.count(HapticImpact::Medium), c.answer.isEmpty() ? 0 : 1);
}
INSTANTIATE_TEST_SUITE_P(Table, InjurySelector, ::testing::ValuesIn(kInjuries),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InjurySelector, FrozenAfterConfirm) {
    Answers answers;
    RecordingHaptics haptics;
    InlineInjurySelectorModel model(answers.callback(), &haptics);
    model.chooseNone();
    model.confirm();
    haptics.clear();
    model.toggle(0);
    model.chooseNone();
    EXPECT_TRUE(model.noneChosen());
    EXPECT_EQ(model.selectedFlags(), (QVariantList{false, false, false, false, false, false}));
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_EQ(model.noneLabel(), QStringLiteral("✅  ") + Translations().noneImGood());
    EXPECT_EQ(model.labels().at(2), Translations().back());
}

// --- personality ---

struct PersonalityCase {
    const char *name;
    std::vector<const char *> steps;  // a card index, "cancel" or "confirm"
    QStringList answers;
    int chosen;
};
void PrintTo(const PersonalityCase &c, std::ostream *os) { *os << c.name; }
const PersonalityCase kPersonality[] = {
    {"UnfilteredCancelThenHypeMan", {"4", "cancel", "1"},
     {"{ageConfirmed=false,personality=TrainerPersonality:hypeMan}"}, 1},
    {"UnfilteredConfirm", {"4", "confirm"}, {"{ageConfirmed=true,personality=TrainerPersonality:unfiltered}"}, 4},
    {"TapsAfterAChoice", {"0", "0", "3", "4", "confirm"},
     {"{ageConfirmed=false,personality=TrainerPersonality:toughLove}"}, 0},
    {"CardsWaitWhileTheDialogIsOpen", {"4", "2", "cancel"}, {}, -1},
    {"ConfirmWithoutDialog", {"confirm", "cancel"}, {}, -1},
};
class PersonalitySelector : public ::testing::TestWithParam<PersonalityCase> {};

TEST_P(PersonalitySelector, AnswersOnceWithTheAgeConfirmationFirst) {
    const auto &c = GetParam();
    Answers answers;
    RecordingHaptics haptics;
    InlinePersonalitySelectorModel model(answers.callback(), &haptics);
    NotifyChecker checker(&model);
    QStringList wrongSignals;
    for (const char *s : c.steps) {
        const QString step = QString::fromUtf8(s);
        if (step == QLatin1String("cancel"))
            model.cancelAgeDialog();
        else if (step == QLatin1String("confirm"))
            model.confirmAge();
        else
            model.choose(step.toInt());
        wrongSignals += checker.mismatches();
    }
    EXPECT_EQ(wrongSignals, QStringList{});
    EXPECT_EQ(answers.got, c.answers);
    EXPECT_EQ(model.chosenIndex(), c.chosen);
    EXPECT_FALSE(model.ageDialogOpen() && c.chosen >= 0);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), int(c.answers.size()));
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(model.cardOpacities().at(i).toDouble(), c.chosen >= 0 && i != c.chosen ? 0.35 : 1.0) << i;
}
INSTANTIATE_TEST_SUITE_P(Table, PersonalitySelector, ::testing::ValuesIn(kPersonality),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PersonalitySelector, CardsInEnumerationOrderWithBadgeAndAccessibleNames) {
    RecordingHaptics haptics;
    InlinePersonalitySelectorModel model({}, &haptics);
    EXPECT_EQ(model.badgeIndex(), 4);
    EXPECT_EQ(model.names().at(4), korvella::TrainerPersonalityExtension::displayName(TrainerPersonality::unfiltered));
    EXPECT_EQ(model.accessibleNames().at(0),
              Translations().tough_love() + QStringLiteral(". ") + Translations().trainer_quote_tough_love());
    EXPECT_EQ(model.entranceDelay(4) - model.entranceDelay(0), 280);
    EXPECT_TRUE(model.portraits().at(1).endsWith(QStringLiteral("assets/images/personalities/hype_man.webp")));
}

// --- summary cards ---

TEST(PlanProgressCard, RowsBadgeAndEquipmentLine) {
    OnboardingPlanProgressCardModel none({.goalText = QStringLiteral("Build muscle"),
                                          .personality = TrainerPersonality::hypeMan,
                                          .equipment = {},
                                          .days = 4,
                                          .minutes = 45});
    EXPECT_EQ(none.rows(), (QStringList{"Build muscle", Translations().hype_man(), Translations().all_equipment(),
                                        Translations().planPreviewWorkoutSplit(4, 45)}));
    EXPECT_EQ(none.rows().at(3), QStringLiteral("4-day split, 45min sessions"));
    EXPECT_EQ(none.badge(), QStringLiteral("4/4"));
    EXPECT_EQ(none.entranceDelay(3), 270);
    OnboardingPlanProgressCardModel two(
        {.goalText = {}, .equipment = {OnboardingEquipment::dumbbells, OnboardingEquipment::kettlebells}, .days = 3, .minutes = 30});
    EXPECT_EQ(two.rows().at(2), korvella::OnboardingEquipmentExtension::translatedString(OnboardingEquipment::dumbbells) +
                                     QStringLiteral(" · ") +
                                     korvella::OnboardingEquipmentExtension::translatedString(OnboardingEquipment::kettlebells));
    EXPECT_EQ(two.rowIcons().size(), 4);
}

TEST(PlanPreviewCard, FiveLinesWithTheNutritionTargets) {
    PlanPreviewCardModel card({.days = 4, .minutes = 45, .calories = 2150, .protein = 161, .carbs = 215, .fat = 72,
                               .goalText = QStringLiteral("Lose weight")});
    EXPECT_EQ(card.lines(), (QStringList{Translations().planPreviewWorkoutSplit(4, 45),
                                         Translations().planPreviewNutrition(2150, 161, 215, 72),
                                         Translations().planPreviewBriefings(),
                                         Translations().goalWithValue(QStringLiteral("Lose weight")),
                                         Translations().planPreviewStartingRank()}));
    EXPECT_EQ(card.lines().at(1), QStringLiteral("2150 cal/day — P:161g C:215g F:72g"));
    EXPECT_EQ(card.emojis().size(), 5);
    EXPECT_EQ(card.entranceDelay(4) - card.entranceDelay(0), 480);
}

// --- plan reveal ---

using korvella::InlinePlanRevealCardModel;
using korvella::NutritionPlan;
using korvella::SplitCategory;
using korvella::WeekDay;
using korvella::WorkoutPlan;
using korvella::WorkoutPlanDay;
using korvella::WorkoutPlanType;
using korvella::WorkoutPlanWeek;
using korvella::WorkoutPtr;

std::shared_ptr<NutritionPlan> nutritionOf(double calories, std::vector<double> ratio) {
    auto n = std::make_shared<NutritionPlan>();
    n->calories = calories;
    n->nutrientRatioArray = std::move(ratio);
    return n;
}

QString shortDay(WeekDay d) { return korvella::WeekDayExtension::translatedShortString(d); }

struct NutritionCase {
    const char *name;
    double calories;
    std::vector<double> ratio;
    int shown, protein, carbs, fat;
};
void PrintTo(const NutritionCase &c, std::ostream *os) { *os << c.name; }
const NutritionCase kNutrition[] = {
    {"FromUnroundedCalories", 2150.4, {0.4, 0.3, 0.3}, 2150, 161, 215, 72},
    {"HalvesRoundAwayFromZero", 2.5, {0.8, 0.0, 0.0}, 3, 0, 1, 0},
    {"Zero", 0, {0.4, 0.3, 0.3}, 0, 0, 0, 0},
    {"NotANumber", std::nan(""), {0.4, 0.3, 0.3}, 0, 0, 0, 0},
    {"Infinite", HUGE_VAL, {0.4, 0.3, 0.3}, 0, 0, 0, 0},
    {"ShortRatioArray", 2000, {0.5, 0.5}, 2000, 0, 0, 0},
};
class RevealNutrition : public ::testing::TestWithParam<NutritionCase> {};

TEST_P(RevealNutrition, CaloriesAndGrams) {
    const auto &c = GetParam();
    InlinePlanRevealCardModel card(nullptr, nutritionOf(c.calories, c.ratio), {});
    EXPECT_EQ(card.calories(), c.shown);
    EXPECT_EQ(card.proteinGrams(), c.protein);
    EXPECT_EQ(card.carbsGrams(), c.carbs);
    EXPECT_EQ(card.fatGrams(), c.fat);
}
INSTANTIATE_TEST_SUITE_P(Table, RevealNutrition, ::testing::ValuesIn(kNutrition),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PlanReveal, DynamicPlanDaysGoalMinutesAndSixTags) {
    auto plan = WorkoutPlan::create(nullptr, nullptr);
    plan->planType = WorkoutPlanType::dynamic;
    plan->goal = korvella::GoalType::strength;
    *plan->settings.workoutDays = {WeekDay::thursday, WeekDay::monday};
    plan->settings.timePerWorkout = 44.6;
    plan->settings.targetMuscles = {SplitCategory::chest, SplitCategory::back,  SplitCategory::legs,
                                    SplitCategory::arms,  SplitCategory::core,  SplitCategory::glutes,
                                    SplitCategory::calves, SplitCategory::traps};
    InlinePlanRevealCardModel card(plan, nullptr, {QStringLiteral("a reason")});
    EXPECT_TRUE(card.dynamicPlan());
    EXPECT_FALSE(card.showEmpty());
    EXPECT_EQ(card.dayChips(), (QStringList{shortDay(WeekDay::thursday), shortDay(WeekDay::monday)}));
    EXPECT_EQ(card.goalText(), korvella::GoalTypeExtension::translatedString(korvella::GoalType::strength));
    EXPECT_EQ(card.minutesText(), Translations().minPerSession(45));
    ASSERT_EQ(card.muscleTags().size(), 6);
    EXPECT_EQ(card.muscleTags().at(5), korvella::SplitCategoryExtension::translatedString(SplitCategory::glutes));
    EXPECT_EQ(card.reasons(), QStringList{QStringLiteral("a reason")});
    EXPECT_EQ(card.calories(), 0);  // no nutrition plan
}

TEST(PlanReveal, DynamicPlanWithoutDaysShowsTheEmptyTextAlone) {
    auto plan = WorkoutPlan::create(nullptr, nullptr);
    plan->planType = WorkoutPlanType::dynamic;
    plan->settings.targetMuscles = {SplitCategory::chest};
    plan->settings.workoutDays.reset();  // no settings' days at all
    InlinePlanRevealCardModel card(plan, nullptr, {});
    EXPECT_TRUE(card.showEmpty());
    EXPECT_TRUE(card.goalText().isEmpty());
    EXPECT_TRUE(card.minutesText().isEmpty());
    EXPECT_TRUE(card.muscleTags().isEmpty());
    EXPECT_TRUE(card.reasons().isEmpty());
    InlinePlanRevealCardModel none(nullptr, nullptr, {});
    EXPECT_TRUE(none.showEmpty());
}

TEST(PlanReveal, WeeklyPlanRowsSundayFirstOnePerWorkout) {
    auto named = [](const char *n) {
        auto w = korvella::Workout::create(nullptr, nullptr);
        if (n) w->name = QString::fromUtf8(n);
        return w;
    };
    auto plan = WorkoutPlan::create(nullptr, nullptr);
    plan->planType = WorkoutPlanType::fixed;
    auto week = WorkoutPlanWeek::create(nullptr, nullptr);
    auto thursday = WorkoutPlanDay::create(nullptr, nullptr);
    thursday->mutableWorkouts() = {named("Legs"), named(nullptr)};
    auto monday = WorkoutPlanDay::create(nullptr, nullptr);
    monday->mutableWorkouts() = {named("Push")};
    week->setWorkoutPlanDay(int(WeekDay::thursday), thursday);
    week->setWorkoutPlanDay(int(WeekDay::monday), monday);
    week->setWorkoutPlanDay(int(WeekDay::sunday), WorkoutPlanDay::create(nullptr, nullptr));  // no workouts
    plan->schedule.push_back(week);
    plan->schedule.push_back(WorkoutPlanWeek::create(nullptr, nullptr));
    InlinePlanRevealCardModel card(plan, nullptr, {});
    QStringList rows;
    for (const auto &r : card.workoutRows()) {
        const auto m = r.toMap();
        rows << m.value(QStringLiteral("day")).toString() + QLatin1Char('=') + m.value(QStringLiteral("name")).toString();
    }
    EXPECT_EQ(rows, (QStringList{shortDay(WeekDay::monday) + "=Push", shortDay(WeekDay::thursday) + "=Legs",
                                 shortDay(WeekDay::thursday) + "=Workout"}));
    EXPECT_FALSE(card.showEmpty());

    auto empty = WorkoutPlan::create(nullptr, nullptr);
    empty->planType = WorkoutPlanType::periodized;
    EXPECT_TRUE(InlinePlanRevealCardModel(empty, nullptr, {}).showEmpty());
    empty->schedule.push_back(WorkoutPlanWeek::create(nullptr, nullptr));
    EXPECT_TRUE(InlinePlanRevealCardModel(empty, nullptr, {}).showEmpty());
}

TEST(PlanReveal, FiveHundredWorkoutsAreAllListed) {
    auto plan = WorkoutPlan::create(nullptr, nullptr);
    auto week = WorkoutPlanWeek::create(nullptr, nullptr);
    auto day = WorkoutPlanDay::create(nullptr, nullptr);
    std::vector<WorkoutPtr> many;
    for (int i = 0; i < 500; ++i) many.push_back(korvella::Workout::create(nullptr, nullptr));
    day->mutableWorkouts() = many;
    week->setWorkoutPlanDay(2, day);
    plan->schedule.push_back(week);
    EXPECT_EQ(InlinePlanRevealCardModel(plan, nullptr, {}).workoutRows().size(), 500);
}

}  // namespace onboarding_answer_models_test
