#pragma once

// The custom exercise form's state holder: the name, one primary muscle
// group, any secondary ones and the log type; Save builds the exercise and
// hands it to the exercise service, Delete asks first. Save stays inactive
// until the first change, also when an exercise is edited.

#include "features/exercises/cubit/custom_exercises/add_custom_exercise_state.h"

#include "core/async.h"
#include "core/cubit.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AlertProtocol;
class Clock;
class CustomExerciseNavigatorProtocol;
class ExerciseService;
class Haptics;
class IdGenerator;
class UserServiceProtocol;

// What the form's holder reads the time, new ids and haptics from.
struct CustomExerciseFormOptions {
    Haptics *haptics = nullptr;  // required
    Clock *clock = nullptr;      // appClock() when null
    IdGenerator *ids = nullptr;  // appIdGenerator() when null
};

class AddCustomExerciseCubit : public Cubit<AddCustomExerciseState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    // "Add Exercise", or "Edit Exercise" for an edited exercise.
    KORVELLA_STATE_PROPERTY(QString, title, titleFor(s))
    // The red Delete button: only for an edited exercise.
    KORVELLA_STATE_PROPERTY(bool, showsDelete, s.editedExercise != nullptr)
    KORVELLA_STATE_PROPERTY(QString, exerciseName, s.exerciseName)
    // The rows' chips: group names (for the icons) and their labels, in order.
    KORVELLA_STATE_PROPERTY(QStringList, primaryMuscles, namesOf(s.primaryMuscle))
    KORVELLA_STATE_PROPERTY(QStringList, primaryLabels, labelsOf(s.primaryMuscle))
    KORVELLA_STATE_PROPERTY(QStringList, secondaryMuscles, namesOf(s.secondaryMuscles))
    KORVELLA_STATE_PROPERTY(QStringList, secondaryLabels, labelsOf(s.secondaryMuscles))
    // The log type's label; empty while none is chosen.
    KORVELLA_STATE_PROPERTY(QString, logTypeText, logTypeTextFor(s))
    KORVELLA_STATE_PROPERTY(bool, canSave, s.canSave)

public:
    using Options = CustomExerciseFormOptions;

    AddCustomExerciseCubit(AlertProtocol &alert, std::shared_ptr<const ExerciseItem> editedExercise,
                           QString initialName, ExerciseService &exercises,
                           std::optional<ExerciseCounterType> initialLogType,
                           std::vector<SplitCategory> initialPrimary, std::vector<SplitCategory> initialSecondary,
                           UserServiceProtocol &users, CustomExerciseNavigatorProtocol &navigator,
                           Options options = {}, QObject *parent = nullptr);
    // The form for `exercise` (none: a new one): its name, log type and
    // muscle groups as the form's first values.
    static AddCustomExerciseCubit *forExercise(std::shared_ptr<const ExerciseItem> exercise, AlertProtocol &alert,
                                               ExerciseService &exercises, UserServiceProtocol &users,
                                               CustomExerciseNavigatorProtocol &navigator, Options options = {},
                                               QObject *parent = nullptr);

    Q_INVOKABLE void onNameChanged(const QString &text);
    void onPrimaryMuscleChanged(std::vector<SplitCategory> muscles);
    void onSecondaryMuscleChanged(std::vector<SplitCategory> muscles);
    void onLogTypeChanged(ExerciseCounterType type);
    // canSave from the state: a name of at least one character (blanks
    // count), a primary group and a log type.
    void refresh();
    // Builds the exercise (the edited one's id or a new one, the date added
    // now) and stores it through the service; a medium haptic.
    void saveCustomExercise();
    // Asks; on confirm deletes the edited exercise (a medium haptic).
    // Completes once answered; true when deleted.
    QCoro::Task<bool> deleteCustomExercise();

    // The rows: each opens its picker; a pick changes the form.
    Q_INVOKABLE void pickPrimaryMuscle();
    Q_INVOKABLE void pickSecondaryMuscles();
    Q_INVOKABLE void pickLogType();
    // Save: while canSave, stores and closes the form.
    Q_INVOKABLE void save();
    // Delete: asks, then closes the form whatever the answer.
    Q_INVOKABLE void deleteTapped();
    // Closes the form unsaved (the sheet's drag to its minimum).
    Q_INVOKABLE void pop();

    // The groups a muscle selector's result names, or none when it is not
    // a list of group names.
    static std::optional<std::vector<SplitCategory>> musclesFrom(const QVariant &result);
    static QStringList namesOf(const std::vector<SplitCategory> &groups);
    static QStringList labelsOf(const std::vector<SplitCategory> &groups);
    static QString titleFor(const AddCustomExerciseState &s);
    static QString logTypeTextFor(const AddCustomExerciseState &s);

private:
    GuardedTask pickMuscles(bool primary);
    GuardedTask deleteAndClose();
    static QCoro::Task<bool> askAndDelete(std::shared_ptr<const ExerciseItem> exercise, AlertProtocol *alert,
                                          ExerciseService *exercises, Haptics *haptics);
    Haptics &haptics() const;

    AlertProtocol &alert_;
    ExerciseService &exercises_;
    UserServiceProtocol &users_;
    CustomExerciseNavigatorProtocol &navigator_;
    Options options_;
};

}  // namespace korvella
