#include "features/assistant/domain/tools/edit_workout_tool.h"

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/real_text.h"
#include "features/assistant/domain/tools/create_workout_tool.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "services/workout_plan/exercise_service.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace korvella {

namespace {

using EditExerciseList = std::vector<WorkoutExercisePtr>;

// A rename's name given as "value".
constexpr std::array<ToolArgumentLimit, 1> kEditRenameValue = {{
    {.tool = "edit_workout", .argument = "value", .kind = ToolArgumentKind::text, .rule = ToolArgumentRule::cut,
     .maxLength = kMaxNameUnits},
}};

constexpr std::array<std::string_view, 10> kEditTargetedActions = {
    "update_sets", "update_reps",  "update_rest",     "update_weight",    "scale_intensity",
    "add_set",     "remove_set",   "remove_exercise", "replace_exercise", "reorder_exercise",
};

bool isTargetedEdit(const QString &action) {
    const std::string name = action.toStdString();
    return std::find(kEditTargetedActions.begin(), kEditTargetedActions.end(), name) != kEditTargetedActions.end();
}

QString editQuoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// A number through its row, cut to a whole number and clamped; a present
// value that is not a finite number gives the lower bound, an absent one
// `missing`.
long long editClampInt(ToolArguments &op, std::string_view key, long long low, long long high, long long missing) {
    const Json &raw = op.raw(key);
    if (raw.is_null()) return missing;
    if (!raw.is_number()) return low;
    std::optional<double> value;
    try {
        value = op.number(key);
    } catch (const ToolArgumentError &) {
        return low;  // not finite
    }
    return std::clamp((long long)std::trunc(*value), low, high);
}

// The same without cutting to a whole number.
double editClampReal(ToolArguments &op, std::string_view key, double low, double high) {
    const Json &raw = op.raw(key);
    if (!raw.is_number()) return low;
    try {
        return std::clamp(*op.number(key), low, high);
    } catch (const ToolArgumentError &) {
        return low;
    }
}

bool isEditWeight(const TrackedValuePtr &value) {
    return value && value->measurement && value->measurement->unit().type() == UnitType::mass;
}

bool hasLoggedSet(const WorkoutExercise &exercise) {
    const auto sets = exercise.allSets();
    return std::any_of(sets.begin(), sets.end(), [](const auto &set) { return set->setLogged; });
}

void renumberEditedSets(WorkoutExercise &exercise) {
    exercise.attachSets();
    exercise.orderAllSets();
}

ExerciseStandardSetPtr defaultEditSet() { return ExerciseStandardSet::create(Json{{"reps", 10}, {"rest_time", 60}}); }

void eraseEditTrackedKeys(Json &map) {
    if (!map.is_object()) return;
    for (auto it = map.begin(); it != map.end();) {
        const std::string &key = it.key();
        if (key.starts_with("actual_") || key == "set_logged" || key == "time_stamp") {
            it = map.erase(it);
        } else {
            ++it;
        }
    }
    if (map.contains("drop_sets") && map["drop_sets"].is_array()) {
        for (Json &drop : map["drop_sets"]) eraseEditTrackedKeys(drop);
    }
}

// One call's edits of one workout.
class WorkoutEditRun {
public:
    WorkoutEditRun(Workout &workout, const UserEquipmentProfile *profile, const ExerciseLogServiceProtocol *logs,
                const ExerciseService &exercises, WorkoutPlanGeneratorServiceProtocol &generator, UnitSystem unitSystem)
        : workout_(workout),
          profile_(profile),
          logs_(logs),
          exercises_(exercises),
          generator_(generator),
          unitSystem_(unitSystem) {}

    QStringList applied;
    QStringList warnings;

