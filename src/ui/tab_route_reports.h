#pragma once

// Where a section's page view reports the tab on screen: the app's
// navigation state holder implements it.

#include <QString>

#include <optional>

namespace korvella {

class TabRouteReportsProtocol {
public:
    virtual ~TabRouteReportsProtocol() = default;
    // The route name of the tab on screen; none when the section left.
    virtual void updateTabRoute(const std::optional<QString> &tabName) = 0;
};

}  // namespace korvella
