#pragma once

// What the post-workout XP card shows of one workout result: the heading, the
// XP counted up from 0 (1500 ms along ease-out-cubic, started 300 ms after
// the card is shown, and only while it still is), the rank picture and the
// celebration colours of the rank reached, the bar towards the next rank
// (its fraction clamped to 0..1), the total and the XP still needed, and the
// current and next rank by name (MAX RANK at the top). The scale (800 ms,
// elastic-out), the pulsing glow (1500 ms each way, 0.3 to 0.8) and the bar's
// fill (1500 ms, ease-out-cubic) are the view's own animations, with the
// durations and values given here.

#include "features/achievements/view/timed_progress.h"
#include "services/gamification/gamification_service_protocol.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class XpCelebrationCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for a workout result")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
    Q_PROPERTY(QString xpUnit READ xpUnit CONSTANT)
    Q_PROPERTY(QString totalXpText READ totalXpText CONSTANT)
    Q_PROPERTY(QString xpToNextRankText READ xpToNextRankText CONSTANT)
    Q_PROPERTY(QString currentRankLabel READ currentRankLabel CONSTANT)
    Q_PROPERTY(QString currentRankName READ currentRankName CONSTANT)
    Q_PROPERTY(QString nextRankLabel READ nextRankLabel CONSTANT)
    Q_PROPERTY(QString nextRankName READ nextRankName CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
    Q_PROPERTY(QUrl rankPicture READ rankPicture CONSTANT)
    Q_PROPERTY(QUrl boltPicture READ boltPicture CONSTANT)
    Q_PROPERTY(double barFraction READ barFraction CONSTANT)
    Q_PROPERTY(bool countStarted READ countStarted NOTIFY countStartedChanged)
    Q_PROPERTY(int scaleMs READ scaleMs CONSTANT)
    Q_PROPERTY(int glowMs READ glowMs CONSTANT)
    Q_PROPERTY(double glowMin READ glowMin CONSTANT)
    Q_PROPERTY(double glowMax READ glowMax CONSTANT)
    Q_PROPERTY(int barMs READ barMs CONSTANT)
    Q_PROPERTY(double blurSigma READ blurSigma CONSTANT)
    Q_PROPERTY(double emblemSize READ emblemSize CONSTANT)

public:
    static constexpr std::chrono::milliseconds kCountDelay{300};
    static constexpr std::chrono::milliseconds kCountDuration{1500};

    XpCelebrationCardModel(GamificationResult result, Clock *clock = nullptr, Scheduler *scheduler = nullptr,
                           QObject *parent = nullptr);
    ~XpCelebrationCardModel() override;

    // The card is on screen: the count starts 300 ms later. Once only.
    Q_INVOKABLE void shown();
    // The card is gone: a count not yet started never starts.
    Q_INVOKABLE void close();

    const GamificationResult &result() const { return result_; }
    static QString heading();
    int count() const { return count_; }
    QString countText() const { return QStringLiteral("+") + QString::number(count_); }
    static QString xpUnit() { return QStringLiteral("XP"); }
    QString totalXpText() const;
    QString xpToNextRankText() const;
    static QString currentRankLabel();
    QString currentRankName() const;
    static QString nextRankLabel();
    QString nextRankName() const;
    QColor primaryColor() const;
    QColor secondaryColor() const;
    QUrl rankPicture() const;
    static QUrl boltPicture() { return QUrl(QStringLiteral("qrc:/assets/achievements/xp_bolt.webp")); }
    double barFraction() const;
    bool countStarted() const { return progress_.started(); }
    static int scaleMs() { return 800; }
    static int glowMs() { return 1500; }
    static double glowMin() { return 0.3; }
    static double glowMax() { return 0.8; }
    static int barMs() { return 1500; }
    static double blurSigma() { return 10; }
    static double emblemSize() { return 140; }

    // The count at the count animation's linear value t: round(xp x easeOutCubic(t)).
    static int countAt(int xpGained, double t);

Q_SIGNALS:
    void countChanged();
    void countStartedChanged();

private:
    void onTick(double t);

    GamificationResult result_;
    Clock &clock_;
    Scheduler &scheduler_;
    TimedProgress progress_;
    std::unique_ptr<ScheduledTask> delay_;
    int count_ = 0;
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace korvella
