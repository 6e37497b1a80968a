#pragma once

// The exercises page's state holder: the exercises picked so far, handing
// them to the workout plan service by the page's mode ("Done"), the swap of
// one workout exercise, and what the content page and the picked-exercises
// panel show. Lives as long as the page.

#include "core/async.h"
#include "core/cubit.h"
#include "features/exercises/cubit/exercises_page/exercises_page_state.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AlertProtocol;
class AnalyticsServiceProtocol;
class ExercisesPageNavigatorProtocol;
class FrameScheduler;
class Haptics;
class MuscleSelectorCubit;
class WorkoutPlanServiceProtocol;

class ExercisesPageCubit : public Cubit<ExercisesPageState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercises page")
    KORVELLA_STATE_PROPERTY(int, selectedCount, int(s.selectedExercises.size()))
    // The picked exercises' ids, in picking order.
    KORVELLA_STATE_PROPERTY(QStringList, selectedIds, selectedIdsOf(s))
    // The panel's chips in picking order: {"id", "name", "muscles" (the
    // primary groups without `custom`, as SplitCategory names)}.
    KORVELLA_STATE_PROPERTY(QVariantList, selectedChips, selectedChipsOf(s))
    // Room above the content for the train hub's tab bar; less in a picker.
    KORVELLA_STATE_PROPERTY(int, topInset, s.params && s.params->isPicker ? 60 : 130)
    // "1 Selected", "N Selected" (N formatted).
    KORVELLA_STATE_PROPERTY(QString, countText, countTextOf(s))
    // The mode's label ("Add Exercises", "Add Super Set", "Swap Exercise").
    KORVELLA_STATE_PROPERTY(QString, modeLabel, modeLabelOf(s))
    // The heading: only in a picker.
    KORVELLA_STATE_PROPERTY(bool, showsHeading, s.params && s.params->isPicker)
    // The swap card: in a picker asked to preview the exercise being swapped.
    KORVELLA_STATE_PROPERTY(bool, showsSwapCard, hasSwapCard(s))
    // The swap card's text: the exercise's name, or its id when the name is blank.
    KORVELLA_STATE_PROPERTY(QString, swapCardText, swapCardTextOf(s))
    KORVELLA_STATE_PROPERTY(bool, isSwapMode, s.params && s.params->mode == ExerciseMode::swap_exercise)
    // The panel shows while something is picked and no detail page is open.
    KORVELLA_STATE_PROPERTY(bool, overlayShown, isOverlayShown(s))
    // "Done" needs 2 picks in add_superset mode.
    KORVELLA_STATE_PROPERTY(bool, doneEnabled, isDoneEnabled(s))
    // The space under the button bar: 120 while nothing is picked, else 220.
    KORVELLA_STATE_PROPERTY(int, bottomSpace, s.selectedExercises.empty() ? 120 : 220)

public:
    struct Services {
        AlertProtocol &alert;
        WorkoutPlanServiceProtocol &plans;
        AnalyticsServiceProtocol &analytics;
        ExercisesPageNavigatorProtocol &navigator;
        Haptics *haptics = nullptr;        // required
        FrameScheduler *frames = nullptr;  // a QtFrameScheduler when null
    };
    ExercisesPageCubit(Services services, std::shared_ptr<const ExercisePageParams> params, QObject *parent = nullptr);
    ~ExercisesPageCubit() override;

    void collectExercise(std::shared_ptr<ExerciseItem> exercise);
    // Drops every picked exercise with the same id.
    void removeExercise(const std::shared_ptr<ExerciseItem> &exercise);
    Q_INVOKABLE void removeExercise(const QString &id);
    Q_INVOKABLE void clearAllExercises();
    // Starts the plan service's operation of the mode with the picks, in
    // picking order; false (and nothing started) when it has no workout to
    // change.
    bool addExercisesToWorkout();
    // "Done" on the panel (see the source for the steps by route).
    Q_INVOKABLE void done();
    // Asks to confirm, then replaces the exercise being swapped. True when
    // the replacement happened; false when cancelled or when nothing was
    // replaced (the error alert shows then).
    QCoro::Task<bool> swapExercise(std::shared_ptr<ExerciseItem> replacement);
    // A row's swap button: swapExercise, then back to the workout page or the
    // superset editor when it replaced the exercise.
    void swapTapped(std::shared_ptr<ExerciseItem> replacement);
    Q_INVOKABLE void toggleMuscleViewPerspective();
    void setMuscleSelector(MuscleSelectorCubit *figure);
    // The route the user is on (the app's navigation holder's current route).
    Q_INVOKABLE void setCurrentRoute(const QString &route);

    // How far the button bar is shifted right for the hub's page position:
    // (2 - position) x 300 in the tab, none in a picker.
    Q_INVOKABLE double barShift(double pagePosition) const;

    // Whether the mode's operation has a workout to change.
    bool hasTargetWorkout() const;

    static QStringList selectedIdsOf(const ExercisesPageState &s);
    static QVariantList selectedChipsOf(const ExercisesPageState &s);
    static QString countTextOf(const ExercisesPageState &s);
    static QString modeLabelOf(const ExercisesPageState &s);
    static bool hasSwapCard(const ExercisesPageState &s);
    static QString swapCardTextOf(const ExercisesPageState &s);
    static bool isOverlayShown(const ExercisesPageState &s);
    static bool isDoneEnabled(const ExercisesPageState &s);

Q_SIGNALS:
    // After the frame that shows a new chip: the chip line scrolls to its end.
    void scrollChipsToEnd();

private:
    GuardedTask runDone();
    GuardedTask runSwapTapped(std::shared_ptr<ExerciseItem> replacement);
    void navigateAfterDone();
    Haptics &haptics() const;

    Services services_;
    FrameScheduler *frames_;
    std::unique_ptr<FrameScheduler> ownFrames_;
    QPointer<MuscleSelectorCubit> figure_;
};

}  // namespace korvella
