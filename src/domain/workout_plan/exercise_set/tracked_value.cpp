#include "domain/workout_plan/exercise_set/tracked_value.h"

#include "domain/record_reading.h"
#include "domain/record_writer.h"
#include "core/local_time.h"
#include "core/helper_functions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace korvella {

namespace {
double readValue(const Json &raw) {
    if (raw.is_number()) {
        const double v = raw.get<double>();
        return std::isfinite(v) ? v : 0.0;
    }
    if (!raw.is_string()) return 0.0;
    bool ok = false;
    const double v = QString::fromStdString(raw.get_ref<const std::string &>()).trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// The text in lower case as QString::toLower gives it; an ASCII text (every
// stored unit symbol) is lowered where it is, without a round trip through
// UTF-16.
std::string lowerCase(const std::string &text) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        return QString::fromStdString(text).toLower().toStdString();
    }
    std::string lowered = text;
    for (char &c : lowered) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lowered;
}
}  // namespace

TrackedValue::TrackedValue(const Json &dictionary, const MeasurementUnit *trackedUnit) {
    const Json &rawUnit = jsonAt(dictionary, "unit");
    const std::string symbol = rawUnit.is_string() ? lowerCase(rawUnit.get_ref<const std::string &>()) : std::string();
    if (const MeasurementUnit *unit = returnUnit(symbol)) {
        measurement.emplace(readValue(jsonAt(dictionary, "value")), *unit);
    } else if (!trackedUnit) {
        const double value = readValue(jsonAt(dictionary, "value"));
        // A value without a unit in the range of body heights is a height.
        if (value >= 150 && value <= 220) {
            measurement.emplace(value, UnitCentimeters::instance());
        } else {
            measurement.emplace(value, UnitKilograms::instance());
        }
    } else {
        measurement.emplace(0.0, *trackedUnit);
    }
    if (auto stored = record::tryStoredDate(dictionary, "date_added")) {
        dateAdded = *stored;
    } else {
        dateAdded = operationNow();
    }
}

namespace {
thread_local TrackedValueSharing *openSharing = nullptr;

// A scope shares at most this many distinct values: a record with many
// different ones is compared against a bounded list.
constexpr std::size_t kSharedValuesPerScope = 32;

// Whether `a` writes exactly as `b`: the same bits of the amount (0.0 and
// -0.0 are written differently), the same unit and the same stored date.
bool writesAs(const TrackedValue &a, const TrackedValue &b) {
    if (a.measurement.has_value() != b.measurement.has_value()) return false;
    if (a.measurement && (std::bit_cast<std::uint64_t>(a.measurement->value) !=
                              std::bit_cast<std::uint64_t>(b.measurement->value) ||
                          &a.measurement->unit() != &b.measurement->unit())) {
        return false;
    }
    if (a.dateAdded.holdsFields() || b.dateAdded.holdsFields()) return a.dateAdded.sameStoredFields(b.dateAdded);
    // Both dated by the clock: one reading of it (a record's decoding reads
    // it once) writes the same text. A local time holds its wall-clock date
    // and time, compared as they are: QDateTime's own comparison and offset
    // ask the system zone, a file check each time.
    const QDateTime first = a.dateAdded.dateTime(), second = b.dateAdded.dateTime();
    if (first.timeSpec() != second.timeSpec()) return false;
    if (first.timeSpec() == Qt::LocalTime) return first.date() == second.date() && first.time() == second.time();
    return first == second && first.offsetFromUtc() == second.offsetFromUtc();
}
}  // namespace

TrackedValueSharing::TrackedValueSharing() : outer_(openSharing) {
    if (!outer_) openSharing = this;
}

TrackedValueSharing::~TrackedValueSharing() {
    if (!outer_) openSharing = nullptr;
}

