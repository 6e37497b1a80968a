#pragma once

// The insight charts' tests: the data analysis service on fake stores (in
// Berlin, on a fake clock), frames drawn by hand, a scripted random source,
// and sessions whose rebuilt workouts hold exercises of chosen equipment or
// muscles.

#include "services/data_analysis/analysis_fixture.h"

#include "features/insights/view/charts/insight_chart_model.h"
#include "support/event_loop.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <iterator>
#include <memory>
#include <stdexcept>

namespace korvella::test {

// Answers every pick with 0 and counts the picks.
class ZeroRandom : public RandomSource {
public:
    std::size_t uniformIndex(std::size_t) override {
        ++picks;
        return 0;
    }
    bool coin() override { return false; }
    double nextDouble() override { return 0; }
    int picks = 0;
};

// Goes round a fixed list of draws: placeholders with slices of their own
// sizes, for pictures.
class CyclingRandom : public RandomSource {
public:
    std::size_t uniformIndex(std::size_t n) override {
        if (n == 0) throw std::invalid_argument("nothing to pick from");
        return next_++ % n;
    }
    bool coin() override { return next_++ % 2 == 0; }
    double nextDouble() override {
        static constexpr double kDraws[] = {0.62, 0.18, 0.41, 0.85, 0.3, 0.71, 0.05, 0.5};
        return kDraws[next_++ % std::size(kDraws)];
    }

private:
    std::size_t next_ = 0;
};

class InsightChartsTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        make();
    }
    using Sessions = InsightChartModel::SessionsPtr;

    WorkoutSessionItemPtr sessionWith(const QString &id, std::vector<WorkoutItemPtr> items) {
        generator.workouts[id] = workoutOf(std::move(items));
        return sessionOf(id, time.now());
    }
    WorkoutExercisePtr equipment(const QString &name) {
        return exerciseOf(&catalogue, QStringLiteral("e"), {QStringLiteral("chest")}, {}, name);
    }
    WorkoutExercisePtr muscles(QStringList primary) {
        return exerciseOf(&catalogue, QStringLiteral("e"), std::move(primary), {}, QStringLiteral("barbell"));
    }
    // One session with `count` exercises of each named equipment, in order.
    Sessions equipmentSessions(std::vector<std::pair<QString, int>> counts) {
        std::vector<WorkoutItemPtr> items;
        for (const auto &[name, n] : counts)
            for (int i = 0; i < n; ++i) items.push_back(equipment(name));
        return list({sessionWith(QStringLiteral("s%1").arg(++made), std::move(items))});
    }
    static Sessions list(DataAnalysisServiceProtocol::SessionList sessions) {
        return std::make_shared<const DataAnalysisServiceProtocol::SessionList>(std::move(sessions));
    }
    InsightChartModel::Services chartServices() {
        InsightChartModel::Services s;
        s.dataAnalysis = service.get();
        s.generator = &generator;
        s.frames = &frames;
        s.random = randomSource;
        s.currentUser = [this] { return user.user; };
        s.unitSystem = [this] { return units; };
        return s;
    }
    QString key() const { return ChartRange::ofPreset(ChartRangePreset::week).cacheKey(time.now()); }
    // The view made, the frame drawn: the first result applied.
    template <typename M>
    std::unique_ptr<M> loaded(InsightChartModel::Inputs inputs) {
        auto m = std::make_unique<M>(std::move(inputs), chartServices());
        m->viewCreated();
        drainEventLoop();
        frames.drawFrame();
        return m;
    }

    FakeRecordTexts texts;
    ManualFrames frames;
    ZeroRandom draws;
    RandomSource *randomSource = &draws;
    UnitSystem units = UnitSystem::metric;
    int made = 0;
};

}  // namespace korvella::test
