# The journey driver (journey_driver.h) and what a person reads and taps in
# the coach's onboarding (journey_onboarding.h) as a small library: the
# journeys and the journey benchmark both drive the app through it. Included from
# tests/journey/ and bench/; the first include makes it.
if(NOT TARGET korvella_journey_driver)
    find_package(Qt6 REQUIRED COMPONENTS Quick Test)
    add_library(korvella_journey_driver STATIC
        ${CMAKE_CURRENT_LIST_DIR}/journey_driver.h ${CMAKE_CURRENT_LIST_DIR}/journey_driver.cpp
        ${CMAKE_CURRENT_LIST_DIR}/journey_onboarding.h ${CMAKE_CURRENT_LIST_DIR}/journey_onboarding.cpp)
    target_include_directories(korvella_journey_driver PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(korvella_journey_driver PUBLIC korvella Qt6::Quick Qt6::Test)
    # Pictures go where the tests' pictures go (support/screenshot_dir.h);
    # seed() runs the seed program; the app is given its version as
    # korvella-desktop gives it.
    target_compile_definitions(korvella_journey_driver PRIVATE
        KORVELLA_SCREENSHOT_ROOT="${CMAKE_BINARY_DIR}/screenshots"
        KORVELLA_VERSION="${PROJECT_VERSION}"
        KORVELLA_SEED_PROGRAM="$<TARGET_FILE:korvella-seed>")
    add_dependencies(korvella_journey_driver korvella-seed)
endif()
