// The chart card: its key, colours, text colours, events and compact form;
// the card on screen (the chart of its kind, the logo only when not compact
// and always in the captured image, a fresh chart when the language
// changes); sharing (the file named after the event, the event only after a
// successful share); and screenshots of the five cards of one range in a
// column, with data and with placeholders, left to right and right to left.

#include "features/insights/insight_charts_fixture.h"

#include "core/extensions.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/insights/view/chart_card_model.h"
#include "features/insights/view/chart_card_source.h"
#include "features/insights/view/charts/equipment_used_pie_chart_model.h"
#include "platform/apple/haptics.h"
#include "platform/device/share_sheet.h"
#include "services/share/share_helper.h"
#include "support/locale_scopes.h"
#include "support/null_analytics.h"
#include "support/view_harness.h"

#include <QSignalSpy>

#include <functional>

namespace korvella::test::chart_card_test {

namespace {

using namespace std::chrono_literals;

class ScriptedShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        ++requests;
        co_return answer;
    }
    ShareResult answer{ShareResultStatus::success, QStringLiteral("target")};
    int requests = 0;
};

class EventLog : public NullAnalytics {
public:
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &, const std::optional<QString> &) override {
        events.push_back(event);
    }
    std::vector<KVAnalyticsEvent> events;
};

class ChartCards : public InsightChartsTest {
protected:
    void SetUp() override {
        InsightChartsTest::SetUp();
        ShareHelper::Options options;
        options.frames = &frames;
        options.scheduler = &time;
        options.primaryViewSize = [] { return QSizeF(390, 844); };
        helper = std::make_unique<ShareHelper>(sheet, options);
    }
    ChartCardModel::Services cardServices(QString locale = QStringLiteral("en_US")) {
        ChartCardModel::Services s;
        s.share.share = helper.get();
        s.share.analytics = &analytics;
        s.share.haptics = &haptics;
        s.share.scheduler = &time;
        s.share.capture = [this](QPointer<QQuickItem>) -> QCoro::Task<QImage> {
            logoWhileCapturing = view && view->isVisible(QStringLiteral("shareCardLogo"));
            QImage image(20, 20, QImage::Format_ARGB32);
            image.fill(Qt::blue);
            co_return image;
        };
        s.share.save = [this](QByteArray, QString name) -> QCoro::Task<QString> {
            savedNames << name;
            co_return QStringLiteral("/tmp/korvella/") + name + QStringLiteral(".png");
        };
        s.charts = chartServices();
        s.appLocale = [locale] { return locale; };
        s.clock = &time;
        return s;
    }
    ChartCardRequest request(ChartType type, Sessions sessions, bool compact = false) {
        ChartCardRequest r;
        r.chartType = type;
        r.chartRange = ChartRange::ofPreset(ChartRangePreset::week);
        r.workoutSessions = std::move(sessions);
        r.nutritionDayLogs = dayLogs ? dayLogs : std::make_shared<const DataAnalysisServiceProtocol::DayLogList>();
        r.cacheKey = key();
        r.compact = compact;
        return r;
    }
    // Runs the frames and the share's waits until `done` holds.
    bool settle(const std::function<bool()> &done) {
        for (int i = 0; i < 40 && !done(); ++i) {
            drainEventLoop();
            frames.drawFrame();
            time.advance(100ms);
        }
        return done();
    }

    ScriptedShareSheet sheet;
    std::unique_ptr<ShareHelper> helper;
    EventLog analytics;
    RecordingHaptics haptics;
    QStringList savedNames;
    bool logoWhileCapturing = false;
    std::shared_ptr<const DataAnalysisServiceProtocol::DayLogList> dayLogs;
    std::unique_ptr<ViewHarness> view;
};

}  // namespace

