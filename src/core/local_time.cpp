#include "core/local_time.h"

#include "core/clock.h"
#include "core/constants.h"

#include <QTimeZone>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace korvella {

namespace {

thread_local int nowScopeDepth = 0;
thread_local std::optional<QDateTime> scopedNow;

}  // namespace

NowScope::NowScope() { ++nowScopeDepth; }

NowScope::NowScope(const QDateTime &reading) {
    if (nowScopeDepth++ == 0) scopedNow = reading;
}

NowScope::~NowScope() {
    if (--nowScopeDepth == 0) scopedNow.reset();
}

QDateTime operationNow() {
    if (nowScopeDepth == 0) return appClock().now();
    if (!scopedNow) scopedNow = appClock().now();
    return *scopedNow;
}

namespace LocalZone {

namespace {

constexpr qint64 kSecondsPerHour = 3600;
constexpr const char *kZoneFile = "/etc/localtime";

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    bool exists = false;

    static FileIdentity of(const struct stat &s) {
        return {s.st_dev, s.st_ino, s.st_size, s.st_ctim, true};
    }
    bool operator==(const FileIdentity &o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The zone file as a link and as the file it leads to: replacing the link's
// target and editing the file in place both change one of the two.
std::pair<FileIdentity, FileIdentity> zoneFileIdentity() {
    std::pair<FileIdentity, FileIdentity> id;
    struct stat s {};
    if (lstat(kZoneFile, &s) == 0) id.first = FileIdentity::of(s);
    if (stat(kZoneFile, &s) == 0) id.second = FileIdentity::of(s);
    return id;
}

qint64 coarseSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return t.tv_sec;
}

struct Cache {
    std::mutex mutex;
    bool initialised = false;
    bool tzSet = false;
    std::string tz;
    std::pair<FileIdentity, FileIdentity> zoneFile;
    qint64 zoneFileCheckedAt = 0;
    // UTC hour -> the offset in seconds that holds through the whole hour.
    std::unordered_map<qint64, int> hourOffsets;

    // Drops the offsets when the zone may have changed; the caller holds the lock.
    void refreshIfZoneChanged() {
        const char *tzNow = std::getenv("TZ");
        bool changed = !initialised || tzSet != (tzNow != nullptr) || (tzNow && tz != tzNow);
        const qint64 nowSeconds = coarseSeconds();
        if (changed || nowSeconds != zoneFileCheckedAt) {
            zoneFileCheckedAt = nowSeconds;
            const auto identity = zoneFileIdentity();
            if (!(identity.first == zoneFile.first && identity.second == zoneFile.second)) changed = true;
            zoneFile = identity;
        }
        if (!changed) return;
        initialised = true;
        tzSet = tzNow != nullptr;
        tz = tzNow ? tzNow : "";
        hourOffsets.clear();
        tzset();  // localtime_r reads the zone glibc last loaded
    }
};

Cache &cache() {
    static Cache c;
    return c;
}

int offsetAt(time_t seconds) {
    tm parts{};
    if (!localtime_r(&seconds, &parts)) return 0;
    return int(parts.tm_gmtoff);
}

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

int offsetFromUtc(qint64 msecsSinceEpoch) {
    const qint64 seconds = floorDiv(msecsSinceEpoch, 1000);
    const qint64 hour = floorDiv(seconds, kSecondsPerHour);
    Cache &c = cache();
    const std::lock_guard lock(c.mutex);
    c.refreshIfZoneChanged();
    if (const auto it = c.hourOffsets.find(hour); it != c.hourOffsets.end()) return it->second;
    const int first = offsetAt(time_t(hour * kSecondsPerHour));
    const int last = offsetAt(time_t(hour * kSecondsPerHour + kSecondsPerHour - 1));
    // An hour with a change of offset inside it is not cached: each second
    // of it is looked up on its own.
    if (first == last) {
        c.hourOffsets.emplace(hour, first);
        return first;
    }
    return offsetAt(time_t(seconds));
}

std::pair<QDate, QTime> localDateTime(qint64 msecsSinceEpoch) {
    // Outside these years Qt does not ask the system zone (it maps the date
    // into a year it can ask about); it answers those itself.
    constexpr qint64 kFirst = 86'400'000LL, kLast = 2'145'830'400'000LL;  // 1970-01-02, 2037-12-31 UTC
    if (msecsSinceEpoch < kFirst || msecsSinceEpoch >= kLast) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC).toLocalTime();
        return {local.date(), local.time()};
    }
    const qint64 local = msecsSinceEpoch + qint64(offsetFromUtc(msecsSinceEpoch)) * 1000;
    const qint64 msPerDay = 86'400'000;
    const qint64 day = floorDiv(local, msPerDay);
    const qint64 msOfDay = local - day * msPerDay;
    return {QDate(1970, 1, 1).addDays(day), QTime::fromMSecsSinceStartOfDay(int(msOfDay))};
}

