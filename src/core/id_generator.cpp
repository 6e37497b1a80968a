#include "core/id_generator.h"

#include <QUuid>

#include <atomic>

namespace korvella {

QString UuidGenerator::newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

namespace {
std::atomic<IdGenerator *> currentGenerator{nullptr};
}

IdGenerator &appIdGenerator() {
    static UuidGenerator uuids;
    IdGenerator *generator = currentGenerator.load(std::memory_order_acquire);
    return generator ? *generator : uuids;
}

void setAppIdGenerator(IdGenerator *generator) { currentGenerator.store(generator, std::memory_order_release); }

}  // namespace korvella
