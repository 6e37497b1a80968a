#include "core/id_generator.h"

#include <QUuid>

namespace korvella {

QString UuidGenerator::newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

namespace {
IdGenerator *currentGenerator = nullptr;
}

IdGenerator &appIdGenerator() {
    static UuidGenerator uuids;
    return currentGenerator ? *currentGenerator : uuids;
}

void setAppIdGenerator(IdGenerator *generator) { currentGenerator = generator; }

}  // namespace korvella
