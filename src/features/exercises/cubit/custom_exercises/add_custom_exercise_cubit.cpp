#include "features/exercises/cubit/custom_exercises/add_custom_exercise_cubit.h"

#include "domain/enums.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/exercises/cubit/custom_exercises/custom_exercise_navigator.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/exercise_service.h"

#include <QPointer>

namespace korvella {

namespace {

QString nameOf(SplitCategory group) { return QString::fromUtf8(toString(group).data()); }

}  // namespace

AddCustomExerciseCubit::AddCustomExerciseCubit(AlertProtocol &alert, std::shared_ptr<const ExerciseItem> editedExercise,
                                               QString initialName, ExerciseService &exercises,
                                               std::optional<ExerciseCounterType> initialLogType,
                                               std::vector<SplitCategory> initialPrimary,
                                               std::vector<SplitCategory> initialSecondary, UserServiceProtocol &users,
                                               CustomExerciseNavigatorProtocol &navigator, Options options,
                                               QObject *parent)
    : Cubit(AddCustomExerciseState{std::move(initialPrimary), std::move(initialSecondary), initialLogType,
                                   std::move(initialName), false, std::move(editedExercise)},
            parent),
      alert_(alert),
      exercises_(exercises),
      users_(users),
      navigator_(navigator),
      options_(options) {
    requiredHaptics(options_.haptics, "AddCustomExerciseCubit");
}

AddCustomExerciseCubit *AddCustomExerciseCubit::forExercise(std::shared_ptr<const ExerciseItem> exercise,
                                                            AlertProtocol &alert, ExerciseService &exercises,
                                                            UserServiceProtocol &users,
                                                            CustomExerciseNavigatorProtocol &navigator,
                                                            Options options, QObject *parent) {
    QString name;
    std::optional<ExerciseCounterType> logType;
    std::vector<SplitCategory> primary, secondary;
    if (exercise) {
        name = exercise->name;
        logType = exercise->exerciseCounterType;
        primary = exercise->returnSplitCategoriesFromPrimaryMuscles();
        secondary = exercise->returnSplitCategoriesFromSecondaryMuscles();
    }
    return new AddCustomExerciseCubit(alert, std::move(exercise), std::move(name), exercises, logType,
                                      std::move(primary), std::move(secondary), users, navigator, options, parent);
}

Haptics &AddCustomExerciseCubit::haptics() const { return *options_.haptics; }

QStringList AddCustomExerciseCubit::namesOf(const std::vector<SplitCategory> &groups) {
    QStringList out;
    for (SplitCategory g : groups) out << nameOf(g);
    return out;
}

QStringList AddCustomExerciseCubit::labelsOf(const std::vector<SplitCategory> &groups) {
    QStringList out;
    for (SplitCategory g : groups) out << SplitCategoryExtension::translatedString(g);
    return out;
}

QString AddCustomExerciseCubit::titleFor(const AddCustomExerciseState &s) {
    return s.editedExercise ? Translations().edit_custom_exercise() : Translations().add_custom_exercise();
}

QString AddCustomExerciseCubit::logTypeTextFor(const AddCustomExerciseState &s) {
    return s.logType ? ExerciseCounterTypeExtension::translatedString(*s.logType) : QString();
}

std::optional<std::vector<SplitCategory>> AddCustomExerciseCubit::musclesFrom(const QVariant &result) {
    if (!result.isValid() || !result.canConvert<QStringList>()) return std::nullopt;
    const int type = result.metaType().id();
    if (type != QMetaType::QStringList && type != QMetaType::QVariantList) return std::nullopt;
    std::vector<SplitCategory> out;
    for (const QVariant &entry : result.toList()) {
        if (entry.metaType().id() != QMetaType::QString) return std::nullopt;
        const auto group = tryFromString<SplitCategory>(entry.toString().toStdString());
        if (!group) return std::nullopt;
        out.push_back(*group);
    }
    return out;
}

void AddCustomExerciseCubit::onNameChanged(const QString &text) {
    emit(state().copyWith({.exerciseName = text}));
    refresh();
}

void AddCustomExerciseCubit::onPrimaryMuscleChanged(std::vector<SplitCategory> muscles) {
    emit(state().copyWith({.primaryMuscle = std::move(muscles)}));
    refresh();
}

void AddCustomExerciseCubit::onSecondaryMuscleChanged(std::vector<SplitCategory> muscles) {
    emit(state().copyWith({.secondaryMuscles = std::move(muscles)}));
    refresh();
}

void AddCustomExerciseCubit::onLogTypeChanged(ExerciseCounterType type) {
    emit(state().copyWith({.logType = type}));
    refresh();
}

void AddCustomExerciseCubit::refresh() {
    const AddCustomExerciseState &s = state();
    emit(s.copyWith({.canSave = !s.exerciseName.isEmpty() && !s.primaryMuscle.empty() && s.logType.has_value()}));
}

void AddCustomExerciseCubit::saveCustomExercise() {
    const AddCustomExerciseState &s = state();
    if (s.primaryMuscle.empty() || !s.logType) return;  // Save is inactive then
    const QString id = s.editedExercise ? s.editedExercise->id
                                        : (options_.ids ? *options_.ids : appIdGenerator()).newId();
    const QDateTime now = (options_.clock ? *options_.clock : appClock()).now();
    auto exercise = ExerciseService::createCustomExerciseFrom(
        id, now, QString(), QString::fromUtf8(toString(*s.logType).data()), QStringLiteral("custom_exercise"),
        s.exerciseName, nameOf(s.primaryMuscle.front()), namesOf(s.secondaryMuscles), users_.currentUserId());
    exercise->dateAdded = now;
    exercises_.saveCustomExercise(std::move(exercise));
    haptics().mediumImpact();
}

QCoro::Task<bool> AddCustomExerciseCubit::deleteCustomExercise() {
    return askAndDelete(state().editedExercise, &alert_, &exercises_, options_.haptics);
}

// Takes what it needs by value: the form may close while the alert is up.
// The alert, the service and the haptics live as long as the app.
QCoro::Task<bool> AddCustomExerciseCubit::askAndDelete(std::shared_ptr<const ExerciseItem> exercise,
                                                       AlertProtocol *alert, ExerciseService *exercises,
                                                       Haptics *haptics) {
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.delete_(), AlertButtonType::confirm}};
    auto answer = alert->showAlertWithConfirmation(std::move(buttons), l.delete_exercise(), l.delete_exercise_message());
    const bool confirmed = co_await std::move(answer);
    if (!confirmed || !exercise) co_return false;
    exercises->deleteCustomExercise(std::make_shared<ExerciseItem>(*exercise));
    haptics->mediumImpact();
    co_return true;
}

