#pragma once

// The body-tracking preview card of the classic onboarding: four rows
// (measurements, photos, weight, composition), each an emoji tile, a title
// and a description, arriving one after another: row i after i × 120 ms,
// fading in over 250 ms while it slides 10 points into place (ease-out).
// The card asks nothing; the coach's entry has asked for Next already.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/display/screen_frame_ticker.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class Clock;
class FrameScheduler;
class Scheduler;

namespace body_tracking_card {

struct Feature {
    QString emoji, title, description;
    bool operator==(const Feature &) const = default;
};
// The rows in their order, in the current language.
std::vector<Feature> features();
// Row i's entrance at `ms` after the card was made: its opacity (0 to 1)
// and its offset in points towards the leading edge (10 to 0).
double rowOpacityAt(qint64 ms, int i);
double rowOffsetAt(qint64 ms, int i);
// When row i starts to arrive.
int rowDelayMs(int i);

}  // namespace body_tracking_card

struct BodyTrackingPreviewServices {
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    FrameScheduler *frames = nullptr;
};

class BodyTrackingPreviewCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    // Each: {emoji, title, description}.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(QVariantList rowOpacities READ rowOpacities NOTIFY frameChanged)
    Q_PROPERTY(QVariantList rowOffsets READ rowOffsets NOTIFY frameChanged)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor borderColor READ borderColor CONSTANT)
    Q_PROPERTY(QColor tileColor READ tileColor CONSTANT)
    Q_PROPERTY(QColor titleColor READ titleColor CONSTANT)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor CONSTANT)

public:
    BodyTrackingPreviewCardModel(BodyTrackingPreviewServices services, QObject *parent = nullptr);

    QVariantList rows() const;
    QVariantList rowOpacities() const;
    QVariantList rowOffsets() const;
    qint64 elapsedMs() const { return elapsed_; }
    // The app's dark indigo at 60 %, a white border at 8 %, the teal accent at 12 %.
    static QColor cardColor() { return QColor::fromRgbF(0x2D / 255.f, 0x2D / 255.f, 0x68 / 255.f, 0.6f); }
    static QColor borderColor() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor tileColor() { return QColor::fromRgbF(0x64 / 255.f, 0xFF / 255.f, 0xDA / 255.f, 0.12f); }
    static QColor titleColor() { return QColor::fromRgbF(1, 1, 1, 0.95f); }
    static QColor descriptionColor() { return QColor::fromRgbF(1, 1, 1, 0.5f); }

Q_SIGNALS:
    void frameChanged();

private:
    bool frame();

    BodyTrackingPreviewServices services_;
    qint64 startedAt_ = 0;
    qint64 elapsed_ = 0;
    ScreenBoundDelays delays_;
    ScreenFrameTicker entrance_;
};

}  // namespace korvella
