// Read side of the exercise log store: prefill from the last logged values,
// time series of a set field, an exercise's occurrences, and split order.
//
// The held logs are indexed by exercise id on first use after the log list
// changed (every change replaces the list, which drops the index), so a
// prefill or a record check reads only the logs of its exercise. Per field
// and unit system the index keeps what the record check and the prefill's
// fallback ask of the held logs: the newest stamped value and the largest of
// the others.

#include "utilities/services/workout_plan/exercise_log_service.h"

#include "app/models/workout_plan/workout.h"
#include "app/models/workout_plan/workout_exercise.h"
#include "app/models/workout_plan/workout_super_set.h"
#include "core/constants.h"
#include "core/local_time.h"
#include "core/number_formatters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvella {

namespace {

const QDateTime &minimumValidExerciseLogTimestamp() {
    static const QDateTime minimum = ExerciseStandardSet::minimumValidTimestamp();
    return minimum;
}

bool isValidExerciseLogTimestamp(const std::optional<StoredDateTime> &date) {
    return date && date->isValid() && !(date->dateTime() < minimumValidExerciseLogTimestamp());
}

constexpr EntryOptions kRaw{.rawValues = true};

// The exercises of a log's item with that id: the item itself or the members.
template <typename Visit>
void forEachExercise(const WorkoutItem *item, const QString &exerciseId, Visit visit) {
    if (!item) return;
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(item)) {
        if (exercise->exerciseId == exerciseId) visit(const_cast<WorkoutExercise &>(*exercise));
    } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item)) {
        for (const auto &member : superSet->exercises) {
            if (member && member->exerciseId == exerciseId) visit(*member);
        }
    }
}

bool shouldCopyMostRecentEntry(const QString &entryText, SetFieldType field) {
    if (entryText.trimmed().isEmpty()) return false;
    if (field == SetFieldType::resistance_band_strength) return true;
    try {
        const double value = decimalNumberFormatter().parse(entryText);
        return std::isfinite(value) && value > 0;
    } catch (...) {
        return false;
    }
}

bool copyMostRecentSetValues(const std::vector<SetFieldType> &fields, const std::vector<ExerciseStandardSetPtr> &source,
                             const std::vector<ExerciseStandardSetPtr> &target, UnitSystem unitSystem) {
    if (source.empty() || target.empty()) return false;
    const SetUnits units = SetUnits::of(unitSystem);
    std::vector<NumberFormatter> formats;
    formats.reserve(fields.size());
    for (SetFieldType field : fields) formats.push_back(setFieldNumberFormatter(field));
    // The entries of a source set, read once: the target sets past the
    // source's last one all take that last one's values.
    std::vector<std::optional<std::vector<std::optional<QString>>>> entries(source.size());
    const auto entriesOf = [&](std::size_t s) -> const std::vector<std::optional<QString>> & {
        if (!entries[s]) {
            std::vector<std::optional<QString>> read;
            read.reserve(fields.size());
            for (std::size_t f = 0; f < fields.size(); ++f) {
                QString entry = source[s]->returnEntry(units, formats[f], fields[f], kRaw);
                read.push_back(shouldCopyMostRecentEntry(entry, fields[f]) ? std::optional(std::move(entry))
                                                                          : std::nullopt);
            }
            entries[s] = std::move(read);
        }
        return *entries[s];
    };
    bool copied = false;
    for (std::size_t i = 0; i < target.size(); ++i) {
        const std::size_t from = std::min(i, source.size() - 1);
        const auto &to = target[i];
        if (!source[from] || !to) continue;
        const auto &entry = entriesOf(from);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (!entry[f]) continue;
            to->updateSet(units, *entry[f], formats[f], fields[f]);
            copied = true;
        }
    }
    return copied;
}

// Digits with an optional sign and an optional period and more digits.
bool isPlainDecimal(const QString &text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') ++i;
        return i > start;
    };
    if (!digits()) return false;
    if (i == n) return true;
    if (text[i] != u'.') return false;
    ++i;
    return digits() && i == n;
}

