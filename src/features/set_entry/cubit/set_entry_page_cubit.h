#pragma once

// The state holder of the set entry page: one workout item (an exercise or a
// superset) logged set by set. It orders the item's sets as they are
// performed, tracks the set on top and the exercise shown, steps between sets
// and between the workout's items, edits the item's sets, hands a set to the
// Workout tab's holder to be logged, and after every change saves the running
// session and the workout and refreshes the workout list.
//
// Every operation is virtual: the set-card demonstration uses a holder over a
// fixed state whose operations do nothing (FixedSetEntryPageCubit).

#include "core/change_notifier.h"
#include "core/async.h"
#include "core/cubit.h"
#include "features/set_entry/cubit/set_entry_page_state.h"
#include "ui/icons/icon_fonts.h"

#include <qcoro/qcorotask.h>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class AlertProtocol;
class Clock;
class ExerciseLogServiceProtocol;
class ExerciseVideoQueue;
class FrameScheduler;
class Haptics;
class ScheduledTask;
class Scheduler;
class ExerciseItem;
class SetEntryNavigatorProtocol;
class SetLoggingProtocol;
class SharedPrefs;
class WorkoutKeyboardCubit;
class WorkoutPlanServiceProtocol;

// The preference that remembers whether the history card shows in place of
// the video, for every later set entry page.
inline constexpr const char *kSetEntryHistoryViewToggledKey = "SetEntryHistoryViewToggled";

class SetEntryPageCubit : public Cubit<SetEntryPageState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the set entry page")
    KORVELLA_STATE_PROPERTY(int, currentSetIndex, s.currentSetIndex)
    KORVELLA_STATE_PROPERTY(int, totalSets, s.totalSets)
    KORVELLA_STATE_PROPERTY(bool, hasPreviousExercise, s.hasPreviousExercise)
    KORVELLA_STATE_PROPERTY(bool, hasNextExercise, s.hasNextExercise)
    KORVELLA_STATE_PROPERTY(bool, isSuperSet, s.isSuperSet)
    KORVELLA_STATE_PROPERTY(bool, isKeyboardOpen, s.isKeyboardOpen)
    KORVELLA_STATE_PROPERTY(int, forceLoadCount, s.forceLoadCount)
    KORVELLA_STATE_PROPERTY(bool, historyViewToggled, s.historyViewToggled)
    // The top bar's side buttons: the information button for a catalogue
    // exercise that is not a custom one, the history button; both only while
    // the keyboard is closed.
    KORVELLA_STATE_PROPERTY(bool, showInformationButton, !s.isKeyboardOpen && informationEntryOf(s) != nullptr)
    KORVELLA_STATE_PROPERTY(bool, showHistoryButton, !s.isKeyboardOpen)
    // The shown exercise's catalogue name; empty without an entry.
    KORVELLA_STATE_PROPERTY(QString, exerciseName, exerciseNameOf(s))
    // The buttons' background: a muted tone of the page's colour.
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)

public:
    // From the keyboard's closing to the workout's save.
    static constexpr std::chrono::milliseconds kKeyboardSaveDelay{500};
    // Shared, all outliving the holder; the ones marked so may be empty.
    struct Services {
        AlertProtocol *alert = nullptr;
        ExerciseLogServiceProtocol *exerciseLogService = nullptr;
        WorkoutKeyboardCubit *keyboard = nullptr;
        WorkoutPlanServiceProtocol *workoutPlanService = nullptr;
        // The Workout tab's holder, which logs sets; null in the summary
        // modes, where logging changes no set.
        SetLoggingProtocol *workoutPage = nullptr;
        // The running session: brings its snapshot, Live Activity and watch
        // up to date (may be empty), and whether one runs (none when empty).
        std::function<void()> saveSession;
        std::function<bool()> isSessionActive;
        // Refreshes the workout list the page was opened from; may be empty.
        std::function<void()> refreshWorkoutList;
        // Closes this page's own route; may be empty.
        std::function<void()> closePage;
        ExerciseVideoQueue *videoCache = nullptr;  // may be null: nothing is preloaded
        SharedPrefs *prefs = nullptr;              // sharedPrefs() when null
        Haptics *haptics = nullptr;                // required
        Scheduler *scheduler = nullptr;            // appScheduler() when null
        FrameScheduler *frames = nullptr;          // a QtFrameScheduler when null
        SetEntryNavigatorProtocol *navigator = nullptr;  // may be null: the buttons open nothing
    };

    // Opens `item` at its first set not yet logged.
    SetEntryPageCubit(Services services, std::shared_ptr<WorkoutItem> item,
                      std::shared_ptr<WorkoutSessionItem> session, WorkoutViewMode mode, QObject *parent = nullptr);
    ~SetEntryPageCubit() override;

    // sequentialSets[currentSetIndex]; null when there are none.
    virtual ExerciseStandardSetPtr currentSet() const;
    // The catalogue name of the exercise that the next item opens at; empty
    // when there is no next item with sets.
    virtual QString getNextExerciseName() const;

    Q_INVOKABLE virtual void setCurrentSetIndex(int index);
    Q_INVOKABLE virtual void nextSet();
    Q_INVOKABLE virtual void nextExercise();
    Q_INVOKABLE virtual void previousExercise();
    // Loads `exercise` at its first set (after a shuffle put it in place).
    virtual void setCurrentExercise(std::shared_ptr<WorkoutItem> exercise);

    // Hands the set to the Workout tab's holder (not awaited), then steps
    // on when it is now logged: at once after a swipe, else 400 ms later.
    virtual void logSetAction(ExerciseStandardSetPtr set, bool fromSwipe = false);

    Q_INVOKABLE virtual void addWarmupSet();
    Q_INVOKABLE virtual void addWorkingSet();
    virtual void addDropSet(bool isWarmupSet, ExerciseStandardSetPtr set);
    virtual void duplicateSet(bool isWarmupSet, ExerciseStandardSetPtr set);
    // Asks first; true when the user confirmed and the set was deleted.
    virtual QCoro::Task<bool> deleteSet(ExerciseStandardSetPtr set);

    Q_INVOKABLE virtual void toggleHistoryView();
    Q_INVOKABLE virtual void saveAndUpdate();

    // The information button: the shown exercise's description.
    Q_INVOKABLE virtual void openExerciseDescription();
    // The add button: the add-set sheet over the current set. Its note action
    // waits for the notes sheet to close, then saves and updates.
    Q_INVOKABLE virtual void openAddSetOptions();

    // The buttons' icons; the arrows point back and forward in the layout's
    // direction.
    Q_INVOKABLE korvella::IconGlyph previousIcon(bool rightToLeft) const;
    Q_INVOKABLE korvella::IconGlyph nextIcon(bool rightToLeft) const;
    Q_INVOKABLE korvella::IconGlyph addIcon() const;
    Q_INVOKABLE korvella::IconGlyph informationIcon() const;
    Q_INVOKABLE korvella::IconGlyph historyIcon() const;
    QColor buttonColor() const;

