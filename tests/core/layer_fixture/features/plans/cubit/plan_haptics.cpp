// Fixture of the layer check: a feature calling the platform's accessor. Fine:
// the constant, the function with an argument, a holder's own member named
// like the platform's member or like an accessor, core's clock, and
// appHaptics() in a comment or "appHaptics()".
#include "core/fine_clock.h"
#include "platform/camera.h"
class PlanFeedback {
public:
    korvella::Haptics &haptics();
    korvella::Camera *frontCamera();
    void buzz() { haptics().tap(); }
};
void plan(PlanFeedback &feedback, PlanFeedback *rig) {
    korvella::appHaptics().tap();
    korvella::appHaptics().tap();
    korvella::defaultHapticProfile();
    korvella::hapticsFor(1).tap();
    feedback.frontCamera();
    rig->frontCamera();
    appClock();
    const char *note = "appHaptics()";
}