// The number as plain decimal text, always with a fraction ("100.0").
QString plainDecimalText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(value, 'f', 1);
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

double ExerciseLogService::convertRawStringToValue(const QString &entryText) {
    const QString text = entryText.trimmed();
    if (text.isEmpty()) return 0;
    // Plain decimal first: the best-only texts are written that way, and the
    // device locale's formatter never writes a period-separated text without
    // a grouping separator other than such a decimal, so this reads "100.0"
    // as 100 in every locale.
    if (isPlainDecimal(text)) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0;
    }
    try {
        const double value = decimalNumberFormatter().parse(text);
        return std::isfinite(value) ? value : 0;
    } catch (...) {
    }
    bool ok = false;
    const double value = text.toDouble(&ok);  // C locale: "1e3", "NaN"
    return ok && std::isfinite(value) ? value : 0;
}

// --- Index ---

const ExerciseLogService::ExerciseEntry *ExerciseLogService::indexEntry(const QString &exerciseId) const {
    if (!index_) {
        std::unordered_map<QString, ExerciseEntry> built;
        for (const auto &log : *advancedExerciseLogs_) {
            if (!log || !log->workoutItem) continue;
            const std::optional<qint64> logTime = instantOf(log->timeStamp);
            const auto add = [&](WorkoutExercise *exercise) {
                ExerciseEntry &entry = built[exercise->exerciseId];
                entry.occurrences.push_back({log, exercise, logTime});
                if (!logTime) return;
                // The latest log time stamp; of equal ones the later log.
                if (!entry.mostRecent || *logTime >= *entry.occurrences[*entry.mostRecent].logTime) {
                    entry.mostRecent = entry.occurrences.size() - 1;
                }
            };
            if (auto *exercise = dynamic_cast<WorkoutExercise *>(log->workoutItem.get())) {
                add(exercise);
            } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(log->workoutItem.get())) {
                for (const auto &member : superSet->exercises) {
                    if (member) add(member.get());
                }
            }
        }
        index_ = std::move(built);
    }
    const auto found = index_->find(exerciseId);
    return found == index_->end() ? nullptr : &found->second;
}

void ExerciseLogService::FieldSummary::add(qint64 time, double value) {
    if (points == 0) {
        newestTime = time;
        newestValue = value;
        othersMax = -std::numeric_limits<double>::infinity();
    } else if (time >= newestTime) {
        othersMax = std::max(othersMax, newestValue);
        newestTime = time;
        newestValue = value;
    } else {
        othersMax = std::max(othersMax, value);
    }
    ++points;
}

const ExerciseLogService::FieldSummary &ExerciseLogService::fieldSummary(const ExerciseEntry &entry,
                                                                          SetFieldType field,
                                                                          UnitSystem unitSystem) const {
    const std::pair<int, int> key{int(field), int(unitSystem)};
    const auto found = entry.summaries.find(key);
    if (found != entry.summaries.end()) return found->second;
    FieldSummary summary;
    const SetUnits units = SetUnits::of(unitSystem);
    const NumberFormatter format = decimalNumberFormatter();
    for (const Occurrence &o : entry.occurrences) {
        for (const auto *list : {&o.exercise->warmupSets(), &o.exercise->workingSets()}) {
            for (const auto &set : *list) {
                if (!set || !set->timeStamp) continue;
                summary.add(set->timeStamp->toMSecsSinceEpoch(),
                            convertRawStringToValue(set->returnEntry(units, format, field, kRaw)));
            }
        }
    }
    return entry.summaries.emplace(key, summary).first->second;
}

// --- Prefill ---

