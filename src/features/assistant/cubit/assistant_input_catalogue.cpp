// The entries of the coach's input catalogue for the guided flows, the
// onboarding questionnaire and the post-onboarding tour: what each input
// shows, the values its options carry, and how its answer is written into the
// answers record and moves the flow on.

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/assistant_catalogue_helpers.h"
#include "core/async.h"

#include "domain/enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/display_helpers.h"
#include "core/extensions.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <QVariantList>

#include <stdexcept>
#include <tuple>

#include <QPointer>

namespace korvella {

namespace assistant_catalogue_detail {

using namespace assistant_catalogue;

const QString kMyEquipmentProfile = QStringLiteral("My Equipment Profile");
const QString kNone = QStringLiteral("none");

template <DomainEnum E>
AnswerShape enumListShape() {
    return {.kind = AnswerValue::Kind::list, .enumType = typeOf<E>(), .element = AnswerValue::Kind::enumeration};
}

template <DomainEnum E>
std::vector<E> enumList(const AnswerValue &value) {
    std::vector<E> out;
    for (const AnswerValue &item : value.asList()) out.push_back(item.asEnum<E>(typeOf<E>()));
    return out;
}

QStringList textList(const AnswerValue &value) {
    QStringList out;
    for (const AnswerValue &item : value.asList()) out << item.asText();
    return out;
}

void catalogueLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, EKorvellaLoggerLevels::warning);
}

// Whether a piece of equipment goes when the user lacks `kind`.
bool removedFor(Equipment kind, const QString &equipmentId) {
    if (kind != Equipment::machines) return equipmentId.contains(storedName(kind));
    static const QStringList machines = {
        // cardio machines
        QStringLiteral("spin_bike"), QStringLiteral("stairmaster"), QStringLiteral("stationary_bike"),
        QStringLiteral("treadmill"), QStringLiteral("elliptical_machine"), QStringLiteral("rowing_machine"),
        // weighted machines
        QStringLiteral("hack_squat_machine"), QStringLiteral("lat_pulldown_machine"),
        QStringLiteral("leg_curl_machine"), QStringLiteral("leg_extension_machine"),
        QStringLiteral("leg_press_machine"), QStringLiteral("preacher_curl_machine"),
        QStringLiteral("reverse_fly_machine"), QStringLiteral("seated_calf_raise_machine"),
        QStringLiteral("shoulder_press_machine"), QStringLiteral("smith_machine"),
        QStringLiteral("chest_fly_machine"), QStringLiteral("cable_machine"),
        // gym fittings
        QStringLiteral("resistance_band"), QStringLiteral("bench"), QStringLiteral("decline_abs_bench"),
        QStringLiteral("decline_bench"), QStringLiteral("hyperextension_bench"), QStringLiteral("incline_bench"),
        QStringLiteral("plate"), QStringLiteral("power_rack"), QStringLiteral("preacher_bench"),
        QStringLiteral("rope_attachment"), QStringLiteral("straight_bar_attachment"),
        QStringLiteral("upright_bench"), QStringLiteral("tricep_dip_station"),
        QStringLiteral("wide_bar_attachment"), QStringLiteral("EZ_bar_attachment")};
    return equipmentId.contains(QLatin1String("machine")) || machines.contains(equipmentId);
}

// A weight for a view: its number in `system`'s unit, or none.
QVariant trackedParameter(const TrackedValuePtr &value, UnitSystem system) {
    const std::optional<double> number = value ? value->returnValue(system) : std::nullopt;
    return number ? QVariant(*number) : QVariant();
}

}  // namespace assistant_catalogue_detail

using namespace assistant_catalogue_detail;
using namespace assistant_catalogue;

// ---- helpers ---------------------------------------------------------------------

std::vector<NutritionNutrientRatio> AssistantCubit::filteredDietOptions(std::optional<GoalType> goal) {
    using N = NutritionNutrientRatio;
    if (goal == GoalType::weight_loss)
        return {N::standard, N::keto, N::lowCarb, N::paleo, N::mediterranean, N::whole30, N::dash, N::highProtein};
    if (goal == GoalType::bodybuilding || goal == GoalType::strength)
        return {N::standard, N::highProtein, N::mediterranean, N::paleo, N::carnivore, N::flexitarian, N::keto};
    return {N::standard, N::mediterranean, N::keto, N::paleo, N::highProtein, N::vegan, N::vegetarian, N::flexitarian};
}

