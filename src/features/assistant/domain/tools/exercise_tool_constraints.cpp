#include "features/assistant/domain/tools/exercise_tool_constraints.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/korvella_logger.h"

#include <QRegularExpression>

#include <algorithm>

namespace korvella {

namespace {

constexpr qint64 kRecentWindowMs = 7LL * 24 * 60 * 60 * 1000;

bool needsNoEquipment(const QString &piece) {
    return piece == QLatin1String("bodyweight") || piece == QLatin1String("exercise_mat") ||
           piece == QLatin1String("motion_capture");
}

bool isBodyweightCompatible(const ExerciseItem &exercise, const QSet<QString> &equipment) {
    if (exercise.mainEquipment != QLatin1String("bodyweight")) return false;
    return std::all_of(exercise.otherEquipment.begin(), exercise.otherEquipment.end(),
                       [&](const QString &piece) { return needsNoEquipment(piece) || equipment.contains(piece); });
}

bool isOtherEquipmentAllowed(const QString &piece, const ExerciseItem &exercise, const QSet<QString> &equipment) {
    if (equipment.contains(piece)) return true;
    return exercise.mainEquipment == QLatin1String("bodyweight") && needsNoEquipment(piece);
}

// The exercises of a logged item: the exercise, or a superset's members in order.
std::vector<const WorkoutExercise *> exercisesFromLog(const WorkoutItemPtr &item) {
    std::vector<const WorkoutExercise *> out;
    if (!item) return out;
    if (auto *exercise = dynamic_cast<const WorkoutExercise *>(item.get())) {
        out.push_back(exercise);
    } else if (auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item.get())) {
        for (const auto &member : superSet->exercises) {
            if (member) out.push_back(member.get());
        }
    }
    return out;
}

}  // namespace

QString ExerciseToolConstraints::normalizeName(const QString &name) {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return name.trimmed().toLower().replace(whitespace, QStringLiteral(" "));
}

QString ExerciseToolConstraints::normalizeMuscle(const QString &muscle) {
    return muscle.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
}

std::vector<RecentExerciseRecord> ExerciseToolConstraints::recentExerciseRecords(
    const ExerciseLogServiceProtocol &logs, std::optional<QDateTime> reference, int limit) {
    std::vector<RecentExerciseRecord> records;
    if (limit <= 0) return records;
    try {
        const QDateTime referenceTime = reference ? *reference : appClock().now();
        const qint64 referenceMs = referenceTime.toMSecsSinceEpoch();
        const qint64 windowStartMs = referenceMs - kRecentWindowMs;
        struct Dated {
            const AdvancedExerciseLogItem *log;
            qint64 ms;
        };
        const auto held = logs.advancedExerciseLogs();  // a snapshot of the list
        std::vector<Dated> dated;
        dated.reserve(held->size());
        for (const auto &log : *held) {
            if (!log) continue;
            const qint64 ms = log->timeStamp ? log->timeStamp->toMSecsSinceEpoch() : referenceMs;
            if (ms < windowStartMs || ms > referenceMs) continue;
            dated.push_back({log.get(), ms});
        }
        std::stable_sort(dated.begin(), dated.end(), [](const Dated &a, const Dated &b) { return a.ms > b.ms; });

        QSet<QString> seen;
        for (const Dated &entry : dated) {
            for (const WorkoutExercise *exercise : exercisesFromLog(entry.log->workoutItem)) {
                const QString name = exercise->exerciseName;
                if (name.trimmed().isEmpty() && exercise->exerciseId.isEmpty()) continue;
                const QString key = exercise->exerciseId.isEmpty() ? normalizeName(name) : exercise->exerciseId;
                if (key.isEmpty() || seen.contains(key)) continue;
                seen.insert(key);
                RecentExerciseRecord record;
                record.exerciseId = exercise->exerciseId;
                record.exerciseName = name;
                record.mainEquipment = exercise->exerciseEquipment;
                record.primaryMuscles = exercise->exercisePrimaryMuscles;
                if (entry.log->timeStamp) record.date = entry.log->timeStamp->dateTime();
                records.push_back(std::move(record));
                if (int(records.size()) >= limit) return records;
            }
        }
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("ExerciseToolConstraints.recentExerciseRecords"),
                            EKorvellaLoggerLevels::error, QString::fromUtf8(e.what()));
        return {};
    }
    return records;
}

