#include "platform/ai/rest_model_client.h"

#include "core/json_write.h"
#include "platform/ai/sse_event_splitter.h"

#include <qcoro/qcorosignal.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace korvella {

namespace {

QString modelSocketFailure(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Connection refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Connection closed before the response ended");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("Host not found");
    case QNetworkReply::TimeoutError: return QStringLiteral("Connection timed out");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("TLS handshake failed");
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError: return QStringLiteral("Network unreachable");
    default: return QStringLiteral("Connection failed (network error %1)").arg(int(error));
    }
}

// One request to the service, whole or streamed.
class RestExchange : public ModelStream {
public:
    RestExchange(QPointer<QNetworkAccessManager> network, QNetworkRequest request, QByteArray body, bool streamed,
                 const ModelClientOptions &options, Scheduler &scheduler)
        : network_(std::move(network)),
          request_(std::move(request)),
          body_(std::move(body)),
          streamed_(streamed),
          timeout_(options.transferTimeout),
          maxResponseBytes_(options.maxResponseBytes),
          scheduler_(scheduler),
          splitter_(options.maxEventBytes) {}

    ~RestExchange() override { abort(); }

protected:
    void begin() override {
        if (!network_) {
            fail(std::make_exception_ptr(ModelSocketError(QStringLiteral("The client was closed"))));
            return;
        }
        reply_ = network_->post(request_, body_);
        body_.clear();
        connect(reply_, &QNetworkReply::readyRead, this, [this] { ingest(); });
        connect(reply_, &QNetworkReply::finished, this, [this] { complete(); });
        connect(reply_, &QObject::destroyed, this, [this] {
            reply_ = nullptr;
            fail(std::make_exception_ptr(ModelSocketError(QStringLiteral("The client was closed"))));
        });
        arm();
    }

    void abort() override {
        timer_.reset();
        if (QNetworkReply *reply = std::exchange(reply_, nullptr)) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    void arm() {
        timer_ = scheduler_.schedule(timeout_, [this] {
            fail(std::make_exception_ptr(ModelTimeoutError(
                QStringLiteral("No data received for %1 s").arg(double(timeout_.count()) / 1000.0))));
        });
    }

    int status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    bool isErrorStatus() const { return status() != 0 && (status() < 200 || status() >= 300); }

    // Reads what arrived; false when the exchange ended.
    bool ingest() {
        if (!isOpen() || !reply_) return false;
        arm();
        const QByteArray bytes = reply_->readAll();
        received_ += bytes.size();
        if (received_ > maxResponseBytes_) {
            fail(std::make_exception_ptr(ModelResponseTooLargeError(
                QStringLiteral("the response is larger than %1 bytes").arg(maxResponseBytes_))));
            return false;
        }
        if (!streamed_ || isErrorStatus()) {
            whole_.append(bytes);
            return true;
        }
        std::vector<SseEvent> events;
        try {
            splitter_.feed(std::string_view(bytes.constData(), std::size_t(bytes.size())), events);
        } catch (...) {
            handle(events);
            fail(std::current_exception());
            return false;
        }
        return handle(events);
    }

    bool handle(const std::vector<SseEvent> &events) {
        for (const SseEvent &event : events) {
            if (!isOpen()) return false;
            if (!event.hasData) {
                deliverError(std::make_exception_ptr(ModelFormatError(QStringLiteral("a stream event without data"))));
                continue;
            }
            try {
                const ModelResponse response = decodeModelResponse(event.data);
                if (!response.finishReason.isEmpty()) answered_ = true;
                deliver(response);
            } catch (const ModelHttpError &) {
                fail(std::current_exception());  // the service's error: the stream ends
            } catch (const ModelPromptBlockedError &) {
                answered_ = true;  // a blocked prompt is the service's last word
                deliverError(std::current_exception());
            } catch (const ModelError &) {
                unreadable_ = true;
                deliverError(std::current_exception());
            }
        }
        return isOpen();
    }

    void complete() {
        if (!isOpen() || !reply_) return;
        if (!ingest()) return;
        const int code = status();
        if (isErrorStatus()) {
            fail(std::make_exception_ptr(
                modelHttpError(code, std::string_view(whole_.constData(), std::size_t(whole_.size())))));
            return;
        }
        if (reply_->error() != QNetworkReply::NoError) {
            fail(std::make_exception_ptr(ModelSocketError(modelSocketFailure(reply_->error()))));
            return;
        }
        if (streamed_) {
            std::vector<SseEvent> events;
            splitter_.finish(events);
            if (!handle(events)) return;
            // The service ends every stream with a response that gives its
            // finish reason (or blocks the prompt). A stream read whole
            // without one was cut: HTTP/1.1's network layer may report a
            // chunked body cut by the peer's close as complete, so its word
            // is not enough. After an unreadable event the end cannot be
            // judged: the stream ends as sent, and its reader decides.
            if (!answered_ && !unreadable_) {
                fail(std::make_exception_ptr(
                    ModelSocketError(modelSocketFailure(QNetworkReply::RemoteHostClosedError))));
                return;
            }
            finish();
            return;
        }
        try {
            ModelResponse response =
                decodeModelResponse(std::string_view(whole_.constData(), std::size_t(whole_.size())));
            deliver(response);
            finish();
        } catch (...) {
            fail(std::current_exception());
        }
    }

    QPointer<QNetworkAccessManager> network_;
    QNetworkRequest request_;
    QByteArray body_;
    bool streamed_;
    std::chrono::milliseconds timeout_;
    qint64 maxResponseBytes_;
    Scheduler &scheduler_;
    SseEventSplitter splitter_;
    QNetworkReply *reply_ = nullptr;
    std::unique_ptr<ScheduledTask> timer_;
    qint64 received_ = 0;
    QByteArray whole_;
    bool answered_ = false;    // a streamed response gave its finish reason
    bool unreadable_ = false;  // a streamed event could not be read
};

QCoro::Task<ModelResponse> awaitWhole(ModelStreamPtr exchange) {
    auto result = std::make_shared<std::optional<ModelResponse>>();
    QObject::connect(exchange.get(), &ModelStream::chunk, exchange.get(),
                     [result](const ModelResponse &response) { *result = response; });
    exchange->start();
    if (!exchange->isEnded()) co_await qCoro(exchange.get(), &ModelStream::ended);
    if (exchange->error()) std::rethrow_exception(exchange->error());
    if (!*result) throw ModelFormatError(QStringLiteral("the response is empty"));
    co_return std::move(**result);
}

class RestGenerativeModel : public GenerativeModel {
public:
    RestGenerativeModel(QPointer<QNetworkAccessManager> network, ModelClientOptions options, ModelConfig config,
                        Scheduler &scheduler)
        : network_(std::move(network)), options_(std::move(options)), config_(std::move(config)), scheduler_(scheduler) {}

