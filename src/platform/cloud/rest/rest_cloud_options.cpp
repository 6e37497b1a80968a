#include "platform/cloud/rest/rest_cloud_options.h"

#include <iterator>

namespace korvella {

namespace {

constexpr const char *kEndpointNames[] = {"identity",      "secure_token",  "firestore",       "storage",
                                          "remote_config", "installations", "oauth_authorize", "oauth_token"};
constexpr const char *kEndpointDefaults[] = {
    "https://identitytoolkit.googleapis.com",   "https://securetoken.googleapis.com",
    "https://firestore.googleapis.com",         "https://firebasestorage.googleapis.com",
    "https://firebaseremoteconfig.googleapis.com", "https://firebaseinstallations.googleapis.com",
    "https://accounts.google.com/o/oauth2/v2/auth", "https://oauth2.googleapis.com/token",
};

}  // namespace

const char *const *RestCloudOptions::endpointNames() { return kEndpointNames; }
int RestCloudOptions::endpointCount() { return int(std::size(kEndpointNames)); }

QString RestCloudOptions::endpoint(const QString &service) const {
    if (const auto it = endpoints.find(service); it != endpoints.end() && !it->second.isEmpty()) return it->second;
    for (int i = 0; i < endpointCount(); ++i)
        if (service == QLatin1String(kEndpointNames[i])) return QString::fromLatin1(kEndpointDefaults[i]);
    return {};
}

}  // namespace korvella
