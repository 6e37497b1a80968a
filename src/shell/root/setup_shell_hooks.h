#pragma once

// What the shell hands the setup questionnaire's page: the end of the
// questionnaire over the root router's replaceAll, the app state's locale
// that the page follows, and the coach's health card and review request
// (over `health`; none: the health card's Connect is disabled).

#include "features/setup/pages/setup_pages.h"

namespace korvella {

class AppCubit;
class HealthKitServiceProtocol;

SetupPageHooks setupShellHooks(AppCubit &app, HealthKitServiceProtocol *health = nullptr);

}  // namespace korvella
