#include "features/assistant/domain/tools/exercise_suggestion_tools.h"

#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "features/assistant/domain/tools/exercise_name_resolver.h"
#include "features/assistant/domain/tools/exercise_tool_constraints.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/workout_plan/exercise_service.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

// The category whose stored name is the text lower-cased with spaces as "_";
// `full_body` for a text that names none.
SplitCategory suggestionCategoryOfText(const QString &text) {
    const std::string name = text.toLower().replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    return tryFromString<SplitCategory>(name).value_or(SplitCategory::full_body);
}

Json suggestionTextList(const QStringList &texts) {
    Json list = Json::array();
    for (const QString &text : texts) list.push_back(text.toStdString());
    return list;
}

QString suggestionQuoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

SuggestExercisesTool::Arguments SuggestExercisesTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto muscles = arguments.list("target_muscles")) {
        out.musclesGiven = true;
        for (const Json &muscle : *muscles) {
            if (!muscle.is_string()) {
                throw ToolArgumentError(ToolArgumentError::Reason::wrongKind, "target_muscles",
                                        QStringLiteral("target_muscles must hold texts only."));
            }
            out.targetMuscles << QString::fromStdString(muscle.get<std::string>());
        }
    }
    if (auto count = arguments.wholeNumber("count")) out.count = *count;
    return out;
}

QCoro::Task<Json> SuggestExercisesTool::execute(Json arguments, const ExerciseService &exercises) {
    try {
        ToolArguments reader(arguments, "suggest_exercises");
        const Arguments args = readArguments(reader);
        if (args.count < 0) throw std::out_of_range("count must not be negative");
        std::vector<SplitCategory> categories;
        for (const QString &muscle : args.targetMuscles) categories.push_back(suggestionCategoryOfText(muscle));
        const ExerciseService::Matched matched = exercises.filterExercisesBySplitCategoryMatched({}, categories, {});

        Json list = Json::array();
        for (const auto &[item, category] : matched) {
            if (list.size() >= std::size_t(args.count)) break;
            // The matched muscle first, on this answer's own copy: the
            // catalogue's entry stays as it is.
            QStringList primary = item->primaryMuscles;
            const QString name = QString::fromLatin1(toString(category));
            primary.removeOne(name);
            primary.prepend(name);
            Json entry = Json::object();
            entry["id"] = item->id.toStdString();
            entry["name"] = item->name.toStdString();
            entry["primary_muscles"] = suggestionTextList(primary);
            entry["equipment"] = item->mainEquipment.toStdString();
            entry["difficulty"] = item->difficulty;
            list.push_back(std::move(entry));
        }
        Json result = toolSuccess();
        result["target_muscles"] = suggestionTextList(args.targetMuscles);
        result["count"] = list.size();
        result["exercises"] = std::move(list);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to suggest exercises: "), std::current_exception());
    }
}

SubstituteExerciseTool::Arguments SubstituteExerciseTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.exerciseName = arguments.text("exercise_name").value_or(QString()).trimmed();
    out.reason = arguments.text("reason");
    return out;
}

int SubstituteExerciseTool::equipmentScore(const ExerciseItem &exercise, const UserEquipmentProfile *profile) {
    const bool bonus = (!profile || !profile->bodyweightOnly) && exercise.mainEquipment != QLatin1String("bodyweight");
    return exercise.difficulty + (bonus ? 3 : 0);
}

