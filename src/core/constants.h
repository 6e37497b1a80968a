#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <stdexcept>

namespace korvella {

// A text that does not have the expected form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Constants {
// The one text form of stored dates: "yyyy-MM-dd HH:mm:ss " (trailing blank),
// local time to the second, ASCII digits whatever the locale.
QString formatDatabaseDate(const QDateTime &date);
// Appends formatDatabaseDate(date) as UTF-8, without the texts between.
void appendDatabaseDate(std::string &out, const QDateTime &date);
// Reads that form, trailing blank included; throws FormatError on any other
// text, including a missing blank and fields out of range.
QDateTime parseDatabaseDate(const QString &text);
// Like parseDatabaseDate, but none instead of an error.
std::optional<QDateTime> tryParseDatabaseDate(const QString &text);

// The clock time of a date as "h:mm a" in en_US ("6:05 PM"), whatever the
// app or device locale.
class TimeFormatter {
public:
    QString format(const QDateTime &date) const;
};
const TimeFormatter &timeFormatter();
}  // namespace Constants

}  // namespace korvella
