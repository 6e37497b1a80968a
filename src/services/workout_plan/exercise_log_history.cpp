// Read side of the exercise log store: prefill from the last logged values,
// time series of a set field, an exercise's occurrences, and split order.
//
// The held logs are indexed by exercise id, so a prefill or a record check
// reads only the logs of its exercise. Every change replaces the list and
// marks the index; the next read brings it up to date, by the changed logs
// alone when the list kept its order (see ExerciseIndex). Per field and unit
// system the index keeps what the record check and the prefill's fallback ask
// of the held logs (the newest stamped value and the largest of the others),
// and per unit system the entries the prefill copies from the most recent
// log.

#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_log_values.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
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

// Gives each target set the entries of the source set at its place, the
// sets past the source's last one those of the last; true when any was given.
bool applyRecentEntries(const std::vector<SetFieldType> &fields,
                        const std::vector<std::optional<std::vector<std::optional<SetEntryValue>>>> &source,
                        const std::vector<ExerciseStandardSetPtr> &target, UnitSystem unitSystem) {
    if (source.empty() || target.empty()) return false;
    const SetUnits units = SetUnits::of(unitSystem);
    bool copied = false;
    for (std::size_t i = 0; i < target.size(); ++i) {
        const auto &row = source[std::min(i, source.size() - 1)];
        const auto &to = target[i];
        if (!row || !to) continue;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (!(*row)[f]) continue;
            to->applyEntry(units, *(*row)[f], fields[f]);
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

namespace {

// The exercises of a log's item, in order: the item itself or the members.
template <typename Visit>
void forEachExerciseOf(WorkoutItem *item, Visit visit) {
    if (auto *exercise = dynamic_cast<WorkoutExercise *>(item)) {
        visit(exercise);
    } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(item)) {
        for (const auto &member : superSet->exercises) {
            if (member) visit(member.get());
        }
    }
}

// Folds the exercise's stamped sets into `summary` (a FieldSummary), in their order.
template <typename Summary>
void foldSets(Summary &summary, const WorkoutExercise &exercise, SetFieldType field, const SetUnits &units,
              const NumberFormatter &format) {
    for (const auto *list : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *list) {
            if (!set || !set->timeStamp) continue;
            summary.add(set->timeStamp->toMSecsSinceEpoch(), loggedSetValue(*set, units, format, field));
        }
    }
}

// The entry's most recent occurrence: the latest log time stamp; of equal
// ones the later log.
template <typename Entry>
void findMostRecent(Entry &entry) {
    entry.mostRecent.reset();
    for (std::size_t i = 0; i < entry.occurrences.size(); ++i) {
        const auto &time = entry.occurrences[i].logTime;
        if (time && (!entry.mostRecent || *time >= *entry.occurrences[*entry.mostRecent].logTime)) entry.mostRecent = i;
    }
}

}  // namespace

const ExerciseLogService::ExerciseEntry *ExerciseLogService::indexEntry(const QString &exerciseId) const {
    if (!index_.built || index_.listChanged) refreshIndex();
    const auto found = index_.entries.find(exerciseId);
    return found == index_.entries.end() ? nullptr : &found->second;
}

