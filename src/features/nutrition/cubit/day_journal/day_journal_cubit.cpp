#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"

#include "core/clock.h"
#include "core/display_helpers.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "features/nutrition/cubit/day_journal/week_calendar_model.h"
#include "l10n/translations.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/nutrition/diet_compliance_service.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"

#include <QTime>

#include <cmath>
#include <exception>

#include <utility>

namespace korvella {

namespace {

constexpr qint64 kWeekSeconds = 604800;

QDateTime midnightOf(const QDateTime &day) { return QDateTime(day.date(), QTime(0, 0)); }

NutritionPlanPtr planOf(const UserService &users) {
    const auto user = users.currentUser();
    return user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
}

// A whole number of kilocalories as the day-type labels write it: no
// decimals, the minus sign kept.
QString noDecimals(double value) { return QString::number(std::llround(value)); }

DayJournalState startState(const QDateTime &now, NutritionPlanPtr plan) {
    DayJournalState s;
    s.currentSelectedDay = now;
    s.currentCalendarPage = now;
    s.currentNutritionPlan = std::move(plan);
    return s;
}

}  // namespace

DayJournalCubit::DayJournalCubit(Services services, QObject *parent)
    : Cubit(startState(services.clock ? services.clock->now() : appClock().now(), planOf(services.users)), parent),
      services_(services),
      week_(new WeekCalendarModel(this)) {
    burnedKnown_ = services_.dataAnalysis != nullptr;
    shownEaten_ = summary();
    week_->update(state(), now().date(), services_.users.firstDayOfWeek());
    // The calendar's title and day numbers are written in the app's language.
    onLanguageChange([this] {
        week_->update(state(), now().date(), services_.users.firstDayOfWeek());
        notifyEatenFigures();
    });
    onPageChange(now());
    onDaySelected(state().currentSelectedDay);
    listeners_.push_back(connect(&services_.users, &UserServiceProtocol::changed, this, [this] { loadData(); }));
    listeners_.push_back(connect(&services_.nutrition, &NutritionServiceProtocol::changed, this, [this] { loadData(); }));
    listeners_.push_back(connect(&services_.logs, &ExerciseLogServiceProtocol::changed, this, [this] { loadData(); }));
    loadData();
}

DayJournalCubit::~DayJournalCubit() { close(); }

void DayJournalCubit::onClose() {
    for (const auto &c : listeners_) disconnect(c);
    listeners_.clear();
}

QDateTime DayJournalCubit::now() const { return services_.clock ? services_.clock->now() : appClock().now(); }

bool DayJournalCubit::compareDate(const QDateTime &a, const QDateTime &b) { return korvella::compareDate(a, b); }

void DayJournalCubit::loadData() {
    if (isClosed()) return;
    const QDateTime current = now();
    const QDateTime selected = state().currentSelectedDay;
    // Yesterday is the calendar day before today (not the day of now minus
    // 24 hours, which after a short night is the day before yesterday).
    if (!compareDate(selected, current) && selected.date() == current.date().addDays(-1)) {
        onDaySelected(current);
        return;
    }
    onPageChange(selected);
}

void DayJournalCubit::onPageChange(const QDateTime &day) {
    if (isClosed()) return;
    emit(state().copyWith({.currentCalendarPage = midnightOf(day)}));
    getThreeWeeksData();
    loadGoals();
}

double DayJournalCubit::burnedFor(const DayJournalState::SessionList &sessions) {
    if (!services_.dataAnalysis) {
        if (!loggedBurnedUnknown_) {
            loggedBurnedUnknown_ = true;
            KorvellaLogger::log(QStringLiteral("DayJournalCubit: no data analysis service, burned calories count 0"),
                                EKorvellaLoggerLevels::warning);
        }
        return 0;
    }
    try {
        const double value =
            services_.dataAnalysis->calculateCaloriesBurnedForWorkoutSessions(services_.users.currentUser(), sessions).value;
        burnedKnown_ = true;
        return value;
    } catch (const std::exception &e) {
        burnedKnown_ = false;
        if (!loggedBurnedUnknown_) {
            loggedBurnedUnknown_ = true;
            KorvellaLogger::log(QStringLiteral("DayJournalCubit.onDaySelected: burned calories count 0"),
                                EKorvellaLoggerLevels::warning, QString::fromUtf8(e.what()));
        }
        return 0;
    }
}

void DayJournalCubit::onDaySelected(const QDateTime &day) {
    if (isClosed()) return;
    const QDateTime selected = midnightOf(day);
    DayJournalState::SessionList sessions = services_.logs.returnWorkoutSessionsBetween(
        DateTimeExtension::endOfDay(selected), DateTimeExtension::startOfDay(selected));
    const double burned = burnedFor(sessions);
    emit(state().copyWith({.currentSelectedDay = selected,
                           .currentCalendarPage = selected,
                           .caloriesBurned = burned,
                           .todaysWorkoutSessions = std::move(sessions)}));
    loadGoals();
}

void DayJournalCubit::getThreeWeeksData() {
    if (isClosed()) return;
    const QDateTime page = state().currentCalendarPage;
    DayJournalState::DayLogList logs;
    try {
        logs = services_.nutrition.returnNutritionDayLogsBetween(page.addSecs(kWeekSeconds), page.addSecs(-kWeekSeconds));
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("DayJournalCubit.getThreeWeeksData"), EKorvellaLoggerLevels::error,
                            QString::fromUtf8(e.what()));
    }
    emit(state().copyWith({.threeWeekNutritionDayLogs = std::move(logs)}));
}

