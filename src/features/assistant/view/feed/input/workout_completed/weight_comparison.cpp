#include "features/assistant/view/feed/input/workout_completed/weight_comparison.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/number_formatters.h"
#include "core/random_source.h"
#include "l10n/supported_locales.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace korvella {

namespace {

QString codeOf(const AppLocale &locale) {
    QString code = locale.languageCode;
    if (!locale.scriptCode.isEmpty()) code += QLatin1Char('-') + locale.scriptCode;
    if (!locale.countryCode.isEmpty()) code += QLatin1Char('-') + locale.countryCode;
    return code;
}

Json readObject(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WeightComparisonError("the weight equivalents file " + path.toStdString() + " cannot be read");
    const QByteArray bytes = file.readAll();
    std::string error;
    std::optional<Json> json = parseJson(std::string_view(bytes.constData(), std::size_t(bytes.size())), &error);
    if (!json) throw WeightComparisonError("the weight equivalents file " + path.toStdString() + " is not JSON: " + error);
    if (!json->is_object())
        throw WeightComparisonError("the weight equivalents file " + path.toStdString() + " is not an object");
    return std::move(*json);
}

// The i-th entry of an object, in the file's order.
template <typename Object>
auto entryAt(const Object &object, std::size_t i) {
    auto it = object.begin();
    std::advance(it, std::ptrdiff_t(i));
    return it;
}

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

}  // namespace

namespace WeightEquivalents {

std::optional<QString> fileNameFor(const QString &appLocale) {
    QString code = appLocale;
    code.replace(QLatin1Char('_'), QLatin1Char('-'));
    for (const AppLocale &supported : buildSupportedLocales()) {
        if (codeOf(supported) == code) return QStringLiteral("weight_equivalents_") + code + QStringLiteral(".json");
    }
    return std::nullopt;
}

QString englishFileName() { return QStringLiteral("weight_equivalents_en.json"); }

WeightEquivalent pick(const QString &appLocale, RandomSource &random, const QString &folder) {
    const std::optional<QString> localised = fileNameFor(appLocale);
    if (!localised) throw WeightComparisonError("no weight equivalents for the locale " + appLocale.toStdString());
    const Json local = readObject(folder + *localised);
    const Json english = readObject(folder + englishFileName());
    if (local.empty()) throw WeightComparisonError("the weight equivalents file " + localised->toStdString() + " is empty");
    if (local.size() != english.size())
        throw WeightComparisonError("the weight equivalents file " + localised->toStdString() +
                                    " does not match the English list");
    const std::size_t i = random.uniformIndex(local.size());
    if (i >= english.size())
        throw WeightComparisonError("the English weight equivalents have no entry " + std::to_string(i));
    const auto localEntry = entryAt(local.items(), i);
    const auto englishEntry = entryAt(english.items(), i);
    const Json &weight = localEntry.value();
    if (!weight.is_number() || !(weight.get<double>() > 0))
        throw WeightComparisonError("the weight of entry " + std::to_string(i) + " is not a number above 0");
    WeightEquivalent out;
    out.name = QString::fromStdString(localEntry.key());
    out.englishName = QString::fromStdString(englishEntry.key());
    out.kilograms = weight.get<double>();
    if (out.englishName.isEmpty()) throw WeightComparisonError("the English name of entry " + std::to_string(i) + " is empty");
    return out;
}

QString comparisonLine(double volumeKg, const WeightEquivalent &equivalent) {
    return formattedGroupedWhole(volumeKg / equivalent.kilograms) + QLatin1Char(' ') + equivalent.name;
}

}  // namespace WeightEquivalents

namespace PictureAddressCheck {

bool isAllowed(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == QLatin1String("https")) return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

QString loggable(const QUrl &url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

namespace {

QCoro::Task<void> fetch(QNetworkAccessManager *network, QUrl url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(network->get(request),
                                                                   [](QNetworkReply *r) { r->deleteLater(); });
    QNetworkReply *raw = reply.get();
    auto refused = std::make_shared<QString>();
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, url, refused](const QUrl &target) {
        const QUrl next = url.resolved(target);
        if (url.scheme() != QLatin1String("https") || next.scheme() != QLatin1String("https")) {
            *refused = QStringLiteral("a redirect to ") + loggable(next) + QStringLiteral(" was refused");
            raw->abort();
            return;
        }
        Q_EMIT raw->redirectAllowed();
    });
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, refused](qint64 received, qint64 total) {
        if (received > kMaxBytes || total > kMaxBytes) {
            *refused = QStringLiteral("the picture is larger than 5 MB");
            raw->abort();
        }
    });
    if (!raw->isFinished()) co_await qCoro(raw).waitForFinished();
    if (!refused->isEmpty()) throw std::runtime_error(refused->toStdString());
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (raw->error() != QNetworkReply::NoError && status == 0)
        throw std::runtime_error("the picture could not be fetched: " + raw->errorString().toStdString());
    if (status != 200) throw std::runtime_error("the picture answered " + std::to_string(status));
    if (raw->readAll().isEmpty()) throw std::runtime_error("the picture answered empty");
}

}  // namespace

QCoro::Task<void> verify(QNetworkAccessManager &network, QUrl url, Scheduler &scheduler) {
    if (!isAllowed(url)) throw std::runtime_error("the address " + loggable(url).toStdString() + " is not allowed");
    auto fetching = fetch(&network, url);
    co_await withTimeout(std::move(fetching), kTimeout, scheduler);
}

}  // namespace PictureAddressCheck

}  // namespace korvella
