#pragma once

// The desktop stand-ins of outside services (analytics sinks, bug reporter,
// support chat) keep what they are asked as JSON lines in a file of the data
// folder instead of sending it anywhere. Several stand-ins may share one
// recorder, so the file shows the order of their calls across services.
//
// Nothing secret reaches the file: the value of a member named like a secret
// (a token, key, password or push token), at any depth, is written as
// kRedacted. Stand-ins record whether a token was given, never the token.

#include "core/json.h"

#include <QString>

#include <vector>

namespace korvella {

inline constexpr char kRedacted[] = "[redacted]";
// The data folder's file that the desktop stand-ins share.
inline constexpr char kIntegrationsRecordFileName[] = "integrations.jsonl";

class JsonLinesRecorder {
public:
    // The file and its folder are created on the first write; the file is
    // private to the user (0600).
    explicit JsonLinesRecorder(QString filePath);

    const QString &filePath() const { return filePath_; }

    // Appends `line` (a map) with "sink" and "call" first. A write that fails
    // is dropped: a recorder never breaks its caller.
    void record(const QString &sink, const QString &call, Json details = Json::object());

    // Every line in the file, oldest first; lines that cannot be read are
    // skipped.
    std::vector<Json> lines() const;
    // The lines of one sink, oldest first.
    std::vector<Json> lines(const QString &sink) const;

    // True when a member of this name holds a secret.
    static bool isSecretName(const std::string &name);
    // `value` with every secret member's value replaced by kRedacted.
    static Json redacted(Json value);

private:
    QString filePath_;
};

// A map member of text (a QString to std::string).
inline std::string text(const QString &value) { return value.toStdString(); }

}  // namespace korvella
