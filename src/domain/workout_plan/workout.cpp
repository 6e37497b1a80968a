#include "domain/workout_plan/workout.h"

#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"
#include "core/locale_helpers.h"

#include <QLocale>

#include <algorithm>

namespace korvella {

namespace {
constexpr std::string_view kWorkoutRecord = "Workout";
const QDate kReminderDate(1970, 1, 1);

template <typename Fn>
void forEachExercise(const std::vector<WorkoutItemPtr> &items, Fn fn) {
    for (const auto &item : items) {
        if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
            fn(exercise);
        } else if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
            for (const auto &member : superSet->exercises) fn(member);
        }
    }
}

Workout::Frequencies frequenciesOfFirst(const std::vector<WorkoutExercisePtr> &exercises, bool primary) {
    Workout::Frequencies out;
    for (const auto &e : exercises) {
        const QStringList &muscles = primary ? e->exercisePrimaryMuscles : e->exerciseSecondaryMuscles;
        if (muscles.isEmpty()) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto &p) { return p.first == muscles.first(); });
        if (it == out.end()) {
            out.emplace_back(muscles.first(), 1);
        } else {
            ++it->second;
        }
    }
    return out;
}

std::vector<std::pair<SplitCategory, int>> categoryFrequencies(const Workout::Frequencies &muscles) {
    std::vector<std::pair<SplitCategory, int>> out;
    for (const auto &[muscle, count] : muscles) out.emplace_back(splitCategoryOfMuscle(muscle), count);
    return out;
}
}  // namespace

int estimatedWorkoutTime(const std::vector<WorkoutItemPtr> &items) {
    int seconds = 0;
    for (const auto &item : items) seconds += item->returnEstimateDuration() + 45;
    return seconds;
}

QString splitCategoryLabel(SplitCategory category) {
    switch (category) {
    case SplitCategory::all: return recordTexts().text("all_exercises");
    case SplitCategory::custom: return recordTexts().text("custom_exercises");
    default: return recordTexts().text(toString(category));
    }
}

Workout::Workout(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService, const Json &m)
    : ShareableChangeNotifier(m, kWorkoutRecord), exerciseService_(exerciseService), userService_(userService) {
    using namespace record;
    reminderActivated = tryCastAt<bool>(m, "reminder_activated").value_or(false);
    std::optional<QTime> time;
    if (const auto text = tryCastAt<QString>(m, "reminder_time")) time = parseReminderTime(*text, QLocale());
    workoutReminderTime = time ? QDateTime(kReminderDate, *time) : appClock().now();
    workoutId = tryCastAt<QString>(m, "workout_id");
    equipmentProfileId = tryCastAt<QString>(m, "equipment_profile_id");
    std::vector<WorkoutItemPtr> read;
    if (const Json *items = strictList(m, "workout_items", kWorkoutRecord)) {
        for (const Json &itemMap : castMapArray(*items)) {
            const auto type = fromJson(jsonAt(itemMap, "workout_item_type"), WorkoutItemType::exercise);
            if (type == WorkoutItemType::superset) {
                read.push_back(WorkoutSuperSet::create(exerciseService, itemMap));
            } else {
                read.push_back(WorkoutExercise::create(exerciseService, itemMap));
            }
        }
    }
    setWorkoutItems(std::move(read));
    orderWorkoutItems();
    name = tryCastAt<QString>(m, "name");
    compoundToIsolationRatio = strictIntegerList(m, "compound_to_isolation_ratio", kWorkoutRecord);
    cardioToWeightTrainingRatio = strictIntegerList(m, "cardio_to_weight_training_ratio", kWorkoutRecord);
    if (userService_) {
        userListener_ = userService_->userChanges().addListener(
            [this](const std::optional<QString> &) { currentUser = userService_->currentUser(); });
    }
}

Workout::~Workout() { dispose(); }

void Workout::dispose() {
    if (userService_ && userListener_) userService_->userChanges().removeListener(userListener_);
    userListener_ = 0;
}

void Workout::setWorkoutItems(std::vector<WorkoutItemPtr> items) {
    workoutItems_ = std::move(items);
    for (const auto &item : workoutItems_) {
        item->workout = this;
        if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
            for (const auto &member : superSet->exercises) member->workout = this;
        }
    }
}

void Workout::orderWorkoutItems() {
    for (std::size_t i = 0; i < workoutItems_.size(); ++i) workoutItems_[i]->workoutOrder = int(i);
    setWorkoutItems(workoutItems_);
}

