#include "features/insights/view/charts/insight_chart_model.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "features/insights/view/charts/insight_chart_palette.h"

#include <exception>

namespace korvella {

QString muscleSharesText(const DataAnalysisServiceProtocol::MuscleShares &shares) {
    QStringList parts;
    for (const auto &[group, share] : shares)
        parts << QString::fromUtf8(toString(group).data()) + QStringLiteral(": ") + QString::number(share);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

InsightChartModel::InsightChartModel(Inputs inputs, Services services, QObject *parent)
    : QObject(parent), inputs_(std::move(inputs)), services_(std::move(services)) {
    if (!services_.random) ownRandom_ = std::make_unique<EntropyRandomSource>();
}

InsightChartModel::~InsightChartModel() = default;

void InsightChartModel::setTextColor(const QColor &color) {
    if (color == textColor_) return;
    textColor_ = color;
    Q_EMIT textColorChanged();
}

void InsightChartModel::viewCreated() {
    // A view made again for this model (after the last one went) loads anew.
    if (viewAlive()) return;
    created_ = true;
    removed_ = false;
    load();
}

void InsightChartModel::viewRemoved() {
    removed_ = true;
    ready_.clear();
}

bool InsightChartModel::reloadsFor(const Inputs &old, const Inputs &next) const {
    return old.sessions != next.sessions;
}

void InsightChartModel::replaceInputs(Inputs next) {
    const bool reload = reloadsFor(inputs_, next);
    inputs_ = std::move(next);
    if (reload && viewAlive()) load();
}

RandomSource &InsightChartModel::random() { return services_.random ? *services_.random : *ownRandom_; }

double InsightChartModel::randomReal(double max) {
    constexpr int kSteps = 1'000'000;
    return max * double(random().nextInt(kSteps)) / kSteps;
}

std::vector<QColor> InsightChartModel::shuffledPalette() {
    const auto &palette = InsightChartPalette::colors();
    std::vector<QColor> out(palette.begin(), palette.end());
    // Fisher-Yates over the injected source.
    for (std::size_t i = out.size(); i > 1; --i) std::swap(out[i - 1], out[random().uniformIndex(i)]);
    return out;
}

void InsightChartModel::markLoaded() {
    if (loaded_) return;
    loaded_ = true;
    Q_EMIT loadedChanged();
}

void InsightChartModel::beginLoad(QString name, std::function<QCoro::Task<Apply>()> compute) {
    const int seq = nextSeq_++;
    runGuarded(this, name, &InsightChartModel::loadFlow, seq, name, std::move(compute));
}

GuardedTask InsightChartModel::loadFlow(int seq, QString name, std::function<QCoro::Task<Apply>()> compute) {
    Apply apply;
    try {
        apply = co_await compute();
    } catch (const std::exception &e) {
        KorvellaLogger::log(name + QStringLiteral(" failed"), EKorvellaLoggerLevels::error, QString::fromUtf8(e.what()));
    }
    if (removed_) co_return;
    // A failed load still takes its place in the order, applying nothing.
    ready_[seq] = apply ? std::move(apply) : Apply([] {});
    QPointer<InsightChartModel> self(this);
    services_.frames->addPostFrameCallback([self] {
        if (self) self->flush();
    });
}

void InsightChartModel::flush() {
    if (!viewAlive()) {
        ready_.clear();
        return;
    }
    while (!ready_.empty() && ready_.begin()->first == nextApply_) {
        Apply apply = std::move(ready_.begin()->second);
        ready_.erase(ready_.begin());
        ++nextApply_;
        apply();
        Q_EMIT loadFinished();
    }
}

}  // namespace korvella
