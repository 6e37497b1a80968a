// Table cases for a translated catalogue: each case reads one text from the
// generated classes and names either the whole text or the pieces it must
// hold, so that texts quoted byte for byte and texts whose wording is free
// share one table.
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace korvella::catalogue_text_reads {

inline QString u(const char8_t *text) { return QString::fromUtf8(reinterpret_cast<const char *>(text)); }
inline QString arg(const char *text) { return QString::fromUtf8(text); }

// A case either names the whole text, or the pieces it must hold: the first
// piece opens the text, the last one closes it, and any between stand in
// that order in the middle. Pieces pin what callers and the plural choice
// decide, and leave the wording free.
struct TextCase {
    const char *name;
    std::function<QString()> read;
    std::vector<QString> pieces;
    bool whole = true;
};
inline void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

inline TextCase exact(const char *name, std::function<QString()> read, const char8_t *text) {
    return {name, std::move(read), {u(text)}, true};
}
inline TextCase pieces(const char *name, std::function<QString()> read, std::initializer_list<const char8_t *> parts) {
    TextCase c{name, std::move(read), {}, false};
    for (const char8_t *p : parts) c.pieces.push_back(u(p));
    return c;
}

inline ::testing::AssertionResult holdsPieces(const QString &text, const std::vector<QString> &parts) {
    if (!text.startsWith(parts.front()))
        return ::testing::AssertionFailure() << "does not open with \"" << parts.front().toStdString() << '"';
    qsizetype from = parts.front().size();
    for (size_t i = 1; i + 1 < parts.size(); ++i) {
        const qsizetype at = text.indexOf(parts[i], from);
        if (at < 0)
            return ::testing::AssertionFailure() << "\"" << parts[i].toStdString() << "\" missing or out of order";
        from = at + parts[i].size();
    }
    if (parts.size() > 1 && (!text.endsWith(parts.back()) || text.size() - parts.back().size() < from))
        return ::testing::AssertionFailure() << "does not close with \"" << parts.back().toStdString() << '"';
    return ::testing::AssertionSuccess();
}

// The check of one case, for a parameterised test's body.
inline void expectText(const TextCase &c) {
    const QString text = c.read();
    if (c.whole) {
        EXPECT_EQ(text, c.pieces.front());
    } else {
        EXPECT_TRUE(holdsPieces(text, c.pieces)) << text.toStdString();
    }
}

inline std::string caseName(const ::testing::TestParamInfo<TextCase> &info) { return info.param.name; }

}  // namespace korvella::catalogue_text_reads
