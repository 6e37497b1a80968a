#include "core/packed_optional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace packed_optional_test {

using namespace korvella;

enum class Band { light, medium, heavy };

// Each packed optional answers as a std::optional of the same history of
// assignments does.
template <typename T>
void expectSameAs(const PackedOptional<T> &packed, const std::optional<T> &plain) {
    EXPECT_EQ(packed.has_value(), plain.has_value());
    EXPECT_EQ(std::optional<T>(packed), plain);
    if (plain) {
        EXPECT_EQ(*packed, *plain);
    }
}

TEST(PackedOptionalTest, ReadsAndWritesAsStdOptional) {
    PackedOptional<double> d;
    std::optional<double> plainD;
    expectSameAs(d, plainD);
    for (const std::optional<double> value : {std::optional<double>(0.0), std::optional<double>(-0.0),
                                              std::optional<double>(), std::optional<double>(-1e-300),
                                              std::optional<double>(std::numeric_limits<double>::infinity())}) {
        d = value;
        plainD = value;
        expectSameAs(d, plainD);
    }
    d = 2.5;
    EXPECT_EQ(d.value_or(7), 2.5);
    d.reset();
    EXPECT_EQ(d.value_or(7), 7);
    EXPECT_THROW((void)d.value(), std::bad_optional_access);

    PackedOptional<int> i = std::optional<int>(0);
    EXPECT_TRUE(i);
    *i += 60;
    EXPECT_EQ(i, 60);
    i = std::nullopt;
    EXPECT_EQ(i, std::nullopt);

    PackedOptional<Band> band;
    expectSameAs(band, std::optional<Band>());
    for (const Band value : {Band::light, Band::medium, Band::heavy}) {
        band = value;
        expectSameAs(band, std::optional<Band>(value));
    }
}

TEST(PackedOptionalTest, ComparesAsStdOptional) {
    const PackedOptional<double> none, zero = 0.0, minusZero = -0.0, one = 1.0;
    EXPECT_EQ(none, PackedOptional<double>());
    EXPECT_NE(none, zero);
    EXPECT_EQ(zero, minusZero);  // as std::optional<double> compares them
    EXPECT_NE(zero, one);
    EXPECT_FALSE(none == 0.0);
    EXPECT_TRUE(one == 1.0);
}

// A NaN from arithmetic is a value; only the type's own marker means none.
TEST(PackedOptionalTest, OnlyItsOwnMarkerMeansNone) {
    const PackedOptional<double> nan = std::nan("");
    EXPECT_TRUE(nan.has_value());
    const PackedOptional<int> lowest = std::numeric_limits<int>::min();
    EXPECT_FALSE(lowest.has_value());
    EXPECT_TRUE(PackedOptional<int>(std::numeric_limits<int>::min() + 1).has_value());
}

}  // namespace packed_optional_test
