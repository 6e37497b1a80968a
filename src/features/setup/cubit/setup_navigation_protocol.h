#pragma once

// What the setup questionnaire asks of the app's navigation when it ends:
// the root router's whole stack replaced by the home page on its first
// page. The setup page's registration implements it over the root router.

namespace korvella {

class SetupNavigationProtocol {
public:
    virtual ~SetupNavigationProtocol() = default;
    // Replaces the root navigator's whole stack with HomeRoute at page 0
    // when the root navigator is mounted, and returns true; returns false,
    // navigating nowhere, when it is not.
    virtual bool replaceStackWithHome() = 0;
};

}  // namespace korvella