WorkoutPtr Workout::copyObject() const {
    auto copy = create(exerciseService_, userService_, massiveDictionaryObject());
    copy->workoutId = appIdGenerator().newId();
    return copy;
}

void Workout::saveProperties(const Workout &o) {
    reminderActivated = o.reminderActivated;
    workoutReminderTime = o.workoutReminderTime;
    workoutId = o.workoutId;
    setWorkoutItems(o.workoutItems_);
    name = o.name;
    compoundToIsolationRatio = o.compoundToIsolationRatio;
    cardioToWeightTrainingRatio = o.cardioToWeightTrainingRatio;
    isPastWorkout = o.isPastWorkout;
    userID = o.userID;
    setPreviousUserID(o.previousUserID());
    setPreviousUserFirstName(o.previousUserFirstName());
    dateCreated = o.dateCreated;
    lastDateUpdated = o.lastDateUpdated;
    createdByAppVersion = o.createdByAppVersion;
}

QString Workout::reminderTimeString() const {
    if (!workoutReminderTime) return {};
    return QLocale::c().toString(workoutReminderTime->time(), QStringLiteral("h:mm AP"));
}

std::optional<QTime> Workout::parseReminderTime(const QString &raw, const QLocale &locale) {
    const QString text = raw.trimmed();
    for (const QLocale &l : {QLocale::c(), locale}) {
        for (const QString &pattern : {QStringLiteral("h:mm AP"), QStringLiteral("h:mm ap")}) {
            const QTime t = l.toTime(text, pattern);
            if (t.isValid()) return t;
        }
    }
    return std::nullopt;
}

Json Workout::templateForm(Json (WorkoutItem::*itemForm)() const) const {
    if (!workoutId) workoutId = appIdGenerator().newId();
    Json map = Json::object();
    map["reminder_activated"] = reminderActivated;
    map["reminder_time"] = reminderTimeString().toStdString();
    map["workout_id"] = workoutId->toStdString();
    Json items = Json::array();
    if (itemForm) {
        for (const auto &item : workoutItems_) items.push_back(((*item).*itemForm)());
    }
    map["workout_items"] = std::move(items);
    map["name"] = name.value_or(QString()).toStdString();
    map["equipment_profile_id"] = record::optionalText(equipmentProfileId);
    return withShareableItem(std::move(map));
}

Json Workout::dictionaryObject() const { return templateForm(&WorkoutItem::dictionaryObject); }

Json Workout::massiveDictionaryObject() const { return templateForm(&WorkoutItem::massiveDictionaryObject); }

Json Workout::massiveDictionaryShell() const { return templateForm(nullptr); }

Json Workout::aiDictionaryObject() const {
    Json map = Json::object();
    map["name"] = name.value_or(QString()).toStdString();
    Json items = Json::array();
    for (const auto &item : workoutItems_) items.push_back(item->aiDictionaryObject());
    map["workout_items"] = std::move(items);
    return map;
}

Json Workout::watchForm(const UnitSystem *unitSystem) const {
    if (!workoutId) workoutId = appIdGenerator().newId();
    Json map = Json::object();
    map["workout_id"] = workoutId->toStdString();
    Json items = Json::array();
    if (unitSystem) {
        for (const auto &item : workoutItems_) items.push_back(item->watchObject(*unitSystem));
    }
    map["workout_items"] = std::move(items);
    map["name"] = name.value_or(QString()).toStdString();
    return map;
}

Json Workout::watchObject(UnitSystem unitSystem) const { return watchForm(&unitSystem); }

Json Workout::watchShell() const { return watchForm(nullptr); }

void Workout::updateFromWatchObject(UnitSystem unitSystem, const Json &map) {
    const std::vector<Json> entries = castMapArray(jsonAt(map, "workout_items"));
    for (std::size_t i = 0; i < entries.size() && i < workoutItems_.size(); ++i) {
        workoutItems_[i]->updateFromWatchObject(unitSystem, entries[i]);
    }
    notifyListeners();
}

std::vector<WorkoutExercisePtr> Workout::returnAllExercises() const {
    std::vector<WorkoutExercisePtr> out;
    forEachExercise(workoutItems_, [&](const WorkoutExercisePtr &e) { out.push_back(e); });
    return out;
}

int Workout::totalNumberOfExercises() const { return int(returnAllExercises().size()); }

