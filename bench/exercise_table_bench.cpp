// One recompute of the exercise table for a keystroke (a query, a muscle and
// an equipment filter set) over the shipped English catalogue, and over
// 3,000 entries (the catalogue repeated under new keys). The search texts
// are prepared once per catalogue revision, so a keystroke normalises only
// the query.

#include "platform/apple/haptics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "features/exercises/cubit/exercise_table/exercise_table_catalogue.h"
#include "features/exercises/cubit/exercise_table/exercise_table_cubit.h"
#include "features/exercises/cubit/exercise_table/exercise_table_navigator.h"
#include "services/workout_plan/exercise_asset_source.h"
#include "services/workout_plan/exercise_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

namespace {

using namespace korvella;

class BenchCatalogue : public ExerciseTableCatalogue {
public:
    const List &allExercises() const override { return all; }
    const List &customExercises() const override { return custom; }
    std::uint64_t revision() const override { return rev; }
    ChangeNotifier &changes() override { return notifier; }
    List all;
    List custom;
    std::uint64_t rev = 1;
    ChangeNotifier notifier;
};

class NoNavigation : public ExerciseTableNavigatorProtocol {
public:
    void openCustomExerciseEditor(std::shared_ptr<ExerciseItem>) override {}
    void openExerciseDetail(std::shared_ptr<ExerciseItem>) override {}
    void openWorkoutContent() override {}
    void openEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet>, std::shared_ptr<WorkoutSessionItem>) override {}
    void openExerciseTableFilter() override {}
    void openAddCustomExerciseOptions() override {}
};

ExerciseTableCatalogue::List shippedEntries() {
    QFile file(ResourceAssetSource::resourcePath(QStringLiteral("en")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ExerciseService::buildCatalogueEntries(ExerciseService::decodeCatalogue(file.readAll()));
}

// `fresh`: the revision rises before every keystroke, so every entry's search
// text is rebuilt, as a table without the prepared texts would.
void keystrokes(benchmark::State &state, bool fresh) {
    const auto shipped = shippedEntries();
    if (shipped.empty()) {
        state.SkipWithError("the English catalogue is not in the resources");
        return;
    }
    BenchCatalogue catalogue;
    const std::size_t wanted = state.range(0) == 0 ? shipped.size() : std::size_t(state.range(0));
    for (std::size_t i = 0; catalogue.all.size() < wanted; ++i) {
        auto copy = std::make_shared<ExerciseItem>(*shipped[i % shipped.size()]);
        if (i >= shipped.size()) copy->id += QStringLiteral("_%1").arg(i / shipped.size());
        catalogue.all.push_back(std::move(copy));
    }
    NoNavigation navigation;
    RecordingHaptics haptics;
    ExerciseTableCubit cubit(catalogue, navigation, std::make_shared<ExercisePageParams>(), SplitCategory::chest,
                             &haptics);
    cubit.updateEquipmentFilter({UserEquipment::create(Json{{"equipment_id", "dumbbell"}})});
    const QString queries[] = {QStringLiteral("press"), QStringLiteral("pres")};
    int n = 0;
    for (auto _ : state) {
        if (fresh) ++catalogue.rev;
        cubit.setSearchQuery(queries[n++ % 2]);
        benchmark::DoNotOptimize(cubit.state().filteredExercises.size());
    }
    state.counters["entries"] = double(catalogue.all.size());
    state.counters["rows"] = double(cubit.state().filteredExercises.size());
}
void BM_TableKeystroke(benchmark::State &state) { keystrokes(state, false); }
void BM_TableKeystrokeRebuildingTexts(benchmark::State &state) { keystrokes(state, true); }

// 0: the shipped catalogue as it is.
BENCHMARK(BM_TableKeystrokeRebuildingTexts)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableKeystroke)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
