#include "core/app_environment.h"

namespace korvella {

QString environmentName(EAppEnvironment e) {
    switch (e) {
    case EAppEnvironment::development: return QStringLiteral("development");
    case EAppEnvironment::staging: return QStringLiteral("staging");
    case EAppEnvironment::production: return QStringLiteral("production");
    }
    return {};
}

QString toString(EAppEnvironment e) { return QStringLiteral("EAppEnvironment.") + environmentName(e); }

}  // namespace korvella
