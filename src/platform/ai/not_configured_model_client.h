#pragma once

#include "platform/ai/generative_model.h"

namespace korvella {

// The client of a device without a model endpoint and key: every call fails
// at once with ModelNotConfiguredError and nothing reaches the network.
class NotConfiguredModelClient : public GenerativeModelClient {
public:
    std::shared_ptr<GenerativeModel> generativeModel(ModelConfig config) override;
    bool isConfigured() const override { return false; }
};

}  // namespace korvella
