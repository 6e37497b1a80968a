// The record map below and above the size where it starts keeping a key
// index: lookups, order, overwrites, erasing and the stored forms (integer vs
// real, null vs absent) must be the same as a plain walk of its members gives,
// whichever way the map was filled. Each case is checked against a list of
// (key, value) pairs that the same edits are applied to.

#include "core/json.h"
#include "core/json_parse.h"
#include "core/json_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace korvella {
namespace {

using Map = Json::object_t;
using Members = std::vector<std::pair<std::string, Json>>;
constexpr std::size_t kIndexedFrom = Map::indexedFrom;

std::string keyAt(std::size_t i) { return "k" + std::to_string(i); }

// Integers, whole reals and nulls in turn, so that a member found at the
// wrong place or rewritten shows in the text.
Json valueAt(std::size_t i) {
    switch (i % 3) {
    case 0: return Json(int(i));
    case 1: return Json(double(i));
    default: return Json();
    }
}

// The compact text of a map holding `members` in that order.
std::string textOf(const Members &members) {
    std::string text = "{";
    for (const auto &[key, value] : members) {
        if (text.size() > 1) text += ',';
        appendJsonString(text, key);
        text += ':';
        appendJsonText(text, value);
    }
    return text + "}";
}

// The map holds exactly `members`, in order, and finds each of them (a null
// member is present), and finds none of `absent`.
void expectHolds(const Json &map, const Members &members, const std::vector<std::string> &absent = {}) {
    EXPECT_EQ(jsonText(map), textOf(members));
    ASSERT_EQ(map.size(), members.size());
    for (const auto &[key, value] : members) {
        ASSERT_TRUE(map.contains(key)) << key;
        EXPECT_EQ(map.at(key), value) << key;
        EXPECT_EQ(map.get_ref<const Map &>().find(std::string_view(key))->first, key);
    }
    for (const auto &key : absent) EXPECT_FALSE(map.contains(key)) << key;
}

enum class Fill { subscript, emplace, appendNew, parsed };

struct ThresholdCase {
    const char *name;
    std::size_t members;
    Fill fill;
};
void PrintTo(const ThresholdCase &c, std::ostream *os) { *os << c.name; }

const ThresholdCase kThresholdCases[] = {
    {"NarrowBySubscript", kIndexedFrom - 1, Fill::subscript},
    {"AtThresholdBySubscript", kIndexedFrom, Fill::subscript},
    {"PastThresholdByEmplace", kIndexedFrom + 1, Fill::emplace},
    {"NarrowByAppending", kIndexedFrom - 1, Fill::appendNew},
    {"WideByAppending", 500, Fill::appendNew},
    {"NarrowParsed", kIndexedFrom - 1, Fill::parsed},
    {"WideParsed", 500, Fill::parsed},
};

class MapAcrossIndexThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(MapAcrossIndexThreshold, BehavesAsItsMembersInOrder) {
    const ThresholdCase &c = GetParam();
    Members model;
    for (std::size_t i = 0; i < c.members; ++i) model.emplace_back(keyAt(i), valueAt(i));

    Json map = Json::object();
    for (const auto &[key, value] : model) {
        switch (c.fill) {
        case Fill::subscript: map[key] = value; break;
        case Fill::emplace: ASSERT_TRUE(map.emplace(key, value).second); break;
        case Fill::appendNew: map.get_ref<Map &>().appendNew(key, value); break;
        case Fill::parsed: break;
        }
    }
    if (c.fill == Fill::parsed) {
        map = parseJson(textOf(model)).value();
        ASSERT_TRUE(map.is_object());
    }
    auto &members = map.get_ref<Map &>();
    // The case is on the side of the threshold it is named for.
    EXPECT_EQ(map.get_ref<const Map &>().indexed(), c.members >= kIndexedFrom);
    const std::string unknown = keyAt(c.members);
    expectHolds(map, model, {unknown, "", "k"});

    // An overwrite keeps the place; an emplace of a present key changes nothing.
    const std::size_t mid = c.members / 2;
    map[keyAt(mid)] = 7.0;
    model[mid].second = 7.0;
    EXPECT_FALSE(map.emplace(keyAt(0), "other").second);
    expectHolds(map, model);

