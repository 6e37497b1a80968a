#pragma once

// The user document: account details and sharing codes, body metrics, the
// active plan's id, the app version that last saved it and the gamification
// record. Its nested records are shared by pointer with the services and
// screens that read them.

#include "domain/domain_enums.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/user_body_metrics.h"
#include "core/json.h"
#include "platform/device/shared_prefs.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class UserAccountDetails;
using UserAccountDetailsPtr = std::shared_ptr<UserAccountDetails>;

class UserAccountDetails {
public:
    // Never fails: a value of another kind reads as missing.
    explicit UserAccountDetails(const Json &dictionary = Json());

    QString provider = QStringLiteral("email");
    std::optional<QString> email;
    std::optional<QString> idfa;
    std::optional<QString> countryCode;
    std::optional<QString> deviceModel;
    std::optional<QString> firstName;
    std::optional<QString> language;  // "en_US"
    UnitSystem unitSystem = UnitSystem::metric;
    std::optional<QString> timeZone;
    std::optional<bool> userNotificationsEnabled;
    std::optional<QString> pushToken;
    WeekDay firstDayOfWeek = WeekDay::monday;
    TrainerPersonality trainerPersonality = TrainerPersonality::dataDriven;
    bool ageVerifiedFor17Plus = false;

    Json dictionaryObject() const;
    bool operator==(const UserAccountDetails &) const = default;
    std::size_t hashCode() const;
};

class UserAccountSharing;
using UserAccountSharingPtr = std::shared_ptr<UserAccountSharing>;

class UserAccountSharing {
public:
    explicit UserAccountSharing(const Json &dictionary = Json());

    std::optional<QString> accountCode;
    std::optional<QString> parentAccountCode;
    std::vector<QString> childAccountCodes;

    Json dictionaryObject() const;
    bool operator==(const UserAccountSharing &) const = default;
    std::size_t hashCode() const;
};

class KorvellaUser;
using KorvellaUserPtr = std::shared_ptr<KorvellaUser>;

class KorvellaUser {
public:
    // Reads the document's map (null: every nested record at its defaults)
    // and the unit system from the preference "StoredUnitSystemString" of
    // `prefs`, which setUnitSystem also writes. Without `prefs` the unit
    // system starts metric and is not stored. Never fails on stored data: an
    // unreadable field takes its default.
    explicit KorvellaUser(const Json &dictionary = Json(), std::optional<QString> id = std::nullopt,
                          std::optional<QString> unauthenticatedUserId = std::nullopt, SharedPrefs *prefs = nullptr);
    static KorvellaUserPtr create(const Json &dictionary = Json(), std::optional<QString> id = std::nullopt,
                                  std::optional<QString> unauthenticatedUserId = std::nullopt,
                                  SharedPrefs *prefs = nullptr) {
        return std::make_shared<KorvellaUser>(dictionary, std::move(id), std::move(unauthenticatedUserId), prefs);
    }

    std::optional<QString> userId;
    std::optional<QString> unauthenticatedUserId;
    UserAccountDetailsPtr accountDetails;
    UserAccountSharingPtr accountSharing;
    UserBodyMetricsPtr bodyMetrics;
    std::optional<QString> activeWorkoutPlanId;
    std::optional<QString> dataAppVersion;
    UserKorvellaPtr korvella;

    UnitSystem unitSystem() const { return unitSystem_; }
    // Also sets the account details' unit system and stores the preference;
    // the body metrics keep theirs.
    void setUnitSystem(UnitSystem system);

    // The local document id: the account's id, else the unauthenticated one.
    std::optional<QString> documentId() const { return userId ? userId : unauthenticatedUserId; }

    Json dictionaryObject() const;

    // Nested records by value; the gamification record by identity.
    bool operator==(const KorvellaUser &other) const;
    std::size_t hashCode() const;

    static inline const QString unitSystemPreferenceKey = QStringLiteral("StoredUnitSystemString");

private:
    UnitSystem unitSystem_ = UnitSystem::metric;
    SharedPrefs *prefs_ = nullptr;  // not owned; outlives the record
};

}  // namespace korvella
