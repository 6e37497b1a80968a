#pragma once

// What the personal-record bar shows for one logged set: the title, the
// subtitle naming the record fields, the exercise's name, one row per record
// field with the set's value, and the bar's yellows. Computed here, laid out
// by PersonalRecordBar.qml; built again when the app state (the language, the
// units) changes.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"

#include <QColor>
#include <QString>

#include <vector>

namespace korvella {

struct PersonalRecordRow {
    QString label;  // the field's display label
    QString value;  // "(" + the set's value, with its unit but for reps + ")"
    bool operator==(const PersonalRecordRow &) const = default;
};

struct PersonalRecordBarContent {
    QString title;
    // Names one, two or three record fields; empty for any other number.
    QString subtitle;
    QString exerciseName;
    std::vector<PersonalRecordRow> rows;
    QString shareTitle;

    // The record fields, in the map's order.
    static std::vector<SetFieldType> recordFields(const RecordsMap &records);
    static PersonalRecordBarContent of(const RecordsMap &records, const ExerciseStandardSet &set, UnitSystem unitSystem);
};

// The bar's colours: yellow 400, 600 and 900, and the deep shade (yellow 900
// darkened by 0.2) its texts and icons use.
struct PersonalRecordBarColors {
    static QColor yellow400();
    static QColor yellow600();
    static QColor yellow900();
    static QColor deep();
    // The share button: yellow 900 darkened by 0.1.
    static QColor button();
};

}  // namespace korvella
