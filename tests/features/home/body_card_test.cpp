#include "cards_fixture.h"
#include "home_fixture.h"

#include "core/number_formatters.h"
#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/home/cubit/cards/body_card_cubit.h"
#include "platform/device/documents_folder.h"
#include "support/event_loop.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

namespace korvella::test::body_card_test {

using namespace cards_fixture;

namespace {

TrackedValuePtr kg(double value, int day = 1) {
    auto v = TrackedValue::fromValueAndUnit(value, UnitKilograms::instance());
    v->dateAdded = QDateTime(QDate(2024, 1, day), QTime(8, 0), Qt::UTC);
    return v;
}

class BodyCard : public ::testing::Test {
protected:
    void SetUp() override {
        users.user = KorvellaUser::create();
        // A new user's metrics hold a default weight: here nothing is tracked.
        users.user->bodyMetrics->weight = nullptr;
        ASSERT_TRUE(dir.isValid());
        documents = std::make_shared<DocumentsFolder>(dir.path());
        QDir().mkpath(documents->progressPhotosPath());
    }
    std::unique_ptr<BodyHomeCardCubit> make() {
        return std::make_unique<BodyHomeCardCubit>(
            BodyHomeCardCubit::Services{.bodyTracking = body, .users = users, .documents = documents});
    }
    UserBodyMetrics &metrics() { return *users.user->bodyMetrics; }
    void weighIns(std::initializer_list<double> values) {
        int day = 1;
        for (double v : values) metrics().weightHistory.push_back(kg(v, day++));
    }
    // A photo whose file exists inside the photo folder.
    ProgressPhoto photo(int day, bool withFile = true) {
        const QString path = documents->progressPhotosPath() + QLatin1Char('/') +
                             QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg");
        if (withFile) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("jpeg");
        }
        return ProgressPhoto::create(QDateTime(QDate(2024, 1, day), QTime(9, 0), Qt::UTC), path, PhotoPose::front);
    }

    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> documents;
    FakeUserService users;
    BodyTracking body;
};

}  // namespace

TEST_F(BodyCard, NothingTrackedIsTheEmptyState) {
    auto cubit = make();
    EXPECT_TRUE(cubit->isLoaded());
    EXPECT_FALSE(cubit->hasData());
    EXPECT_EQ(cubit->state().weightEntryCount, 0);
}

TEST_F(BodyCard, OneWeighingShowsTheCurrentWeightAndOneEntry) {
    weighIns({82.5});
    auto cubit = make();
    EXPECT_TRUE(cubit->hasData());
    EXPECT_EQ(cubit->bannerLabel(), QStringLiteral("CURRENT"));
    EXPECT_EQ(cubit->weightText(), weightNumberFormatter().format(82.5));
    EXPECT_EQ(cubit->unitLabel(), QStringLiteral("kg"));
    EXPECT_FALSE(cubit->showChangePill());
    EXPECT_EQ(cubit->scaleText(), QString());
    EXPECT_FALSE(cubit->showGoalRing());
    EXPECT_EQ(cubit->entryCountText(), QStringLiteral("1"));
    EXPECT_EQ(cubit->entryLabel(), QStringLiteral("entry"));
}

TEST_F(BodyCard, AWeightWithoutHistoryCountsAsOneEntry) {
    metrics().weight = kg(70);
    metrics().weightHistory.clear();
    auto cubit = make();
    EXPECT_EQ(cubit->weightText(), QStringLiteral("70"));
    EXPECT_EQ(cubit->entryCountText(), QStringLiteral("1"));
}

TEST_F(BodyCard, TwoWeighingsShowTheRawDifference) {
    weighIns({80, 79.2});
    auto cubit = make();
    EXPECT_EQ(cubit->bannerLabel(), QStringLiteral("CURRENT"));
    EXPECT_NEAR(*cubit->state().weightChange, -0.8, 1e-9);
    EXPECT_TRUE(cubit->showChangePill());
    EXPECT_EQ(cubit->changeText(), QStringLiteral("0.8 kg"));
    EXPECT_EQ(cubit->changeIcon().glyph, IconFonts::icon(IconStyle::material, icons::trendingDown).glyph);
    EXPECT_EQ(cubit->entryLabel(), QStringLiteral("Entries"));
}

TEST_F(BodyCard, ThreeWeighingsShowTheTrend) {
    weighIns({80, 79, 78.4});
    auto cubit = make();
    const auto trend = WeightTrendCalculator::compute(metrics().weightHistory, UnitSystem::metric);
    ASSERT_EQ(trend.size(), 3u);
    EXPECT_EQ(cubit->bannerLabel(), QStringLiteral("TREND"));
    EXPECT_EQ(cubit->weightText(), weightNumberFormatter().format(trend[2].trend));
    EXPECT_NEAR(*cubit->state().weightChange, trend[2].trend - trend[1].trend, 1e-9);
    EXPECT_EQ(cubit->scaleText(), QStringLiteral("Scale: ") + *kg(78.4)->returnString(UnitSystem::metric));
}

TEST_F(BodyCard, TheChangePillNeedsMoreThanFiveHundredths) {
    const std::pair<std::pair<double, double>, bool> cases[] = {
        {{80.0, 80.05}, false}, {{80.05, 80.0}, false}, {{80.0, 80.06}, true}, {{70.0, 70.05}, false}};
    for (const auto &[weights, shown] : cases) {
        metrics().weightHistory.clear();
        weighIns({weights.first, weights.second});
        auto cubit = make();
        EXPECT_EQ(cubit->showChangePill(), shown) << weights.first << " to " << weights.second;
    }
}

