#include "ui/personal_record_bar_content.h"

#include "domain/enums.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/extensions.h"
#include "l10n/translations.h"

namespace korvella {

std::vector<SetFieldType> PersonalRecordBarContent::recordFields(const RecordsMap &records) {
    std::vector<SetFieldType> fields;
    for (const auto &[field, isRecord] : records) {
        if (isRecord) fields.push_back(field);
    }
    return fields;
}

PersonalRecordBarContent PersonalRecordBarContent::of(const RecordsMap &records, const ExerciseStandardSet &set,
                                                      UnitSystem unitSystem) {
    const AppLocalizations &l = Translations();
    const std::vector<SetFieldType> fields = recordFields(records);
    QStringList labels;
    for (SetFieldType field : fields) labels.append(SetFieldTypeExtension::translatedString(field));

    PersonalRecordBarContent content;
    content.title = l.new_record();
    content.shareTitle = l.share_achievement();
    switch (labels.size()) {
    case 1: content.subtitle = l.new_record_one(labels[0]); break;
    case 2: content.subtitle = l.new_record_two(labels[0], labels[1]); break;
    case 3: content.subtitle = l.new_record_three(labels[0], labels[1], labels[2]); break;
    default: break;
    }
    if (set.workoutExercise) {
        if (const auto entry = set.workoutExercise->exerciseItem()) content.exerciseName = entry->name;
    }
    const SetUnits units = SetUnits::of(unitSystem);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SetFieldType field = fields[i];
        const QString value =
            set.returnEntry(units, SetFieldTypeExtension::returnNumberFormatter(field), field,
                            EntryOptions{.displayMode = true, .rawValues = false, .withUnit = field != SetFieldType::reps});
        content.rows.push_back(PersonalRecordRow{labels[qsizetype(i)], QStringLiteral("(") + value + QStringLiteral(")")});
    }
    return content;
}

QColor PersonalRecordBarColors::yellow400() { return QColor(0xFF, 0xEE, 0x58); }
QColor PersonalRecordBarColors::yellow600() { return QColor(0xFD, 0xD8, 0x35); }
QColor PersonalRecordBarColors::yellow900() { return QColor(0xF5, 0x7F, 0x17); }
QColor PersonalRecordBarColors::deep() { return ColorBrightness::darken(yellow900(), 0.2); }
QColor PersonalRecordBarColors::button() { return ColorBrightness::darken(yellow900(), 0.1); }

}  // namespace korvella
