#include "features/assistant/domain/tools/rich_card_data/daily_briefing_card_data.h"

#include "core/real_text.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/card_value_text.h"

namespace korvella {

namespace {
std::optional<Json> briefingSectionMap(const CardReader &r, const char *key) {
    if (!r.present(key)) return std::nullopt;
    return r.map(key);
}
}  // namespace

std::shared_ptr<const DailyBriefingCardData> DailyBriefingCardData::fromToolResult(const Json &result) {
    const CardReader r("DailyBriefingCardData", result);
    auto d = std::make_shared<DailyBriefingCardData>();

    // A list of today's workout names, or one text ("Rest day"); anything else is no workout.
    const Json &workout = r.at("todays_workout");
    if (workout.is_string()) {
        d->todaysWorkout = QString::fromStdString(workout.get_ref<const std::string &>());
    } else if (workout.is_array()) {
        QStringList names;
        for (const Json &name : workout) names << valueText(name);
        d->todaysWorkout = names.join(QStringLiteral(", "));
    }

    d->workoutsThisWeek = r.whole("workouts_this_week", 0);
    d->consecutiveTrainingDays = r.whole("consecutive_training_days", 0);

    if (r.present("yesterday_nutrition")) {
        const Json source = r.map("yesterday_nutrition");
        const CardReader nutrition("DailyBriefingCardData.yesterday_nutrition", source);
        Json kept = Json::object();
        const char *calories = nutrition.either("calories_eaten", "calories");
        if (nutrition.present(calories)) kept["calories"] = nutrition.at(calories);
        if (nutrition.present("protein")) kept["protein"] = nutrition.at("protein");
        d->yesterdayNutrition = kept;
    }

    d->currentWeight = numberOrNumericText(r.at("current_weight"));

    const Json &trend = r.at("weight_trend");
    if (trend.is_string()) {
        d->weightTrend = QString::fromStdString(trend.get_ref<const std::string &>());
    } else if (trend.is_object()) {
        const Json &direction = CardReader("DailyBriefingCardData.weight_trend", trend).at("direction");
        d->weightTrend = direction.is_string() ? QString::fromStdString(direction.get_ref<const std::string &>())
                                               : QString();
    }

    if (r.present("streak_weeks")) {
        Json streak = Json::object();
        streak["current"] = r.at("streak_weeks");
        d->streakInfo = streak;
    } else if (r.at("streak_info").is_object()) {
        d->streakInfo = r.at("streak_info");
    }
    if (r.present("total_xp")) {
        Json xp = Json::object();
        xp["weekly_xp"] = r.at("total_xp");
        d->xpProgress = xp;
    } else if (r.at("xp_progress").is_object()) {
        d->xpProgress = r.at("xp_progress");
    }

    d->nutritionAdherence = briefingSectionMap(r, "nutrition_adherence");
    d->trainingVolume = briefingSectionMap(r, "training_volume");
    d->memoryHighlights = briefingSectionMap(r, "memory_highlights");
    d->upcoming = briefingSectionMap(r, "upcoming");
    d->measurementStreakWeeks = r.whole("measurement_streak_weeks");
    d->measurementsDue = r.textList("measurements_due");
    d->daysSinceLastPhoto = r.whole("days_since_last_photo");
    return d;
}

}  // namespace korvella