    QCoro::Task<ModelResponse> generateContent(std::vector<ModelContent> contents) override {
        return awaitWhole(exchange(std::move(contents), false));
    }

    ModelStreamPtr streamGenerateContent(std::vector<ModelContent> contents) override {
        return exchange(std::move(contents), true);
    }

private:
    ModelStreamPtr exchange(std::vector<ModelContent> contents, bool streamed) const {
        QString model = options_.model.isEmpty() ? config_.model : options_.model;
        if (model.startsWith(QLatin1String("models/"))) model = model.mid(7);
        QString address = options_.endpoint + QLatin1Char('/') + options_.apiVersion + QStringLiteral("/models/") +
                          QString::fromLatin1(QUrl::toPercentEncoding(model)) +
                          (streamed ? QStringLiteral(":streamGenerateContent?alt=sse")
                                    : QStringLiteral(":generateContent"));
        QNetworkRequest request{QUrl(address)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader(QByteArrayLiteral("x-goog-api-key"), options_.apiKey.toUtf8());
        // The key header must never follow a redirect to another host.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        const std::string body = jsonText(modelRequestBody(config_, contents));
        return ModelStreamPtr(new RestExchange(network_, std::move(request), QByteArray::fromStdString(body), streamed,
                                               options_, scheduler_));
    }

    QPointer<QNetworkAccessManager> network_;
    ModelClientOptions options_;
    ModelConfig config_;
    Scheduler &scheduler_;
};

}  // namespace

RestModelClient::RestModelClient(ModelClientOptions options, Scheduler &scheduler)
    : options_(std::move(options)), scheduler_(scheduler), network_(std::make_unique<QNetworkAccessManager>()) {}

RestModelClient::~RestModelClient() = default;

std::shared_ptr<GenerativeModel> RestModelClient::generativeModel(ModelConfig config) {
    return std::make_shared<RestGenerativeModel>(network_.get(), options_, std::move(config), scheduler_);
}

}  // namespace korvella
