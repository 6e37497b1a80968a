#include "core/date_pattern_formatter.h"

#include "core/locale_helpers.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace korvella {

QString formatDateWithPattern(const QDateTime &dateTime, const QString &pattern, const QString &locale) {
    if (!dateTime.isValid() || pattern.isEmpty()) return {};
    const QString localeText = locale.isEmpty() ? returnCurrentLocale() : locale;
    // Making a formatter costs tens of microseconds, more than a list of
    // dated rows can afford at every rebuild: each thread keeps the ones it
    // made (a formatter is not shared between threads), a few dozen at most.
    thread_local QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formats;
    const QString key = localeText + QLatin1Char('\n') + pattern;
    std::shared_ptr<icu::SimpleDateFormat> format = formats.value(key);
    if (!format) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString icuPattern(reinterpret_cast<const UChar *>(pattern.utf16()), int32_t(pattern.size()));
        auto made = std::make_shared<icu::SimpleDateFormat>(icuPattern, icu::Locale(localeText.toLatin1().constData()), status);
        if (U_FAILURE(status)) return {};
        // The wall-clock fields of the date as it was given: a fixed offset
        // of its own, whatever ICU's default zone is.
        made->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
        if (formats.size() >= 64) formats.clear();
        formats.insert(key, made);
        format = std::move(made);
    }
    const int offsetMs = dateTime.offsetFromUtc() * 1000;
    icu::UnicodeString out;
    format->format(UDate(double(dateTime.toMSecsSinceEpoch()) + offsetMs), out);
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}

QString bestDatePattern(const QString &skeleton, const QString &locale) {
    if (skeleton.isEmpty()) return {};
    const QString localeText = locale.isEmpty() ? returnCurrentLocale() : locale;
    // Making a generator costs about a millisecond: each answer is kept.
    static QMutex mutex;
    static QHash<QString, QString> known;
    const QString key = localeText + QLatin1Char('\n') + skeleton;
    {
        const QMutexLocker lock(&mutex);
        if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(localeText.toLatin1().constData()), status));
    if (U_FAILURE(status) || !generator) return {};
    const icu::UnicodeString icuSkeleton(reinterpret_cast<const UChar *>(skeleton.utf16()), int32_t(skeleton.size()));
    const icu::UnicodeString pattern = generator->getBestPattern(icuSkeleton, status);
    if (U_FAILURE(status)) return {};
    const QString text(reinterpret_cast<const QChar *>(pattern.getBuffer()), pattern.length());
    const QMutexLocker lock(&mutex);
    known.insert(key, text);
    return text;
}

QString formatDateWithSkeleton(const QDateTime &dateTime, const QString &skeleton, const QString &locale) {
    if (!dateTime.isValid()) return {};
    const QString localeText = locale.isEmpty() ? returnCurrentLocale() : locale;
    const QString pattern = bestDatePattern(skeleton, localeText);
    if (pattern.isEmpty()) return {};
    return formatDateWithPattern(dateTime, pattern, localeText);
}

}  // namespace korvella
