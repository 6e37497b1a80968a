#pragma once

// The load cycle shared by the five insight chart views. The view's model
// starts a load when its view is created (viewCreated); the load computes the
// chart's data, and its result is applied only after the current frame, only
// while the view still exists, and in the order in which the loads started
// (a later load that finishes first waits for the earlier one). Replacing the
// model's inputs (the parent rebuilt the view with new values) reloads when
// the chart kind's rule says so. An error ends that load: the chart keeps
// what it showed, and the later loads still apply.

#include "core/async.h"
#include "domain/domain_enums.h"
#include "services/data_analysis/data_analysis_service_protocol.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace korvella {

class FrameScheduler;
class KorvellaUser;
class RandomSource;
class WorkoutPlanGeneratorServiceProtocol;

// A muscle map's text form for the debug log and the figures' keys:
// "{legs: 0.55, back: 1}".
QString muscleSharesText(const DataAnalysisServiceProtocol::MuscleShares &shares);

class InsightChartModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chart card source")
    // False until the first result is applied (the spinner, or the chart's empty form).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // The message box over a placeholder: the base colour at 70 %.
    Q_PROPERTY(QColor statusBoxColor READ statusBoxColor CONSTANT)
    // The card's text colour, for the chart's own texts.
    Q_PROPERTY(QColor textColor READ textColor NOTIFY textColorChanged)

public:
    using SessionsPtr = std::shared_ptr<const DataAnalysisServiceProtocol::SessionList>;
    using DayLogsPtr = std::shared_ptr<const DataAnalysisServiceProtocol::DayLogList>;

    struct Inputs {
        SessionsPtr sessions;
        DayLogsPtr dayLogs;
        QString cacheKey;
    };

    struct Services {
        DataAnalysisServiceProtocol *dataAnalysis = nullptr;          // none: every load fails, logged
        WorkoutPlanGeneratorServiceProtocol *generator = nullptr;
        FrameScheduler *frames = nullptr;                             // required
        RandomSource *random = nullptr;                               // an entropy source when null
        std::function<std::shared_ptr<KorvellaUser>()> currentUser;
        std::function<UnitSystem()> unitSystem;                       // metric when empty
    };

    InsightChartModel(Inputs inputs, Services services, QObject *parent = nullptr);
    ~InsightChartModel() override;

    bool loaded() const { return loaded_; }
    static QColor statusBoxColor() { return QColor(0x2D, 0x2D, 0x68, 179); }
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor &color);
    const Inputs &inputs() const { return inputs_; }

    // The view was made: a load (once per view).
    Q_INVOKABLE void viewCreated();
    // The view is gone: pending results are dropped.
    Q_INVOKABLE void viewRemoved();
    bool viewAlive() const { return created_ && !removed_; }

    // The parent gave the view new values; reloads when reloadsFor says so.
    void replaceInputs(Inputs next);
    // How many loads were started (for tests and the benchmark).
    int loadsStarted() const { return nextSeq_; }

Q_SIGNALS:
    void loadedChanged();
    void textColorChanged();
    // A load's result was applied (or the load failed).
    void loadFinished();

protected:
    using Apply = std::function<void()>;
    // Whether new inputs call for a new load: by default when the session
    // list is another object.
    virtual bool reloadsFor(const Inputs &old, const Inputs &next) const;
    // Starts one load; implementations call beginLoad.
    virtual void load() = 0;
    // Runs `compute` now; what it gives back is run after the frame, in start order.
    void beginLoad(QString name, std::function<QCoro::Task<Apply>()> compute);
    void markLoaded();
    RandomSource &random();
    const Services &services() const { return services_; }
    UnitSystem unitSystem() const { return services_.unitSystem ? services_.unitSystem() : UnitSystem::metric; }
    // A uniform real in [0, max) drawn from the random source.
    double randomReal(double max);
    // The palette shuffled by the random source.
    std::vector<QColor> shuffledPalette();

private:
    GuardedTask loadFlow(int seq, QString name, std::function<QCoro::Task<Apply>()> compute);
    void flush();

    Inputs inputs_;
    Services services_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::map<int, Apply> ready_;
    int nextSeq_ = 0;
    int nextApply_ = 0;
    bool created_ = false;
    bool removed_ = false;
    bool loaded_ = false;
    QColor textColor_{Qt::white};
};

}  // namespace korvella
