#pragma once

// The presenter of the mood check-in card: the energy's emoji, word and
// colour, the meters of energy, mood and sleep, the sparkline of the recent
// energies (its points for a given size, in C++) and the trend summary.

#include "features/assistant/domain/tools/rich_card_data/mood_check_in_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"

#include <QColor>
#include <QPointF>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace korvella {

class MoodCheckInCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString emoji MEMBER emoji CONSTANT)
    Q_PROPERTY(QString energyWord MEMBER energyWord CONSTANT)
    Q_PROPERTY(QColor energyColor MEMBER energyColor CONSTANT)
    // {label, value ("n/5"), fraction, color} for energy and mood.
    Q_PROPERTY(QVariantList meters MEMBER meters CONSTANT)
    Q_PROPERTY(bool showSleep MEMBER showSleep CONSTANT)
    Q_PROPERTY(QVariantMap sleepMeter MEMBER sleepMeter CONSTANT)
    Q_PROPERTY(bool showSparkline MEMBER showSparkline CONSTANT)
    Q_PROPERTY(QColor sparklineColor MEMBER sparklineColor CONSTANT)
    Q_PROPERTY(double sparklineDotRadius MEMBER sparklineDotRadius CONSTANT)
    Q_PROPERTY(double sparklineLineWidth MEMBER sparklineLineWidth CONSTANT)
    Q_PROPERTY(bool showSummary MEMBER showSummary CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
public:
    MoodCheckInCardPresenter(const MoodCheckInCardData &d, QObject *parent = nullptr);

    // The sparkline's points over `width` x `height`, from the left edge:
    // x = i * width / (n - 1), y = height - (value - 1) / 4 * height.
    static std::vector<QPointF> sparklinePoints(const std::vector<double> &values, double width, double height);
    Q_INVOKABLE QVariantList sparklinePointList(double width, double height) const;
    // SVG path data: the polyline, and the dots as closed circles.
    Q_INVOKABLE QString sparklineLinePath(double width, double height) const;
    Q_INVOKABLE QString sparklineDotsPath(double width, double height) const;

    QString title, emoji, energyWord;
    QColor energyColor;
    QVariantList meters;
    bool showSleep = false;
    QVariantMap sleepMeter;
    bool showSparkline = false;
    std::vector<double> sparklineValues;
    QColor sparklineColor{0x66, 0xBB, 0x6A};
    double sparklineDotRadius = 3;
    double sparklineLineWidth = 2;
    bool showSummary = false;
    QString summary;
};

}  // namespace korvella
