#include "services/video/video_cache_service.h"
#include "core/async.h"

#include "domain/user/user_service_protocol.h"
#include "core/json.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/device/video_caching_proxy_protocol.h"

#include <qcoro/qcoronetworkreply.h>

#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcVideoCache, "korvella.video")

namespace korvella {

namespace {

void videoCachePrint(const QString &text) { KorvellaLogger::log(lcVideoCache(), text, EKorvellaLoggerLevels::verbose); }

std::optional<QByteArray> readBundledVideoKeyMapping() {
    QFile file(VideoCacheService::keyMappingAsset);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QCoro::Task<void> manifestReplyFinished(QNetworkReply *reply) {
    if (!reply->isFinished()) co_await qCoro(reply).waitForFinished();
}

QString mappingValueText(const Json &value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

}  // namespace

VideoCacheService::VideoCacheService(UserServiceProtocol &userService, VideoCachingProxyProtocol &proxy,
                                     Connectivity &connectivity, Options options, QObject *parent)
    : QObject(parent), userService_(userService), proxy_(proxy), connectivity_(connectivity),
      options_(std::move(options)), scheduler_(options_.scheduler ? options_.scheduler : &appScheduler()),
      manifestAnswers_(std::make_shared<std::map<QString, bool>>()), network_(new QNetworkAccessManager(this)) {
    if (!options_.readKeyMapping) options_.readKeyMapping = readBundledVideoKeyMapping;
}

VideoCacheService::~VideoCacheService() = default;

void VideoCacheService::notify() { Q_EMIT changed(QString()); }

// --- Connectivity and sign-in ---

void VideoCacheService::initialize() {
    videoCachePrint(QStringLiteral("📹 VIDEO_CACHE: 🚀 initialize() called"));
    if (initialized_) {
        videoCachePrint(QStringLiteral("ℹ️ 📹 VIDEO_CACHE: Already initialized, skipping"));
        return;
    }
    connectivitySubscription_ =
        connect(&connectivity_, &Connectivity::connectivityChanged, this, &VideoCacheService::onConnectivityChanged);
    initialized_ = true;
    videoCachePrint(QStringLiteral("✅ 📹 VIDEO_CACHE: Service initialized successfully"));
}

void VideoCacheService::onConnectivityChanged(const ConnectivityResults &results) {
    videoCachePrint(QStringLiteral("🌐 Connectivity changed: ") + describe(results));
    if (isDownloadAllowed(results, wifiOnly_) && !pending_.isEmpty()) scheduleProcessing();
}

QCoro::Task<void> VideoCacheService::enableCachingForAuthenticatedUser() {
    videoCachePrint(QStringLiteral("🔐 📹 VIDEO_CACHE: enableCachingForAuthenticatedUser() called"));
    if (!userService_.isUserLoggedIn()) {
        videoCachePrint(QStringLiteral("🚫 📹 VIDEO_CACHE: Cannot enable caching - user not authenticated"));
        co_return;
    }
    if (!initialized_) {
        videoCachePrint(QStringLiteral("🔄 📹 VIDEO_CACHE: Initializing service for authenticated user..."));
        initialize();
    }
    videoCachePrint(QStringLiteral("✅ 📹 VIDEO_CACHE: Video caching enabled for authenticated user"));
}

bool VideoCacheService::isDownloadAllowed(const ConnectivityResults &results, bool wifiOnly) {
    if (results.isEmpty() || results.contains(ConnectivityResult::none)) return false;
    if (wifiOnly) return results.contains(ConnectivityResult::wifi) || results.contains(ConnectivityResult::ethernet);
    return true;
}

// --- Addresses ---

QString VideoCacheService::getRemoteVideoUrl(const QString &videoKey, const QString &quality) const {
    static const QRegularExpression whitespaceRun(QStringLiteral("\\s+"));
    QString key = videoKey.trimmed();
    key.replace(whitespaceRun, QStringLiteral("_"));
    QString q = quality;
    if (!q.endsWith(QLatin1Char('p'))) q += QLatin1Char('p');
    QUrl url = options_.videoOrigin.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    url.setPath(QLatin1Char('/') + key + QStringLiteral("/out_") + q + QStringLiteral("/index.m3u8"));
    return url.toString(QUrl::FullyEncoded);
}

QStringList VideoCacheService::candidatesFor(const QString &exerciseKey) {
    static const QRegularExpression whitespaceOrDashRun(QStringLiteral("[\\s-]+"));
    static const QRegularExpression outside(QStringLiteral("[^a-z0-9_()]"));
    static const QRegularExpression underscoreRun(QStringLiteral("_+"));
    QStringList forms;
    const QString key = exerciseKey;
    forms << key;
    forms << QString(key).replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString lower = key.toLower();
    forms << lower;
    const QString l2 = QString(lower).replace(whitespaceOrDashRun, QStringLiteral("_"));
    forms << l2;
    QString l3 = QString(l2).remove(outside).replace(underscoreRun, QStringLiteral("_"));
    while (l3.startsWith(QLatin1Char('_'))) l3.remove(0, 1);
    while (l3.endsWith(QLatin1Char('_'))) l3.chop(1);
    forms << l3;
    QStringList result;
    for (const QString &f : forms) {
        if (!f.isEmpty() && !result.contains(f)) result << f;
    }
    return result;
}

std::optional<QString> VideoCacheService::drillFallback(const QString &exerciseKey) {
    static const QRegularExpression otherRun(QStringLiteral("[^a-z0-9]+"));
    static const QRegularExpression spaceRun(QStringLiteral("\\s+"));
    static const std::pair<const char16_t *, char> accents[] = {
        {u"áàäâã", 'a'}, {u"éèëê", 'e'}, {u"íìïî", 'i'}, {u"óòöôõ", 'o'}, {u"úùüû", 'u'}, {u"ñ", 'n'}, {u"ç", 'c'}};
    QString text = exerciseKey.toLower();
    for (const auto &[from, to] : accents) {
        for (const QChar c : QString::fromUtf16(from)) text.replace(c, QLatin1Char(to));
    }
    text.replace(otherRun, QStringLiteral(" "));
    text = text.replace(spaceRun, QStringLiteral(" ")).trimmed();
    if (text.isEmpty()) return std::nullopt;
    auto has = [&](const char *part) { return text.contains(QLatin1String(part)); };
    const QString lateral = QStringLiteral("Lateral_Shuffle");
    if (has("ickey")) return lateral;
    if (has("agility") && has("ladder")) return lateral;
    if (has("agilidad") && has("escalera")) return lateral;
    if (has("pro agility")) return lateral;
    if (has("5 10 5")) return lateral;
    if (has("shuttle")) return lateral;
    if (has("agility") && has("cone")) return lateral;
    if (has("agility") && has("conos")) return lateral;
    if (has("sprint") && (has("reaction") || has("reaccion") || has("metros") || has("meter")))
        return QStringLiteral("Sprint_Against_Wall");
    if (has("bound")) return QStringLiteral("Speed_Skaters");
    if (has("saltos") && has("pliometric") && has("largos")) return QStringLiteral("Speed_Skaters");
    return std::nullopt;
}

const std::map<QString, QString> &VideoCacheService::keyMapping() {
    if (keyMapping_) return *keyMapping_;
    keyMapping_.emplace();
    QString error;
    const std::optional<QByteArray> text = options_.readKeyMapping();
    if (!text) {
        error = QStringLiteral("the mapping asset could not be read");
    } else {
        std::string why;
        const auto json = parseJsonObject(std::string_view(text->constData(), size_t(text->size())), &why);
        if (!json) {
            error = QString::fromStdString(why.empty() ? std::string("not a JSON object") : why);
        } else {
            for (const auto &[k, v] : json->items()) (*keyMapping_)[QString::fromStdString(k)] = mappingValueText(v);
        }
    }
    if (!error.isEmpty()) videoCachePrint(QStringLiteral("📹 VIDEO_CACHE: Failed to load video key mapping: ") + error);
    return *keyMapping_;
}

QString VideoCacheService::resolveVideoExerciseId(const QString &exerciseKey) {
    const QString key = exerciseKey.trimmed();
    if (key.isEmpty()) return exerciseKey;
    const auto &mapping = keyMapping();
    for (const QString &candidate : candidatesFor(key)) {
        auto it = mapping.find(candidate);
        if (it != mapping.end() && !it->second.isEmpty()) return it->second;
    }
    if (auto drill = drillFallback(key)) return *drill;
    return key;
}

QString VideoCacheService::getResolvedRemoteVideoUrl(const QString &exerciseKey, const QString &quality) {
    return getRemoteVideoUrl(resolveVideoExerciseId(exerciseKey), quality);
}

QString VideoCacheService::getCachedVideoUrl(const QString &exerciseKey) {
    videoCachePrint(QStringLiteral("🔍 📹 VIDEO_CACHE: getCachedVideoUrl() called for: ") + exerciseKey);
    const QString remote = getResolvedRemoteVideoUrl(exerciseKey, QStringLiteral("720p"));
    try {
        const QString local = proxy_.localUrl(QUrl(remote)).toString(QUrl::FullyEncoded);
        videoCachePrint(QStringLiteral("💾 📹 VIDEO_CACHE: Cache URL for ") + exerciseKey + QStringLiteral(" → ") + local);
        return local;
    } catch (...) {
        videoCachePrint(QStringLiteral("🌐 📹 VIDEO_CACHE: Cache miss for ") + exerciseKey +
                  QStringLiteral(", using network URL: ") + describeCurrentException());
        return remote;
    }
}

QCoro::Task<std::optional<bool>> VideoCacheService::isRemoteVideoManifestAvailable(QString address) {
    auto answers = manifestAnswers_;  // outlives a disposed service's frame
    if (auto it = answers->find(address); it != answers->end()) co_return copied(it->second);
    if (!network_) co_return std::nullopt;
    QNetworkRequest request{QUrl(address)};
    QPointer<QNetworkReply> reply = network_->head(request);
    int status = 0;
    try {
        co_await withTimeout(manifestReplyFinished(reply.data()), options_.manifestTimeout, *scheduler_);
        if (!reply) throw std::runtime_error("request dropped");
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) throw std::runtime_error(reply->errorString().toStdString());
    } catch (...) {
        videoCachePrint(QStringLiteral("📹 VIDEO_CACHE: Manifest check inconclusive: ") + describeCurrentException());
        if (reply) {
            if (!reply->isFinished()) reply->abort();
            reply->deleteLater();
        }
        co_return std::nullopt;
    }
    reply->deleteLater();
    if (status >= 200 && status < 300) {
        (*answers)[address] = true;
        co_return true;
    }
    if (status == 404 || status == 403) {
        (*answers)[address] = false;
        co_return false;
    }
    co_return std::nullopt;
}

// --- The queue ---

void VideoCacheService::queueVideos(const QStringList &exerciseKeys) {
    videoCachePrint(QStringLiteral("🎬 📹 VIDEO_CACHE: queueVideos() called with %1 exercises: ").arg(exerciseKeys.size()) +
              exerciseKeys.join(QStringLiteral(", ")));
    if (!userService_.isUserLoggedIn()) {
        videoCachePrint(QStringLiteral("🚫 📹 VIDEO_CACHE: Video caching skipped - user not authenticated"));
        return;
    }
    if (paused_) {
        videoCachePrint(QStringLiteral("⏸️ 📹 VIDEO_CACHE: Downloads paused, skipping queue operation"));
        return;
    }
    int added = 0;
    int already = 0;
    for (const QString &raw : exerciseKeys) {
        const QString key = raw.trimmed();
        if (key.isEmpty()) continue;
        if (!queued_.contains(key) && !pending_.contains(key)) {
            pending_ << key;
            ++added;
        } else {
            videoCachePrint(QStringLiteral("⏳ 📹 VIDEO_CACHE: ") + key + QStringLiteral(" already in queue, skipping"));
            ++already;
        }
    }
    if (added == 0) {
        videoCachePrint(QStringLiteral("ℹ️ 📹 VIDEO_CACHE: No new videos queued"));
        return;
    }
    notify();
    scheduleProcessing();
    videoCachePrint(QStringLiteral("📊 📹 VIDEO_CACHE: Queue Summary: +%1 new, %2 already queued").arg(added).arg(already));
}

void VideoCacheService::scheduleProcessing() {
    if (processing_) return;
    if (queueTimer_ && queueTimer_->isActive()) return;  // a pending timer is not restarted
    queueTimer_ = scheduler().schedule(options_.debounce, [this] {
        // Dropped by the next schedule or by clearing; the work starts now.
        runGuarded(this, QStringLiteral("VideoCacheService.processQueue"), &VideoCacheService::processQueue);
    });
}

GuardedTask VideoCacheService::processQueue() {
    if (processing_ || pending_.isEmpty()) co_return;
    processing_ = true;
    try {
        if (!initialized_) {
            videoCachePrint(QStringLiteral("🔄 📹 VIDEO_CACHE: Service not initialized, initializing now..."));
            initialize();
        }
        if (!isDownloadAllowed(connectivity_.checkConnectivity(), wifiOnly_)) {
            videoCachePrint(QStringLiteral("🚫 📹 VIDEO_CACHE: Cannot download - connectivity check failed"));
            processing_ = false;
            if (!pending_.isEmpty() && !paused_) scheduleProcessing();
            notify();
            co_return;
        }
        while (!pending_.isEmpty() && !paused_) {
            const QString key = pending_.takeFirst();
            queued_ << key;
            try {
                const QString address = getResolvedRemoteVideoUrl(key, QStringLiteral("720p"));
                proxy_.precache(QUrl(address), 1);
                videoCachePrint(QStringLiteral("📥 📹 VIDEO_CACHE: Queued ") + key + QStringLiteral(" for cache"));
            } catch (...) {
                queued_.removeAll(key);
                videoCachePrint(QStringLiteral("❌ 📹 VIDEO_CACHE: Failed to queue ") + key + QStringLiteral(": ") +
                          describeCurrentException());
            }
            if (!pending_.isEmpty()) co_await sleepFor(options_.spacing, scheduler());
        }
        processing_ = false;
        notify();
    } catch (...) {
        processing_ = false;
        if (!pending_.isEmpty() && !paused_) scheduleProcessing();
        notify();
        throw;
    }
}

// --- Settings controls ---

bool VideoCacheService::isProcessing() const {
    if (!queued_.isEmpty() || !pending_.isEmpty()) return true;
    return processing_;
}

void VideoCacheService::pauseDownloads() {
    videoCachePrint(QStringLiteral("⏸️ 📹 VIDEO_CACHE: pauseDownloads() called"));
    paused_ = true;
    notify();
}

void VideoCacheService::resumeDownloads() {
    videoCachePrint(QStringLiteral("▶️ 📹 VIDEO_CACHE: resumeDownloads() called"));
    paused_ = false;
    if (!pending_.isEmpty()) scheduleProcessing();
    notify();
}

void VideoCacheService::updateSettings(bool wifiOnly) {
    wifiOnly_ = wifiOnly;
    notify();
}

qint64 VideoCacheService::getCacheSize() {
    try {
        return proxy_.cacheSize();
    } catch (...) {
        videoCachePrint(QStringLiteral("❌ 📹 VIDEO_CACHE: Error measuring cache: ") + describeCurrentException());
        return 0;
    }
}

QString VideoCacheService::formatCacheSize(qint64 bytes) {
    if (bytes >= 1048576) return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
    return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
}

QString VideoCacheService::getFormattedCacheSize() { return formatCacheSize(getCacheSize()); }

bool VideoCacheService::clearAllCache() {
    videoCachePrint(QStringLiteral("🧹 📹 VIDEO_CACHE: clearAllCache() called"));
    try {
        proxy_.clearCache();
        queued_.clear();
        pending_.clear();
        queueTimer_.reset();
        notify();
        videoCachePrint(QStringLiteral("🧹 📹 VIDEO_CACHE: All cache cleared successfully"));
        return true;
    } catch (...) {
        videoCachePrint(QStringLiteral("❌ 📹 VIDEO_CACHE: Error clearing cache: ") + describeCurrentException());
        return false;
    }
}

bool VideoCacheService::clearCorruptedCache() {
    videoCachePrint(QStringLiteral("🧹 📹 VIDEO_CACHE: clearCorruptedCache() called"));
    try {
        const int removed = proxy_.removeCorruptedEntries();
        videoCachePrint(QStringLiteral("🧹 📹 VIDEO_CACHE: Removed %1 corrupted cache entries").arg(removed));
        if (removed > 0) notify();
        return true;
    } catch (...) {
        videoCachePrint(QStringLiteral("❌ 📹 VIDEO_CACHE: Error clearing corrupted cache: ") + describeCurrentException());
        return false;
    }
}

void VideoCacheService::dispose() {
    queueTimer_.reset();
    disconnect(connectivitySubscription_);
    if (network_) {
        network_->deleteLater();
        network_ = nullptr;
    }
    disconnect(this, &VideoCacheService::changed, nullptr, nullptr);
}

}  // namespace korvella
