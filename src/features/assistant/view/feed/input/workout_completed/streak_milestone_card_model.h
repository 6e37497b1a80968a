#pragma once

// What the streak milestone card shows: the streak in weeks with its fixed
// English headline, the encouragement, the bonus XP as "+" and the number
// over "XP", the pulsing flame (between 90 % and 110 % over 1.5 s each way)
// and the frosted ground's blur.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class StreakMilestoneCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout-completed view's holder")
    Q_PROPERTY(QString headline READ headline CONSTANT)
    Q_PROPERTY(QString encouragement READ encouragement CONSTANT)
    Q_PROPERTY(QString bonusText READ bonusText CONSTANT)
    Q_PROPERTY(QString xpText READ xpText CONSTANT)
    Q_PROPERTY(QUrl flameSource READ flameSource CONSTANT)
    Q_PROPERTY(double flameMinScale READ flameMinScale CONSTANT)
    Q_PROPERTY(double flameMaxScale READ flameMaxScale CONSTANT)
    Q_PROPERTY(int pulseMs READ pulseMs CONSTANT)
    Q_PROPERTY(double blurSigma READ blurSigma CONSTANT)

public:
    StreakMilestoneCardModel(int streakWeeks, int bonusXp, QObject *parent = nullptr);

    int streakWeeks() const { return weeks_; }
    int bonusXp() const { return bonus_; }
    QString headline() const;
    QString encouragement() const;
    QString bonusText() const;
    static QString xpText() { return QStringLiteral("XP"); }
    static QUrl flameSource() { return QUrl(QStringLiteral("qrc:/assets/achievements/streak_flame.webp")); }
    static double flameMinScale() { return 0.9; }
    static double flameMaxScale() { return 1.1; }
    static int pulseMs() { return 1500; }
    static double blurSigma() { return 10; }

private:
    int weeks_;
    int bonus_;
};

}  // namespace korvella
