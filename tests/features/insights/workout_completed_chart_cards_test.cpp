// The workout-completed view's chart cards: with a chart card source, the
// main-equipment and heat-map cards follow the personal-record card and the
// share-all button captures them after it, in that order; without one they
// are absent.

#include "features/assistant/view/feed/input/workout_completed/completed_view_fixture.h"
#include "features/insights/view/chart_card_source.h"
#include "support/event_loop.h"

#include <gtest/gtest.h>

namespace korvella::test::workout_completed_chart_cards_test {
namespace {

using namespace std::chrono_literals;

class ChartCardsInTheView : public CompletedViewTest {
protected:
    void withSource() {
        ChartCardSource::Services s;
        s.card.share.haptics = &haptics;
        s.card.charts.frames = &frames;
        s.card.charts.random = &random;
        s.card.appLocale = [] { return QStringLiteral("en_US"); };
        s.card.clock = &time;
        source = std::make_unique<ChartCardSource>(std::move(s));
        extraServices = [this](WorkoutCompletedModel::Services &services) {
            services.chartCards = source.get();
            services.capture = [this](QPointer<QQuickItem> item) -> QCoro::Task<std::optional<QByteArray>> {
                captured.push_back(item.data());
                co_return std::nullopt;
            };
        };
    }
    std::unique_ptr<ChartCardSource> source;
    std::vector<QQuickItem *> captured;
};

}  // namespace

TEST_F(ChartCardsInTheView, TheTwoCardsFollowTheRecordCardAndShareAllTakesThemLast) {
    withSource();
    make();
    ASSERT_TRUE(model->showsChartCards());
    ViewHarness h;
    ASSERT_TRUE(host(h, false, 3200));
    settleEntrances(h);
    QQuickItem *record = h.item(QStringLiteral("personalRecordCard"));
    QQuickItem *equipment = h.item(QStringLiteral("equipmentChartCard"));
    QQuickItem *heatmap = h.item(QStringLiteral("heatmapChartCard"));
    ASSERT_TRUE(record && equipment && heatmap);
    EXPECT_TRUE(equipment->isVisible());
    EXPECT_TRUE(heatmap->isVisible());
    EXPECT_GT(equipment->y(), record->y());
    EXPECT_GT(heatmap->y(), equipment->y());
    EXPECT_GT(h.item(QStringLiteral("shareAllButton"))->y(), heatmap->y());
    QQuickItem *equipmentArea = ViewHarness::findIn(equipment, QStringLiteral("chartHolderArea"));
    QQuickItem *heatmapArea = ViewHarness::findIn(heatmap, QStringLiteral("chartHolderArea"));
    ASSERT_TRUE(equipmentArea && heatmapArea);
    EXPECT_EQ(ViewHarness::findIn(equipment, QStringLiteral("shareCardTitle"))->property("text").toString(),
              ChartTypeExtension::returnLabel(ChartType::mainEquipmentUsed));

    h.click(QStringLiteral("shareAllButton"));
    for (int i = 0; i < 20 && captured.size() < 5; ++i) {
        drainEventLoop();
        time.advance(250ms);
    }
    ASSERT_EQ(captured.size(), 5u);
    EXPECT_EQ(captured[2], record);
    EXPECT_EQ(captured[3], equipmentArea);
    EXPECT_EQ(captured[4], heatmapArea);
}

TEST_F(ChartCardsInTheView, WithoutASourceTheCardsAreLeftOut) {
    make();
    EXPECT_FALSE(model->showsChartCards());
    ViewHarness h;
    ASSERT_TRUE(host(h, false));
    frames.drawFrame();
    EXPECT_FALSE(h.isVisible(QStringLiteral("equipmentChartCard")));
    EXPECT_EQ(ViewHarness::findIn(qobject_cast<QQuickItem *>(h.root()), QStringLiteral("chartCard")), nullptr);
}

}  // namespace korvella::test::workout_completed_chart_cards_test
