#include "features/achievements/view/result_views.h"

#include "features/achievements/view/xp_breakdown_list_model.h"
#include "features/achievements/view/xp_celebration_card_model.h"

namespace korvella {

ResultViewParts makeXpCelebrationCardView(const GamificationResult &result, QObject *parent, Clock *clock,
                                          Scheduler *scheduler) {
    return {QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/view/XpCelebrationCard.qml")),
            new XpCelebrationCardModel(result, clock, scheduler, parent)};
}

ResultViewParts makeXpBreakdownListView(const GamificationResult &result, QObject *parent,
                                        std::chrono::milliseconds staggerDelay, Clock *clock, Scheduler *scheduler) {
    return {QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/view/XpBreakdownList.qml")),
            new XpBreakdownListModel(result, staggerDelay, clock, scheduler, parent)};
}

}  // namespace korvella
