#include "domain/nutrition/nutrition_plan.h"

#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "core/constants.h"
#include "core/helper_functions.h"

#include <QHashFunctions>

#include <string>

namespace korvella {

namespace {

[[noreturn]] void wrongKindError(std::string_view recordName, std::string_view key) {
    throw RecordReadError(recordName, key, "holds a value of another kind");
}

bool isDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

template <typename T>
void combine(std::size_t &seed, const T &value) {
    seed = qHashMulti(seed, value);
}

void combineOptional(std::size_t &seed, const std::optional<double> &v) {
    seed = v ? qHashMulti(seed, *v) : qHashMulti(seed, 0x9e3779b9u);
}

// The eating-style texts, keyed by the catalogue.
constexpr std::array<const char *, 9> kEatingStyleKeys{
    "eating_style_standard",   "eating_style_if_16_8",        "eating_style_if_18_6",
    "eating_style_if_20_4",    "eating_style_omad",           "eating_style_five_two",
    "eating_style_alternate_day", "eating_style_eat_stop_eat", "eating_style_calorie_cycling"};
static_assert(kEatingStyleKeys.size() == EnumTraits<EatingStyle>::values.size());

}  // namespace

// --- TimeOfDay --------------------------------------------------------------

std::optional<TimeOfDay> TimeOfDay::fromString(const QString &text) {
    const auto parts = QStringView(text).split(QLatin1Char(':'));
    if (parts.size() != 2 || !isDigits(parts[0]) || !isDigits(parts[1])) return std::nullopt;
    bool okHour = false, okMinute = false;
    const int hour = parts[0].toInt(&okHour);
    const int minute = parts[1].toInt(&okMinute);
    if (!okHour || !okMinute || hour > 23 || minute > 59) return std::nullopt;
    return TimeOfDay{hour, minute};
}

QString TimeOfDay::toString() const {
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

// --- EatingStyleConfig --------------------------------------------------------

EatingStyleConfigPtr EatingStyleConfig::fromDictionary(const Json &map) {
    auto config = std::make_shared<EatingStyleConfig>();
    config->style = fromJson(jsonAt(map, "style"), EatingStyle::standard);
    if (const auto start = tryCastAt<QString>(map, "eating_window_start")) {
        config->eatingWindowStart = TimeOfDay::fromString(*start);
    }
    if (const auto end = tryCastAt<QString>(map, "eating_window_end")) {
        config->eatingWindowEnd = TimeOfDay::fromString(*end);
    }
    config->lowCalDayTarget = numberAt(map, "low_cal_day_target");
    config->highCalDaySurplus = numberAt(map, "high_cal_day_surplus");
    config->lowCalDayDeficit = numberAt(map, "low_cal_day_deficit");
    const Json &days = jsonAt(map, "fasting_days");
    if (!days.is_null()) {
        if (!days.is_array()) wrongKindError("EatingStyleConfig", "fasting_days");
        std::vector<int> list;
        for (const auto &d : days) {
            const auto day = tryCast<int>(d);
            if (!day) wrongKindError("EatingStyleConfig", "fasting_days");
            list.push_back(*day);
        }
        config->fastingDays = std::move(list);
    }
    return config;
}

EatingStyleConfigPtr EatingStyleConfig::defaultConfigForStyle(EatingStyle style) {
    auto c = std::make_shared<EatingStyleConfig>();
    c->style = style;
    auto window = [&](int fromHour, int toHour) {
        c->eatingWindowStart = TimeOfDay{fromHour, 0};
        c->eatingWindowEnd = TimeOfDay{toHour, 0};
    };
    switch (style) {
    case EatingStyle::standard: break;
    case EatingStyle::if_16_8: window(12, 20); break;
    case EatingStyle::if_18_6: window(12, 18); break;
    case EatingStyle::if_20_4: window(14, 18); break;
    case EatingStyle::omad: window(18, 19); break;
    case EatingStyle::fiveTwo:
        c->lowCalDayTarget = 500;
        c->fastingDays = std::vector<int>{1, 4};
        break;
    case EatingStyle::alternateDay: c->lowCalDayTarget = 500; break;
    case EatingStyle::eatStopEat: c->fastingDays = std::vector<int>{1}; break;
    case EatingStyle::calorieCycling:
        c->highCalDaySurplus = 300;
        c->lowCalDayDeficit = 300;
        break;
    }
    return c;
}

Json EatingStyleConfig::dictionaryObject() const {
    Json map = Json::object();
    map["style"] = std::string(toString(style));
    map["eating_window_start"] = eatingWindowStart ? Json(eatingWindowStart->toString().toStdString()) : Json();
    map["eating_window_end"] = eatingWindowEnd ? Json(eatingWindowEnd->toString().toStdString()) : Json();
    map["low_cal_day_target"] = record::optionalReal(lowCalDayTarget);
    map["high_cal_day_surplus"] = record::optionalReal(highCalDaySurplus);
    map["low_cal_day_deficit"] = record::optionalReal(lowCalDayDeficit);
    map["fasting_days"] = fastingDays ? Json(*fastingDays) : Json();
    return removeNull(std::move(map));
}

bool EatingStyleConfig::isCurrentlyInEatingWindow(const QDateTime &now) const {
    if (!eatingWindowStart || !eatingWindowEnd) return true;
    const int s = eatingWindowStart->minutesSinceMidnight();
    const int e = eatingWindowEnd->minutesSinceMidnight();
    const QTime local = now.toLocalTime().time();
    const int t = local.hour() * 60 + local.minute();
    if (s > e) return t >= s || t < e;
    return s <= t && t < e;
}

std::size_t EatingStyleConfig::hashCode() const {
    std::size_t seed = qHash(int(style));
    auto time = [&](const std::optional<TimeOfDay> &t) { combine(seed, t ? t->minutesSinceMidnight() : -1); };
    time(eatingWindowStart);
    time(eatingWindowEnd);
    combineOptional(seed, lowCalDayTarget);
    combineOptional(seed, highCalDaySurplus);
    combineOptional(seed, lowCalDayDeficit);
    if (fastingDays) {
        for (int d : *fastingDays) combine(seed, d);
    } else {
        combine(seed, -1);
    }
    return seed;
}

bool sameEatingStyleConfig(const EatingStyleConfigPtr &a, const EatingStyleConfigPtr &b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

// --- NutritionPlan ------------------------------------------------------------

NutritionPlanPtr NutritionPlan::fromDictionary(const Json &map) {
    auto plan = std::make_shared<NutritionPlan>();
    plan->calories = numberAt(map, "calories").value_or(0);
    plan->nutrientRatio = fromJson(jsonAt(map, "nutrient_ratio"), NutritionNutrientRatio::standard);

    const Json &ratios = jsonAt(map, "nutrient_ratio_array");
    if (ratios.is_null()) {
        const auto table = NutritionNutrientRatioExtension::ratio(plan->nutrientRatio);
        plan->nutrientRatioArray.assign(table.begin(), table.end());
    } else {
        if (!ratios.is_array()) wrongKindError("NutritionPlan", "nutrient_ratio_array");
        plan->nutrientRatioArray.clear();
        for (const auto &r : ratios) {
            if (!r.is_number()) wrongKindError("NutritionPlan", "nutrient_ratio_array");
            plan->nutrientRatioArray.push_back(r.get<double>());
        }
    }

    const Json &style = jsonAt(map, "eating_style");
    if (!style.is_null()) plan->eatingStyle = fromJson(style, EatingStyle::standard);

    const Json &config = jsonAt(map, "eating_style_config");
    if (!config.is_null()) {
        if (!config.is_object()) wrongKindError("NutritionPlan", "eating_style_config");
        plan->eatingStyleConfig = EatingStyleConfig::fromDictionary(config);
    }

    const Json &restrictions = jsonAt(map, "custom_restrictions");
    if (!restrictions.is_null()) {
        if (!restrictions.is_array()) wrongKindError("NutritionPlan", "custom_restrictions");
        std::vector<QString> list;
        for (const auto &r : restrictions) {
            const auto text = tryCast<QString>(r);
            if (!text) wrongKindError("NutritionPlan", "custom_restrictions");
            list.push_back(*text);
        }
        plan->customRestrictions = std::move(list);
    }

    plan->goal = fromJson(jsonAt(map, "goal"), NutritionGoalType::maintain_weight);

    const Json &include = jsonAt(map, "include_workout_calories");
    if (!include.is_null()) {
        if (!include.is_boolean()) wrongKindError("NutritionPlan", "include_workout_calories");
        plan->includeWorkoutCalories = include.get<bool>();
    }
    return plan;
}

Json NutritionPlan::dictionaryObject() const {
    auto fraction = [&](std::size_t i) { return i < nutrientRatioArray.size() ? nutrientRatioArray[i] : 0.0; };
    Json map = Json::object();
    map["calories"] = calories;
    map["carbs"] = fraction(0) * calories / 4;
    map["protein"] = fraction(1) * calories / 4;
    map["fat"] = fraction(2) * calories / 9;
    map["goal"] = std::string(toString(goal));
    map["nutrient_ratio"] = std::string(toString(nutrientRatio));
    map["nutrient_ratio_array"] = nutrientRatioArray;
    map["include_workout_calories"] = includeWorkoutCalories;
    map["eating_style"] = eatingStyle ? Json(std::string(toString(*eatingStyle))) : Json();
    map["eating_style_config"] = eatingStyleConfig ? eatingStyleConfig->dictionaryObject() : Json();
    if (customRestrictions) {
        Json list = Json::array();
        for (const auto &r : *customRestrictions) list.push_back(r.toStdString());
        map["custom_restrictions"] = std::move(list);
    }
    return removeNull(std::move(map));
}

NutritionPlanPtr NutritionPlan::copyObject() const {
    auto copy = std::make_shared<NutritionPlan>(*this);
    if (eatingStyleConfig) copy->eatingStyleConfig = eatingStyleConfig->copy();
    return copy;
}

bool NutritionPlan::operator==(const NutritionPlan &other) const {
    return goal == other.goal && calories == other.calories && nutrientRatio == other.nutrientRatio &&
           nutrientRatioArray == other.nutrientRatioArray &&
           includeWorkoutCalories == other.includeWorkoutCalories && eatingStyle == other.eatingStyle &&
           sameEatingStyleConfig(eatingStyleConfig, other.eatingStyleConfig) &&
           customRestrictions == other.customRestrictions;
}

std::size_t NutritionPlan::hashCode() const {
    std::size_t seed = qHash(int(goal));
    combine(seed, calories);
    combine(seed, int(nutrientRatio));
    for (double r : nutrientRatioArray) combine(seed, r);
    combine(seed, includeWorkoutCalories);
    combine(seed, eatingStyle ? int(*eatingStyle) : -1);
    combine(seed, eatingStyleConfig ? eatingStyleConfig->hashCode() : std::size_t(0));
    if (customRestrictions) {
        for (const auto &r : *customRestrictions) combine(seed, r);
    } else {
        combine(seed, -1);
    }
    return seed;
}

bool sameNutritionPlan(const NutritionPlanPtr &a, const NutritionPlanPtr &b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

QString EatingStyleExtension::translatedString(EatingStyle style) {
    return recordTexts().text(kEatingStyleKeys[enumIndex(style)]);
}

QString EatingStyleExtension::translatedDescription(EatingStyle style) {
    return recordTexts().text(std::string(kEatingStyleKeys[enumIndex(style)]) + "_description");
}

}  // namespace korvella
