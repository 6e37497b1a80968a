#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>

namespace korvella {

// How the REST client reaches the model service. Filled by the registry from
// the configuration; the key is sent in a header only, never in the URL, and
// never written to a log or an error text.
struct ModelClientOptions {
    QString endpoint;                         // "https://host[:port]", no trailing slash
    QString apiVersion = QStringLiteral("v1beta");
    QString apiKey;
    QString model;                            // when set, replaces the name a caller asks for
    std::chrono::milliseconds transferTimeout{300'000};  // longest wait for the next byte
    qsizetype maxEventBytes = 8 * 1024 * 1024;
    qint64 maxResponseBytes = 64 * 1024 * 1024;
};

}  // namespace korvella