std::shared_ptr<UserEquipmentProfile> AssistantCubit::buildEquipmentProfile(
    const std::vector<OnboardingEquipment> &selection) {
    UserEquipmentProfileServiceProtocol *profiles = s_.tools.equipmentProfiles ? s_.tools.equipmentProfiles() : nullptr;
    if (!profiles) return nullptr;
    const auto has = [&](OnboardingEquipment e) { return std::find(selection.begin(), selection.end(), e) != selection.end(); };
    if (selection.size() == 1 && has(OnboardingEquipment::bodyweight_only))
        return profiles->returnEquipmentProfile(QStringLiteral("no_equipment"));
    static const std::pair<OnboardingEquipment, Equipment> kinds[] = {
        {OnboardingEquipment::barbells, Equipment::barbell},
        {OnboardingEquipment::dumbbells, Equipment::dumbbell},
        {OnboardingEquipment::kettlebells, Equipment::kettlebell},
        {OnboardingEquipment::gym_machines, Equipment::machines},
        {OnboardingEquipment::resistance_bands, Equipment::resistance_band},
    };
    auto profile = profiles->defaultEquipmentProfileObject();
    if (!profile) return nullptr;
    for (const auto &entry : kinds) {
        // A named copy: clang before 16 refuses a lambda that captures a
        // structured binding, which C++20 allows.
        const Equipment kind = entry.second;
        if (has(entry.first) || !profile->availableEquipment) continue;
        std::erase_if(*profile->availableEquipment, [kind](const UserEquipmentPtr &piece) {
            return piece && removedFor(kind, piece->equipmentId.value_or(QString()));
        });
    }
    // Always the user's own profile under a new id: the plan generation saves
    // the profile it is given, so it never carries a built-in id.
    profile->id = ids_.newId();
    profile->name = kMyEquipmentProfile;
    profile->isDefaultProfile = false;
    return profile;
}

void AssistantCubit::writeToRecord(const std::function<void(OnboardingInformation &)> &write) {
    if (const OnboardingInformationPtr record = state().onboardingInformation) write(*record);
}

void AssistantCubit::logOnboardingAnswer(const QString &name, Json parameters, bool withName) {
    if (!s_.analytics) return;
    if (withName) parameters["user_name"] = nameInRecord().toStdString();
    s_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::assistant_onboarding_step, parameters, name);
}

void AssistantCubit::showDemoNutritionResults() {
    runGuarded(this, QStringLiteral("AssistantCubit.showDemoNutritionResults"), &AssistantCubit::demoNutritionTask);
}

GuardedTask AssistantCubit::demoNutritionTask() {
    haptics_.mediumImpact();
    emitCopy({.inputTransitioning = true});
    const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
    co_await sleepFor(s_.timings.demoResultWait, scheduler_);
    if (!alive || isClosed()) co_return;
    auto item = std::make_shared<AssistantStreamCustomInput>(AssistantInput::postOnboardingCaloriesAI,
                                                             QStringLiteral("DemoNutritionCamera"));
    item->message = Translations().postOnboardingCaloriesAIFoodIdentification();
    item->viewParameters = {{QStringLiteral("key"), QStringLiteral("demo_nutrition_camera")},
                            {QStringLiteral("switchInMs"), 600}};
    item->onNextPressed = [this] { goToNextInput(); };
    emitCopy({.inputStream = replaceAllInStream<AssistantStreamInput>({item}), .isWorking = false,
              .inputTransitioning = false});
}

GuardedTask AssistantCubit::remindersNextTask() {
    if (s_.notifications) co_await s_.notifications->askForPermissions();
    if (isClosed()) co_return;
    goToNextInput();
}

// A second press while the request and its wait run does nothing; a failing
// or stalled request never keeps the flow from its next step.
GuardedTask AssistantCubit::reviewRequestNextTask() {
    if (reviewRequestRunning_) co_return;
    reviewRequestRunning_ = true;
    if (s_.feedback) {
        try {
            co_await withTimeout(s_.feedback->requestReview(), s_.timings.reviewRequestLimit, scheduler_);
        } catch (const std::exception &e) {
            KorvellaLogger::log(QStringLiteral("[AssistantCubit.reviewRequest] ") + QString::fromUtf8(e.what()),
                                EKorvellaLoggerLevels::warning);
        }
    }
    if (isClosed()) co_return;
    co_await sleepFor(s_.timings.reviewWait, scheduler_);
    reviewRequestRunning_ = false;
    if (isClosed()) co_return;
    goToNextInput();
}

