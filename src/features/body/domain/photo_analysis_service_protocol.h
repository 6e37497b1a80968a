#pragma once

// What the coach asks of the photo analysis: a short written analysis of one
// progress photo, or a comparison of an older and a newer photo of one pose,
// by a second call of the generative model. Failures reach the caller.

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace korvella {

class PhotoAnalysisServiceProtocol {
public:
    virtual ~PhotoAnalysisServiceProtocol() = default;
    // `pose`: the pose's stored name ("front"); `context`: what was measured
    // around the photo's date, several lines, or none.
    virtual QCoro::Task<QString> analyzeSingle(QByteArray image, QDateTime dateTaken, QString pose,
                                               std::optional<QString> context) = 0;
    // The older photo first, then the newer one.
    virtual QCoro::Task<QString> compare(QByteArray beforeImage, QDateTime beforeDate, QByteArray afterImage,
                                         QDateTime afterDate, QString pose) = 0;
};

}  // namespace korvella
