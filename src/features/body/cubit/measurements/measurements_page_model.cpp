#include "features/body/cubit/measurements/measurements_page_model.h"

#include "core/clock.h"
#include "core/date_pattern_formatter.h"
#include "core/number_formatters.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "navigation/route_args_body.h"
#include "platform/apple/haptics.h"
#include "features/body/cubit/body_icons.h"
#include "ui/icons/icon_fonts.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace measurements_page {

qint64 daysSinceLastLog(const QDateTime &date, const QDateTime &now) { return date.msecsTo(now) / 86400000; }

QString lastLoggedText(const QDateTime &date, const QDateTime &now, const AppLocalizations &texts) {
    const qint64 d = daysSinceLastLog(date, now);
    if (d <= 0) return texts.loggedToday();
    if (d == 1) return texts.loggedYesterday();
    if (d <= 6) return texts.loggedDaysAgo(d);
    return texts.loggedOnDate(formatDateWithPattern(date, QStringLiteral("MMM d")));
}

QString regionName(BodyRegion region, const AppLocalizations &texts) {
    switch (region) {
    case BodyRegion::upperBody: return texts.upperBody();
    case BodyRegion::core: return texts.core();
    case BodyRegion::lowerBody: return texts.lowerBody();
    case BodyRegion::composition: return texts.composition();
    }
    return {};
}

QColor regionColor(BodyRegion region) {
    switch (region) {
    case BodyRegion::upperBody: return QColor(0x4A, 0x90, 0xD9);
    case BodyRegion::core: return QColor(0x4A, 0xD9, 0xA0);
    case BodyRegion::lowerBody: return QColor(0x9B, 0x59, 0xB6);
    case BodyRegion::composition: return QColor(0xE6, 0x7E, 0x22);
    }
    return {};
}

std::vector<Preset> presets(const AppLocalizations &texts) {
    using T = BodyMeasurementType;
    const auto names = [](const std::vector<T> &types) {
        QStringList out;
        for (T t : types) out << BodyMeasurementTypeExtension::translatedName(t);
        return out.join(QStringLiteral(", "));
    };
    const std::vector<T> muscle{T::chest, T::biceps, T::shoulders, T::thighs};
    const std::vector<T> fat{T::waist, T::hips, T::chest, T::thighs};
    const std::vector<T> full{T::chest, T::waist, T::hips, T::biceps, T::thighs, T::shoulders, T::neck, T::calves, T::forearms};
    return {
        {texts.muscleBuilding(), names(muscle), body_icons::dumbbell, QColor(0x34, 0x98, 0xDB), muscle},
        {texts.fatLoss(), names(fat), body_icons::weightScale, QColor(0x4A, 0xD9, 0xA0), fat},
        {texts.fullBody(), texts.allMajorMeasurements(), body_icons::infinity, QColor(0x9B, 0x59, 0xB6), full},
    };
}

namespace {

QString regionKey(BodyRegion region) {
    const std::string_view name = EnumTraits<BodyRegion>::names[std::size_t(region)];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QVariantMap heroMap(const MeasurementsHero &h, const AppLocalizations &texts) {
    QVariantList regions;
    for (BodyRegion r : h.regions)
        regions.append(QVariantMap{{QStringLiteral("name"), regionName(r, texts)}, {QStringLiteral("color"), regionColor(r)}});
    return {
        {QStringLiteral("label"), texts.measurements().toUpper()},
        {QStringLiteral("logged"), h.logged},
        {QStringLiteral("totalText"), texts.n_of_total_tracked(h.total)},
        {QStringLiteral("regions"), regions},
        {QStringLiteral("silhouetteOpacity"), h.silhouetteOpacity},
        {QStringLiteral("hasMover"), h.mover.has_value()},
        {QStringLiteral("moverText"), h.moverText},
        {QStringLiteral("moverFalling"), h.moverFalling},
        {QStringLiteral("showFirstMeasurement"), h.showFirstMeasurement},
        {QStringLiteral("firstMeasurementText"), texts.logFirstMeasurement()},
        {QStringLiteral("showCompare"), h.showCompare},
        {QStringLiteral("compareText"), texts.compareDates()},
        {QStringLiteral("showShare"), h.showShare},
        {QStringLiteral("shareText"), texts.shareProgress()},
        {QStringLiteral("showLastLogged"), h.showLastLogged},
        {QStringLiteral("lastLoggedText"), h.lastLoggedText},
        {QStringLiteral("timeToMeasure"), h.timeToMeasure},
        {QStringLiteral("timeToMeasureText"), texts.timeToMeasure()},
    };
}

}  // namespace

std::vector<BodyRow> bodyRows(const BodyMeasurementsState &state, UnitSystem unitSystem, const QDateTime &now,
                              const AppLocalizations &texts) {
    std::vector<BodyRow> rows;
    const MeasurementsHero hero = MeasurementsHero::compute(state.cards, unitSystem, now, texts);
    rows.push_back({QStringLiteral("hero"), QStringLiteral("hero"), 0, heroMap(hero, texts)});
    int step = 1;
    for (std::size_t i = 0; i < state.insights.size(); ++i, ++step) {
        const MeasurementInsight &insight = state.insights[i];
        rows.push_back({QStringLiteral("insight"), QStringLiteral("insight%1").arg(i), step * 80,
                        QVariantMap{{QStringLiteral("title"), insight.title},
                                    {QStringLiteral("message"), insight.message},
                                    {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, insight.icon, 18))},
                                    {QStringLiteral("color"), QColor::fromRgba(insight.color)}}});
    }
    for (BodyRegion region : EnumTraits<BodyRegion>::values) {
        bool header = false;
        for (const MeasurementCardData &card : state.cards) {
            if (BodyMeasurementTypeExtension::region(card.type) != region) continue;
            if (!header) {
                header = true;
                rows.push_back({QStringLiteral("header"), regionKey(region), (step++) * 80,
                                QVariantMap{{QStringLiteral("name"), regionName(region, texts)},
                                            {QStringLiteral("color"), regionColor(region)}}});
            }
            const bool expanded = state.expandedType == card.type;
            const MeasurementCardView view = MeasurementCardView::compute(card, unitSystem, expanded, now, texts);
            rows.push_back({QStringLiteral("card"), view.typeKey, (step++) * 80, view.toMap()});
        }
    }
    return rows;
}

}  // namespace measurements_page

