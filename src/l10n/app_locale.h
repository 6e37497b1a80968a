#pragma once
// A locale as the catalogue lookup reads it: language, optional script and
// optional country, kept exactly as given (codes are compared exactly, the
// language in lower case, the country in upper case).
#include <QtCore/QString>

class QLocale;

namespace korvella {

struct AppLocale {
    QString languageCode;
    QString scriptCode;   // "Hans", "Hant", or empty
    QString countryCode;  // "US", or empty

    // From Qt's locale: its language, script and territory codes.
    static AppLocale fromQLocale(const QLocale &locale);
    // From a name such as "en", "en_US", "zh_Hant_TW" or "zh-Hant-TW".
    static AppLocale fromName(QStringView name);

    // The same locale with deprecated language and country codes replaced by
    // their current ones ("iw" -> "he", "DD" -> "DE").
    AppLocale canonical() const;
    // Language, then "_" and the country when there is one: "en_US", "fr".
    QString toString() const;

    friend bool operator==(const AppLocale &, const AppLocale &) = default;
};

// The current code for a deprecated language code ("in" -> "id", "mo" -> "ro",
// "tlw" -> "weo"), from the CLDR alias data that ICU carries; others unchanged.
QString canonicalLanguageCode(const QString &code);
// The current code for a deprecated country code ("BU", "DD", "FX", "TP", "YD",
// "ZR"); others unchanged.
QString canonicalCountryCode(const QString &code);

}  // namespace korvella
