#include "features/body/cubit/measurements/body_measurements_cubit.h"

#include "core/clock.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "features/body/domain/measurement_insights.h"
#include "services/body/body_tracking_service_protocol.h"

#include <QColor>
#include <QVariantMap>

#include <algorithm>

namespace korvella {

BodyMeasurementsCubit::BodyMeasurementsCubit(BodyTrackingServiceProtocol &service, UserServiceProtocol &users,
                                             Options options, QObject *parent)
    : Cubit(BodyMeasurementsState{}, parent), service_(service), users_(users), options_(options) {
    subscription_ = connect(&service_, &BodyTrackingServiceProtocol::changed, this,
                            [this](const QString &) { refresh(); }, Qt::DirectConnection);
    onLanguageChange([this] {
        if (state().isLoaded) refresh();
    });
    runGuarded(this, QStringLiteral("BodyMeasurementsCubit.init"), &BodyMeasurementsCubit::init);
}

BodyMeasurementsCubit::~BodyMeasurementsCubit() { disconnect(subscription_); }

Clock &BodyMeasurementsCubit::clock() const { return options_.clock ? *options_.clock : appClock(); }

UnitSystem BodyMeasurementsCubit::unitSystem() const {
    const auto user = users_.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

GuardedTask BodyMeasurementsCubit::init() {
    if (!service_.isDataLoaded()) co_await service_.loadData();
    refresh();
}

void BodyMeasurementsCubit::onClose() { disconnect(subscription_); }

int BodyMeasurementsCubit::streakWeeks(const std::vector<MeasurementEntry> &entries, const QDateTime &now) {
    if (entries.empty()) return 0;
    const QDate monday = MeasurementInsightsEngine::weekStart(now).date();
    int weeks = 0;
    for (int n = 0; n < 52; ++n) {
        const QDateTime start(monday.addDays(-7 * n), QTime(0, 0));
        const QDateTime end(monday.addDays(-7 * n + 7), QTime(0, 0));
        const bool logged = std::any_of(entries.begin(), entries.end(), [&](const MeasurementEntry &e) {
            return e.dateAdded >= start && e.dateAdded < end;
        });
        if (!logged) break;
        ++weeks;
    }
    return weeks;
}

std::vector<MeasurementCardData> BodyMeasurementsCubit::cardsFor(const BodyTrackingServiceProtocol &service,
                                                                UnitSystem unitSystem, const QDateTime &now) {
    const BodyTrackingPreferences &preferences = service.preferences();
    std::vector<MeasurementCardData> cards;
    for (BodyMeasurementType type : preferences.orderedMeasurements()) {
        std::vector<MeasurementEntry> entries = service.entriesForType(type);
        MeasurementCardData card;
        card.type = type;
        if (!entries.empty()) card.latest = entries[0];
        if (entries.size() >= 2) {
            card.change = entries[0].displayValue(unitSystem) - entries[1].displayValue(unitSystem);
        }
        card.streakWeeks = streakWeeks(entries, now);
        if (entries.size() > 10) entries.resize(10);
        card.history = std::move(entries);
        card.goal = preferences.goalForType(type);
        cards.push_back(std::move(card));
    }
    return cards;
}

void BodyMeasurementsCubit::refresh() {
    if (isClosed()) return;
    const UnitSystem units = unitSystem();
    const QDateTime now = clock().now();
    BodyMeasurementsState next;
    next.isLoaded = true;
    next.hasSetupMeasurements = service_.hasSetupMeasurements();
    next.trackedTypes = service_.preferences().orderedMeasurements();
    next.cards = cardsFor(service_, units, now);
    next.insights = MeasurementInsightsEngine::generate(next.cards, units, now);
    next.expandedType = state().expandedType;
    // The rows follow the unit system too, which the state does not hold.
    cards_.setCards(next.cards, units);
    emit(std::move(next));
}

QCoro::Task<void> BodyMeasurementsCubit::logMeasurement(BodyMeasurementType type, double value) {
    MeasurementEntry entry = MeasurementEntry::create(type, unitSystem(), value);
    entry.dateAdded = clock().now();
    BodyTrackingServiceProtocol *service = &service_;
    co_await service->addMeasurement(std::move(entry));
}

QCoro::Task<void> BodyMeasurementsCubit::setGoal(BodyMeasurementType type, std::optional<double> goal) {
    const BodyTrackingPreferences &preferences = service_.preferences();
    std::vector<std::pair<QString, double>> goals = preferences.measurementGoals;
    const QString key = BodyMeasurementTypeExtension::storedKey(type);
    const auto held = std::find_if(goals.begin(), goals.end(), [&](const auto &g) { return g.first == key; });
    if (!goal) {
        if (held != goals.end()) goals.erase(held);
    } else if (held != goals.end()) {
        held->second = *goal;
    } else {
        goals.emplace_back(key, *goal);
    }
    BodyTrackingPreferences next = preferences.copyWith(std::nullopt, std::move(goals));
    BodyTrackingServiceProtocol *service = &service_;
    co_await service->savePreferences(std::move(next));
}

QCoro::Task<void> BodyMeasurementsCubit::toggleTracking(BodyMeasurementType type) {
    const BodyTrackingPreferences &preferences = service_.preferences();
    std::vector<BodyMeasurementType> tracked = preferences.trackedMeasurements;
    const auto held = std::find(tracked.begin(), tracked.end(), type);
    if (held != tracked.end()) {
        tracked.erase(held);
    } else {
        tracked.push_back(type);
    }
    BodyTrackingPreferences next = preferences.copyWith(std::move(tracked));
    BodyTrackingServiceProtocol *service = &service_;
    co_await service->savePreferences(std::move(next));
}

void BodyMeasurementsCubit::toggleExpanded(BodyMeasurementType type) {
    BodyMeasurementsState next = state();
    next.expandedType = state().expandedType == type ? std::nullopt : std::optional<BodyMeasurementType>(type);
    emit(std::move(next));
}

QStringList BodyMeasurementsCubit::typeKeys(const std::vector<BodyMeasurementType> &types) {
    QStringList keys;
    for (BodyMeasurementType type : types) keys << BodyMeasurementTypeExtension::storedKey(type);
    return keys;
}

QString BodyMeasurementsCubit::expandedKey(const BodyMeasurementsState &s) {
    return s.expandedType ? BodyMeasurementTypeExtension::storedKey(*s.expandedType) : QString();
}

QVariantList BodyMeasurementsCubit::insightRows(const BodyMeasurementsState &s) {
    QVariantList rows;
    for (const MeasurementInsight &insight : s.insights) {
        rows.append(QVariantMap{{QStringLiteral("title"), insight.title},
                                {QStringLiteral("message"), insight.message},
                                {QStringLiteral("icon"), QString(QChar(char16_t(insight.icon)))},
                                {QStringLiteral("color"), QColor::fromRgba(insight.color)}});
    }
    return rows;
}

}  // namespace korvella
