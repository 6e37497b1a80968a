#pragma once

// Golden map fixtures of the workout record tests and a map-subset check.

#include "core/json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace korvella::test {

inline Json loadFixture(const std::string &name) {
    std::ifstream in(std::string(KORVELLA_TEST_DATA) + "/fixtures/" + name);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Every entry of `expected` is in `actual` with an equal value; nested maps
// are compared the same way, lists and other values exactly.
inline ::testing::AssertionResult containsMap(const Json &actual, const Json &expected, const std::string &path = "") {
    if (!expected.is_object()) {
        if (actual == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << path << ": " << actual.dump() << " != " << expected.dump();
    }
    if (!actual.is_object()) return ::testing::AssertionFailure() << path << " is not a map: " << actual.dump();
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        auto found = actual.find(it.key());
        if (found == actual.end()) return ::testing::AssertionFailure() << path << "/" << it.key() << " missing";
        auto r = containsMap(*found, it.value(), path + "/" + it.key());
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace korvella::test
