#pragma once

// One warm-up, working or drop set of an exercise: the values it prescribes
// (template), the same values as they stood when the session started
// (planned), the values logged (actual), its drop sets, and which logged
// fields were personal records.
//
// Sets are shared (ExerciseStandardSetPtr) and edited in place. The planned
// and actual weight/distance, elevation and time interval may be the very
// objects of the template ones, so an in-place edit of the template shows
// through them (see setUpForTracking / resetTrackingVariables). Planned and
// logged values read from a record may be one object shared by several sets
// of that record (TrackedValueSharing): they are replaced, never edited in
// place. The template ones read from a record may be shared the same way
// until ownTemplateValues() gives a set its own, which in-place edits call
// first.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_time_interval.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/change_notifier.h"
#include "core/compact_id_text.h"
#include "core/json.h"
#include "core/number_formatters.h"
#include "core/packed_optional.h"

#include <QColor>
#include <QDateTime>
#include <QSharedData>
#include <QSharedDataPointer>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class WorkoutExercise;
class ExerciseStandardSet;
using ExerciseStandardSetPtr = std::shared_ptr<ExerciseStandardSet>;

// Which logged fields of a set were personal records, in the order examined.
using RecordsMap = std::vector<std::pair<SetFieldType, bool>>;

// The records map read from a set's "actual_tracked_records_map" entries:
// one object for every equal map read in the process (an empty one for
// none), as most logged sets repeat a few maps.
std::shared_ptr<const RecordsMap> sharedRecordsMap(RecordsMap entries);

// The values a set prescribed as its session started (see
// ExerciseStandardSet::setUpForTracking). Sets hold them in one block that
// copies share until one of them changes it, and the sets read from one
// record with equal planned values share one block (SetValueSharing): a
// loaded log's sets mostly plan the same. The tracked values and the
// interval may be the very objects of a set's template values.
struct PlannedSetValues : QSharedData {
    double laps = 0;
    double floors = 0;
    double resistance = 0;
    double incline = 0;
    ExerciseTimeIntervalPtr exerciseTimeInterval;
    TrackedValuePtr trackedValue;
    TrackedValuePtr elevation;
    int reps = 0;
    int steps = 0;
    int exerciseTime = 0;
    int restTime = 60;
    PackedOptional<ResistanceBandStrength> resistanceBandStrength;
    ExerciseTimeType exerciseTimeType = ExerciseTimeType::standard;

    // Equal values (the tracked values and intervals compared by value).
    bool operator==(const PlannedSetValues &other) const;
    // The same fields and the very same value objects.
    bool sameObjects(const PlannedSetValues &other) const;
    std::size_t hashCode() const;
};

// The template values that sets of weights and repetitions leave at zero, in
// one block that copies share until one of them changes it; the sets read
// with all of them zero share one block.
struct SetTemplateExtras : QSharedData {
    double laps = 0;
    double floors = 0;
    double resistance = 0;
    double incline = 0;
    ExerciseTimeIntervalPtr exerciseTimeInterval;
    // Equal values (the intervals compared by value).
    bool operator==(const SetTemplateExtras &other) const;
    std::size_t hashCode() const;
};

// The logged values that sets of weights and repetitions mostly leave
// absent (each absent until tracking is reset): in one block that copies
// share until one of them changes it. The sets read without any of them
// share one block, and the sets read from one record with the same ones
// share one (SetValueSharing).
struct ActualSetExtras : QSharedData {
    PackedOptional<double> laps;
    PackedOptional<double> floors;
    PackedOptional<double> resistance;
    PackedOptional<double> incline;
    ExerciseTimeIntervalPtr exerciseTimeInterval;
    TrackedValuePtr elevation;
    PackedOptional<int> steps;
    PackedOptional<int> restTime;
    PackedOptional<ResistanceBandStrength> resistanceBandStrength;
    PackedOptional<ExerciseTimeType> exerciseTimeType;

    // Equal values (the elevations and intervals compared by value).
    bool operator==(const ActualSetExtras &other) const;
    // The same fields and the very same value objects.
    bool sameObjects(const ActualSetExtras &other) const;
    std::size_t hashCode() const;
};

