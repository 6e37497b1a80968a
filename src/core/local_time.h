#pragma once

// Local time without a time-zone lookup per value.
//
// Every conversion Qt makes to or from local time (and every
// QDateTime::currentDateTime) re-reads the system zone: glibc's tzset stats
// /etc/localtime each time when TZ is unset. Decoding one log made dozens of
// such lookups. Two remedies live here:
//  - NowScope: an operation (decoding or writing a batch of records) takes
//    "now" once; records made inside it date their defaults with that one
//    reading (operationNow()).
//  - LocalZone: the local wall-clock time of an instant from the zone's UTC
//    offsets, cached per process by UTC hour and dropped when the system
//    zone changes (see localDateTime).

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <utility>

namespace korvella {

// While one is open (on this thread), operationNow() reads the app clock once
// and keeps that reading; scopes nest, the outermost one's reading holds.
class NowScope {
public:
    NowScope();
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
}  // namespace LocalZone

}  // namespace korvella