    void apply(const Json &operation) {
        ToolArguments op(operation, "edit_workout");
        // An action or target that is not text fails the whole call.
        const QString action = op.text("action").value_or(QString());
        const QString target = op.text("target").value_or(QString());
        if (isTargetedEdit(action) && target.trimmed().isEmpty()) {
            warnings << action + QStringLiteral(" requires a target exercise but none was provided");
            return;
        }
        const EditExerciseList exercises = workout_.returnAllExercises();
        try {
            run(action, target, op, exercises);
        } catch (const std::exception &e) {
            warnings << QStringLiteral("Failed to apply ") + action + QStringLiteral(": ") + QString::fromUtf8(e.what());
        } catch (...) {
            warnings << QStringLiteral("Failed to apply ") + action + QStringLiteral(": unknown error");
        }
    }

private:
    void run(const QString &action, const QString &target, ToolArguments &op, const EditExerciseList &exercises) {
        if (action == QLatin1String("add_exercise")) {
            addExercise(op);
            applied << QStringLiteral("Added exercise");
        } else if (action == QLatin1String("remove_exercise")) {
            if (removeExercise(target, exercises)) applied << QStringLiteral("Removed exercise");
        } else if (action == QLatin1String("replace_exercise")) {
            replaceExercise(target, op, exercises);
            applied << QStringLiteral("Replaced exercise");
        } else if (action == QLatin1String("update_sets")) {
            const long long n = editClampInt(op, "value", 1, 20, 1);
            applyToTargets(target, exercises, [&](WorkoutExercise &e) { updateSets(e, int(n)); });
            applied << QStringLiteral("Updated sets to ") + QString::number(n);
        } else if (action == QLatin1String("update_reps")) {
            const int reps = int(editClampInt(op, "value", 1, 100, 1));
            applyToTargets(target, exercises, [&](WorkoutExercise &e) {
                for (const auto &set : e.workingSets()) setReps(*set, reps);
            });
            applied << QStringLiteral("Updated reps to ") + QString::number(reps);
        } else if (action == QLatin1String("update_rest")) {
            const int rest = int(editClampInt(op, "value", 0, 600, 0));
            applyToTargets(target, exercises, [&](WorkoutExercise &e) {
                for (const auto &set : e.workingSets()) {
                    if (set->setLogged) {
                        set->restTime = rest;
                    } else {
                        set->setRestTime(rest);
                    }
                }
            });
            applied << QStringLiteral("Updated rest to ") + QString::number(rest) + QStringLiteral("s");
        } else if (action == QLatin1String("update_weight")) {
            const double weight = editClampReal(op, "value", 0.0, 1000.0);
            applyToTargets(target, exercises, [&](WorkoutExercise &e) { updateWeight(e, weight); });
            applied << QStringLiteral("Updated weight to ") + realText(weight);
        } else if (action == QLatin1String("reorder_exercise")) {
            const long long position = editClampInt(op, "value", 1, 100, 1);
            reorderExercise(target, position, exercises);
            applied << QStringLiteral("Reordered exercise to position ") + QString::number(position);
        } else if (action == QLatin1String("scale_intensity")) {
            const double factor = editClampReal(op, "value", 0.25, 3.0);
            applyToTargets(target, exercises, [&](WorkoutExercise &e) { scaleIntensity(e, factor); });
            applied << QStringLiteral("Scaled intensity by ") + realText(factor) + QStringLiteral("x");
        } else if (action == QLatin1String("add_set")) {
            applyToTargets(target, exercises, [&](WorkoutExercise &e) { addSet(e); });
            applied << QStringLiteral("Added set");
        } else if (action == QLatin1String("remove_set")) {
            applyToTargets(target, exercises, [&](WorkoutExercise &e) { removeSet(e); });
            applied << QStringLiteral("Removed set");
        } else if (action == QLatin1String("rename_workout")) {
            const QString name = renameText(op);
            if (name.isEmpty()) return;
            workout_.name = name;
            applied << QStringLiteral("Renamed workout to ") + editQuoted(name);
        } else {
            warnings << QStringLiteral("Unknown action: ") + action;
        }
    }

