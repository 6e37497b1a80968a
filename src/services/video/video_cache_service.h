#pragma once

#include "core/async.h"
#include "core/clock.h"
#include "platform/device/connectivity.h"
#include "services/user/video_caching_switch.h"
#include "services/video/exercise_video_queue.h"
#include "services/video/exercise_video_source_protocol.h"

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace korvella {

class UserServiceProtocol;
class VideoCachingProxyProtocol;

struct VideoCacheServiceOptions {
    // The video host the stream addresses point at: scheme (https), host and,
    // where it is not the default, port. A deployment setting.
    QUrl videoOrigin;
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    // Reads the key mapping document; none when it cannot be read. By
    // default the bundled asset.
    std::function<std::optional<QByteArray>()> readKeyMapping;
    std::chrono::milliseconds debounce{2000};
    std::chrono::milliseconds spacing{250};
    std::chrono::milliseconds manifestTimeout{3000};
};

// Turns exercise keys into stream addresses and pre-caches the videos of the
// coming workouts through the local caching proxy: only for a signed-in
// user, only on an allowed network, one key at a time through a debounced
// queue. Also answers whether a stream's manifest exists, gives the proxy's
// local address of a video, and offers the controls of the video cache
// settings. Lives as long as the app.
class VideoCacheService : public QObject,
                          public VideoCachingSwitch,
                          public ExerciseVideoQueue,
                          public ExerciseVideoSourceProtocol {
    Q_OBJECT
public:
    using Options = VideoCacheServiceOptions;

    static inline const QString keyMappingAsset =
        QStringLiteral(":/assets/exercise_descriptions/video_key_mapping.json");

    // The user service, proxy and connectivity outlive the service.
    VideoCacheService(UserServiceProtocol &userService, VideoCachingProxyProtocol &proxy, Connectivity &connectivity,
                      Options options, QObject *parent = nullptr);
    ~VideoCacheService() override;

    // Subscribes to connectivity changes, once.
    void initialize();
    QCoro::Task<void> enableCachingForAuthenticatedUser() override;

    void queueVideos(const QStringList &exerciseKeys) override;

    QString getRemoteVideoUrl(const QString &videoKey, const QString &quality) const;
    QString resolveVideoExerciseId(const QString &exerciseKey);
    QString getResolvedRemoteVideoUrl(const QString &exerciseKey, const QString &quality = QStringLiteral("720p")) override;
    QString getCachedVideoUrl(const QString &exerciseKey) override;
    // True when the manifest exists, false when the host says it does not
    // (403, 404), none when that is unknown.
    QCoro::Task<std::optional<bool>> isRemoteVideoManifestAvailable(QString address) override;

    bool isProcessing() const;
    bool isPaused() const { return paused_; }
    bool isWifiOnly() const { return wifiOnly_; }
    bool isInitialized() const override { return initialized_; }
    QStringList pendingKeys() const { return pending_; }
    QStringList queuedKeys() const { return queued_; }

    void pauseDownloads();
    void resumeDownloads();
    void updateSettings(bool wifiOnly);

    qint64 getCacheSize();
    QString getFormattedCacheSize();
    static QString formatCacheSize(qint64 bytes);
    // Removes every stored video and empties both queues; false (logged)
    // when the proxy could not clear its store.
    bool clearAllCache();
    // Removes the stored videos that fail the proxy's integrity check; false
    // (logged) when that failed.
    bool clearCorruptedCache();

    // Releases the timer, the connectivity subscription, the HTTP client and
    // the listeners.
    void dispose();

    // The forms of a key looked up in the mapping, in order.
    static QStringList candidatesFor(const QString &exerciseKey);
    // The video of a generated drill that has none of its own.
    static std::optional<QString> drillFallback(const QString &exerciseKey);
    static bool isDownloadAllowed(const ConnectivityResults &results, bool wifiOnly);

Q_SIGNALS:
    void changed(const QString &property);

private:
    void notify();
    void scheduleProcessing();
    GuardedTask processQueue();
    void onConnectivityChanged(const ConnectivityResults &results);
    const std::map<QString, QString> &keyMapping();
    Scheduler &scheduler() const { return *scheduler_; }

    UserServiceProtocol &userService_;
    VideoCachingProxyProtocol &proxy_;
    Connectivity &connectivity_;
    Options options_;
    Scheduler *scheduler_;

    bool wifiOnly_ = false;
    bool paused_ = false;
    bool initialized_ = false;
    bool processing_ = false;
    QStringList pending_;
    QStringList queued_;
    std::unique_ptr<ScheduledTask> queueTimer_;
    QMetaObject::Connection connectivitySubscription_;
    std::optional<std::map<QString, QString>> keyMapping_;
    std::shared_ptr<std::map<QString, bool>> manifestAnswers_;
    QPointer<QNetworkAccessManager> network_;
};

}  // namespace korvella