QCoro::Task<Json> SubstituteExerciseTool::execute(Json arguments, std::shared_ptr<UserEquipmentProfile> profile,
                                                  const ExerciseLogServiceProtocol *exerciseLogs,
                                                  const ExerciseService &exercises) {
    try {
        ToolArguments reader(arguments, "substitute_exercise");
        const Arguments args = readArguments(reader);
        if (args.exerciseName.isEmpty()) co_return toolError(QStringLiteral("No exercise name provided."));

        // Every exercise once (a custom exercise is also on the custom list).
        ExerciseItemList candidates;
        QSet<QString> seen;
        for (const auto &item : exercises.allExerciseItems()) {
            if (item && !seen.contains(item->id)) {
                seen.insert(item->id);
                candidates.push_back(item);
            }
        }
        if (candidates.empty()) co_return toolError(QStringLiteral("No exercises available in the database."));

        const auto resolved = ExerciseNameResolver::resolve(exercises, args.exerciseName, exerciseLogs);
        if (!resolved) {
            co_return toolError(QStringLiteral("Could not find ") + suggestionQuoted(args.exerciseName) +
                                QStringLiteral(" in the exercise database."));
        }
        const auto original = std::find_if(candidates.begin(), candidates.end(),
                                           [&](const auto &item) { return item->id == resolved->exerciseId; });
        if (original == candidates.end()) {
            co_return toolError(QStringLiteral("Could not resolve ") + suggestionQuoted(args.exerciseName) +
                                QStringLiteral(" to an exercise."));
        }
        const ExerciseItem &exercise = **original;
        if (exercise.primaryMuscles.isEmpty() || exercise.primaryMuscles.first().trimmed().isEmpty()) {
            co_return toolError(QStringLiteral("Could not determine muscle group for ") + suggestionQuoted(args.exerciseName) +
                                QLatin1Char('.'));
        }
        const QString targetMuscle = exercise.primaryMuscles.first().toLower();
        const QString target = ExerciseToolConstraints::normalizeMuscle(targetMuscle);

        // The recent ids and names of one walk over the logs (the same
        // records recentExerciseIds and recentExerciseNames each walk for).
        QSet<QString> recentIds;
        QSet<QString> recentNames;
        if (exerciseLogs) {
            for (const RecentExerciseRecord &record : ExerciseToolConstraints::recentExerciseRecords(*exerciseLogs)) {
                if (!record.exerciseId.isEmpty()) recentIds.insert(record.exerciseId);
                const QString name = ExerciseToolConstraints::normalizeName(record.exerciseName);
                if (!name.isEmpty()) recentNames.insert(name);
            }
        }
        std::vector<std::pair<int, std::shared_ptr<ExerciseItem>>> ranked;
        for (const auto &candidate : candidates) {
            if (candidate->id == exercise.id) continue;
            if (!ExerciseToolConstraints::isAllowedByEquipment(*candidate, profile.get())) continue;
            if (ExerciseToolConstraints::isRecentlyUsed(*candidate, recentIds, recentNames)) continue;
            const bool sameMuscle = std::any_of(
                candidate->primaryMuscles.begin(), candidate->primaryMuscles.end(),
                [&](const QString &muscle) { return ExerciseToolConstraints::normalizeMuscle(muscle) == target; });
            if (sameMuscle) ranked.emplace_back(equipmentScore(*candidate, profile.get()), candidate);
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
            if (a.first != b.first) return a.first > b.first;
            return a.second->name < b.second->name;
        });

        if (ranked.empty()) {
            Json result = toolSuccess();
            result["alternatives"] = Json::array();
            result["message"] = (QStringLiteral("No alternatives found for ") + suggestionQuoted(args.exerciseName) +
                                 QStringLiteral(" targeting ") + targetMuscle + QLatin1Char('.'))
                                    .toStdString();
            co_return result;
        }
        Json alternatives = Json::array();
        for (const auto &[score, item] : ranked) {
            if (alternatives.size() >= std::size_t(kMaxAlternatives)) break;
            alternatives.push_back(
                Json{{"name", item->name.toStdString()},
                     {"muscle_group", item->primaryMuscles.isEmpty() ? std::string() : item->primaryMuscles.first().toStdString()},
                     {"equipment", item->mainEquipment.toStdString()}});
        }
        Json result = toolSuccess();
        result["original_exercise"] = exercise.name.toStdString();
        result["target_muscle"] = targetMuscle.toStdString();
        result["reason"] = args.reason.value_or(QStringLiteral("unavailable")).toStdString();
        result["alternatives"] = std::move(alternatives);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to find substitutes: "), std::current_exception());
    }
}

}  // namespace korvella
