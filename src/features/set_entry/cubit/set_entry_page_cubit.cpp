#include "features/set_entry/cubit/set_entry_page_cubit.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/set_entry/cubit/set_entry_navigator_protocol.h"
#include "features/set_entry/cubit/set_field_cubit.h"
#include "features/set_entry/cubit/workout_item_casts.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "features/workout/cubit/workout_page_cubit/set_logging_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/video/exercise_video_queue.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <chrono>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcSetEntryPage, "korvella.set_entry.page")

constexpr std::chrono::milliseconds kNextSetDelay(400);

void pageDebugLine(const QString &line) { KorvellaLogger::log(lcSetEntryPage(), line); }

// What decides whether the shown exercise changes: its catalogue entry's id,
// else (no entry) its own exercise id.
QString exerciseKey(const WorkoutExercise &exercise) {
    const auto entry = exercise.exerciseItem();
    return entry ? entry->id : exercise.exerciseId;
}

// The key of an exercise's video: its catalogue entry's id for a catalogue
// exercise, else its own exercise id.
QString videoExerciseIdFor(const WorkoutExercise &exercise) {
    const auto entry = exercise.exerciseItem();
    if (entry && !entry->isCustomExercise() && !entry->id.isEmpty()) return entry->id;
    return exercise.exerciseId;
}



// The exercise of a set of `item`, as the item shares it; null when the set
// has none or it is not the item's.
std::shared_ptr<WorkoutExercise> exerciseOfSet(const std::shared_ptr<WorkoutItem> &item,
                                               const ExerciseStandardSet &set) {
    if (!set.workoutExercise) return nullptr;
    if (auto exercise = asExercise(item)) return exercise.get() == set.workoutExercise ? exercise : nullptr;
    if (auto superSet = asSuperSet(item)) {
        for (const auto &member : superSet->exercises) {
            if (member.get() == set.workoutExercise) return member;
        }
    }
    return nullptr;
}


int itemsInWorkout(const WorkoutItem &item) {
    return item.workout ? int(item.workout->workoutItems().size()) : 0;
}

}  // namespace

SetEntryPageCubit::SetEntryPageCubit(Services services, std::shared_ptr<WorkoutItem> item,
                                     std::shared_ptr<WorkoutSessionItem> session, WorkoutViewMode mode,
                                     QObject *parent)
    : Cubit<SetEntryPageState>(SetEntryPageState{}, parent), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "SetEntryPageCubit");
    if (!services_.frames) {
        ownFrames_ = std::make_unique<QtFrameScheduler>();
        services_.frames = ownFrames_.get();
    }
    SetEntryPageState initial;
    initial.workoutViewMode = mode;
    initial.workoutItem = item;
    initial.workoutSessionItem = std::move(session);
    initial.isSuperSet = asSuperSet(item) != nullptr;
    const SharedPrefs &prefs = services_.prefs ? *services_.prefs : sharedPrefs();
    initial.historyViewToggled = prefs.getBool(QLatin1String(kSetEntryHistoryViewToggledKey)).value_or(false);
    emit(std::move(initial));

    if (item) loadCurrentWorkoutItem(item);
    if (services_.keyboard) {
        onWorkoutKeyboardChange(services_.keyboard->state().isOpen);
        keyboardSubscription_ = services_.keyboard->listen(
            this, [this](const WorkoutKeyboardState &s) { onWorkoutKeyboardChange(s.isOpen); });
    }
    if (services_.workoutPlanService) {
        planListener_ = connect(services_.workoutPlanService, &WorkoutPlanServiceProtocol::changed, this,
                                [this] { workoutPlanServiceListener(); }, Qt::DirectConnection);
    }
}

SetEntryPageCubit::SetEntryPageCubit(SetEntryPageState fixed, QObject *parent)
    : Cubit<SetEntryPageState>(std::move(fixed), parent) {}

SetEntryPageCubit::~SetEntryPageCubit() {
    nextSetStep_.reset();
    pendingSave_.reset();
    disconnect(planListener_);
}

Haptics &SetEntryPageCubit::haptics() const { return *services_.haptics; }

Scheduler &SetEntryPageCubit::scheduler() const { return services_.scheduler ? *services_.scheduler : appScheduler(); }

