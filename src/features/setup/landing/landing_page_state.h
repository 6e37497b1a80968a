#pragma once

// The landing page's state: whether the coach character and the page's texts
// are shown, whether the coach is open, and the two timed steps of the texts'
// entrance (the logo and the sign-in link, then the call to start).

namespace korvella {

struct LandingPageState {
    bool showAssistant = false;
    bool assistantActive = false;
    // The logo and "Already have an account?": a while after showAssistant.
    bool textsShown = false;
    // "Tap here to get started": later still, and only when a coach can open.
    bool startHintShown = false;

    friend bool operator==(const LandingPageState &, const LandingPageState &) = default;
};

}  // namespace korvella
