#pragma once

// A small exercise catalogue for the workout generator's tests, served by the
// real exercise service from a fake asset source (over a gateway on embedded
// stores in a temporary folder, which the catalogue never writes to).
//
// The entries cover every rule the generator reads: chest, shoulders, legs,
// back, arms and abs exercises for barbell, dumbbell, cable, band and
// bodyweight; bodyweight exercises with a mat, with motion capture and with a
// pull-up bar; cardio machines (cardio as primary muscle); bodyweight
// exercises with cardio as a secondary muscle (the circuit pool); a muscle
// written with a space ("lower back"); and every counter-type family.

#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "core/json.h"
#include "services/workout_plan/exercise_service.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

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

// The catalogue as its asset holds it: key -> record.
Json generatorFixtureCatalogueJson();

class GeneratorFixtureCatalogue {
public:
    // Loads the English fixture catalogue into a new exercise service that
    // follows `users` (its unit system decides the tracked units).
    GeneratorFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time);
    // The same stores and service over another catalogue; the profiles made
    // by profile() carry `profileId`.
    GeneratorFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time, const Json &catalogue,
                              QString profileId);
    virtual ~GeneratorFixtureCatalogue();
    GeneratorFixtureCatalogue(const GeneratorFixtureCatalogue &) = delete;
    GeneratorFixtureCatalogue &operator=(const GeneratorFixtureCatalogue &) = delete;

    ExerciseService &service() { return *exercises_; }
    // Every entry, sorted by name (the service's list).
    const ExerciseItemList &entries() const { return exercises_->exerciseItemsArray(); }
    // The entry of a key; fails the test (and gives null) when there is none.
    MutableExerciseItemPtr entry(const char *id) const;
    // The entries of the keys, in the given order.
    ExerciseItemList entries(std::initializer_list<const char *> ids) const;

    // An equipment profile holding the pieces (not bodyweight-only unless
    // asked), owned by the fixture's own user source.
    std::shared_ptr<UserEquipmentProfile> profile(const QStringList &equipment, bool bodyweightOnly = false);

    static QStringList ids(const ExerciseItemList &list);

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
    QString profileId_;
};

}  // namespace korvella::test
