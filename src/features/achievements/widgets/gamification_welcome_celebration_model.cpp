#include "features/achievements/widgets/gamification_welcome_celebration_model.h"

#include "core/random_source.h"
#include "domain/gamification/rank_presentation.h"
#include "features/achievements/widgets/celebration_routes.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "ui/confetti/confetti_launcher.h"

#include <QPointer>

#include <cmath>
#include <numbers>

namespace korvella {

QCoro::Task<void> GamificationWelcomeCelebrationModel::show(CelebrationServices services, DialogNavigator navigator,
                                                            MigrationResult result) {
    if (!services.routes) co_return;
    GeneralDialogRequest request = celebrationDialog(pageUrl(), navigator, kFadeIn);
    auto showing = runCelebration<GamificationWelcomeCelebrationModel>(
        [&request, routes = services.routes](std::function<QVariantMap(OverlayRoute &)> properties) {
            request.properties = std::move(properties);
            return routes->showGeneralDialog(std::move(request));
        },
        [&services, &result](std::function<void()> pop) {
            return std::make_unique<GamificationWelcomeCelebrationModel>(services, result, std::move(pop));
        });
    co_await std::move(showing);
}

GamificationWelcomeCelebrationModel::GamificationWelcomeCelebrationModel(CelebrationServices services,
                                                                         MigrationResult result,
                                                                         std::function<void()> pop, QObject *parent)
    : ParticleFieldSource(parent),
      services_(services),
      result_(std::move(result)),
      pop_(std::move(pop)),
      ticker_(services.clock ? *services.clock : appClock(), services.scheduler ? *services.scheduler : appScheduler()) {
    badgeFailed_.assign(std::min<std::size_t>(result_.unlockedBadgeIds.size(), kShownBadges), false);
}

GamificationWelcomeCelebrationModel::~GamificationWelcomeCelebrationModel() { dispose(); }

ConfettiOptions GamificationWelcomeCelebrationModel::burst() {
    ConfettiOptions o;
    o.particleCount = 150;
    o.angle = 90;
    o.spread = 100;
    o.startVelocity = 45;
    o.decay = 0.9;
    o.gravity = 1;
    o.drift = 0;
    o.flat = false;
    o.ticks = 200;
    o.originX = 0.5;
    o.originY = 0.4;
    o.scalar = 1;
    o.colors = {argbColour(0xFFFFD700), argbColour(0xFFFF6B35), argbColour(0xFF9C27B0), argbColour(0xFF00BCD4),
                argbColour(0xFF4CAF50)};
    return o;
}

void GamificationWelcomeCelebrationModel::start() {
    if (started_ || disposed_) return;
    started_ = true;
    if (services_.haptics) services_.haptics->heavyImpact();
    EntropyRandomSource fresh;
    RandomSource &random = services_.random ? *services_.random : fresh;
    particles_ = floatingParticles(random, kParticleCount, 0.3, 0.4);
    const qint64 now = ticker_.nowMs();
    glowTrack_.forward(now);
    floatTrack_.forward(now);
    ticker_.start([this] { onTick(); });
    QPointer<GamificationWelcomeCelebrationModel> self(this);
    startDelay_ = ticker_.scheduler().schedule(kStartDelay, [self] {
        if (!self || self->disposed_) return;
        const qint64 at = self->ticker_.nowMs();
        self->revealTrack_.forward(at);
        self->countTrack_.forward(at);
        if (self->services_.confetti) self->burst_ = self->services_.confetti->launch(burst());
    });
}

void GamificationWelcomeCelebrationModel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    ticker_.stop();
    startDelay_.reset();
    const qint64 now = ticker_.nowMs();
    for (AnimationTrack *t : {&revealTrack_, &glowTrack_, &floatTrack_, &countTrack_}) t->stop(now);
    if (burst_) burst_->kill();
    burst_.reset();
}

void GamificationWelcomeCelebrationModel::dismiss() {
    if (dismissed_ || disposed_) return;
    dismissed_ = true;
    if (services_.analytics) services_.analytics->logCustomEvent(KVAnalyticsEvent::gamification_welcome_dismissed);
    if (pop_) pop_();
}

void GamificationWelcomeCelebrationModel::pictureLoaded(bool ok) {
    if (pictureFailed_ == !ok) return;
    pictureFailed_ = !ok;
    Q_EMIT pictureChanged();
}

