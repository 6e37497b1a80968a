#include "features/assistant/domain/onboarding/conversational_onboarding_draft_storage.h"

#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/device/shared_prefs.h"

#include <cmath>
#include <stdexcept>

namespace korvella {

namespace {

constexpr int kFlowVersion = 2;
const QString kIsoFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

// A field present with the wrong kind: the draft cannot be read.
struct BadDraft : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string text(const QString &s) { return s.toStdString(); }

template <DomainEnum E>
Json names(const std::vector<E> &values) {
    Json list = Json::array();
    for (const E v : values) list.push_back(std::string(toString(v)));
    return list;
}

Json valueIn(const TrackedValuePtr &value, bool mass) {
    if (!value || !value->measurement.has_value()) return Json();
    const std::optional<double> v = mass ? value->measurement->toKgValue() : value->measurement->toCmValue();
    return v && std::isfinite(*v) ? Json(*v) : Json();
}

const Json *field(const Json &map, const char *name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &*it;
}

// A text field: absent gives none, null gives none when `nullable`, another kind fails.
std::optional<QString> textField(const Json &map, const char *name, bool nullable = false) {
    const Json *v = field(map, name);
    if (!v || (nullable && v->is_null())) return std::nullopt;
    if (!v->is_string()) throw BadDraft(std::string(name) + " is not a text");
    return QString::fromStdString(v->get<std::string>());
}

std::optional<double> numberField(const Json &map, const char *name, bool nullable = false) {
    const Json *v = field(map, name);
    if (!v || (nullable && v->is_null())) return std::nullopt;
    if (!v->is_number()) throw BadDraft(std::string(name) + " is not a number");
    return v->get<double>();
}

const Json *listField(const Json &map, const char *name) {
    const Json *v = field(map, name);
    if (!v) return nullptr;
    if (!v->is_array()) throw BadDraft(std::string(name) + " is not a list");
    return v;
}

template <DomainEnum E>
E enumField(const Json &map, const char *name, E fallback) {
    const Json *v = field(map, name);
    return v ? fromJson<E>(*v, fallback) : fallback;
}

template <DomainEnum E>
std::vector<E> enumList(const Json &list) {
    std::vector<E> out;
    for (const Json &entry : list) {
        if (!entry.is_string()) continue;
        if (const auto v = tryFromString<E>(entry.get_ref<const std::string &>())) out.push_back(*v);
    }
    return out;
}

NutritionGoalType nutritionGoalFor(GoalType goal) {
    switch (goal) {
    case GoalType::weight_loss: return NutritionGoalType::lose_weight;
    case GoalType::bodybuilding: return NutritionGoalType::gain_weight;
    default: return NutritionGoalType::maintain_weight;
    }
}

void draftLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[ConversationalOnboardingDraftStorage] ") + line, EKorvellaLoggerLevels::warning);
}

}  // namespace

Json SharedPrefsConversationalOnboardingDraftStorage::draftObject(const OnboardingInformation &info,
                                                                 const QString &nextStepId) {
    const UserBodyMetrics *body = info.bodyMetrics.get();
    Json map = Json::object();
    map["flow_version"] = kFlowVersion;
    map["next_step_id"] = text(nextStepId);
    map["first_name"] = text(info.firstName);
    map["goal"] = std::string(toString(info.goal));
    map["personality"] = std::string(toString(info.trainerPersonality));
    map["previous_attempt"] = info.previousAttempt ? Json(text(*info.previousAttempt)) : Json();
    Json obstacles = Json::array();
    for (const QString &o : info.obstacles) obstacles.push_back(text(o));
    map["obstacles"] = obstacles;
    map["experience"] = std::string(toString(info.experienceLevel));
    map["equipment"] = names(info.onboardingEquipment);
    map["workout_days"] = names(info.workoutDays);
    map["duration_minutes"] = info.workoutDuration;
    map["activity"] = std::string(toString(info.activityLevel));
    map["nutrition_preference"] = std::string(toString(info.nutrientRatio));
    map["gender"] = std::string(toString(body ? body->gender : UserGender::male));
    map["birth_date"] = body && body->birthDate.isValid() ? Json(text(body->birthDate.toLocalTime().toString(kIsoFormat)))
                                                          : Json();
    map["unit_system"] = std::string(toString(info.unitSystem));
    map["height_cm"] = valueIn(body ? body->height : nullptr, false);
    map["weight_kg"] = valueIn(body ? body->weight : nullptr, true);
    map["target_weight_kg"] = valueIn(body ? body->targetWeight : nullptr, true);
    map["calorie_deficit"] = info.calorieDeficit;
    map["injuries"] = names(info.injuries);
    map["age_confirmed"] = info.ageVerifiedFor17Plus;
    return map;
}

