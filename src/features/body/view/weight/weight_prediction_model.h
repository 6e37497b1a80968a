#pragma once

// The weight prediction card: the weight expected on a chosen day if the
// current weekly rate goes on, the trend plus the rate times the whole days
// to that day over 7, read anew from the clock at every read. The day starts
// 30 days ahead; a tap opens the date picker from tomorrow to a year ahead,
// and a picked day (its start) replaces it.

#include "core/async.h"
#include "core/clock.h"
#include "domain/domain_enums.h"
#include "ui/icons/icon_fonts.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class AppLocalizations;
namespace router {
class RouteActions;
}

// trend + rate x (whole days from now to target / 7).
double predictWeight(double trendWeight, double ratePerWeek, const QDateTime &now, const QDateTime &target);

class WeightPredictionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight page")
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed)
    Q_PROPERTY(QString weightText READ weightText NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph graphIcon READ graphIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph calendarIcon READ calendarIcon CONSTANT)

public:
    WeightPredictionModel(Clock &clock, const AppLocalizations &texts, std::shared_ptr<router::RouteActions> actions,
                          QObject *parent = nullptr);

    void setInput(double trendWeight, double ratePerWeek, UnitSystem unitSystem);
    QDateTime targetDate() const { return target_; }
    void setTargetDate(const QDateTime &target);

    // None with a non-finite input.
    std::optional<double> predictedWeight() const;
    QString dateLine() const;    // "Predicted on Apr 19"
    QString weightText() const;  // "78.0 kg", or "--"
    IconGlyph graphIcon() const;
    IconGlyph calendarIcon() const;

    // Opens the date picker; the picked day's start becomes the target.
    Q_INVOKABLE void pickDate();

Q_SIGNALS:
    void changed();

private:
    GuardedTask pickDateTask();

    Clock &clock_;
    const AppLocalizations &texts_;
    std::shared_ptr<router::RouteActions> actions_;
    double trend_ = 0;
    double rate_ = 0;
    UnitSystem unitSystem_ = UnitSystem::metric;
    QDateTime target_;
};

}  // namespace korvella
