#pragma once

// The day journal's state holder: which day the journal shows, that day's
// food log, targets and workouts, and the eating style's adjustment of the
// day's calorie target. It follows the user, nutrition and exercise log
// services and recomputes on each of their notifications. What the summary
// card and the calendar show is computed here too (day_journal_summary.h,
// week_calendar_model.h), so the views only lay it out.

#include "core/cubit.h"
#include "features/nutrition/cubit/day_journal/day_journal_state.h"
#include "features/nutrition/cubit/day_journal/day_journal_summary.h"
#include "features/nutrition/cubit/day_journal/week_calendar_model.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class Clock;
class DataAnalysisServiceProtocol;
class ExerciseLogServiceProtocol;
class NutritionServiceProtocol;
class UserService;

class DayJournalCubit : public Cubit<DayJournalState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the day journal's page")
    Q_PROPERTY(korvella::WeekCalendarModel *week READ week CONSTANT)
    // The screen's dark blue, the panel's (lightened by 0.1) and the meal
    // sections' (by 0.2).
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor CONSTANT)
    Q_PROPERTY(QColor sectionColor READ sectionColor CONSTANT)

    // What the day has eaten reads the day log, which the nutrition service
    // edits in place: the state before a change already holds the edited log,
    // so these notify when they differ from what they last showed.
    Q_PROPERTY(QString eatenText READ eatenText NOTIFY eatenTextChanged)
    Q_PROPERTY(QString carbsText READ carbsText NOTIFY carbsTextChanged)
    Q_PROPERTY(QString proteinText READ proteinText NOTIFY proteinTextChanged)
    Q_PROPERTY(QString fatText READ fatText NOTIFY fatTextChanged)
    Q_PROPERTY(double carbsProgress READ carbsProgress NOTIFY carbsProgressChanged)
    Q_PROPERTY(double proteinProgress READ proteinProgress NOTIFY proteinProgressChanged)
    Q_PROPERTY(double fatProgress READ fatProgress NOTIFY fatProgressChanged)

public:
    struct Services {
        // Null: burned calories are not known (counted 0, shown as a dash).
        const DataAnalysisServiceProtocol *dataAnalysis = nullptr;
        ExerciseLogServiceProtocol &logs;
        NutritionServiceProtocol &nutrition;
        UserService &users;
        // The app clock when null.
        const Clock *clock = nullptr;
    };

    explicit DayJournalCubit(Services services, QObject *parent = nullptr);
    ~DayJournalCubit() override;

    WeekCalendarModel *week() const { return week_; }
    static QColor backgroundColor() { return QColor(0x2D, 0x2D, 0x68); }
    static QColor panelColor();
    static QColor sectionColor();
    // What the summary card shows for the current state.
    DayJournalSummary summary() const { return summaryIn(state()); }
    bool burnedCaloriesKnown() const { return burnedKnown_; }

    QString eatenText() const { return summary().eatenText; }
    QString carbsText() const { return summary().carbs.amountText; }
    QString proteinText() const { return summary().protein.amountText; }
    QString fatText() const { return summary().fat.amountText; }
    double carbsProgress() const { return summary().carbs.progress; }
    double proteinProgress() const { return summary().protein.progress; }
    double fatProgress() const { return summary().fat.progress; }

Q_SIGNALS:
    void eatenTextChanged();
    void carbsTextChanged();
    void proteinTextChanged();
    void fatTextChanged();
    void carbsProgressChanged();
    void proteinProgressChanged();
    void fatProgressChanged();

public:

    Q_INVOKABLE void loadData();
    void onPageChange(const QDateTime &day);
    void onDaySelected(const QDateTime &day);
    void getThreeWeeksData();
    void loadGoals();
    static bool compareDate(const QDateTime &a, const QDateTime &b);
    Q_INVOKABLE void refreshFoodLogs();
    Q_INVOKABLE void setTakingHeaderScreenshot(bool value);

    // The calendar's controls: a tapped day, and a swipe of `weeks` weeks
    // (the day at the same place of the new week becomes the page).
    Q_INVOKABLE void selectCalendarDay(int index);
    Q_INVOKABLE void swipeWeeks(int weeks);

    KORVELLA_STATE_TEXT_PROPERTY(QString, title, summaryIn(s).title)
    KORVELLA_STATE_TEXT_PROPERTY(QString, targetText, summaryIn(s).targetText)
    KORVELLA_STATE_TEXT_PROPERTY(QString, workoutText, summaryIn(s).workoutText)
    KORVELLA_STATE_TEXT_PROPERTY(QString, remainingText, summaryIn(s).remainingText)
    KORVELLA_STATE_PROPERTY(bool, showsWorkout, s.includeWorkoutCalories)
    KORVELLA_STATE_PROPERTY(bool, remainingNegative, summaryIn(s).remainingNegative)
    KORVELLA_STATE_PROPERTY(bool, showsDayType, summaryIn(s).showsDayType)
    KORVELLA_STATE_PROPERTY(QString, dayTypeText, summaryIn(s).dayTypeText)
    KORVELLA_STATE_PROPERTY(bool, isFastingDay, s.isFastingDay)
    KORVELLA_STATE_PROPERTY(bool, takingHeaderScreenshot, s.takingHeaderScreenshot)
    KORVELLA_STATE_PROPERTY(double, cardHeight, s.takingHeaderScreenshot ? 250.0 : 220.0)
    KORVELLA_STATE_PROPERTY(int, refreshToken, s.refreshToken)
    // The fasting timer's place above the card: a plan whose eating style is
    // not the standard one.
    KORVELLA_STATE_PROPERTY(bool, showsFastingTimer, hasEatingStyle(s))

protected:
    void onClose() override;
    void stateChanged(const DayJournalState &before, const DayJournalState &after) override;

private:
    DayJournalSummary summaryIn(const DayJournalState &s) const;
    // Signals each eaten figure that differs from the one last shown.
    void notifyEatenFigures();
    static bool hasEatingStyle(const DayJournalState &s);
    QDateTime now() const;
    double burnedFor(const DayJournalState::SessionList &sessions);

    Services services_;
    WeekCalendarModel *week_ = nullptr;
    bool burnedKnown_ = true;
    bool loggedBurnedUnknown_ = false;
    std::vector<QMetaObject::Connection> listeners_;
    DayJournalSummary shownEaten_;
};

}  // namespace korvella