void SharedPrefsConversationalOnboardingDraftStorage::save(const OnboardingInformation &information,
                                                           const QString &nextStepId) {
    prefs_.setString(key, QString::fromStdString(draftObject(information, nextStepId).dump()));
}

void SharedPrefsConversationalOnboardingDraftStorage::clear() { prefs_.remove(key); }

std::optional<QString> SharedPrefsConversationalOnboardingDraftStorage::restore(OnboardingInformation &info) {
    const std::optional<QString> stored = prefs_.getString(key);
    if (!stored || stored->isEmpty()) return std::nullopt;
    try {
        const std::string bytes = stored->toStdString();
        const std::optional<Json> parsed = parseJson(bytes);
        if (!parsed) throw BadDraft("not JSON");
        if (!parsed->is_object()) throw BadDraft("not an object");
        const Json &map = *parsed;
        const Json *version = field(map, "flow_version");
        if (!version || !version->is_number() || version->get<double>() != kFlowVersion) {
            draftLog(QStringLiteral("a draft of another flow version was removed"));
            clear();
            return std::nullopt;
        }
        if (!info.bodyMetrics) info.bodyMetrics = UserBodyMetrics::create();
        UserBodyMetrics &body = *info.bodyMetrics;
        const std::optional<QString> next = textField(map, "next_step_id");
        info.firstName = textField(map, "first_name").value_or(QString());
        info.goal = enumField(map, "goal", GoalType::bodybuilding);
        info.trainerPersonality = enumField(map, "personality", TrainerPersonality::dataDriven);
        info.previousAttempt = textField(map, "previous_attempt", true);
        info.obstacles.clear();
        if (const Json *list = listField(map, "obstacles")) {
            for (const Json &o : *list)
                if (o.is_string()) info.obstacles << QString::fromStdString(o.get<std::string>());
        }
        info.experienceLevel = enumField(map, "experience", ExperienceLevel::beginner);
        if (const Json *list = listField(map, "equipment")) info.onboardingEquipment = enumList<OnboardingEquipment>(*list);
        else info.onboardingEquipment.clear();
        std::vector<WeekDay> days;
        if (const Json *list = listField(map, "workout_days")) days = enumList<WeekDay>(*list);
        if (days.empty())
            days = {WeekDay::sunday, WeekDay::monday, WeekDay::tuesday, WeekDay::wednesday,
                    WeekDay::thursday, WeekDay::friday, WeekDay::saturday};
        info.workoutDays = days;
        info.workoutDuration = numberField(map, "duration_minutes").value_or(45);
        info.activityLevel = enumField(map, "activity", ActivityLevel::sedentary);
        info.nutrientRatio = enumField(map, "nutrition_preference", NutritionNutrientRatio::standard);
        body.gender = enumField(map, "gender", UserGender::male);
        if (const std::optional<QString> birth = textField(map, "birth_date", true)) {
            const QDateTime parsedBirth = QDateTime::fromString(*birth, Qt::ISODateWithMs);
            if (parsedBirth.isValid()) body.birthDate = parsedBirth;
        }
        info.unitSystem = enumField(map, "unit_system", UnitSystem::metric);
        if (const auto cm = numberField(map, "height_cm", true); cm && std::isfinite(*cm))
            body.height = TrackedValue::fromValueAndUnit(*cm, UnitCentimeters::instance());
        if (const auto kg = numberField(map, "weight_kg", true); kg && std::isfinite(*kg))
            body.weight = TrackedValue::fromValueAndUnit(*kg, UnitKilograms::instance());
        if (const auto kg = numberField(map, "target_weight_kg", true); kg && std::isfinite(*kg))
            body.targetWeight = TrackedValue::fromValueAndUnit(*kg, UnitKilograms::instance());
        const double deficit = numberField(map, "calorie_deficit").value_or(0);
        info.calorieDeficit = deficit;
        if (const Json *list = listField(map, "injuries")) info.injuries = enumList<SplitCategory>(*list);
        else info.injuries.clear();
        const Json *confirmed = field(map, "age_confirmed");
        info.ageVerifiedFor17Plus = confirmed && confirmed->is_boolean() && confirmed->get<bool>();
        // The age question is never skipped: the unfiltered coach needs the confirmation.
        if (info.trainerPersonality == TrainerPersonality::unfiltered && !info.ageVerifiedFor17Plus)
            info.trainerPersonality = TrainerPersonality::dataDriven;
        // The nutrition goal follows the restored goal; the restored deficit (a chosen pace) stays.
        info.setNutritionGoal(nutritionGoalFor(info.goal));
        info.calorieDeficit = deficit;
        return next;
    } catch (const BadDraft &e) {
        draftLog(QStringLiteral("an unreadable draft was removed: ") + QString::fromUtf8(e.what()));
        clear();
        return std::nullopt;
    }
}

}  // namespace korvella
