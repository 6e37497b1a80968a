#include "features/assistant/view/feed/input/supported_actions.h"

#include "l10n/translations.h"
#include "ui/icons/icon_fonts.h"
#include "ui/overlay_sheet_host.h"
#include "services/feedback/feedback_service_protocol.h"

#include <QVariantMap>

#include <memory>

namespace korvella {

const std::vector<SupportedActionCategory> &supportedActionCategories() {
    using L = AppLocalizations;
    static const std::vector<SupportedActionCategory> kCategories = {
        {&L::ask_anything, &L::ask_anything_description, 0xF086 /* comments */, true, QColor(0x00, 0x7A, 0xFF),
         {&L::example_foods_build_muscle, &L::example_better_sleep, &L::example_post_workout_food}},
        {&L::build_workouts, &L::build_workouts_description, 0xF44B /* dumbbell */, false, QColor(0xFF, 0x95, 0x00),
         {&L::example_create_home_workout, &L::example_swap_exercise, &L::example_reschedule}},
        {&L::nutrition_tracking, &L::track_nutrition_short_description, 0xF2E7 /* utensils */, false,
         QColor(0x34, 0xC7, 0x59), {&L::example_log_food, &L::example_update_calories, &L::example_remaining_calories}},
        {&L::workout_history_chat, &L::workout_history_query_description, 0xF1DA /* clock-rotate-left */, false,
         QColor(0xAF, 0x52, 0xDE),
         {&L::example_last_workout, &L::example_bench_pr, &L::example_squat_weight, &L::example_last_chest_day}},
        {&L::smart_coaching, &L::smart_coaching_description, 0xF5DC /* brain */, false, QColor(0x5A, 0xC8, 0xFA),
         {&L::example_plateau_check, &L::example_next_weight, &L::example_substitute, &L::example_muscle_balance}},
        {&L::progress_stats, &L::progress_stats_description, 0xF201 /* chart-line */, false, QColor(0xFF, 0xCC, 0x00),
         {&L::example_weekly_how, &L::example_progress_trend, &L::example_achievements, &L::example_compare_weeks}},
        {&L::health_body, &L::health_body_description, 0xF21E /* heart-pulse */, false, QColor(0xFF, 0x2D, 0x55),
         {&L::example_daily_briefing, &L::example_log_weight, &L::example_steps, &L::example_recovery}},
        {&L::image_video_analysis, &L::image_analysis_description, 0xF030 /* camera */, true, QColor(0x58, 0x56, 0xD6),
         {&L::example_squat_form, &L::example_food_photo}},
    };
    return kCategories;
}

SupportedActionsSheetModel::SupportedActionsSheetModel(FeedbackServiceProtocol *feedback, Close close, QObject *parent)
    : QObject(parent), feedback_(feedback), close_(std::move(close)) {}

QString SupportedActionsSheetModel::quoted(const QString &example) {
    return QChar(0x201C) + example + QChar(0x201D);
}

QVariantList SupportedActionsSheetModel::categories() const {
    const AppLocalizations &l = Translations();
    QVariantList out;
    for (const SupportedActionCategory &c : supportedActionCategories()) {
        QVariantList examples;
        for (const auto example : c.examples) {
            const QString text = (l.*example)();
            examples.push_back(QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("shown"), quoted(text)}});
        }
        QColor soft = c.accent;
        soft.setAlphaF(0.15f);
        const IconGlyph glyph = IconFonts::icon(c.regularIcon ? IconStyle::regular : IconStyle::solid, c.icon, 18);
        out.push_back(QVariantMap{{QStringLiteral("title"), (l.*c.title)()},
                                  {QStringLiteral("description"), (l.*c.description)()},
                                  {QStringLiteral("glyph"), glyph.glyph},
                                  {QStringLiteral("family"), glyph.family},
                                  {QStringLiteral("weight"), glyph.weight},
                                  {QStringLiteral("accent"), c.accent},
                                  {QStringLiteral("iconBackground"), soft},
                                  {QStringLiteral("examples"), examples}});
    }
    return out;
}

void SupportedActionsSheetModel::finish(std::optional<QString> result) {
    if (auto close = std::exchange(close_, nullptr)) close(std::move(result));
}

void SupportedActionsSheetModel::chooseExample(const QString &text) {
    if (!text.isEmpty()) finish(text);
}

void SupportedActionsSheetModel::requestAction() {
    if (feedback_) feedback_->showFeatureRequests();
}

bool SupportedActionsSheetModel::onExtent(double extent) {
    if (extent > minExtent() + 1e-6) return false;
    finish(std::nullopt);
    return true;
}

void SupportedActionsSheetModel::dismiss() { finish(std::nullopt); }

QCoro::Task<std::optional<QString>> showSupportedActions(OverlaySheetHost *host, FeedbackServiceProtocol *feedback) {
    if (!host) co_return std::nullopt;
    auto result = std::make_shared<std::optional<QString>>();
    auto pageId = std::make_shared<int>(0);
    QPointer<OverlaySheetHost> guard(host);
    auto *model = new SupportedActionsSheetModel(
        feedback,
        [guard, pageId, result](std::optional<QString> chosen) {
            *result = std::move(chosen);
            if (guard) guard->closePage(*pageId);
        },
        host);
    QPointer<SupportedActionsSheetModel> owned(model);
    const QUrl url(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/SupportedActionsList.qml"));
    // Awaits the page's close however it closed; the model goes with it.
    QVariantMap properties{{QStringLiteral("sheet"), QVariant::fromValue(model)}};
    // The task starts at once: the page is up, and its number known, before the wait.
    QCoro::Task<void> shown = host->showModalSheet(url, std::move(properties));
    *pageId = host->pageId();
    co_await std::move(shown);
    if (owned) owned->deleteLater();
    co_return *result;
}

}  // namespace korvella
