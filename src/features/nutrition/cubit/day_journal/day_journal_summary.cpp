#include "features/nutrition/cubit/day_journal/day_journal_summary.h"

#include "core/date_pattern_formatter.h"
#include "core/display_helpers.h"
#include "core/number_formatters.h"
#include "core/relative_time.h"
#include "l10n/translations.h"

namespace korvella {

namespace {

QString whole(double value) { return integerNumberFormatter().format(value); }

MacroBoxValues macro(double eaten, double goal) {
    return MacroBoxValues{.amountText = whole(eaten) + QStringLiteral(" / ") + whole(goal) + QLatin1Char(' ') +
                                        Translations().gramsSymbol(),
                          .progress = macroProgress(eaten, goal)};
}

QString titleOf(const QDateTime &day, const QDateTime &now) {
    if (compareDate(day, now)) return Translations().todays_nutrition();
    if (day > now) return formatDateWithPattern(day, QStringLiteral("MMMM d, yyyy"));
    return timeAgoFormat(day);
}

}  // namespace

double macroProgress(double eaten, double goal) {
    if (goal <= 0) return eaten > 0 ? 1.0 : 0.0;
    if (eaten > goal) return 1.0;
    return eaten > 0 ? eaten / goal : 0.0;
}

DayJournalSummary presentDayJournal(const DayJournalState &s, const QDateTime &now, bool burnedKnown) {
    DayJournalSummary out;
    const NutritionDayLogItem *log = s.nutritionDayLogItem.get();
    const double carbs = log ? log->getCarbsEaten() : 0;
    const double protein = log ? log->getProteinEaten() : 0;
    const double fat = log ? log->getFatEaten() : 0;
    out.title = titleOf(s.currentSelectedDay, now);
    out.targetText = whole(s.dailyCalorieGoal);
    out.eatenText = whole(log ? log->getCaloriesEaten() : 0);
    out.workoutText = burnedKnown ? whole(s.caloriesBurned) : QStringLiteral("\u2014");
    out.remainingText = whole(s.caloriesRemaining);
    out.remainingNegative = s.caloriesRemaining < 0;
    out.showsDayType = s.isModifiedCalorieDay && !s.calorieDayType.value_or(QString()).isEmpty();
    out.dayTypeText = s.calorieDayType.value_or(QString());
    out.carbs = macro(carbs, s.dailyCarbGoal);
    out.protein = macro(protein, s.dailyProteinGoal);
    out.fat = macro(fat, s.dailyFatGoal);
    return out;
}

}  // namespace korvella
