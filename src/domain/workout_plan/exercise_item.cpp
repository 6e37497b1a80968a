#include "domain/workout_plan/exercise_item.h"

#include "domain/record_reading.h"
#include "core/clock.h"
#include "core/helper_functions.h"

#include <cmath>

namespace korvella {

namespace {
constexpr std::string_view kExerciseItemRecord = "ExerciseItem";

std::vector<SplitCategory> categoriesOf(const QStringList &muscles) {
    std::vector<SplitCategory> out;
    for (const QString &m : muscles) {
        const SplitCategory c = splitCategoryOfMuscle(m);
        if (c != SplitCategory::custom) out.push_back(c);
    }
    return out;
}

bool contains(const std::vector<SplitCategory> &list, SplitCategory c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

std::size_t hashList(const QStringList &l) {
    std::size_t h = 17;
    for (const QString &s : l) h = h * 31 + qHash(s);
    return h;
}
}  // namespace

SplitCategory splitCategoryOfMuscle(const QString &muscle) {
    return fromString(std::string_view(muscle.toStdString()), SplitCategory::custom);
}

ExerciseItem::ExerciseItem(const Json &map, QString identifier) : id(std::move(identifier)) {
    using namespace record;
    readShareableItem(map, kExerciseItemRecord);
    benefitsArray = textsAt(map, "benefitsArray");
    breathingInstructions = tryCastAt<QString>(map, "breathingInstructions").value_or(QString());
    difficulty = tryCastAt<int>(map, "difficulty").value_or(1);
    exerciseCounterType = fromJson(jsonAt(map, "exerciseCounterType"), ExerciseCounterType::reps_only);
    exerciseMechanics = fromJson(jsonAt(map, "exerciseMechanics"), ExerciseMechanics::compound);
    if (const auto met = numberAt(map, "metabolicEquivalent"); met && std::isfinite(*met) && *met > 0) {
        metabolicEquivalent = met;
    }
    instructionsArray = textsAt(map, "instructionsArray");
    keywords = textsAt(map, "keywords");
    mainEquipment = tryCastAt<QString>(map, "mainEquipment").value_or(QString());
    if (mainEquipment == QLatin1String("bodyweight")) {
        switch (exerciseCounterType) {
        case ExerciseCounterType::time:
        case ExerciseCounterType::time_and_sets:
        case ExerciseCounterType::time_and_weight:
        case ExerciseCounterType::time_only: break;
        default: exerciseCounterType = ExerciseCounterType::reps_only;
        }
    }
    name = tryCastAt<QString>(map, "name").value_or(QString());
    otherEquipment = textsAt(map, "otherEquipment");
    primaryMuscles = textsAt(map, "primaryMuscles");
    secondaryMuscles = textsAt(map, "secondaryMuscles");
    for (const QString &c : textsAt(map, "splitCategories")) splitCategories.push_back(splitCategoryOfMuscle(c));
    tipsArray = textsAt(map, "tipsArray");
    primaryMuscleFocus = tryCastAt<QString>(map, "primaryMuscleFocus");
    if (const auto primary = tryCastAt<QString>(map, "primary_target_muscle")) primaryMuscles = QStringList{*primary};
    if (const QStringList secondary = textsAt(map, "secondary_target_muscles"); !secondary.isEmpty()) {
        secondaryMuscles = secondary;
    }
    if (jsonAt(map, "exercise_counter_type").is_string()) {
        exerciseCounterType = fromJson(jsonAt(map, "exercise_counter_type"), ExerciseCounterType::reps_only);
    }
    userId = tryCastAt<QString>(map, "user_id");
    dateAdded = tryDate(map, "date_added");
    repSupplement = fromJson(jsonAt(map, "repSupplement"), RepSupplement::total);
}

Json ExerciseItem::dictionaryObject() const {
    Json map = Json::object();
    map["name"] = name.toStdString();
    map["id"] = id.toStdString();
    map["primary_target_muscle"] = primaryMuscles.isEmpty() ? Json() : Json(primaryMuscles.first().toStdString());
    map["user_id"] = record::optionalText(userId);
    map["exercise_counter_type"] = std::string(toString(exerciseCounterType));
    map["description"] = instructionsArray.isEmpty() ? Json() : Json(instructionsArray.first().toStdString());
    map["mainEquipment"] = "custom_exercise";
    map["instructionsArray"] = record::textListValue(instructionsArray);
    map["date_added"] = record::dateValue(dateAdded.value_or(appClock().now()));
    return removeNull(std::move(map));
}

Json ExerciseItem::customExerciseDictionaryObject() const {
    Json map = Json::object();
    map["name"] = name.toStdString();
    map["id"] = id.toStdString();
    map["primary_target_muscle"] = primaryMuscles.isEmpty() ? Json() : Json(primaryMuscles.first().toStdString());
    map["secondary_target_muscles"] = record::textListValue(secondaryMuscles);
    map["user_id"] = userId.value_or(QString()).toStdString();
    map["exercise_counter_type"] = std::string(toString(exerciseCounterType));
    map["description"] = instructionsArray.isEmpty() ? Json() : Json(instructionsArray.first().toStdString());
    map["instructionsArray"] = record::textListValue(instructionsArray);
    map["mainEquipment"] = "custom_exercise";
    map["date_added"] = record::dateValue(dateAdded.value_or(appClock().now()));
    return withShareableItem(std::move(map));
}

std::vector<SplitCategory> ExerciseItem::returnSplitCategoriesFromPrimaryMuscles() const {
    return categoriesOf(primaryMuscles);
}

std::vector<SplitCategory> ExerciseItem::returnSplitCategoriesFromSecondaryMuscles() const {
    return categoriesOf(secondaryMuscles);
}

std::array<int, 2> ExerciseItem::numberOfContainedMuscles(const std::vector<SplitCategory> &targets) const {
    const auto primary = returnSplitCategoriesFromPrimaryMuscles();
    const auto secondary = returnSplitCategoriesFromSecondaryMuscles();
    std::array<int, 2> counts{0, 0};
    for (SplitCategory t : targets) {
        if (contains(primary, t) || contains(splitCategories, t)) {
            ++counts[0];
        } else if (contains(secondary, t)) {
            ++counts[1];
        }
    }
    return counts;
}

int ExerciseItem::returnMuscleCoverageScore(const std::vector<SplitCategory> &targets) const {
    const auto [primary, secondary] = numberOfContainedMuscles(targets);
    return 4 * primary + 2 * secondary;
}

bool ExerciseItem::operator==(const ExerciseItem &o) const {
    return id == o.id && benefitsArray == o.benefitsArray && breathingInstructions == o.breathingInstructions &&
           difficulty == o.difficulty && exerciseCounterType == o.exerciseCounterType &&
           exerciseMechanics == o.exerciseMechanics && metabolicEquivalent == o.metabolicEquivalent &&
           instructionsArray == o.instructionsArray && keywords == o.keywords && mainEquipment == o.mainEquipment &&
           name == o.name && otherEquipment == o.otherEquipment && primaryMuscles == o.primaryMuscles &&
           secondaryMuscles == o.secondaryMuscles && splitCategories == o.splitCategories &&
           tipsArray == o.tipsArray && primaryMuscleFocus == o.primaryMuscleFocus &&
           repSupplement == o.repSupplement && userId == o.userId && dateAdded == o.dateAdded;
}

std::size_t ExerciseItem::hashCode() const {
    std::size_t cats = 0;
    for (SplitCategory c : splitCategories) cats = cats * 31 + std::size_t(c);
    return qHash(id) ^ hashList(benefitsArray) ^ qHash(breathingInstructions) ^ std::size_t(difficulty) ^
           (std::size_t(exerciseCounterType) << 8) ^ (std::size_t(exerciseMechanics) << 16) ^
           std::hash<double>{}(metabolicEquivalent.value_or(0)) ^ hashList(instructionsArray) ^
           hashList(keywords) ^ qHash(mainEquipment) ^ qHash(name) ^ hashList(otherEquipment) ^
           hashList(primaryMuscles) ^ hashList(secondaryMuscles) ^ cats ^ hashList(tipsArray) ^
           qHash(primaryMuscleFocus.value_or(QString())) ^ (std::size_t(repSupplement) << 24) ^
           qHash(userId.value_or(QString())) ^ std::size_t(dateAdded ? dateAdded->toSecsSinceEpoch() : 0);
}

}  // namespace korvella
