#pragma once

// What the shell hands the setup questionnaire's page: the end of the
// questionnaire over the root router's replaceAll, the app state's locale
// that the page follows, and the coach's health card and review request
// (over `health`; none: the health card's Connect is disabled), and the
// analysis-complete step's welcome over the current user of `users` with
// the answers copied in.

#include "features/assistant/model/onboarding_information.h"
#include "features/setup/pages/setup_pages.h"

namespace korvella {

class AppCubit;
class HealthKitServiceProtocol;
class KorvellaUser;
class UserServiceProtocol;
class UserEquipmentProfileServiceProtocol;
struct SetupAnswers;

struct SetupShellServices {
    HealthKitServiceProtocol *health = nullptr;
    UserServiceProtocol *users = nullptr;  // none: the welcome starts from the defaults
    const UserEquipmentProfileServiceProtocol *equipmentProfiles = nullptr;
};

SetupPageHooks setupShellHooks(AppCubit &app, SetupShellServices services = {});

// The record the analysis-complete step's welcome shows: the user's (the
// defaults without one), then from the answers the height, weight and
// target weight that hold a measurement, the birth date and gender, the
// activity level and the unit system when answered, and the nutrition goal
// as answered (none stays none).
OnboardingInformationPtr setupWelcomeRecord(const KorvellaUser *user, const SetupAnswers &answers,
                                            const UserEquipmentProfileServiceProtocol *profiles);

}  // namespace korvella
