#include "features/assistant/domain/tools/tool_argument_limits.h"

#include <array>
#include <limits>

namespace korvella {

namespace {

using LimitKind = ToolArgumentKind;
using LimitRule = ToolArgumentRule;

// Food estimates below 0 are read and then normalised to 0 by the record.
constexpr double kNoLowerBound = -std::numeric_limits<double>::max();

// Counts and positions beyond this shape nothing more than it does.
constexpr double kMaxShapingCount = 1000000;

constexpr std::array<std::string_view, 2> kMemoryActions = {"update_section", "add_entry"};

constexpr std::array<ToolArgumentLimit, 108> kLimits = {{
    // log_food and scan_food: at most 50 foods; each food's own bounds are
    // checked by the tools, naming the item.
    {.tool = "log_food", .argument = "food_items", .kind = LimitKind::list, .maxLength = 50},
    {.tool = "log_food", .argument = "meal_type", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "log_food", .argument = "name", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "log_food", .argument = "quantity_string", .kind = LimitKind::text, .maxLength = 100},
    {.tool = "log_food", .argument = "calories", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 10000, .unit = "kcal"},
    {.tool = "log_food", .argument = "protein", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 1000, .unit = "g"},
    {.tool = "log_food", .argument = "carbs", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 1000, .unit = "g"},
    {.tool = "log_food", .argument = "fats", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 1000, .unit = "g"},
    {.tool = "scan_food", .argument = "food_items", .kind = LimitKind::list, .maxLength = 50},
    {.tool = "scan_food", .argument = "name", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "scan_food", .argument = "quantity_string", .kind = LimitKind::text, .maxLength = 100},
    {.tool = "scan_food", .argument = "quantity", .kind = LimitKind::text, .maxLength = 100},
    {.tool = "scan_food", .argument = "calories", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 10000, .unit = "kcal"},
    {.tool = "scan_food", .argument = "protein", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 1000, .unit = "g"},
    {.tool = "scan_food", .argument = "carbs", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 1000, .unit = "g"},
    {.tool = "scan_food", .argument = "fats", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = kNoLowerBound, .high = 1000, .unit = "g"},
    // create_workout: the target duration shapes the workout only.
    {.tool = "create_workout", .argument = "workout_duration_minutes", .kind = LimitKind::wholeNumber,
     .rule = LimitRule::clamp, .low = 1, .high = 600, .unit = "minutes"},
    // create_workout and modify_workout: each exercise's numbers shape the
    // workout (a timed exercise's reps are seconds, bounded where it is read).
    {.tool = "create_workout", .argument = "sets", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp, .low = 1,
     .high = 20},
    {.tool = "create_workout", .argument = "reps", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp, .low = 1,
     .high = 100},
    {.tool = "create_workout", .argument = "rest_seconds", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = 0, .high = 600, .unit = "seconds"},
    {.tool = "create_workout", .argument = "name", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "create_workout", .argument = "exercise_name", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "modify_workout", .argument = "sets", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp, .low = 1,
     .high = 20},
    {.tool = "modify_workout", .argument = "reps", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp, .low = 1,
     .high = 100},
    {.tool = "modify_workout", .argument = "rest_seconds", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = 0, .high = 600, .unit = "seconds"},
    {.tool = "modify_workout", .argument = "name", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "modify_workout", .argument = "exercise_name", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    // save_trainer_notes: a note is kept to the document's own bound.
    {.tool = "save_trainer_notes", .argument = "notes", .kind = LimitKind::text, .rule = LimitRule::cut, .maxLength = 3000},
    // update_user_memory.
    {.tool = "update_user_memory", .argument = "action", .kind = LimitKind::text, .maxLength = kMaxNameUnits,
     .choices = kMemoryActions},
    {.tool = "update_user_memory", .argument = "section", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    // The section's data: a map, or a JSON object as text (alone or as the
    // map's "content"); what it decodes to is bounded as a map.
    {.tool = "update_user_memory", .argument = "data", .kind = LimitKind::map, .maxLength = 4000, .maxDepth = 4,
     .maxItems = 50, .maxTextUnits = 500},
    {.tool = "update_user_memory", .argument = "content", .kind = LimitKind::text, .maxLength = 4000},
    // log_mood_check_in: self-reported scores on a 1 to 5 scale.
    {.tool = "log_mood_check_in", .argument = "energy", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp, .low = 1,
     .high = 5},
    {.tool = "log_mood_check_in", .argument = "mood", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp, .low = 1,
     .high = 5},
    {.tool = "log_mood_check_in", .argument = "sleep_quality", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = 1, .high = 5},
    {.tool = "log_mood_check_in", .argument = "notes", .kind = LimitKind::text, .maxLength = 500},
    // get_progress_trends: the period only shapes a window.
    {.tool = "get_progress_trends", .argument = "period_days", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = -kMaxWindowDays, .high = kMaxWindowDays, .unit = "days"},
    {.tool = "get_progress_trends", .argument = "exercise_name", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    // get_health_data: echoed in its refusal, so kept short.
    {.tool = "get_health_data", .argument = "data_type", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    // log_weight: a fact about the user. This is the range in kilograms; a
    // weight in pounds is held to 44 to 880 lb by the tool's own row.
    {.tool = "log_weight", .argument = "weight", .kind = LimitKind::number, .rule = LimitRule::refuse, .low = 20,
     .high = 400, .unit = "kg"},
    {.tool = "log_weight", .argument = "unit", .kind = LimitKind::text, .rule = LimitRule::cut, .maxLength = kMaxNameUnits},
    // analyze_weight_trends: the analysis type is echoed, so it is kept short.
    {.tool = "analyze_weight_trends", .argument = "analysis_type", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    // log_measurement: a fact about the user. This is the range of a length
    // in centimetres; inches (2 to 120) and body fat (2 to 75 %) have the
    // tool's own rows.
    {.tool = "log_measurement", .argument = "measurement_type", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "log_measurement", .argument = "value", .kind = LimitKind::number, .rule = LimitRule::refuse, .low = 5,
     .high = 300, .unit = "cm"},
    {.tool = "log_measurement", .argument = "unit", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    // analyze_body_measurements: both are echoed, so they are kept short.
    {.tool = "analyze_body_measurements", .argument = "focus", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "analyze_body_measurements", .argument = "measurement_type", .kind = LimitKind::text,
     .rule = LimitRule::cut, .maxLength = kMaxNameUnits},
    // Nutrition: the periods only shape windows; the calorie goal, the
    // eating window and the calorie cycling amounts are facts about the user.
    {.tool = "get_nutrition_history", .argument = "days_back", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = -kMaxWindowDays, .high = kMaxWindowDays, .unit = "days"},
    {.tool = "update_calorie_goal", .argument = "new_calorie_goal", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = 800, .high = 8000, .unit = "kcal"},
    {.tool = "recalculate_nutrition", .argument = "adjustment", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "recalculate_nutrition", .argument = "reason", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxFreeTextUnits},
    {.tool = "recalculate_nutrition", .argument = "new_diet_type", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "recalculate_nutrition", .argument = "start_hour", .kind = LimitKind::wholeNumber, .rule = LimitRule::refuse,
     .low = 0, .high = 23},
    {.tool = "recalculate_nutrition", .argument = "start_minute", .kind = LimitKind::wholeNumber,
     .rule = LimitRule::refuse, .low = 0, .high = 59},
    {.tool = "recalculate_nutrition", .argument = "end_hour", .kind = LimitKind::wholeNumber, .rule = LimitRule::refuse,
     .low = 0, .high = 23},
    {.tool = "recalculate_nutrition", .argument = "end_minute", .kind = LimitKind::wholeNumber, .rule = LimitRule::refuse,
     .low = 0, .high = 59},
    {.tool = "recalculate_nutrition", .argument = "enabled", .kind = LimitKind::flag},
    {.tool = "recalculate_nutrition", .argument = "surplus", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = 0, .high = 2000, .unit = "kcal"},
    {.tool = "recalculate_nutrition", .argument = "deficit", .kind = LimitKind::number, .rule = LimitRule::refuse,
     .low = 0, .high = 2000, .unit = "kcal"},
    {.tool = "analyze_diet_patterns", .argument = "days_back", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = 7, .high = 30, .unit = "days"},
    {.tool = "check_diet_compliance", .argument = "days_back", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = 1, .high = 30, .unit = "days"},
    // analyze_photo_visually: the pose is echoed in its refusals, so all are kept short.
    {.tool = "analyze_photo_visually", .argument = "mode", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "analyze_photo_visually", .argument = "pose", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "analyze_photo_visually", .argument = "photo_selection", .kind = LimitKind::text,
     .rule = LimitRule::cut, .maxLength = kMaxNameUnits},
    // Workout edits, exercise suggestions, training history, progression and
    // plan days. Counts, windows and positions only shape an answer or an
    // edit, so they are clamped; names are kept to their first units.
    {.tool = "edit_workout", .argument = "operations", .kind = LimitKind::list, .maxLength = 50},
    {.tool = "edit_workout", .argument = "explanation", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxFreeTextUnits},
    {.tool = "edit_workout", .argument = "action", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "edit_workout", .argument = "target", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "edit_workout", .argument = "exercise_name", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "edit_workout", .argument = "name", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    // Each action clamps "value" to its own range within this one.
    {.tool = "edit_workout", .argument = "value", .kind = LimitKind::number, .rule = LimitRule::clamp,
     .low = -kMaxShapingCount, .high = kMaxShapingCount},
    {.tool = "edit_workout", .argument = "sets", .kind = LimitKind::number, .rule = LimitRule::clamp, .low = 1,
     .high = 20},
    {.tool = "edit_workout", .argument = "reps", .kind = LimitKind::number, .rule = LimitRule::clamp, .low = 1,
     .high = 100},
    {.tool = "edit_workout", .argument = "rest_seconds", .kind = LimitKind::number, .rule = LimitRule::clamp,
     .low = 0, .high = 600, .unit = "seconds"},
    {.tool = "edit_workout", .argument = "position", .kind = LimitKind::number, .rule = LimitRule::clamp,
     .low = -kMaxShapingCount, .high = kMaxShapingCount},
    {.tool = "suggest_exercises", .argument = "target_muscles", .kind = LimitKind::list, .maxLength = 30,
     .maxTextUnits = kMaxNameUnits},
    {.tool = "suggest_exercises", .argument = "count", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = -kMaxShapingCount, .high = kMaxShapingCount},
    {.tool = "substitute_exercise", .argument = "exercise_name", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "substitute_exercise", .argument = "reason", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "query_workouts", .argument = "days_back", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = -kMaxWindowDays, .high = kMaxWindowDays, .unit = "days"},
    {.tool = "query_workouts", .argument = "limit", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = -kMaxShapingCount, .high = kMaxShapingCount},
    {.tool = "query_workouts", .argument = "muscle_group", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "query_workouts", .argument = "include_exercises", .kind = LimitKind::flag},
    {.tool = "query_workouts", .argument = "include_sets", .kind = LimitKind::flag},
    {.tool = "query_exercise_history", .argument = "exercise_name", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "query_exercise_history", .argument = "days_back", .kind = LimitKind::wholeNumber,
     .rule = LimitRule::clamp, .low = -kMaxWindowDays, .high = kMaxWindowDays, .unit = "days"},
    {.tool = "query_exercise_history", .argument = "limit", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = -kMaxShapingCount, .high = kMaxShapingCount},
    {.tool = "query_exercise_history", .argument = "include_sets", .kind = LimitKind::flag},
    {.tool = "calculate_progressive_overload", .argument = "exercise_name", .kind = LimitKind::text,
     .rule = LimitRule::cut, .maxLength = kMaxNameUnits},
    {.tool = "calculate_progressive_overload", .argument = "exercise_id", .kind = LimitKind::text,
     .rule = LimitRule::cut, .maxLength = kMaxNameUnits},
    {.tool = "detect_plateau", .argument = "exercise_name", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "detect_plateau", .argument = "exercise_id", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "detect_plateau", .argument = "period_days", .kind = LimitKind::wholeNumber, .rule = LimitRule::clamp,
     .low = -kMaxWindowDays, .high = kMaxWindowDays, .unit = "days"},
    {.tool = "reschedule_workout", .argument = "from_day", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    {.tool = "reschedule_workout", .argument = "to_day", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxNameUnits},
    // The profile and injury tools: the values are facts about the user, so
    // a longer text is refused; a description is a note, kept to its start.
    {.tool = "detect_profile_changes", .argument = "changes", .kind = LimitKind::list, .maxLength = 20},
    {.tool = "detect_profile_changes", .argument = "field", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "detect_profile_changes", .argument = "current_value", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "detect_profile_changes", .argument = "mentioned_value", .kind = LimitKind::text,
     .maxLength = kMaxNameUnits},
    {.tool = "detect_profile_changes", .argument = "confidence", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "confirm_profile_change", .argument = "field", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "confirm_profile_change", .argument = "new_value", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "manage_injury", .argument = "action", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "manage_injury", .argument = "body_part", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "manage_injury", .argument = "severity", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "manage_injury", .argument = "description", .kind = LimitKind::text, .rule = LimitRule::cut,
     .maxLength = kMaxFreeTextUnits},
    {.tool = "adjust_plan_for_injury", .argument = "body_part", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
    {.tool = "adjust_plan_for_injury", .argument = "severity", .kind = LimitKind::text, .maxLength = kMaxNameUnits},
}};

}  // namespace

std::span<const ToolArgumentLimit> toolArgumentLimits() { return kLimits; }

const ToolArgumentLimit *toolArgumentLimit(std::string_view tool, std::string_view argument) {
    for (const ToolArgumentLimit &row : kLimits) {
        if (row.tool == tool && row.argument == argument) return &row;
    }
    return nullptr;
}

}  // namespace korvella
