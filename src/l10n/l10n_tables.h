#pragma once
// The table layout the catalogue generator writes, one set per locale. Kept free
// of Qt so that the generated tables compile quickly.
//
// A locale owns one UTF-16 pool and, per kind of key, one entry per key slot
// (slots number the keys of one kind in catalogue order). An entry marked
// kInherit answers from the parent locale (a region from its language, a language
// without its own text from English), so a regional table holds only its overrides.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace korvella::l10n {

inline constexpr std::uint32_t kInherit = 0xFFFFFFFFu;
inline constexpr std::uint32_t kAbsent = 0xFFFFFFFEu;

struct Span {
    std::uint32_t offset;
    std::uint32_t length;  // kInherit: answered by the parent locale
};
// A literal from the pool followed by an argument (arg < 0: none).
struct Piece {
    std::uint32_t offset;
    std::uint32_t length;
    std::int32_t arg;
};
struct Template {
    std::uint32_t first;
    std::uint32_t count;
};
enum class PluralForm { Zero, One, Two, Few, Many, Other };
// Template indices of the forms in PluralForm order; kAbsent for a missing form,
// all kInherit when the parent answers the key.
struct PluralForms {
    std::uint32_t form[6];
};

struct LocaleData {
    const char16_t *name;
    std::ptrdiff_t nameLength;
    int index;  // position in kCatalogueLocales
    const LocaleData *parent;
    const char16_t *pool;
    const Span *plain;              // nullptr: every plain key inherited
    const Piece *pieces;
    const Template *templates;
    const std::uint32_t *messages;  // template per message slot; nullptr: all inherited
    const PluralForms *plurals;     // forms per plural slot; nullptr: all inherited
    mutable std::atomic<const void *> pluralRules{nullptr};  // the locale's CLDR rules, made on first use
};

struct CatalogueLocale {
    const char16_t *name;      // "en_GB"
    const char16_t *language;  // "en"
    const char16_t *country;   // "GB", or empty
    const char16_t *script;    // "Hant", or empty
    const LocaleData *data;
};

}  // namespace korvella::l10n
