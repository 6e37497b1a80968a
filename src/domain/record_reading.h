#pragma once

// Strict readers and writers of record maps: what makes a record unreadable
// (a malformed date text, a list that is not a list) throws RecordReadError,
// which names the record and the key.

#include "core/constants.h"
#include "core/json.h"
#include "core/local_time.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvella {

class RecordReadError : public FormatError {
public:
    RecordReadError(std::string_view record, std::string_view key, std::string_view problem);
};

namespace record {

// Text entry, or none.
std::optional<QString> text(const Json &map, std::string_view key);
// Whole-number entry; a real (5.0) is not a whole number.
std::optional<std::int64_t> integer(const Json &map, std::string_view key);
// A whole number that an int cannot hold reads as `fallback`, and is logged.
int integerOr(const Json &map, std::string_view key, int fallback);
// A whole number outside [min, max] reads as `fallback`, and is logged: a
// field whose arithmetic must not overflow keeps its values in such a range.
int integerIn(const Json &map, std::string_view key, int min, int max, int fallback);
// The range of stored counts and totals (points, streaks, workouts): far
// above any real value, and far enough below INT_MAX to add to.
inline constexpr int maxStoredCount = 1'000'000'000;
// The range of stored positions in a list (week, day, workout).
inline constexpr int maxStoredIndex = 1'000'000;
// Real entry; an integer reads as the same real.
std::optional<double> real(const Json &map, std::string_view key);
double realOr(const Json &map, std::string_view key, double fallback);
std::optional<bool> boolean(const Json &map, std::string_view key);
bool booleanOr(const Json &map, std::string_view key, bool fallback);
// The text elements of a list entry (other elements skipped); empty when
// the entry is not a list.
QStringList textList(const Json &map, std::string_view key);
// The integer elements of a list entry; throws RecordReadError naming
// `recordName` when the entry is present but not a list.
std::vector<int> strictIntegerList(const Json &map, std::string_view key, std::string_view recordName);
Json textListValue(const QStringList &list);
// Strict readers: none when the key is missing or null; a value of another
// kind throws RecordReadError naming `recordName` and the key.
std::optional<QString> strictText(const Json &map, std::string_view key, std::string_view recordName);
// An integer or a real.
std::optional<double> strictReal(const Json &map, std::string_view key, std::string_view recordName);
std::optional<bool> strictBoolean(const Json &map, std::string_view key, std::string_view recordName);
// The nested map or list entry itself.
const Json *strictMap(const Json &map, std::string_view key, std::string_view recordName);
const Json *strictList(const Json &map, std::string_view key, std::string_view recordName);
// Stored-date entry: none when missing or not a text; throws RecordReadError
// when the text is not in the stored-date form.
std::optional<QDateTime> date(const Json &map, std::string_view key, std::string_view recordName);
// Stored-date entry: none when missing, not a text or not in the stored form.
std::optional<QDateTime> tryDate(const Json &map, std::string_view key);
// The same two readers, keeping the date as its stored fields (see
// StoredDateTime): no zone lookup while a record is read.
std::optional<StoredDateTime> storedDate(const Json &map, std::string_view key, std::string_view recordName);
std::optional<StoredDateTime> tryStoredDate(const Json &map, std::string_view key);

// Writers.
inline Json textValue(const QString &value) { return Json(value.toStdString()); }
Json optionalText(const std::optional<QString> &value);
inline Json optionalReal(const std::optional<double> &value) { return value ? Json(*value) : Json(); }
Json dateValue(const QDateTime &value);
Json optionalDate(const std::optional<QDateTime> &value);
Json dateValue(const StoredDateTime &value);
Json optionalDate(const std::optional<StoredDateTime> &value);
// Writes every entry of `entries` into `map`, in their order; an entry
// already under the same key is replaced where it stands.
void addEntries(Json &map, const Json &entries);

}  // namespace record
}  // namespace korvella