TEST(ChartCardModel, KeyColoursTextAndEvents) {
    EXPECT_EQ(ChartCardModel::keyOf(ChartType::muscleBalance, QStringLiteral("week:1:2"), false, QStringLiteral("en_US")),
              QStringLiteral("share_card_ChartType.muscleBalance_week:1:2_false_en_US"));
    const QColor base(0x2D, 0x2D, 0x68);
    struct Row {
        ChartType type;
        QColor background;
        QColor text;
        KVAnalyticsEvent event;
    };
    const Row rows[] = {
        {ChartType::workoutStatistics, ColorBrightness::lighten(base, 0.1), Qt::white, KVAnalyticsEvent::share_workout_statistics_card},
        {ChartType::muscleBalance, ColorBrightness::lighten(base, 0.1), Qt::white, KVAnalyticsEvent::share_muscle_balance_card},
        {ChartType::calorieDistribution, ColorBrightness::lighten(base, 0.1), Qt::white, KVAnalyticsEvent::share_calorie_distribution_card},
        {ChartType::muscleHeatmap, ColorBrightness::darken(QColor(0x44, 0x8A, 0xFF), 0.3), Qt::white, KVAnalyticsEvent::share_muscle_heatmap_card},
        {ChartType::mainEquipmentUsed, ColorBrightness::lighten(base, 0.4), QColor(0x1E, 0x21, 0x3E), KVAnalyticsEvent::share_main_equipment_used_card},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(toString(r.type).toStdString());
        EXPECT_EQ(ChartCardModel::getBackgroundColor(r.type), r.background);
        EXPECT_EQ(ChartCardModel::textColorOf(r.type), r.text);
        EXPECT_EQ(ChartCardModel::analyticsEventOf(r.type), r.event);
    }
}

TEST_F(ChartCards, CompactHidesTheLogoOnScreenButCapturesItAndTheShareIsNamedAfterTheEvent) {
    ChartCardModel card(request(ChartType::mainEquipmentUsed, equipmentSessions({{"barbell", 2}, {"dumbbell", 1}}), true),
                        cardServices());
    EXPECT_EQ(card.horizontalPadding(), 10);
    EXPECT_EQ(card.horizontalMargin(), 0);
    view = std::make_unique<ViewHarness>();
    ASSERT_TRUE(view->load(QStringLiteral("features/insights/view/ChartCard.qml"), {{QStringLiteral("model"), QVariant::fromValue(&card)}}));
    EXPECT_TRUE(settle([&] { return card.insightChart()->loaded(); }));
    EXPECT_EQ(view->text(QStringLiteral("shareCardTitle")), ChartTypeExtension::returnLabel(ChartType::mainEquipmentUsed));
    EXPECT_FALSE(view->isVisible(QStringLiteral("shareCardLogo")));
    EXPECT_TRUE(view->isVisible(QStringLiteral("equipmentPie")));
    EXPECT_TRUE(view->item(QStringLiteral("pieSlice1")));

    view->click(QStringLiteral("shareCardShareButton"));
    EXPECT_TRUE(settle([&] { return sheet.requests == 1 && !card.controller()->isCapturing(); }));
    EXPECT_TRUE(logoWhileCapturing);
    EXPECT_EQ(savedNames, QStringList{QStringLiteral("share_main_equipment_used_card")});
    EXPECT_EQ(analytics.events, std::vector<KVAnalyticsEvent>{KVAnalyticsEvent::share_main_equipment_used_card});
    EXPECT_FALSE(view->isVisible(QStringLiteral("shareCardLogo")));

    // A cancelled share sends nothing.
    sheet.answer = ShareResult{ShareResultStatus::dismissed, QString()};
    view->click(QStringLiteral("shareCardShareButton"));
    EXPECT_TRUE(settle([&] { return sheet.requests == 2 && !card.controller()->isCapturing(); }));
    EXPECT_EQ(analytics.events.size(), 1u);
    view.reset();
}

TEST_F(ChartCards, ANewLanguageGivesANewKeyAndAFreshChart) {
    ChartCardModel card(request(ChartType::muscleHeatmap, equipmentSessions({{"barbell", 1}})), cardServices());
    EXPECT_TRUE(card.controller()->showLogo());
    view = std::make_unique<ViewHarness>();
    ASSERT_TRUE(view->load(QStringLiteral("features/insights/view/ChartCard.qml"), {{QStringLiteral("model"), QVariant::fromValue(&card)}}));
    EXPECT_TRUE(view->isVisible(QStringLiteral("shareCardLogo")));
    QObject *first = card.chartModel();
    const QString before = card.key();
    QSignalSpy keys(&card, &ChartCardModel::keyChanged);
    card.setAppLocale(QStringLiteral("de_DE"));
    EXPECT_EQ(keys.count(), 1);
    EXPECT_TRUE(card.key().endsWith(QStringLiteral("_de_DE")));
    EXPECT_NE(card.key(), before);
    EXPECT_NE(card.chartModel(), first);
    EXPECT_TRUE(settle([&] { return card.insightChart()->loaded(); }));
    EXPECT_TRUE(view->item(QStringLiteral("heatMapFront")));
    view.reset();
}

