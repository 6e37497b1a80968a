#pragma once

// The document service's typed values and names, both ways: a field value of
// DocumentDatabase (plain JSON, time stamps as timestampValue) against the
// service's {"integerValue": "5"}, {"mapValue": {"fields": ...}}, ... form;
// field paths and document names; the checks the service applies to a
// document before it stores it. Failures are CloudError: invalid-argument
// for what the app would send, internal for what the service answered.

#include "core/json.h"
#include "platform/cloud/cloud_error.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace korvella::firestore {

// The service form of one value; invalid-argument for an integer above the
// signed 64-bit range or a value the service cannot hold.
Json encodeValue(const Json &value);
// The interface form of one service value; internal (naming `where`) for a
// value with no kind or two, an integer that is not a 64-bit decimal, or a
// time stamp that does not parse.
Json decodeValue(const Json &value, const QString &where = {});

// {"fields": {...}} of a map, and back (an empty map without "fields").
Json encodeFields(const Json &map);
Json decodeFields(const Json &fields, const QString &where = {});

// A Document of the service: {name, fields, createTime, updateTime}.
struct ServiceDocument {
    QString name;
    Json data;  // the interface form of its fields
    QString updateTime;
};
// Internal for a document without a name or with a value the app cannot read.
ServiceDocument decodeDocument(const Json &document, const QString &where = {});
// The documents of a runQuery answer (a list of {document?, readTime, done?});
// internal for an answer that is not such a list, the element's own code for
// an element carrying "error".
std::vector<ServiceDocument> decodeQueryAnswer(const Json &answer, const QString &where = {});

// RFC 3339 (0 to 9 fraction digits, "Z" or an offset) to the interface's
// time stamp text in UTC, kept to microseconds; empty when it does not parse.
// The transform results of each write of a commit (`commitBody` as sent,
// `answer` as the service gave it): for each write, a map of field path
// (the service's form) to the decoded value. A result that cannot be read,
// or an answer without them, gives none for it.
std::vector<Json> decodeTransformResults(const Json &commitBody, const Json &answer);

QString timestampTextFromService(const QString &rfc3339);
// The interface's time stamp text to RFC 3339 in UTC with the fraction it
// carries; empty when it does not parse.
QString timestampTextToService(const QString &text);

// A field path: segments joined with ".", each one that is not a simple name
// in backticks ("`" and "\" escaped with "\").
QString fieldPath(const QStringList &segments);
QString quotedFieldSegment(const QString &segment);

// Checks one document path: every segment non-empty, not "." or "..", without
// "/", not of the form __name__; invalid-argument otherwise. The segments.
QStringList checkedSegments(const QString &path);
// The path with each segment percent-encoded, for an address.
QString encodedPath(const QString &path);

// The service's error status ("NOT_FOUND", ...) as a code; unknown for any
// other text. With no status, the HTTP status decides.
CloudErrorCode codeOfStatus(const QString &status, int httpStatus);

}  // namespace korvella::firestore
