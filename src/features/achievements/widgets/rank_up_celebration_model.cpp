#include "features/achievements/widgets/rank_up_celebration_model.h"

#include "core/random_source.h"
#include "domain/gamification/rank_presentation.h"
#include "features/achievements/widgets/celebration_routes.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include <QPointer>

#include <cmath>

namespace korvella {

QCoro::Task<void> RankUpCelebrationModel::show(CelebrationServices services, UserRank newRank, UserRank previousRank) {
    if (!services.routes) co_return;
    OverlayEntryRequest request;
    request.item = entryUrl();
    request.navigator = DialogNavigator::overlay;
    auto showing = runCelebration<RankUpCelebrationModel>(
        [&request, routes = services.routes](std::function<QVariantMap(OverlayRoute &)> properties) {
            request.properties = std::move(properties);
            return routes->insertOverlayEntry(std::move(request));
        },
        [&services, newRank, previousRank](std::function<void()> pop) {
            return std::make_unique<RankUpCelebrationModel>(services, previousRank, newRank, std::move(pop));
        });
    co_await std::move(showing);
}

RankUpCelebrationModel::RankUpCelebrationModel(CelebrationServices services, UserRank previousRank, UserRank newRank,
                                               std::function<void()> completed, QObject *parent)
    : ParticleFieldSource(parent),
      services_(services),
      previous_(previousRank),
      new_(newRank),
      completed_(std::move(completed)),
      ticker_(services.clock ? *services.clock : appClock(), services.scheduler ? *services.scheduler : appScheduler()) {}

RankUpCelebrationModel::~RankUpCelebrationModel() { dispose(); }

void RankUpCelebrationModel::start() {
    if (started_ || disposed_) return;
    started_ = true;
    if (services_.haptics) services_.haptics->heavyImpact();
    const qint64 now = ticker_.nowMs();
    particleTrack_.forward(now);
    EntropyRandomSource fresh;
    RandomSource &random = services_.random ? *services_.random : fresh;
    const RankColours colours = RankPresentation::celebrationRankGradient(new_);
    const QColor pair[2] = {RankPresentation::colourOf(colours.first), RankPresentation::colourOf(colours.second)};
    particles_.clear();
    for (int i = 0; i < kParticleCount; ++i) {
        FloatingParticle p;
        p.x = random.nextDouble();
        p.y = random.nextDouble();
        p.radius = 4 + 8 * random.nextDouble();
        p.speed = 1 + 2 * random.nextDouble();
        p.color = pair[random.nextInt(2)];
        p.opacity = 0.3 + 0.5 * random.nextDouble();
        particles_.push_back(p);
    }
    fadeTrack_.forward(now);
    ticker_.start([this] { onTick(); });
    QPointer<RankUpCelebrationModel> self(this);
    scaleDelay_ = ticker_.scheduler().schedule(kScaleDelay, [self] {
        if (!self || self->disposed_) return;
        self->scaleTrack_.forward(self->ticker_.nowMs());
    });
}

void RankUpCelebrationModel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    ticker_.stop();
    scaleDelay_.reset();
    const qint64 now = ticker_.nowMs();
    for (AnimationTrack *t : {&fadeTrack_, &scaleTrack_, &particleTrack_}) t->stop(now);
}

void RankUpCelebrationModel::tap() {
    if (disposed_ || completedOnce_) return;
    closing_ = true;
    fadeTrack_.reverse(ticker_.nowMs());
    onTick();
}

void RankUpCelebrationModel::pictureLoaded(bool ok) {
    if (pictureFailed_ == !ok) return;
    pictureFailed_ = !ok;
    Q_EMIT pictureChanged();
}

QString RankUpCelebrationModel::title() { return Translations().rankUp(); }
QString RankUpCelebrationModel::fromText() { return Translations().fromRank(); }
QString RankUpCelebrationModel::tapText() { return Translations().tapAnywhereToContinue(); }

QColor RankUpCelebrationModel::newColor() const {
    return RankPresentation::colourOf(RankPresentation::celebrationRankGradient(new_).first);
}
QColor RankUpCelebrationModel::titleEnd() const {
    return RankPresentation::colourOf(RankPresentation::celebrationRankGradient(new_).second);
}
QColor RankUpCelebrationModel::previousColor() const {
    return RankPresentation::colourOf(RankPresentation::celebrationRankGradient(previous_).first);
}
QUrl RankUpCelebrationModel::picture() const { return RankPresentation::rankPictureUrl(new_); }
QString RankUpCelebrationModel::newRankName() const { return RankPresentation::rankDisplayName(new_); }
QString RankUpCelebrationModel::newRankNameUpper() const { return RankPresentation::rankDisplayNameUpper(new_); }
QString RankUpCelebrationModel::previousRankName() const { return RankPresentation::rankDisplayName(previous_); }

double RankUpCelebrationModel::scaleAt(double t) {
    t = curves::clamp01(t);
    if (t < 0.5) return 1.2 * curves::easeOutCubic(t / 0.5);
    if (t < 0.75) return 1.2 - 0.3 * curves::easeInOut((t - 0.5) / 0.25);
    return 0.9 + 0.1 * curves::easeOut((t - 0.75) / 0.25);
}

double RankUpCelebrationModel::glowAt(double t) { return 0.3 + 0.7 * curves::easeOut(curves::interval(t, 0, 0.6)); }

std::vector<ParticleCircle> RankUpCelebrationModel::circles(QSizeF size) const {
    std::vector<ParticleCircle> out;
    out.reserve(particles_.size());
    const double value = particleValue();
    for (const FloatingParticle &p : particles_) {
        out.push_back({QPointF(p.x * size.width(), wrapUnit(p.y - value * p.speed) * size.height()), p.radius,
                       withOpacity(p.color, p.opacity)});
    }
    return out;
}

void RankUpCelebrationModel::onTick() {
    const qint64 now = ticker_.nowMs();
    const double fade = fadeTrack_.valueAt(now);
    if (fade != fade_) {
        fade_ = fade;
        Q_EMIT fadeChanged();
    }
    const double run = scaleTrack_.valueAt(now);
    if (run != scaleRun_) {
        scaleRun_ = run;
        Q_EMIT scaleChanged();
    }
    const double particle = particleTrack_.valueAt(now);
    if (particle != particle_) {
        particle_ = particle;
        Q_EMIT frameChanged();
    }
    if (closing_ && !completedOnce_ && fadeTrack_.isReversing() && fadeTrack_.completedAt(now)) {
        completedOnce_ = true;
        if (completed_) completed_();
    }
}

}  // namespace korvella
