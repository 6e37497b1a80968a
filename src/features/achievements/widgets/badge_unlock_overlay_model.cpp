#include "features/achievements/widgets/badge_unlock_overlay_model.h"

#include "core/random_source.h"
#include "features/achievements/widgets/celebration_routes.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/confetti/confetti_launcher.h"

#include <QPointer>

#include <cmath>

namespace korvella {

namespace {

const QColor kAmber(0xFF, 0xC1, 0x07);
const QColor kOrange(0xFF, 0x98, 0x00);

ConfettiOptions burstOf(int particles, double spread, std::vector<QColor> colours) {
    ConfettiOptions o;
    o.particleCount = particles;
    o.angle = 90;
    o.spread = spread;
    o.startVelocity = 45;
    o.decay = 0.9;
    o.gravity = 1;
    o.drift = 0;
    o.flat = false;
    o.ticks = 200;
    o.originX = 0.5;
    o.originY = 0.3;
    o.scalar = 1;
    o.colors = std::move(colours);
    return o;
}

}  // namespace

ConfettiOptions BadgeUnlockOverlayModel::firstBurst(std::uint32_t colour) {
    return burstOf(100, 70, {argbColour(colour), kAmber, kOrange, QColor(Qt::white)});
}

ConfettiOptions BadgeUnlockOverlayModel::nextBurst(std::uint32_t colour) {
    return burstOf(80, 60, {argbColour(colour), kAmber});
}

QCoro::Task<void> BadgeUnlockOverlayModel::show(CelebrationServices services, std::vector<NewlyUnlockedBadge> badges) {
    if (badges.empty() || !services.routes) co_return;
    GeneralDialogRequest request = celebrationDialog(pageUrl(), DialogNavigator::root, kFadeIn);
    auto showing = runCelebration<BadgeUnlockOverlayModel>(
        [&request, routes = services.routes](std::function<QVariantMap(OverlayRoute &)> properties) {
            request.properties = std::move(properties);
            return routes->showGeneralDialog(std::move(request));
        },
        [&services, &badges](std::function<void()> pop) {
            return std::make_unique<BadgeUnlockOverlayModel>(services, badges, std::move(pop));
        });
    co_await std::move(showing);
}

BadgeUnlockOverlayModel::BadgeUnlockOverlayModel(CelebrationServices services, std::vector<NewlyUnlockedBadge> badges,
                                                 std::function<void()> dismiss, QObject *parent)
    : ParticleFieldSource(parent),
      services_(services),
      badges_(std::move(badges)),
      dismiss_(std::move(dismiss)),
      ticker_(services.clock ? *services.clock : appClock(), services.scheduler ? *services.scheduler : appScheduler()) {
    if (badges_.empty()) badges_.push_back({});  // a page always has a badge
}

BadgeUnlockOverlayModel::~BadgeUnlockOverlayModel() { dispose(); }

void BadgeUnlockOverlayModel::start() {
    if (started_ || disposed_) return;
    started_ = true;
    if (services_.haptics) services_.haptics->heavyImpact();
    EntropyRandomSource fresh;
    RandomSource &random = services_.random ? *services_.random : fresh;
    particles_ = floatingParticles(random, kParticleCount, 0.1, 0.4);
    const qint64 now = ticker_.nowMs();
    ringTrack_.forward(now);
    glowTrack_.forward(now);
    shineTrack_.forward(now);
    floatTrack_.forward(now);
    revealTrack_.forward(now);
    ticker_.start([this] { onTick(); });
    QPointer<BadgeUnlockOverlayModel> self(this);
    burstDelay_ = ticker_.scheduler().schedule(kFirstBurstDelay, [self] {
        if (self && !self->disposed_) self->launch(firstBurst(self->badges_.front().color));
    });
}

void BadgeUnlockOverlayModel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    ticker_.stop();
    burstDelay_.reset();
    const qint64 now = ticker_.nowMs();
    for (AnimationTrack *t : {&revealTrack_, &ringTrack_, &glowTrack_, &shineTrack_, &floatTrack_}) t->stop(now);
    killBurst();
}

void BadgeUnlockOverlayModel::tapButton() {
    if (disposed_) return;
    if (services_.haptics) services_.haptics->mediumImpact();
    if (isLast()) {
        if (dismiss_) dismiss_();
        return;
    }
    if (services_.haptics) services_.haptics->mediumImpact();
    ++index_;
    pictureFailed_ = false;
    Q_EMIT badgeChanged();
    Q_EMIT pictureChanged();
    revealTrack_.reset();
    revealTrack_.forward(ticker_.nowMs());
    onTick();
    killBurst();
    launch(nextBurst(badge().color));
}

void BadgeUnlockOverlayModel::pictureLoaded(bool ok) {
    if (pictureFailed_ == !ok) return;
    pictureFailed_ = !ok;
    Q_EMIT pictureChanged();
}

QString BadgeUnlockOverlayModel::counterText() const {
    return Translations().badgeCounterOf(index_ + 1, int(badges_.size()));
}

QString BadgeUnlockOverlayModel::name() const { return badge().name.toUpper(); }

QString BadgeUnlockOverlayModel::unlockedText() { return Translations().badgeUnlocked(); }

QString BadgeUnlockOverlayModel::buttonText() const {
    return isLast() ? Translations().continueButton() : Translations().nextButton();
}

QUrl BadgeUnlockOverlayModel::picture() const {
    const QString path = badge().imagePath;
    if (path.isEmpty()) return {};
    return QUrl(QStringLiteral("qrc:/") + path);
}

std::vector<ParticleCircle> BadgeUnlockOverlayModel::circles(QSizeF size) const {
    std::vector<ParticleCircle> out;
    out.reserve(particles_.size());
    QColor colour = badgeColor();
    const double ringValue = ring();
    for (const FloatingParticle &p : particles_) {
        colour.setAlpha(int(std::lround(p.opacity * 255)));
        out.push_back(
            {QPointF(p.x * size.width(), wrapUnit(p.y - ringValue * p.speed) * size.height()), p.radius, colour});
    }
    return out;
}

void BadgeUnlockOverlayModel::onTick() {
    const qint64 now = ticker_.nowMs();
    const auto update = [](double &field, double next, auto signal, BadgeUnlockOverlayModel *self) {
        if (field == next) return;
        field = next;
        Q_EMIT(self->*signal)();
    };
    update(reveal_, revealTrack_.valueAt(now), &BadgeUnlockOverlayModel::revealChanged, this);
    update(glow_, glowTrack_.valueAt(now), &BadgeUnlockOverlayModel::glowChanged, this);
    update(float_, floatTrack_.valueAt(now), &BadgeUnlockOverlayModel::floatChanged, this);
    update(shine_, shineTrack_.valueAt(now), &BadgeUnlockOverlayModel::shineChanged, this);
    const double ring = ringTrack_.valueAt(now);
    if (ring != ring_) {
        ring_ = ring;
        Q_EMIT frameChanged();
    }
}

void BadgeUnlockOverlayModel::launch(const ConfettiOptions &options) {
    if (!services_.confetti) return;
    burst_ = services_.confetti->launch(options);
}

void BadgeUnlockOverlayModel::killBurst() {
    if (burst_) burst_->kill();
    burst_.reset();
}

}  // namespace korvella
