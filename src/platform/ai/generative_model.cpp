#include "platform/ai/generative_model.h"

namespace korvella {

ModelStream::~ModelStream() = default;

void ModelStream::start() {
    if (started_ || cancelled_) return;
    started_ = true;
    begin();
}

void ModelStream::cancel() {
    if (cancelled_ || ended_) return;
    cancelled_ = true;
    if (started_) abort();
}

void ModelStream::deliver(const ModelResponse &response) {
    if (isOpen()) Q_EMIT chunk(response);
}

void ModelStream::deliverError(std::exception_ptr error) {
    if (isOpen()) Q_EMIT chunkError(error);
}

void ModelStream::finish() {
    if (!isOpen()) return;
    ended_ = true;
    abort();
    Q_EMIT finished();
    Q_EMIT ended();
}

void ModelStream::fail(std::exception_ptr error) {
    if (!isOpen()) return;
    ended_ = true;
    error_ = error;
    abort();
    Q_EMIT failed(error);
    Q_EMIT ended();
}

void DeleteLater::operator()(QObject *object) const {
    if (object) object->deleteLater();
}

struct ModelChatSession::State {
    std::shared_ptr<GenerativeModel> model;
    std::vector<ModelContent> history;

    void complete(ModelContent sent, ModelContent answer) {
        if (answer.role.isEmpty()) answer.role = QStringLiteral("model");
        history.push_back(std::move(sent));
        history.push_back(std::move(answer));
    }
};

ModelChatSession::ModelChatSession(std::shared_ptr<GenerativeModel> model, std::vector<ModelContent> history)
    : state_(std::make_shared<State>(State{std::move(model), std::move(history)})) {}

std::vector<ModelContent> ModelChatSession::history() const { return state_->history; }

QCoro::Task<ModelResponse> ModelChatSession::sendMessage(ModelContent content) { return send(state_, std::move(content)); }

QCoro::Task<ModelResponse> ModelChatSession::send(std::shared_ptr<State> state, ModelContent content) {
    std::vector<ModelContent> contents = state->history;
    contents.push_back(content);
    ModelResponse response = co_await state->model->generateContent(std::move(contents));
    if (response.content) state->complete(std::move(content), *response.content);
    co_return response;
}

ModelStreamPtr ModelChatSession::sendMessageStream(ModelContent content) {
    std::vector<ModelContent> contents = state_->history;
    contents.push_back(content);
    ModelStreamPtr stream = state_->model->streamGenerateContent(std::move(contents));
    // The answer so far, shared by the two connections below.
    auto answer = std::make_shared<std::optional<ModelContent>>();
    QObject::connect(stream.get(), &ModelStream::chunk, stream.get(), [answer](const ModelResponse &r) {
        if (!r.content) return;
        if (!*answer) answer->emplace(ModelContent{r.content->role, {}});
        for (const Json &part : r.content->parts) (*answer)->parts.push_back(part);
    });
    std::weak_ptr<State> weak = state_;
    QObject::connect(stream.get(), &ModelStream::finished, stream.get(), [weak, answer, content] {
        auto state = weak.lock();
        if (state && *answer) state->complete(content, **answer);
    });
    return stream;
}

}  // namespace korvella
