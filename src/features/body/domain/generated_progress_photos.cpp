#include "features/body/domain/generated_progress_photos.h"

#include "features/body/cubit/photos/photo_texts.h"
#include "services/body/body_tracking_service_protocol.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <array>
#include <stdexcept>

namespace korvella::generated_photos {

QImage picture(PhotoPose pose, const QDateTime &taken, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const std::array<QColor, 4> grounds{QColor(0x3A, 0x4A, 0x7A), QColor(0x2E, 0x6B, 0x6B), QColor(0x5A, 0x3E, 0x6E),
                                        QColor(0x6E, 0x4E, 0x3A)};
    const QColor ground = grounds[std::size_t(int(pose)) % grounds.size()];
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, ground.lighter(130));
    gradient.setColorAt(1, ground.darker(160));
    p.fillRect(image.rect(), gradient);

    const double w = size.width();
    const double h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xC8, 0xA8));
    if (pose == PhotoPose::face) {
        p.drawEllipse(QPointF(w / 2, h * 0.45), w * 0.28, h * 0.26);
        p.setBrush(QColor(0x40, 0x30, 0x28));
        p.drawEllipse(QPointF(w / 2 - w * 0.1, h * 0.42), w * 0.03, h * 0.02);
        p.drawEllipse(QPointF(w / 2 + w * 0.1, h * 0.42), w * 0.03, h * 0.02);
    } else {
        const double bodyWidth = pose == PhotoPose::side ? w * 0.18 : w * 0.32;
        p.drawEllipse(QPointF(w / 2, h * 0.16), w * 0.09, h * 0.07);
        QPainterPath torso;
        torso.addRoundedRect(QRectF(w / 2 - bodyWidth / 2, h * 0.25, bodyWidth, h * 0.36), 30, 30);
        p.drawPath(torso);
        p.drawRoundedRect(QRectF(w / 2 - bodyWidth / 2, h * 0.6, bodyWidth * 0.45, h * 0.34), 20, 20);
        p.drawRoundedRect(QRectF(w / 2 + bodyWidth * 0.05, h * 0.6, bodyWidth * 0.45, h * 0.34), 20, 20);
        if (pose != PhotoPose::side) {
            p.drawRoundedRect(QRectF(w / 2 - bodyWidth / 2 - w * 0.08, h * 0.27, w * 0.07, h * 0.3), 15, 15);
            p.drawRoundedRect(QRectF(w / 2 + bodyWidth / 2 + w * 0.01, h * 0.27, w * 0.07, h * 0.3), 15, 15);
        }
    }
    p.setPen(QColor(255, 255, 255, 220));
    QFont font;
    font.setPixelSize(int(h * 0.04));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, h * 0.02, w, h * 0.06), Qt::AlignCenter,
               PhotoPoseExtension::storedKey(pose).toUpper() + QStringLiteral(" · ") + photo_texts::fullDate(taken));
    return image;
}

QCoro::Task<void> addPhotos(BodyTrackingServiceProtocol &service, int count, QDateTime newest) {
    if (!service.isDataLoaded()) co_await service.loadData();
    QTemporaryDir folder;  // private to the user
    if (!folder.isValid()) throw std::runtime_error("no folder for the generated photos");
    // Oldest first, so each new one goes to the front and the newest ends first.
    for (int i = count - 1; i >= 0; --i) {
        const PhotoPose pose = photo_texts::kPoses[std::size_t(i) % photo_texts::kPoses.size()];
        const QDateTime taken = newest.addDays(-3 * i);
        const QString file = folder.filePath(QStringLiteral("photo_%1.jpg").arg(i));
        if (!picture(pose, taken).save(file, "JPEG", 85)) throw std::runtime_error("a generated photo could not be written");
        ProgressPhoto photo = ProgressPhoto::create(taken, QString(), pose);
        try {
            auto adding = service.addPhoto(photo, file);
            co_await std::move(adding);
        } catch (...) {
            QFile::remove(file);
            throw;
        }
        QFile::remove(file);
    }
}

}  // namespace korvella::generated_photos
