#include "core/service_unavailable.h"

namespace korvella {

ServiceUnavailable::ServiceUnavailable(const QString &capability)
    : std::runtime_error((capability + QStringLiteral(" is not available in this build")).toStdString()) {}

}  // namespace korvella
