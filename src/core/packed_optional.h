#pragma once

// An optional number or enumeration in the size of the value alone: one
// value that the type never holds in use marks "none" (a NaN of its own
// payload for doubles, the lowest int for ints, a value outside every
// enumeration's list for enumerations). Records that many loaded histories
// hold keep their optional fields this way; it reads and writes as
// std::optional does (has_value, *, ->, value_or, reset, comparisons, and
// conversions from and to std::optional).
//
// The marker itself cannot be held: an int field set to the lowest int
// reads as none.

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace korvella {

template <typename T>
struct PackedOptionalMarker;

template <>
struct PackedOptionalMarker<double> {
    // A quiet NaN with a payload no arithmetic makes.
    static constexpr std::uint64_t kBits = 0x7ffc'0000'6b76'6e01ULL;
    static constexpr double none() { return std::bit_cast<double>(kBits); }
    static constexpr bool isNone(double v) { return std::bit_cast<std::uint64_t>(v) == kBits; }
};

template <>
struct PackedOptionalMarker<int> {
    static constexpr int none() { return std::numeric_limits<int>::min(); }
    static constexpr bool isNone(int v) { return v == none(); }
};

template <typename E>
    requires std::is_enum_v<E>
struct PackedOptionalMarker<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr E none() { return static_cast<E>(std::numeric_limits<Underlying>::min()); }
    static constexpr bool isNone(E v) { return v == none(); }
};

template <typename T>
class PackedOptional {
    using Marker = PackedOptionalMarker<T>;

public:
    using value_type = T;

    constexpr PackedOptional() = default;
    constexpr PackedOptional(std::nullopt_t) {}
    constexpr PackedOptional(T value) : value_(value) {}  // NOLINT: stands in for std::optional<T>
    constexpr PackedOptional(const std::optional<T> &value)  // NOLINT: as above
        : value_(value ? *value : Marker::none()) {}

    constexpr PackedOptional &operator=(std::nullopt_t) {
        value_ = Marker::none();
        return *this;
    }
    constexpr PackedOptional &operator=(T value) {
        value_ = value;
        return *this;
    }
    constexpr PackedOptional &operator=(const std::optional<T> &value) {
        value_ = value ? *value : Marker::none();
        return *this;
    }

    constexpr bool has_value() const { return !Marker::isNone(value_); }
    constexpr explicit operator bool() const { return has_value(); }
    constexpr T &operator*() { return value_; }
    constexpr const T &operator*() const { return value_; }
    constexpr T *operator->() { return &value_; }
    constexpr const T *operator->() const { return &value_; }
    constexpr T value() const {
        if (!has_value()) throw std::bad_optional_access();
        return value_;
    }
    constexpr T value_or(T fallback) const { return has_value() ? value_ : fallback; }
    constexpr void reset() { value_ = Marker::none(); }
    constexpr void emplace(T value) { value_ = value; }

    constexpr operator std::optional<T>() const {  // NOLINT: reads as std::optional<T>
        return has_value() ? std::optional<T>(value_) : std::nullopt;
    }

    // As std::optional compares: none equals none, a value equals an equal value.
    friend constexpr bool operator==(const PackedOptional &a, const PackedOptional &b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.value_ == b.value_);
    }
    friend constexpr bool operator==(const PackedOptional &a, T b) { return a.has_value() && a.value_ == b; }
    friend constexpr bool operator==(const PackedOptional &a, std::nullopt_t) { return !a.has_value(); }

private:
    T value_ = Marker::none();
};

}  // namespace korvella
