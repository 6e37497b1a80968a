#include "domain/user/user_body_metrics.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "core/clock.h"
#include "core/constants.h"
#include "core/device_locale.h"
#include "core/helper_functions.h"
#include "core/korvella_logger.h"
#include "core/real_text.h"

#include <QHashFunctions>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

QDateTime defaultBirthDate() {
    const int year = appClock().now().toLocalTime().date().year() - 18;
    return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::LocalTime);
}

TrackedValuePtr trackedValueAt(const Json &map, std::string_view key) {
    const Json &v = jsonAt(map, key);
    if (!v.is_object()) return nullptr;
    return TrackedValue::create(v);
}

// A stored body value the app's pickers could have produced: a finite mass
// below 500 kg or a finite length below 300 cm, above zero. Anything else
// is a damaged field, dropped on read so that it never travels on. (Zero is
// on the wheels but is no body: a number the store could not read reads as 0.)
bool plausibleBodyValue(const TrackedValuePtr &value, const MeasurementUnit &unit, double limit) {
    if (!value || !value->measurement) return true;  // no number: nothing to judge
    const Measurement &m = *value->measurement;
    if (m.unit().type() != unit.type()) return std::isfinite(m.value) && m.value > 0 && m.value < limit;
    const double v = m.converted(unit).value;
    return std::isfinite(v) && v > 0 && v < limit;
}

TrackedValuePtr plausibleAt(const Json &map, std::string_view key, const MeasurementUnit &unit, double limit) {
    TrackedValuePtr value = trackedValueAt(map, key);
    if (plausibleBodyValue(value, unit, limit)) return value;
    KorvellaLogger::log(QStringLiteral("[UserBodyMetrics] dropped a damaged ") + QString::fromLatin1(key.data(), qsizetype(key.size())),
                        EKorvellaLoggerLevels::warning);
    return nullptr;
}

constexpr double kMassLimitKg = 500;
constexpr double kLengthLimitCm = 300;

}  // namespace

UnitSystem getLocalUnitSystem() {
    // Records are read at start-up, before the app locale is known: the
    // device locale answers.
    const QString name = deviceLocaleName();
    for (const char *region : {"_US", "_LR", "_MM"}) {
        if (name.endsWith(QLatin1String(region))) return UnitSystem::imperial;
    }
    return UnitSystem::metric;
}

UserBodyMetrics::UserBodyMetrics(const Json &dictionary)
    : birthDate(defaultBirthDate()),
      height(TrackedValue::fromValueAndUnit(163, UnitCentimeters::instance())),
      weight(TrackedValue::fromValueAndUnit(70, UnitKilograms::instance())),
      unitSystem(getLocalUnitSystem()) {
    if (!dictionary.is_object()) return;

    if (const auto text = tryCastAt<QString>(dictionary, "birth_date")) {
        const auto date = Constants::tryParseDatabaseDate(*text);
        // The date picker offers 1900 on; a later date than today is damaged too.
        const bool plausible = date && date->date().year() >= 1900 && *date <= appClock().now();
        if (plausible) {
            birthDate = *date;
        } else {
            KorvellaLogger::log(QStringLiteral("UserBodyMetrics: unreadable or implausible birth date ") + *text,
                                EKorvellaLoggerLevels::warning);
        }
    }
    const Json &body = jsonAt(dictionary, "body_type");
    bodyType = body == "endomoprh" ? BodyType::endomorph : fromJson(body, BodyType::mesomorph);
    experienceLevel = fromJson(jsonAt(dictionary, "experience_level"), ExperienceLevel::beginner);
    gender = fromJson(jsonAt(dictionary, "gender"), UserGender::male);
    goal = fromJson(jsonAt(dictionary, "goal"), GoalType::total_bodybuilding);
    if (auto h = plausibleAt(dictionary, "height", UnitCentimeters::instance(), kLengthLimitCm)) height = h;
    // A weight stored without value and unit has no measurement (the weight
    // page clears it with the last history entry); any other is judged.
    const Json &storedWeight = jsonAt(dictionary, "weight");
    if (storedWeight.is_object() && !jsonAt(storedWeight, "value").is_number() &&
        !jsonAt(storedWeight, "unit").is_string()) {
        if (auto w = trackedValueAt(dictionary, "weight")) {
            w->measurement.reset();
            weight = w;
        }
    } else if (auto w = plausibleAt(dictionary, "weight", UnitKilograms::instance(), kMassLimitKg)) {
        weight = w;
    }
    targetWeight = plausibleAt(dictionary, "target_weight", UnitKilograms::instance(), kMassLimitKg);
    for (const auto &entry : castMapArray(jsonAt(dictionary, "weight_history"))) {
        TrackedValuePtr value = TrackedValue::create(entry);
        if (plausibleBodyValue(value, UnitKilograms::instance(), kMassLimitKg)) weightHistory.push_back(std::move(value));
    }
    const Json &notes = jsonAt(dictionary, "weight_notes");
    if (notes.is_object()) {
        for (auto it = notes.begin(); it != notes.end(); ++it) {
            setWeightNote(QString::fromStdString(it.key()), valueText(it.value()));
        }
    }
    unitSystem = fromJson(jsonAt(dictionary, "unit_system"), getLocalUnitSystem());
    const Json &plan = jsonAt(dictionary, "nutrition_plan");
    if (plan.is_object()) {
        try {
            nutritionPlan = NutritionPlan::fromDictionary(plan);
        } catch (const std::exception &e) {
            KorvellaLogger::log(QStringLiteral("UserBodyMetrics: unreadable nutrition plan: ") +
                                    QString::fromUtf8(e.what()),
                                EKorvellaLoggerLevels::warning);
        }
    }
    activityLevel = fromJson(jsonAt(dictionary, "activity_level"), ActivityLevel::moderatelyActive);
    for (const auto &name : tryCastList<std::string>(jsonAt(dictionary, "injuries"))) {
        injuries.push_back(fromString(std::string_view(name), SplitCategory::chest));
    }
}

