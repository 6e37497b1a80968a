#include "ui/network_image_cache.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlEngine>

namespace korvella {

QNetworkAccessManager *NetworkImageCacheFactory::create(QObject *parent) {
    auto *manager = new QNetworkAccessManager(parent);
    // Only web addresses leave the app; redirects stay on http and https.
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(cacheDir_);
    cache->setMaximumCacheSize(kMaxCacheBytes);
    manager->setCache(cache);
    return manager;
}

std::unique_ptr<NetworkImageCacheFactory> installNetworkImageCache(QQmlEngine &engine, const QString &dataDir) {
    if (engine.networkAccessManagerFactory() != nullptr) return nullptr;
    const QString dir = QDir(dataDir).filePath(QStringLiteral("network_images"));
    QDir().mkpath(dir);
    auto factory = std::make_unique<NetworkImageCacheFactory>(dir);
    engine.setNetworkAccessManagerFactory(factory.get());
    return factory;
}

}  // namespace korvella