namespace {
// Two values in one heap block, each an object of its own.
std::pair<TrackedValuePtr, TrackedValuePtr> pairInOneBlock(TrackedValue first, TrackedValue second) {
    struct Pair {
        TrackedValue first;
        TrackedValue second;
    };
    auto pair = std::make_shared<Pair>(Pair{std::move(first), std::move(second)});
    return {TrackedValuePtr(pair, &pair->first), TrackedValuePtr(pair, &pair->second)};
}
}  // namespace

std::pair<TrackedValuePtr, TrackedValuePtr> TrackedValue::createPair(const Json &first, const Json &second) {
    return pairInOneBlock(TrackedValue(first), TrackedValue(second));
}

std::pair<TrackedValuePtr, TrackedValuePtr> TrackedValue::createTemplatePair(const Json &first, const Json &second,
                                                                             bool &shared) {
    TrackedValueSharing *scope = openSharing;
    shared = scope != nullptr;
    if (!scope) return createPair(first, second);
    const TrackedValue readFirst(first), readSecond(second);
    for (const auto &held : scope->templatePairs_) {
        if (writesAs(*held.first, readFirst) && writesAs(*held.second, readSecond)) return held;
    }
    auto made = pairInOneBlock(readFirst, readSecond);
    if (scope->templatePairs_.size() < kSharedValuesPerScope) scope->templatePairs_.push_back(made);
    return made;
}

TrackedValuePtr TrackedValue::createShared(const Json &dictionary) {
    TrackedValuePtr value = create(dictionary);
    TrackedValueSharing *scope = openSharing;
    if (!scope) return value;
    for (const TrackedValuePtr &held : scope->values_) {
        if (writesAs(*held, *value)) return held;
    }
    if (scope->values_.size() < kSharedValuesPerScope) scope->values_.push_back(value);
    return value;
}

TrackedValue::TrackedValue(double value, const MeasurementUnit &unit)
    : measurement(Measurement(value, unit)), dateAdded(operationNow()) {}

template <typename Writer>
void TrackedValue::writeFields(Writer &writer) const {
    if (measurement) {
        writer.number("value", measurement->value);
        writer.text("unit", std::string_view(measurement->unit().storedSymbol()));
    }
    writer.date("date_added", dateAdded);
}
template void TrackedValue::writeFields(record::MapWriter &) const;
template void TrackedValue::writeFields(record::TextWriter &) const;

Json TrackedValue::dictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeFields(writer); });
}

TrackedValuePtr TrackedValue::copyObject() const { return create(dictionaryObject()); }

std::optional<double> TrackedValue::returnValue(UnitSystem unitSystem) const {
    if (!measurement) return std::nullopt;
    const bool metric = unitSystem == UnitSystem::metric;
    switch (measurement->unit().type()) {
    case UnitType::length: return metric ? measurement->toCmValue() : measurement->toInchesValue();
    case UnitType::mass: return metric ? measurement->toKgValue() : measurement->toLbValue();
    default: return std::nullopt;
    }
}

std::optional<QString> TrackedValue::returnString(UnitSystem unitSystem) const {
    if (!measurement) return std::nullopt;
    const bool metric = unitSystem == UnitSystem::metric;
    switch (measurement->unit().type()) {
    case UnitType::length: return metric ? std::optional(measurement->toCmString()) : measurement->feetAndInchesString();
    case UnitType::mass: return metric ? measurement->toKgString() : measurement->toLbString();
    default: return std::nullopt;
    }
}

bool TrackedValue::operator==(const TrackedValue &other) const {
    return measurement == other.measurement && dateAdded == other.dateAdded;
}

std::size_t TrackedValue::hashCode() const {
    return (measurement ? measurement->hashCode() : 0) ^ std::hash<qint64>{}(dateAdded.toMSecsSinceEpoch());
}

bool sameTrackedValue(const TrackedValuePtr &a, const TrackedValuePtr &b) {
    if (!a || !b) return !a && !b;
    return a == b || *a == *b;
}

}  // namespace korvella