namespace {

// The five cards in a column, mirrored for a right-to-left language.
const char kColumn[] = R"(
import QtQuick
import Korvella
Rectangle {
    id: page
    required property var cards
    property bool rightToLeft: false
    width: 390
    height: column.implicitHeight + 20
    color: "#14142B"
    LayoutMirroring.enabled: page.rightToLeft
    LayoutMirroring.childrenInherit: true
    Column {
        id: column
        y: 10
        width: parent.width
        spacing: 12
        Repeater {
            model: page.cards
            delegate: ChartCard {
                required property var modelData
                objectName: "columnCard"
                x: (page.width - width) / 2
                width: implicitWidth
                height: implicitHeight
                model: modelData
            }
        }
    }
}
)";

}  // namespace

class ChartCardColumn : public ChartCards, public ::testing::WithParamInterface<std::tuple<bool, const char *>> {};

TEST_P(ChartCardColumn, FiveCardsOfOneRange) {
    const auto [withData, locale] = GetParam();
    AppLocaleScope scope(QString::fromLatin1(locale));
    // Placeholders drawn from varied numbers, as a person sees them.
    CyclingRandom varied;
    randomSource = &varied;
    Sessions sessions = list({});
    if (withData) {
        sessions = list({sessionWith(QStringLiteral("a"), {equipment(QStringLiteral("barbell")), equipment(QStringLiteral("dumbbell")),
                                                           muscles({QStringLiteral("quadriceps")}), muscles({QStringLiteral("biceps")}),
                                                           equipment(QStringLiteral("cable_machine"))})});
        auto log = dayLogOf(time.now(), 450);
        auto lunch = std::make_shared<LoggedCalories>();
        lunch->calories = 700;
        log->lunch->foodLogs.push_back(lunch);
        dayLogs = std::make_shared<const DataAnalysisServiceProtocol::DayLogList>(DataAnalysisServiceProtocol::DayLogList{log});
    }
    std::vector<std::unique_ptr<ChartCardModel>> cards;
    QVariantList list;
    for (ChartType type : {ChartType::workoutStatistics, ChartType::muscleBalance, ChartType::muscleHeatmap,
                           ChartType::mainEquipmentUsed, ChartType::calorieDistribution}) {
        cards.push_back(std::make_unique<ChartCardModel>(request(type, sessions), cardServices(QString::fromLatin1(locale))));
        list.push_back(QVariant::fromValue<QObject *>(cards.back().get()));
    }
    view = std::make_unique<ViewHarness>();
    ASSERT_TRUE(view->loadSource(kColumn, {{QStringLiteral("cards"), list},
                                           {QStringLiteral("rightToLeft"), QString::fromLatin1(locale) == QStringLiteral("ar")}}));
    auto *root = qobject_cast<QQuickItem *>(view->root());
    view->resize(390, int(root->height()));
    EXPECT_TRUE(settle([&] {
        for (const auto &c : cards)
            if (!c->insightChart()->loaded()) return false;
        return true;
    }));
    for (const auto &c : cards) {
        auto *chart = qobject_cast<EquipmentUsedPieChartModel *>(c->insightChart());
        if (chart) {
            EXPECT_EQ(chart->showsPlaceholder(), !withData);
        }
    }
    time.advance(500ms);
    drainEventLoop();
    // The English badges fit their boxes whole (none reaches the cap).
    if (QString::fromLatin1(locale) == QStringLiteral("en_US")) {
        int badges = 0;
        const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (item->objectName() == QStringLiteral("pieBadgeText") && item->isVisible() &&
                !item->property("text").toString().isEmpty()) {
                ++badges;
                EXPECT_FALSE(item->property("truncated").toBool()) << item->property("text").toString().toStdString();
            }
            for (QQuickItem *child : item->childItems()) visit(child);
        };
        visit(root);
        EXPECT_GE(badges, 2);
    }
    view->screenshot(QStringLiteral("five_cards_%1_%2").arg(withData ? QStringLiteral("data") : QStringLiteral("placeholders"),
                                                                        QString::fromLatin1(locale)));
    view.reset();
}
INSTANTIATE_TEST_SUITE_P(Screens, ChartCardColumn,
                         ::testing::Combine(::testing::Bool(), ::testing::Values("en_US", "ar")),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param) ? "Data_" : "Placeholders_") + std::get<1>(info.param);
                         });

}  // namespace korvella::test::chart_card_test
