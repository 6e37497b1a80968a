#pragma once
// One row of a catalogue's table-driven test: a text built through the generated
// class, compared whole (a text the data copies as given) or by the pieces it
// must hold in order (the fixed words and the arguments of a text we write).
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace korvella::catalogue_text_case {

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

}  // namespace korvella::catalogue_text_case
