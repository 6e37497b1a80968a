#include "features/body/cubit/measurements/body_measurements_cubit.h"

#include "core/clock.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "features/body/domain/measurement_insights.h"
#include "services/body/body_tracking_service_protocol.h"

#include <QColor>
#include <QVariantMap>

#include <algorithm>
#include <array>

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
    constexpr qint64 kMostWeeks = 52;
    // A calendar week runs from Monday 00:00 to the next Monday 00:00 local
    // time, so an entry's week follows from its local date alone: whole
    // weeks between its week's Monday and this week's. (A local date-time
    // gives its date without a zone lookup, which runs at every refresh.)
    const QDate monday = MeasurementInsightsEngine::weekStart(now).date();
    std::array<bool, kMostWeeks> logged{};
    for (const MeasurementEntry &entry : entries) {
        if (!entry.dateAdded.isValid()) continue;
        const QDate day = entry.dateAdded.timeSpec() == Qt::LocalTime ? entry.dateAdded.date()
                                                                      : entry.dateAdded.toLocalTime().date();
        const QDate entryMonday = day.addDays(-(day.dayOfWeek() - 1));
        const qint64 weeksBack = entryMonday.daysTo(monday) / 7;
        if (weeksBack < 0 || weeksBack >= kMostWeeks) continue;
        logged[std::size_t(weeksBack)] = true;
    }
    int weeks = 0;
    while (weeks < kMostWeeks && logged[std::size_t(weeks)]) ++weeks;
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
