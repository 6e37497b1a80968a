#include "features/assistant/view/feed/input/custom/lifters_pact_model.h"

#include "core/clock.h"
#include "l10n/translations.h"

#include <QEasingCurve>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

constexpr int kBlurMs = 2000;
constexpr double kBlurFrom = 20.0;
constexpr int kLeadInMs = 600;
constexpr int kTitleMs = 800;
constexpr int kClearDelayMs = 1000;
constexpr int kClearMs = 1000;

const LiftersPactServices &checked(const LiftersPactServices &s) {
    if (!s.sparks.clock || !s.sparks.scheduler || !s.sparks.frames)
        throw std::invalid_argument("the lifter's pact needs a clock, a scheduler and a frame scheduler");
    return s;
}

double progress(qint64 ms, int delayMs, int durationMs) {
    return std::clamp(double(ms - delayMs) / durationMs, 0.0, 1.0);
}

}  // namespace

namespace lifters_pact {

double blurAt(qint64 ms) {
    return kBlurFrom * (1.0 - QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(progress(ms, 0, kBlurMs)));
}
double leadInOpacityAt(qint64 ms) { return progress(ms, 0, kLeadInMs); }
double titleOpacityAt(qint64 ms) { return progress(ms, 0, kTitleMs); }
double clearOpacityAt(qint64 ms) {
    return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress(ms, kClearDelayMs, kClearMs));
}

SignatureController::Pen pen() {
    return {.color = LiftersPactModel::gold(), .width = 3.0, .cap = Qt::FlatCap, .join = Qt::MiterJoin};
}

}  // namespace lifters_pact

LiftersPactModel::LiftersPactModel(LiftersPactServices services, QObject *parent)
    : QObject(parent),
      services_(checked(services)),
      controller_(lifters_pact::pen()),
      delays_(*services_.sparks.scheduler),
      ticker_(delays_, *services_.sparks.frames, [this] { return frame(); }) {
    pad_ = new MagicalSignaturePainter(controller_, [this] { strokeStarted(); }, services_.sparks, this);
    startedAt_ = services_.sparks.clock->nowMs();
    ticker_.start();
}

LiftersPactModel::~LiftersPactModel() {
    // The pad gives the controller back its callbacks while both still exist.
    delete pad_;
}

void LiftersPactModel::strokeStarted() {
    if (signed_) return;
    signed_ = true;
    Q_EMIT signedChanged();
    if (services_.onSigned) services_.onSigned();
}

void LiftersPactModel::clear() {
    controller_.clear();
    if (signed_) {
        signed_ = false;
        Q_EMIT signedChanged();
    }
    if (services_.onCleared) services_.onCleared();
}

bool LiftersPactModel::frame() {
    elapsed_ = services_.sparks.clock->nowMs() - startedAt_;
    Q_EMIT frameChanged();
    // Every entrance ends by 2 s: the blur and the clear button's fade.
    return elapsed_ < std::max(kBlurMs, kClearDelayMs + kClearMs);
}

QString LiftersPactModel::leadInText() const { return Translations().nowBeforeWeBegin(); }
QString LiftersPactModel::titleText() const { return Translations().theGoldenPact(); }
QStringList LiftersPactModel::terms() const {
    const AppLocalizations &l = Translations();
    return {l.pact_term_1(), l.pact_term_2(), l.pact_term_3(), l.pact_term_4()};
}
QString LiftersPactModel::signText() const { return Translations().signBelowToAcceptThePact(); }
QString LiftersPactModel::notSavedText() const { return Translations().yourSignatureIsNotSaved(); }
QString LiftersPactModel::clearText() const { return Translations().clear(); }
QString LiftersPactModel::hintText() const { return Translations().drawSignature(); }

namespace golden_background {

double opacityAt(qint64 ms) {
    const double in = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress(ms, 0, 600));
    const double out =
        1.0 - QEasingCurve(QEasingCurve::InCubic).valueForProgress(progress(ms, 0, GoldenShimmerBackgroundModel::kGoneAfterMs));
    return in * out;
}

}  // namespace golden_background

GoldenShimmerBackgroundModel::GoldenShimmerBackgroundModel(const Clock &clock, Scheduler &scheduler,
                                                           FrameScheduler &frames, QObject *parent)
    : QObject(parent), clock_(clock), delays_(scheduler), ticker_(delays_, frames, [this] {
          const qint64 ms = clock_.nowMs() - startedAt_;
          const double next = golden_background::opacityAt(ms);
          if (next != opacity_) {
              opacity_ = next;
              Q_EMIT opacityChanged();
          }
          return ms < kGoneAfterMs;
      }) {
    startedAt_ = clock_.nowMs();
    ticker_.start();
}

}  // namespace korvella