void DayJournalCubit::loadGoals() {
    if (isClosed()) return;
    const DayJournalState &s = state();
    const NutritionPlanPtr plan = planOf(services_.users);
    NutritionDayLogItemPtr log;
    try {
        log = services_.nutrition.nutritionDayLogForDate(s.currentSelectedDay);
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("DayJournalCubit.loadGoals"), EKorvellaLoggerLevels::error,
                            QString::fromUtf8(e.what()));
    }
    if (!log) {
        log = std::make_shared<NutritionDayLogItem>();
        log->dateCreated = StoredDateTime(s.currentSelectedDay);
    }

    const auto fraction = [&](std::size_t i) {
        return plan && plan->nutrientRatioArray.size() > i ? plan->nutrientRatioArray[i] : 0.0;
    };
    double calories = plan ? plan->calories : 2200;
    double carbs = plan ? fraction(0) * plan->calories / 4 : 200;
    double protein = plan ? fraction(1) * plan->calories / 4 : 155;
    double fat = plan ? fraction(2) * plan->calories / 9 : 50;
    if (!compareDate(s.currentSelectedDay, now())) {
        if (log->plannedCalories) calories = *log->plannedCalories;
        if (log->plannedCarbs) carbs = *log->plannedCarbs;
        if (log->plannedFat) fat = *log->plannedFat;
        if (log->plannedProtein) protein = *log->plannedProtein;
    }

    DayJournalState::Changes changes;
    const EatingStyleConfigPtr config = plan ? plan->eatingStyleConfig : nullptr;
    if (!config || config->style == EatingStyle::standard) {
        changes.isModifiedCalorieDay = false;
        changes.isFastingDay = false;
    } else {
        const double target = DietComplianceService().effectiveCalorieTarget(
            config, s.currentSelectedDay, !s.todaysWorkoutSessions.empty(), calories);
        changes.effectiveCalorieTarget = target;
        if (target == calories) {
            changes.isModifiedCalorieDay = false;
            changes.isFastingDay = false;
        } else {
            changes.isModifiedCalorieDay = true;
            const double base = calories;
            calories = target;
            if (target == 0) {
                changes.calorieDayType = Translations().fullFastDayLabel();
                changes.isFastingDay = true;
            } else if (target <= 500) {
                changes.calorieDayType = Translations().fastingDayLabel(noDecimals(target));
                changes.isFastingDay = true;
            } else if (target > base) {
                changes.calorieDayType = Translations().workoutDayLabel(noDecimals(target - base));
                changes.isFastingDay = false;
            } else {
                changes.calorieDayType = Translations().restDayLabel(noDecimals(target - base));
                changes.isFastingDay = false;
            }
        }
    }
    const bool includeWorkout = plan ? plan->includeWorkoutCalories : true;
    double remaining = calories - log->getCaloriesEaten();
    if (includeWorkout) remaining += s.caloriesBurned;

    changes.dailyCalorieGoal = calories;
    changes.dailyCarbGoal = carbs;
    changes.dailyFatGoal = fat;
    changes.dailyProteinGoal = protein;
    changes.nutritionDayLogItem = log;
    changes.caloriesRemaining = remaining;
    changes.currentNutritionPlan = plan;
    changes.includeWorkoutCalories = includeWorkout;
    emit(s.copyWith(std::move(changes)));
}

void DayJournalCubit::refreshFoodLogs() {
    if (isClosed()) return;
    emit(state().copyWith({.refreshToken = state().refreshToken + 1}));
}

void DayJournalCubit::setTakingHeaderScreenshot(bool value) {
    if (isClosed()) return;
    emit(state().copyWith({.takingHeaderScreenshot = value}));
}

void DayJournalCubit::selectCalendarDay(int index) {
    if (index < 0 || index >= 7) return;
    const QDate date = week_->days()[std::size_t(index)].date;
    if (!date.isValid()) return;
    onDaySelected(QDateTime(date, QTime(0, 0)));
}

void DayJournalCubit::swipeWeeks(int weeks) {
    if (weeks == 0) return;
    onPageChange(QDateTime(week_->shiftedFocus(weeks), QTime(0, 0)));
}

DayJournalSummary DayJournalCubit::summaryIn(const DayJournalState &s) const {
    return presentDayJournal(s, now(), burnedKnown_);
}

QColor DayJournalCubit::panelColor() { return ColorBrightness::lighten(backgroundColor(), 0.1); }

QColor DayJournalCubit::sectionColor() { return ColorBrightness::lighten(backgroundColor(), 0.2); }

bool DayJournalCubit::hasEatingStyle(const DayJournalState &s) {
    return s.currentNutritionPlan && s.currentNutritionPlan->eatingStyleConfig &&
           s.currentNutritionPlan->eatingStyleConfig->style != EatingStyle::standard;
}

void DayJournalCubit::stateChanged(const DayJournalState &, const DayJournalState &after) {
    week_->update(after, now().date(), services_.users.firstDayOfWeek());
    notifyEatenFigures();
}

void DayJournalCubit::notifyEatenFigures() {
    const DayJournalSummary shown = summary();
    const DayJournalSummary before = std::exchange(shownEaten_, shown);
    notifyIf(before.eatenText, shown.eatenText, &DayJournalCubit::eatenTextChanged);
    notifyIf(before.carbs.amountText, shown.carbs.amountText, &DayJournalCubit::carbsTextChanged);
    notifyIf(before.protein.amountText, shown.protein.amountText, &DayJournalCubit::proteinTextChanged);
    notifyIf(before.fat.amountText, shown.fat.amountText, &DayJournalCubit::fatTextChanged);
    notifyIf(before.carbs.progress, shown.carbs.progress, &DayJournalCubit::carbsProgressChanged);
    notifyIf(before.protein.progress, shown.protein.progress, &DayJournalCubit::proteinProgressChanged);
    notifyIf(before.fat.progress, shown.fat.progress, &DayJournalCubit::fatProgressChanged);
}

}  // namespace korvella