void GamificationWelcomeCelebrationModel::badgePictureLoaded(int index, bool ok) {
    if (index < 0 || index >= int(badgeFailed_.size()) || badgeFailed_[std::size_t(index)] == !ok) return;
    badgeFailed_[std::size_t(index)] = !ok;
    Q_EMIT badgeTilesChanged();
}

QString GamificationWelcomeCelebrationModel::title() { return Translations().welcomeToDevAdedi(); }
QString GamificationWelcomeCelebrationModel::subtitle() { return Translations().retroactiveXpCredited(); }
QUrl GamificationWelcomeCelebrationModel::rankPicture() const { return RankPresentation::rankPictureUrl(result_.newRank); }
QString GamificationWelcomeCelebrationModel::rankName() const { return RankPresentation::rankDisplayName(result_.newRank); }
QColor GamificationWelcomeCelebrationModel::rankColor() const {
    return argbColour(RankPresentation::welcomeRankColour(result_.newRank));
}
QString GamificationWelcomeCelebrationModel::workoutsLabel() { return Translations().workout(); }
QString GamificationWelcomeCelebrationModel::streakLabel() { return Translations().streaks(); }
QString GamificationWelcomeCelebrationModel::badgesText() const {
    return Translations().badgesUnlocked(int(result_.unlockedBadgeIds.size()));
}
QString GamificationWelcomeCelebrationModel::continueText() { return Translations().continueButton().toUpper(); }

double GamificationWelcomeCelebrationModel::emblemOffset() const {
    return std::sin(floatValue() * std::numbers::pi) * 8;
}

int GamificationWelcomeCelebrationModel::countAt(double value) const {
    return std::min(result_.xpAwarded, int(std::lround(result_.xpAwarded * curves::clamp01(value))));
}

QString GamificationWelcomeCelebrationModel::badgeFileName(const QString &id) {
    static const std::pair<const char *, const char *> table[] = {
        {"first_workout", "first_step"}, {"workout_10", "getting_started"}, {"workout_50", "regular"},
        {"workout_100", "century"},      {"streak_3", "consistency"},       {"streak_10", "dedicated"},
        {"streak_52", "year_strong"},    {"xp_1000", "rising_star"},        {"xp_5000", "achiever"},
        {"xp_10000", "champion"},
    };
    for (const auto &[from, to] : table) {
        if (id == QLatin1String(from)) return QString::fromLatin1(to);
    }
    return id;
}

std::vector<QUrl> GamificationWelcomeCelebrationModel::badgePictures() const {
    std::vector<QUrl> out;
    for (std::size_t i = 0; i < badgeFailed_.size(); ++i) {
        out.push_back(QUrl(QStringLiteral("qrc:/assets/achievements/badges/") +
                           badgeFileName(result_.unlockedBadgeIds[i]) + QStringLiteral(".webp")));
    }
    return out;
}

QVariantList GamificationWelcomeCelebrationModel::badgeTiles() const {
    QVariantList out;
    const std::vector<QUrl> pictures = badgePictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        out.append(QVariantMap{{QStringLiteral("picture"), pictures[i]},
                               {QStringLiteral("showsTrophy"), bool(badgeFailed_[i])}});
    }
    return out;
}

std::vector<ParticleCircle> GamificationWelcomeCelebrationModel::circles(QSizeF size) const {
    std::vector<ParticleCircle> out;
    out.reserve(particles_.size());
    const QColor colour = rankColor();
    const double value = floatValue();
    for (const FloatingParticle &p : particles_) {
        out.push_back({QPointF(p.x * size.width(), wrapUnit(p.y + value * p.speed) * size.height()), p.radius,
                       withOpacity(colour, p.opacity * 0.5)});
    }
    return out;
}

void GamificationWelcomeCelebrationModel::onTick() {
    const qint64 now = ticker_.nowMs();
    const double reveal = revealTrack_.valueAt(now);
    if (reveal != reveal_) {
        reveal_ = reveal;
        Q_EMIT revealChanged();
    }
    const double glow = glowTrack_.valueAt(now);
    if (glow != glow_) {
        glow_ = glow;
        Q_EMIT glowChanged();
    }
    const double fl = floatTrack_.valueAt(now);
    if (fl != float_) {
        float_ = fl;
        Q_EMIT floatChanged();
        Q_EMIT frameChanged();
    }
    const int count = countAt(countTrack_.valueAt(now));
    if (count != count_) {
        count_ = count;
        Q_EMIT countChanged();
    }
}

}  // namespace korvella
