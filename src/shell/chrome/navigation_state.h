#pragma once

// Where the user stands in the router, as the navigation chrome reads it.

#include <QtCore/QString>

#include <optional>

namespace korvella {

struct NavigationState {
    std::optional<QString> previousRoute;
    QString currentRoute;
    std::optional<QString> currentTabRoute;
    bool inBottomSheetRoute = false;
    bool didPop = false;
    bool isInSectionBase = false;
    QString currentPath;

    bool operator==(const NavigationState &) const = default;

    // Absent fields keep their value. The optional text fields take an
    // optional of their own, so they can be set to absent.
    struct Changes {
        std::optional<std::optional<QString>> previousRoute = std::nullopt;
        std::optional<QString> currentRoute = std::nullopt;
        std::optional<std::optional<QString>> currentTabRoute = std::nullopt;
        std::optional<bool> inBottomSheetRoute = std::nullopt;
        std::optional<bool> didPop = std::nullopt;
        std::optional<bool> isInSectionBase = std::nullopt;
        std::optional<QString> currentPath = std::nullopt;
    };
    NavigationState copyWith(const Changes &c) const {
        NavigationState n = *this;
        if (c.previousRoute) n.previousRoute = *c.previousRoute;
        if (c.currentRoute) n.currentRoute = *c.currentRoute;
        if (c.currentTabRoute) n.currentTabRoute = *c.currentTabRoute;
        if (c.inBottomSheetRoute) n.inBottomSheetRoute = *c.inBottomSheetRoute;
        if (c.didPop) n.didPop = *c.didPop;
        if (c.isInSectionBase) n.isInSectionBase = *c.isInSectionBase;
        if (c.currentPath) n.currentPath = *c.currentPath;
        return n;
    }
};

}  // namespace korvella
