#include "l10n/app_locale.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>

#include <unicode/ures.h>

#include <memory>

namespace korvella {

namespace {

struct BundleCloser {
    void operator()(UResourceBundle *b) const { ures_close(b); }
};
using Bundle = std::unique_ptr<UResourceBundle, BundleCloser>;

QString stringAt(UResourceBundle *bundle, const char *key) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    const UChar *s = ures_getStringByKey(bundle, key, &length, &status);
    return U_SUCCESS(status) ? QString(reinterpret_cast<const QChar *>(s), length) : QString();
}

bool isLetters(const QString &s, qsizetype minLength, qsizetype maxLength) {
    if (s.size() < minLength || s.size() > maxLength) return false;
    for (QChar c : s)
        if (c < u'a' || c > u'z') return false;
    return true;
}

// The deprecated language subtags and their replacements: the CLDR language
// aliases marked "deprecated" whose code and replacement are plain two- or
// three-letter language codes. CLDR also lists the withdrawn ISO 639-2 codes
// "scc" and "scr" there; they were never language subtags, so they stay as they are.
QHash<QString, QString> loadDeprecatedLanguages() {
    QHash<QString, QString> out;
    UErrorCode status = U_ZERO_ERROR;
    Bundle metadata(ures_openDirect(nullptr, "metadata", &status));
    Bundle alias(ures_getByKey(metadata.get(), "alias", nullptr, &status));
    Bundle languages(ures_getByKey(alias.get(), "language", nullptr, &status));
    if (U_FAILURE(status)) return out;
    while (ures_hasNext(languages.get())) {
        Bundle entry(ures_getNextResource(languages.get(), nullptr, &status));
        if (U_FAILURE(status)) break;
        const QString code = QString::fromLatin1(ures_getKey(entry.get()));
        const QString replacement = stringAt(entry.get(), "replacement");
        if (stringAt(entry.get(), "reason") != u"deprecated") continue;
        if (!isLetters(code, 2, 3) || !isLetters(replacement, 2, 3)) continue;
        if (code == u"scc" || code == u"scr") continue;
        out.insert(code, replacement);
    }
    return out;
}

const QHash<QString, QString> &deprecatedLanguages() {
    static const QHash<QString, QString> table = loadDeprecatedLanguages();
    return table;
}

}  // namespace

QString canonicalLanguageCode(const QString &code) {
    return deprecatedLanguages().value(code, code);
}

QString canonicalCountryCode(const QString &code) {
    static constexpr struct {
        char16_t from[3];
        char16_t to[3];
    } kDeprecated[] = {
        {u"BU", u"MM"}, {u"DD", u"DE"}, {u"FX", u"FR"}, {u"TP", u"TL"}, {u"YD", u"YE"}, {u"ZR", u"CD"},
    };
    for (const auto &d : kDeprecated)
        if (code == QStringView(d.from)) return QString::fromUtf16(d.to);
    return code;
}

AppLocale AppLocale::fromQLocale(const QLocale &locale) {
    AppLocale out;
    out.languageCode = QLocale::languageToCode(locale.language());
    if (locale.script() != QLocale::AnyScript) out.scriptCode = QLocale::scriptToCode(locale.script());
    if (locale.territory() != QLocale::AnyTerritory) out.countryCode = QLocale::territoryToCode(locale.territory());
    return out;
}

AppLocale AppLocale::fromName(QStringView name) {
    AppLocale out;
    int part = 0;
    for (QStringView piece : name.tokenize(u'_', Qt::KeepEmptyParts)) {
        for (QStringView sub : piece.tokenize(u'-', Qt::KeepEmptyParts)) {
            if (part++ == 0) {
                out.languageCode = sub.toString();
            } else if (sub.size() == 4 && out.scriptCode.isEmpty() && out.countryCode.isEmpty()) {
                out.scriptCode = sub.toString();
            } else if (out.countryCode.isEmpty() && (sub.size() == 2 || sub.size() == 3)) {
                out.countryCode = sub.toString();
            }
        }
    }
    return out;
}

AppLocale AppLocale::canonical() const {
    return {canonicalLanguageCode(languageCode), scriptCode, canonicalCountryCode(countryCode)};
}

QString AppLocale::toString() const {
    return countryCode.isEmpty() ? languageCode : languageCode + u'_' + countryCode;
}

}  // namespace korvella