// While one is open (on this thread), the sets read share one planned block
// (and one block of logged extras) among those whose values are the same
// objects and numbers; scopes
// nest, the outermost one's blocks are shared. A record's decoding opens one
// beside its TrackedValueSharing.
class SetValueSharing {
public:
    SetValueSharing();
    ~SetValueSharing();
    SetValueSharing(const SetValueSharing &) = delete;
    SetValueSharing &operator=(const SetValueSharing &) = delete;

private:
    friend class ExerciseStandardSet;
    SetValueSharing *outer_;
    std::vector<QSharedDataPointer<PlannedSetValues>> planned_;
    std::vector<QSharedDataPointer<ActualSetExtras>> actualExtras_;
};

// The four units of a user's unit system that set fields use.
struct SetUnits {
    const MeasurementUnit *longDistance;
    const MeasurementUnit *mass;
    const MeasurementUnit *shortDistance;
    const MeasurementUnit *swimmingDistance;
    static SetUnits of(UnitSystem system);
    // The unit of a field type; none for types without a unit.
    const MeasurementUnit *unitFor(SetFieldType type) const;
};

// An entry as ExerciseStandardSet::updateSet reads it for one field: the
// number it gives (none when it gives none) or, for a band, the band.
struct SetEntryValue {
    std::optional<double> number;
    ResistanceBandStrength band = ResistanceBandStrength::medium;
};

struct EntryOptions {
    bool displayMode = false;  // a zero weight or distance still shows
    bool rawValues = false;    // plain seconds, band index
    bool withUnit = false;     // with the unit or a count word
};

class ExerciseStandardSet : public ChangeNotifier {
public:
    // Reads every field from its key (null: no map). Throws RecordReadError
    // when "drop_sets" is not a list, "time_stamp" is not a stored date or a
    // records-map value is not true or false.
    explicit ExerciseStandardSet(const Json &dictionary = Json(), bool warmupSet = false);
    static ExerciseStandardSetPtr create(const Json &dictionary = Json(), bool warmupSet = false) {
        return std::make_shared<ExerciseStandardSet>(dictionary, warmupSet);
    }

    // Loaded histories hold many sets: the members are laid out so that the
    // object has no padding (the small ones of each group together), and the
    // optional numbers and enumerations are packed (PackedOptional: the size
    // of the value alone).

    // Template values. The laps, floors, resistance, incline and interval,
    // which sets of weights and repetitions leave at zero: read through
    // templateExtras(), changed through editTemplateExtras().
    CompactIdText itemId;
    TrackedValuePtr trackedValue;
    TrackedValuePtr elevation;
    std::vector<ExerciseStandardSetPtr> dropSets;
    std::optional<StoredDateTime> timeStamp;  // a read date stays as its stored fields
    int reps = 0;
    int steps = 0;
    int restTime = 60;
    int exerciseTime = 0;
    int setIndex = 0;
    PackedOptional<int> parentSetIndex;
    ResistanceBandStrength resistanceBandStrength = ResistanceBandStrength::medium;
    ExerciseTimeType exerciseTimeType = ExerciseTimeType::standard;
    ExerciseSetType setType = ExerciseSetType::standard;

    // State.
    bool setLogged = false;
    bool warmupSet = false;
    bool isSuperSetSet = false;
    bool isLastInSuperSetRound = false;
    bool isNewSet = false;

private:
    // Whether trackedValue and elevation may be held by other sets too (the
    // sets of one loaded record share equal template values): see
    // ownTemplateValues(). Beside the other flags, where it costs no room.
    bool templateValuesShared_ = false;

public:
    // The planned values: read through planned(), changed through
    // editPlanned().
    int baseLineReps = 0;

    // Actual (logged) values; absent until tracking is reset. Those that sets
    // of weights and repetitions seldom log: read through actualExtras(),
    // changed through editActualExtras().
    PackedOptional<int> actualReps;
    PackedOptional<int> actualExerciseTime;
    TrackedValuePtr actualTrackedValue;
    // Null: absent. Read maps are shared between the sets that read equal
    // ones (see sharedRecordsMap), so a map is replaced, never edited.
    std::shared_ptr<const RecordsMap> recordsMap;

    WorkoutExercise *workoutExercise = nullptr;  // non-owning back reference

    const PlannedSetValues &planned() const { return *planned_; }
    // The planned values for a change: the set's own block (copied first
    // when another set or copy holds it too).
    PlannedSetValues &editPlanned() { return *planned_.data(); }
    const SetTemplateExtras &templateExtras() const { return *templateExtras_; }
    SetTemplateExtras &editTemplateExtras() { return *templateExtras_.data(); }
    const ActualSetExtras &actualExtras() const { return *actualExtras_; }
    ActualSetExtras &editActualExtras() { return *actualExtras_.data(); }

