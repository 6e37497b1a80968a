#pragma once

// What the REST clients of a cloud project need to know of it, handed to
// them by the registry from the app's configuration.

#include <QString>

#include <map>

namespace korvella {

struct RestCloudOptions {
    QString projectId;
    QString apiKey;
    QString appId;
    QString databaseUrl;
    QString storageBucket;
    // Google sign-in on the desktop; empty: it is not offered.
    QString googleOAuthClientId;
    QString googleOAuthClientSecret;
    // Base addresses (the part before "/v1") by service: "identity",
    // "secure_token", "firestore", "storage", "remote_config",
    // "installations", "oauth_authorize", "oauth_token". A service not named
    // here is reached at its public address.
    std::map<QString, QString> endpoints;

    // The base address of `service`: the configured one, else the default.
    QString endpoint(const QString &service) const;
    // The services an "endpoints" block may name.
    static const char *const *endpointNames();
    static int endpointCount();
};

}  // namespace korvella
