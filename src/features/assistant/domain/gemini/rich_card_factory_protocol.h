#pragma once

// The card factories that turn a tool's full result map into the data record
// of the rich card drawn under a coach answer. The chat service chooses the
// factory by the tool's name and hands it the whole result; what a card reads
// of it is the factory's business.

#include "core/json.h"

#include <QString>

#include <memory>

namespace korvella {

// A card's data record. `factory` names the factory that built it
// ("CalorieSummaryCardData.fromToolResult").
class RichCardData {
public:
    virtual ~RichCardData() = default;
    virtual QString factory() const = 0;
};
using RichCardDataPtr = std::shared_ptr<const RichCardData>;

class RichCardFactoryProtocol {
public:
    virtual ~RichCardFactoryProtocol() = default;
    // The record the named factory builds from `toolResult`; null for no
    // card. A factory may throw; callers catch it.
    virtual RichCardDataPtr build(const QString &factory, const Json &toolResult) = 0;
};

}  // namespace korvella
