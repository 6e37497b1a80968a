#pragma once

// One entry of the exercise catalogue, or a custom exercise of the user.
// Entries are built once by the exercise service and shared read-only.

#include "domain/domain_enums.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseItem;
using ExerciseItemPtr = std::shared_ptr<const ExerciseItem>;

class ExerciseItem : public ShareableItem {
public:
    // Never fails on content: every key is read tolerantly; a "date_added"
    // that is not a stored date reads as absent.
    ExerciseItem(const Json &map, QString id);

    QString id;
    QStringList benefitsArray;
    QString breathingInstructions;
    int difficulty = 1;
    ExerciseCounterType exerciseCounterType = ExerciseCounterType::reps_only;
    ExerciseMechanics exerciseMechanics = ExerciseMechanics::compound;
    std::optional<double> metabolicEquivalent;
    QStringList instructionsArray;
    QStringList keywords;
    QString mainEquipment;
    QString name;
    QStringList otherEquipment;
    QStringList primaryMuscles;
    QStringList secondaryMuscles;
    std::vector<SplitCategory> splitCategories;
    QStringList tipsArray;
    std::optional<QString> primaryMuscleFocus;
    RepSupplement repSupplement = RepSupplement::total;
    std::optional<QString> userId;
    std::optional<QDateTime> dateAdded;

    bool isCustomExercise() const { return mainEquipment == QLatin1String("custom_exercise"); }

    Json dictionaryObject() const;
    Json customExerciseDictionaryObject() const;

    // The muscles that name a split category, in order (others dropped).
    std::vector<SplitCategory> returnSplitCategoriesFromPrimaryMuscles() const;
    std::vector<SplitCategory> returnSplitCategoriesFromSecondaryMuscles() const;
    // [primary hits, secondary hits] for the targets, each target counted once per listing.
    std::array<int, 2> numberOfContainedMuscles(const std::vector<SplitCategory> &targets) const;
    int returnMuscleCoverageScore(const std::vector<SplitCategory> &targets) const;

    bool operator==(const ExerciseItem &other) const;
    std::size_t hashCode() const;
};

// A muscle name as a split category; names that are none read as `custom`.
SplitCategory splitCategoryOfMuscle(const QString &muscle);

}  // namespace korvella
