#pragma once

// The one-time welcome that presents the retro-active award: the XP credited
// (counted up), the rank reached with its emblem and pill, workouts and the
// longest streak, and up to six of the unlocked badges. A general dialog over
// 95 % black; the continue button is the only way out (it sends
// "gamification_welcome_dismissed", then pops). Controllers on the injectable
// clock: the reveal (1200 ms), the glow (2 s, back and forth), the float (3 s,
// back and forth) and the count (2 s); 300 ms in (if still shown) the reveal,
// the count and a confetti burst of 150 pieces start.

#include "features/achievements/widgets/celebration_services.h"
#include "services/gamification/gamification_migration_protocol.h"
#include "ui/adaptive_dialog.h"
#include "ui/overlays/animation_track.h"
#include "ui/overlays/particle_field.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class ConfettiHandle;
struct ConfettiOptions;

class GamificationWelcomeCelebrationModel : public ParticleFieldSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by GamificationWelcomeCelebrationModel::show")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QUrl rankPicture READ rankPicture CONSTANT)
    Q_PROPERTY(bool showsMedal READ showsMedal NOTIFY pictureChanged)
    Q_PROPERTY(QString rankName READ rankName CONSTANT)
    Q_PROPERTY(QColor rankColor READ rankColor CONSTANT)
    Q_PROPERTY(QColor rankColor80 READ rankColor80 CONSTANT)
    Q_PROPERTY(QColor rankColor70 READ rankColor70 CONSTANT)
    Q_PROPERTY(QColor rankColor50 READ rankColor50 CONSTANT)
    Q_PROPERTY(QColor rankColor30 READ rankColor30 CONSTANT)
    Q_PROPERTY(QString xpText READ xpText NOTIFY countChanged)
    Q_PROPERTY(QString xpLabel READ xpLabel CONSTANT)
    Q_PROPERTY(QString workoutsText READ workoutsText CONSTANT)
    Q_PROPERTY(QString workoutsLabel READ workoutsLabel CONSTANT)
    Q_PROPERTY(QString streakText READ streakText CONSTANT)
    Q_PROPERTY(QString streakLabel READ streakLabel CONSTANT)
    Q_PROPERTY(bool showsBadges READ showsBadges CONSTANT)
    Q_PROPERTY(QString badgesText READ badgesText CONSTANT)
    // The badges shown (at most six): {picture, showsTrophy}.
    Q_PROPERTY(QVariantList badgeTiles READ badgeTiles NOTIFY badgeTilesChanged)
    Q_PROPERTY(QString continueText READ continueText CONSTANT)
    Q_PROPERTY(double contentOpacity READ contentOpacity NOTIFY revealChanged)
    Q_PROPERTY(double contentShift READ contentShift NOTIFY revealChanged)
    Q_PROPERTY(QColor emblemGlowColor READ emblemGlowColor NOTIFY glowChanged)
    Q_PROPERTY(double emblemOffset READ emblemOffset NOTIFY floatChanged)

