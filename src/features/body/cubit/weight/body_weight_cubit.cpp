#include "features/body/cubit/weight/body_weight_cubit.h"

#include "core/korvella_logger.h"
#include "domain/user/korvella_user.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/user/user_service.h"

#include <cmath>
#include <cstdlib>
#include <exception>

namespace korvella {

namespace {

constexpr qint64 kImportGapMs = 3600LL * 1000;

bool isMassEntry(const TrackedValuePtr &entry) {
    return entry && entry->measurement && entry->measurement->unit().type() == UnitType::mass;
}

}  // namespace

BodyWeightCubit::BodyWeightCubit(BodyWeightServices services, QObject *parent)
    : Cubit(BodyWeightState{}, parent),
      services_(services),
      pills_(services.haptics, [this](WeightTimeRange range) { setTimeRange(range); }) {
    deliveredHero_ = hero();
    listener_ = connect(&services_.users, &UserServiceProtocol::changed, this, [this] {
        ++revision_;
        refresh();
    });
    followLanguage(&BodyWeightCubit::hero, &BodyWeightCubit::heroChanged);
    refresh();
    runGuarded(this, QStringLiteral("BodyWeightCubit._checkHealthKit"), &BodyWeightCubit::checkHealthKit);
}

BodyWeightCubit::~BodyWeightCubit() = default;

void BodyWeightCubit::onClose() { disconnect(listener_); }

void BodyWeightCubit::refresh() {
    if (isClosed()) return;
    const std::shared_ptr<KorvellaUser> user = services_.users.currentUser();
    if (!user || !user->bodyMetrics) return;  // no user document yet: the page keeps its spinner
    // Before the user's document is read (the page opened at start-up) the
    // user in memory is a stand-in: seeding its history and saving it would
    // write over the stored document.
    if (!services_.users.isLocalUserDataLoaded() && !services_.users.isServerUserDataLoaded()) return;
    unitSystem_ = user->unitSystem();
    WeightRefreshResult result = computeBodyWeightState({
        .metrics = user->bodyMetrics,
        .unitSystem = unitSystem_,
        .keptRange = state().timeRange,
        .revision = revision_,
        .now = services_.clock.now(),
        .locale = QString(),
    });
    if (result.seeded) services_.users.saveUserInDatabase();
    emit(std::move(result.state));
    // A refresh that changed no figure still moves the ranges with the clock.
    refreshFilteredViews();
}

void BodyWeightCubit::setTimeRange(WeightTimeRange range) {
    if (isClosed()) return;
    emit(state().copyWith({.timeRange = range}));
}

void BodyWeightCubit::setTimeRange(int range) {
    if (range < 0 || range >= int(EnumTraits<WeightTimeRange>::values.size())) return;
    setTimeRange(EnumTraits<WeightTimeRange>::values[std::size_t(range)]);
}

std::vector<TrackedValuePtr> BodyWeightCubit::filteredHistory() const {
    return filterWeightHistory(state().history.entries(), state().timeRange, services_.clock.now());
}

std::vector<TrendPoint> BodyWeightCubit::filteredTrendData() const {
    return filterTrendPoints(state().trendData, state().timeRange, services_.clock.now());
}

void BodyWeightCubit::refreshFilteredViews() {
    filteredHistory_.setEntries(filteredHistory(), state().history.entries(), unitSystem_);
    filteredTrend_.setPoints(filteredTrendData());
}

void BodyWeightCubit::editWeightEntry(int index, bool metric, double value) {
    editWeightEntry(index, metric ? UnitSystem::metric : UnitSystem::imperial, value);
}

void BodyWeightCubit::editWeightEntry(int index, UnitSystem unitSystem, double value) {
    const std::shared_ptr<KorvellaUser> user = services_.users.currentUser();
    if (!user || !user->bodyMetrics || !std::isfinite(value)) return;
    std::vector<TrackedValuePtr> &history = user->bodyMetrics->weightHistory;
    if (index < 0 || std::size_t(index) >= history.size()) return;
    TrackedValuePtr &entry = history[std::size_t(index)];
    if (!entry) return;
    if (unitSystem == UnitSystem::metric) entry->measurement.emplace(value, UnitKilograms::instance());
    else entry->measurement.emplace(value, UnitPounds::instance());
    if (std::size_t(index) == history.size() - 1) user->bodyMetrics->weight = entry;
    saveAndNotify();
}

void BodyWeightCubit::deleteWeightEntry(int index) {
    const std::shared_ptr<KorvellaUser> user = services_.users.currentUser();
    if (!user || !user->bodyMetrics) return;
    UserBodyMetrics &metrics = *user->bodyMetrics;
    std::vector<TrackedValuePtr> &history = metrics.weightHistory;
    if (index < 0 || std::size_t(index) >= history.size()) return;
    history.erase(history.begin() + index);
    if (!history.empty()) {
        metrics.weight = history.back();
    } else if (metrics.weight) {
        // The last entry went: the current weight goes with it, or the
        // refresh would put it straight back as the first entry. A new
        // object, as the old one may be the deleted entry itself.
        auto cleared = std::make_shared<TrackedValue>(*metrics.weight);
        cleared->measurement.reset();
        metrics.weight = cleared;
    }
    saveAndNotify();
}

void BodyWeightCubit::saveAndNotify() {
    services_.users.saveUserInDatabase();
    services_.users.notify();
}

GuardedTask BodyWeightCubit::checkHealthKit() {
    try {
        const std::optional<bool> enabled = services_.prefs.getBool(healthSyncKey);
        if (enabled && !*enabled) co_return;
        const TrackedValuePtr sample = co_await services_.health.getRecentWeight();
        if (!sample || !isMassEntry(sample) || !std::isfinite(sample->measurement->value)) co_return;
        const QDateTime sampleDate = sample->dateAdded.dateTime();
        if (!sampleDate.isValid()) co_return;
        // Read only now: an entry logged while the store answered counts.
        const std::shared_ptr<KorvellaUser> user = services_.users.currentUser();
        if (!user || !user->bodyMetrics) co_return;
        std::vector<TrackedValuePtr> &history = user->bodyMetrics->weightHistory;
        const qint64 sampleMs = sampleDate.toMSecsSinceEpoch();
        if (!history.empty()) {
            const TrackedValuePtr &last = history.back();
            if (!last) co_return;
            const QDateTime lastDate = last->dateAdded.dateTime();
            if (!lastDate.isValid() || sampleMs <= lastDate.toMSecsSinceEpoch() + kImportGapMs) co_return;
        }
        for (const TrackedValuePtr &entry : history) {
            if (!entry) continue;
            const QDateTime date = entry->dateAdded.dateTime();
            if (!date.isValid()) continue;
            const qint64 minutes = (sampleMs - date.toMSecsSinceEpoch()) / 60000;  // truncated toward zero
            if (std::llabs(minutes) < 60) co_return;
        }
        history.push_back(sample);
        user->bodyMetrics->weight = sample;
        saveAndNotify();
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("[BodyWeightCubit._checkHealthKit] ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::verbose);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[BodyWeightCubit._checkHealthKit] unknown error"),
                            EKorvellaLoggerLevels::verbose);
    }
}

