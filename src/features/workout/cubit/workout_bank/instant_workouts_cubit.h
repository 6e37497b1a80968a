#pragma once

// The bank's instant-workouts tab: the seven fixed workouts (their texts
// read from the catalogue at each call, so they follow the language) and the
// generation behind a card's tap: the equipment profile of the current
// workout, else of the plan, else "all_equipment"; a 45-minute workout from
// the generator for the card's muscles, named after the card; the coach's
// loading look for two seconds; then the bank workout options. A tap while a
// generation runs is ignored; a failed generation is logged and shown as the
// app's server error, and nothing else happens.

#include "domain/domain_enums.h"
#include "core/async.h"
#include "core/cubit.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AlertProtocol;
class Haptics;
class Scheduler;
class UserEquipmentProfileServiceProtocol;
class Workout;
class WorkoutEditCoachProtocol;
class WorkoutPlanGeneratorServiceProtocol;
class WorkoutPlanServiceProtocol;

struct InstantWorkout {
    QString name;         // localised
    QString description;  // localised
    std::vector<SplitCategory> muscles;
};

struct InstantWorkoutsState {
    bool generating = false;  // a card's generation is running
    struct Changes {
        std::optional<bool> generating{};
    };
    InstantWorkoutsState copyWith(Changes c) const { return {c.generating.value_or(generating)}; }
    bool operator==(const InstantWorkoutsState &) const = default;
};

// The cards, one per instant workout in table order; their texts are read
// again when the language changes.
class InstantWorkoutListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the instant workouts' state holder")
public:
    enum Role { NameRole = Qt::UserRole + 1, DescriptionRole };
    Q_ENUM(Role)
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Shows `workouts`: the rows stay, their texts change in place.
    void setWorkouts(std::vector<InstantWorkout> workouts);

private:
    std::vector<InstantWorkout> rows_;
};

class InstantWorkoutsCubit : public Cubit<InstantWorkoutsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the bank page's builder")
    Q_PROPERTY(korvella::InstantWorkoutListModel *workouts READ workouts CONSTANT)
    KORVELLA_STATE_PROPERTY(bool, generating, s.generating)

public:
    static constexpr double kMinutes = 45.0;
    static constexpr std::chrono::milliseconds kLoadingLook{2000};

    struct Services {
        WorkoutPlanServiceProtocol *plans = nullptr;
        UserEquipmentProfileServiceProtocol *profiles = nullptr;
        WorkoutPlanGeneratorServiceProtocol *generator = nullptr;
        WorkoutEditCoachProtocol *coach = nullptr;   // no loading look when null
        AlertProtocol *alert = nullptr;
        Haptics *haptics = nullptr;                  // required
        Scheduler *scheduler = nullptr;              // appScheduler() when null
        // Opens the bank workout options with the workout; completes when they close.
        std::function<QCoro::Task<void>(std::shared_ptr<Workout>)> openOptions;
    };

    explicit InstantWorkoutsCubit(Services services, QObject *parent = nullptr);

    // The seven instant workouts, texts from the current catalogue.
    static std::vector<InstantWorkout> getInstantWorkouts();
    InstantWorkoutListModel *workouts() { return &model_; }

    // The card at `index` tapped.
    Q_INVOKABLE void generate(int index);
    // The whole run for one card; completes when the options sheet closed.
    QCoro::Task<void> generateWorkout(InstantWorkout workout);

private:
    GuardedTask generationFlow(int index);
    void refreshTexts();

    Services services_;
    InstantWorkoutListModel model_;
};

}  // namespace korvella