    void applyToTargets(const QString &target, const EditExerciseList &exercises,
                        const std::function<void(WorkoutExercise &)> &edit) {
        const EditExerciseList targets = EditWorkoutTool::resolveTargets(target, exercises);
        if (targets.empty()) {
            warnings << QStringLiteral("Could not find exercise matching ") + editQuoted(target);
            return;
        }
        for (const auto &exercise : targets) edit(*exercise);
    }

    // "name", else "value", as text.
    static QString renameText(ToolArguments &op) {
        if (auto name = op.text("name")) return *name;
        const Json &value = op.raw("value");
        if (value.is_string()) {
            ToolArguments rename(op.arguments(), "edit_workout", kEditRenameValue);
            return rename.text("value").value_or(QString());
        }
        return QString();
    }

    // A logged set keeps what was logged: its template value changes, its
    // logged value stays.
    static void setReps(ExerciseStandardSet &set, int reps) {
        if (set.setLogged) {
            set.reps = reps;
        } else {
            set.setReps(reps);
        }
    }

    static void setWeight(ExerciseStandardSet &set, double valueInOwnUnit) {
        const MeasurementUnit &unit = set.trackedValue->measurement->unit();
        if (set.setLogged) {
            set.ownTemplateValues();
            set.trackedValue->measurement->value = valueInOwnUnit;
        } else {
            set.setTrackedValue(TrackedValue::fromValueAndUnit(valueInOwnUnit, unit));
        }
    }

    void updateWeight(WorkoutExercise &exercise, double weightInUserUnit) {
        const Measurement given(weightInUserUnit, defaultMassUnit(unitSystem_));
        for (const auto &set : exercise.workingSets()) {
            if (!isEditWeight(set->trackedValue)) continue;
            setWeight(*set, given.converted(set->trackedValue->measurement->unit()).value);
        }
    }

    static void scaleIntensity(WorkoutExercise &exercise, double factor) {
        for (const auto &set : exercise.workingSets()) {
            if (set->reps > 0) setReps(*set, int(std::clamp(std::round(set->reps * factor), 1.0, 100.0)));
            if (isEditWeight(set->trackedValue) && set->trackedValue->measurement->value > 0) {
                setWeight(*set, std::clamp(set->trackedValue->measurement->value * factor, 0.0, 10000.0));
            }
        }
    }

    void updateSets(WorkoutExercise &exercise, int count) {
        auto &sets = exercise.setList(false);
        if (int(sets.size()) < count) {
            const ExerciseStandardSetPtr last = sets.empty() ? nullptr : sets.back();
            while (int(sets.size()) < count) {
                sets.push_back(last ? EditWorkoutTool::copyWithoutTrackedFields(*last) : defaultEditSet());
            }
        } else {
            while (int(sets.size()) > count) {
                if (sets.back()->setLogged) {
                    warnings << QStringLiteral("Cannot reduce ") + editQuoted(exercise.exerciseName) +
                                    QStringLiteral(" below ") + QString::number(sets.size()) +
                                    QStringLiteral(" sets — remaining sets are logged");
                    break;
                }
                sets.pop_back();
            }
        }
        renumberEditedSets(exercise);
    }

    static void addSet(WorkoutExercise &exercise) {
        auto &sets = exercise.setList(false);
        if (sets.size() >= std::size_t(kMaxListedSets)) return;
        sets.push_back(sets.empty() ? defaultEditSet() : EditWorkoutTool::copyWithoutTrackedFields(*sets.back()));
        renumberEditedSets(exercise);
    }

    void removeSet(WorkoutExercise &exercise) {
        auto &sets = exercise.setList(false);
        if (sets.size() <= 1) return;
        if (sets.back()->setLogged) {
            warnings << QStringLiteral("Cannot remove last set of ") + editQuoted(exercise.exerciseName) +
                            QStringLiteral(" — it is logged");
            return;
        }
        sets.pop_back();
        renumberEditedSets(exercise);
    }

