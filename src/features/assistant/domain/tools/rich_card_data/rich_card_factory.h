#pragma once

// The card factories of the chat service's card table, by the name the table
// gives them. A result that reports a failed tool gives no card, for every
// factory: the answer's text explains the failure. The records of cards still
// to come answer no card.

#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

namespace korvella {

class RichCardFactory : public RichCardFactoryProtocol {
public:
    // Null for a factory without a record yet. Throws FailedToolResultError
    // for a failed tool's result and CardTypeError for a value of the wrong
    // kind; the chat service logs either with the tool's name and leaves the
    // card out.
    RichCardDataPtr build(const QString &factory, const Json &toolResult) override;
    // The factory names that build a record in this build.
    static QStringList builtFactories();
};

}  // namespace korvella