// ---- the entries -----------------------------------------------------------------

AssistantStreamInputPtr AssistantCubit::catalogueInput(AssistantInput input) {
    const AppLocalizations &l = Translations();
    const AssistantMode mode = state().mode;
    const OnboardingInformationPtr record = state().onboardingInformation;
    const QString name = nameInRecord();
    const auto advance = [this] { goToNextInput(); };
    // A single choice: the tap writes the value and advances.
    const auto single = [this](std::shared_ptr<AssistantStreamButtonsInput> item, AnswerShape shape,
                               std::function<void(const AnswerValue &)> write) {
        item->answer = AnswerWrite{.shape = std::move(shape), .write = [this, write = std::move(write)](const AnswerValue &v) {
                                       write(v);
                                       goToNextInput();
                                   }};
        return item;
    };
    const auto custom = [&](const QString &view, std::optional<QString> message = std::nullopt) {
        auto item = std::make_shared<AssistantStreamCustomInput>(input, view);
        item->message = std::move(message);
        item->onNextPressed = advance;
        return item;
    };
    const auto unitOf = [record] { return record ? record->unitSystem : UnitSystem::metric; };
    // A weight ruler's answer: a map of an optional "weight" (a tracked
    // value) and an optional "unitSystem".
    const auto rulerWrite = [this](bool target) {
        return AnswerWrite{
            .shape = {.kind = AnswerValue::Kind::map},
            .write =
                [this, target](const AnswerValue &v) {
                    const AnswerValue *weight = v.entry(QStringLiteral("weight"));
                    const AnswerValue *unit = v.entry(QStringLiteral("unitSystem"));
                    const TrackedValuePtr value = weight ? weight->asTracked() : nullptr;
                    const std::optional<UnitSystem> system =
                        unit ? std::optional(unit->asEnum<UnitSystem>(typeOf<UnitSystem>())) : std::nullopt;
                    if (weight && !value) throw WrongAnswerKind("a weight answer needs a value");
                    writeToRecord([&](OnboardingInformation &r) {
                        if (value) {
                            if (!r.bodyMetrics) r.bodyMetrics = std::make_shared<UserBodyMetrics>();
                            (target ? r.bodyMetrics->targetWeight : r.bodyMetrics->weight) = value->copyObject();
                        }
                        if (system) r.unitSystem = *system;
                    });
                },
        };
    };

    switch (input) {
    // ---- the guided workout and workout-plan flows ----
    case AssistantInput::muscleSelection: {
        auto item = custom(QStringLiteral("MuscleSelectionView"), l.muscle_selection_question());
        QStringList initial;
        if (record)
            for (SplitCategory c : record->targetMuscles) initial << storedName(c);
        item->viewParameters = {{QStringLiteral("selection"), initial}};
        item->answer = AnswerWrite{.shape = enumListShape<SplitCategory>(), .write = [this](const AnswerValue &v) {
                                       auto muscles = enumList<SplitCategory>(v);
                                       const bool any = !muscles.empty();
                                       writeToRecord([&](OnboardingInformation &r) { r.targetMuscles = muscles; });
                                       emitCopy({.showNextButton = any});
                                   }};
        return item;
    }
    case AssistantInput::workoutTime: {
        const bool guided = mode == AssistantMode::guidedWorkout;
        auto item = custom(QStringLiteral("WorkoutLengthView"),
                           guided ? l.automatic_workout_length_question() : l.onboarding_workout_length_question());
        item->backgroundView = QStringLiteral("AnimatedClockFaceWidget");
        QVariantList durations;
        for (int minutes : {15, 30, 45, 60, 90})
            durations << QVariantMap{{QStringLiteral("minutes"), minutes},
                                     {QStringLiteral("label"), secondsToHoursMinutesString(minutes * 60LL)}};
        item->viewParameters = {{QStringLiteral("durations"), durations}};
        if (!guided) item->viewParameters[QStringLiteral("note")] = l.onboarding_workout_length_subtitle();
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::integer}, .write = [this](const AnswerValue &v) {
                                       const double minutes = double(v.asInteger());
                                       writeToRecord([&](OnboardingInformation &r) { r.workoutDuration = minutes; });
                                       goToNextInput();
                                   }};
        return item;
    }
    case AssistantInput::equipmentProfile: {
        auto item = custom(QStringLiteral("InlineEquipmentSelector"), mode == AssistantMode::guidedWorkoutPlan
                                                                          ? l.exercise_equipment_question()
                                                                          : l.onboarding_equipment_question());
        item->onNextPressed = [] {};
        item->answer = AnswerWrite{.shape = enumListShape<OnboardingEquipment>(), .write = [this](const AnswerValue &v) {
                                       const auto selection = enumList<OnboardingEquipment>(v);
                                       writeToRecord([&](OnboardingInformation &r) {
                                           r.onboardingEquipment = selection;
                                           if (auto profile = buildEquipmentProfile(selection))
                                               r.equipmentProfile = profile;
                                       });
                                       goToNextInput();
                                   }};
        return item;
    }
    case AssistantInput::experienceLevel: {
        const bool plan = mode == AssistantMode::guidedWorkoutPlan;
        auto sub = [plan](QString s) { return plan ? std::nullopt : std::optional(std::move(s)); };
        auto item = buttonsOf(input, plan ? l.workout_plan_difficulty_generation_message(name) : l.onboarding_experience_level_question(),
                              {{l.beginner(), sub(l.beginner_subtitle()), valueOf(ExperienceLevel::beginner)},
                               {l.intermediate(), sub(l.intermediate_subtitle()), valueOf(ExperienceLevel::intermediate)},
                               {l.advanced(), sub(l.advanced_subtitle()), valueOf(ExperienceLevel::advanced)}});
        return single(item, enumShape<ExperienceLevel>(), [this](const AnswerValue &v) {
            const auto level = v.asEnum<ExperienceLevel>(typeOf<ExperienceLevel>());
            writeToRecord([&](OnboardingInformation &r) { r.experienceLevel = level; });
        });
    }
    case AssistantInput::goal: {
        auto item = buttonsOf(input, mode == AssistantMode::guidedWorkoutPlan ? l.workout_plan_goal_generation_message() : l.goal_question(),
                              {{l.build_muscle(), std::nullopt, valueOf(GoalType::bodybuilding)},
                               {l.increase_strength(), std::nullopt, valueOf(GoalType::strength)},
                               {l.lose_weight(), std::nullopt, valueOf(GoalType::weight_loss)},
                               {l.tone_body(), std::nullopt, valueOf(GoalType::total_body_toning)},
                               {l.better_fitness(), std::nullopt, valueOf(GoalType::general_fitness)}});
        return single(item, enumShape<GoalType>(), [this](const AnswerValue &v) {
            const auto goal = v.asEnum<GoalType>(typeOf<GoalType>());
            writeToRecord([&](OnboardingInformation &r) { r.goal = goal; });
        });
    }
    case AssistantInput::workoutPlanType: {
        auto item = buttonsOf(input, l.workout_plan_type_generation_message(),
                              {{l.dynamic_workout_plan(), l.dynamic_workout_plan_description(), valueOf(WorkoutPlanType::dynamic)},
                               {l.fixed_workout_plan(), l.fixed_workout_plan_description(), valueOf(WorkoutPlanType::periodized)}});
        return single(item, enumShape<WorkoutPlanType>(), [this](const AnswerValue &v) {
            const auto type = v.asEnum<WorkoutPlanType>(typeOf<WorkoutPlanType>());
            writeToRecord([&](OnboardingInformation &r) { r.workoutPlanType = type; });
        });
    }
    case AssistantInput::workoutDays: {
        std::vector<Option> days;
        for (WeekDay day : WeekDayExtension::returnOrderedWeek(s_.tools.users->firstDayOfWeek()))
            days.push_back({WeekDayExtension::translatedString(day), std::nullopt, valueOf(day)});
        auto item = buttonsOf(input, l.workout_plan_workout_days_question(), std::move(days), true);
        item->onNextPressed = advance;
        item->answer = AnswerWrite{.shape = enumListShape<WeekDay>(), .write = [this](const AnswerValue &v) {
                                       auto selection = enumList<WeekDay>(v);
                                       const bool any = !selection.empty();
                                       writeToRecord([&](OnboardingInformation &r) { r.workoutDays = selection; });
                                       emitCopy({.showNextButton = any});
                                   }};
        return item;
    }
    case AssistantInput::workoutTimeOfDay: {
        const QString locale = s_.appState->locale().name();
        auto item = buttonsOf(input, l.onboarding_time_of_day_question(),
                              {{toSentenceCase(l.morning(), locale), std::nullopt, valueOf(WorkoutTimeOfDay::morning)},
                               {toSentenceCase(l.afternoon(), locale), std::nullopt, valueOf(WorkoutTimeOfDay::afternoon)},
                               {toSentenceCase(l.evening(), locale), std::nullopt, valueOf(WorkoutTimeOfDay::evening)}});
        return single(item, enumShape<WorkoutTimeOfDay>(), [this](const AnswerValue &v) {
            const auto time = v.asEnum<WorkoutTimeOfDay>(typeOf<WorkoutTimeOfDay>());
            writeToRecord([&](OnboardingInformation &r) { r.workoutTimeOfDay = time; });
        });
    }
    case AssistantInput::workoutReminders: {
        auto item = custom(QStringLiteral("WorkoutReminderSelector"), l.onboarding_workout_reminders_question());
        const WorkoutTimeOfDay time = record ? record->workoutTimeOfDay : WorkoutTimeOfDay::morning;
        item->viewParameters = {{QStringLiteral("initialTime"), WorkoutTimeOfDayExtension::getTime(time)}};
        item->onNextPressed = [this] {
            runGuarded(this, QStringLiteral("AssistantCubit.workoutReminders"), &AssistantCubit::remindersNextTask);
        };
        return item;
    }
    case AssistantInput::injuries: {
        auto item = custom(QStringLiteral("InlineInjurySelector"), l.onboarding_injuries_question());
        item->onNextPressed = [] {};
        item->answer = AnswerWrite{
            .shape = {.kind = AnswerValue::Kind::list, .element = AnswerValue::Kind::text},
            .write =
                [this](const AnswerValue &v) {
                    // Every "none" goes wherever it stands; the rest are muscle groups.
                    std::vector<SplitCategory> injuries;
                    for (const QString &entry : textList(v)) {
                        if (entry == kNone) continue;
                        const auto category = tryFromString<SplitCategory>(entry.toStdString());
                        if (!category) throw WrongAnswerKind(("no injury area named " + entry).toStdString());
                        injuries.push_back(*category);
                    }
                    writeToRecord([&](OnboardingInformation &r) { r.injuries = injuries; });
                    goToNextInput();
                },
        };
        return item;
    }

    // ---- the guided nutrition-plan flow ----
    case AssistantInput::nutritionGoal: {
        auto item = buttonsOf(input, l.nutrition_goal_question(),
                              {{l.lose_weight(), std::nullopt, valueOf(NutritionGoalType::lose_weight)},
                               {l.maintain_weight(), std::nullopt, valueOf(NutritionGoalType::maintain_weight)},
                               {l.gain_weight(), std::nullopt, valueOf(NutritionGoalType::gain_weight)}});
        return single(item, enumShape<NutritionGoalType>(), [this](const AnswerValue &v) {
            const auto goal = v.asEnum<NutritionGoalType>(typeOf<NutritionGoalType>());
            writeToRecord([&](OnboardingInformation &r) { r.setNutritionGoal(goal); });
        });
    }
    case AssistantInput::activityLevel: {
        std::vector<Option> levels;
        for (ActivityLevel a : {ActivityLevel::sedentary, ActivityLevel::lightlyActive, ActivityLevel::moderatelyActive,
                                ActivityLevel::veryActive, ActivityLevel::superActive})
            levels.push_back({ActivityLevelExtension::translatedString(a), ActivityLevelExtension::translatedSubtitle(a), valueOf(a)});
        return single(buttonsOf(input, l.activity_level_question(), std::move(levels)), enumShape<ActivityLevel>(),
                      [this](const AnswerValue &v) {
                          const auto level = v.asEnum<ActivityLevel>(typeOf<ActivityLevel>());
                          writeToRecord([&](OnboardingInformation &r) { r.activityLevel = level; });
                      });
    }
    case AssistantInput::dietaryPreferences: {
        std::vector<Option> diets;
        for (NutritionNutrientRatio d : filteredDietOptions(record ? std::optional(record->goal) : std::nullopt))
            diets.push_back({NutritionNutrientRatioExtension::translatedString(d), std::nullopt, valueOf(d)});
        return single(buttonsOf(input, l.onboarding_dietary_preferences_question(), std::move(diets)),
                      enumShape<NutritionNutrientRatio>(), [this](const AnswerValue &v) {
                          const auto diet = v.asEnum<NutritionNutrientRatio>(typeOf<NutritionNutrientRatio>());
                          writeToRecord([&](OnboardingInformation &r) { r.nutrientRatio = diet; });
                      });
    }
    case AssistantInput::currentWeight: {
        auto item = custom(QStringLiteral("WeightRuler"), l.current_weight_question());
        const TrackedValuePtr start = record && record->bodyMetrics && record->bodyMetrics->weight
                                          ? record->bodyMetrics->weight
                                          : UserBodyMetrics::averageWeight(UserGender::male);
        item->viewParameters = {{QStringLiteral("initialWeight"), trackedParameter(start, unitOf())},
                                {QStringLiteral("unitSystem"), storedName(unitOf())},
                                {QStringLiteral("isTargetPicker"), false},
                                {QStringLiteral("key"), QStringLiteral("assistant_current_weight_picker")}};
        item->answer = rulerWrite(false);
        return item;
    }
    case AssistantInput::targetWeight: {
        auto item = custom(QStringLiteral("WeightRuler"), l.target_weight_question());
        const auto *metrics = record ? record->bodyMetrics.get() : nullptr;
        const TrackedValuePtr current = metrics ? metrics->weight : nullptr;
        const TrackedValuePtr start = metrics && metrics->targetWeight ? metrics->targetWeight : current;
        item->viewParameters = {{QStringLiteral("initialWeight"), trackedParameter(start, unitOf())},
                                {QStringLiteral("unitSystem"), storedName(unitOf())},
                                {QStringLiteral("isTargetPicker"), true},
                                {QStringLiteral("key"), QStringLiteral("assistant_current__target_weight_picker")}};
        if (record && record->nutritionGoal) {
            item->viewParameters[QStringLiteral("nutritionGoal")] = storedName(*record->nutritionGoal);
            if (current && *record->nutritionGoal == NutritionGoalType::lose_weight)
                item->viewParameters[QStringLiteral("upperLimit")] = trackedParameter(current, unitOf());
            if (current && *record->nutritionGoal == NutritionGoalType::gain_weight)
                item->viewParameters[QStringLiteral("lowerLimit")] = trackedParameter(current, unitOf());
        }
        item->answer = rulerWrite(true);
        return item;
    }
    case AssistantInput::projectedProgress: {
        auto item = custom(QStringLiteral("ProjectedProgressView"), l.assistant_projected_progress_question());
        const NutritionGoalType goal = record && record->nutritionGoal ? *record->nutritionGoal : NutritionGoalType::lose_weight;
        const auto *metrics = record ? record->bodyMetrics.get() : nullptr;
        const TrackedValuePtr current = metrics && metrics->weight ? metrics->weight
                                                                   : TrackedValue::fromValueAndUnit(75, defaultMassUnit(UnitSystem::metric));
        const TrackedValuePtr target = metrics && metrics->targetWeight
                                           ? metrics->targetWeight
                                           : TrackedValue::fromValueAndUnit(40, defaultMassUnit(UnitSystem::metric));
        item->viewParameters = {{QStringLiteral("paceLevel"), 0.25},
                                {QStringLiteral("nutritionGoal"), storedName(goal)},
                                {QStringLiteral("currentWeight"), trackedParameter(current, unitOf())},
                                {QStringLiteral("targetWeight"), trackedParameter(target, unitOf())},
                                {QStringLiteral("unitSystem"), storedName(unitOf())}};
        // The pace the view opens at counts even when the user does not touch it.
        const double opening = goal == NutritionGoalType::gain_weight ? -500 : 500;
        writeToRecord([&](OnboardingInformation &r) { r.calorieDeficit = opening; });
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::real}, .write = [this](const AnswerValue &v) {
                                       const double deficit = v.kind() == AnswerValue::Kind::integer ? double(v.asInteger()) : v.asReal();
                                       writeToRecord([&](OnboardingInformation &r) { r.calorieDeficit = deficit; });
                                   }};
        return item;
    }
    default: break;
    }
    return questionnaireInput(input);
}

}  // namespace korvella