    // The one-exercise map through the exercise transformation; none when
    // the transformation dropped it.
    std::optional<Json> transformed(const QString &workoutName, const QString &name, long long sets, long long reps,
                                    long long rest) const {
        Json entry = Json::object();
        entry["exercise_name"] = name.toStdString();
        entry["sets"] = sets;
        entry["reps"] = reps;
        entry["rest_seconds"] = rest;
        Json map = Json::object();
        map["name"] = workoutName.toStdString();
        map["exercises"] = Json::array({std::move(entry)});
        CreateWorkoutTool::transformExercises(map, exercises_, profile_, logs_);
        if (!map["exercises"].is_array() || map["exercises"].empty()) return std::nullopt;
        return map["exercises"][0];
    }

    void addExercise(ToolArguments &op) {
        const QString name = op.text("exercise_name").value_or(QString()).trimmed();
        if (name.isEmpty()) return;
        const long long sets = editClampInt(op, "sets", 1, 20, 3);
        const long long reps = editClampInt(op, "reps", 1, 100, 10);
        const long long rest = editClampInt(op, "rest_seconds", 0, 600, 60);
        const auto entry = transformed(workout_.name.value_or(QString()), name, sets, reps, rest);
        if (!entry) return;
        std::vector<WorkoutItemPtr> items = workout_.workoutItems();
        auto exercise = generator_.createWorkoutExerciseFromAssistantData(*entry, int(items.size()));
        if (!exercise) return;
        if (op.raw("position").is_number()) {
            const long long position = editClampInt(op, "position", 1, (long long)items.size() + 1, 1);
            items.insert(items.begin() + std::ptrdiff_t(position - 1), exercise);
        } else {
            items.push_back(exercise);
        }
        workout_.setWorkoutItems(std::move(items));
    }

