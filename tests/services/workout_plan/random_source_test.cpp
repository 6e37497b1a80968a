// The random sources: the entropy-seeded default, seeded runs and scripts.

#include "core/random_source.h"
#include "support/scripted_random_source.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace korvella::test::random_source_test {
namespace {

TEST(RandomSources, RefuseToPickFromNothing) {
    EntropyRandomSource entropy;
    SeededRandom seeded(1);
    EXPECT_THROW(entropy.uniformIndex(0), std::invalid_argument);
    EXPECT_THROW(seeded.uniformIndex(0), std::invalid_argument);
    EXPECT_EQ(seeded.nextInt(0), 0);
    EXPECT_EQ(seeded.nextInt(-4), 0);
    EXPECT_EQ(entropy.uniformIndex(1), 0u);
}

// Every index and both sides turn up, and nothing outside the range.
TEST(RandomSources, CoverTheRange) {
    EntropyRandomSource entropy;
    SeededRandom seeded(99);
    for (RandomSource *source : std::initializer_list<RandomSource *>{&entropy, &seeded}) {
        std::set<std::size_t> seen;
        std::set<bool> sides;
        for (int i = 0; i < 400; ++i) {
            const std::size_t index = source->uniformIndex(5);
            ASSERT_LT(index, 5u);
            seen.insert(index);
            sides.insert(source->coin());
            const int n = source->nextInt(3);
            ASSERT_GE(n, 0);
            ASSERT_LT(n, 3);
        }
        EXPECT_EQ(seen.size(), 5u);
        EXPECT_EQ(sides.size(), 2u);
    }
}

TEST(RandomSources, SameSeedSamePicks) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    std::vector<std::size_t> first, second, third;
    for (int i = 0; i < 64; ++i) {
        first.push_back(a.uniformIndex(1000) * 2 + (a.coin() ? 1 : 0));
        second.push_back(b.uniformIndex(1000) * 2 + (b.coin() ? 1 : 0));
        third.push_back(c.uniformIndex(1000) * 2 + (c.coin() ? 1 : 0));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
}

TEST(ScriptedRandom, AnswersInOrder) {
    ScriptedRandom random{ScriptedRandom::index(2), ScriptedRandom::coin(true), ScriptedRandom::index(0)};
    random.push(ScriptedRandom::coin(false));
    EXPECT_EQ(random.uniformIndex(3), 2u);
    EXPECT_TRUE(random.coin());
    EXPECT_EQ(random.uniformIndex(7), 0u);
    EXPECT_FALSE(random.coin());
    EXPECT_EQ(random.askedRanges, (std::vector<std::size_t>{3, 7}));
    EXPECT_EQ(random.coinsAsked, 2);
    EXPECT_EQ(random.remaining(), 0u);
}

// A pick the script does not answer fails the test and throws, so code that
// catches errors cannot go on with a default.
TEST(ScriptedRandom, UnansweredPicksFailTheTest) {
    struct Case {
        const char *name;
        std::vector<ScriptedRandom::Answer> script;
        bool asksCoin;
    };
    const Case cases[] = {
        {"RanDryOnIndex", {}, false},
        {"RanDryOnCoin", {}, true},
        {"CoinWhereIndexAsked", {ScriptedRandom::coin(true)}, false},
        {"IndexWhereCoinAsked", {ScriptedRandom::index(0)}, true},
        {"IndexOutOfRange", {ScriptedRandom::index(3)}, false},
    };
    for (const Case &c : cases) {
        ScriptedRandom random;
        for (const auto &answer : c.script) random.push(answer);
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            if (c.asksCoin) {
                EXPECT_THROW(random.coin(), ScriptedRandom::NotScripted);
            } else {
                EXPECT_THROW(random.uniformIndex(3), ScriptedRandom::NotScripted);
            }
        }
        ASSERT_EQ(failures.size(), 1) << c.name;
        EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed()) << c.name;
    }
}

}  // namespace
}  // namespace korvella::test::random_source_test