void BodyWeightCubit::stateChanged(const BodyWeightState &before, const BodyWeightState &after) {
    const bool unitChanged = deliveredUnitSystem_ != unitSystem_;
    deliveredUnitSystem_ = unitSystem_;
    if (unitChanged) {
        // The entries' values read in the new unit.
        Q_EMIT latestEntryChanged();
        Q_EMIT startEntryChanged();
        Q_EMIT goalEntryChanged();
        Q_EMIT unitSystemChanged();
    }
    if (unitChanged || !(before.history == after.history)) Q_EMIT historyChanged();
    if (unitChanged || !(before.trendData == after.trendData)) Q_EMIT trendDataChanged();
    const WeightHero next = hero();
    if (!(next == deliveredHero_)) {
        deliveredHero_ = next;
        Q_EMIT heroChanged();
    }
    if (!(before.timeRange == after.timeRange)) refreshFilteredViews();
}

WeightHero BodyWeightCubit::hero() const { return WeightHeroModel::compute(state(), unitSystem_, Translations()); }

QVariant BodyWeightCubit::entryVariant(const TrackedValuePtr &entry) const {
    if (!entry) return {};
    QVariantMap map;
    const std::optional<double> value = weightEntryValue(entry, unitSystem_);
    map.insert(QStringLiteral("value"), value ? QVariant(*value) : QVariant());
    map.insert(QStringLiteral("text"), entry->returnString(unitSystem_).value_or(QString()));
    map.insert(QStringLiteral("date"), entry->dateAdded.dateTime());
    return map;
}

QVariant BodyWeightCubit::numberVariant(const std::optional<double> &value) {
    return value && std::isfinite(*value) ? QVariant(*value) : QVariant();
}

QVariantList BodyWeightCubit::history() const {
    QVariantList list;
    const auto &entries = state().history.entries();
    list.reserve(qsizetype(entries.size()));
    for (const TrackedValuePtr &entry : entries) list.push_back(entryVariant(entry));
    return list;
}

QVariantList BodyWeightCubit::trendData() const {
    QVariantList list;
    list.reserve(qsizetype(state().trendData.size()));
    for (const TrendPoint &p : state().trendData) {
        list.push_back(QVariantMap{{QStringLiteral("date"), p.date},
                                   {QStringLiteral("raw"), p.raw},
                                   {QStringLiteral("trend"), p.trend}});
    }
    return list;
}

QVariantList BodyWeightCubit::milestonesVariant(const BodyWeightState &s) const {
    QVariantList list;
    for (const WeightMilestone &m : s.milestones) {
        list.push_back(QVariantMap{{QStringLiteral("fromWeight"), m.fromWeight},
                                   {QStringLiteral("toWeight"), m.toWeight},
                                   {QStringLiteral("currentWeight"), m.currentWeight},
                                   {QStringLiteral("estimatedDate"), m.estimatedDate ? QVariant(*m.estimatedDate) : QVariant()},
                                   {QStringLiteral("isReached"), m.isReached},
                                   {QStringLiteral("progress"), m.progress()}});
    }
    return list;
}

}  // namespace korvella
