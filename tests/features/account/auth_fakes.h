#pragma once

// Fakes the sign-in sheet's tests share: an overlay that records its calls,
// a coach that records being shown and hidden, and a nutrition service with
// nothing to do.

#include "features/assistant/cubit/coach_presence_protocol.h"
#include "ui/progress_overlay_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QStringList>

namespace korvella::test {

// "loading:<text>", "toast:<text>", "failure:<text>", "other:<text>", "dismiss".
struct RecordingSheetOverlay : ProgressOverlayProtocol {
    void show(ProgressOverlayStyle style, const QString &text) override {
        const char *kind = style == ProgressOverlayStyle::loading   ? "loading:"
                           : style == ProgressOverlayStyle::toast   ? "toast:"
                           : style == ProgressOverlayStyle::failure ? "failure:"
                                                                    : "other:";
        calls << QLatin1String(kind) + text;
    }
    void dismiss() override { calls << QStringLiteral("dismiss"); }
    QStringList calls;
};

struct RecordingCoach : CoachPresenceProtocol {
    AssistantStatus status() const override { return AssistantStatus::inactive; }
    void showHiddenAssistant() override { calls << QStringLiteral("show"); }
    void hideAssistant() override { calls << QStringLiteral("hide"); }
    void onTapAssistant() override {}
    bool canOpen(AssistantMode) const override { return false; }
    void invalidateGeminiService() override { calls << QStringLiteral("invalidate"); }
    QStringList calls;
};

struct SilentNutrition : NutritionServiceProtocol {
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override {}
    QCoro::Task<void> deleteAllNutritionDayLogs() override { co_return; }
};

}  // namespace korvella::test
