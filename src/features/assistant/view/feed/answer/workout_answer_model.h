#pragma once

// The coach's workout answer: the coach's text (or, for an empty text, the
// workout's explanation) in a bubble, the workout as its share card, and one
// button that puts the workout to use. A tap on the card does what the button
// does. An edited workout is saved at once as the plan's current workout; any
// other opens the destinations sheet (a one-off workout, the plan's current
// workout, a day of the plan, the saved workouts), whose rows close the coach
// and lead to where the workout now lives. A destination that cannot take
// the workout (no plan, no current workout, a running session for the rows
// that change the plan's workouts) says so in an alert, and the coach and the
// sheet stay open.

#include "domain/enums.h"
#include "core/async.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class AlertProtocol;
class CoachNavigationProtocol;
class CoachSessionProtocol;
class Haptics;
class ModalSheetPresenterProtocol;
class Workout;
class WorkoutPlanServiceProtocol;

// A view of the module to show the workout in, with its initial properties
// and the objects it needs kept alive as long as the answer is shown.
struct WorkoutCardView {
    QUrl source;
    QVariantMap properties;
    std::vector<std::unique_ptr<QObject>> owned;
};

class WorkoutAnswerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the host of the workout answer")
    Q_PROPERTY(QString bubbleText READ bubbleText CONSTANT)
    Q_PROPERTY(bool showsBubble READ showsBubble CONSTANT)
    // The explanation stands in for the text: its font size follows the text factor.
    Q_PROPERTY(bool bubbleIsExplanation READ bubbleIsExplanation CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY buttonTitleChanged)
    Q_PROPERTY(bool showsCheck READ showsCheck CONSTANT)
    Q_PROPERTY(bool buttonDisabled READ buttonDisabled CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)
    Q_PROPERTY(bool hasCard READ hasCard CONSTANT)
    Q_PROPERTY(QUrl cardSource READ cardSource CONSTANT)
    Q_PROPERTY(QVariantMap cardProperties READ cardProperties CONSTANT)
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY sheetOpenChanged)
    // The sheet's rows in order: {rowId, title, subtitle}.
    Q_PROPERTY(QVariantList sheetRows READ sheetRows NOTIFY sheetRowsChanged)
    // The entrance: the card after its delay (shimmer, fade, rise, growth a
    // little later), the button fading in after its own delay.
    Q_PROPERTY(int cardDelayMs READ cardDelayMs CONSTANT)
    Q_PROPERTY(int shimmerMs READ shimmerMs CONSTANT)
    Q_PROPERTY(int cardFadeMs READ cardFadeMs CONSTANT)
    Q_PROPERTY(int cardRiseMs READ cardRiseMs CONSTANT)
    Q_PROPERTY(double cardRiseFrom READ cardRiseFrom CONSTANT)
    Q_PROPERTY(int cardGrowDelayMs READ cardGrowDelayMs CONSTANT)
    Q_PROPERTY(double cardGrowFrom READ cardGrowFrom CONSTANT)
    Q_PROPERTY(int buttonDelayMs READ buttonDelayMs CONSTANT)
    Q_PROPERTY(int buttonFadeMs READ buttonFadeMs CONSTANT)

public:
    // The rows of the destinations sheet.
    static inline const QString kTemporaryRow = QStringLiteral("temporary_workout");
    static inline const QString kCurrentRow = QStringLiteral("current_workout");
    static inline const QString kPlanDayRow = QStringLiteral("plan_day");
    static inline const QString kSavedRow = QStringLiteral("saved_workouts");

    struct Answer {
        QString text;
        std::shared_ptr<Workout> workout;
        bool isEdit = false;
    };
    struct Services {
        WorkoutPlanServiceProtocol *plans = nullptr;    // required
        AlertProtocol *alert = nullptr;                 // required
        CoachNavigationProtocol *navigation = nullptr;  // required
        ModalSheetPresenterProtocol *sheets = nullptr;  // required for the sheet
        CoachSessionProtocol *session = nullptr;        // none: no session ever runs
        Haptics *haptics = nullptr;                     // required
        std::function<void()> deactivate;               // closes the coach
        std::function<bool()> inWorkoutModification;    // the coach's mode is workoutModification
        std::function<UnitSystem()> unitSystem;         // the current user's; metric when empty
        // The workout's share card; no card when empty.
        std::function<WorkoutCardView(std::shared_ptr<Workout>)> workoutCard;
    };

    WorkoutAnswerModel(Answer answer, Services services, QObject *parent = nullptr);
    ~WorkoutAnswerModel() override;

    QString bubbleText() const;
    bool showsBubble() const { return !bubbleText().isEmpty(); }
    bool bubbleIsExplanation() const { return answer_.text.isEmpty() && showsBubble(); }
    QString buttonTitle() const;
    bool showsCheck() const { return answer_.isEdit; }
    bool buttonDisabled() const;
    static IconGlyph checkIcon() { return IconFonts::icon(IconStyle::material, 0xE5CA, 20); }
    bool hasCard() const { return !card_.source.isEmpty(); }
    QUrl cardSource() const { return card_.source; }
    QVariantMap cardProperties() const { return card_.properties; }
    bool sheetOpen() const { return sheetOpen_; }
    QVariantList sheetRows() const { return sheetRows_; }

    static int cardDelayMs() { return 300; }
    static int shimmerMs() { return 1500; }
    static int cardFadeMs() { return 300; }
    static int cardRiseMs() { return 600; }
    static double cardRiseFrom() { return 10; }
    static int cardGrowDelayMs() { return 100; }
    static double cardGrowFrom() { return 0.95; }
    static int buttonDelayMs() { return 700; }
    static int buttonFadeMs() { return 500; }

    // The day the plan-day row adds to: positions 0 to 6 are Sunday to
    // Saturday; any other is Sunday.
    static WeekDay dayAtPosition(int position);

    // A tap on the card or on the button (the button's disabled look aside).
    Q_INVOKABLE void activate();
    // A row of the open sheet tapped.
    Q_INVOKABLE void choose(const QString &rowId);
    // The coach's mode changed: the button's title follows it.
    Q_INVOKABLE void refreshMode();
    // Closes the sheet through its route's navigator (anything with pop()).
    Q_INVOKABLE void popSheet(QObject *navigator);

Q_SIGNALS:
    void buttonTitleChanged();
    void sheetOpenChanged();
    void sheetRowsChanged();
    // The open sheet should close (it pops its own route).
    void sheetCloseRequested();

private:
    void saveEditedWorkout();
    GuardedTask openWorkoutOptions();
    GuardedTask saveToSavedWorkouts();
    QVariantList rowsFor() const;
    bool sessionRunning() const;
    // Alerts and gives false when the plan cannot take the workout.
    bool planHasCurrentWorkout();
    bool refuseDuringSession();
    void finish(const QStringList &routes, bool deactivateFirst);
    void closeSheet();
    UnitSystem unitSystem() const;
    Haptics &haptics() const;

    Answer answer_;
    Services services_;
    WorkoutCardView card_;
    bool workoutModification_ = false;
    bool sheetOpen_ = false;
    bool saving_ = false;
    QVariantList sheetRows_;
};

}  // namespace korvella
