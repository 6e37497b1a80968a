#pragma once

// What kind of failure ended a coach turn, and the stable code the coach
// shows and reports for it. The kind is read from the error's text, so it
// works for whatever the model client, the cloud functions or a time-out
// raised.

#include <QString>

#include <exception>

namespace korvella {

enum class GeminiFailureKind { auth, rateLimit, network, timeout, unknown };

// "GeminiFailureKind.auth", ...
QString toString(GeminiFailureKind kind);

struct GeminiFailureClassification {
    GeminiFailureKind kind;
    QString code;

    bool operator==(const GeminiFailureClassification &) const = default;

    // The five values, one per kind.
    static const GeminiFailureClassification auth;       // "AI_AUTH_001"
    static const GeminiFailureClassification rateLimit;  // "AI_RATE_002"
    static const GeminiFailureClassification network;    // "AI_NETWORK_003"
    static const GeminiFailureClassification timeout;    // "AI_TIMEOUT_004"
    static const GeminiFailureClassification unknown;    // "AI_UNKNOWN_999"
};

// The code of a model stream that ended without a final response; never
// produced by the classifier.
inline constexpr const char *geminiStreamIncompleteCode = "AI_STREAM_005";

// `isTimeout` wins over everything; otherwise the first pattern the
// lower-cased text contains decides.
GeminiFailureClassification classifyGeminiFailure(const QString &errorText, bool isTimeout = false);
// The same for a thrown value: its text is what() for a standard exception,
// else the name of its type.
GeminiFailureClassification classifyGeminiFailure(std::exception_ptr error, bool isTimeout = false);

}  // namespace korvella
