#pragma once

#include <QString>

#include <cstdint>
#include <random>

namespace korvella {

// Identifiers of new records: random UUIDs (version 4), lower-case, no braces.
class IdGenerator {
public:
    virtual ~IdGenerator() = default;
    virtual QString newId() = 0;
};

class UuidGenerator : public IdGenerator {
public:
    QString newId() override;
};

// Random numbers, injectable so that tests are repeatable.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double nextDouble() = 0;          // [0, 1)
    virtual int nextInt(int maxExclusive) = 0;  // [0, maxExclusive)
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    SeededRandom();  // seeded from the system's entropy
    double nextDouble() override;
    int nextInt(int maxExclusive) override;

private:
    std::mt19937_64 engine_;
};

IdGenerator &appIdGenerator();
void setAppIdGenerator(IdGenerator *generator);  // nullptr restores UUIDs

}  // namespace korvella
