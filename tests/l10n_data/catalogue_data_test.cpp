// The catalogue's data files: the number of keys of each kind and each regional
// file's number of overrides, so a lost or duplicated key shows here.
#include "core/json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>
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
    EXPECT_EQ(schema.size(), 2008u);
    EXPECT_EQ(plain, 1860);
    EXPECT_EQ(message, 128);
    EXPECT_EQ(plural, 20);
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

// The keys each variant answers itself, and the key sets of each language family:
// their sizes, and every key a key of the schema under its canonical spelling. The
// catalogue holds five keys of its own that no translation set names (the tracking
// question and the placeholder page), so a family's "in no set" count and the list of
// the variant that answers every key but a named few are five more.
TEST(EnglishCatalogueData, variantListsAndKeySetsHoldSchemaKeys) {
    const Json schema = readData("schema.json");
    const Json variants = readData("variants.json");
    const std::pair<const char *, std::size_t> lists[] = {
        {"es_ES", 350}, {"es_MX", 514}, {"fr_CA", 733}, {"fr_FR", 521}, {"pt_BR", 657}, {"pt_PT", 695},
        {"de_DE", 446}, {"nl_NL", 507}, {"ar_EG", 617}, {"ar_SA", 672}, {"zh_Hans", 644}, {"zh_Hant", 1766},
        {"en_AU", 91},  {"en_CA", 37},  {"en_GB", 118}, {"en_US", 27}};
    EXPECT_EQ(variants.size(), std::size(lists));
    for (const auto &[variant, size] : lists) {
        ASSERT_TRUE(variants.contains(variant)) << variant;
        EXPECT_EQ(variants.at(variant).size(), size) << variant;
        for (const auto &key : variants.at(variant)) EXPECT_TRUE(schema.contains(key)) << variant << " " << key;
    }
    // Every Romance variant answers `abs` itself, with its base's text where they agree.
    for (const char *variant : {"es_ES", "es_MX", "fr_CA", "fr_FR", "pt_BR", "pt_PT"}) {
        const Json &list = variants.at(variant);
        EXPECT_NE(std::find(list.begin(), list.end(), Json("abs")), list.end()) << variant;
    }

    struct Family {
        const char *name;
        std::vector<std::pair<const char *, std::size_t>> sets;
        std::size_t inNoSet;
        std::vector<const char *> inEverySet;
    };
    const Family families[] = {
        {"romance", {{"first", 773}, {"second", 1185}}, 52, {"abs", "surplus_on_workout_days"}},
        {"germanic_nordic", {{"first", 578}, {"later", 1359}}, 72, {"challenge_day_of_total"}},
        {"central_eastern_european", {{"earlier", 485}, {"later", 1469}}, 54, {}},
        {"middle_eastern_south_southeast_asian", {{"listed", 1415}, {"other_group", 582}}, 11, {}},
        {"east_asian", {{"every_key", 2008}}, 0, {}}};
    const Json keySets = readData("key_sets.json");
    EXPECT_EQ(keySets.size(), std::size(families));
    std::size_t languages = 0;
    for (const Family &family : families) {
        ASSERT_TRUE(keySets.contains(family.name)) << family.name;
        const Json &entry = keySets.at(family.name);
        languages += entry.at("locales").size();
        std::set<std::string> covered;
        for (const auto &[set, size] : family.sets) {
            const Json &keys = entry.at("sets").at(set);
            EXPECT_EQ(keys.size(), size) << family.name << " " << set;
            for (const auto &key : keys) {
                EXPECT_TRUE(schema.contains(key)) << family.name << " " << key;
                covered.insert(key.get<std::string>());
            }
        }
        EXPECT_EQ(schema.size() - covered.size(), family.inNoSet) << family.name;
        for (const char *key : family.inEverySet)
            for (const auto &[set, size] : family.sets) {
                const Json &keys = entry.at("sets").at(set);
                EXPECT_NE(std::find(keys.begin(), keys.end(), Json(key)), keys.end()) << key << " in " << set;
            }
    }
    EXPECT_EQ(languages, 31u) << "every base language but English, each in one family";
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