    // Erasing the first, a middle and the last member; the first comes back at
    // the end, with a new value.
    EXPECT_EQ(map.erase(keyAt(0)), 1u);
    EXPECT_EQ(map.erase(keyAt(mid)), 1u);
    EXPECT_EQ(map.erase(keyAt(c.members - 1)), 1u);
    EXPECT_EQ(map.erase(unknown), 0u);
    model.erase(model.begin() + std::ptrdiff_t(c.members - 1));
    model.erase(model.begin() + std::ptrdiff_t(mid));
    model.erase(model.begin());
    expectHolds(map, model, {keyAt(0), keyAt(mid), keyAt(c.members - 1)});
    map[keyAt(0)] = 1.5;
    model.emplace_back(keyAt(0), 1.5);
    expectHolds(map, model, {keyAt(mid)});

    // Dropping every null in one pass.
    const std::size_t before = model.size();
    std::erase_if(model, [](const auto &m) { return m.second.is_null(); });
    EXPECT_EQ(members.eraseIf([](const Map::value_type &m) { return m.second.is_null(); }), before - model.size());
    expectHolds(map, model, {keyAt(2), keyAt(5)});

    // A copy finds its own members; edits to one leave the other alone.
    Json copy = map;
    copy[unknown] = 1;
    map.erase(keyAt(3));
    expectHolds(copy, [&] {
        Members withUnknown = model;
        withUnknown.emplace_back(unknown, 1);
        return withUnknown;
    }());
    std::erase_if(model, [&](const auto &m) { return m.first == keyAt(3); });
    expectHolds(map, model, {keyAt(3), unknown});
}

INSTANTIATE_TEST_SUITE_P(Table, MapAcrossIndexThreshold, ::testing::ValuesIn(kThresholdCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Erasing one member at a time, from either end and the middle, takes the map
// down through the threshold (and below the size where it drops its index);
// filling it again takes it back up. Every step finds every member.
TEST(InsertionOrderedMap, ShrinksAndGrowsThroughTheThreshold) {
    Json map = Json::object();
    Members model;
    const std::size_t wide = kIndexedFrom + 20;
    for (std::size_t i = 0; i < wide; ++i) {
        map[keyAt(i)] = valueAt(i);
        model.emplace_back(keyAt(i), valueAt(i));
    }
    std::vector<std::string> gone;
    for (std::size_t step = 0; !model.empty(); ++step) {
        const std::size_t at = step % 3 == 0 ? 0 : step % 3 == 1 ? model.size() - 1 : model.size() / 2;
        gone.push_back(model[at].first);
        map.erase(map.find(model[at].first));
        model.erase(model.begin() + std::ptrdiff_t(at));
        expectHolds(map, model, gone);
    }
    for (std::size_t i = wide; i < wide + kIndexedFrom + 5; ++i) {
        map[keyAt(i)] = valueAt(i);
        model.emplace_back(keyAt(i), valueAt(i));
        expectHolds(map, model, {keyAt(0), keyAt(wide - 1)});
    }
    EXPECT_TRUE(map.get_ref<const Map &>().indexed());
}

// Members appended unchecked may repeat a key (the stored-text reader merges
// them afterwards): lookups find the first, as a walk does, on both sides of
// the threshold, and the next one once the first is erased.
TEST(InsertionOrderedMap, RepeatedKeysAppendedUncheckedFindTheFirst) {
    for (const std::size_t size : {std::size_t(10), kIndexedFrom * 4}) {
        Map map;
        for (std::size_t i = 0; i < size; ++i) map.appendNew(keyAt(i % (size / 2)), Json(int(i)));
        for (std::size_t i = 0; i < size / 2; ++i) EXPECT_EQ(map.at(keyAt(i)), int(i)) << size;
        map.erase(map.begin());
        EXPECT_EQ(map.at(keyAt(0)), int(size / 2)) << size;
        EXPECT_EQ(map.at(keyAt(1)), 1) << size;
    }
}

}  // namespace
}  // namespace korvella
