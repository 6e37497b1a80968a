#pragma once

#include <QString>

namespace korvella {

// The deployment the running app belongs to.
enum class EAppEnvironment { development, staging, production };
QString toString(EAppEnvironment e);         // "EAppEnvironment.<name>"
QString environmentName(EAppEnvironment e);  // "<name>"

}  // namespace korvella
