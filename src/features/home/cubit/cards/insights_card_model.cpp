#include "features/home/cubit/cards/insights_card_model.h"

#include "core/clock.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "features/home/cubit/home_cubit.h"
#include "l10n/translations.h"

namespace korvella {

namespace {

const QColor kDarkNavy(0x1E, 0x21, 0x3E);

}  // namespace

InsightsCardModel::InsightsCardModel(Services services, QObject *parent)
    : QObject(parent), services_(std::move(services)) {
    services_.cubit.listen(this, [this](const InsightsHomeCardState &state) { rebuild(state); });
    if (services_.home) {
        QObject::connect(services_.home, &HomeCubit::sectionOpenChanged, this, [this] { traceFrame(); });
    }
    traceFrame();
    rebuild(services_.cubit.state());
}

QColor InsightsCardModel::panelColor() const {
    if (!type_ || !services_.chartCards) return QColor(Qt::transparent);
    return services_.chartCards->backgroundColorOf(*type_);
}

QColor InsightsCardModel::boxColor() const {
    return type_ ? ColorBrightness::lighten(panelColor(), 0.1) : QColor(Qt::transparent);
}

QColor InsightsCardModel::seeMoreColor() const {
    return type_ == ChartType::mainEquipmentUsed ? kDarkNavy : QColor(Qt::white);
}

QString InsightsCardModel::seeMoreText() { return Translations().see_more_insights(); }

void InsightsCardModel::traceFrame() { KorvellaLogger::log(QStringLiteral("InsightsCard build")); }

void InsightsCardModel::rebuild(const InsightsHomeCardState &state) {
    QObject *former = card_.model;
    card_ = {};
    request_.reset();
    type_.reset();
    if (state.charts && !state.charts->empty()) {
        type_ = state.charts->front();
        const QDateTime now = services_.clock.now().toLocalTime();
        const ChartRange week = ChartRange::ofPreset(ChartRangePreset::week);
        const ChartDateRange range = week.resolve(now);
        const DataAnalysisServiceProtocol::SessionList noSessions;
        const DataAnalysisServiceProtocol::DayLogList noDayLogs;
        ChartSessions sessions = sessionsInside(state.workoutSessions ? *state.workoutSessions : noSessions, range);
        ChartDayLogs dayLogs = dayLogsInside(state.nutritionDayLogs ? *state.nutritionDayLogs : noDayLogs, range);
        ChartCardRequest request;
        request.chartType = *type_;
        request.chartRange = week;
        request.workoutSessions = std::move(sessions);
        request.nutritionDayLogs = std::move(dayLogs);
        request.cacheKey = week.cacheKey(now);
        request.compact = true;
        request_ = request;
        if (services_.chartCards) card_ = services_.chartCards->makeChartCard(request, this);
    }
    ++serial_;
    Q_EMIT contentChanged();
    if (former) former->deleteLater();
}

InsightsCardHolder::InsightsCardHolder(Services services, QObject *parent)
    : QObject(parent), services_(services) {}

InsightsCardHolder::~InsightsCardHolder() {
    delete model_;
    close();
}

InsightsCardModel *InsightsCardHolder::model() {
    if (!model_ && !closed_ && services_.dataAnalysis) {
        cubit_ = std::make_unique<InsightsHomeCardCubit>(*services_.dataAnalysis);
        model_ = new InsightsCardModel({.cubit = *cubit_,
                                        .clock = services_.clock ? *services_.clock : appClock(),
                                        .chartCards = services_.chartCards,
                                        .home = services_.home},
                                       this);
    }
    return model_;
}

void InsightsCardHolder::close() {
    closed_ = true;
    if (cubit_) cubit_->close();
}

}  // namespace korvella
