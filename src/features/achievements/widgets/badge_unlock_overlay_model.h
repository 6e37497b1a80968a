#pragma once

// The badge unlock overlay: the badges a finished workout unlocked, one at a
// time in the list's order, each with its glowing emblem, name, description
// and XP, and a button to the next badge or, on the last, out. Five
// controllers on the injectable clock: the reveal (1200 ms, once per badge),
// the ring (8 s, repeating: the particles' rise), the glow (1500 ms, back and
// forth), the shine (2500 ms, repeating) and the float (2 s, back and forth).
// At start: a heavy haptic, 30 particles from the random source, the reveal,
// and 600 ms later (if still shown) the first confetti burst.

#include "features/achievements/widgets/celebration_services.h"
#include "services/gamification/gamification_service_protocol.h"
#include "ui/overlays/animation_track.h"
#include "ui/overlays/particle_field.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class ConfettiHandle;
struct ConfettiOptions;

class BadgeUnlockOverlayModel : public ParticleFieldSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by BadgeUnlockOverlayModel::show")
    Q_PROPERTY(int badgeCount READ badgeCount CONSTANT)
    Q_PROPERTY(bool showsCounter READ showsCounter CONSTANT)
    // The badge shown.
    Q_PROPERTY(int index READ index NOTIFY badgeChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY badgeChanged)
    Q_PROPERTY(QString name READ name NOTIFY badgeChanged)
    Q_PROPERTY(QString description READ description NOTIFY badgeChanged)
    Q_PROPERTY(QString unlockedText READ unlockedText CONSTANT)
    Q_PROPERTY(QString xpAmountText READ xpAmountText NOTIFY badgeChanged)
    Q_PROPERTY(QString xpUnit READ xpUnit CONSTANT)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY badgeChanged)
    Q_PROPERTY(bool buttonHasArrow READ buttonHasArrow NOTIFY badgeChanged)
    Q_PROPERTY(QUrl picture READ picture NOTIFY badgeChanged)
    Q_PROPERTY(bool showsMedal READ showsMedal NOTIFY pictureChanged)
    Q_PROPERTY(QColor badgeColor READ badgeColor NOTIFY badgeChanged)
    Q_PROPERTY(QColor badgeColor80 READ badgeColor80 NOTIFY badgeChanged)
    Q_PROPERTY(QColor badgeColor60 READ badgeColor60 NOTIFY badgeChanged)
    Q_PROPERTY(QColor badgeColor40 READ badgeColor40 NOTIFY badgeChanged)
    Q_PROPERTY(QColor badgeColor30 READ badgeColor30 NOTIFY badgeChanged)
    Q_PROPERTY(QColor badgeColor10 READ badgeColor10 NOTIFY badgeChanged)
    Q_PROPERTY(QColor badgeColor0 READ badgeColor0 NOTIFY badgeChanged)
    // The staged entrance, by the reveal's value.
    Q_PROPERTY(double reveal READ reveal NOTIFY revealChanged)
    Q_PROPERTY(double counterOpacity READ counterOpacity NOTIFY revealChanged)
    Q_PROPERTY(double emblemScale READ emblemScale NOTIFY revealChanged)
    Q_PROPERTY(double infoOpacity READ infoOpacity NOTIFY revealChanged)
    Q_PROPERTY(double infoSlide READ infoSlide NOTIFY revealChanged)
    Q_PROPERTY(double xpOpacity READ xpOpacity NOTIFY revealChanged)
    Q_PROPERTY(double xpSlide READ xpSlide NOTIFY revealChanged)
    Q_PROPERTY(double buttonOpacity READ buttonOpacity NOTIFY revealChanged)
    // The pulsing glow and what it tints.
    Q_PROPERTY(double glow READ glow NOTIFY glowChanged)
    Q_PROPERTY(QColor emblemGlowColor READ emblemGlowColor NOTIFY glowChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY glowChanged)
    Q_PROPERTY(double buttonGlowOpacity READ buttonGlowOpacity NOTIFY glowChanged)
    Q_PROPERTY(double buttonGlowBlur READ buttonGlowBlur NOTIFY glowChanged)
    // The emblem's float (logical pixels) and the shine band's offset (design units).
    Q_PROPERTY(double emblemOffset READ emblemOffset NOTIFY floatChanged)
    Q_PROPERTY(double shineOffset READ shineOffset NOTIFY shineChanged)

