#pragma once

// Where the exercise service reads its compressed catalogue assets from.

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvella {

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The bytes of the compressed catalogue of a language code ("en",
    // "pt-BR"); none when the app has no asset for that code.
    virtual QCoro::Task<std::optional<QByteArray>> readCatalogueAsset(QString code) = 0;
};

// Reads the assets from the app's Qt resources:
// :/assets/exercise_descriptions/compressed/exercises_<code>.json.gz
class ResourceAssetSource : public AssetSource {
public:
    static QString resourcePath(const QString &code);
    QCoro::Task<std::optional<QByteArray>> readCatalogueAsset(QString code) override;
};

}  // namespace korvella
