#pragma once

// What the shell hands the setup questionnaire's page: the end of the
// questionnaire over the root router's replaceAll, and the app state's
// locale that the page follows.

#include "features/setup/pages/setup_pages.h"

namespace korvella {

class AppCubit;

SetupPageHooks setupShellHooks(AppCubit &app);

}  // namespace korvella
