#pragma once

// Generated progress photos for trying the photos tab before any photo was
// taken (the seed program) and for tests: a plain drawn figure per pose on a
// coloured ground with its pose and date written on it, stored through the
// body tracking service as a capture stores a photo (a JPEG copied into the
// photo folder). They hold no EXIF data.

#include "domain/body/body_tracking_records.h"

#include <QDateTime>
#include <QImage>

#include <qcoro/qcorotask.h>

namespace korvella {

class BodyTrackingServiceProtocol;

namespace generated_photos {

// The picture of one photo, `size` large (3 : 4 by default).
QImage picture(PhotoPose pose, const QDateTime &taken, QSize size = QSize(600, 800));
// `count` photos over the four poses in turn, going back from `newest` three
// days apart, so the newest is the service's first. Each is stored through
// `service.addPhoto`; the files written on the way are deleted.
QCoro::Task<void> addPhotos(BodyTrackingServiceProtocol &service, int count, QDateTime newest);

}  // namespace generated_photos
}  // namespace korvella