void ExerciseLogService::updateWorkoutWithMostRecentValues(UnitSystem unitSystem, Workout &workout) {
    const NowScope now;  // every value filled in is dated with one reading of the clock
    for (const auto &item : workout.workoutItems()) {
        if (auto *exercise = dynamic_cast<WorkoutExercise *>(item.get())) {
            updateWorkoutExerciseWithMostRecentValues(unitSystem, *exercise);
        } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(item.get())) {
            for (const auto &member : superSet->exercises) {
                if (member) updateWorkoutExerciseWithMostRecentValues(unitSystem, *member);
            }
        }
    }
}

void ExerciseLogService::updateWorkoutExerciseWithMostRecentValues(UnitSystem unitSystem, WorkoutExercise &exercise) {
    const NowScope now;
    const ExerciseEntry *entry = indexEntry(exercise.exerciseId);
    const std::vector<SetFieldType> fields = exercise.returnSetFieldSequence();
    if (entry && entry->mostRecent) {
        const WorkoutExercise &recent = *entry->occurrences[*entry->mostRecent].exercise;
        const bool warmups = copyMostRecentSetValues(fields, recent.warmupSets(), exercise.warmupSets(), unitSystem);
        const bool working = copyMostRecentSetValues(fields, recent.workingSets(), exercise.workingSets(), unitSystem);
        if (warmups || working) {
            if (exercise.exerciseCycleIndex == 0) exercise.exerciseCycleIndex = 1;
            return;
        }
    }
    if (!entry) return;  // never logged: no time series either
    const SetUnits units = SetUnits::of(unitSystem);
    const NumberFormatter format = decimalNumberFormatter();
    for (SetFieldType field : fields) {
        const FieldSummary &summary = fieldSummary(*entry, field, unitSystem);
        if (summary.points == 0) continue;
        debugLine(QStringLiteral("mostRecent: ") + plainDecimalText(summary.newestValue));
        const QString text = format.format(summary.newestValue);
        for (const auto &set : exercise.workingSets()) {
            if (set) set->updateSet(units, text, format, field);
        }
        debugLine(QStringLiteral("workoutExercise.exerciseCycleIndex: %1").arg(exercise.exerciseCycleIndex));
        if (exercise.exerciseCycleIndex == 0) exercise.exerciseCycleIndex = 1;
    }
}

// --- Time series ---

RawTimePoints ExerciseLogService::getLogMapArrayFromWorkoutExercise(bool bestOnly, SetFieldType field,
                                                                    UnitSystem unitSystem,
                                                                    const WorkoutExercise &exercise) {
    const SetUnits units = SetUnits::of(unitSystem);
    const NumberFormatter format = decimalNumberFormatter();
    RawTimePoints points;
    for (const auto *list : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *list) {
            if (!set || !set->timeStamp) continue;
            points.emplace_back(set->timeStamp->dateTime(), set->returnEntry(units, format, field, kRaw));
        }
    }
    if (!bestOnly || points.empty()) return points;
    std::size_t best = 0;
    double bestValue = convertRawStringToValue(points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double value = convertRawStringToValue(points[i].second);
        if (value > bestValue) best = i, bestValue = value;
    }
    return {{points[best].first, plainDecimalText(bestValue)}};
}