void SetEntryPageCubit::onClose() {
    disconnect(keyboardSubscription_);
    disconnect(planListener_);
    nextSetStep_.reset();
    // A save still waiting runs now: nothing typed is lost with the page.
    if (pendingSave_ && pendingSave_->isActive()) {
        pendingSave_->cancel();
        saveWorkout();
    }
    pendingSave_.reset();
    const auto &item = state().workoutItem;
    const bool sessionActive = services_.isSessionActive && services_.isSessionActive();
    if (!sessionActive && item && item->workout && !item->workout->isPastWorkout && services_.workoutPlanService) {
        runDetached(services_.workoutPlanService->saveCurrentWorkoutPlanToDatabase());
    }
}

// --- Loading ---

void SetEntryPageCubit::loadCurrentWorkoutItem(const std::shared_ptr<WorkoutItem> &item,
                                               std::optional<int> indexOverride) {
    if (!item) return;
    const std::vector<ExerciseStandardSetPtr> sets = item->returnSequentialSets();
    const int index = indexOverride.value_or(item->returnLatestSequentialSetIndex());

    std::shared_ptr<WorkoutExercise> exercise;
    if (auto single = asExercise(item)) {
        pageDebugLine(QStringLiteral("[SetEntryPageCubit] - Playing animation for exercise"));
        exercise = single;
    } else if (auto superSet = asSuperSet(item)) {
        pageDebugLine(QStringLiteral("[SetEntryPageCubit] - Playing animation for superset"));
        if (!sets.empty()) {
            if (index >= 0 && index < int(sets.size())) exercise = exerciseOfSet(item, *sets[std::size_t(index)]);
        } else if (!superSet->exercises.empty()) {
            exercise = superSet->exercises.front();
        }
    }
    if (exercise) {
        loadCurrentExerciseAnimation(exercise);
    } else {
        emit(state().copyWith({.clearCurrentExercise = true}));
    }

    const int count = itemsInWorkout(*item);
    emit(state().copyWith({.workoutItem = item,
                           .sequentialSets = sets,
                           .currentSetIndex = index,
                           .totalSets = int(sets.size()),
                           .hasPreviousExercise = item->workoutOrder > 0,
                           .hasNextExercise = item->workout != nullptr && item->workoutOrder < count - 1,
                           .isSuperSet = asSuperSet(item) != nullptr}));
    preloadNextExerciseVideo(*item);
}

void SetEntryPageCubit::loadCurrentExerciseAnimation(const std::shared_ptr<WorkoutExercise> &exercise) {
    if (!exercise) return;
    // The same catalogue exercise keeps the shown one, so its video plays on.
    const auto &current = state().currentExercise;
    if (current && exerciseKey(*current) == exerciseKey(*exercise)) return;
    emit(state().copyWith({.currentExercise = exercise}));
}

void SetEntryPageCubit::preloadNextExerciseVideo(const WorkoutItem &item) {
    if (!item.workout || !services_.videoCache) return;
    const auto next = itemAt(item.workoutOrder + 1, item);
    if (!next) return;
    QStringList ids;
    if (auto exercise = asExercise(next)) {
        ids.append(videoExerciseIdFor(*exercise));
    } else if (auto superSet = asSuperSet(next)) {
        for (const auto &member : superSet->exercises) {
            if (member) ids.append(videoExerciseIdFor(*member));
        }
    }
    ids.removeAll(QString());
    if (!ids.isEmpty()) services_.videoCache->queueVideos(ids);
}

std::shared_ptr<WorkoutItem> SetEntryPageCubit::itemAt(int order, const WorkoutItem &item) {
    if (!item.workout || order < 0) return nullptr;
    const auto &items = item.workout->workoutItems();
    return order < int(items.size()) ? items[std::size_t(order)] : nullptr;
}

// --- Queries ---

ExerciseStandardSetPtr SetEntryPageCubit::currentSet() const {
    const auto &s = state();
    if (s.currentSetIndex < 0 || s.currentSetIndex >= int(s.sequentialSets.size())) return nullptr;
    return s.sequentialSets[std::size_t(s.currentSetIndex)];
}