public:
    static constexpr std::chrono::milliseconds kRevealDuration{1200};
    static constexpr std::chrono::milliseconds kGlowDuration{2000};
    static constexpr std::chrono::milliseconds kFloatDuration{3000};
    static constexpr std::chrono::milliseconds kCountDuration{2000};
    static constexpr std::chrono::milliseconds kStartDelay{300};
    static constexpr std::chrono::milliseconds kFadeIn{600};
    static constexpr int kParticleCount = 30;
    static constexpr int kShownBadges = 6;

    static QUrl pageUrl() {
        return QUrl(
            QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/widgets/GamificationWelcomeCelebration.qml"));
    }
    // A general dialog over the given navigator (95 % black, not dismissible,
    // 600 ms ease-out fade); completes when it has closed.
    static QCoro::Task<void> show(CelebrationServices services, DialogNavigator navigator, MigrationResult result);

    GamificationWelcomeCelebrationModel(CelebrationServices services, MigrationResult result,
                                        std::function<void()> pop, QObject *parent = nullptr);
    ~GamificationWelcomeCelebrationModel() override;

    void start();
    void dispose();
    bool isDisposed() const { return disposed_; }

    // The continue button: the event, then the pop.
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void pictureLoaded(bool ok);
    Q_INVOKABLE void badgePictureLoaded(int index, bool ok);

    static QString title();
    static QString subtitle();
    QUrl rankPicture() const;
    bool showsMedal() const { return pictureFailed_; }
    QString rankName() const;
    QColor rankColor() const;
    QColor rankColor80() const { return withOpacity(rankColor(), 0.8); }
    QColor rankColor70() const { return withOpacity(rankColor(), 0.7); }
    QColor rankColor50() const { return withOpacity(rankColor(), 0.5); }
    QColor rankColor30() const { return withOpacity(rankColor(), 0.3); }
    int count() const { return countAt(countTrack_.valueAt(ticker_.nowMs())); }
    QString xpText() const { return QString::number(count()); }
    static QString xpLabel() { return QStringLiteral("XP"); }
    QString workoutsText() const { return QString::number(result_.workoutsRecognized); }
    static QString workoutsLabel();
    QString streakText() const { return QString::number(result_.longestStreak); }
    static QString streakLabel();
    bool showsBadges() const { return !result_.unlockedBadgeIds.empty(); }
    QString badgesText() const;
    QVariantList badgeTiles() const;
    // The pictures of the badges shown, in the set's order.
    std::vector<QUrl> badgePictures() const;
    static QString continueText();
    double contentOpacity() const { return curves::easeOutCubic(revealValue()); }
    double contentShift() const { return (1 - curves::easeOutCubic(revealValue())) * 50; }
    QColor emblemGlowColor() const { return withOpacity(rankColor(), 0.3 + 0.3 * glowTrack_.valueAt(ticker_.nowMs())); }
    double emblemOffset() const;
    bool revealStarted() const { return revealTrack_.isRunning() || revealValue() > 0; }
    double revealValue() const { return revealTrack_.valueAt(ticker_.nowMs()); }
    double floatValue() const { return floatTrack_.valueAt(ticker_.nowMs()); }
    // round(XP x the count value), never above the XP awarded.
    int countAt(double value) const;

    // A badge identifier's picture file name (its own name when not in the table).
    static QString badgeFileName(const QString &id);
    static ConfettiOptions burst();

    const std::vector<FloatingParticle> &particles() const { return particles_; }
    // Each particle at (x × width, (y + float × speed) mod 1 × height) in the
    // rank colour at opacity × 0.5.
    std::vector<ParticleCircle> circles(QSizeF size) const override;

Q_SIGNALS:
    void countChanged();
    void revealChanged();
    void glowChanged();
    void floatChanged();
    void pictureChanged();
    void badgeTilesChanged();

private:
    void onTick();

    CelebrationServices services_;
    MigrationResult result_;
    std::function<void()> pop_;
    CelebrationTicker ticker_;
    AnimationTrack revealTrack_{kRevealDuration};
    AnimationTrack glowTrack_{kGlowDuration, AnimationTrack::Repeat::backAndForth};
    AnimationTrack floatTrack_{kFloatDuration, AnimationTrack::Repeat::backAndForth};
    AnimationTrack countTrack_{kCountDuration};
    std::vector<FloatingParticle> particles_;
    std::shared_ptr<ConfettiHandle> burst_;
    std::unique_ptr<ScheduledTask> startDelay_;
    std::vector<bool> badgeFailed_;
    double reveal_ = 0;
    double glow_ = 0;
    double float_ = 0;
    int count_ = 0;
    bool pictureFailed_ = false;
    bool started_ = false;
    bool dismissed_ = false;
    bool disposed_ = false;
};

}  // namespace korvella
