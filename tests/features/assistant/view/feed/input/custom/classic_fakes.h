#pragma once

// The classic onboarding's fakes: Apple Health that grants earlier, grants
// or refuses through its dialog, returns or lacks each sample and can stall
// any call; a feedback service whose store review is available,
// unavailable, throws or stalls and records each request; the progress
// overlay; and sheets that answer scripted values.

#include "support/counting_feedback.h"
#include "services/workout_plan/fake_health_kit.h"
#include "support/scripted_finish_services.h"
#include "ui/date_picker_model.h"
#include "ui/height_picker_model.h"
#include "ui/modal_sheet_presenter.h"
#include "ui/progress_overlay_protocol.h"
#include "ui/weight_picker_model.h"

#include <QStringList>

#include <functional>
#include <stdexcept>

namespace korvella::test {

class ScriptedHealth : public FakeHealthKit {
public:
    enum Call { access, weight, height, sex, birth };

    QCoro::Task<bool> authorizeHealthKit() override {
        calls << QStringLiteral("authorize");
        if (stalls == access) co_await gate.wait();
        if (grantedEarlier) co_return true;
        ++dialogs;
        co_return dialogGrants;
    }
    QCoro::Task<TrackedValuePtr> getRecentWeight() override {
        calls << QStringLiteral("weight");
        if (stalls == weight) co_await gate.wait();
        co_return recentWeight;
    }
    QCoro::Task<TrackedValuePtr> getRecentHeight() override {
        calls << QStringLiteral("height");
        if (stalls == height) co_await gate.wait();
        co_return recentHeight;
    }
    QCoro::Task<std::optional<UserGender>> getBiologicalSex() override {
        calls << QStringLiteral("sex");
        if (stalls == sex) co_await gate.wait();
        co_return biologicalSex;
    }
    QCoro::Task<std::optional<QDateTime>> getBirthDate() override {
        calls << QStringLiteral("birth");
        if (stalls == birth) co_await gate.wait();
        co_return birthDate;
    }

    bool grantedEarlier = false;
    bool dialogGrants = true;
    int dialogs = 0;
    // The one call that waits for `gate` (-1: none).
    int stalls = -1;
    FakeGate gate;
    TrackedValuePtr recentWeight;
    TrackedValuePtr recentHeight;
    std::optional<UserGender> biologicalSex;
    std::optional<QDateTime> birthDate;
    QStringList calls;
};

class ScriptedStoreReview : public CountingFeedback {
public:
    enum class Mode { available, unavailable, throws, stalls };

    QCoro::Task<void> requestReview() override {
        ++requests;
        if (mode == Mode::throws) throw std::runtime_error("store review fake: scripted failure");
        if (mode == Mode::stalls) co_await gate.wait();
        if (mode == Mode::available) ++prompts;
        co_return;
    }

    Mode mode = Mode::available;
    int requests = 0;
    int prompts = 0;
    FakeGate gate;
};

class RecordingProgressOverlay : public ProgressOverlayProtocol {
public:
    void show(ProgressOverlayStyle style, const QString &text) override {
        calls << QStringLiteral("show %1 %2").arg(style == ProgressOverlayStyle::loading ? "loading" : "other", text);
        shown = true;
    }
    void dismiss() override {
        calls << QStringLiteral("dismiss");
        shown = false;
    }
    QStringList calls;
    bool shown = false;
};

// Each sheet is recorded by its file and title; `answer` (none: the sheet
// closes unchanged) acts on the sheet's picker before it closes.
class ScriptedSheets : public ModalSheetPresenterProtocol {
public:
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override {
        shown << source.fileName() + QLatin1Char(' ') + properties.value(QStringLiteral("title")).toString();
        QObject *picker = properties.value(QStringLiteral("picker")).value<QObject *>();
        if (answer && picker) std::exchange(answer, nullptr)(picker);
        co_return;
    }
    QStringList shown;
    std::function<void(QObject *)> answer;
};

}  // namespace korvella::test