RawTimePoints ExerciseLogService::findRawTimeSeriedLogsForExercise(const QString &exerciseId,
                                                                   const LogList &extraLogs, bool bestOnly,
                                                                   SetFieldType field, UnitSystem unitSystem) const {
    RawTimePoints points;
    const auto append = [&](WorkoutExercise &exercise) {
        auto more = getLogMapArrayFromWorkoutExercise(bestOnly, field, unitSystem, exercise);
        points.insert(points.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    if (const ExerciseEntry *entry = indexEntry(exerciseId)) {
        for (const Occurrence &o : entry->occurrences) append(*o.exercise);
    }
    for (const auto &log : extraLogs) {
        if (log) forEachExercise(log->workoutItem.get(), exerciseId, append);
    }
    return points;
}

TimePoints ExerciseLogService::findTimeSeriedLogsForExercise(const QString &exerciseId, const LogList &extraLogs,
                                                             bool bestOnly, SetFieldType field,
                                                             UnitSystem unitSystem) const {
    TimePoints points;
    for (auto &[date, text] : findRawTimeSeriedLogsForExercise(exerciseId, extraLogs, bestOnly, field, unitSystem)) {
        points.emplace_back(date, convertRawStringToValue(text));
    }
    return points;
}

ExerciseLogServiceProtocol::LogList ExerciseLogService::getExerciseLogsForExercise(const QString &exerciseId) const {
    LogList logs;
    const ExerciseEntry *entry = indexEntry(exerciseId);
    if (!entry) return logs;
    for (const Occurrence &o : entry->occurrences) {
        // A superset with the exercise twice is one log.
        if (logs.empty() || logs.back() != o.log) logs.push_back(o.log);
    }
    return logs;
}

ExerciseTimePoints ExerciseLogService::getTimeSeriedLogsForExercise(const QString &exerciseId) const {
    struct Point {
        qint64 time;
        std::size_t order;
        QDateTime date;
        WorkoutExercisePtr exercise;
    };
    std::vector<Point> points;
    for (const auto &log : getExerciseLogsForExercise(exerciseId)) {
        if (!isValidExerciseLogTimestamp(log->timeStamp)) continue;
        const QDateTime date = log->timeStamp->dateTime();
        if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(log->workoutItem)) {
            points.push_back({date.toMSecsSinceEpoch(), points.size(), date, exercise});
        } else if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(log->workoutItem)) {
            for (const auto &member : superSet->exercises) {
                if (member && member->exerciseId == exerciseId) {
                    points.push_back({date.toMSecsSinceEpoch(), points.size(), date, member});
                }
            }
        }
    }
    // Newest first; of equal stamps the later log first.
    std::sort(points.begin(), points.end(), [](const Point &a, const Point &b) {
        return a.time != b.time ? a.time > b.time : a.order > b.order;
    });
    ExerciseTimePoints out;
    out.reserve(points.size());
    for (auto &p : points) out.emplace_back(std::move(p.date), std::move(p.exercise));
    return out;
}

// --- Split order ---

std::vector<SplitCategory> ExerciseLogService::returnOrderedListOfSplitCategoriesInRecentLogs(
    const std::vector<SplitCategory> &categories) const {
    std::vector<std::pair<qint64, const AdvancedExerciseLogItem *>> stamped;
    for (const auto &log : *advancedExerciseLogs_) {
        if (!log || !log->workoutItem) continue;
        if (const auto time = instantOf(log->timeStamp)) stamped.emplace_back(*time, log.get());
    }
    // Newest first; of equal stamps the later log first.
    std::stable_sort(stamped.begin(), stamped.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList muscles;  // most recently trained first
    const auto collect = [&](const WorkoutExercise &exercise) {
        for (const QString &name : exercise.exercisePrimaryMuscles) {
            if (!muscles.contains(name)) muscles.append(name);
        }
    };
    for (const auto &[time, log] : stamped) {
        if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(log->workoutItem.get())) {
            collect(*exercise);
        } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(log->workoutItem.get())) {
            for (const auto &member : superSet->exercises) {
                if (member) collect(*member);
            }
        }
    }
    std::reverse(muscles.begin(), muscles.end());
    std::vector<SplitCategory> ordered;
    for (const QString &name : muscles) {
        const auto found = std::find_if(categories.begin(), categories.end(), [&](SplitCategory c) {
            return QString::fromLatin1(toString(c).data(), qsizetype(toString(c).size())) == name;
        });
        if (found != categories.end()) ordered.push_back(*found);
    }
    for (SplitCategory c : categories) {
        const QString name = QString::fromLatin1(toString(c).data(), qsizetype(toString(c).size()));
        if (!muscles.contains(name)) ordered.insert(ordered.begin(), c);
    }
    return ordered;
}

}  // namespace korvella
