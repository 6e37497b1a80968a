#include "platform/ai/not_configured_model_client.h"

namespace korvella {

namespace {

class NotConfiguredStream : public ModelStream {
protected:
    void begin() override { fail(std::make_exception_ptr(ModelNotConfiguredError())); }
    void abort() override {}
};

class NotConfiguredModel : public GenerativeModel {
public:
    QCoro::Task<ModelResponse> generateContent(std::vector<ModelContent>) override {
        throw ModelNotConfiguredError();
        co_return ModelResponse();
    }
    ModelStreamPtr streamGenerateContent(std::vector<ModelContent>) override {
        return ModelStreamPtr(new NotConfiguredStream());
    }
};

}  // namespace

std::shared_ptr<GenerativeModel> NotConfiguredModelClient::generativeModel(ModelConfig) {
    return std::make_shared<NotConfiguredModel>();
}

}  // namespace korvella
