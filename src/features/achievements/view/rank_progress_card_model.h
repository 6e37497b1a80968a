#pragma once

// What the rank progress card shows for the current rank, total XP, rank
// progress and XP to the next rank: the current emblem beside the next rank
// (or the maximum-rank box at the top), the cut percentage, the total as a
// plain number, the XP still to go, the bar with its three ticks, and the
// journey over the twelve ranks (current, reached and not reached, with the
// connectors coloured by the entry before them). The shimmer's band over the
// emblem and the tick positions are computed here too.

#include "domain/domain_enums.h"
#include "features/achievements/view/achievement_rows_model.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace korvella {

struct RankProgressInputs {
    UserRank rank = UserRank::rookie;
    long long totalXp = 0;
    double progress = 0;  // 0..1
    int xpToNextRank = 0;
    bool operator==(const RankProgressInputs &) const = default;
};

class RankProgressCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the achievements page")
    Q_PROPERTY(QColor tint READ firstColour NOTIFY changed)
    Q_PROPERTY(QColor firstColour READ firstColour NOTIFY changed)
    Q_PROPERTY(QColor secondColour READ secondColour NOTIFY changed)
    Q_PROPERTY(QUrl rankPicture READ rankPicture NOTIFY changed)
    Q_PROPERTY(QString rankName READ rankName NOTIFY changed)
    Q_PROPERTY(QString currentRankLabel READ currentRankLabel NOTIFY changed)
    Q_PROPERTY(bool hasNextRank READ hasNextRank NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString completeLabel READ completeLabel NOTIFY changed)
    Q_PROPERTY(QUrl nextRankPicture READ nextRankPicture NOTIFY changed)
    Q_PROPERTY(QString nextRankName READ nextRankName NOTIFY changed)
    Q_PROPERTY(QString nextRankLabel READ nextRankLabel NOTIFY changed)
    Q_PROPERTY(QString maximumRankLabel READ maximumRankLabel NOTIFY changed)
    Q_PROPERTY(QString totalXpText READ totalXpText NOTIFY changed)
    Q_PROPERTY(QString xpTotalLabel READ xpTotalLabel NOTIFY changed)
    Q_PROPERTY(bool showsXpToGo READ hasNextRank NOTIFY changed)
    Q_PROPERTY(QString xpToGoText READ xpToGoText NOTIFY changed)
    Q_PROPERTY(double barFraction READ barFraction NOTIFY changed)
    Q_PROPERTY(QVariantList tickFractions READ tickFractions CONSTANT)
    Q_PROPERTY(QVariantList tickColours READ tickColours NOTIFY changed)
    Q_PROPERTY(QStringList barLabels READ barLabels CONSTANT)
    Q_PROPERTY(QString journeyTitle READ journeyTitle NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(AchievementRowsModel *journey READ journey CONSTANT)
    Q_PROPERTY(QUrl boltPicture READ boltPicture CONSTANT)
    Q_PROPERTY(int barMs READ barMs CONSTANT)
    Q_PROPERTY(int shimmerMs READ shimmerMs CONSTANT)

public:
    static constexpr std::array<double, 3> kTicks{0.25, 0.5, 0.75};
    // Ticks at or below the progress are white, the others white at 51/255.
    static constexpr int kDimTickAlpha = 51;

    explicit RankProgressCardModel(QObject *parent = nullptr);

    void setInputs(const RankProgressInputs &inputs);
    const RankProgressInputs &inputs() const { return inputs_; }

    QColor firstColour() const;
    QColor secondColour() const;
    QUrl rankPicture() const;
    QString rankName() const;
    static QString currentRankLabel();
    bool hasNextRank() const;
    // Progress x 100 cut to a whole number, with "%".
    QString percentText() const;
    static QString completeLabel();
    QUrl nextRankPicture() const;
    QString nextRankName() const;
    static QString nextRankLabel();
    static QString maximumRankLabel();
    // The total as a plain whole number and " XP".
    QString totalXpText() const;
    static QString xpTotalLabel();
    QString xpToGoText() const;
    double barFraction() const;
    static QVariantList tickFractions();
    QVariantList tickColours() const;
    static QStringList barLabels();
    static QString journeyTitle();
    // The rank's place counted from 1, " / ", 12.
    QString positionText() const;
    AchievementRowsModel *journey() { return &journey_; }
    static QUrl boltPicture();
    static int barMs() { return 1200; }
    static int shimmerMs() { return 3000; }

    // A tick's left edge from the bar's left edge: (screen width - 64 width
    // units) x fraction - 4 width units.
    Q_INVOKABLE static double tickLeft(double screenWidth, double widthFactor, double fraction);
    // The shimmer band's stops at t: v = 2t - 0.5, then v - 0.2, v, v + 0.2,
    // each limited to 0..1.
    Q_INVOKABLE static QVariantList shimmerStops(double t);

Q_SIGNALS:
    void changed();

private:
    std::vector<AchievementRow> journeyRows() const;

    RankProgressInputs inputs_;
    AchievementRowsModel journey_;
};

}  // namespace korvella
