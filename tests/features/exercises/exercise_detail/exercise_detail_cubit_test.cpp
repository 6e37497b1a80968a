// The exercise detail holder and the description rules: which exercise is
// shown (looked up again by id; a custom one as given on the sheet), when
// the video shows, the muscle groups in the exercise's order, the debug line.

#include "features/exercises/cubit/exercise_detail/exercise_detail_cubit.h"
#include "features/exercises/cubit/exercise_detail/exercise_detail_host.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "core/json.h"
#include "core/korvella_logger.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <map>

namespace exercise_detail_cubit_test {

using namespace korvella;

std::shared_ptr<ExerciseItem> item(const char *id, const char *name, const char *equipment,
                                   std::vector<std::string> primary, std::vector<std::string> secondary = {}) {
    return std::make_shared<ExerciseItem>(Json{{"name", name},
                                               {"mainEquipment", equipment},
                                               {"primaryMuscles", primary},
                                               {"secondaryMuscles", secondary}},
                                          QString::fromUtf8(id));
}

class Catalogue : public ExerciseServiceProtocol {
public:
    std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &) const override { return nullptr; }
    std::shared_ptr<ExerciseItem> returnSingleExerciseItem(const QString &id) const override {
        auto it = entries.find(id);
        return it == entries.end() ? nullptr : it->second;
    }
    const MeasurementUnit *returnTrackedUnit(ExerciseCounterType) const override { return nullptr; }
    QCoro::Task<void> loadExerciseData(QString) override { co_return; }
    void reset() override {}
    std::map<QString, std::shared_ptr<ExerciseItem>> entries;
};

TEST(ExerciseDescription, ShownExerciseByScreenAndKind) {
    Catalogue catalogue;
    const auto german = item("Bench_Press", "Bankdrücken", "barbell", {"chest"});
    catalogue.entries["Bench_Press"] = german;
    catalogue.entries["c1"] = item("c1", "Stored Custom", "custom_exercise", {"biceps"});
    const auto given = item("Bench_Press", "Bench Press", "barbell", {"chest"});
    const auto custom = item("c1", "Edited Custom", "custom_exercise", {"biceps"});
    const auto unknown = item("Gone", "Gone", "barbell", {"chest"});
    using namespace exercise_description;
    EXPECT_EQ(forDetail(given, catalogue), german);
    EXPECT_EQ(forDescription(given, catalogue), german);
    EXPECT_EQ(forDescription(custom, catalogue), custom);  // as given on the sheet
    EXPECT_EQ(forDetail(unknown, catalogue), unknown);
    EXPECT_EQ(forDescription(unknown, catalogue), unknown);
}

TEST(ExerciseDescription, VideoOnlyForACatalogueExerciseWithAnId) {
    using exercise_description::showsVideo;
    const auto catalogueEntry = item("Bench_Press", "Bench Press", "barbell", {"chest"});
    EXPECT_TRUE(showsVideo(true, catalogueEntry.get()));
    EXPECT_FALSE(showsVideo(false, catalogueEntry.get()));
    EXPECT_FALSE(showsVideo(true, item("c1", "Mine", "custom_exercise", {"chest"}).get()));
    EXPECT_FALSE(showsVideo(true, item("", "No Id", "barbell", {"chest"}).get()));
    EXPECT_FALSE(showsVideo(true, nullptr));
}

TEST(ExerciseDetailCubit, ShowsGroupsInOrderAndLogsItsName) {
    std::vector<QString> lines;
    KorvellaLogger::setSink([&lines](const LogEntry &e) { lines.push_back(e.message); });
    ExerciseDetailCubit cubit(item("Dip", "Dip", "bodyweight", {"triceps", "chest"}, {"shoulders", "no such muscle"}));
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(cubit.primaryGroups(), (QStringList{"triceps", "chest"}));
    EXPECT_EQ(cubit.secondaryGroups(), QStringList{"shoulders"});  // an unreadable name gives no chip
    EXPECT_TRUE(cubit.showsVideo());
    EXPECT_NE(std::find(lines.begin(), lines.end(), QStringLiteral("ExerciseDetailCubit Dip")), lines.end());
    ExerciseDetailCubit custom(item("c1", "Mine", "custom_exercise", {"biceps"}));
    EXPECT_FALSE(custom.showsVideo());
    EXPECT_TRUE(custom.secondaryGroups().isEmpty());
}

// Every rebuild looks the exercise up again and makes a new holder; the one
// before is closed. The sheet's content never shows the video.
TEST(ExerciseDetailHost, EachRebuildMakesAFreshHolderFromTheCatalogue) {
    Catalogue catalogue;
    const auto given = item("Bench_Press", "Bench Press", "barbell", {"chest"});
    ExerciseDetailHost host(given, catalogue);
    QPointer<ExerciseDetailCubit> first = host.detail();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), QStringLiteral("Bench Press"));
    EXPECT_TRUE(first->showsVideo());
    EXPECT_FALSE(host.description()->showsVideo());
    catalogue.entries["Bench_Press"] = item("Bench_Press", "Bankdrücken", "barbell", {"chest"});
    host.rebuild();
    EXPECT_NE(host.detail(), first.data());
    EXPECT_TRUE(!first || first->isClosed());
    EXPECT_EQ(host.detail()->name(), QStringLiteral("Bankdrücken"));
    EXPECT_EQ(host.description()->name(), QStringLiteral("Bankdrücken"));
    EXPECT_EQ(host.builds(), 2);

    const auto custom = item("c1", "Mine", "custom_exercise", {"biceps"});
    ExerciseDetailHost customHost(custom, catalogue);
    EXPECT_FALSE(customHost.detail()->showsVideo());
    EXPECT_EQ(customHost.detail()->name(), QStringLiteral("Mine"));
}

}  // namespace exercise_detail_cubit_test
