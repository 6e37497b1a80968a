#pragma once

// The model service's REST protocol over Qt Network: POST
// {endpoint}/{apiVersion}/models/{model}:generateContent, and
// :streamGenerateContent?alt=sse read as server-sent events.

#include "core/clock.h"
#include "platform/ai/generative_model.h"
#include "platform/ai/model_client_options.h"

#include <memory>

class QNetworkAccessManager;

namespace korvella {

class RestModelClient : public GenerativeModelClient {
public:
    // `scheduler` runs the transfer time-outs.
    explicit RestModelClient(ModelClientOptions options, Scheduler &scheduler = appScheduler());
    ~RestModelClient() override;

    std::shared_ptr<GenerativeModel> generativeModel(ModelConfig config) override;
    bool isConfigured() const override { return true; }

private:
    ModelClientOptions options_;
    Scheduler &scheduler_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace korvella
