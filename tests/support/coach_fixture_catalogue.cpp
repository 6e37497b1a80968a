#include "support/coach_fixture_catalogue.h"

#include "support/generator_fixture_catalogue.h"
#include "support/virtual_time.h"
#include "services/workout_plan/catalogue/catalogue_fixture.h"

#include <gtest/gtest.h>

namespace korvella::test {

namespace {

Json coachEntry(const char *name, std::vector<std::string> primary, const char *equipment, const char *type,
                const char *mechanics, int difficulty, std::vector<std::string> other = {}) {
    Json e = entry(name, std::move(primary), equipment, type, {}, std::move(other));
    e["exerciseMechanics"] = mechanics;
    e["difficulty"] = difficulty;
    return e;
}

}  // namespace

Json coachFixtureCatalogueJson() {
    Json c = generatorFixtureCatalogueJson();
    c["Seated_Leg_Curl"] =
        coachEntry("Seated Leg Curl", {"hamstrings"}, "leg_curl_machine", "reps_and_weight", "isolation", 2);
    c["Incline_Dumbbell_Bench_Press"] =
        coachEntry("Incline Dumbbell Bench Press", {"chest"}, "dumbbell", "reps_and_weight", "compound", 2,
                   {"incline_bench"});
    c["Wall_Sit"] = coachEntry("Wall Sit", {"quadriceps"}, "bodyweight", "time_only", "isolation", 1);
    c["Outdoor_Cycling"] = coachEntry("Outdoor Cycling", {"cardio"}, "bodyweight", "time_and_distance", "compound", 1);
    c["Band_Pull_Apart"] =
        coachEntry("Band Pull Apart", {"shoulders"}, "resistance_band", "resistance_band_strength", "isolation", 1);
    c["Hamstring_Stretch"] = coachEntry("Hamstring Stretch", {}, "bodyweight", "time_only", "stretch", 1);
    return c;
}

CoachFixtureCatalogue::CoachFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time)
    : GeneratorFixtureCatalogue(users, time, coachFixtureCatalogueJson(), QStringLiteral("coach-profile")) {
    auto custom = ExerciseService::createCustomExerciseFrom(
        QStringLiteral("custom-sled"), time.now(), QStringLiteral("Pushing a loaded sled."),
        QStringLiteral("time_and_distance"), QStringLiteral("custom_exercise"), QStringLiteral("My Sled Push"),
        QStringLiteral("quadriceps"), {QStringLiteral("glutes")}, QStringLiteral("u1"));
    service().setCustomExerciseItemsArray({custom});
}

}  // namespace korvella::test
