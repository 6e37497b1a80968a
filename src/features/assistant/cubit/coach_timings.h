#pragma once

// Every wait of the coach in one place, with its usual length. Later work
// adds its own waits here.

#include <chrono>

namespace korvella {

struct CoachTimings {
    using ms = std::chrono::milliseconds;
    ms openWait{400};                    // between opening a mode and its first input or turn
    ms conversationalOnboardingWait{500};
    ms stepOutWait{350};                 // a guided step: the old input leaves
    ms stepInWait{400};                  // a guided step: progress, then the new input
    ms turnLimit{60000};                 // one chat turn
    ms briefingWait{600};                // the daily briefing: opened, then its turn
    ms feedScroll{300};                  // the answer feed to its newest item
    ms inputFeedScroll{400};             // the input feed to its top on a step
    ms answerScrollMin{400};             // a long answer scrolled to its beginning
    ms answerScrollMax{1200};
    ms adjustmentWait{2000};             // the loading look before a plan adjustment runs
    ms functionCallLimit{60000};         // one call of a backend function (the cloud fallbacks)
    ms demoResultWait{400};              // the tour's food camera gives way to the demo result
    ms reviewWait{800};                  // after the tour's review request
    ms reviewRequestLimit{5000};         // how long the review request is waited for
    ms completionWait{5000};             // a guided flow's loading display after its work
    ms photoTurnLimit{60000};            // the model's answer to a food photo
    ms uploadGrace{250};                 // the photo's upload, after the model answered
    ms uploadStepLimit{12000};           // one step of the photo's upload (the file, its address)
    ms uploadLimit{12000};               // the photo's whole upload
    ms onboardingPlanWait{8000};         // the onboarding's loading display after its nutrition plan
    ms revealWait{4000};                 // the finishing flow: from the account to the reveal (both from the build's start)
    ms calorieOnlyRevealWait{8000};      // the same for a calorie-only onboarding
    ms planContinueWait{500};            // the reveal, then its continue button
    ms leaveWait{1500};                  // the onboarding's last loading look before home
    ms workoutScreenWait{450};           // home, then the workout screen
    ms tourCheckWait{1000};              // start-up, then the tour check
};

}  // namespace korvella
