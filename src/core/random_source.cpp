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

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

std::size_t SeededRandom::uniformIndex(std::size_t n) {
    requirePositiveCount(n);
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
}

bool SeededRandom::coin() { return std::bernoulli_distribution(0.5)(engine_); }

}  // namespace korvella