QStringList Workout::returnAllMainEquipment() const {
    QStringList out;
    for (const auto &e : returnAllExercises()) out << e->exerciseEquipment;
    return out;
}

QStringList Workout::getExerciseIds() const {
    QStringList out;
    for (const auto &e : returnAllExercises()) {
        if (!out.contains(e->exerciseId)) out << e->exerciseId;
    }
    return out;
}

int Workout::returnNumberOfTotalSets() const {
    int n = 0;
    for (const auto &item : workoutItems_) n += item->returnNumberOfTotalSets();
    return n;
}

int Workout::returnNumberOfLoggedTotalSets() const {
    int n = 0;
    for (const auto &item : workoutItems_) n += item->returnNumberOfLoggedTotalSets();
    return n;
}

std::vector<ExerciseStandardSetPtr> Workout::returnSequentialSets() const {
    std::vector<ExerciseStandardSetPtr> out;
    for (const auto &item : workoutItems_) {
        const auto sets = item->returnSequentialSets();
        out.insert(out.end(), sets.begin(), sets.end());
    }
    return out;
}

ExerciseStandardSetPtr Workout::returnLatestSet() const {
    for (const auto &set : returnSequentialSets()) {
        if (!set->setLogged) return set;
    }
    return nullptr;
}

bool Workout::hasLoggedAnySet() const {
    return std::any_of(workoutItems_.begin(), workoutItems_.end(),
                       [](const auto &item) { return item->returnNumberOfLoggedTotalSets() > 0; });
}

int Workout::numberOfCompletedExercises() const {
    int n = 0;
    for (const auto &item : workoutItems_) {
        if (!item->isLoggingCompleted()) continue;
        if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
            n += int(superSet->exercises.size());
        } else {
            n += 1;
        }
    }
    return n;
}

double Workout::returnTotalTrackedWeightVolumeKg() const {
    double v = 0;
    for (const auto &item : workoutItems_) v += item->returnTotalTrackedWeightVolumeKg();
    return v;
}

TrackedValuePtr Workout::returnTotalTrackedWeightVolume() const {
    return TrackedValue::fromValueAndUnit(returnTotalTrackedWeightVolumeKg(), UnitKilograms::instance());
}

int Workout::getTotalNumberOfPersonalRecords() const {
    int n = 0;
    for (const auto &item : workoutItems_) n += item->getNumberOfPersonalRecords();
    return n;
}

std::vector<WorkoutExercisePtr> Workout::getWorkoutExercisesWithPersonalRecords() const {
    std::vector<std::pair<QString, WorkoutExercisePtr>> byId;
    for (const auto &e : returnAllExercises()) {
        if (e->getNumberOfPersonalRecords() <= 0) continue;
        auto it = std::find_if(byId.begin(), byId.end(), [&](const auto &p) { return p.first == e->exerciseId; });
        if (it == byId.end()) {
            byId.emplace_back(e->exerciseId, e);
        } else {
            it->second = e;
        }
    }
    std::vector<WorkoutExercisePtr> out;
    for (auto &p : byId) out.push_back(p.second);
    return out;
}

int Workout::getTotalNumberOfProgressionChanges() const {
    if (!progressionChanges) return 0;
    int n = 0;
    for (const auto &inner : *progressionChanges) {
        if (!inner) continue;
        for (ProgressionOption o : *inner) n += o == ProgressionOption::no_changes ? 0 : 1;
    }
    return n;
}

int Workout::returnEstimatedWorkoutTime() const { return estimatedWorkoutTime(workoutItems_); }

Workout::Frequencies Workout::returnTargetPrimaryMusclesFrequencies() const {
    return frequenciesOfFirst(returnAllExercises(), true);
}

Workout::Frequencies Workout::returnTargetSecondaryMusclesFrequencies() const {
    return frequenciesOfFirst(returnAllExercises(), false);
}

QStringList Workout::returnTargetPrimaryMuscles() const {
    QStringList out;
    for (const auto &p : returnTargetPrimaryMusclesFrequencies()) out << p.first;
    return out;
}

QStringList Workout::returnTargetSecondaryMuscles() const {
    QStringList out;
    for (const auto &e : returnAllExercises()) {
        for (const QString &m : e->exerciseSecondaryMuscles) {
            if (!out.contains(m)) out << m;
        }
    }
    return out;
}

std::vector<SplitCategory> Workout::returnSplitCategoriesFromPrimaryMuscles() const {
    std::vector<SplitCategory> out;
    for (const QString &m : returnTargetPrimaryMuscles()) out.push_back(splitCategoryOfMuscle(m));
    return out;
}