QSet<QString> ExerciseToolConstraints::recentExerciseNames(const ExerciseLogServiceProtocol &logs) {
    QSet<QString> names;
    for (const auto &record : recentExerciseRecords(logs)) {
        const QString name = normalizeName(record.exerciseName);
        if (!name.isEmpty()) names.insert(name);
    }
    return names;
}

QSet<QString> ExerciseToolConstraints::recentExerciseIds(const ExerciseLogServiceProtocol &logs) {
    QSet<QString> ids;
    for (const auto &record : recentExerciseRecords(logs)) {
        if (!record.exerciseId.isEmpty()) ids.insert(record.exerciseId);
    }
    return ids;
}

bool ExerciseToolConstraints::isRecentlyUsed(const ExerciseItem &exercise, const QSet<QString> &recentIds,
                                             const QSet<QString> &recentNames) {
    return recentIds.contains(exercise.id) || recentNames.contains(normalizeName(exercise.name));
}

bool ExerciseToolConstraints::isAllowedByEquipment(const ExerciseItem &exercise,
                                                   const UserEquipmentProfile *profile) {
    if (!profile) return true;
    QSet<QString> equipment;
    if (profile->availableEquipment) {
        for (const auto &piece : *profile->availableEquipment) {
            if (piece && piece->equipmentId) equipment.insert(*piece->equipmentId);
        }
    }
    if (profile->bodyweightOnly || equipment.isEmpty()) {
        if (!profile->bodyweightOnly) return true;
        return isBodyweightCompatible(exercise, equipment);
    }
    if (equipment.contains(QStringLiteral("bodyweight")) && isBodyweightCompatible(exercise, equipment)) return true;
    if (!equipment.contains(exercise.mainEquipment)) return false;
    return std::all_of(exercise.otherEquipment.begin(), exercise.otherEquipment.end(),
                       [&](const QString &piece) { return isOtherEquipmentAllowed(piece, exercise, equipment); });
}

int ExerciseToolConstraints::selectionScore(const ExerciseItem &exercise, const UserEquipmentProfile *profile) {
    int score = 10 * exercise.difficulty;
    if (exercise.exerciseMechanics == ExerciseMechanics::compound) score += 8;
    if ((!profile || !profile->bodyweightOnly) && exercise.mainEquipment != QLatin1String("bodyweight")) score += 6;
    return score;
}

std::shared_ptr<ExerciseItem> ExerciseToolConstraints::findAlternative(const UserEquipmentProfile *profile,
                                                                       const QSet<QString> &excludedIds,
                                                                       const QSet<QString> &excludedNames,
                                                                       const ExerciseServiceProtocol &exerciseService,
                                                                       const ExerciseItem &replaced) {
    if (replaced.primaryMuscles.isEmpty()) return nullptr;
    const QString target = normalizeMuscle(replaced.primaryMuscles.first());
    if (target.isEmpty()) return nullptr;
    struct Candidate {
        std::shared_ptr<ExerciseItem> item;
        int score;
    };
    std::vector<Candidate> candidates;
    for (const auto &item : exerciseService.allExerciseItems()) {
        if (!item || item->id == replaced.id || excludedIds.contains(item->id)) continue;
        if (excludedNames.contains(normalizeName(item->name))) continue;
        if (!isAllowedByEquipment(*item, profile)) continue;
        const bool trainsTarget = std::any_of(item->primaryMuscles.begin(), item->primaryMuscles.end(),
                                              [&](const QString &m) { return normalizeMuscle(m) == target; });
        if (!trainsTarget) continue;
        candidates.push_back({item, selectionScore(*item, profile)});
    }
    if (candidates.empty()) return nullptr;
    const auto best = std::min_element(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        if (a.score != b.score) return a.score > b.score;
        return a.item->name < b.item->name;
    });
    return best->item;
}

}  // namespace korvella
