#include "features/nutrition/cubit/nutrition_history/nutrition_history_cubit.h"

#include "core/clock.h"
#include "core/number_formatters.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/assistant/cubit/nutrition_coach_protocol.h"
#include "l10n/translations.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include "ui/ai_text_box/ai_text_box_cubit.h"

#include <QColor>
#include <QFile>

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

NutritionHistoryCubit::NutritionHistoryCubit(NutritionServiceProtocol &nutrition, NutritionCoachProtocol *coach,
                                             const MakeTextBox &makeTextBox, const Clock *clock, QObject *parent)
    : Cubit(NutritionHistoryState{}, parent), nutrition_(nutrition), coach_(coach), clock_(clock) {
    if (coach_ && makeTextBox) {
        textBox_ = makeTextBox([this](const QString &text) { askQuestion(text); },
                               [this](const QString &path) { askRecordedQuestion(path); }, this);
    }
    reload();
    connect(&nutrition_, &NutritionServiceProtocol::changed, this, [this] { reload(); });
}

bool NutritionHistoryCubit::canAsk() const { return coach_ && coach_->canOpen(AssistantMode::chat); }

void NutritionHistoryCubit::setOnScreen(bool value) {
    if (onScreen_ == value) return;
    onScreen_ = value;
    Q_EMIT onScreenChanged();
}

bool NutritionHistoryCubit::pathShowsHistory(const QString &path) {
    static const QString history = QStringLiteral("/nutrition-route/nutrition-history-route");
    return path == history || path.startsWith(history + QLatin1Char('/'));
}

QVariantList NutritionHistoryCubit::heatMapPalette() {
    return {QColor::fromRgbF(0, 0, 0, 0.26f), QColor(QStringLiteral("#039BE5"))};
}

QString NutritionHistoryCubit::placeholder() { return Translations().ai_prompt_personal_best(); }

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
}

QString NutritionHistoryCubit::streakTextOf(int streak) {
    return Translations().dayCount(streak, integerNumberFormatter().format(static_cast<long long>(streak)));
}

QVariantMap NutritionHistoryCubit::heatMapOf(const NutritionHistoryState &s) {
    QVariantMap map;
    for (const QString &day : s.loggedDays) map.insert(day, 1);
    return map;
}

QStringList NutritionHistoryCubit::suggestions() {
    const AppLocalizations &t = Translations();
    return {t.ai_prompt_calorie_intake_week(), t.ai_prompt_enough_protein(),   t.ai_prompt_avg_calories(),
            t.ai_prompt_calories_yesterday(),  t.ai_prompt_avg_fat(),          t.ai_prompt_meals_per_day(),
            t.ai_prompt_highest_protein(),     t.ai_prompt_vegetables(),       t.ai_prompt_calorie_goals(),
            t.ai_prompt_most_consumed(),       t.ai_prompt_water_intake()};
}

void NutritionHistoryCubit::askQuestion(const QString &question) {
    if (isClosed() || !canAsk() || question.trimmed().isEmpty()) return;
    coach_->askInChat(question, false);
}

void NutritionHistoryCubit::askRecordedQuestion(const QString &path) {
    if (!isClosed() && canAsk()) {
        coach_->askInChat(path, true);
        return;
    }
    QFile::remove(path);  // nobody takes the recording
}

}  // namespace korvella
