#include "core/locale_helpers.h"

#include "core/device_locale.h"
#include "l10n/translations.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <array>
#include <map>
#include <unordered_set>
#include <utility>

namespace korvella {

namespace {

QString qFromIcu(const icu::UnicodeString &s) {
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// The names of the locales that ICU's number-formatting data has.
const std::unordered_set<std::string> &numberFormatLocales() {
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> out;
        int32_t count = 0;
        const icu::Locale *locales = icu::NumberFormat::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) out.insert(locales[i].getName());
        return out;
    }();
    return names;
}

bool hasNumberFormatData(const QString &name) {
    return !name.isEmpty() && numberFormatLocales().count(name.toStdString()) > 0;
}

QString systemLocaleFor(const QString &deviceName) {
    QString text = deviceName;
    if (text.contains(QLatin1String("ars_"))) text = QStringLiteral("ar");
    if (hasNumberFormatData(text)) return text;
    const QString base = text.section(QLatin1Char('_'), 0, 0);
    if (hasNumberFormatData(base)) return base;
    return QStringLiteral("en_US");
}

QString decimalSeparatorOf(const QString &name) {
    if (name.isEmpty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(name.toLatin1().constData()), status);
    if (U_FAILURE(status)) return {};
    return qFromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

enum class NameKind { shortWeekday, narrowWeekday, narrowMonth };

QStringList readDateNames(const QString &language, NameKind kind) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(language.toLatin1().constData()), status);
    if (U_FAILURE(status)) return {};
    int32_t count = 0;
    const icu::UnicodeString *names = nullptr;
    int first = 0;
    switch (kind) {
    case NameKind::shortWeekday:
        names = symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
        first = 1;  // index 0 is empty; 1 is Sunday
        break;
    case NameKind::narrowWeekday:
        names = symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::NARROW);
        first = 1;
        break;
    case NameKind::narrowMonth:
        names = symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::NARROW);
        break;
    }
    QStringList out;
    for (int32_t i = first; names && i < count; ++i) out << qFromIcu(names[i]);
    return out;
}

// The date-formatting data of a language is read once: views ask for a
// week's names on every build.
QStringList dateNames(const QString &language, NameKind kind) {
    thread_local std::map<std::pair<QString, NameKind>, QStringList> cache;
    const auto key = std::make_pair(language, kind);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= 64) cache.clear();
    return cache.emplace(key, readDateNames(language, kind)).first->second;
}

}  // namespace

QString returnCurrentLocale() {
    const AppLocale &l = currentAppLocale();
    QString text = l.languageCode;
    if (!l.scriptCode.isEmpty()) text += u'_' + l.scriptCode;
    if (!l.countryCode.isEmpty()) text += u'_' + l.countryCode;
    return text;
}

QString returnCurrentBaseLocale() { return returnCurrentLocale().section(QLatin1Char('_'), 0, 0); }

QString returnSystemLocale() {
    // The reduction reads ICU's locale list; remember the last answer.
    thread_local std::pair<QString, QString> last;
    const QString device = deviceLocaleName();
    if (last.second.isEmpty() || last.first != device) last = {device, systemLocaleFor(device)};
    return last.second;
}

QString returnCurrentCountryCode() {
    const QStringList parts = deviceLocaleName().split(QLatin1Char('_'));
    return parts.size() > 1 ? parts.at(1) : QString();
}

AppLocale getLocaleFromPlatform() {
    const QStringList parts = deviceLocaleName().split(QLatin1Char('_'));
    AppLocale locale;
    locale.languageCode = parts.at(0);
    if (parts.size() > 1) locale.countryCode = parts.at(1);
    return locale;
}

bool proposesImperialUnits(const QString &localeText) {
    static constexpr std::array<const char *, 19> codes{"US", "LR", "MM", "BS", "BZ", "KY", "PW", "PR", "TC", "VI",
                                                        "GB", "IM", "IO", "FK", "GI", "GG", "MS", "SH", "GS"};
    for (const char *code : codes) {
        if (localeText.contains(QLatin1String(code), Qt::CaseSensitive)) return true;
    }
    return false;
}

QString getListSeparator() {
    const QString locale = returnCurrentLocale();
    if (locale == QLatin1String("ar") || locale == QLatin1String("ar_SA")) return QStringLiteral("\u060C");
    return QStringLiteral(",");
}

QString getDecimalSeparator() {
    const QString system = returnSystemLocale();
    for (const QString &name : {system, system.section(QLatin1Char('_'), 0, 0), QStringLiteral("en")}) {
        const QString separator = decimalSeparatorOf(name);
        if (!separator.isEmpty()) return separator;
    }
    return QStringLiteral(".");
}

QStringList shortWeekdayNames(const QString &language) { return dateNames(language, NameKind::shortWeekday); }
QStringList narrowWeekdayNames(const QString &language) { return dateNames(language, NameKind::narrowWeekday); }
QStringList narrowMonthNames(const QString &language) { return dateNames(language, NameKind::narrowMonth); }

}  // namespace korvella