MeasurementsHero MeasurementsHero::compute(const std::vector<MeasurementCardData> &cards, UnitSystem unitSystem,
                                           const QDateTime &now, const AppLocalizations &texts) {
    MeasurementsHero h;
    h.total = int(cards.size());
    double biggest = 0;
    for (const MeasurementCardData &card : cards) {
        const BodyRegion region = BodyMeasurementTypeExtension::region(card.type);
        if (std::find(h.regions.begin(), h.regions.end(), region) == h.regions.end()) h.regions.push_back(region);
        if (!card.latest) continue;
        ++h.logged;
        if (!h.lastDate || card.latest->dateAdded > *h.lastDate) h.lastDate = card.latest->dateAdded;
        if (card.change && std::abs(*card.change) > biggest) {
            biggest = std::abs(*card.change);
            h.mover = card.type;
            h.moverChange = *card.change;
        }
    }
    h.silhouetteOpacity = h.logged > 0 ? 0.2 : 0.12;
    if (h.mover) {
        h.moverFalling = h.moverChange < 0;
        h.moverText = BodyMeasurementTypeExtension::translatedName(*h.mover) + QLatin1Char(' ') +
                      (h.moverChange > 0 ? QStringLiteral("+") : QString()) +
                      measurement_card::oneDecimal(h.moverChange) + QLatin1Char(' ') +
                      measurement_card::unitLabel(*h.mover, unitSystem);
    }
    h.showFirstMeasurement = !h.mover && h.logged == 0;
    h.showCompare = h.logged >= 2;
    h.showShare = h.logged >= 1;
    h.showLastLogged = h.lastDate.has_value();
    if (h.lastDate) {
        h.lastLoggedText = measurements_page::lastLoggedText(*h.lastDate, now, texts);
        h.timeToMeasure = measurements_page::daysSinceLastLog(*h.lastDate, now) >= 7;
    }
    return h;
}

// --- MeasurementsBodyModel ---------------------------------------------------------------------

int MeasurementsBodyModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> MeasurementsBodyModel::roleNames() const {
    return {{KindRole, "kind"}, {KeyRole, "key"}, {DelayRole, "delay"}, {DataRole, "entry"}};
}

QVariant MeasurementsBodyModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const auto &row = rows_[std::size_t(index.row())];
    switch (role) {
    case KindRole: return row.kind;
    case KeyRole: return row.key;
    case DelayRole: return row.delayMs;
    case DataRole: return row.data;
    default: return {};
    }
}

void MeasurementsBodyModel::setRows(std::vector<measurements_page::BodyRow> rows) {
    const bool sameShape = rows.size() == rows_.size() &&
                           std::equal(rows.begin(), rows.end(), rows_.begin(), [](const auto &a, const auto &b) {
                               return a.kind == b.kind && a.key == b.key;
                           });
    if (!sameShape) {
        const int before = count();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (count() != before) Q_EMIT countChanged();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i]) continue;
        rows_[i] = std::move(rows[i]);
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

// --- MeasurementsPageModel ---------------------------------------------------------------------

MeasurementsPageModel::MeasurementsPageModel(BodyMeasurementsCubit &cubit, UserServiceProtocol &users, Services services,
                                             QObject *parent)
    : QObject(parent), cubit_(cubit), users_(users), services_(std::move(services)) {
    cubit_.listen(this, [this](const BodyMeasurementsState &) { refresh(); });
    refresh();
}

MeasurementsPageModel::~MeasurementsPageModel() = default;

