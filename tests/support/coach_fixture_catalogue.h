#pragma once

// The exercise catalogue of the coach's tests: the generator's fixture
// entries plus the kinds the coach's rules need that it lacks (a timed hold,
// cardio with distance, a machine, a band exercise, a long multi-word name,
// isolation exercises and one without a primary muscle), and one custom
// exercise, served by the real exercise service from a fake asset source.

#include "core/json.h"
#include "support/generator_fixture_catalogue.h"

namespace korvella::test {

// The catalogue as its asset holds it: the generator's entries, then the
// coach's own.
Json coachFixtureCatalogueJson();

class CoachFixtureCatalogue : public GeneratorFixtureCatalogue {
public:
    // Loads the English catalogue and the custom exercise "My Sled Push"
    // (id "custom-sled") into a new exercise service following `users`.
    CoachFixtureCatalogue(UserServiceProtocol &users, VirtualTime &time);
};

}  // namespace korvella::test