public:
    static constexpr std::chrono::milliseconds kRevealDuration{1200};
    static constexpr std::chrono::milliseconds kRingDuration{8000};
    static constexpr std::chrono::milliseconds kGlowDuration{1500};
    static constexpr std::chrono::milliseconds kShineDuration{2500};
    static constexpr std::chrono::milliseconds kFloatDuration{2000};
    static constexpr std::chrono::milliseconds kFirstBurstDelay{600};
    static constexpr std::chrono::milliseconds kFadeIn{500};
    static constexpr int kParticleCount = 30;

    static QUrl pageUrl() {
        return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/widgets/BadgeUnlockOverlay.qml"));
    }
    // A general dialog on the root navigator (95 % black, not dismissible,
    // 500 ms ease-out fade); completes when it has closed. An empty list
    // returns at once.
    static QCoro::Task<void> show(CelebrationServices services, std::vector<NewlyUnlockedBadge> badges);

    BadgeUnlockOverlayModel(CelebrationServices services, std::vector<NewlyUnlockedBadge> badges,
                            std::function<void()> dismiss, QObject *parent = nullptr);
    ~BadgeUnlockOverlayModel() override;

    // The start sequence; once only.
    void start();
    // Disposes the controllers, then kills the burst; later calls do nothing.
    void dispose();
    bool isDisposed() const { return disposed_; }

    // The button: the next badge, or out on the last one.
    Q_INVOKABLE void tapButton();
    // The badge picture loaded (false: it failed, the medal shows).
    Q_INVOKABLE void pictureLoaded(bool ok);

    int badgeCount() const { return int(badges_.size()); }
    bool showsCounter() const { return badges_.size() >= 2; }
    int index() const { return index_; }
    QString counterText() const;
    QString name() const;
    QString description() const { return badge().description; }
    static QString unlockedText();
    QString xpAmountText() const { return QStringLiteral("+") + QString::number(badge().xpReward); }
    static QString xpUnit() { return QStringLiteral("XP"); }
    QString buttonText() const;
    bool buttonHasArrow() const { return !isLast(); }
    QUrl picture() const;
    bool showsMedal() const { return pictureFailed_; }
    QColor badgeColor() const { return argbColour(badge().color); }
    QColor badgeColor80() const { return withOpacity(badgeColor(), 0.8); }
    QColor badgeColor60() const { return withOpacity(badgeColor(), 0.6); }
    QColor badgeColor40() const { return withOpacity(badgeColor(), 0.4); }
    QColor badgeColor30() const { return withOpacity(badgeColor(), 0.3); }
    QColor badgeColor10() const { return withOpacity(badgeColor(), 0.1); }
    QColor badgeColor0() const { return withOpacity(badgeColor(), 0); }

    double reveal() const { return revealTrack_.valueAt(ticker_.nowMs()); }
    double counterOpacity() const { return curves::easeOut(curves::interval(reveal(), 0, 0.3)); }
    double emblemScale() const { return curves::elasticOut(curves::interval(reveal(), 0.1, 0.6)); }
    double infoOpacity() const { return curves::easeOut(curves::interval(reveal(), 0.4, 0.8)); }
    double infoSlide() const { return 0.3 * (1 - curves::easeOutCubic(curves::interval(reveal(), 0.4, 0.8))); }
    double xpOpacity() const { return curves::easeOut(curves::interval(reveal(), 0.6, 1.0)); }
    double xpSlide() const { return 0.5 * (1 - curves::easeOutCubic(curves::interval(reveal(), 0.6, 1.0))); }
    double buttonOpacity() const { return curves::easeOut(curves::interval(reveal(), 0.7, 1.0)); }
    double glow() const { return glowTrack_.valueAt(ticker_.nowMs()); }
    QColor emblemGlowColor() const { return withOpacity(badgeColor(), 0.4 + 0.3 * glow()); }
    QColor backgroundColor() const { return withOpacity(badgeColor(), 0.15 + 0.1 * glow()); }
    double buttonGlowOpacity() const { return 0.3 + 0.2 * glow(); }
    double buttonGlowBlur() const { return 20 + 10 * glow(); }
    double emblemOffset() const { return (floatTrack_.valueAt(ticker_.nowMs()) - 0.5) * 10; }
    double shineOffset() const { return (shineTrack_.valueAt(ticker_.nowMs()) - 0.5) * 320; }
    double ring() const { return ringTrack_.valueAt(ticker_.nowMs()); }

    const std::vector<FloatingParticle> &particles() const { return particles_; }
    // Each particle at (x × width, (y − ring × speed) mod 1 × height) in the
    // badge colour with the alpha round(opacity × 255).
    std::vector<ParticleCircle> circles(QSizeF size) const override;

    // The two launches: the first (100 pieces, spread 70, the first badge's
    // colour with amber, orange and white) and each further one (80, spread
    // 60, the new badge's colour with amber).
    static ConfettiOptions firstBurst(std::uint32_t colour);
    static ConfettiOptions nextBurst(std::uint32_t colour);

Q_SIGNALS:
    void badgeChanged();
    void pictureChanged();
    void revealChanged();
    void glowChanged();
    void floatChanged();
    void shineChanged();

private:
    const NewlyUnlockedBadge &badge() const { return badges_[std::size_t(index_)]; }
    bool isLast() const { return index_ >= int(badges_.size()) - 1; }
    void onTick();
    void launch(const ConfettiOptions &options);
    void killBurst();

    CelebrationServices services_;
    std::vector<NewlyUnlockedBadge> badges_;
    std::function<void()> dismiss_;
    CelebrationTicker ticker_;
    AnimationTrack revealTrack_{kRevealDuration};
    AnimationTrack ringTrack_{kRingDuration, AnimationTrack::Repeat::forward};
    AnimationTrack glowTrack_{kGlowDuration, AnimationTrack::Repeat::backAndForth};
    AnimationTrack shineTrack_{kShineDuration, AnimationTrack::Repeat::forward};
    AnimationTrack floatTrack_{kFloatDuration, AnimationTrack::Repeat::backAndForth};
    std::vector<FloatingParticle> particles_;
    std::shared_ptr<ConfettiHandle> burst_;
    std::unique_ptr<ScheduledTask> burstDelay_;
    int index_ = 0;
    double reveal_ = 0;
    double ring_ = 0;
    double glow_ = 0;
    double shine_ = 0;
    double float_ = 0;
    bool pictureFailed_ = false;
    bool started_ = false;
    bool disposed_ = false;
};

}  // namespace korvella
