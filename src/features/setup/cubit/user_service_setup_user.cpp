#include "features/setup/cubit/user_service_setup_user.h"

#include "domain/user/korvella_user.h"
#include "services/user/user_service.h"

namespace korvella {

bool UserServiceSetupUser::isUserLoggedIn() const { return users_.isUserLoggedIn(); }

bool UserServiceSetupUser::hasLocalUserId() const {
    const auto user = users_.currentUser();
    return user && user->unauthenticatedUserId && !user->unauthenticatedUserId->isEmpty();
}

std::shared_ptr<KorvellaUser> UserServiceSetupUser::currentUser() const { return users_.currentUser(); }

void UserServiceSetupUser::setUserFirstName(const QString &firstName) { users_.setUserFirstName(firstName); }

QCoro::Task<void> UserServiceSetupUser::createLocalUser(QString firstName) {
    co_await users_.createLocalUser(std::optional<QString>(firstName));
}

QCoro::Task<void> UserServiceSetupUser::saveUserInDatabase() { co_await users_.saveUserInDatabaseAsync(); }

void UserServiceSetupUser::setUnitSystem(UnitSystem unitSystem) { users_.setUnitSystem(unitSystem); }
void UserServiceSetupUser::setUserGender(UserGender gender) { users_.setUserGender(gender); }
void UserServiceSetupUser::setUserBirthday(const QDateTime &birthday) { users_.setUserBirthday(birthday); }
void UserServiceSetupUser::setUserHeight(const Measurement &height) { users_.setUserHeight(height); }
void UserServiceSetupUser::setUserWeight(const Measurement &weight) { users_.setUserWeight(weight); }
void UserServiceSetupUser::setUserTargetWeight(const Measurement &targetWeight) {
    users_.setUserTargetWeight(targetWeight);
}
void UserServiceSetupUser::setUserActivityLevel(ActivityLevel level) { users_.setUserActivityLevel(level); }
void UserServiceSetupUser::setUserGoal(GoalType goal) { users_.setUserGoal(goal); }

std::optional<QString> UserServiceSetupUser::storedLanguage() const {
    const std::shared_ptr<KorvellaUser> user = users_.currentUser();
    if (!user || !user->accountDetails) return std::nullopt;
    return user->accountDetails->language;
}

void UserServiceSetupUser::setLangauge(const QString &tag) { users_.setLangauge(tag); }

}  // namespace korvella