    bool removeExercise(const QString &target, const EditExerciseList &exercises) {
        const EditExerciseList targets = EditWorkoutTool::resolveTargets(target, exercises);
        if (targets.empty()) {
            warnings << QStringLiteral("Could not find exercise matching ") + editQuoted(target) +
                            QStringLiteral(" to remove");
            return false;
        }
        QSet<QString> ids;
        for (const auto &exercise : targets) ids.insert(exercise->exerciseId);
        const bool anyLeft = std::any_of(exercises.begin(), exercises.end(),
                                         [&](const auto &exercise) { return !ids.contains(exercise->exerciseId); });
        if (!anyLeft) {
            warnings << QStringLiteral("Cannot remove all exercises — at least 1 must remain");
            return false;
        }
        // Logged sets are never removed, so neither is an exercise holding one.
        for (const auto &exercise : exercises) {
            if (ids.contains(exercise->exerciseId) && hasLoggedSet(*exercise)) {
                warnings << QStringLiteral("Cannot remove ") + editQuoted(exercise->exerciseName) +
                                QStringLiteral(" — it has logged sets");
                return false;
            }
        }
        std::vector<WorkoutItemPtr> items;
        for (const auto &item : workout_.workoutItems()) {
            if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
                if (ids.contains(exercise->exerciseId)) continue;
            } else if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
                std::erase_if(superSet->exercises, [&](const auto &member) { return ids.contains(member->exerciseId); });
                if (superSet->exercises.empty()) continue;
            }
            items.push_back(item);
        }
        workout_.setWorkoutItems(std::move(items));
        return true;
    }

    void replaceExercise(const QString &target, ToolArguments &op, const EditExerciseList &exercises) {
        const EditExerciseList targets = EditWorkoutTool::resolveTargets(target, exercises);
        if (targets.empty()) {
            warnings << QStringLiteral("Could not find exercise matching ") + editQuoted(target) +
                            QStringLiteral(" to replace");
            return;
        }
        const WorkoutExercise &replaced = *targets.front();
        for (const auto &exercise : exercises) {
            if (exercise->exerciseId == replaced.exerciseId && hasLoggedSet(*exercise)) {
                warnings << QStringLiteral("Cannot replace ") + editQuoted(replaced.exerciseName) +
                                QStringLiteral(" — it has logged sets");
                return;
            }
        }
        const QString name = op.text("exercise_name").value_or(QString()).trimmed();
        if (name.isEmpty()) {
            warnings << QStringLiteral("No replacement exercise_name provided");
            return;
        }
        const auto &working = replaced.workingSets();
        const long long sets = editClampInt(op, "sets", 1, 20, std::clamp<long long>((long long)working.size(), 1, 20));
        const long long reps =
            editClampInt(op, "reps", 1, 100, std::clamp<long long>(working.empty() ? 10 : working.front()->reps, 1, 100));
        const long long rest = editClampInt(op, "rest_seconds", 0, 600,
                                        std::clamp<long long>(working.empty() ? 60 : working.front()->restTime, 0, 600));
        const auto entry = transformed(QString(), name, sets, reps, rest);
        if (!entry) {
            warnings << QStringLiteral("Could not resolve replacement exercise ") + editQuoted(name);
            return;
        }
        auto fresh = generator_.createWorkoutExerciseFromAssistantData(*entry, 0);
        if (!fresh) {
            warnings << QStringLiteral("Could not resolve replacement exercise ") + editQuoted(name);
            return;
        }
        const QString replacedId = replaced.exerciseId;
        std::vector<WorkoutItemPtr> items = workout_.workoutItems();
        for (auto &item : items) {
            if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
                if (exercise->exerciseId == replacedId) {
                    item = fresh;
                    break;
                }
            } else if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
                for (auto &member : superSet->exercises) {
                    if (member->exerciseId == replacedId) {
                        // A copy of its own: the new exercise may also replace a
                        // top-level item further on.
                        member = std::dynamic_pointer_cast<WorkoutExercise>(fresh->copyObject());
                        break;
                    }
                }
            }
        }
        workout_.setWorkoutItems(std::move(items));
    }

    void reorderExercise(const QString &target, long long position, const EditExerciseList &exercises) {
        const EditExerciseList targets = EditWorkoutTool::resolveTargets(target, exercises);
        if (targets.empty()) {
            warnings << QStringLiteral("Could not find exercise matching ") + editQuoted(target) +
                            QStringLiteral(" to reorder");
            return;
        }
        const WorkoutExercise &moving = *targets.front();
        std::vector<WorkoutItemPtr> items = workout_.workoutItems();
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto &item) {
            const auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item);
            return exercise && exercise->exerciseId == moving.exerciseId;
        });
        if (found == items.end()) {
            warnings << QStringLiteral("Exercise ") + editQuoted(moving.exerciseName) +
                            QStringLiteral(" is inside a superset and cannot be reordered at the top level");
            return;
        }
        WorkoutItemPtr item = *found;
        items.erase(found);
        const long long index = std::clamp<long long>(position - 1, 0, (long long)items.size());
        items.insert(items.begin() + std::ptrdiff_t(index), std::move(item));
        workout_.setWorkoutItems(std::move(items));
    }

    Workout &workout_;
    const UserEquipmentProfile *profile_;
    const ExerciseLogServiceProtocol *logs_;
    const ExerciseService &exercises_;
    WorkoutPlanGeneratorServiceProtocol &generator_;
    UnitSystem unitSystem_;
};

const QRegularExpression &editWhitespaceRuns() {
    static const QRegularExpression pattern(QStringLiteral("\\s+"));
    return pattern;
}

}  // namespace

EditWorkoutTool::Arguments EditWorkoutTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    const Json &raw = arguments.raw("operations");
    if (raw.is_array()) {
        if (raw.size() > std::size_t(kMaxEditOperations)) {
            throw ToolArgumentError(ToolArgumentError::Reason::tooLong, "operations",
                                    QStringLiteral("Too many operations (max 50)."));
        }
        const Json operations = arguments.list("operations").value_or(Json::array());
        for (const Json &operation : operations) {
            if (operation.is_object()) out.operations.push_back(operation);
        }
    }
    out.explanation = arguments.text("explanation").value_or(QString());
    return out;
}

