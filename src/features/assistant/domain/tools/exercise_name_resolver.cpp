#include "features/assistant/domain/tools/exercise_name_resolver.h"

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "services/workout_plan/exercise_service.h"

#include <QRegularExpression>

#include <functional>

namespace korvella {

namespace {

using ResolverCandidates = std::vector<const ExerciseItemList *>;

std::optional<ResolvedExercise> firstNameMatch(const ResolverCandidates &lists,
                                           const std::function<bool(const QString &)> &matches) {
    for (const ExerciseItemList *list : lists) {
        for (const auto &item : *list) {
            if (item && matches(item->name.toLower())) return ResolvedExercise{item->id, item->name};
        }
    }
    return std::nullopt;
}

// The exercises of a logged item: the exercise, or a superset's members in order.
template <typename Visit>
bool visitLoggedExercises(const WorkoutItemPtr &item, const Visit &visit) {
    if (!item) return false;
    if (auto *exercise = dynamic_cast<const WorkoutExercise *>(item.get())) return visit(*exercise);
    if (auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item.get())) {
        for (const auto &member : superSet->exercises) {
            if (member && visit(*member)) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<ResolvedExercise> ExerciseNameResolver::resolve(const ExerciseService &exerciseService,
                                                              const QString &name,
                                                              const ExerciseLogServiceProtocol *exerciseLogService) {
    const QString query = name.toLower().trimmed();
    if (query.isEmpty()) return std::nullopt;
    const ResolverCandidates lists = {&exerciseService.exerciseItemsArray(), &exerciseService.customExerciseItemsArray()};

    if (auto hit = firstNameMatch(lists, [&](const QString &n) { return n == query; })) return hit;
    if (auto hit = firstNameMatch(lists, [&](const QString &n) { return n.startsWith(query); })) return hit;
    if (auto hit = firstNameMatch(lists, [&](const QString &n) { return n.contains(query); })) return hit;

    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const QStringList words = query.split(whitespace, Qt::SkipEmptyParts);
    if (words.size() >= 2) {
        const auto allWords = [&](const QString &n) {
            for (const QString &word : words) {
                if (!n.contains(word)) return false;
            }
            return true;
        };
        if (auto hit = firstNameMatch(lists, allWords)) return hit;
    }

    if (exerciseLogService) {
        const auto logs = exerciseLogService->advancedExerciseLogs();  // a snapshot of the list
        std::optional<ResolvedExercise> found;
        for (const auto &log : *logs) {
            if (!log) continue;
            const bool hit = visitLoggedExercises(log->workoutItem, [&](const WorkoutExercise &exercise) {
                if (!exercise.exerciseName.toLower().contains(query)) return false;
                found = ResolvedExercise{exercise.exerciseId, exercise.exerciseName};
                return true;
            });
            if (hit) return found;
        }
    }
    return std::nullopt;
}

}  // namespace korvella
