#include "features/exercises/cubit/exercise_table/exercise_table_search.h"

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout_exercise.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace korvella::exercise_table_search {

namespace {

// Built once and shared: Unicode properties make \s cover the Unicode spaces
// (no-break, ideographic, ...), not only the ASCII ones.
const QRegularExpression &separatorPattern() {
    static const QRegularExpression pattern(QStringLiteral("[\\s\\-_]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

bool contains(const std::vector<SplitCategory> &filter, SplitCategory group) {
    return std::find(filter.begin(), filter.end(), group) != filter.end();
}

}  // namespace

QString normalize(const QString &text) {
    QString lower = text.toLower();
    lower.replace(separatorPattern(), QStringLiteral(" "));
    return lower.trimmed();
}

QString compact(const QString &normalized) {
    QString out = normalized;
    out.remove(QLatin1Char(' '));
    return out;
}

SearchText searchTextOf(const ExerciseItem &exercise) {
    QStringList parts{exercise.name, exercise.id};
    parts += exercise.keywords;
    SearchText text;
    text.normalized = normalize(parts.join(QLatin1Char(' ')));
    text.compact = compact(text.normalized);
    return text;
}

Query::Query(const QString &raw) {
    const QString trimmed = raw.trimmed();
    passesAll_ = trimmed.isEmpty();
    if (passesAll_) return;
    normalized_ = normalize(trimmed);
    compact_ = compact(normalized_);
    tokens_ = normalized_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool Query::matches(const SearchText &text) const {
    if (!normalized_.isEmpty() && text.normalized.contains(normalized_)) return true;
    if (!compact_.isEmpty() && text.compact.contains(compact_)) return true;
    if (tokens_.isEmpty()) return false;
    return std::all_of(tokens_.begin(), tokens_.end(), [&text](const QString &token) {
        return text.normalized.contains(token) || text.compact.contains(token);
    });
}

List applyMuscleGroupFilter(const List &source, const List &custom, const std::vector<SplitCategory> &filter,
                            const WorkoutExercise *exerciseToSwap) {
    if (contains(filter, SplitCategory::custom)) return custom;
    List list = source;
    if (exerciseToSwap) {
        QSet<QString> ids;
        QSet<QString> names;
        ids.insert(exerciseToSwap->exerciseId.trimmed());
        names.insert(exerciseToSwap->exerciseName.trimmed().toLower());
        if (const auto entry = exerciseToSwap->exerciseItem()) {
            ids.insert(entry->id.trimmed());
            names.insert(entry->name.trimmed().toLower());
        }
        ids.remove(QString());
        names.remove(QString());
        std::erase_if(list, [&](const std::shared_ptr<ExerciseItem> &e) {
            return ids.contains(e->id.trimmed()) || names.contains(e->name.trimmed().toLower());
        });
    }
    if (filter.size() == 1 && filter.front() == SplitCategory::all) return list;
    QSet<QString> groups;
    for (const SplitCategory g : filter) groups.insert(storedName(g));
    if (groups.isEmpty()) return list;
    std::erase_if(list, [&groups](const std::shared_ptr<ExerciseItem> &e) {
        return std::none_of(e->primaryMuscles.begin(), e->primaryMuscles.end(),
                            [&groups](const QString &m) { return groups.contains(m); });
    });
    return list;
}

List applyEquipmentFilter(const List &source, const std::vector<std::shared_ptr<UserEquipment>> &filter) {
    if (filter.empty()) return source;
    QSet<QString> ids;
    for (const auto &entry : filter)
        if (entry && entry->equipmentId) ids.insert(*entry->equipmentId);
    List list = source;
    std::erase_if(list, [&ids](const std::shared_ptr<ExerciseItem> &e) {
        if (ids.contains(e->mainEquipment)) return false;
        return std::none_of(e->otherEquipment.begin(), e->otherEquipment.end(),
                            [&ids](const QString &piece) { return ids.contains(piece); });
    });
    return list;
}

}  // namespace korvella::exercise_table_search
