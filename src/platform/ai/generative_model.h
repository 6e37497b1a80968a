#pragma once

// The generative model the coach talks to: a model configured once (name,
// safety settings, one tool of function declarations, system instruction)
// answers a list of contents, whole or streamed, and a chat session keeps
// the conversation's history, since the protocol itself is stateless.

#include "platform/ai/model_content.h"

#include <qcoro/qcorotask.h>

#include <QObject>

#include <exception>
#include <memory>
#include <vector>

namespace korvella {

// One streamed answer, read event by event. Make it, connect to its signals,
// then start() it; chunk() and chunkError() come in the order of the events,
// then exactly one of finished() and failed(), then ended(). A chunk error
// (an event that is not JSON, a shape the client cannot read, a blocked
// prompt) leaves the stream going. After cancel() no signal is emitted.
// Delete it outside its own signals (deleteLater).
class ModelStream : public QObject {
    Q_OBJECT
public:
    ~ModelStream() override;

    // May end the stream before it returns (a client that cannot send).
    void start();
    // Aborts the request; nothing is delivered after it.
    void cancel();

    bool isStarted() const { return started_; }
    bool isEnded() const { return ended_; }
    bool isCancelled() const { return cancelled_; }
    // The error that ended the stream; null when it finished or has not ended.
    std::exception_ptr error() const { return error_; }

Q_SIGNALS:
    void chunk(const korvella::ModelResponse &response);
    void chunkError(std::exception_ptr error);
    void finished();
    void failed(std::exception_ptr error);
    void ended();

protected:
    explicit ModelStream(QObject *parent = nullptr) : QObject(parent) {}

    virtual void begin() = 0;
    virtual void abort() = 0;  // stop the transfer without a signal

    // What an implementation reports; each does nothing once the stream
    // has ended or was cancelled.
    void deliver(const ModelResponse &response);
    void deliverError(std::exception_ptr error);
    void finish();
    void fail(std::exception_ptr error);
    bool isOpen() const { return started_ && !ended_ && !cancelled_; }

private:
    bool started_ = false;
    bool ended_ = false;
    bool cancelled_ = false;
    std::exception_ptr error_;
};

// Deletes a QObject from the event loop, so that a holder may drop it inside
// one of its signals.
struct DeleteLater {
    void operator()(QObject *object) const;
};
using ModelStreamPtr = std::unique_ptr<ModelStream, DeleteLater>;

class GenerativeModel {
public:
    virtual ~GenerativeModel() = default;

    // One whole answer. Fails with the model errors (model_errors.h).
    virtual QCoro::Task<ModelResponse> generateContent(std::vector<ModelContent> contents) = 0;
    // One streamed answer, not yet started.
    virtual ModelStreamPtr streamGenerateContent(std::vector<ModelContent> contents) = 0;
};

// What the registry offers: makes configured models.
class GenerativeModelClient {
public:
    virtual ~GenerativeModelClient() = default;
    virtual std::shared_ptr<GenerativeModel> generativeModel(ModelConfig config) = 0;
    // False for the client of a device without a model configured.
    virtual bool isConfigured() const = 0;
};

// A conversation with one model. The history changes only when a send
// completes: the sent content and the model's answer are appended; a failed
// or cancelled send leaves it as it was. The model's parts are kept as they
// came, so what it attached to them goes back unchanged.
class ModelChatSession {
public:
    explicit ModelChatSession(std::shared_ptr<GenerativeModel> model, std::vector<ModelContent> history = {});

    std::vector<ModelContent> history() const;

    QCoro::Task<ModelResponse> sendMessage(ModelContent content);
    // Streamed: the chunks of one answer become one model content, appended
    // once the stream finishes. Not yet started.
    ModelStreamPtr sendMessageStream(ModelContent content);

private:
    struct State;
    static QCoro::Task<ModelResponse> send(std::shared_ptr<State> state, ModelContent content);
    std::shared_ptr<State> state_;
};

}  // namespace korvella
