// The catalogue's data files: the number of keys of each kind and each regional
// file's number of overrides, so a lost or duplicated key shows here.
#include "core/json.h"

#include <gtest/gtest.h>

#include <fstream>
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
    EXPECT_EQ(schema.size(), 1989u);
    EXPECT_EQ(plain, 1846);
    EXPECT_EQ(message, 124);
    EXPECT_EQ(plural, 19);
    EXPECT_EQ(noArgumentMessages, 4);

    const Json english = readData("app_en.json");
    EXPECT_EQ(english.size(), schema.size());
    for (const auto &[key, entry] : schema.items()) EXPECT_TRUE(english.contains(key)) << key;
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