Clock &MeasurementsPageModel::clock() const { return services_.clock ? *services_.clock : appClock(); }

UnitSystem MeasurementsPageModel::unitSystem() const {
    const auto user = users_.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

void MeasurementsPageModel::refresh() {
    const AppLocalizations &texts = Translations();
    const BodyMeasurementsState &state = cubit_.state();
    if (state.isLoaded && !state.cards.empty()) {
        body_.setRows(measurements_page::bodyRows(state, unitSystem(), clock().now(), texts));
        hero_ = body_.rows().front().data;
    } else {
        body_.setRows({});
        hero_.clear();
    }
    Q_EMIT changed();
}

QString MeasurementsPageModel::mainButtonText() const {
    const AppLocalizations &texts = Translations();
    return showBody() ? texts.logMeasurement() : texts.selectMeasurements();
}

bool MeasurementsPageModel::mainButtonEnabled() const { return showBody() ? has(QStringLiteral("LogMeasurementRoute")) : settingsEnabled(); }

QVariantList MeasurementsPageModel::presets() const {
    QVariantList out;
    for (const auto &p : measurements_page::presets(Translations()))
        out.append(QVariantMap{{QStringLiteral("title"), p.title},
                               {QStringLiteral("subtitle"), p.subtitle},
                               {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::solid, p.icon, 18))},
                               {QStringLiteral("color"), p.color}});
    return out;
}

void MeasurementsPageModel::mainAction() {
    if (showBody()) openLog();
    else openSettings();
}

void MeasurementsPageModel::openLog() {
    if (!has(QStringLiteral("LogMeasurementRoute")) || !services_.push) return;
    if (services_.haptics) services_.haptics->lightImpact();
    services_.push(router::makeRoute(router::LogMeasurementRouteArgs{
        .trackedTypes = cubit_.state().trackedTypes, .preselectedType = std::nullopt, .measurementsCubit = &cubit_}));
}

void MeasurementsPageModel::openLogFor(const QString &typeKey) {
    const auto type = BodyMeasurementTypeExtension::fromStoredKey(typeKey);
    if (!type || !has(QStringLiteral("LogMeasurementRoute")) || !services_.push) return;
    if (services_.haptics) services_.haptics->lightImpact();
    services_.push(router::makeRoute(router::LogMeasurementRouteArgs{
        .trackedTypes = cubit_.state().trackedTypes, .preselectedType = *type, .measurementsCubit = &cubit_}));
}

void MeasurementsPageModel::openSettings() {
    if (!settingsEnabled() || !services_.push) return;
    services_.push(router::makeRoute(router::MeasurementSettingsRouteArgs{.measurementsCubit = &cubit_}));
}

void MeasurementsPageModel::toggleExpanded(const QString &typeKey) {
    if (const auto type = BodyMeasurementTypeExtension::fromStoredKey(typeKey)) cubit_.toggleExpanded(*type);
}

void MeasurementsPageModel::compareDates() {
    if (!compareEnabled() || !services_.push) return;
    services_.push(router::makeRoute(
        router::MeasurementDateComparisonRouteArgs{.cards = cubit_.state().cards, .unitSystem = unitSystem()}));
}

void MeasurementsPageModel::shareProgress() {
    if (!shareEnabled() || !services_.push) return;
    services_.push(router::makeRoute(
        router::MeasurementShareJourneyRouteArgs{.cards = cubit_.state().cards, .unitSystem = unitSystem()}));
}

void MeasurementsPageModel::openChart(const QString &typeKey) {
    const auto type = BodyMeasurementTypeExtension::fromStoredKey(typeKey);
    if (!type || !chartEnabled() || !services_.push) return;
    for (const MeasurementCardData &card : cubit_.state().cards) {
        if (card.type != *type) continue;
        services_.push(router::makeRoute(router::FullRouteMeasurementChartRouteArgs{.data = card, .unitSystem = unitSystem()}));
        return;
    }
}

void MeasurementsPageModel::selectPreset(int index) {
    const auto all = measurements_page::presets(Translations());
    if (index < 0 || index >= int(all.size())) return;
    if (services_.haptics) services_.haptics->mediumImpact();
    for (BodyMeasurementType type : all[std::size_t(index)].types) runDetached(cubit_.toggleTracking(type));
}

bool MeasurementsPageModel::saveGoal(const QString &typeKey, const QString &text) {
    const auto type = BodyMeasurementTypeExtension::fromStoredKey(typeKey);
    const std::optional<double> value = parseTypedDecimal(text);
    if (!type || !value || *value <= 0) return false;
    runDetached(cubit_.setGoal(*type, *value));
    return true;
}

void MeasurementsPageModel::removeGoal(const QString &typeKey) {
    if (const auto type = BodyMeasurementTypeExtension::fromStoredKey(typeKey)) runDetached(cubit_.setGoal(*type, std::nullopt));
}

}  // namespace korvella
