#include "features/assistant/cubit/user_service_coach_writes.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "services/user/user_service.h"

namespace korvella {

void UserServiceCoachWrites::setUserBodyMetrics(std::shared_ptr<UserBodyMetrics> bodyMetrics) {
    users_.setUserBodyMetrics(std::move(bodyMetrics));
}
void UserServiceCoachWrites::setUserWeight(const Measurement &weight) { users_.setUserWeight(weight); }
void UserServiceCoachWrites::setUserTargetWeight(const Measurement &targetWeight) {
    users_.setUserTargetWeight(targetWeight);
}
void UserServiceCoachWrites::setUserActivityLevel(ActivityLevel level) { users_.setUserActivityLevel(level); }
void UserServiceCoachWrites::setUnitSystem(UnitSystem unitSystem) { users_.setUnitSystem(unitSystem); }
void UserServiceCoachWrites::setUserFirstName(const QString &firstName) { users_.setUserFirstName(firstName); }
void UserServiceCoachWrites::setUserGoal(GoalType goal) { users_.setUserGoal(goal); }
void UserServiceCoachWrites::setUserExperienceLevel(ExperienceLevel level) { users_.setUserExperienceLevel(level); }
void UserServiceCoachWrites::setUserBodyType(BodyType bodyType) { users_.setUserBodyType(bodyType); }
void UserServiceCoachWrites::setUserInjuries(std::vector<SplitCategory> injuries) {
    users_.setUserInjuries(std::move(injuries));
}

QCoro::Task<void> UserServiceCoachWrites::createLocalUser(std::optional<QString> firstName) {
    co_await users_.createLocalUser(std::move(firstName));
}
QCoro::Task<void> UserServiceCoachWrites::saveUserLocally() { co_await users_.saveUserLocally(); }
QCoro::Task<void> UserServiceCoachWrites::saveUserInDatabase() { co_await users_.saveUserInDatabaseAsync(); }

}  // namespace korvella
