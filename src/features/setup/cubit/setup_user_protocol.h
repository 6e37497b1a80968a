#pragma once

// The user service as the setup questionnaire uses it: the signed-out user
// it creates at the end, and the profile copy of the calculating step. The
// app hands in UserServiceSetupUser; tests hand in a recorder.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace korvella {

class KorvellaUser;
class Measurement;

class SetupUserProtocol {
public:
    virtual ~SetupUserProtocol() = default;
    virtual bool isUserLoggedIn() const = 0;
    // Whether the current user already has a local (signed-out) user id.
    virtual bool hasLocalUserId() const = 0;
    virtual std::shared_ptr<KorvellaUser> currentUser() const = 0;

    virtual void setUserFirstName(const QString &firstName) = 0;
    virtual QCoro::Task<void> createLocalUser(QString firstName) = 0;
    // Local, then the cloud for a signed-in user; awaited.
    virtual QCoro::Task<void> saveUserInDatabase() = 0;

    virtual void setUnitSystem(UnitSystem unitSystem) = 0;
    virtual void setUserGender(UserGender gender) = 0;
    virtual void setUserBirthday(const QDateTime &birthday) = 0;
    virtual void setUserHeight(const Measurement &height) = 0;
    // Dated now.
    virtual void setUserWeight(const Measurement &weight) = 0;
    virtual void setUserTargetWeight(const Measurement &targetWeight) = 0;
    virtual void setUserActivityLevel(ActivityLevel level) = 0;
    virtual void setUserGoal(GoalType goal) = 0;

    // The language tag stored on the current user's account; none when unset.
    virtual std::optional<QString> storedLanguage() const = 0;
    // Sets the user's language (the app follows at once), without saving.
    virtual void setLangauge(const QString &tag) = 0;
};

}  // namespace korvella
