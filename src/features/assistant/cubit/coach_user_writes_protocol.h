#pragma once

// The user-record writes that the coach's onboarding completions make, in
// the user service's own words. The shell hands in UserServiceCoachWrites;
// tests hand in a recorder.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Measurement;
class UserBodyMetrics;

class CoachUserWritesProtocol {
public:
    virtual ~CoachUserWritesProtocol() = default;
    // The record becomes the user's own body metrics object.
    virtual void setUserBodyMetrics(std::shared_ptr<UserBodyMetrics> bodyMetrics) = 0;
    virtual void setUserWeight(const Measurement &weight) = 0;
    virtual void setUserTargetWeight(const Measurement &targetWeight) = 0;
    virtual void setUserActivityLevel(ActivityLevel level) = 0;
    virtual void setUnitSystem(UnitSystem unitSystem) = 0;
    virtual void setUserFirstName(const QString &firstName) = 0;
    virtual void setUserGoal(GoalType goal) = 0;
    virtual void setUserExperienceLevel(ExperienceLevel level) = 0;
    virtual void setUserBodyType(BodyType bodyType) = 0;
    virtual void setUserInjuries(std::vector<SplitCategory> injuries) = 0;
    // The signed-out local user with its id, saved locally.
    virtual QCoro::Task<void> createLocalUser(std::optional<QString> firstName) = 0;
    virtual QCoro::Task<void> saveUserLocally() = 0;
    // Local, then the cloud for a signed-in user; a cloud failure passes on.
    virtual QCoro::Task<void> saveUserInDatabase() = 0;
};

}  // namespace korvella