std::vector<SplitCategory> Workout::returnSplitCategoriesFromSecondaryMuscles() const {
    std::vector<SplitCategory> out;
    for (const QString &m : returnTargetSecondaryMuscles()) out.push_back(splitCategoryOfMuscle(m));
    return out;
}

std::vector<std::pair<SplitCategory, int>> Workout::returnSplitCategoriesFrequenciesFromPrimaryMuscles() const {
    return categoryFrequencies(returnTargetPrimaryMusclesFrequencies());
}

std::vector<std::pair<SplitCategory, int>> Workout::returnSplitCategoriesFrequenciesFromSecondaryMuscles() const {
    return categoryFrequencies(returnTargetSecondaryMusclesFrequencies());
}

std::vector<std::pair<SplitCategory, double>>
Workout::returnNormalizedSplitCategoriesFrequenciesFromPrimaryMuscles() const {
    const auto frequencies = returnSplitCategoriesFrequenciesFromPrimaryMuscles();
    std::vector<std::pair<SplitCategory, double>> out;
    if (frequencies.empty()) return out;
    int min = frequencies.front().second, max = min;
    for (const auto &[c, n] : frequencies) min = std::min(min, n), max = std::max(max, n);
    for (const auto &[category, count] : frequencies) {
        // Equal counts would divide by zero: every category is then as frequent as the most frequent.
        const double value = max == min ? 1.0 : 0.3 + 0.7 * double(count - min) / double(max - min);
        auto it = std::find_if(out.begin(), out.end(), [c = category](const auto &p) { return p.first == c; });
        if (it == out.end()) {
            out.emplace_back(category, value);
        } else {
            it->second = value;
        }
    }
    return out;
}

QString Workout::returnTargetMuscleString() const {
    QStringList names;
    for (SplitCategory c : returnSplitCategoriesFromPrimaryMuscles()) {
        QString label = splitCategoryLabel(c);
        if (!label.isEmpty()) label = QLocale().toUpper(label.left(1)) + label.mid(1);
        names << label;
    }
    return names.join(getListSeparator() + QLatin1Char(' '));
}

void Workout::setUpForTracking() {
    for (const auto &item : workoutItems_) item->setUpForTracking();
}

void Workout::resetTrackingVariables() {
    for (const auto &item : workoutItems_) item->resetTrackingVariables();
}

void Workout::incrementExerciseCycleIndexForLoggedExercises() {
    for (const auto &item : workoutItems_) item->incrementExerciseCycleIndexIfLogged();
}

bool Workout::operator==(const Workout &o) const {
    if (this == &o) return true;
    const bool sameItems = workoutItems_.size() == o.workoutItems_.size() &&
                           std::equal(workoutItems_.begin(), workoutItems_.end(), o.workoutItems_.begin(),
                                      [](const auto &a, const auto &b) { return a == b || (a && b && *a == *b); });
    return reminderActivated == o.reminderActivated && workoutReminderTime == o.workoutReminderTime &&
           workoutId == o.workoutId && sameItems && name == o.name &&
           compoundToIsolationRatio == o.compoundToIsolationRatio &&
           cardioToWeightTrainingRatio == o.cardioToWeightTrainingRatio && isPastWorkout == o.isPastWorkout &&
           pastWorkoutModified == o.pastWorkoutModified && currentUser == o.currentUser &&
           progressionChanges == o.progressionChanges && equipmentProfileId == o.equipmentProfileId;
}

std::size_t Workout::hashCode() const {
    std::size_t h = std::hash<bool>{}(reminderActivated) ^
                    std::hash<qint64>{}(workoutReminderTime ? workoutReminderTime->toMSecsSinceEpoch() : 0) ^
                    qHash(workoutId.value_or(QString())) ^ qHash(name.value_or(QString())) ^
                    qHash(equipmentProfileId.value_or(QString())) ^ std::hash<const void *>{}(currentUser.get()) ^
                    (isPastWorkout ? 1231 : 1237) ^ (pastWorkoutModified ? 3 : 5);
    for (const auto &item : workoutItems_) h = h * 31 + item->hashCode();
    for (int v : compoundToIsolationRatio) h = h * 7 + std::size_t(v);
    for (int v : cardioToWeightTrainingRatio) h = h * 11 + std::size_t(v);
    return h;
}

}  // namespace korvella