void AddCustomExerciseCubit::pickPrimaryMuscle() {
    runGuarded(this, QStringLiteral("AddCustomExerciseCubit.pickPrimaryMuscle"), &AddCustomExerciseCubit::pickMuscles,
               true);
}

void AddCustomExerciseCubit::pickSecondaryMuscles() {
    runGuarded(this, QStringLiteral("AddCustomExerciseCubit.pickSecondaryMuscles"),
               &AddCustomExerciseCubit::pickMuscles, false);
}

GuardedTask AddCustomExerciseCubit::pickMuscles(bool primary) {
    auto picked = navigator_.openMuscleSelector(primary ? state().primaryMuscle : state().secondaryMuscles,
                                                primary ? 1 : -1);
    const QVariant result = co_await std::move(picked);
    auto muscles = musclesFrom(result);
    if (!muscles) co_return;
    if (primary) onPrimaryMuscleChanged(std::move(*muscles));
    else onSecondaryMuscleChanged(std::move(*muscles));
}

void AddCustomExerciseCubit::pickLogType() {
    QPointer<AddCustomExerciseCubit> self(this);
    navigator_.openLogTypeSelector(state().logType, [self](ExerciseCounterType type) {
        if (self && !self->isClosed()) self->onLogTypeChanged(type);
    });
}

void AddCustomExerciseCubit::save() {
    if (isClosed() || !canSave()) return;
    saveCustomExercise();
    navigator_.closeSheet();
}

void AddCustomExerciseCubit::deleteTapped() {
    runGuarded(this, QStringLiteral("AddCustomExerciseCubit.deleteTapped"), &AddCustomExerciseCubit::deleteAndClose);
}

GuardedTask AddCustomExerciseCubit::deleteAndClose() {
    auto deleted = deleteCustomExercise();
    co_await std::move(deleted);
    navigator_.closeSheet();
}

void AddCustomExerciseCubit::pop() { navigator_.closeSheet(); }

}  // namespace korvella
