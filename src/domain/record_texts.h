#pragma once

// The texts that records show (unit symbols, count words, band labels, the
// set and superset words, default names) are read from the message catalogue
// through this one interface, so records never carry a text of their own and
// tests can give them a fixed catalogue.

#include <QString>

#include <string_view>

namespace korvella {

class RecordTexts {
public:
    virtual ~RecordTexts() = default;
    // The plain message under `key` (for example "kilogramsSymbol", "set").
    virtual QString text(std::string_view key) const = 0;
    // A count message ("repCount", "setCount", "stepCount", "lapCount",
    // "floorCount") for `count`, shown as `formattedCount`.
    virtual QString countText(std::string_view key, double count, const QString &formattedCount) const = 0;
    // A duration of whole seconds as hours, minutes and seconds.
    virtual QString durationText(long long seconds) const = 0;
};

// The texts in force; follows the catalogue of the current language.
const RecordTexts &recordTexts();
// Replaces the texts (tests, the catalogue once it is loaded); nullptr
// restores the built-in default.
void setRecordTexts(const RecordTexts *texts);

}  // namespace korvella
