#include "services/nutrition/food_database_client.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "domain/nutrition/food.h"
#include "domain/record_reading.h"

#include <qcoro/qcoronetworkreply.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

namespace korvella {

namespace {

constexpr qint64 kMaxBodyBytes = 16 * 1024 * 1024;
constexpr int kTransferTimeoutMs = 10'000;

void logLine(const QString &text, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::warning) {
    KorvellaLogger::log(QStringLiteral("[FoodDatabaseClient.search] ") + text, level);
}

struct ReplyDeleter {
    void operator()(QNetworkReply *reply) const {
        if (!reply) return;
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }
};

}  // namespace

FoodDatabaseClient::FoodDatabaseClient(FoodDatabaseOptions options)
    : options_(std::move(options)), network_(std::make_unique<QNetworkAccessManager>()) {}

FoodDatabaseClient::~FoodDatabaseClient() = default;

FoodDatabaseClient::FoodList FoodDatabaseClient::foodsOfBody(std::string_view body) {
    FoodList foods;
    const std::optional<Json> json = parseJson(body);
    if (!json || !json->is_object()) {
        logLine(QStringLiteral("the answer is not a JSON map"));
        return foods;
    }
    const auto hints = json->find("hints");
    if (hints == json->end() || !hints->is_array()) {
        KorvellaLogger::log(QStringLiteral("[FoodDatabaseClient.search] the answer holds no list of hints"),
                            EKorvellaLoggerLevels::verbose);
        return foods;
    }
    KorvellaLogger::log(QStringLiteral("[FoodDatabaseClient.search] %1 hints").arg(hints->size()),
                        EKorvellaLoggerLevels::verbose);
    for (const Json &hint : *hints) {
        if (!hint.is_object()) continue;
        try {
            foods.push_back(Food::fromHit(hint));
        } catch (const FormatError &e) {  // RecordReadError among them
            logLine(QStringLiteral("a hint was skipped: ") + QString::fromUtf8(e.what()));
        }
    }
    return foods;
}

QCoro::Task<FoodDatabaseClient::FoodList> FoodDatabaseClient::search(QString query) {
    if (!options_.isConfigured()) co_return FoodList();
    QUrl url(options_.host + QString::fromLatin1(parserPath.data(), qsizetype(parserPath.size())));
    QUrlQuery parameters;
    parameters.addQueryItem(QStringLiteral("app_id"), QString::fromLatin1(QUrl::toPercentEncoding(options_.appId)));
    parameters.addQueryItem(QStringLiteral("app_key"), QString::fromLatin1(QUrl::toPercentEncoding(options_.appKey)));
    parameters.addQueryItem(QStringLiteral("ingr"), QString::fromLatin1(QUrl::toPercentEncoding(query)));
    url.setQuery(parameters);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    // Everything of this object is read before the first suspension; the
    // request goes on from the manager alone, which may go first.
    QPointer<QNetworkAccessManager> network = network_.get();
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(network->get(request));
    const QPointer<QNetworkReply> alive = reply.get();
    co_await qCoro(reply.get()).waitForFinished();
    if (!alive) {  // gone with its manager
        (void)reply.release();
        co_return FoodList();
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        logLine(QStringLiteral("the food database cannot be reached (network error %1)").arg(int(reply->error())));
        co_return FoodList();
    }
    if (status != 200) {
        logLine(QStringLiteral("the food database answered status %1").arg(status));
        co_return FoodList();
    }
    if (reply->bytesAvailable() > kMaxBodyBytes) {
        logLine(QStringLiteral("the answer is too large"));
        co_return FoodList();
    }
    const QByteArray body = reply->readAll();
    co_return foodsOfBody(std::string_view(body.constData(), std::size_t(body.size())));
}

}  // namespace korvella
