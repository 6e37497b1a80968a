// The catalogue's data files: the number of keys of each kind and each regional
// file's number of overrides, so a lost or duplicated key shows here.
#include "core/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace korvella::catalogue_data_test {
namespace {

Json readData(const std::string &name) {
    std::ifstream in(std::string(KORVELLA_L10N_DATA_DIR) + "/" + name);
    EXPECT_TRUE(in.good()) << name;
    return Json::parse(in);
}

TEST(EnglishCatalogueData, hasEveryKeyOfEachKind) {
    const Json schema = readData("schema.json");
    int plain = 0, message = 0, plural = 0, noArgumentMessages = 0;
    for (const auto &[key, entry] : schema.items()) {
        const std::string kind = entry.at("kind");
        plain += kind == "plain";
        message += kind == "message";
        plural += kind == "plural";
        noArgumentMessages += kind == "message" && entry.at("args").empty();
    }
    EXPECT_EQ(schema.size(), 2002u);
    EXPECT_EQ(plain, 1855);
    EXPECT_EQ(message, 128);
    EXPECT_EQ(plural, 19);
    EXPECT_EQ(noArgumentMessages, 4);

    const Json english = readData("app_en.json");
    EXPECT_EQ(english.size(), schema.size());
    for (const auto &[key, entry] : schema.items()) EXPECT_TRUE(english.contains(key)) << key;
}

// Other spellings of existing keys resolve to the English catalogue's spelling.
TEST(EnglishCatalogueData, aliasesNameTheirCanonicalKey) {
    const Json schema = readData("schema.json");
    const std::pair<const char *, const char *> aliases[] = {
        {"ready_for_workout", "get_ready_for_workout"},
        {"search_on_video_service", "search_on_video_site"},
        {"search_on_videosite", "search_on_video_site"}};
    std::size_t declared = 0;
    for (const auto &[key, entry] : schema.items())
        if (entry.contains("aliases")) declared += entry.at("aliases").size();
    EXPECT_EQ(declared, std::size(aliases));
    for (const auto &[alias, key] : aliases) {
        EXPECT_FALSE(schema.contains(alias)) << alias;
        ASSERT_TRUE(schema.contains(key)) << key;
        const Json &list = schema.at(key).at("aliases");
        EXPECT_NE(std::find(list.begin(), list.end(), Json(alias)), list.end()) << alias;
    }
}

TEST(EnglishCatalogueData, regionalFilesHoldOnlyTheirOverrides) {
    const Json english = readData("app_en.json");
    const std::pair<const char *, std::size_t> regions[] = {
        {"app_en_AU.json", 91}, {"app_en_CA.json", 37}, {"app_en_GB.json", 118}, {"app_en_US.json", 27}};
    for (const auto &[file, count] : regions) {
        const Json overrides = readData(file);
        EXPECT_EQ(overrides.size(), count) << file;
        for (const auto &[key, text] : overrides.items()) {
            ASSERT_TRUE(english.contains(key)) << file << " " << key;
            EXPECT_NE(text, english.at(key)) << file << " repeats the base text of " << key;
        }
    }
}

}  // namespace
}  // namespace korvella::catalogue_data_test