protected:
    // A holder over a fixed state: no services, no subscriptions.
    explicit SetEntryPageCubit(SetEntryPageState fixed, QObject *parent = nullptr);
    void onClose() override;

private:
    void loadCurrentWorkoutItem(const std::shared_ptr<WorkoutItem> &item, std::optional<int> indexOverride = {});
    void loadCurrentExerciseAnimation(const std::shared_ptr<WorkoutExercise> &exercise);
    void preloadNextExerciseVideo(const WorkoutItem &item);
    void onWorkoutKeyboardChange(bool isOpen);
    void workoutPlanServiceListener();
    void saveWorkout();
    // saveWorkout() after kKeyboardSaveDelay, once for the calls meanwhile.
    void saveWorkoutSoon();
    bool isPastWorkout() const;
    // The item at `order` in the workout of `item`; null when there is none.
    static std::shared_ptr<WorkoutItem> itemAt(int order, const WorkoutItem &item);
    static std::shared_ptr<const ExerciseItem> informationEntryOf(const SetEntryPageState &s);
    static QString exerciseNameOf(const SetEntryPageState &s);
    GuardedTask addNotes(std::shared_ptr<WorkoutExercise> exercise);
    static QCoro::Task<bool> deleteAfterConfirmation(QPointer<SetEntryPageCubit> self, AlertProtocol *alert,
                                                     ExerciseStandardSetPtr set);
    Haptics &haptics() const;
    Scheduler &scheduler() const;

    Services services_;
    QMetaObject::Connection planListener_;
    QMetaObject::Connection keyboardSubscription_;
    std::unique_ptr<ScheduledTask> nextSetStep_;
    std::unique_ptr<ScheduledTask> pendingSave_;
    std::unique_ptr<FrameScheduler> ownFrames_;
};

// The set-card demonstration's holder: a fixed state, every operation does
// nothing. It names no current set and no next exercise: whoever asks for
// either checks for none.
class FixedSetEntryPageCubit : public SetEntryPageCubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the demonstration that shows it")

public:
    explicit FixedSetEntryPageCubit(SetEntryPageState fixed, QObject *parent = nullptr)
        : SetEntryPageCubit(std::move(fixed), parent) {}

    ExerciseStandardSetPtr currentSet() const override { return nullptr; }
    QString getNextExerciseName() const override { return {}; }

    // The demonstration changed one of the state's sets in place (a card's
    // logged mark): the listeners read the sets again, as after every
    // in-place edit of the sets.
    void setsChangedInPlace() { emit(state().copyWith({.forceLoadCount = state().forceLoadCount + 1})); }

    void setCurrentSetIndex(int) override {}
    void nextSet() override {}
    void nextExercise() override {}
    void previousExercise() override {}
    void setCurrentExercise(std::shared_ptr<WorkoutItem>) override {}
    void logSetAction(ExerciseStandardSetPtr, bool) override {}
    void addWarmupSet() override {}
    void addWorkingSet() override {}
    void addDropSet(bool, ExerciseStandardSetPtr) override {}
    void duplicateSet(bool, ExerciseStandardSetPtr) override {}
    QCoro::Task<bool> deleteSet(ExerciseStandardSetPtr) override { co_return false; }
    void toggleHistoryView() override {}
    void saveAndUpdate() override {}
    void openExerciseDescription() override {}
    void openAddSetOptions() override {}
};

}  // namespace korvella
