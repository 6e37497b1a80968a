// Table rows for the catalogue tests of the translations: a row builds one text
// from a catalogue and either compares it whole (a text the data copies as given)
// or looks for the pieces a written text must hold, in order (its fixed words and
// the arguments it inserts). Also the check of the watch's duration templates.
#pragma once

#include "l10n/app_localizations.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <initializer_list>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace korvella::catalogue_text_cases {

struct TextCase {
    const char *name;
    QString (*build)(const AppLocalizations &);
    std::vector<QString> pieces;
    bool whole = false;
};
inline void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

inline TextCase exact(const char *name, QString (*build)(const AppLocalizations &), QString text) {
    return {name, build, {std::move(text)}, true};
}
inline TextCase holds(const char *name, QString (*build)(const AppLocalizations &), std::vector<QString> pieces) {
    return {name, build, std::move(pieces), false};
}

inline void expectCase(const AppLocalizations &catalogue, const TextCase &c) {
    const QString text = c.build(catalogue);
    if (c.whole) {
        EXPECT_EQ(text, c.pieces.front());
        return;
    }
    qsizetype from = 0;
    for (const QString &piece : c.pieces) {
        const qsizetype at = text.indexOf(piece, from);
        EXPECT_GE(at, 0) << "\"" << piece.toStdString() << "\" missing after position " << from << " in \""
                         << text.toStdString() << "\"";
        if (at < 0) return;
        from = at + piece.size();
    }
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker must come back once, in the argument order.
inline void expectDurationMarkers(const AppLocalizations &l) {
    const QString h = QStringLiteral("REPLACE_H_STRING"), m = QStringLiteral("REPLACE_M_STRING"),
                  s = QStringLiteral("REPLACE_S_STRING");
    const std::pair<QString, std::vector<QString>> built[] = {
        {l.hoursMinutesSeconds(h, m, s), {h, m, s}},
        {l.hoursMinutes(h, m), {h, m}},
        {l.minutesSeconds(m, s), {m, s}},
        {l.hours(h), {h}},
        {l.minutes(m), {m}},
        {l.seconds(s), {s}},
    };
    for (const auto &[text, markers] : built) {
        qsizetype from = 0;
        for (const QString &marker : markers) {
            EXPECT_EQ(text.count(marker), 1) << l.localeName().toStdString() << ": " << text.toStdString();
            const qsizetype at = text.indexOf(marker);
            EXPECT_GE(at, from) << l.localeName().toStdString() << ": " << text.toStdString();
            from = at;
        }
    }
}

// The twelve rank names of a catalogue: twelve in the set when no two ranks
// read alike on the rank-up screen.
inline std::set<QString> rankNames(const AppLocalizations &l) {
    return {l.rankRookie(), l.rankGrinder(), l.rankWarrior(), l.rankVeteran(),  l.rankElite(),   l.rankPro(),
            l.rankLegend(), l.rankMythic(),  l.rankImmortal(), l.rankCracked(), l.rankGoated(), l.rankGoat()};
}

// Each locale finds the catalogue of the name given, which answers in its own
// language, not from English.
inline void expectLookups(std::initializer_list<std::pair<AppLocale, const char16_t *>> cases) {
    const AppLocalizationsEn en;
    for (const auto &[locale, name] : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(name)) << locale.toString().toStdString();
        EXPECT_NE(catalogue.cancel(), en.cancel()) << locale.toString().toStdString();
    }
}

}  // namespace korvella::catalogue_text_cases
