#pragma once

// The tour's set-card step for the coach's registry of views: the set entry
// feature's demo screen, which the coach cannot reach itself, registered as
// "DemoSetCardSwiper" with the coach's Next button, timers and confetti.

#include "domain/domain_enums.h"

#include <functional>

namespace korvella {

class ConfettiLauncherProtocol;
class CoachViewRegistry;
class CubitBase;
class ExerciseServiceProtocol;
class FrameScheduler;
class Haptics;
class OverlaySheetHost;
class Scheduler;
class WorkoutKeyboardCubit;

struct CoachSetCardDemoServices {
    Scheduler *scheduler = nullptr;  // required
    FrameScheduler *frames = nullptr;
    Haptics *haptics = nullptr;
    ExerciseServiceProtocol *exercises = nullptr;
    ConfettiLauncherProtocol *confetti = nullptr;
    // Where a card's set options sheet opens; none: the more icon opens nothing.
    OverlaySheetHost *sheets = nullptr;
    CubitBase *app = nullptr;
    // The user's unit system when the screen is made; none: metric.
    std::function<UnitSystem()> unitSystem{};
    std::function<void()> showNextButton{};
    // The app's workout keyboard, which a tap on a card's field opens.
    WorkoutKeyboardCubit *keyboard = nullptr;
};

void registerDemoSetCardSwiperView(CoachViewRegistry &registry, CoachSetCardDemoServices services);

}  // namespace korvella
