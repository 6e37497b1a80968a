#pragma once

// Local time without a time-zone lookup per value.
//
// Every conversion Qt makes to or from local time (and every
// QDateTime::currentDateTime) re-reads the system zone: glibc's tzset stats
// /etc/localtime each time when TZ is unset. Decoding one log made dozens of
// such lookups. Three remedies live here:
//  - NowScope: an operation (decoding or writing a batch of records) takes
//    "now" once; records made inside it date their defaults with that one
//    reading (operationNow()).
//  - LocalZone: the local wall-clock time of an instant from the zone's UTC
//    offsets, cached per process by UTC hour and dropped when the system
//    zone changes (see localDateTime).
//  - StoredDateTime: a stored date text kept as its fields until a
//    QDateTime is asked for.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvella {

// While one is open (on this thread), operationNow() reads the app clock once
// and keeps that reading; scopes nest, the outermost one's reading holds.
class NowScope {
public:
    NowScope();
    // An outermost scope that takes `reading` as its "now": a worker thread
    // decodes with a reading taken on the thread that owns the app clock.
    explicit NowScope(const QDateTime &reading);
    ~NowScope();
    NowScope(const NowScope &) = delete;
    NowScope &operator=(const NowScope &) = delete;
};

// appClock().now(), read once per open NowScope (or at each call outside one).
QDateTime operationNow();

namespace LocalZone {
// The local date and time of an instant, exactly as
// QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime() gives them.
//
// Offsets come from glibc's localtime_r (which does not re-read the zone) and
// are cached by UTC hour. The cache, and glibc's zone, are refreshed when the
// zone may have changed: the TZ variable is compared with the last value at
// every call (a getenv and a string compare), and the identity of
// /etc/localtime (device, inode, size, change time, of the link and of its
// target) is checked at most once a second, so a changed system zone file is
// seen within a second without a stat per conversion.
std::pair<QDate, QTime> localDateTime(qint64 msecsSinceEpoch);
// The UTC offset in seconds of local time at that instant.
int offsetFromUtc(qint64 msecsSinceEpoch);
// The instant of a local date and time, exactly as
// QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch() gives it, from the
// cached offsets; within a day of a change of offset (and outside the years
// the cache serves) it asks Qt.
qint64 msecsSinceEpoch(QDate date, QTime time);
// The same for any date-time: a local one through the cached offsets, others
// as Qt gives them.
qint64 msecsSinceEpoch(const QDateTime &dateTime);

// When TZ is unset, sets it to the system zone's id (as QTimeZone reads it
// from /etc/localtime) and returns true: glibc then reads the zone's file
// once, where without TZ it stats and re-reads /etc/localtime at every
// conversion Qt makes (the body pages' refreshes spent most of their time
// there). A TZ already set, or a system zone without a valid id, is left as
// it is (false). For the process's start, before any thread runs: a system
// zone changed afterwards is followed at the next start.
bool pinSystemZone();
}  // namespace LocalZone

// A date and time as records hold it. Read from a stored date text
// ("yyyy-MM-dd HH:mm:ss ", local time), it keeps the text's fields as
// numbers and builds the QDateTime only when one is asked for: building a
// local-time QDateTime asks the system zone, and most stored dates of a
// loaded history are never looked at. Otherwise it holds the QDateTime it
// was given.
//
// dateTime() is exactly what Constants::parseDatabaseDate gives for the text
// (a local time in a daylight-saving gap included), and storedText() exactly
// what Constants::formatDatabaseDate writes for dateTime().
class StoredDateTime {
public:
    StoredDateTime() = default;  // an invalid date-time
    StoredDateTime(const QDateTime &value) : value_(value) {}  // NOLINT: stands in for a QDateTime
    // The fields of a text in the stored form; none for any other text
    // (the same texts Constants::parseDatabaseDate refuses).
    static std::optional<StoredDateTime> fromStoredText(std::string_view text);

    QDateTime dateTime() const;
    QString storedText() const;
    // The stored form appended to `out` (UTF-8).
    void appendStoredText(std::string &out) const;
    // Without building the QDateTime (LocalZone::msecsSinceEpoch).
    qint64 toMSecsSinceEpoch() const;
    bool isValid() const { return dateTime().isValid(); }
    // Whether the stored fields are held and no QDateTime was built.
    bool holdsFields() const { return fields_ != 0; }
    // Whether both hold the same stored fields: they then write the same
    // text. Decides without building a QDateTime (false for built ones).
    bool sameStoredFields(const StoredDateTime &other) const { return fields_ != 0 && fields_ == other.fields_; }

    // Equality of the date-times (QDateTime's); equal fields are equal
    // without building either.
    friend bool operator==(const StoredDateTime &a, const StoredDateTime &b);
    friend bool operator==(const StoredDateTime &a, const QDateTime &b) { return a.dateTime() == b; }

private:
    QDateTime value_;
    // year << 26 | month << 22 | day << 17 | hour << 12 | minute << 6 | second,
    // with bit 62 set; 0 when value_ holds the date-time.
    std::uint64_t fields_ = 0;
};

}  // namespace korvella
