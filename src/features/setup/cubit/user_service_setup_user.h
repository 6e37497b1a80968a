#pragma once

// SetupUserProtocol over the app's user service.

#include "features/setup/cubit/setup_user_protocol.h"

namespace korvella {

class UserService;

class UserServiceSetupUser : public SetupUserProtocol {
public:
    explicit UserServiceSetupUser(UserService &users) : users_(users) {}

    bool isUserLoggedIn() const override;
    bool hasLocalUserId() const override;
    std::shared_ptr<KorvellaUser> currentUser() const override;
    void setUserFirstName(const QString &firstName) override;
    QCoro::Task<void> createLocalUser(QString firstName) override;
    QCoro::Task<void> saveUserInDatabase() override;
    void setUnitSystem(UnitSystem unitSystem) override;
    void setUserGender(UserGender gender) override;
    void setUserBirthday(const QDateTime &birthday) override;
    void setUserHeight(const Measurement &height) override;
    void setUserWeight(const Measurement &weight) override;
    void setUserTargetWeight(const Measurement &targetWeight) override;
    void setUserActivityLevel(ActivityLevel level) override;
    void setUserGoal(GoalType goal) override;
    std::optional<QString> storedLanguage() const override;
    void setLangauge(const QString &tag) override;

private:
    UserService &users_;
};

}  // namespace korvella