std::vector<WorkoutExercisePtr> EditWorkoutTool::resolveTargets(const QString &target, const EditExerciseList &exercises) {
    const QString wanted = target.trimmed().toLower();
    if (wanted == QLatin1String("all")) return exercises;
    if (wanted == QLatin1String("last") && !exercises.empty()) return {exercises.back()};
    bool isNumber = false;
    const int position = wanted.toInt(&isNumber);
    if (isNumber && position >= 1 && position <= int(exercises.size())) return {exercises[std::size_t(position - 1)]};
    if (wanted.isEmpty()) return {};
    for (const auto &exercise : exercises) {
        if (exercise->exerciseName.toLower().contains(wanted)) return {exercise};
    }
    const QStringList words = wanted.split(editWhitespaceRuns(), Qt::SkipEmptyParts);
    if (words.size() >= 2) {
        for (const auto &exercise : exercises) {
            const QString name = exercise->exerciseName.toLower();
            if (std::all_of(words.begin(), words.end(), [&](const QString &word) { return name.contains(word); })) {
                return {exercise};
            }
        }
    }
    return {};
}

ExerciseStandardSetPtr EditWorkoutTool::copyWithoutTrackedFields(const ExerciseStandardSet &set) {
    Json map = set.massiveDictionaryObject();
    eraseEditTrackedKeys(map);
    map.erase("item_id");  // a new identifier
    auto copy = ExerciseStandardSet::create(map, set.warmupSet);
    copy->workoutExercise = set.workoutExercise;
    return copy;
}

QCoro::Task<WorkoutToolResult> EditWorkoutTool::execute(Json arguments, std::shared_ptr<UserEquipmentProfile> profile,
                                                        const ExerciseLogServiceProtocol *exerciseLogs,
                                                        const ExerciseService *exercises,
                                                        std::shared_ptr<Workout> workout,
                                                        WorkoutPlanGeneratorServiceProtocol *generator,
                                                        UnitSystem unitSystem) {
    try {
        ToolArguments reader(arguments, "edit_workout");
        const Arguments args = readArguments(reader);
        if (args.operations.empty()) co_return WorkoutToolResult{toolError(QStringLiteral("No operations provided.")), nullptr};
        if (!workout) throw std::invalid_argument("no workout to edit");
        WorkoutEditRun edit(*workout, profile.get(), exerciseLogs,
                         requireService(exercises, QStringLiteral("the exercise service")),
                         requireService(generator, QStringLiteral("the workout generator")), unitSystem);
        for (const Json &operation : args.operations) edit.apply(operation);

        for (const auto &item : workout->workoutItems()) {
            if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) superSet->orderWorkoutItems();
        }
        workout->orderWorkoutItems();
        if (!args.explanation.isEmpty()) workout->explanation = args.explanation;

        const bool modified = !edit.applied.isEmpty();
        Json appliedList = Json::array();
        for (const QString &text : edit.applied) appliedList.push_back(text.toStdString());
        Json result = Json::object();
        result["status"] = modified ? "success" : "no_changes";
        result["workout_name"] = workout->name.value_or(QStringLiteral("Untitled Workout")).toStdString();
        result["exercise_count"] = workout->workoutItems().size();
        result["workout_id"] = workout->workoutId ? Json(workout->workoutId->toStdString()) : Json(nullptr);
        result["operations_applied"] = std::move(appliedList);
        if (!edit.warnings.isEmpty()) {
            Json warningList = Json::array();
            for (const QString &text : edit.warnings) warningList.push_back(text.toStdString());
            result["warnings"] = std::move(warningList);
        }
        result["modified"] = modified;
        co_return WorkoutToolResult{std::move(result), std::move(workout)};
    } catch (...) {
        co_return WorkoutToolResult{toolFailure(QStringLiteral("Failed to edit workout: "), std::current_exception()),
                                    nullptr};
    }
}

}  // namespace korvella
