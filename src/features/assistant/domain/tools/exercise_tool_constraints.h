#pragma once

// The rules the exercise tools share: which exercises were trained in the
// last seven days, whether an exercise can be done with an equipment profile,
// and the best other exercise for the same main muscle.

#include "features/assistant/domain/tools/tool_result.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseItem;
class ExerciseLogServiceProtocol;
class ExerciseServiceProtocol;
class UserEquipmentProfile;

class ExerciseToolConstraints {
public:
    ExerciseToolConstraints() = delete;

    // The distinct exercises of the logs dated within the seven days (7 x 24
    // hours) before `reference` (now when absent), both ends included, newest
    // first, at most `limit`. A log without a date counts as dated at the
    // reference time. An exercise is told apart by its id, or without one by
    // its normalised name. Any failure while walking gives an empty list.
    static std::vector<RecentExerciseRecord> recentExerciseRecords(const ExerciseLogServiceProtocol &logs,
                                                                   std::optional<QDateTime> reference = std::nullopt,
                                                                   int limit = 50);
    // The normalised names and the ids of recentExerciseRecords, empty ones left out.
    static QSet<QString> recentExerciseNames(const ExerciseLogServiceProtocol &logs);
    static QSet<QString> recentExerciseIds(const ExerciseLogServiceProtocol &logs);
    static bool isRecentlyUsed(const ExerciseItem &exercise, const QSet<QString> &recentIds,
                               const QSet<QString> &recentNames);

    // Whether the exercise can be done with the profile; true without one.
    static bool isAllowedByEquipment(const ExerciseItem &exercise, const UserEquipmentProfile *profile);

    // The best other exercise for the replaced one's main muscle that the
    // profile allows and that is not excluded: the highest selection score,
    // equal scores by name. None without a main muscle or a candidate.
    static std::shared_ptr<ExerciseItem> findAlternative(const UserEquipmentProfile *profile,
                                                         const QSet<QString> &excludedIds,
                                                         const QSet<QString> &excludedNames,
                                                         const ExerciseServiceProtocol &exerciseService,
                                                         const ExerciseItem &replaced);

    // 10 x difficulty, + 8 for a compound exercise, + 6 when the profile is
    // absent or not bodyweight-only and the exercise needs equipment.
    static int selectionScore(const ExerciseItem &exercise, const UserEquipmentProfile *profile);
    // Trimmed, lower-case, runs of whitespace as one space.
    static QString normalizeName(const QString &name);
    // Trimmed, lower-case, "_" as a space.
    static QString normalizeMuscle(const QString &muscle);
};

}  // namespace korvella
