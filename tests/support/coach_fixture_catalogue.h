#pragma once

// The exercise catalogue of the coach's tests: the generator's fixture
// entries plus the kinds the coach's rules need that it lacks (a timed hold,
// cardio with distance, a machine, a band exercise, a long multi-word name,
// isolation exercises and one without a primary muscle), and one custom
// exercise, served by the real exercise service from a fake asset source.

#include "app/models/user/user_service_protocol.h"
#include "app/models/workout_plan/exercise_item.h"
#include "core/json.h"
#include "utilities/services/workout_plan/exercise_service.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

namespace korvella {
class DataService;
class EmbeddedDocumentDatabase;
class EmbeddedRealtimeDatabase;
class LocalDocumentStore;
class SessionIdentity;
class SharedPrefs;
class UserEquipmentProfile;
}  // namespace korvella

namespace korvella::test {

class FakeAssetSource;
class VirtualTime;

// The catalogue as its asset holds it: the generator's entries, then the
// coach's own.
Json coachFixtureCatalogueJson();

class CoachFixtureCatalogue {
public:
    // Loads the English catalogue and the custom exercise "My Sled Push"
    // (id "custom-sled") into a new exercise service following `users`.
    CoachFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time);
    ~CoachFixtureCatalogue();
    CoachFixtureCatalogue(const CoachFixtureCatalogue &) = delete;
    CoachFixtureCatalogue &operator=(const CoachFixtureCatalogue &) = delete;

    ExerciseService &service() { return *exercises_; }
    // The entry of an id; fails the test (and gives null) when there is none.
    MutableExerciseItemPtr entry(const char *id) const;
    // An equipment profile holding the pieces.
    std::shared_ptr<UserEquipmentProfile> profile(const QStringList &equipment, bool bodyweightOnly = false);

private:
    QTemporaryDir dir_;
    std::unique_ptr<SessionIdentity> identity_;
    std::unique_ptr<SharedPrefs> prefs_;
    std::unique_ptr<EmbeddedDocumentDatabase> documents_;
    std::unique_ptr<EmbeddedRealtimeDatabase> realtime_;
    std::unique_ptr<LocalDocumentStore> local_;
    std::unique_ptr<DataService> data_;
    std::shared_ptr<FakeAssetSource> assets_;
    std::unique_ptr<ExerciseService> exercises_;
    UserServiceProtocol &users_;
};

}  // namespace korvella::test
