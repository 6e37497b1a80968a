#include "features/assistant/view/waiting_bubble_model.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace korvella {

QString WaitingBubbleModel::labelKeyOf(const WaitingBubbleInput &s) {
    if (!s.photoPath.isEmpty()) return QStringLiteral("analyzing_photo");
    if (s.mode == QLatin1String("workoutModification") || s.mode == QLatin1String("workoutCreation"))
        return QStringLiteral("using_most_advanced_model");
    return {};
}

QUrl WaitingBubbleModel::photoSourceOf(const QString &path) {
    if (path.isEmpty()) return {};
    if (path.startsWith(QLatin1String("assets/"))) {
        const QString resource = QStringLiteral(":/") + path;
        return QFile::exists(resource) ? QUrl(QStringLiteral("qrc:/") + path) : QUrl();
    }
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return {};
    QImageReader reader(file.absoluteFilePath());
    if (!reader.canRead()) return {};
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

}  // namespace korvella
