#include "features/nutrition/cubit/nutrition_history/nutrition_history_cubit.h"

#include "core/clock.h"
#include "core/number_formatters.h"
#include "domain/nutrition/meal_log_item.h"
#include "l10n/translations.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <set>

namespace korvella {

int eatingStreak(const std::vector<QDate> &loggedDays, const QDate &today) {
    const std::set<QDate> days(loggedDays.begin(), loggedDays.end());
    QDate day = days.contains(today) ? today : today.addDays(-1);
    int streak = 0;
    while (days.contains(day)) {
        ++streak;
        day = day.addDays(-1);
    }
    return streak;
}

NutritionHistoryCubit::NutritionHistoryCubit(NutritionServiceProtocol &nutrition, std::function<bool()> canAsk,
                                             std::function<void(const QString &)> ask, const Clock *clock,
                                             QObject *parent)
    : Cubit(NutritionHistoryState{}, parent),
      nutrition_(nutrition),
      canAsk_(std::move(canAsk)),
      ask_(std::move(ask)),
      clock_(clock) {
    reload();
    connect(&nutrition_, &NutritionServiceProtocol::changed, this, [this] { reload(); });
}

void NutritionHistoryCubit::reload() {
    if (isClosed()) return;
    std::vector<QDate> days;
    QStringList texts;
    for (const auto &log : nutrition_.nutritionDayLogs()) {
        if (!log || log->hasNoLogs()) continue;
        const QDate date = log->dateCreated.dateTime().date();
        days.push_back(date);
        const QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
        if (!texts.contains(text)) texts << text;
    }
    texts.sort();
    const QDate today = (clock_ ? clock_->now() : appClock().now()).date();
    emit(NutritionHistoryState{.streak = eatingStreak(days, today), .loggedDays = texts});
    Q_EMIT canAskChanged();
}

QString NutritionHistoryCubit::streakTextOf(int streak) {
    return Translations().dayCount(streak, integerNumberFormatter().format(static_cast<long long>(streak)));
}

QVariantMap NutritionHistoryCubit::heatMapOf(const NutritionHistoryState &s) {
    QVariantMap map;
    for (const QString &day : s.loggedDays) map.insert(day, 1);
    return map;
}

QStringList NutritionHistoryCubit::suggestions() const {
    const AppLocalizations &t = Translations();
    return {t.ai_prompt_calorie_intake_week(), t.ai_prompt_enough_protein(),   t.ai_prompt_avg_calories(),
            t.ai_prompt_calories_yesterday(),  t.ai_prompt_avg_fat(),          t.ai_prompt_meals_per_day(),
            t.ai_prompt_highest_protein(),     t.ai_prompt_vegetables(),       t.ai_prompt_calorie_goals(),
            t.ai_prompt_most_consumed(),       t.ai_prompt_water_intake()};
}

void NutritionHistoryCubit::askQuestion(const QString &question) {
    if (!canAsk() || question.trimmed().isEmpty() || !ask_) return;
    ask_(question);
}

}  // namespace korvella
