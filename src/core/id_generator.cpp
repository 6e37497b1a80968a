#include "core/id_generator.h"

#include <QUuid>

namespace korvella {

QString UuidGenerator::newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

double SeededRandom::nextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

int SeededRandom::nextInt(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return std::uniform_int_distribution<int>(0, maxExclusive - 1)(engine_);
}

namespace {
IdGenerator *currentGenerator = nullptr;
}

IdGenerator &appIdGenerator() {
    static UuidGenerator uuids;
    return currentGenerator ? *currentGenerator : uuids;
}

void setAppIdGenerator(IdGenerator *generator) { currentGenerator = generator; }

}  // namespace korvella
