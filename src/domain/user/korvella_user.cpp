#include "domain/user/korvella_user.h"

#include "domain/record_reading.h"
#include "core/helper_functions.h"
#include "platform/device/shared_prefs.h"

#include <QHashFunctions>

namespace korvella {

namespace {

std::size_t hashOptional(std::size_t seed, const std::optional<QString> &v) {
    return v ? qHashMulti(seed, *v) : qHashMulti(seed, -1);
}

}  // namespace

// --- UserAccountDetails -----------------------------------------------------------

UserAccountDetails::UserAccountDetails(const Json &dictionary) {
    if (auto v = tryCastAt<QString>(dictionary, "provider")) provider = *v;
    email = tryCastAt<QString>(dictionary, "email");
    idfa = tryCastAt<QString>(dictionary, "IDFA");
    countryCode = tryCastAt<QString>(dictionary, "country_code");
    deviceModel = tryCastAt<QString>(dictionary, "device_model");
    firstName = tryCastAt<QString>(dictionary, "first_name");
    language = tryCastAt<QString>(dictionary, "language");
    unitSystem = fromJson(jsonAt(dictionary, "unit_system"), UnitSystem::metric);
    timeZone = tryCastAt<QString>(dictionary, "time_zone");
    userNotificationsEnabled = tryCastAt<bool>(dictionary, "user_notifications_enabled");
    pushToken = tryCastAt<QString>(dictionary, "push_token");
    const bool sundayFirst = language == QStringLiteral("en_US") || language == QStringLiteral("en_CA");
    firstDayOfWeek = fromJson(jsonAt(dictionary, "first_day_of_week"), sundayFirst ? WeekDay::sunday : WeekDay::monday);
    trainerPersonality = fromJson(jsonAt(dictionary, "trainer_personality"), TrainerPersonality::dataDriven);
    ageVerifiedFor17Plus = tryCastAt<bool>(dictionary, "age_verified_for_17_plus").value_or(false);
}

Json UserAccountDetails::dictionaryObject() const {
    Json map = Json::object();
    map["provider"] = provider.toStdString();
    map["email"] = record::optionalText(email);
    map["IDFA"] = record::optionalText(idfa);
    map["country_code"] = record::optionalText(countryCode);
    map["device_model"] = record::optionalText(deviceModel);
    map["first_name"] = record::optionalText(firstName);
    map["language"] = record::optionalText(language);
    map["unit_system"] = std::string(toString(unitSystem));
    map["time_zone"] = record::optionalText(timeZone);
    map["user_notifications_enabled"] = userNotificationsEnabled ? Json(*userNotificationsEnabled) : Json();
    map["push_token"] = record::optionalText(pushToken);
    map["first_day_of_week"] = std::string(toString(firstDayOfWeek));
    map["trainer_personality"] = std::string(toString(trainerPersonality));
    map["age_verified_for_17_plus"] = ageVerifiedFor17Plus;
    return removeNull(std::move(map));
}

std::size_t UserAccountDetails::hashCode() const {
    std::size_t seed = qHash(provider);
    for (const auto &v : {email, idfa, countryCode, deviceModel, firstName, language}) seed = hashOptional(seed, v);
    seed = qHashMulti(seed, int(unitSystem));
    seed = hashOptional(seed, timeZone);
    seed = qHashMulti(seed, userNotificationsEnabled ? int(*userNotificationsEnabled) : -1);
    seed = hashOptional(seed, pushToken);
    return qHashMulti(seed, int(firstDayOfWeek), int(trainerPersonality), ageVerifiedFor17Plus);
}

// --- UserAccountSharing -------------------------------------------------------------

UserAccountSharing::UserAccountSharing(const Json &dictionary)
    : accountCode(tryCastAt<QString>(dictionary, "account_code")),
      parentAccountCode(tryCastAt<QString>(dictionary, "parent_account_code")),
      childAccountCodes(tryCastList<QString>(jsonAt(dictionary, "child_account_codes"))) {}

Json UserAccountSharing::dictionaryObject() const {
    Json map = Json::object();
    map["account_code"] = record::optionalText(accountCode);
    map["parent_account_code"] = record::optionalText(parentAccountCode);
    Json list = Json::array();
    for (const auto &c : childAccountCodes) list.push_back(c.toStdString());
    map["child_account_codes"] = std::move(list);
    return removeNull(std::move(map));
}

std::size_t UserAccountSharing::hashCode() const {
    std::size_t seed = hashOptional(hashOptional(0, accountCode), parentAccountCode);
    for (const auto &c : childAccountCodes) seed = qHashMulti(seed, c);
    return seed;
}

// --- KorvellaUser -----------------------------------------------------------------------

KorvellaUser::KorvellaUser(const Json &dictionary, std::optional<QString> id,
                           std::optional<QString> unauthenticatedUserId, SharedPrefs *prefs)
    : userId(std::move(id)), unauthenticatedUserId(std::move(unauthenticatedUserId)), prefs_(prefs) {
    if (const auto stored = prefs_ ? prefs_->getString(unitSystemPreferenceKey) : std::nullopt) {
        unitSystem_ = fromString(std::string_view(stored->toStdString()), UnitSystem::metric);
    }
    accountDetails = std::make_shared<UserAccountDetails>(mapAt(dictionary, "account_details"));
    accountSharing = std::make_shared<UserAccountSharing>(mapAt(dictionary, "account_sharing"));
    bodyMetrics = UserBodyMetrics::create(mapAt(dictionary, "body_metrics"));
    activeWorkoutPlanId = tryCastAt<QString>(dictionary, "active_workout_plan_id");
    dataAppVersion = tryCastAt<QString>(dictionary, "data_app_version");
    korvella = UserKorvella::create(mapAt(dictionary, "korvella"));
}

void KorvellaUser::setUnitSystem(UnitSystem system) {
    unitSystem_ = system;
    accountDetails->unitSystem = system;
    if (prefs_) prefs_->setString(unitSystemPreferenceKey, storedName(system));
}

Json KorvellaUser::dictionaryObject() const {
    Json map = Json::object();
    map["account_details"] = accountDetails->dictionaryObject();
    map["account_sharing"] = accountSharing->dictionaryObject();
    map["body_metrics"] = bodyMetrics->dictionaryObject();
    map["active_workout_plan_id"] = record::optionalText(activeWorkoutPlanId);
    map["data_app_version"] = record::optionalText(dataAppVersion);
    map["korvella"] = korvella->dictionaryObject();
    return removeNull(std::move(map));
}

bool KorvellaUser::operator==(const KorvellaUser &other) const {
    return userId == other.userId && unauthenticatedUserId == other.unauthenticatedUserId &&
           *accountDetails == *other.accountDetails && *accountSharing == *other.accountSharing &&
           *bodyMetrics == *other.bodyMetrics && dataAppVersion == other.dataAppVersion &&
           activeWorkoutPlanId == other.activeWorkoutPlanId && korvella == other.korvella;
}

std::size_t KorvellaUser::hashCode() const {
    std::size_t seed = hashOptional(hashOptional(0, userId), unauthenticatedUserId);
    seed = qHashMulti(seed, accountDetails->hashCode(), accountSharing->hashCode(), bodyMetrics->hashCode());
    seed = hashOptional(hashOptional(seed, dataAppVersion), activeWorkoutPlanId);
    return qHashMulti(seed, quintptr(korvella.get()));
}

}  // namespace korvella