QString SetEntryPageCubit::getNextExerciseName() const {
    const auto &s = state();
    if (!s.hasNextExercise || !s.workoutItem) return {};
    const auto next = itemAt(s.workoutItem->workoutOrder + 1, *s.workoutItem);
    if (!next) return {};
    const auto sets = next->returnSequentialSets();
    if (sets.empty()) return {};
    const int index = next->returnLatestSequentialSetIndex();
    const ExerciseStandardSet &set = *sets[std::size_t(std::clamp(index, 0, int(sets.size()) - 1))];
    if (!set.workoutExercise) return {};
    const auto entry = set.workoutExercise->exerciseItem();
    return entry ? entry->name : QString();
}

// --- Moving between sets and items ---

void SetEntryPageCubit::nextSet() {
    const auto &s = state();
    if (s.currentSetIndex < s.totalSets - 1) {
        haptics().lightImpact();
        const int index = s.currentSetIndex + 1;
        emit(state().copyWith({.currentSetIndex = index}));
        if (index < int(state().sequentialSets.size())) {
            const auto &set = *state().sequentialSets[std::size_t(index)];
            if (auto exercise = exerciseOfSet(state().workoutItem, set)) loadCurrentExerciseAnimation(exercise);
        }
        if (index == state().totalSets - 1 && state().workoutItem) preloadNextExerciseVideo(*state().workoutItem);
        return;
    }
    if (s.hasNextExercise) {
        haptics().heavyImpact();
        if (s.workoutItem) {
            if (auto next = itemAt(s.workoutItem->workoutOrder + 1, *s.workoutItem)) loadCurrentWorkoutItem(next);
        }
    }
}

void SetEntryPageCubit::setCurrentSetIndex(int index) {
    if (index < 0) return;
    if (index >= state().totalSets) {
        nextSet();
        return;
    }
    emit(state().copyWith({.currentSetIndex = index}));
    if (index < int(state().sequentialSets.size())) {
        const auto &set = *state().sequentialSets[std::size_t(index)];
        if (auto exercise = exerciseOfSet(state().workoutItem, set)) loadCurrentExerciseAnimation(exercise);
    }
}

void SetEntryPageCubit::nextExercise() {
    const auto &s = state();
    if (!s.hasNextExercise || !s.workoutItem) return;
    if (auto next = itemAt(s.workoutItem->workoutOrder + 1, *s.workoutItem)) loadCurrentWorkoutItem(next);
}

void SetEntryPageCubit::previousExercise() {
    const auto &s = state();
    if (!s.hasPreviousExercise || !s.workoutItem) return;
    if (auto previous = itemAt(s.workoutItem->workoutOrder - 1, *s.workoutItem)) loadCurrentWorkoutItem(previous);
}

void SetEntryPageCubit::setCurrentExercise(std::shared_ptr<WorkoutItem> exercise) {
    loadCurrentWorkoutItem(exercise, 0);
}

// --- Logging ---

void SetEntryPageCubit::logSetAction(ExerciseStandardSetPtr set, bool fromSwipe) {
    if (!set || isClosed()) return;
    if (services_.workoutPage) {
        // Flips the logged mark before its first wait; the rest runs on.
        services_.workoutPage->logSetAction(set, state().isSuperSet ? asSuperSet(state().workoutItem) : nullptr);
    }
    emit(state().copyWith({.forceLoadCount = state().forceLoadCount + 1}));
    if (!set->setLogged) return;
    if (fromSwipe) {
        setCurrentSetIndex(state().currentSetIndex + 1);
        return;
    }
    nextSetStep_ = scheduler().schedule(kNextSetDelay, [this] {
        if (!isClosed()) nextSet();
    });
}

// --- Saving ---

void SetEntryPageCubit::saveAndUpdate() {
    if (isClosed()) return;
    if (services_.saveSession) services_.saveSession();
    const auto item = state().workoutItem;
    if (!item) return;
    // The cards: warm-up and working sets (drop sets belong to their set).
    const auto sets = item->returnSequentialSets();
    const int count = int(sets.size());
    const int index = count == 0 ? 0 : std::min(state().currentSetIndex, count - 1);
    emit(state().copyWith({.sequentialSets = sets,
                           .currentSetIndex = index,
                           .totalSets = count,
                           .hasPreviousExercise = item->workoutOrder > 0,
                           .hasNextExercise = item->workout != nullptr && item->workoutOrder < itemsInWorkout(*item) - 1,
                           .isSuperSet = asSuperSet(item) != nullptr,
                           .forceLoadCount = state().forceLoadCount + 1}));
    if (services_.refreshWorkoutList) services_.refreshWorkoutList();
    saveWorkout();
}

