#pragma once

// The workout generator with fakes for the exercise log, the catalogue, the
// equipment profiles and the user service, on a fixed clock (also the app's)
// with fixed ids and a scripted random source.

#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvella::test {

// Built-in profiles are not asked for by the parts of the generator tested
// here: any request fails the test.
class UnaskedEquipmentProfiles : public UserEquipmentProfileServiceProtocol {
public:
    void reset() override { ADD_FAILURE() << "equipment profiles reset"; }
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &profileId) override {
        ADD_FAILURE() << "equipment profile asked for: " << profileId.toStdString();
        return nullptr;
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {
        ADD_FAILURE() << "equipment profile saved";
    }
};

inline const QString kTestAppVersion = QStringLiteral("3.14.0");

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        time.install();
        setAppIdGenerator(&appIds);
        makeGenerator();
    }
    void TearDown() override {
        generator.reset();
        setAppIdGenerator(nullptr);
    }

    // A new generator drawing from `source` (the scripted one when null).
    void makeGenerator(RandomSource *source = nullptr) {
        generator.reset();
        WorkoutPlanGeneratorService::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = source ? source : &random;
        options.appVersion = kTestAppVersion;
        generator = std::make_unique<WorkoutPlanGeneratorService>(logs, catalogue, profiles, users, options);
    }

    // Makes `uid` (with the first name) the current user and announces it.
    void signIn(const char *uid, const char *firstName, UnitSystem unitSystem = UnitSystem::metric) {
        users.user = KorvellaUser::create(Json{{"account_details", {{"first_name", firstName}}}},
                                          QString::fromLatin1(uid));
        users.user->setUnitSystem(unitSystem);
        users.userId = QString::fromLatin1(uid);
        users.announce();
    }
    // A current user of the unit system, without announcing it.
    void useUnitSystem(UnitSystem unitSystem) {
        if (!users.user) users.user = KorvellaUser::create(Json());
        users.user->setUnitSystem(unitSystem);
    }

    static ExerciseItem catalogueEntry(const char *id, const char *equipment, ExerciseCounterType type) {
        return ExerciseItem(Json{{"name", id},
                                 {"mainEquipment", equipment},
                                 {"exerciseCounterType", std::string(toString(type))},
                                 {"primaryMuscles", {"chest"}}},
                            QString::fromLatin1(id));
    }

    VirtualTime time{QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC)};
    SequentialIds ids{QStringLiteral("gen-")};      // the generator's
    SequentialIds appIds{QStringLiteral("app-")};  // the records' own
    ScriptedRandom random;
    FakeExerciseLogService logs;
    FakeExerciseService catalogue;
    UnaskedEquipmentProfiles profiles;
    FakeUserService users;
    std::unique_ptr<WorkoutPlanGeneratorService> generator;
};

}  // namespace korvella::test
