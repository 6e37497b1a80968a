#pragma once

// The closed value sets of the domain. Each value is stored by its name,
// exactly as written here (case, underscores and historical misspellings
// included): stored data and the cloud hold these names. A name that is a C++
// keyword gets a trailing underscore in code and keeps its text on the wire.
//
// For every enumeration E:
//   toString(E)                 the stored name
//   fromString(text, fallback)  the value whose name equals text exactly, else fallback
//   fromJson(value, fallback)   the same for a map entry (not a text: fallback)
//   EnumTraits<E>::values       all values in their declared order
//   describe(E)                 "E.name", for log lines only
//
// The enumerations that loaded histories hold many of (a set's) take
// one byte.

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvella {

template <typename E> struct EnumTraits;

enum class UnitSystem { metric, imperial };
template <> struct EnumTraits<UnitSystem> {
    static constexpr std::string_view typeName = "UnitSystem";
    static constexpr std::array<UnitSystem, 2> values{
        UnitSystem::metric, UnitSystem::imperial};
    static constexpr std::array<std::string_view, 2> names{
        "metric", "imperial"};
};

enum class UserGender { male, female };
template <> struct EnumTraits<UserGender> {
    static constexpr std::string_view typeName = "UserGender";
    static constexpr std::array<UserGender, 2> values{
        UserGender::male, UserGender::female};
    static constexpr std::array<std::string_view, 2> names{
        "male", "female"};
};

enum class BodyType { ectomorph, mesomorph, endomorph };
template <> struct EnumTraits<BodyType> {
    static constexpr std::string_view typeName = "BodyType";
    static constexpr std::array<BodyType, 3> values{
        BodyType::ectomorph, BodyType::mesomorph, BodyType::endomorph};
    static constexpr std::array<std::string_view, 3> names{
        "ectomorph", "mesomorph", "endomorph"};
};

enum class ExperienceLevel { beginner, intermediate, advanced };
template <> struct EnumTraits<ExperienceLevel> {
    static constexpr std::string_view typeName = "ExperienceLevel";
    static constexpr std::array<ExperienceLevel, 3> values{
        ExperienceLevel::beginner, ExperienceLevel::intermediate, ExperienceLevel::advanced};
    static constexpr std::array<std::string_view, 3> names{
        "beginner", "intermediate", "advanced"};
};

enum class GoalType { bodybuilding, strength, weight_loss, total_body_toning, total_bodybuilding, strength_building, general_fitness, sports_conditioning, fitness_boosting, chest_and_arms, glutes_and_legs, abs_and_stomach };
template <> struct EnumTraits<GoalType> {
    static constexpr std::string_view typeName = "GoalType";
    static constexpr std::array<GoalType, 12> values{
        GoalType::bodybuilding, GoalType::strength, GoalType::weight_loss, GoalType::total_body_toning, GoalType::total_bodybuilding, GoalType::strength_building, GoalType::general_fitness, GoalType::sports_conditioning, GoalType::fitness_boosting, GoalType::chest_and_arms, GoalType::glutes_and_legs, GoalType::abs_and_stomach};
    static constexpr std::array<std::string_view, 12> names{
        "bodybuilding", "strength", "weight_loss", "total_body_toning", "total_bodybuilding", "strength_building", "general_fitness", "sports_conditioning", "fitness_boosting", "chest_and_arms", "glutes_and_legs", "abs_and_stomach"};
};

enum class ActivityLevel { sedentary, lightlyActive, moderatelyActive, veryActive, superActive };
template <> struct EnumTraits<ActivityLevel> {
    static constexpr std::string_view typeName = "ActivityLevel";
    static constexpr std::array<ActivityLevel, 5> values{
        ActivityLevel::sedentary, ActivityLevel::lightlyActive, ActivityLevel::moderatelyActive, ActivityLevel::veryActive, ActivityLevel::superActive};
    static constexpr std::array<std::string_view, 5> names{
        "sedentary", "lightlyActive", "moderatelyActive", "veryActive", "superActive"};
};

enum class AppIntention { calorieOnly, fullService };
template <> struct EnumTraits<AppIntention> {
    static constexpr std::string_view typeName = "AppIntention";
    static constexpr std::array<AppIntention, 2> values{
        AppIntention::calorieOnly, AppIntention::fullService};
    static constexpr std::array<std::string_view, 2> names{
        "calorieOnly", "fullService"};
};

enum class TrainerPersonality { toughLove, hypeMan, chillCoach, dataDriven, unfiltered };
template <> struct EnumTraits<TrainerPersonality> {
    static constexpr std::string_view typeName = "TrainerPersonality";
    static constexpr std::array<TrainerPersonality, 5> values{
        TrainerPersonality::toughLove, TrainerPersonality::hypeMan, TrainerPersonality::chillCoach, TrainerPersonality::dataDriven, TrainerPersonality::unfiltered};
    static constexpr std::array<std::string_view, 5> names{
        "toughLove", "hypeMan", "chillCoach", "dataDriven", "unfiltered"};
};

enum class WeekDay { sunday, monday, tuesday, wednesday, thursday, friday, saturday };
template <> struct EnumTraits<WeekDay> {
    static constexpr std::string_view typeName = "WeekDay";
    static constexpr std::array<WeekDay, 7> values{
        WeekDay::sunday, WeekDay::monday, WeekDay::tuesday, WeekDay::wednesday, WeekDay::thursday, WeekDay::friday, WeekDay::saturday};
    static constexpr std::array<std::string_view, 7> names{
        "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
};

enum class Month { january, february, march, april, may, june, july, august, september, october, november, december };
template <> struct EnumTraits<Month> {
    static constexpr std::string_view typeName = "Month";
    static constexpr std::array<Month, 12> values{
        Month::january, Month::february, Month::march, Month::april, Month::may, Month::june, Month::july, Month::august, Month::september, Month::october, Month::november, Month::december};
    static constexpr std::array<std::string_view, 12> names{
        "january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november", "december"};
};

enum class WorkoutLocation { gym, home };
template <> struct EnumTraits<WorkoutLocation> {
    static constexpr std::string_view typeName = "WorkoutLocation";
    static constexpr std::array<WorkoutLocation, 2> values{
        WorkoutLocation::gym, WorkoutLocation::home};
    static constexpr std::array<std::string_view, 2> names{
        "gym", "home"};
};

enum class WorkoutTimeOfDay { morning, afternoon, evening };
template <> struct EnumTraits<WorkoutTimeOfDay> {
    static constexpr std::string_view typeName = "WorkoutTimeOfDay";
    static constexpr std::array<WorkoutTimeOfDay, 3> values{
        WorkoutTimeOfDay::morning, WorkoutTimeOfDay::afternoon, WorkoutTimeOfDay::evening};
    static constexpr std::array<std::string_view, 3> names{
        "morning", "afternoon", "evening"};
};

enum class OnboardingEquipment { barbells, dumbbells, kettlebells, gym_machines, resistance_bands, bodyweight_only };
template <> struct EnumTraits<OnboardingEquipment> {
    static constexpr std::string_view typeName = "OnboardingEquipment";
    static constexpr std::array<OnboardingEquipment, 6> values{
        OnboardingEquipment::barbells, OnboardingEquipment::dumbbells, OnboardingEquipment::kettlebells, OnboardingEquipment::gym_machines, OnboardingEquipment::resistance_bands, OnboardingEquipment::bodyweight_only};
    static constexpr std::array<std::string_view, 6> names{
        "barbells", "dumbbells", "kettlebells", "gym_machines", "resistance_bands", "bodyweight_only"};
};

enum class UserRank { rookie, grinder, warrior, elite, veteran, pro, cracked, goated, legend, mythic, immortal, goat };
template <> struct EnumTraits<UserRank> {
    static constexpr std::string_view typeName = "UserRank";
    static constexpr std::array<UserRank, 12> values{
        UserRank::rookie, UserRank::grinder, UserRank::warrior, UserRank::elite, UserRank::veteran, UserRank::pro, UserRank::cracked, UserRank::goated, UserRank::legend, UserRank::mythic, UserRank::immortal, UserRank::goat};
    static constexpr std::array<std::string_view, 12> names{
        "rookie", "grinder", "warrior", "elite", "veteran", "pro", "cracked", "goated", "legend", "mythic", "immortal", "goat"};
};

enum class WorkoutPlanType { periodized, fixed, dynamic };
template <> struct EnumTraits<WorkoutPlanType> {
    static constexpr std::string_view typeName = "WorkoutPlanType";
    static constexpr std::array<WorkoutPlanType, 3> values{
        WorkoutPlanType::periodized, WorkoutPlanType::fixed, WorkoutPlanType::dynamic};
    static constexpr std::array<std::string_view, 3> names{
        "periodized", "fixed", "dynamic"};
};

enum class WorkoutItemType { exercise, superset };
template <> struct EnumTraits<WorkoutItemType> {
    static constexpr std::string_view typeName = "WorkoutItemType";
    static constexpr std::array<WorkoutItemType, 2> values{
        WorkoutItemType::exercise, WorkoutItemType::superset};
    static constexpr std::array<std::string_view, 2> names{
        "exercise", "superset"};
};

enum class WorkoutSessionSource { korvella, apple_health };
template <> struct EnumTraits<WorkoutSessionSource> {
    static constexpr std::string_view typeName = "WorkoutSessionSource";
    static constexpr std::array<WorkoutSessionSource, 2> values{
        WorkoutSessionSource::korvella, WorkoutSessionSource::apple_health};
    static constexpr std::array<std::string_view, 2> names{
        "korvella", "apple_health"};
};

enum class ExerciseMechanics { compound, isolation, stretch };
template <> struct EnumTraits<ExerciseMechanics> {
    static constexpr std::string_view typeName = "ExerciseMechanics";
    static constexpr std::array<ExerciseMechanics, 3> values{
        ExerciseMechanics::compound, ExerciseMechanics::isolation, ExerciseMechanics::stretch};
    static constexpr std::array<std::string_view, 3> names{
        "compound", "isolation", "stretch"};
};

enum class ExerciseSetType : std::int8_t { standard, dropset, warmup };
template <> struct EnumTraits<ExerciseSetType> {
    static constexpr std::string_view typeName = "ExerciseSetType";
    static constexpr std::array<ExerciseSetType, 3> values{
        ExerciseSetType::standard, ExerciseSetType::dropset, ExerciseSetType::warmup};
    static constexpr std::array<std::string_view, 3> names{
        "standard", "dropset", "warmup"};
};

enum class ExerciseTimeType : std::int8_t { standard, high_low_interval, work_rest_interval };
template <> struct EnumTraits<ExerciseTimeType> {
    static constexpr std::string_view typeName = "ExerciseTimeType";
    static constexpr std::array<ExerciseTimeType, 3> values{
        ExerciseTimeType::standard, ExerciseTimeType::high_low_interval, ExerciseTimeType::work_rest_interval};
    static constexpr std::array<std::string_view, 3> names{
        "standard", "high_low_interval", "work_rest_interval"};
};

enum class ResistanceBandStrength : std::int8_t { x_light, light, medium, heavy, x_heavy, x_x_heavy };
template <> struct EnumTraits<ResistanceBandStrength> {
    static constexpr std::string_view typeName = "ResistanceBandStrength";
    static constexpr std::array<ResistanceBandStrength, 6> values{
        ResistanceBandStrength::x_light, ResistanceBandStrength::light, ResistanceBandStrength::medium, ResistanceBandStrength::heavy, ResistanceBandStrength::x_heavy, ResistanceBandStrength::x_x_heavy};
    static constexpr std::array<std::string_view, 6> names{
        "x_light", "light", "medium", "heavy", "x_heavy", "x_x_heavy"};
};

enum class RepSupplement { each_side, total, none, per_arm, bar_plus_plates };
template <> struct EnumTraits<RepSupplement> {
    static constexpr std::string_view typeName = "RepSupplement";
    static constexpr std::array<RepSupplement, 5> values{
        RepSupplement::each_side, RepSupplement::total, RepSupplement::none, RepSupplement::per_arm, RepSupplement::bar_plus_plates};
    static constexpr std::array<std::string_view, 5> names{
        "each_side", "total", "none", "per_arm", "bar_plus_plates"};
};

enum class WorkoutViewMode { inactive, display, edit_mode, active_workout, workout_summary, edit_workout_summary, exercise_history };
template <> struct EnumTraits<WorkoutViewMode> {
    static constexpr std::string_view typeName = "WorkoutViewMode";
    static constexpr std::array<WorkoutViewMode, 7> values{
        WorkoutViewMode::inactive, WorkoutViewMode::display, WorkoutViewMode::edit_mode, WorkoutViewMode::active_workout, WorkoutViewMode::workout_summary, WorkoutViewMode::edit_workout_summary, WorkoutViewMode::exercise_history};
    static constexpr std::array<std::string_view, 7> names{
        "inactive", "display", "edit_mode", "active_workout", "workout_summary", "edit_workout_summary", "exercise_history"};
};

enum class WorkoutKeyboardMode { neutral, dumbbellSelector, standardTimerActive };
template <> struct EnumTraits<WorkoutKeyboardMode> {
    static constexpr std::string_view typeName = "WorkoutKeyboardMode";
    static constexpr std::array<WorkoutKeyboardMode, 3> values{
        WorkoutKeyboardMode::neutral, WorkoutKeyboardMode::dumbbellSelector, WorkoutKeyboardMode::standardTimerActive};
    static constexpr std::array<std::string_view, 3> names{
        "neutral", "dumbbellSelector", "standardTimerActive"};
};

enum class WorkoutKeyboardEntryType { integer, decimal, barbell_weight, dumbbell_weight, kettlebell_weight, medicine_ball_weight, resistance_band_strength, time, restTime };
template <> struct EnumTraits<WorkoutKeyboardEntryType> {
    static constexpr std::string_view typeName = "WorkoutKeyboardEntryType";
    static constexpr std::array<WorkoutKeyboardEntryType, 9> values{
        WorkoutKeyboardEntryType::integer, WorkoutKeyboardEntryType::decimal, WorkoutKeyboardEntryType::barbell_weight, WorkoutKeyboardEntryType::dumbbell_weight, WorkoutKeyboardEntryType::kettlebell_weight, WorkoutKeyboardEntryType::medicine_ball_weight, WorkoutKeyboardEntryType::resistance_band_strength, WorkoutKeyboardEntryType::time, WorkoutKeyboardEntryType::restTime};
    static constexpr std::array<std::string_view, 9> names{
        "integer", "decimal", "barbell_weight", "dumbbell_weight", "kettlebell_weight", "medicine_ball_weight", "resistance_band_strength", "time", "restTime"};
};

enum class UnitType { length, mass, energy, percentage };
template <> struct EnumTraits<UnitType> {
    static constexpr std::string_view typeName = "UnitType";
    static constexpr std::array<UnitType, 4> values{
        UnitType::length, UnitType::mass, UnitType::energy, UnitType::percentage};
    static constexpr std::array<std::string_view, 4> names{
        "length", "mass", "energy", "percentage"};
};

enum class ExerciseCounterType { time, time_only, time_and_distance, time_and_weight, time_and_sets, reps_only, reps_and_weight, reps, bodyweight, resistance_band_strength, resistance_band_strength_and_time, time_and_distance_and_incline, time_and_distance_and_elevation, time_and_floors_and_steps, time_and_distance_and_laps, time_and_distance_and_resistance };
template <> struct EnumTraits<ExerciseCounterType> {
    static constexpr std::string_view typeName = "ExerciseCounterType";
    static constexpr std::array<ExerciseCounterType, 16> values{
        ExerciseCounterType::time, ExerciseCounterType::time_only, ExerciseCounterType::time_and_distance, ExerciseCounterType::time_and_weight, ExerciseCounterType::time_and_sets, ExerciseCounterType::reps_only, ExerciseCounterType::reps_and_weight, ExerciseCounterType::reps, ExerciseCounterType::bodyweight, ExerciseCounterType::resistance_band_strength, ExerciseCounterType::resistance_band_strength_and_time, ExerciseCounterType::time_and_distance_and_incline, ExerciseCounterType::time_and_distance_and_elevation, ExerciseCounterType::time_and_floors_and_steps, ExerciseCounterType::time_and_distance_and_laps, ExerciseCounterType::time_and_distance_and_resistance};
    static constexpr std::array<std::string_view, 16> names{
        "time", "time_only", "time_and_distance", "time_and_weight", "time_and_sets", "reps_only", "reps_and_weight", "reps", "bodyweight", "resistance_band_strength", "resistance_band_strength_and_time", "time_and_distance_and_incline", "time_and_distance_and_elevation", "time_and_floors_and_steps", "time_and_distance_and_laps", "time_and_distance_and_resistance"};
};

enum class SetFieldType { weight, added_weight, reps, time, long_distance, short_distance, swimming_distance, floors, steps, laps, elevation, resistance, incline, resistance_band_strength, rest_time };
template <> struct EnumTraits<SetFieldType> {
    static constexpr std::string_view typeName = "SetFieldType";
    static constexpr std::array<SetFieldType, 15> values{
        SetFieldType::weight, SetFieldType::added_weight, SetFieldType::reps, SetFieldType::time, SetFieldType::long_distance, SetFieldType::short_distance, SetFieldType::swimming_distance, SetFieldType::floors, SetFieldType::steps, SetFieldType::laps, SetFieldType::elevation, SetFieldType::resistance, SetFieldType::incline, SetFieldType::resistance_band_strength, SetFieldType::rest_time};
    static constexpr std::array<std::string_view, 15> names{
        "weight", "added_weight", "reps", "time", "long_distance", "short_distance", "swimming_distance", "floors", "steps", "laps", "elevation", "resistance", "incline", "resistance_band_strength", "rest_time"};
};

enum class SplitCategory { abs, push, pull, legs, upper, upper_without_core, lower, core, cardio, full_body, arms, shoulders, chest, biceps, forearms, obliques, quadriceps, traps, triceps, back, lats, middle_back, lower_back, hamstrings, glutes, calves, adductors, abductors, all, custom };
template <> struct EnumTraits<SplitCategory> {
    static constexpr std::string_view typeName = "SplitCategory";
    static constexpr std::array<SplitCategory, 30> values{
        SplitCategory::abs, SplitCategory::push, SplitCategory::pull, SplitCategory::legs, SplitCategory::upper, SplitCategory::upper_without_core, SplitCategory::lower, SplitCategory::core, SplitCategory::cardio, SplitCategory::full_body, SplitCategory::arms, SplitCategory::shoulders, SplitCategory::chest, SplitCategory::biceps, SplitCategory::forearms, SplitCategory::obliques, SplitCategory::quadriceps, SplitCategory::traps, SplitCategory::triceps, SplitCategory::back, SplitCategory::lats, SplitCategory::middle_back, SplitCategory::lower_back, SplitCategory::hamstrings, SplitCategory::glutes, SplitCategory::calves, SplitCategory::adductors, SplitCategory::abductors, SplitCategory::all, SplitCategory::custom};
    static constexpr std::array<std::string_view, 30> names{
        "abs", "push", "pull", "legs", "upper", "upper_without_core", "lower", "core", "cardio", "full_body", "arms", "shoulders", "chest", "biceps", "forearms", "obliques", "quadriceps", "traps", "triceps", "back", "lats", "middle_back", "lower_back", "hamstrings", "glutes", "calves", "adductors", "abductors", "all", "custom"};
};

enum class Equipment { bodyweight, resistance_band, barbell, dumbbell, kettlebell, plate, cable_machine, exercise_ball, hack_squat_machine, lat_pulldown_machine, leg_curl_machine, leg_extension_machine, leg_press_machine, preacher_curl_machine, reverse_fly_machine, seated_calf_raise_machine, shoulder_press_machine, smith_machine, chest_fly_machine, spin_bike, stairmaster, stationary_bike, treadmill, elliptical_machine, rowing_machine, bench, incline_bench, decline_bench, upright_bench, decline_abs_bench, hyperextension_bench, preacher_bench, motion_capture, EZ_bar_attachment, power_rack, rope_attachment, straight_bar_attachment, wide_bar_attachment, tricep_dip_station, pull_up_bar, pullup_bar, machines, exercise_mat, ab_mat, ab_roller, ab_wheel, assisted_pull_up_machine, balance_board, baseball_bat, battle_ropes, bosu_ball, chains, chair, exercise_stick, foam_roller, gymnastics_rings, hand_gripper, handled_plate, hip_thrust_machine, jump_rope, landmine, lever_toe_raise_machine, massage_ball, medicine_ball, parallettes, pendulum_squat_machine, pillow, power_sled, sandbag, sissy_squat_machine, stall_bar, standing_calf_raise_machine, step_box, suspension_trainer, swiss_bar, table, towel, trap_bar, triceps_extension_machine, vibration_plate, wall, weighted_bag, weighted_bottle, wrist_roller };
template <> struct EnumTraits<Equipment> {
    static constexpr std::string_view typeName = "Equipment";
    static constexpr std::array<Equipment, 84> values{
        Equipment::bodyweight, Equipment::resistance_band, Equipment::barbell, Equipment::dumbbell, Equipment::kettlebell, Equipment::plate, Equipment::cable_machine, Equipment::exercise_ball, Equipment::hack_squat_machine, Equipment::lat_pulldown_machine, Equipment::leg_curl_machine, Equipment::leg_extension_machine, Equipment::leg_press_machine, Equipment::preacher_curl_machine, Equipment::reverse_fly_machine, Equipment::seated_calf_raise_machine, Equipment::shoulder_press_machine, Equipment::smith_machine, Equipment::chest_fly_machine, Equipment::spin_bike, Equipment::stairmaster, Equipment::stationary_bike, Equipment::treadmill, Equipment::elliptical_machine, Equipment::rowing_machine, Equipment::bench, Equipment::incline_bench, Equipment::decline_bench, Equipment::upright_bench, Equipment::decline_abs_bench, Equipment::hyperextension_bench, Equipment::preacher_bench, Equipment::motion_capture, Equipment::EZ_bar_attachment, Equipment::power_rack, Equipment::rope_attachment, Equipment::straight_bar_attachment, Equipment::wide_bar_attachment, Equipment::tricep_dip_station, Equipment::pull_up_bar, Equipment::pullup_bar, Equipment::machines, Equipment::exercise_mat, Equipment::ab_mat, Equipment::ab_roller, Equipment::ab_wheel, Equipment::assisted_pull_up_machine, Equipment::balance_board, Equipment::baseball_bat, Equipment::battle_ropes, Equipment::bosu_ball, Equipment::chains, Equipment::chair, Equipment::exercise_stick, Equipment::foam_roller, Equipment::gymnastics_rings, Equipment::hand_gripper, Equipment::handled_plate, Equipment::hip_thrust_machine, Equipment::jump_rope, Equipment::landmine, Equipment::lever_toe_raise_machine, Equipment::massage_ball, Equipment::medicine_ball, Equipment::parallettes, Equipment::pendulum_squat_machine, Equipment::pillow, Equipment::power_sled, Equipment::sandbag, Equipment::sissy_squat_machine, Equipment::stall_bar, Equipment::standing_calf_raise_machine, Equipment::step_box, Equipment::suspension_trainer, Equipment::swiss_bar, Equipment::table, Equipment::towel, Equipment::trap_bar, Equipment::triceps_extension_machine, Equipment::vibration_plate, Equipment::wall, Equipment::weighted_bag, Equipment::weighted_bottle, Equipment::wrist_roller};
    static constexpr std::array<std::string_view, 84> names{
        "bodyweight", "resistance_band", "barbell", "dumbbell", "kettlebell", "plate", "cable_machine", "exercise_ball", "hack_squat_machine", "lat_pulldown_machine", "leg_curl_machine", "leg_extension_machine", "leg_press_machine", "preacher_curl_machine", "reverse_fly_machine", "seated_calf_raise_machine", "shoulder_press_machine", "smith_machine", "chest_fly_machine", "spin_bike", "stairmaster", "stationary_bike", "treadmill", "elliptical_machine", "rowing_machine", "bench", "incline_bench", "decline_bench", "upright_bench", "decline_abs_bench", "hyperextension_bench", "preacher_bench", "motion_capture", "EZ_bar_attachment", "power_rack", "rope_attachment", "straight_bar_attachment", "wide_bar_attachment", "tricep_dip_station", "pull_up_bar", "pullup_bar", "machines", "exercise_mat", "ab_mat", "ab_roller", "ab_wheel", "assisted_pull_up_machine", "balance_board", "baseball_bat", "battle_ropes", "bosu_ball", "chains", "chair", "exercise_stick", "foam_roller", "gymnastics_rings", "hand_gripper", "handled_plate", "hip_thrust_machine", "jump_rope", "landmine", "lever_toe_raise_machine", "massage_ball", "medicine_ball", "parallettes", "pendulum_squat_machine", "pillow", "power_sled", "sandbag", "sissy_squat_machine", "stall_bar", "standing_calf_raise_machine", "step_box", "suspension_trainer", "swiss_bar", "table", "towel", "trap_bar", "triceps_extension_machine", "vibration_plate", "wall", "weighted_bag", "weighted_bottle", "wrist_roller"};
};

enum class NutritionGoalType { lose_weight, maintain_weight, gain_weight };
template <> struct EnumTraits<NutritionGoalType> {
    static constexpr std::string_view typeName = "NutritionGoalType";
    static constexpr std::array<NutritionGoalType, 3> values{
        NutritionGoalType::lose_weight, NutritionGoalType::maintain_weight, NutritionGoalType::gain_weight};
    static constexpr std::array<std::string_view, 3> names{
        "lose_weight", "maintain_weight", "gain_weight"};
};

enum class EatingStyle { standard, if_16_8, if_18_6, if_20_4, omad, fiveTwo, alternateDay, eatStopEat, calorieCycling };
template <> struct EnumTraits<EatingStyle> {
    static constexpr std::string_view typeName = "EatingStyle";
    static constexpr std::array<EatingStyle, 9> values{
        EatingStyle::standard, EatingStyle::if_16_8, EatingStyle::if_18_6, EatingStyle::if_20_4, EatingStyle::omad, EatingStyle::fiveTwo, EatingStyle::alternateDay, EatingStyle::eatStopEat, EatingStyle::calorieCycling};
    static constexpr std::array<std::string_view, 9> names{
        "standard", "if_16_8", "if_18_6", "if_20_4", "omad", "fiveTwo", "alternateDay", "eatStopEat", "calorieCycling"};
};

enum class MealType { breakfast, lunch, dinner, snacks, water };
template <> struct EnumTraits<MealType> {
    static constexpr std::string_view typeName = "MealType";
    static constexpr std::array<MealType, 5> values{
        MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snacks, MealType::water};
    static constexpr std::array<std::string_view, 5> names{
        "breakfast", "lunch", "dinner", "snacks", "water"};
};

enum class FoodLogType { food, calories, scannedFood };
template <> struct EnumTraits<FoodLogType> {
    static constexpr std::string_view typeName = "FoodLogType";
    static constexpr std::array<FoodLogType, 3> values{
        FoodLogType::food, FoodLogType::calories, FoodLogType::scannedFood};
    static constexpr std::array<std::string_view, 3> names{
        "food", "calories", "scannedFood"};
};

enum class FoodCompatibility { compatible, caution, incompatible };
template <> struct EnumTraits<FoodCompatibility> {
    static constexpr std::string_view typeName = "FoodCompatibility";
    static constexpr std::array<FoodCompatibility, 3> values{
        FoodCompatibility::compatible, FoodCompatibility::caution, FoodCompatibility::incompatible};
    static constexpr std::array<std::string_view, 3> names{
        "compatible", "caution", "incompatible"};
};

enum class FavoriteFoodSyncAction { upsert, delete_ };
template <> struct EnumTraits<FavoriteFoodSyncAction> {
    static constexpr std::string_view typeName = "FavoriteFoodSyncAction";
    static constexpr std::array<FavoriteFoodSyncAction, 2> values{
        FavoriteFoodSyncAction::upsert, FavoriteFoodSyncAction::delete_};
    static constexpr std::array<std::string_view, 2> names{
        "upsert", "delete"};
};

enum class NutritionNutrientRatio { standard, highProtein, lowCarb, vegetarian, vegan, keto, paleo, carnivore, mediterranean, scanadavian, zone, whole30, dukan, atkins, flexitarian, rawFood, antiInflammatory, dash, fodmap, none };
template <> struct EnumTraits<NutritionNutrientRatio> {
    static constexpr std::string_view typeName = "NutritionNutrientRatio";
    static constexpr std::array<NutritionNutrientRatio, 20> values{
        NutritionNutrientRatio::standard, NutritionNutrientRatio::highProtein, NutritionNutrientRatio::lowCarb, NutritionNutrientRatio::vegetarian, NutritionNutrientRatio::vegan, NutritionNutrientRatio::keto, NutritionNutrientRatio::paleo, NutritionNutrientRatio::carnivore, NutritionNutrientRatio::mediterranean, NutritionNutrientRatio::scanadavian, NutritionNutrientRatio::zone, NutritionNutrientRatio::whole30, NutritionNutrientRatio::dukan, NutritionNutrientRatio::atkins, NutritionNutrientRatio::flexitarian, NutritionNutrientRatio::rawFood, NutritionNutrientRatio::antiInflammatory, NutritionNutrientRatio::dash, NutritionNutrientRatio::fodmap, NutritionNutrientRatio::none};
    static constexpr std::array<std::string_view, 20> names{
        "standard", "highProtein", "lowCarb", "vegetarian", "vegan", "keto", "paleo", "carnivore", "mediterranean", "scanadavian", "zone", "whole30", "dukan", "atkins", "flexitarian", "rawFood", "antiInflammatory", "dash", "fodmap", "none"};
};

enum class Nutrient { carbohydrate, protein, totalLipid, addedSugar, calcium, carbohydrateNet, cholesterol, energy, monounsaturatedFattyAcids, polyunsaturatedFattyAcids, saturatedFattyAcids, transFattyAcids, dietaryFiber, folateDFE, folateFood, folicAcid, iron, magnesium, niacin, phosphorus, potassium, riboflavin, sodium, sugarAlcohols, sugars, thiamin, vitaminARAE, vitaminB12, vitaminB6, vitaminC, vitaminD, vitaminE, vitaminK, water, zinc };
template <> struct EnumTraits<Nutrient> {
    static constexpr std::string_view typeName = "Nutrient";
    static constexpr std::array<Nutrient, 35> values{
        Nutrient::carbohydrate, Nutrient::protein, Nutrient::totalLipid, Nutrient::addedSugar, Nutrient::calcium, Nutrient::carbohydrateNet, Nutrient::cholesterol, Nutrient::energy, Nutrient::monounsaturatedFattyAcids, Nutrient::polyunsaturatedFattyAcids, Nutrient::saturatedFattyAcids, Nutrient::transFattyAcids, Nutrient::dietaryFiber, Nutrient::folateDFE, Nutrient::folateFood, Nutrient::folicAcid, Nutrient::iron, Nutrient::magnesium, Nutrient::niacin, Nutrient::phosphorus, Nutrient::potassium, Nutrient::riboflavin, Nutrient::sodium, Nutrient::sugarAlcohols, Nutrient::sugars, Nutrient::thiamin, Nutrient::vitaminARAE, Nutrient::vitaminB12, Nutrient::vitaminB6, Nutrient::vitaminC, Nutrient::vitaminD, Nutrient::vitaminE, Nutrient::vitaminK, Nutrient::water, Nutrient::zinc};
    static constexpr std::array<std::string_view, 35> names{
        "carbohydrate", "protein", "totalLipid", "addedSugar", "calcium", "carbohydrateNet", "cholesterol", "energy", "monounsaturatedFattyAcids", "polyunsaturatedFattyAcids", "saturatedFattyAcids", "transFattyAcids", "dietaryFiber", "folateDFE", "folateFood", "folicAcid", "iron", "magnesium", "niacin", "phosphorus", "potassium", "riboflavin", "sodium", "sugarAlcohols", "sugars", "thiamin", "vitaminARAE", "vitaminB12", "vitaminB6", "vitaminC", "vitaminD", "vitaminE", "vitaminK", "water", "zinc"};
};

enum class BodyMeasurementType { waist, chest, biceps, thighs, hips, neck, forearms, calves, shoulders, bodyFatPercentage };
template <> struct EnumTraits<BodyMeasurementType> {
    static constexpr std::string_view typeName = "BodyMeasurementType";
    static constexpr std::array<BodyMeasurementType, 10> values{
        BodyMeasurementType::waist, BodyMeasurementType::chest, BodyMeasurementType::biceps, BodyMeasurementType::thighs, BodyMeasurementType::hips, BodyMeasurementType::neck, BodyMeasurementType::forearms, BodyMeasurementType::calves, BodyMeasurementType::shoulders, BodyMeasurementType::bodyFatPercentage};
    static constexpr std::array<std::string_view, 10> names{
        "waist", "chest", "biceps", "thighs", "hips", "neck", "forearms", "calves", "shoulders", "bodyFatPercentage"};
};

enum class BodyRegion { upperBody, core, lowerBody, composition };
template <> struct EnumTraits<BodyRegion> {
    static constexpr std::string_view typeName = "BodyRegion";
    static constexpr std::array<BodyRegion, 4> values{
        BodyRegion::upperBody, BodyRegion::core, BodyRegion::lowerBody, BodyRegion::composition};
    static constexpr std::array<std::string_view, 4> names{
        "upperBody", "core", "lowerBody", "composition"};
};

enum class PhotoPose { front, side, back, face };
template <> struct EnumTraits<PhotoPose> {
    static constexpr std::string_view typeName = "PhotoPose";
    static constexpr std::array<PhotoPose, 4> values{
        PhotoPose::front, PhotoPose::side, PhotoPose::back, PhotoPose::face};
    static constexpr std::array<std::string_view, 4> names{
        "front", "side", "back", "face"};
};

enum class QuestType { daily, weekly };
template <> struct EnumTraits<QuestType> {
    static constexpr std::string_view typeName = "QuestType";
    static constexpr std::array<QuestType, 2> values{
        QuestType::daily, QuestType::weekly};
    static constexpr std::array<std::string_view, 2> names{
        "daily", "weekly"};
};

enum class QuestTarget { workoutsCompleted, prsSet, specificMuscle, setsLogged, exercisesCompleted, streakMaintained };
template <> struct EnumTraits<QuestTarget> {
    static constexpr std::string_view typeName = "QuestTarget";
    static constexpr std::array<QuestTarget, 6> values{
        QuestTarget::workoutsCompleted, QuestTarget::prsSet, QuestTarget::specificMuscle, QuestTarget::setsLogged, QuestTarget::exercisesCompleted, QuestTarget::streakMaintained};
    static constexpr std::array<std::string_view, 6> names{
        "workoutsCompleted", "prsSet", "specificMuscle", "setsLogged", "exercisesCompleted", "streakMaintained"};
};

enum class ProgressionOption { increased_reps, increased_exercise_time, increased_weight, increased_distance, decreased_rest_time, decreased_reps_to_baseline, no_changes, new_exercise };
template <> struct EnumTraits<ProgressionOption> {
    static constexpr std::string_view typeName = "ProgressionOption";
    static constexpr std::array<ProgressionOption, 8> values{
        ProgressionOption::increased_reps, ProgressionOption::increased_exercise_time, ProgressionOption::increased_weight, ProgressionOption::increased_distance, ProgressionOption::decreased_rest_time, ProgressionOption::decreased_reps_to_baseline, ProgressionOption::no_changes, ProgressionOption::new_exercise};
    static constexpr std::array<std::string_view, 8> names{
        "increased_reps", "increased_exercise_time", "increased_weight", "increased_distance", "decreased_rest_time", "decreased_reps_to_baseline", "no_changes", "new_exercise"};
};

enum class KVValueKey { firebase_ai_model };
template <> struct EnumTraits<KVValueKey> {
    static constexpr std::string_view typeName = "KVValueKey";
    static constexpr std::array<KVValueKey, 1> values{
        KVValueKey::firebase_ai_model};
    static constexpr std::array<std::string_view, 1> names{
        "firebase_ai_model"};
};

enum class TestingKeys { authentication_screen_email_field, authentication_screen_password_field, authentication_screen_login_button, authentication_screen_forgot_password_button, authentication_screen_apple_button, authentication_screen_google_button };
template <> struct EnumTraits<TestingKeys> {
    static constexpr std::string_view typeName = "TestingKeys";
    static constexpr std::array<TestingKeys, 6> values{
        TestingKeys::authentication_screen_email_field, TestingKeys::authentication_screen_password_field, TestingKeys::authentication_screen_login_button, TestingKeys::authentication_screen_forgot_password_button, TestingKeys::authentication_screen_apple_button, TestingKeys::authentication_screen_google_button};
    static constexpr std::array<std::string_view, 6> names{
        "authentication_screen_email_field", "authentication_screen_password_field", "authentication_screen_login_button", "authentication_screen_forgot_password_button", "authentication_screen_apple_button", "authentication_screen_google_button"};
};

template <typename E>
concept DomainEnum = std::is_enum_v<E> && requires { EnumTraits<E>::names; };

template <DomainEnum E>
constexpr std::string_view toString(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumTraits<E>::names.size() ? EnumTraits<E>::names[index] : std::string_view();
}

template <DomainEnum E>
constexpr E fromString(std::string_view name, E fallback) {
    for (std::size_t i = 0; i < EnumTraits<E>::names.size(); ++i) {
        if (EnumTraits<E>::names[i] == name) return EnumTraits<E>::values[i];
    }
    return fallback;
}

// The value named by a map entry; an entry that is missing or not a text reads as the fallback.
template <DomainEnum E>
E fromJson(const Json &value, E fallback) {
    if (!value.is_string()) return fallback;
    return fromString(std::string_view(value.get_ref<const std::string &>()), fallback);
}

// The value whose name equals `name`, or none.
template <DomainEnum E>
constexpr std::optional<E> tryFromString(std::string_view name) {
    for (std::size_t i = 0; i < EnumTraits<E>::names.size(); ++i) {
        if (EnumTraits<E>::names[i] == name) return EnumTraits<E>::values[i];
    }
    return std::nullopt;
}

template <DomainEnum E>
constexpr std::size_t enumIndex(E value) {
    return static_cast<std::size_t>(value);
}

template <DomainEnum E>
QString storedName(E value) {
    const auto name = toString(value);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The stored names of several values, in their order.
template <DomainEnum E>
QStringList storedNames(const std::vector<E> &values) {
    QStringList names;
    names.reserve(qsizetype(values.size()));
    for (const E value : values) names << storedName(value);
    return names;
}

template <DomainEnum E>
QString describe(E value) {
    return storedName(value).prepend(QLatin1Char('.')).prepend(
        QString::fromLatin1(EnumTraits<E>::typeName.data(), qsizetype(EnumTraits<E>::typeName.size())));
}

}  // namespace korvella