void SetEntryPageCubit::saveWorkout() {
    const auto &item = state().workoutItem;
    if (!item || !item->workout || !services_.workoutPlanService) return;
    services_.workoutPlanService->saveWorkoutAppropriately(unownedWorkout(item->workout), state().workoutSessionItem);
}

bool SetEntryPageCubit::isPastWorkout() const {
    const auto &item = state().workoutItem;
    return item && item->workout && item->workout->isPastWorkout;
}

// --- Editing the sets ---

void SetEntryPageCubit::addWarmupSet() {
    const auto item = state().workoutItem;
    if (!item || isClosed()) return;
    item->addSet(services_.exerciseLogService, isPastWorkout(), state().workoutSessionItem.get(), true);
    saveAndUpdate();
}

void SetEntryPageCubit::addWorkingSet() {
    const auto item = state().workoutItem;
    if (!item || isClosed()) return;
    item->addSet(services_.exerciseLogService, isPastWorkout(), state().workoutSessionItem.get(), false);
    saveAndUpdate();
}

void SetEntryPageCubit::addDropSet(bool isWarmupSet, ExerciseStandardSetPtr set) {
    const auto item = state().workoutItem;
    if (!item || !set || isClosed()) return;
    item->addDropSet(services_.exerciseLogService, isWarmupSet, isPastWorkout(), set, state().workoutSessionItem.get());
    saveAndUpdate();
}

void SetEntryPageCubit::duplicateSet(bool isWarmupSet, ExerciseStandardSetPtr set) {
    const auto item = state().workoutItem;
    if (!item || !set || isClosed()) return;
    item->duplicateSet(services_.exerciseLogService, isWarmupSet, isPastWorkout(), set,
                       state().workoutSessionItem.get());
    saveAndUpdate();
}

QCoro::Task<bool> SetEntryPageCubit::deleteSet(ExerciseStandardSetPtr set) {
    return deleteAfterConfirmation(QPointer<SetEntryPageCubit>(this), services_.alert, std::move(set));
}

QCoro::Task<bool> SetEntryPageCubit::deleteAfterConfirmation(QPointer<SetEntryPageCubit> self, AlertProtocol *alert,
                                                             ExerciseStandardSetPtr set) {
    if (!alert || !set) co_return false;
    const AppLocalizations &l = Translations();
    std::vector<AlertButton> buttons{AlertButton{l.cancel(), AlertButtonType::cancel},
                                     AlertButton{l.delete_(), AlertButtonType::confirm}};
    const QString title = l.delete_set();
    const std::optional<QString> message = l.delete_set_confirmation_message();
    const bool confirmed = co_await alert->showAlertWithConfirmation(std::move(buttons), title, message);
    if (!confirmed || !self || self->isClosed()) co_return false;
    const auto item = self->state().workoutItem;
    if (!item) co_return false;
    item->deleteSet(self->services_.exerciseLogService, set->warmupSet, self->isPastWorkout(), set,
                    self->state().workoutSessionItem.get());
    self->saveAndUpdate();
    co_return true;
}

// --- History view ---

void SetEntryPageCubit::toggleHistoryView() {
    if (isClosed()) return;
    const bool toggled = !state().historyViewToggled;
    emit(state().copyWith({.historyViewToggled = toggled}));
    SharedPrefs &prefs = services_.prefs ? *services_.prefs : sharedPrefs();
    prefs.setBool(QLatin1String(kSetEntryHistoryViewToggledKey), toggled);
}

// --- Buttons ---

std::shared_ptr<const ExerciseItem> SetEntryPageCubit::informationEntryOf(const SetEntryPageState &s) {
    if (!s.currentExercise) return nullptr;
    auto entry = s.currentExercise->exerciseItem();
    return entry && !entry->isCustomExercise() ? entry : nullptr;
}

QString SetEntryPageCubit::exerciseNameOf(const SetEntryPageState &s) {
    const auto entry = s.currentExercise ? s.currentExercise->exerciseItem() : nullptr;
    return entry ? entry->name : QString();
}