TEST_F(BodyCard, GoalProgressPastTheTargetAndAtTheStart) {
    metrics().targetWeight = kg(80);
    weighIns({90, 78});
    auto cubit = make();
    EXPECT_TRUE(cubit->showGoalRing());
    EXPECT_NEAR(*cubit->state().remainingToGoal, 2.0, 1e-9);
    EXPECT_NEAR(*cubit->state().goalProgress, 0.8, 1e-9);
    EXPECT_EQ(cubit->goalPercentText(), QStringLiteral("80%"));
    EXPECT_EQ(cubit->remainingText(), QStringLiteral("2.0 kg remaining"));
    EXPECT_EQ(cubit->goalText(), QStringLiteral("Goal: ") + *kg(80)->returnString(UnitSystem::metric));

    // Started at the target: no progress, so the badge.
    metrics().weightHistory.clear();
    weighIns({80, 81});
    users.announce();
    EXPECT_FALSE(cubit->state().goalProgress.has_value());
    EXPECT_FALSE(cubit->showGoalRing());

    // A target but no history: the badge too.
    metrics().weightHistory.clear();
    metrics().weight = kg(85);
    users.announce();
    EXPECT_FALSE(cubit->showGoalRing());
    EXPECT_EQ(cubit->entryCountText(), QStringLiteral("1"));
}

TEST_F(BodyCard, AWeighingWithoutAMassShowsNoNumberAndNoChange) {
    weighIns({80});
    metrics().weightHistory.push_back(TrackedValue::fromValueAndUnit(500, UnitKilocalories::instance()));
    auto cubit = make();
    EXPECT_EQ(cubit->weightText(), QStringLiteral("--"));
    EXPECT_FALSE(cubit->state().weightChange.has_value());
}

TEST_F(BodyCard, OnlyMeasurementsWithAnEntryBecomeChips) {
    using T = BodyMeasurementType;
    body.prefs = BodyTrackingPreferences({T::waist, T::chest, T::biceps, T::thighs, T::hips});
    body.entries = {MeasurementEntry::create(T::chest, UnitSystem::metric, 100),
                    MeasurementEntry::create(T::thighs, UnitSystem::metric, 60)};
    auto cubit = make();
    const QVariantList chips = cubit->measurementChips();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap()[QStringLiteral("name")], BodyMeasurementTypeExtension::translatedName(T::chest));
    EXPECT_EQ(chips[1].toMap()[QStringLiteral("name")], BodyMeasurementTypeExtension::translatedName(T::thighs));
    EXPECT_TRUE(cubit->hasData());

    body.entries.clear();
    body.notify();
    EXPECT_TRUE(cubit->measurementChips().isEmpty());
    EXPECT_FALSE(cubit->hasData());
}

TEST_F(BodyCard, PhotosCountAboveThreeAndOnlyCheckedFilesShow) {
    body.photoList = {photo(3), photo(2), photo(1)};
    auto cubit = make();
    EXPECT_EQ(cubit->photoCountText(), QString());
    EXPECT_EQ(cubit->photoTiles().size(), 3);

    body.photoList.push_back(photo(0));
    body.notify();
    EXPECT_EQ(cubit->photoCountText(), QStringLiteral("4 photos"));
    EXPECT_EQ(cubit->photoTiles().size(), 3);

    // A file that has gone and a path outside the photo folder are left out;
    // the count still holds them.
    QFile outside(dir.path() + QStringLiteral("/elsewhere.jpg"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    body.photoList = {photo(5, false),
                      ProgressPhoto::create(QDateTime::currentDateTime(), outside.fileName(), PhotoPose::side),
                      photo(4)};
    body.notify();
    EXPECT_EQ(cubit->state().photoCount, 3);
    ASSERT_EQ(cubit->photoTiles().size(), 1);
    EXPECT_EQ(cubit->photoTiles()[0].toUrl().toLocalFile(), QFileInfo(body.photoList[2].localPath).canonicalFilePath());

    // A file removed later disappears when the card is checked again.
    QFile::remove(body.photoList[2].localPath);
    cubit->recheckPhotos();
    EXPECT_TRUE(cubit->photoTiles().isEmpty());
}

TEST_F(BodyCard, WaitsForTheLoadAndEmitsNothingAfterClose) {
    body.loaded = false;
    weighIns({80});
    {
        auto cubit = make();
        EXPECT_FALSE(cubit->isLoaded());
        body.load.complete(true);
        EXPECT_TRUE(settleEventLoop([&] { return cubit->isLoaded(); }, 30000));
        EXPECT_EQ(body.loads, 1);
    }
    body.loaded = false;
    body.load = Completer<bool>();
    auto cubit = make();
    QSignalSpy loaded(cubit.get(), &BodyHomeCardCubit::isLoadedChanged);
    cubit->close();
    body.load.complete(true);
    users.announce();
    drainEventLoop();
    EXPECT_FALSE(cubit->isLoaded());
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(BodyCard, AFailedLoadLeavesTheSpinnerUntilTheNextNotification) {
    body.loaded = false;
    auto cubit = make();
    body.load.complete(false);
    drainEventLoop();
    EXPECT_FALSE(cubit->isLoaded());
    body.notify();
    EXPECT_TRUE(cubit->isLoaded());
}

}  // namespace korvella::test::body_card_test
