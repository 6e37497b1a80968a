#pragma once

// The strict readers of the card records: each key is read as one kind, and
// a present value of another kind is an error of the record, never a
// default. Missing and null values give the stated default. Beside core's
// tolerant readers, which read a value of the wrong kind as none.

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvella {

// Some card could not be built from a result; what() names the record and
// the reason, never a value of the result (they hold health data).
class RichCardBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A present value of another kind than the record reads: names the record
// and the key.
class CardTypeError : public RichCardBuildError {
public:
    CardTypeError(std::string record, std::string key, const char *expected);
    const std::string &record() const { return record_; }
    const std::string &key() const { return key_; }

private:
    std::string record_;
    std::string key_;
};

// The result of a tool that failed ("status" "error", or "error" true):
// no card is drawn from it.
class FailedToolResultError : public RichCardBuildError {
public:
    explicit FailedToolResultError(const std::string &record);
};

// Whether a tool result reports a failure: "status" is "error" or "error" is true.
bool isFailedToolResult(const Json &result);

class CardReader {
public:
    // `record` names the record in errors; `map` must outlive the reader.
    // A `map` that is not a map reads as empty.
    CardReader(const char *record, const Json &map);

    // A number of any kind. A non-finite number counts as absent.
    std::optional<double> decimal(const char *key) const;
    double decimal(const char *key, double fallback) const { return decimal(key).value_or(fallback); }
    // A number of any kind with its fraction dropped; NaN, an infinity or a
    // value outside the 64-bit range is a CardTypeError.
    std::optional<qint64> whole(const char *key) const;
    qint64 whole(const char *key, qint64 fallback) const { return whole(key).value_or(fallback); }
    bool flag(const char *key, bool fallback = false) const;
    std::optional<QString> text(const char *key) const;
    QString text(const char *key, const QString &fallback) const { return text(key).value_or(fallback); }
    // Each element's text form (core's valueText); none when missing.
    std::optional<QStringList> textList(const char *key) const;
    // A copy of the map; an empty map when missing.
    Json map(const char *key) const;
    // Copies of the maps of the list; every element must be a map.
    std::vector<Json> mapList(const char *key) const;

    // The key to read of a two-key read: `second` only when `first` is missing or null.
    const char *either(const char *first, const char *second) const;
    bool present(const char *key) const;
    const Json &at(const char *key) const;
    [[noreturn]] void fail(const char *key, const char *expected) const;

private:
    std::string record_;
    const Json &map_;
};

}  // namespace korvella
