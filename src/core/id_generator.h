#pragma once

// The random sources live in core/random_source.h; included here for the
// callers that found them beside the identifiers.
#include "core/random_source.h"

#include <QString>

namespace korvella {

// Identifiers of new records: random UUIDs (version 4), lower-case, no braces.
//
// newId() is called from any thread: records decoded or copied on the local
// store's worker thread make their missing ids there. Every generator, a
// test's included, must be safe to call from several threads at once.
class IdGenerator {
public:
    virtual ~IdGenerator() = default;
    virtual QString newId() = 0;
};

class UuidGenerator : public IdGenerator {
public:
    QString newId() override;
};

IdGenerator &appIdGenerator();
// Set while no other thread makes ids (a test's set-up and tear-down); the
// generator is read atomically by every thread.
void setAppIdGenerator(IdGenerator *generator);  // nullptr restores UUIDs

}  // namespace korvella