void SetEntryPageCubit::openExerciseDescription() {
    if (isClosed() || !services_.navigator) return;
    if (auto entry = informationEntryOf(state())) services_.navigator->pushExerciseDescription(entry);
}

void SetEntryPageCubit::openAddSetOptions() {
    if (isClosed() || !services_.navigator) return;
    QPointer<SetEntryPageCubit> self(this);
    SetEntryNavigatorProtocol::AddSetOptions options;
    options.currentSet = currentSet();
    options.onAddWarmupSetPressed = [self] {
        if (self) self->addWarmupSet();
    };
    options.onAddWorkingSetPressed = [self] {
        if (self) self->addWorkingSet();
    };
    options.onAddDropSetPressed = [self, set = options.currentSet] {
        if (self && set) self->addDropSet(set->warmupSet, set);
    };
    options.onAddNotesPressed = [self] {
        if (!self || self->isClosed() || !self->state().currentExercise) return;
        runGuarded(self.data(), QStringLiteral("SetEntryPageCubit.addNotes"), &SetEntryPageCubit::addNotes,
                   self->state().currentExercise);
    };
    services_.navigator->pushAddSetOptions(std::move(options));
}

GuardedTask SetEntryPageCubit::addNotes(std::shared_ptr<WorkoutExercise> exercise) {
    SetEntryNavigatorProtocol *navigator = services_.navigator;
    if (!navigator) co_return;
    co_await navigator->pushExerciseNotes(std::move(exercise));
    if (!isClosed()) saveAndUpdate();  // the page shows the new notes
}

IconGlyph SetEntryPageCubit::previousIcon(bool rightToLeft) const {
    // keyboard_double_arrow_left / _right
    return IconFonts::icon(IconStyle::material, rightToLeft ? 0xEAC9 : 0xEAC3, 24);
}

IconGlyph SetEntryPageCubit::nextIcon(bool rightToLeft) const {
    return IconFonts::icon(IconStyle::material, rightToLeft ? 0xEAC3 : 0xEAC9, 24);
}

QColor SetEntryPageCubit::buttonColor() const { return SetEntryColors::mutedTone(); }

IconGlyph SetEntryPageCubit::addIcon() const { return IconFonts::icon(IconStyle::material, 0xE145, 24); }

IconGlyph SetEntryPageCubit::informationIcon() const { return IconFonts::icon(IconStyle::material, 0xE88F, 24); }

IconGlyph SetEntryPageCubit::historyIcon() const { return IconFonts::icon(IconStyle::material, 0xE889, 24); }

// --- Reactions ---

void SetEntryPageCubit::onWorkoutKeyboardChange(bool isOpen) {
    if (isClosed() || isOpen == state().isKeyboardOpen) return;
    emit(state().copyWith({.isKeyboardOpen = isOpen}));
    if (isOpen) return;
    // Closing the keyboard saves the workout, not the running session. Each
    // logged set closes it: the save follows a moment later, once for a run
    // of sets, so the tap's frame does not wait for it.
    emit(state().copyWith({.forceLoadCount = state().forceLoadCount + 1}));
    if (services_.refreshWorkoutList) services_.refreshWorkoutList();
    saveWorkoutSoon();
}

void SetEntryPageCubit::saveWorkoutSoon() {
    if (pendingSave_ && pendingSave_->isActive()) return;
    pendingSave_ = scheduler().schedule(kKeyboardSaveDelay, [this] {
        if (!isClosed()) saveWorkout();
    });
}

void SetEntryPageCubit::workoutPlanServiceListener() {
    if (isClosed()) return;
    const auto item = state().workoutItem;
    if (!item) return;
    if (asSuperSet(item)) {
        if (!item->workout) return;
        const auto &items = item->workout->workoutItems();
        if (std::ranges::find(items, item) != items.end()) return;
        // The superset left its workout: close this page's own route once the
        // frame is done (not whatever route happens to be on top).
        QPointer<SetEntryPageCubit> self(this);
        services_.frames->addPostFrameCallback([self] {
            if (self && !self->isClosed() && self->services_.closePage) self->services_.closePage();
        });
        return;
    }
    // Reloads the item now shown, not the one the page was opened with.
    loadCurrentWorkoutItem(item);
    saveAndUpdate();
}

}  // namespace korvella
