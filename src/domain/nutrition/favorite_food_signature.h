#pragma once

// The canonical text of a favourite food entry and the storage identifier
// derived from it, identical on every device for the same entry.

#include "core/json.h"

#include <QString>

namespace korvella::FavoriteFoodSignature {

// Maps get their keys sorted by UTF-16 code units, at every level; lists keep
// their order; other values stay as they are.
Json canonicalize(const Json &value);

// Compact JSON text of `value` (no white space; reals in their shortest form
// with ".0" for whole values; texts escaped as JSON requires, other
// characters written as they are). Throws FormatError on a non-finite real.
QString compactJsonText(const Json &value);

// The canonical text of an entry's map form without its identity, dates and
// sharing keys.
QString signatureOfEntryMap(const Json &entryMap);

// Name-based UUID (version 5, URL namespace) of "korvella:favorite-food:" +
// signature, the name's bytes being the low eight bits of each UTF-16 code
// unit; lower-case 8-4-4-4-12 text.
QString storageIdentifierForSignature(const QString &signature);

}  // namespace korvella::FavoriteFoodSignature