void ExerciseLogService::refreshIndex() const {
    const LogList &logs = *advancedExerciseLogs_;
    ExerciseIndex &index = index_;
    index.listChanged = false;

    // The places of the held list whose log is not the one indexed there
    // (another log, or the same one with another item or time stamp).
    const auto same = [](const AdvancedExerciseLogItemPtr &log, const ExerciseIndex::Indexed &was) {
        return log.get() == was.log && (log ? log->workoutItem.get() : nullptr) == was.item.get() &&
               (log ? log->timeStamp : std::nullopt) == was.timeStamp;
    };
    std::vector<std::size_t> changed;
    bool whole = !index.built || logs.size() < index.indexed.size();
    for (std::size_t i = 0; !whole && i < index.indexed.size(); ++i) {
        if (same(logs[i], index.indexed[i])) continue;
        changed.push_back(i);
        // Many changes: the list was reordered or mostly replaced.
        whole = changed.size() * 4 > logs.size();
    }
    const bool appendedOnly = !whole && changed.empty();
    std::vector<QString> touched;  // the ids whose entries changed
    const NumberFormatter format = decimalNumberFormatter();
    if (whole) {
        index.entries.clear();
        index.indexed.clear();
        changed.clear();
    }
    // What the changed logs held leaves the index.
    for (const std::size_t i : changed) {
        forEachExerciseOf(index.indexed[i].item.get(), [&](WorkoutExercise *exercise) {
            touched.push_back(exercise->exerciseId);
            const auto found = index.entries.find(exercise->exerciseId);
            if (found != index.entries.end()) {
                std::erase_if(found->second.occurrences, [i](const Occurrence &o) { return o.position == i; });
            }
        });
    }
    const std::size_t end = index.indexed.size();
    for (std::size_t i = end; i < logs.size(); ++i) changed.push_back(i);
    index.indexed.resize(logs.size());

    for (const std::size_t i : changed) {
        const AdvancedExerciseLogItemPtr &log = logs[i];
        index.indexed[i] = ExerciseIndex::Indexed{log.get(), log ? log->workoutItem : nullptr,
                                                  log ? log->timeStamp : std::nullopt};
        if (!log || !log->workoutItem) continue;
        const std::optional<qint64> logTime = instantOf(log->timeStamp);
        forEachExerciseOf(log->workoutItem.get(), [&](WorkoutExercise *exercise) {
            ExerciseEntry &entry = index.entries[exercise->exerciseId];
            // A new log at the end of the list folds into what was read of the
            // logs before it; any other change has it read again (below).
            if (appendedOnly) {
                for (auto &[key, summary] : entry.summaries) {
                    foldOccurrence(summary, *exercise, SetFieldType(key.first), UnitSystem(key.second));
                }
            }
            entry.occurrences.push_back({log, exercise, logTime, i});
            if (!whole) touched.push_back(exercise->exerciseId);
        });
    }
    index.built = true;

    if (whole) {
        // Made in list order.
        for (auto &[id, entry] : index.entries) findMostRecent(entry);
        return;
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const QString &id : touched) {
        const auto found = index.entries.find(id);
        if (found == index.entries.end()) continue;
        ExerciseEntry &entry = found->second;
        if (entry.occurrences.empty()) {
            index.entries.erase(found);
            continue;
        }
        // Which occurrence was the most recent (the list is put in order below).
        const WorkoutExercise *before = entry.mostRecent ? entry.occurrences[*entry.mostRecent].exercise : nullptr;
        std::stable_sort(entry.occurrences.begin(), entry.occurrences.end(),
                         [](const Occurrence &a, const Occurrence &b) { return a.position < b.position; });
        findMostRecent(entry);
        const WorkoutExercise *after = entry.mostRecent ? entry.occurrences[*entry.mostRecent].exercise : nullptr;
        // The summaries already asked for are made again from the entry's
        // occurrences, so the next record check finds them in place.
        if (!appendedOnly) {
            for (auto &[key, summary] : entry.summaries) {
                summary = {};
                const SetUnits units = SetUnits::of(UnitSystem(key.second));
                for (const Occurrence &o : entry.occurrences) foldSets(summary, *o.exercise, SetFieldType(key.first), units, format);
            }
        }
        // The prefill's entries come from the most recent occurrence.
        if (!appendedOnly || !after || before != after) entry.recentEntries.clear();
    }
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
    for (const Occurrence &o : entry.occurrences) foldSets(summary, *o.exercise, field, units, format);
    return entry.summaries.emplace(key, summary).first->second;
}

void ExerciseLogService::foldOccurrence(FieldSummary &summary, const WorkoutExercise &exercise, SetFieldType field,
                                        UnitSystem unitSystem) {
    foldSets(summary, exercise, field, SetUnits::of(unitSystem), decimalNumberFormatter());
}

const ExerciseLogService::RecentEntries &ExerciseLogService::recentEntries(const ExerciseEntry &entry,
                                                                           const std::vector<SetFieldType> &fields,
                                                                           UnitSystem unitSystem) const {
    const auto known = entry.recentEntries.find(int(unitSystem));
    if (known != entry.recentEntries.end() && known->second.fields == fields) return known->second;
    const WorkoutExercise &source = *entry.occurrences[*entry.mostRecent].exercise;
    const SetUnits units = SetUnits::of(unitSystem);
    std::vector<NumberFormatter> formats;
    formats.reserve(fields.size());
    for (SetFieldType field : fields) formats.push_back(setFieldNumberFormatter(field));
    const auto rows = [&](const std::vector<ExerciseStandardSetPtr> &sets) {
        std::vector<RecentEntries::Row> out;
        out.reserve(sets.size());
        for (const auto &set : sets) {
            if (!set) {
                out.emplace_back();
                continue;
            }
            std::vector<std::optional<SetEntryValue>> row;
            row.reserve(fields.size());
            for (std::size_t f = 0; f < fields.size(); ++f) {
                const QString text = set->returnEntry(units, formats[f], fields[f], kRaw);
                row.push_back(shouldCopyMostRecentEntry(text, fields[f])
                                  ? std::optional(ExerciseStandardSet::readEntry(text, formats[f], fields[f]))
                                  : std::nullopt);
            }
            out.emplace_back(std::move(row));
        }
        return out;
    };
    RecentEntries &recent = entry.recentEntries[int(unitSystem)];
    recent = RecentEntries{fields, rows(source.warmupSets()), rows(source.workingSets())};
    return recent;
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
        const RecentEntries &recent = recentEntries(*entry, fields, unitSystem);
        const bool warmups = applyRecentEntries(fields, recent.warmups, exercise.warmupSets(), unitSystem);
        const bool working = applyRecentEntries(fields, recent.working, exercise.workingSets(), unitSystem);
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
