#include "services/workout_plan/exercise_asset_source.h"

#include <QFile>

namespace korvella {

QString ResourceAssetSource::resourcePath(const QString &code) {
    return QStringLiteral(":/assets/exercise_descriptions/compressed/exercises_%1.json.gz").arg(code);
}

QCoro::Task<std::optional<QByteArray>> ResourceAssetSource::readCatalogueAsset(QString code) {
    // A code that could step outside the asset folder names no asset.
    if (code.isEmpty() || code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('.'))) co_return std::nullopt;
    QFile file(resourcePath(code));
    if (!file.open(QIODevice::ReadOnly)) co_return std::nullopt;
    co_return file.readAll();
}

}  // namespace korvella
