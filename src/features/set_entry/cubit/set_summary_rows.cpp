#include "features/set_entry/cubit/set_summary_rows.h"

#include "domain/enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/extensions.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

namespace {

const QColor kAppColor(0x2D, 0x2D, 0x68);
const QColor kOrangeAccent(0xFF, 0xAB, 0x40);
const QColor kCyan(0x00, 0xBC, 0xD4);

bool showsCheckmarks(WorkoutViewMode mode) {
    return mode != WorkoutViewMode::inactive && mode != WorkoutViewMode::exercise_history &&
           mode != WorkoutViewMode::edit_mode;
}

SetSummaryCheckmark checkmarkFor(const ExerciseStandardSet &set, WorkoutViewMode mode) {
    SetSummaryCheckmark mark;
    mark.shown = showsCheckmarks(mode);
    mark.tappable = mode == WorkoutViewMode::active_workout;
    mark.size = mode == WorkoutViewMode::active_workout ? 28 : 30;
    if (!set.setLogged) {
        mark.fill = Qt::transparent;
        mark.border = set.warmupSet ? kOrangeAccent : QColor(Qt::white);
        mark.borderWidth = 2;
        return mark;
    }
    mark.border = Qt::transparent;
    mark.fill = set.warmupSet ? ColorBrightness::darken(kOrangeAccent, 0.2)
                              : (set.hasRecord() ? kRecordSetColor() : kCyan);
    mark.trophy = set.hasRecord();
    mark.check = !mark.trophy;
    return mark;
}

bool isRecordField(const ExerciseStandardSet &set, SetFieldType field) {
    if (!set.setLogged || !set.recordsMap) return false;
    return std::any_of(set.recordsMap->begin(), set.recordsMap->end(),
                       [field](const auto &entry) { return entry.first == field && entry.second; });
}

}  // namespace

std::vector<SetFieldType> SetSummary::fieldOrder(const WorkoutExercise &exercise) {
    std::vector<SetFieldType> fields = exercise.returnSetFieldSequence();
    if (std::find(fields.begin(), fields.end(), SetFieldType::added_weight) != fields.end()) {
        std::stable_sort(fields.begin(), fields.end(), [](SetFieldType a, SetFieldType b) { return int(a) > int(b); });
    }
    return fields;
}

QString SetSummary::setName(const ExerciseStandardSet &set) {
    const AppLocalizations &l = Translations();
    if (set.setType == ExerciseSetType::dropset) return l.drop_set();
    if (set.warmupSet) return l.warmup() + QLatin1Char(' ');
    return l.set() + QLatin1Char(' ') + formattedInt(set.setIndex + 1);
}

SetSummaryLine SetSummary::lineFor(const std::shared_ptr<ExerciseStandardSet> &set, const std::vector<SetFieldType> &fields,
                                   WorkoutViewMode mode, UnitSystem unitSystem) {
    SetSummaryLine line;
    line.set = set;
    line.name = setName(*set);
    line.color = ColorBrightness::lighten(SetColorExtension::getSetColor(*set), 0.2);
    line.checkmark = checkmarkFor(*set, mode);
    const SetUnits units = SetUnits::of(unitSystem);
    for (std::size_t position = 0; position < fields.size(); ++position) {
        const SetFieldType field = fields[position];
        const QString text = set->returnEntry(units, SetFieldTypeExtension::returnNumberFormatter(field), field,
                                              EntryOptions{.displayMode = true, .rawValues = false, .withUnit = true});
        if (text.isEmpty()) continue;  // no value, and no separator of its own
        SetSummaryValue value;
        value.text = text;
        if (position != 0) value.separator = field == SetFieldType::added_weight ? QStringLiteral("+") : QStringLiteral("×");
        value.trophy = isRecordField(*set, field);
        line.values.push_back(value);
    }
    return line;
}

std::vector<SetSummaryRow> SetSummary::rowsFor(const WorkoutExercise &exercise, WorkoutViewMode mode,
                                               UnitSystem unitSystem) {
    const std::vector<SetFieldType> fields = fieldOrder(exercise);
    const bool history = mode == WorkoutViewMode::exercise_history;
    std::vector<SetSummaryRow> rows;
    for (const auto *list : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *list) {
            if (!set) continue;
            SetSummaryRow row;
            row.background = history ? kAppColor : ColorBrightness::lighten(kAppColor, 0.2);
            row.verticalPadding = history ? 10 : 14;
            row.lines.push_back(lineFor(set, fields, mode, unitSystem));
            for (const auto &drop : set->dropSets) {
                if (drop) row.lines.push_back(lineFor(drop, fields, mode, unitSystem));
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace korvella