std::optional<QString> UserBodyMetrics::weightNote(const QString &day) const {
    for (const auto &[d, note] : weightNotes) {
        if (d == day) return note;
    }
    return std::nullopt;
}

void UserBodyMetrics::setWeightNote(const QString &day, const QString &note) {
    auto it = std::find_if(weightNotes.begin(), weightNotes.end(), [&](const auto &e) { return e.first == day; });
    if (it != weightNotes.end()) {
        it->second = note;
    } else {
        weightNotes.emplace_back(day, note);
    }
}

Json UserBodyMetrics::dictionaryObject() const {
    Json map = Json::object();
    map["birth_date"] = Constants::formatDatabaseDate(birthDate).toStdString();
    map["body_type"] = std::string(toString(bodyType));
    map["experience_level"] = std::string(toString(experienceLevel));
    map["gender"] = std::string(toString(gender));
    map["goal"] = std::string(toString(goal));
    map["height"] = height ? height->dictionaryObject() : Json();
    map["weight"] = weight ? weight->dictionaryObject() : Json();
    map["target_weight"] = targetWeight ? targetWeight->dictionaryObject() : Json();
    Json history = Json::array();
    for (const auto &v : weightHistory) history.push_back(v->dictionaryObject());
    map["weight_history"] = std::move(history);
    if (!weightNotes.empty()) {
        Json notes = Json::object();
        for (const auto &[day, note] : weightNotes) notes[day.toStdString()] = note.toStdString();
        map["weight_notes"] = std::move(notes);
    }
    map["unit_system"] = std::string(toString(unitSystem));
    map["nutrition_plan"] = nutritionPlan ? nutritionPlan->dictionaryObject() : Json();
    map["activity_level"] = std::string(toString(activityLevel));
    Json list = Json::array();
    for (const auto s : injuries) list.push_back(std::string(toString(s)));
    map["injuries"] = std::move(list);
    return removeNull(std::move(map));
}

UserBodyMetricsPtr UserBodyMetrics::copyObject() const { return create(dictionaryObject()); }

TrackedValuePtr UserBodyMetrics::averageHeight(UserGender gender) {
    return TrackedValue::fromValueAndUnit(gender == UserGender::female ? 163 : 175, UnitCentimeters::instance());
}

TrackedValuePtr UserBodyMetrics::averageWeight(UserGender gender) {
    return TrackedValue::fromValueAndUnit(gender == UserGender::female ? 55 : 70, UnitKilograms::instance());
}

bool UserBodyMetrics::operator==(const UserBodyMetrics &other) const {
    return birthDate == other.birthDate && bodyType == other.bodyType && experienceLevel == other.experienceLevel &&
           gender == other.gender && goal == other.goal && sameTrackedValue(height, other.height) &&
           sameTrackedValue(weight, other.weight) && sameTrackedValue(targetWeight, other.targetWeight) &&
           sameNutritionPlan(nutritionPlan, other.nutritionPlan) && activityLevel == other.activityLevel &&
           std::equal(weightHistory.begin(), weightHistory.end(), other.weightHistory.begin(),
                      other.weightHistory.end(), sameTrackedValue) &&
           unitSystem == other.unitSystem;
}

std::size_t UserBodyMetrics::hashCode() const {
    std::size_t seed = qHashMulti(0, birthDate, int(bodyType), int(experienceLevel), int(gender), int(goal));
    for (const auto &v : {height, weight, targetWeight}) seed = qHashMulti(seed, v ? v->hashCode() : 0);
    seed = qHashMulti(seed, nutritionPlan ? nutritionPlan->hashCode() : 0, int(activityLevel));
    for (const auto &v : weightHistory) seed = qHashMulti(seed, v->hashCode());
    return qHashMulti(seed, int(unitSystem));
}

}  // namespace korvella
