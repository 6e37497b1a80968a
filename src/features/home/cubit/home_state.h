#pragma once

// The home page's immutable state.

#include <QString>

#include <memory>
#include <optional>

namespace korvella {

class WorkoutPlan;

struct HomeState {
    // Greeting by time of day; absent until the first user-service notification.
    std::optional<QString> userGreeting;
    std::optional<QString> userFirstName;
    // A card's section is being opened or is open.
    bool sectionOpen = false;
    // An open/close toggle is in its short window; further toggles are ignored.
    bool transitioning = false;
    // The workout store's current plan (compared by identity).
    std::shared_ptr<WorkoutPlan> currentWorkoutPlan;
    // The carousel position: whole numbers are the pages, fractions occur
    // while the carousel or the tab bar is dragged.
    double currentPage = 0;
    // While true, the carousel's position reports are not stored.
    bool carouselAnimating = false;

    bool operator==(const HomeState &) const = default;

    // Absent fields keep their value. The optional fields take an optional of
    // their own (for the plan: a null pointer), so they can be cleared.
    struct Changes {
        std::optional<std::optional<QString>> userGreeting = std::nullopt;
        std::optional<std::optional<QString>> userFirstName = std::nullopt;
        std::optional<bool> sectionOpen = std::nullopt;
        std::optional<bool> transitioning = std::nullopt;
        std::optional<std::shared_ptr<WorkoutPlan>> currentWorkoutPlan = std::nullopt;
        std::optional<double> currentPage = std::nullopt;
        std::optional<bool> carouselAnimating = std::nullopt;
    };
    HomeState copyWith(const Changes &c) const {
        HomeState n = *this;
        if (c.userGreeting) n.userGreeting = *c.userGreeting;
        if (c.userFirstName) n.userFirstName = *c.userFirstName;
        if (c.sectionOpen) n.sectionOpen = *c.sectionOpen;
        if (c.transitioning) n.transitioning = *c.transitioning;
        if (c.currentWorkoutPlan) n.currentWorkoutPlan = *c.currentWorkoutPlan;
        if (c.currentPage) n.currentPage = *c.currentPage;
        if (c.carouselAnimating) n.carouselAnimating = *c.carouselAnimating;
        return n;
    }
};

}  // namespace korvella
