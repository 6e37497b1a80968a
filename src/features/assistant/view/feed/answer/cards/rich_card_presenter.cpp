#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"

#include "features/assistant/view/feed/answer/cards/body_card_presenters.h"
#include "features/assistant/view/feed/answer/cards/nutrition_card_presenters.h"
#include "features/assistant/view/feed/answer/cards/photo_card_presenters.h"
#include "features/assistant/view/feed/answer/cards/summary_card_presenters.h"
// The training cards.
#include "features/assistant/view/feed/answer/cards/daily_briefing_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/exercise_info_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/mood_check_in_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/progress_chart_card_presenter.h"
#include "features/assistant/view/feed/answer/cards/training_analysis_card_presenters.h"

namespace korvella {

namespace {
template <typename Presenter, typename Record>
std::unique_ptr<RichCardPresenter> presentAs(const RichCardData &record, QObject *parent) {
    if (const auto *r = dynamic_cast<const Record *>(&record)) return std::make_unique<Presenter>(*r, parent);
    return nullptr;
}
}  // namespace

std::unique_ptr<RichCardPresenter> makeRichCardPresenter(const RichCardDataPtr &record, QObject *parent) {
    return makeRichCardPresenter(record, nullptr, parent);
}

std::unique_ptr<RichCardPresenter> makeRichCardPresenter(const RichCardDataPtr &record, const DocumentsFolder *documents,
                                                         QObject *parent) {
    if (!record) return nullptr;
    // The photo analysis checks its photo files against the documents folder.
    if (const auto *photos = dynamic_cast<const PhotoVisualAnalysisCardData *>(record.get()))
        return std::make_unique<PhotoVisualAnalysisCardPresenter>(*photos, documents, parent);
    using Make = std::unique_ptr<RichCardPresenter> (*)(const RichCardData &, QObject *);
    // In the order of the card table.
    static const Make makers[] = {
        &presentAs<CalorieSummaryCardPresenter, CalorieSummaryCardData>,
        &presentAs<WeeklyStatsCardPresenter, WeeklyStatsCardData>,
        &presentAs<ComparisonCardPresenter, ComparisonCardData>,
        &presentAs<AchievementCardPresenter, AchievementCardData>,
        &presentAs<DietInsightCardPresenter, DietInsightCardData>,
        &presentAs<DietComplianceCardPresenter, DietComplianceCardData>,
        &presentAs<FastingStatusCardPresenter, FastingStatusCardData>,
        // The body-tracking cards.
        &presentAs<MeasurementAnalysisCardPresenter, MeasurementAnalysisCardData>,
        &presentAs<PhotoAnalysisCardPresenter, PhotoAnalysisCardData>,
        &presentAs<BodyAssessmentCardPresenter, BodyAssessmentCardData>,
        &presentAs<WeightCoachingCardPresenter, WeightCoachingCardData>,
        // The training cards.
        &presentAs<ProgressChartCardPresenter, ProgressChartCardData>,
        &presentAs<RecoveryCardPresenter, RecoveryCardData>,
        &presentAs<DailyBriefingCardPresenter, DailyBriefingCardData>,
        &presentAs<ExerciseInfoCardPresenter, ExerciseInfoCardData>,
        &presentAs<ProgressiveOverloadCardPresenter, ProgressiveOverloadCardData>,
        &presentAs<PlateauAlertCardPresenter, PlateauAlertCardData>,
        &presentAs<MuscleBalanceCardPresenter, MuscleBalanceCardData>,
        &presentAs<MoodCheckInCardPresenter, MoodCheckInCardData>,
    };
    for (Make make : makers) {
        if (auto presenter = make(*record, parent)) return presenter;
    }
    // A record no card view knows shows only the space above the card.
    return std::make_unique<RichCardPresenter>(QString(), parent);
}

}  // namespace korvella
