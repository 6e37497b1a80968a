#pragma once

// Failures of the generative model client. Each error's text (what()) is a
// contract: callers classify failures and decide which stream errors to
// skip by looking at it, so every class below keeps its exact wording. No
// text ever holds the API key.

#include <QString>

#include <stdexcept>

namespace korvella {

class ModelError : public std::runtime_error {
public:
    explicit ModelError(const QString &text);
    QString text() const { return QString::fromUtf8(what()); }
};

// The service answered with a status of 400 or above, or sent its error
// object as a stream event: "HTTP status 429 RESOURCE_EXHAUSTED: <message>",
// or "HTTP status 429" when the body says nothing readable.
class ModelHttpError : public ModelError {
public:
    ModelHttpError(int status, const QString &statusName, const QString &message);
    int status() const { return status_; }
    QString statusName() const { return statusName_; }

private:
    int status_;
    QString statusName_;
};

// The connection failed: refused, unreachable host, reset, TLS, or closed
// before the answer ended. "SocketException: <what happened>".
class ModelSocketError : public ModelError {
public:
    explicit ModelSocketError(const QString &what);
};

// No byte arrived for the transfer limit. "TimeoutException: ...".
class ModelTimeoutError : public ModelError {
public:
    explicit ModelTimeoutError(const QString &what);
};

// A body or stream event that is not JSON. "FormatException: <message>".
class ModelFormatError : public ModelError {
public:
    explicit ModelFormatError(const QString &what);
};

// A response whose shape the client cannot read: "Unhandled format for
// <Type>: <value>".
class ModelUnhandledFormatError : public ModelError {
public:
    ModelUnhandledFormatError(const QString &type, const QString &value);
};

// The prompt was blocked: a block reason and no candidate.
class ModelPromptBlockedError : public ModelError {
public:
    explicit ModelPromptBlockedError(const QString &reason);
    QString reason() const { return reason_; }

private:
    QString reason_;
};

// An event or a whole answer over its size cap.
class ModelResponseTooLargeError : public ModelError {
public:
    explicit ModelResponseTooLargeError(const QString &what);
};

// The send was cancelled by its caller.
class ModelCancelledError : public ModelError {
public:
    ModelCancelledError();
};

// This device has no model endpoint or key configured. Recognised by its
// type; its text matches no failure pattern of the coach.
class ModelNotConfiguredError : public ModelError {
public:
    ModelNotConfiguredError();
};

}  // namespace korvella
