#pragma once

// The app's cache of network images: every QML engine's network access goes
// through managers with one disk cache in a folder of the data dir, so a
// remote image (an onboarding illustration, a meal photo's address) is
// fetched once and read from disk afterwards. Installed once per engine,
// before anything loads from the network.

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

#include <memory>

class QQmlEngine;

namespace korvella {

class NetworkImageCacheFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 kMaxCacheBytes = 100LL * 1024 * 1024;

    explicit NetworkImageCacheFactory(QString cacheDir) : cacheDir_(std::move(cacheDir)) {}
    QNetworkAccessManager *create(QObject *parent) override;
    const QString &cacheDir() const { return cacheDir_; }

private:
    QString cacheDir_;
};

// Installs a factory on `engine`, caching in `<dataDir>/network_images`, and
// hands it back: the caller keeps it until the engine is gone. An engine that
// already has a factory keeps it (null is handed back).
std::unique_ptr<NetworkImageCacheFactory> installNetworkImageCache(QQmlEngine &engine, const QString &dataDir);

}  // namespace korvella