    // Map forms.
    Json dictionaryObject() const;         // stored template form
    Json trackedDictionaryObject() const;  // tracked form (logged values)
    Json massiveDictionaryObject() const;  // both, for copies and snapshots
    // The fields of the stored and the tracked form to a record writer
    // (record_writer.h).
    template <typename Writer>
    void writeFields(Writer &writer) const;
    template <typename Writer>
    void writeTrackedFields(Writer &writer) const;
    // The fields of massiveDictionaryObject().
    template <typename Writer>
    void writeMassiveFields(Writer &writer) const;
    Json aiDictionaryObject() const;       // coach payload
    // Watch payload of the set as part of `exercise`: the name it shows is the
    // exercise's catalogue name, else the exercise's own name.
    Json watchObject(const WorkoutExercise &exercise, const std::vector<SetFieldType> &setFieldSequence,
                     UnitSystem unitSystem, bool isDropSet = false) const;

    // A new set from the massive form with a new identifier.
    ExerciseStandardSetPtr copyObject() const;

    // Equality over the set's own fields. The back reference to the exercise
    // takes no part (comparing the exercise would compare its sets again).
    bool operator==(const ExerciseStandardSet &other) const;
    std::size_t hashCode() const;

    // Entry and display.
    void updateSet(const SetUnits &units, const QString &entry, const NumberFormatter &numberFormat,
                   SetFieldType setFieldType);
    // updateSet in two steps, for an entry given to many sets: what the
    // entry reads as, then setting that.
    static SetEntryValue readEntry(const QString &entry, const NumberFormatter &numberFormat, SetFieldType setFieldType);
    void applyEntry(const SetUnits &units, const SetEntryValue &value, SetFieldType setFieldType);
    QString returnEntry(const SetUnits &units, const NumberFormatter &numberFormat, SetFieldType setFieldType,
                        EntryOptions options = {}) const;

    // Setters of the template value and the actual value together.
    void setReps(int value);
    void setSteps(int value);
    void setExerciseTime(int seconds);
    void setRestTime(int seconds);
    void setLaps(double value);
    void setFloors(double value);
    void setResistance(double value);
    void setIncline(double value);
    void setElevation(const TrackedValuePtr &value);
    void setResistanceBandStrength(ResistanceBandStrength value);
    void setTrackedValue(const TrackedValuePtr &value);
    static TrackedValuePtr createNewTrackedValue(const MeasurementUnit &unit);

    // Makes trackedValue and elevation this set's own objects, when they
    // may be held by other sets too: copies, to which this set's planned and
    // logged values that were the very objects turn as well. Call it before
    // an in-place edit of either (a replacement needs none).
    void ownTemplateValues();

    // Tracking.
    void resetTrackingVariables();
    void setUpForTracking();
    void orderDropSets(int parentIndex);
    bool hasRecord() const;
    bool setAndDropSetsLogged() const;
    // Applies a set edited on the watch; never throws (a malformed payload is
    // logged and reported, changes made before the error stay).
    void updateFromWatchObject(UnitSystem unitSystem, const Json &map);

    static QDateTime minimumValidTimestamp();
    static ResistanceBandStrength parseResistanceBandStrength(const QString &text);

private:
    void readFrom(const Json &dictionary);
    void readPlanned(const Json &dictionary);

    void readActualExtras(const Json &dictionary);

    void readTemplateExtras(const Json &dictionary);

    QSharedDataPointer<SetTemplateExtras> templateExtras_;
    QSharedDataPointer<PlannedSetValues> planned_;
    QSharedDataPointer<ActualSetExtras> actualExtras_;
    void updateFromWatchObjectImpl(UnitSystem unitSystem, const Json &map);
};

// The label of a band strength from the catalogue.
QString resistanceBandLabel(ResistanceBandStrength strength);
// The display label of a set field ("distance" for the three distances).
QString setFieldLabel(SetFieldType type);
// The number formatter a set field is typed and shown with: decimal for
// weights, distances, elevation, resistance and incline, else integer.
NumberFormatter setFieldNumberFormatter(SetFieldType type);
// The text with its first letter in upper case.
QString capitalisedFirst(QString text);

namespace SetColorExtension {
QColor getSetColor(const ExerciseStandardSet &set);
}

}  // namespace korvella
