#include "core/random_source.h"

#include <stdexcept>

namespace korvella {

namespace {

void requirePositiveCount(std::size_t n) {
    if (n == 0) throw std::invalid_argument("RandomSource::uniformIndex: nothing to pick from");
}

std::mt19937_64 freshEngine() {
    std::random_device device;
    const std::uint64_t high = device();
    const std::uint64_t low = device();
    return std::mt19937_64((high << 32) ^ low);
}

// 53 random bits over 2^53: every value lies in [0, 1), never 1 itself (a
// generate_canonical may round up to 1 on some libraries).
double unitReal(std::mt19937_64 &engine) { return double(engine() >> 11) * 0x1.0p-53; }

}  // namespace

int RandomSource::nextInt(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return int(uniformIndex(std::size_t(maxExclusive)));
}

std::size_t EntropyRandomSource::uniformIndex(std::size_t n) {
    requirePositiveCount(n);
    auto engine = freshEngine();
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine);
}

bool EntropyRandomSource::coin() {
    auto engine = freshEngine();
    return std::bernoulli_distribution(0.5)(engine);
}

double EntropyRandomSource::nextDouble() {
    auto engine = freshEngine();
    return unitReal(engine);
}

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

std::size_t SeededRandom::uniformIndex(std::size_t n) {
    requirePositiveCount(n);
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
}

bool SeededRandom::coin() { return std::bernoulli_distribution(0.5)(engine_); }

double SeededRandom::nextDouble() { return unitReal(engine_); }

}  // namespace korvella
