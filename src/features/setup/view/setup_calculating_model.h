#pragma once

// The setup questionnaire's calculating step: after the 800 ms entrance
// and one more second, a 60 ms tick moves the progress by 0.6 % through
// five named phases; at 100 % the plans are generated once, and 300 ms
// after the generation ends the holder jumps to "analysisComplete". Every
// continuation checks that the view is still shown; the generation itself
// runs to its end regardless.

#include "core/clock.h"
#include "core/cubit.h"
#include "features/setup/cubit/setup_plan_generation.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class SetupCubit;

struct SetupCalculatingState {
    double progress = 0;
    int phase = 0;
    bool operator==(const SetupCalculatingState &) const = default;
};

class SetupCalculatingModel : public Cubit<SetupCalculatingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup step renderer")
    KORVELLA_STATE_PROPERTY(double, progress, s.progress)
    KORVELLA_STATE_PROPERTY(int, phase, s.phase)
    KORVELLA_STATE_PROPERTY(QString, percentText, QString::number(int(std::floor(s.progress * 100))) + QLatin1Char('%'))
    KORVELLA_STATE_TEXT_PROPERTY(QString, phaseTitle, phaseTitleOf(s.phase))
    Q_PROPERTY(int entranceMs READ entranceMs CONSTANT)

public:
    static constexpr int kEntranceMs = 800;
    static constexpr int kStartDelayMs = 1000;
    static constexpr int kTickMs = 60;
    static constexpr double kStep = 0.006;
    static constexpr int kJumpDelayMs = 300;

    struct Inputs {
        SetupCubit *cubit = nullptr;
        SetupPlanServices services;
        Scheduler *scheduler = nullptr;  // appScheduler() when null
        // Replaces the plan generation (tests); none: generateSetupPlans.
        std::function<QCoro::Task<void>()> generate;
    };
    // The view is shown from here on: the timeline starts.
    explicit SetupCalculatingModel(Inputs inputs, QObject *parent = nullptr);
    ~SetupCalculatingModel() override;

    int entranceMs() const { return kEntranceMs; }
    // The title of a phase (0..4) from the catalogue.
    static QString phaseTitleOf(int phase);
    static int phaseFor(double progress);
    bool isShown() const { return shown_; }
    bool isTicking() const { return ticker_ != nullptr; }

    // The view is gone: the timer stops and no continuation acts.
    Q_INVOKABLE void dispose();

protected:
    void onClose() override { dispose(); }

private:
    void startTicking();
    void tick();
    void tryComplete();

    Inputs in_;
    Scheduler &scheduler_;
    bool shown_ = true;
    bool completed_ = false;
    std::unique_ptr<ScheduledTask> starter_;
    std::unique_ptr<ScheduledTask> ticker_;
};

}  // namespace korvella
