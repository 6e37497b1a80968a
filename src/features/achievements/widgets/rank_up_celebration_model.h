#pragma once

// The rank-up celebration: an overlay entry above everything, over a black
// layer at 85 % that takes the taps, with rising particles in the new rank's
// two colours, a glow, and the content growing in with a bounce: the title,
// the emblem, the new rank's name and a row from the previous rank to the new
// one. Controllers on the injectable clock: the fade (500 ms, ease-out; run
// backward by a tap), the scale run (1200 ms, started 300 ms in if still
// shown; it drives the scale sequence and the glow) and the particles (3 s,
// repeating). Colours are the rank presentation's celebration gradient.

#include "domain/domain_enums.h"
#include "features/achievements/widgets/celebration_services.h"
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

class RankUpCelebrationModel : public ParticleFieldSource {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by RankUpCelebrationModel::show")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor titleStart READ titleStart CONSTANT)
    Q_PROPERTY(QColor titleEnd READ titleEnd CONSTANT)
    Q_PROPERTY(QUrl picture READ picture CONSTANT)
    Q_PROPERTY(bool showsMedal READ showsMedal NOTIFY pictureChanged)
    Q_PROPERTY(QString newRankName READ newRankName CONSTANT)
    Q_PROPERTY(QString newRankNameUpper READ newRankNameUpper CONSTANT)
    Q_PROPERTY(QString previousRankName READ previousRankName CONSTANT)
    Q_PROPERTY(QString fromText READ fromText CONSTANT)
    Q_PROPERTY(QString tapText READ tapText CONSTANT)
    Q_PROPERTY(QColor newColor READ newColor CONSTANT)
    Q_PROPERTY(QColor newNameGlowColor READ newNameGlowColor CONSTANT)
    Q_PROPERTY(QColor previousColor READ previousColor CONSTANT)
    Q_PROPERTY(double opacity READ opacity NOTIFY fadeChanged)
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(double glow READ glow NOTIFY scaleChanged)
    Q_PROPERTY(QColor centreGlowColor READ centreGlowColor NOTIFY scaleChanged)
    Q_PROPERTY(QColor emblemGlowColor READ emblemGlowColor NOTIFY scaleChanged)
    Q_PROPERTY(QColor centreGlowClear READ centreGlowClear CONSTANT)

public:
    static constexpr std::chrono::milliseconds kFadeDuration{500};
    static constexpr std::chrono::milliseconds kScaleDuration{1200};
    static constexpr std::chrono::milliseconds kScaleDelay{300};
    static constexpr std::chrono::milliseconds kParticleDuration{3000};
    static constexpr int kParticleCount = 50;

    static QUrl entryUrl() {
        return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/widgets/RankUpCelebration.qml"));
    }
    // An overlay entry above the overlay's content; completes once it has
    // been removed.
    static QCoro::Task<void> show(CelebrationServices services, UserRank newRank, UserRank previousRank);

    RankUpCelebrationModel(CelebrationServices services, UserRank previousRank, UserRank newRank,
                           std::function<void()> completed, QObject *parent = nullptr);
    ~RankUpCelebrationModel() override;

    void start();
    void dispose();
    bool isDisposed() const { return disposed_; }

    // A tap anywhere: the fade runs backward from where it is (again, when
    // already fading out); the completion runs once, when a backward run ends.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void pictureLoaded(bool ok);

    static QString title();
    QColor titleStart() const { return newColor(); }
    QColor titleEnd() const;
    QUrl picture() const;
    bool showsMedal() const { return pictureFailed_; }
    QString newRankName() const;
    QString newRankNameUpper() const;
    QString previousRankName() const;
    static QString fromText();
    static QString tapText();
    QColor newColor() const;
    QColor newNameGlowColor() const { return withOpacity(newColor(), 0.6); }
    QColor previousColor() const;
    double opacity() const { return curves::clamp01(curves::easeOut(fadeTrack_.valueAt(ticker_.nowMs()))); }
    double scale() const { return scaleAt(scaleTrack_.valueAt(ticker_.nowMs())); }
    double glow() const { return glowAt(scaleTrack_.valueAt(ticker_.nowMs())); }
    QColor centreGlowColor() const { return withOpacity(newColor(), glow() * 0.4); }
    QColor emblemGlowColor() const { return withOpacity(newColor(), glow() * 0.6); }
    QColor centreGlowClear() const { return withOpacity(newColor(), 0); }
    double particleValue() const { return particleTrack_.valueAt(ticker_.nowMs()); }

    // The scale sequence over the scale run's value: 0 → 1.2 (ease-out
    // cubic, first half), 1.2 → 0.9 (ease-in-out), 0.9 → 1.0 (ease-out).
    static double scaleAt(double t);
    // 0.3 → 1.0 over the first 60 % (ease-out), then held.
    static double glowAt(double t);

    const std::vector<FloatingParticle> &particles() const { return particles_; }
    std::vector<ParticleCircle> circles(QSizeF size) const override;

Q_SIGNALS:
    void fadeChanged();
    void scaleChanged();
    void pictureChanged();

private:
    void onTick();

    CelebrationServices services_;
    UserRank previous_;
    UserRank new_;
    std::function<void()> completed_;
    CelebrationTicker ticker_;
    AnimationTrack fadeTrack_{kFadeDuration};
    AnimationTrack scaleTrack_{kScaleDuration};
    AnimationTrack particleTrack_{kParticleDuration, AnimationTrack::Repeat::forward};
    std::vector<FloatingParticle> particles_;
    std::unique_ptr<ScheduledTask> scaleDelay_;
    double fade_ = 0;
    double scaleRun_ = 0;
    double particle_ = 0;
    bool pictureFailed_ = false;
    bool started_ = false;
    bool closing_ = false;
    bool completedOnce_ = false;
    bool disposed_ = false;
};

}  // namespace korvella
