#pragma once

// The random sources live in core/random_source.h; included here for the
// callers that found them beside the identifiers.
#include "core/random_source.h"

#include <QString>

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

IdGenerator &appIdGenerator();
void setAppIdGenerator(IdGenerator *generator);  // nullptr restores UUIDs

}  // namespace korvella
