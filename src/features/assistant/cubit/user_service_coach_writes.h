#pragma once

// The coach's user-record writes over the app's user service.

#include "features/assistant/cubit/coach_user_writes_protocol.h"

namespace korvella {

class UserService;

class UserServiceCoachWrites : public CoachUserWritesProtocol {
public:
    explicit UserServiceCoachWrites(UserService &users) : users_(users) {}
    void setUserBodyMetrics(std::shared_ptr<UserBodyMetrics> bodyMetrics) override;
    void setUserWeight(const Measurement &weight) override;
    void setUserTargetWeight(const Measurement &targetWeight) override;
    void setUserActivityLevel(ActivityLevel level) override;
    void setUnitSystem(UnitSystem unitSystem) override;
    void setUserFirstName(const QString &firstName) override;
    void setUserGoal(GoalType goal) override;
    void setUserExperienceLevel(ExperienceLevel level) override;
    void setUserBodyType(BodyType bodyType) override;
    void setUserInjuries(std::vector<SplitCategory> injuries) override;
    QCoro::Task<void> createLocalUser(std::optional<QString> firstName) override;
    QCoro::Task<void> saveUserLocally() override;
    QCoro::Task<void> saveUserInDatabase() override;

private:
    UserService &users_;
};

}  // namespace korvella
