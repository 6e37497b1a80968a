#include "features/assistant/view/feed/answer/onboarding_preview_cards/body_tracking_preview_card_model.h"

#include "core/clock.h"
#include "l10n/translations.h"

#include <QEasingCurve>
#include <QVariantMap>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

constexpr int kRows = 4;
constexpr int kStaggerMs = 120;
constexpr int kEntranceMs = 250;
constexpr double kSlide = 10;

double entrance(qint64 ms, int i) {
    const double t = std::clamp(double(ms - body_tracking_card::rowDelayMs(i)) / kEntranceMs, 0.0, 1.0);
    return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t);
}

}  // namespace

namespace body_tracking_card {

std::vector<Feature> features() {
    const AppLocalizations &l = Translations();
    return {
        {QString::fromUtf8("\U0001F4CF"), l.bodyTrackingMeasurementsTitle(), l.bodyTrackingMeasurementsDesc()},
        {QString::fromUtf8("\U0001F4F7"), l.bodyTrackingPhotosTitle(), l.bodyTrackingPhotosDesc()},
        // The scales with the emoji presentation selector.
        {QString(QChar(0x2696)) + QChar(0xFE0F), l.bodyTrackingWeightTitle(), l.bodyTrackingWeightDesc()},
        {QString::fromUtf8("\U0001F4CA"), l.bodyTrackingCompositionTitle(), l.bodyTrackingCompositionDesc()},
    };
}

int rowDelayMs(int i) { return i * kStaggerMs; }

double rowOpacityAt(qint64 ms, int i) { return entrance(ms, i); }

double rowOffsetAt(qint64 ms, int i) { return kSlide * (1.0 - entrance(ms, i)); }

}  // namespace body_tracking_card

namespace {

const BodyTrackingPreviewServices &checked(const BodyTrackingPreviewServices &s) {
    if (!s.clock || !s.scheduler || !s.frames)
        throw std::invalid_argument("the body-tracking card needs a clock, a scheduler and a frame scheduler");
    return s;
}

}  // namespace

BodyTrackingPreviewCardModel::BodyTrackingPreviewCardModel(BodyTrackingPreviewServices services, QObject *parent)
    : QObject(parent),
      services_(checked(services)),
      delays_(*services_.scheduler),
      entrance_(delays_, *services_.frames, [this] { return frame(); }) {
    startedAt_ = services_.clock->nowMs();
    entrance_.start();
}

bool BodyTrackingPreviewCardModel::frame() {
    elapsed_ = services_.clock->nowMs() - startedAt_;
    Q_EMIT frameChanged();
    return elapsed_ < body_tracking_card::rowDelayMs(kRows - 1) + kEntranceMs;
}

QVariantList BodyTrackingPreviewCardModel::rows() const {
    QVariantList out;
    for (const auto &f : body_tracking_card::features())
        out << QVariantMap{{QStringLiteral("emoji"), f.emoji},
                           {QStringLiteral("title"), f.title},
                           {QStringLiteral("description"), f.description}};
    return out;
}

QVariantList BodyTrackingPreviewCardModel::rowOpacities() const {
    QVariantList out;
    for (int i = 0; i < kRows; ++i) out << body_tracking_card::rowOpacityAt(elapsed_, i);
    return out;
}

QVariantList BodyTrackingPreviewCardModel::rowOffsets() const {
    QVariantList out;
    for (int i = 0; i < kRows; ++i) out << body_tracking_card::rowOffsetAt(elapsed_, i);
    return out;
}

}  // namespace korvella
