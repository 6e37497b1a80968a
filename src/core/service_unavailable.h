#pragma once

// The error of a capability that this build does not have (its service is
// not registered), for the stand-ins that take a service's place and for the
// callers that need the service.

#include <QString>

#include <stdexcept>

namespace korvella {

// Its text is "<capability> is not available in this build".
class ServiceUnavailable : public std::runtime_error {
public:
    // `capability` as it starts the sentence: "the nutrition service".
    explicit ServiceUnavailable(const QString &capability);
};

// Throws ServiceUnavailable when `service` is null; the service otherwise.
template <typename T>
T &requireService(T *service, const QString &capability) {
    if (!service) throw ServiceUnavailable(capability);
    return *service;
}

}  // namespace korvella
