#pragma once

// Random choices. Everything that picks at random asks a RandomSource, so
// that tests can script the picks or run many seeds.

#include <cstddef>
#include <cstdint>
#include <random>

namespace korvella {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform index in [0, n). Throws std::invalid_argument when n is 0:
    // there is nothing to pick from.
    virtual std::size_t uniformIndex(std::size_t n) = 0;
    // Heads (true) or tails, each with probability 1/2.
    virtual bool coin() = 0;
    // A uniform real in [0, 1).
    virtual double nextDouble() = 0;
    // uniformIndex for callers that count in int: [0, maxExclusive), and 0
    // when maxExclusive is not positive.
    int nextInt(int maxExclusive);
};

// Every pick comes from a generator seeded afresh from the system's entropy
// source: no pick can be repeated or predicted from an earlier one.
class EntropyRandomSource : public RandomSource {
public:
    std::size_t uniformIndex(std::size_t n) override;
    bool coin() override;
    double nextDouble() override;
};

// One generator seeded once: the same seed gives the same picks.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    SeededRandom();  // seeded from the system's entropy
    std::size_t uniformIndex(std::size_t n) override;
    bool coin() override;
    double nextDouble() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace korvella
