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
#include <memory>
#include <mutex>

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

// The held logs by date, made once per held list object and kept for the
// next calls: every load and save replaces the list object, so the coach's
// tools and the prompt find their recent logs without a walk of the whole
// history per call. Each entry read is checked against the list (a reader
// may reorder the list it holds, and a record edited in place keeps its
// place until its save replaces the list): a mismatch has it made again.
class LogTimeline {
public:
    using LogList = ExerciseLogServiceProtocol::LogList;
    struct Entry {
        qint64 ms;
        std::size_t place;
        const AdvancedExerciseLogItem *log;
    };

    // Newest first, list order among equal dates; the logs without a date in
    // list order. A new list that starts with the former one's logs in their
    // places, their dates as they were (a save, a load, a finished workout:
    // they append), keeps their entries and merges in the new logs' only.
    void refresh(const std::shared_ptr<LogList> &held) {
        if (list_.lock() == held && places_.size() == held->size()) return;
        if (!keepsPlaces(*held)) {
            places_.clear();
            stamped_.clear();
            undated_.clear();
        }
        const std::size_t from = places_.size();
        list_ = held;
        places_.reserve(held->size());
        const auto firstNew = std::ptrdiff_t(stamped_.size());
        for (std::size_t i = from; i < held->size(); ++i) {
            const auto &log = (*held)[i];
            places_.push_back({log.get(), log ? log->timeStamp : std::nullopt});
            if (!log) continue;
            if (log->timeStamp) {
                stamped_.push_back({log->timeStamp->toMSecsSinceEpoch(), i, log.get()});
            } else {
                undated_.push_back({0, i, log.get()});
            }
        }
        const auto newer = [](const Entry &a, const Entry &b) { return a.ms > b.ms; };
        std::stable_sort(stamped_.begin() + firstNew, stamped_.end(), newer);
        // Stable: of equal dates the former entries (earlier places) first.
        std::inplace_merge(stamped_.begin(), stamped_.begin() + firstNew, stamped_.end(), newer);
    }
    void clear() {
        list_.reset();
        places_.clear();
        stamped_.clear();
        undated_.clear();
    }
    const std::vector<Entry> &stamped() const { return stamped_; }
    const std::vector<Entry> &undated() const { return undated_; }

private:
    // What a place held when it was read.
    struct Place {
        const AdvancedExerciseLogItem *log;
        std::optional<StoredDateTime> stamp;
    };
    static bool sameStamp(const std::optional<StoredDateTime> &a, const std::optional<StoredDateTime> &b) {
        if (!a || !b) return !a && !b;
        // Read stamps compare as their fields; a held date-time as itself.
        return a->sameStoredFields(*b) || (!a->holdsFields() && !b->holdsFields() && *a == *b);
    }
    bool keepsPlaces(const LogList &held) const {
        if (held.size() < places_.size()) return false;
        for (std::size_t i = 0; i < places_.size(); ++i) {
            const auto &log = held[i];
            if (log.get() != places_[i].log || (log && !sameStamp(log->timeStamp, places_[i].stamp))) return false;
        }
        return true;
    }

    std::weak_ptr<LogList> list_;
    std::vector<Place> places_;
    std::vector<Entry> stamped_;
    std::vector<Entry> undated_;
};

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
        // The logs of the window, newest first, those without a date at the
        // reference time among those dated then, in list order; from the
        // timeline, checked against the list (made again once on a mismatch).
        static std::mutex timelineLock;
        static LogTimeline timeline;
        const std::lock_guard lock(timelineLock);
        std::vector<Dated> dated;
        for (int attempt = 0; attempt < 2; ++attempt) {
            timeline.refresh(held);
            dated.clear();
            bool current = true;
            const auto holds = [&](const LogTimeline::Entry &e) {
                return e.place < held->size() && (*held)[e.place].get() == e.log &&
                       (e.log->timeStamp ? e.log->timeStamp->toMSecsSinceEpoch() == e.ms : true);
            };
            const auto &stamped = timeline.stamped();
            auto it = std::lower_bound(stamped.begin(), stamped.end(), referenceMs,
                                       [](const LogTimeline::Entry &e, qint64 ms) { return e.ms > ms; });
            auto undated = timeline.undated().begin();
            const auto undatedEnd = timeline.undated().end();
            while (current) {
                const bool stampedLeft = it != stamped.end() && it->ms >= windowStartMs;
                const bool undatedLeft = undated != undatedEnd;
                if (!stampedLeft && !undatedLeft) break;
                const bool takeUndated = undatedLeft && (!stampedLeft || it->ms < referenceMs ||
                                                         (it->ms == referenceMs && undated->place < it->place));
                const LogTimeline::Entry &e = takeUndated ? *undated++ : *it++;
                if (!holds(e) || (!takeUndated && !e.log->timeStamp)) {
                    current = false;
                    break;
                }
                dated.push_back({e.log, takeUndated ? referenceMs : e.ms});
            }
            if (current) break;
            timeline.clear();
        }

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
