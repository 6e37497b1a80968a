#include "features/assistant/view/feed/input/display/fading_image_loop_model.h"

#include "core/clock.h"
#include "core/random_source.h"

#include <QEasingCurve>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

const FadingImageLoopServices &checked(const FadingImageLoopServices &s) {
    if (!s.clock || !s.scheduler || !s.frames)
        throw std::invalid_argument("a fading picture needs a clock, a scheduler and a frame scheduler");
    return s;
}

}  // namespace

FadingImageLoopModel::FadingImageLoopModel(QStringList sources, FadingImageLoopServices services, QObject *parent)
    : QObject(parent),
      sources_(std::move(sources)),
      services_(checked(services)),
      delays_(*services_.scheduler),
      fading_(delays_, *services_.frames, [this] { return frame(); }) {
    if (!services_.random) {
        ownRandom_ = std::make_unique<EntropyRandomSource>();
        services_.random = ownRandom_.get();
    }
    if (sources_.isEmpty()) return;
    current_ = 0;
    if (sources_.size() < 2) return;
    next_ = 1;
    startFade();
}

void FadingImageLoopModel::setFade(double value) {
    if (value == fade_) return;
    fade_ = value;
    Q_EMIT fadeChanged();
}

void FadingImageLoopModel::startFade() {
    fadeStartedAt_ = services_.clock->nowMs();
    setFade(0);
    fading_.start();
}

bool FadingImageLoopModel::frame() {
    const double t = std::clamp(double(services_.clock->nowMs() - fadeStartedAt_) / kFadeMs, 0.0, 1.0);
    setFade(QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t));
    if (t < 1) return true;
    // Shown for 2, 3 or 4 s, then the faded-in picture goes to the bottom.
    const int shownMs = 1000 * (2 + services_.random->nextInt(3));
    displayTimes_.push_back(shownMs);
    delays_.after(std::chrono::milliseconds(shownMs), [this] {
        const int n = int(sources_.size());
        current_ = (current_ + 1) % n;
        next_ = (current_ + 1) % n;
        fade_ = 0;
        Q_EMIT indexesChanged();
        Q_EMIT fadeChanged();
        startFade();
    });
    return false;
}

}  // namespace korvella
