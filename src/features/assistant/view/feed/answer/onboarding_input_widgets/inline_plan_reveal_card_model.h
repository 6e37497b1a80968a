#pragma once

// What the plan reveal card shows, computed once from the new workout plan,
// the nutrition plan and the reasons the plan fits: the training days (chips
// and a goal and minutes line for a dynamic plan, one row per workout of the
// first week, Sunday first, for a weekly one), the reasons, and the daily
// calories with the protein, carbohydrate and fat grams. A missing plan, odd
// calories or a short ratio array show zeros, never "nan".

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class WorkoutPlan;
class NutritionPlan;

class InlinePlanRevealCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding card's host")
    Q_PROPERTY(bool dynamicPlan READ dynamicPlan CONSTANT)
    Q_PROPERTY(QStringList dayChips READ dayChips CONSTANT)
    Q_PROPERTY(QString goalText READ goalText CONSTANT)
    Q_PROPERTY(QString minutesText READ minutesText CONSTANT)
    Q_PROPERTY(QStringList muscleTags READ muscleTags CONSTANT)
    // Weekly plans: {"day": short day name, "name": workout name} per row.
    Q_PROPERTY(QVariantList workoutRows READ workoutRows CONSTANT)
    Q_PROPERTY(bool showEmpty READ showEmpty CONSTANT)
    Q_PROPERTY(QStringList reasons READ reasons CONSTANT)
    Q_PROPERTY(int calories READ calories CONSTANT)
    Q_PROPERTY(int proteinGrams READ proteinGrams CONSTANT)
    Q_PROPERTY(int carbsGrams READ carbsGrams CONSTANT)
    Q_PROPERTY(int fatGrams READ fatGrams CONSTANT)

public:
    static constexpr int kMaxMuscleTags = 6;

    InlinePlanRevealCardModel(const std::shared_ptr<WorkoutPlan> &workoutPlan,
                              const std::shared_ptr<NutritionPlan> &nutritionPlan, QStringList reasons,
                              QObject *parent = nullptr);

    bool dynamicPlan() const { return dynamic_; }
    QStringList dayChips() const { return dayChips_; }
    QString goalText() const { return goalText_; }
    QString minutesText() const { return minutesText_; }
    QStringList muscleTags() const { return muscleTags_; }
    QVariantList workoutRows() const { return workoutRows_; }
    bool showEmpty() const { return dynamic_ ? dayChips_.isEmpty() : workoutRows_.isEmpty(); }
    QStringList reasons() const { return reasons_; }
    int calories() const { return calories_; }
    int proteinGrams() const { return protein_; }
    int carbsGrams() const { return carbs_; }
    int fatGrams() const { return fat_; }

private:
    bool dynamic_ = false;
    QStringList dayChips_;
    QString goalText_;
    QString minutesText_;
    QStringList muscleTags_;
    QVariantList workoutRows_;
    QStringList reasons_;
    int calories_ = 0;
    int protein_ = 0;
    int carbs_ = 0;
    int fat_ = 0;
};

}  // namespace korvella
