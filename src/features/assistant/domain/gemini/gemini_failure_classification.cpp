#include "features/assistant/domain/gemini/gemini_failure_classification.h"

#include "core/async.h"

#include <array>
#include <utility>

namespace korvella {

QString toString(GeminiFailureKind kind) {
    switch (kind) {
    case GeminiFailureKind::auth: return QStringLiteral("GeminiFailureKind.auth");
    case GeminiFailureKind::rateLimit: return QStringLiteral("GeminiFailureKind.rateLimit");
    case GeminiFailureKind::network: return QStringLiteral("GeminiFailureKind.network");
    case GeminiFailureKind::timeout: return QStringLiteral("GeminiFailureKind.timeout");
    case GeminiFailureKind::unknown: return QStringLiteral("GeminiFailureKind.unknown");
    }
    return QStringLiteral("GeminiFailureKind.unknown");
}

const GeminiFailureClassification GeminiFailureClassification::auth{GeminiFailureKind::auth, QStringLiteral("AI_AUTH_001")};
const GeminiFailureClassification GeminiFailureClassification::rateLimit{GeminiFailureKind::rateLimit,
                                                                         QStringLiteral("AI_RATE_002")};
const GeminiFailureClassification GeminiFailureClassification::network{GeminiFailureKind::network,
                                                                       QStringLiteral("AI_NETWORK_003")};
const GeminiFailureClassification GeminiFailureClassification::timeout{GeminiFailureKind::timeout,
                                                                       QStringLiteral("AI_TIMEOUT_004")};
const GeminiFailureClassification GeminiFailureClassification::unknown{GeminiFailureKind::unknown,
                                                                       QStringLiteral("AI_UNKNOWN_999")};

namespace {

// In the order they are tried: the first contained decides.
constexpr std::array<std::pair<const char *, GeminiFailureKind>, 19> kFailurePatterns{{
    {"permission_denied", GeminiFailureKind::auth},
    {"unauthenticated", GeminiFailureKind::auth},
    {"app check", GeminiFailureKind::auth},
    {"resource_exhausted", GeminiFailureKind::rateLimit},
    {"quota", GeminiFailureKind::rateLimit},
    {"rate limit", GeminiFailureKind::rateLimit},
    {"rate_limit", GeminiFailureKind::rateLimit},
    {"429", GeminiFailureKind::rateLimit},
    {"unavailable", GeminiFailureKind::network},
    {"not_found", GeminiFailureKind::network},
    {"socket", GeminiFailureKind::network},
    {"connection", GeminiFailureKind::network},
    {"ssl", GeminiFailureKind::network},
    {"tls", GeminiFailureKind::network},
    {"certificate", GeminiFailureKind::network},
    {"handshake", GeminiFailureKind::network},
    {"timeout", GeminiFailureKind::network},
    {"status 5", GeminiFailureKind::network},
    {"http", GeminiFailureKind::network},
}};

const GeminiFailureClassification &classificationOf(GeminiFailureKind kind) {
    switch (kind) {
    case GeminiFailureKind::auth: return GeminiFailureClassification::auth;
    case GeminiFailureKind::rateLimit: return GeminiFailureClassification::rateLimit;
    case GeminiFailureKind::network: return GeminiFailureClassification::network;
    case GeminiFailureKind::timeout: return GeminiFailureClassification::timeout;
    case GeminiFailureKind::unknown: break;
    }
    return GeminiFailureClassification::unknown;
}

}  // namespace

GeminiFailureClassification classifyGeminiFailure(const QString &errorText, bool isTimeout) {
    if (isTimeout) return GeminiFailureClassification::timeout;
    const QString text = errorText.toLower();
    for (const auto &[pattern, kind] : kFailurePatterns)
        if (text.contains(QLatin1String(pattern))) return classificationOf(kind);
    return GeminiFailureClassification::unknown;
}

GeminiFailureClassification classifyGeminiFailure(std::exception_ptr error, bool isTimeout) {
    QString text;
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = exceptionTypeName(error);
    }
    return classifyGeminiFailure(text, isTimeout);
}

}  // namespace korvella