qint64 msecsSinceEpoch(QDate date, QTime time) {
    constexpr qint64 msPerDay = 86'400'000;
    if (date.isValid() && time.isValid() && date.year() > 1970 && date.year() < 2037) {
        const qint64 asUtc = (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * msPerDay +
                             qint64(time.msecsSinceStartOfDay());
        const int guess = offsetFromUtc(asUtc);
        const int offset = offsetFromUtc(asUtc - qint64(guess) * 1000);
        const qint64 instant = asUtc - qint64(offset) * 1000;
        // One offset for a day on either side: the local time names exactly
        // one instant, the one Qt gives.
        if (offsetFromUtc(instant - msPerDay) == offset && offsetFromUtc(instant + msPerDay) == offset) return instant;
    }
    return QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
}

qint64 msecsSinceEpoch(const QDateTime &dateTime) {
    if (dateTime.timeSpec() != Qt::LocalTime || !dateTime.isValid()) return dateTime.toMSecsSinceEpoch();
    return msecsSinceEpoch(dateTime.date(), dateTime.time());
}

}  // namespace LocalZone

namespace {

constexpr std::uint64_t kFieldsHeld = std::uint64_t(1) << 62;

struct DateFields {
    int year, month, day, hour, minute, second;
};

constexpr std::uint64_t pack(const DateFields &f) {
    return kFieldsHeld | std::uint64_t(f.year) << 26 | std::uint64_t(f.month) << 22 | std::uint64_t(f.day) << 17 |
           std::uint64_t(f.hour) << 12 | std::uint64_t(f.minute) << 6 | std::uint64_t(f.second);
}

constexpr DateFields unpack(std::uint64_t p) {
    return {int((p >> 26) & 0xFFFF), int((p >> 22) & 0xF), int((p >> 17) & 0x1F),
            int((p >> 12) & 0x1F),   int((p >> 6) & 0x3F),  int(p & 0x3F)};
}

}  // namespace

std::optional<StoredDateTime> StoredDateTime::fromStoredText(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss followed by one blank; every position is checked,
    // so the text is ASCII and its bytes are its characters.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != ' ') {
        return std::nullopt;
    }
    bool ok = true;
    const auto digits = [&](std::size_t from, std::size_t count) {
        int v = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9') ok = false;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    const DateFields f{digits(0, 4), digits(5, 2), digits(8, 2), digits(11, 2), digits(14, 2), digits(17, 2)};
    if (!ok || !QDate::isValid(f.year, f.month, f.day) || !QTime::isValid(f.hour, f.minute, f.second)) {
        return std::nullopt;
    }
    StoredDateTime stored;
    stored.fields_ = pack(f);
    return stored;
}

QDateTime StoredDateTime::dateTime() const {
    if (fields_ == 0) return value_;
    const DateFields f = unpack(fields_);
    return QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second), Qt::LocalTime);
}

qint64 StoredDateTime::toMSecsSinceEpoch() const {
    if (fields_ == 0) return LocalZone::msecsSinceEpoch(value_);
    const DateFields f = unpack(fields_);
    return LocalZone::msecsSinceEpoch(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second));
}

QString StoredDateTime::storedText() const {
    std::string text;
    appendStoredText(text);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void StoredDateTime::appendStoredText(std::string &out) const {
    if (fields_ == 0) {
        Constants::appendDatabaseDate(out, value_);
        return;
    }
    const DateFields f = unpack(fields_);
    char buffer[24];
    const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d ", f.year, f.month, f.day,
                                f.hour, f.minute, f.second);
    out.append(buffer, std::size_t(n));
}

bool operator==(const StoredDateTime &a, const StoredDateTime &b) {
    if (a.fields_ != 0 && a.fields_ == b.fields_) return true;
    return a.dateTime() == b.dateTime();
}

bool LocalZone::pinSystemZone() {
    if (qEnvironmentVariableIsSet("TZ")) return false;
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (id.isEmpty() || !QTimeZone(id).isValid()) return false;
    qputenv("TZ", id);
    tzset();
    return true;
}

}  // namespace korvella
