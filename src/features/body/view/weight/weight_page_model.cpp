#include "features/body/view/weight/weight_page_model.h"

#include "core/clock.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "features/body/cubit/body_icons.h"
#include "features/body/cubit/weight/body_weight_cubit.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/cubit/weight/weight_hero_model.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "platform/apple/haptics.h"
#include "services/user/user_service.h"
#include "ui/color_shades.h"

#include <unordered_set>

namespace korvella {

namespace {

constexpr char32_t kWeightPageAddIcon = 0xE145;   // Material "add"
constexpr char32_t kWeightPageTuneIcon = 0xE429;  // Material "tune"
const QColor kWeightPageDialogColor{0x1E, 0x21, 0x3E};

std::optional<double> weightPageValueOf(const TrackedValuePtr &entry, UnitSystem unit) { return weightEntryValue(entry, unit); }

}  // namespace

namespace weight_page {

WeightTrendDirection trendDirection(const BodyWeightState &s, UnitSystem unit) {
    if (!s.trendWeeklyRate || !s.goalEntry) return WeightTrendDirection::neutral;
    const std::optional<double> current = s.currentTrend ? s.currentTrend : weightPageValueOf(s.latestEntry, unit);
    const std::optional<double> goal = weightPageValueOf(s.goalEntry, unit);
    if (!current || !goal) return WeightTrendDirection::neutral;
    const bool losing = *s.trendWeeklyRate < -0.05;
    const bool gaining = *s.trendWeeklyRate > 0.05;
    if (*goal < *current) {
        if (losing) return WeightTrendDirection::towardGoal;
        if (gaining) return WeightTrendDirection::awayFromGoal;
        return WeightTrendDirection::neutral;
    }
    if (gaining) return WeightTrendDirection::towardGoal;
    if (losing) return WeightTrendDirection::awayFromGoal;
    return WeightTrendDirection::neutral;
}

double latestRawDelta(const BodyWeightState &s, UnitSystem unit) {
    const auto &entries = s.history.entries();
    if (entries.size() < 2) return 0;
    const auto last = weightPageValueOf(entries[entries.size() - 1], unit);
    const auto before = weightPageValueOf(entries[entries.size() - 2], unit);
    if (!last || !before) return 0;
    return *last - *before;
}

bool showFluctuationTip(const BodyWeightState &s, UnitSystem unit) {
    if (s.history.size() < 3 || !(latestRawDelta(s, unit) > 0.1)) return false;
    const WeightTrendDirection d = trendDirection(s, unit);
    return d == WeightTrendDirection::towardGoal || d == WeightTrendDirection::neutral;
}

std::vector<Section> sections(const BodyWeightState &s, UnitSystem unit, std::size_t filteredTrendCount) {
    std::vector<Section> out;
    const std::size_t n = s.history.size();
    if (n == 0) return out;
    const auto add = [&out](const char *key, int delay) { out.push_back({QLatin1String(key), delay}); };
    add("hero", 0);
    if (n >= 2) {
        add("pills", 100);
        add("chart", 200);
        add("stats", 300);
        // Without the hero's goal strip (no goal yet, or one the hero draws no
        // ring for), the call to action is the way to the goal sheet.
        if (!WeightHeroModel::showsGoalStrip(s, unit)) add("setGoal", 300);
        if (s.isPlateau && s.plateauSpanDays >= 7) add("plateau", 350);
        if (s.lightestWeekday && s.heaviestWeekday) add("weekday", 350);
        if (showFluctuationTip(s, unit)) add("fluctuation", 350);
        if (!s.milestones.empty()) add("milestone", 400);
        if (s.projectedGoalDateText) add("projection", 500);
        if (s.trendWeeklyRate && s.currentTrend) add("prediction", 550);
        if (filteredTrendCount >= 7) add("rateOfChange", 600);
    }
    if (n >= 3) add("journey", 650);
    if (n == 1) {
        add("dayOne", 100);
        add("unlock", 200);
        if (!s.goalEntry) add("setGoal", 300);
    }
    add("timeline", n >= 2 ? 600 : 200);
    return out;
}

}  // namespace weight_page

int WeightSectionListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> WeightSectionListModel::roleNames() const {
    return {{KeyRole, "sectionKey"}, {DelayRole, "delay"}};
}

QVariant WeightSectionListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const auto &row = rows_[std::size_t(index.row())];
    if (role == KeyRole) return row.key;
    if (role == DelayRole) return row.delayMs;
    return {};
}

bool WeightSectionListModel::has(const QString &key) const {
    for (const auto &row : rows_)
        if (row.key == key) return true;
    return false;
}

void WeightSectionListModel::setSections(std::vector<weight_page::Section> next) {
    const int before = count();
    std::unordered_set<QString> keys;
    for (const auto &s : next) keys.insert(s.key);
    for (int i = count() - 1; i >= 0; --i) {
        if (keys.count(rows_[std::size_t(i)].key)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    // The order is fixed, so the kept rows are already in place.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (i < rows_.size() && rows_[i].key == next[i].key) {
            if (rows_[i].delayMs != next[i].delayMs) {
                rows_[i].delayMs = next[i].delayMs;
                Q_EMIT dataChanged(index(int(i)), index(int(i)), {DelayRole});
            }
            continue;
        }
        beginInsertRows({}, int(i), int(i));
        rows_.insert(rows_.begin() + std::ptrdiff_t(i), next[i]);
        endInsertRows();
    }
    if (count() != before) Q_EMIT countChanged();
}

WeightPageModel::WeightPageModel(BodyWeightCubit &cubit, Services services, QObject *parent)
    : QObject(parent),
      cubit_(cubit),
      services_(std::move(services)),
      timeline_(services_.texts),
      chart_(services_.haptics, services_.texts),
      roc_(services_.texts),
      milestone_(services_.texts, services_.actions, services_.pages),
      journey_(services_.texts, services_.actions, services_.pages),
      prediction_(services_.clock, services_.texts, services_.actions) {
    cubit_.listen(this, [this](const BodyWeightState &) { rebuild(); });
    rebuild();
}

WeightPageModel::~WeightPageModel() = default;

UnitSystem WeightPageModel::unitSystem() const {
    const auto user = services_.users.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

bool WeightPageModel::showSpinner() const { return !cubit_.state().isLoaded; }
bool WeightPageModel::showEmpty() const { return cubit_.state().isLoaded && cubit_.state().history.empty(); }
bool WeightPageModel::showSections() const { return cubit_.state().isLoaded && !cubit_.state().history.empty(); }

void WeightPageModel::rebuild() {
    const BodyWeightState &s = cubit_.state();
    const UnitSystem unit = unitSystem();
    const int layoutKey = showSpinner() ? 0 : showEmpty() ? 1 : 2;
    if (layoutKey != layoutKey_) {
        layoutKey_ = layoutKey;
        Q_EMIT layoutChanged();
    }

    const std::vector<TrendPoint> filteredTrend = s.isLoaded ? cubit_.filteredTrendData() : std::vector<TrendPoint>();
    std::vector<weight_page::Section> list =
        showSections() ? weight_page::sections(s, unit, filteredTrend.size()) : std::vector<weight_page::Section>();
    const auto shown = [&list](const char *key) {
        for (const auto &section : list)
            if (section.key == QLatin1String(key)) return true;
        return false;
    };

    const WeightTrendDirection direction = weight_page::trendDirection(s, unit);
    // The section models are fed before the list shows them.
    if (shown("chart")) {
        chart_.setInput({.history = cubit_.filteredHistory(), .trend = filteredTrend, .unitSystem = unit,
                         .targetWeight = s.goalEntry, .direction = direction, .weeklyChange = s.trendWeeklyRate});
    }
    if (shown("rateOfChange")) roc_.setInput(filteredTrend, unit);
    milestone_.setInput(s.milestones, s.currentMilestoneIndex, unit);
    if (shown("journey")) journey_.setInput(s, unit);
    if (s.currentTrend && s.trendWeeklyRate) prediction_.setInput(*s.currentTrend, *s.trendWeeklyRate, unit);

    const AppLocalizations &texts = services_.texts;
    WeightStats stats = showSections() ? WeightStatsModel::compute(s, unit, texts) : WeightStats{};
    WeightInsightTile plateau = WeightStatsModel::plateau(s.plateauSpanDays, texts);
    WeightInsightTile weekday = WeightStatsModel::dayOfWeek(s.lightestWeekday.value_or(0), s.heaviestWeekday.value_or(0), texts);
    WeightInsightTile fluctuation =
        WeightStatsModel::fluctuation(weight_page::latestRawDelta(s, unit), direction, unit, texts);
    WeightInsightTile projection = WeightStatsModel::goalProjection(s.projectedGoalDateText.value_or(QString()), texts);
    if (!(stats == stats_ && plateau == plateau_ && weekday == weekday_ && fluctuation == fluctuation_ &&
          projection == projection_)) {
        stats_ = std::move(stats);
        plateau_ = std::move(plateau);
        weekday_ = std::move(weekday);
        fluctuation_ = std::move(fluctuation);
        projection_ = std::move(projection);
        Q_EMIT tilesChanged();
    }

    const auto user = services_.users.currentUser();
    const UserBodyMetricsPtr metrics = user ? user->bodyMetrics : nullptr;
    const auto &entries = s.history.entries();
    EntryTimelineInput input{.entries = &entries,
                             .trend = &s.trendData,
                             .unitSystem = unit,
                             .note = [metrics](const QString &day) -> std::optional<QString> {
                                 return metrics ? metrics->weightNote(day) : std::nullopt;
                             },
                             .now = services_.clock.now()};
    timeline_.setTimeline(entry_timeline::build(input, texts));
    sections_.setSections(std::move(list));
}

QString WeightPageModel::logWeightText() const { return services_.texts.logWeight(); }
QString WeightPageModel::emptyLine() const { return services_.texts.startTrackingWeight(); }
IconGlyph WeightPageModel::plusIcon() const { return IconFonts::icon(IconStyle::material, kWeightPageAddIcon, 20); }
IconGlyph WeightPageModel::tuneIcon() const { return IconFonts::icon(IconStyle::material, kWeightPageTuneIcon, 22); }
IconGlyph WeightPageModel::scaleIcon() const { return IconFonts::icon(IconStyle::solid, body_icons::weightScale, 56); }
QColor WeightPageModel::accentColor() const { return weight_style::blue; }
QColor WeightPageModel::shadeColor() const { return weight_style::sheet; }
QColor WeightPageModel::settingsButtonColor() const { return ColorShades().lighten(weight_style::sheet, 0.3); }
QColor WeightPageModel::dialogColor() const { return kWeightPageDialogColor; }
QColor WeightPageModel::deleteColor() const { return weight_style::red; }

void WeightPageModel::push(const QString &route) {
    services_.haptics.lightImpact();
    if (!services_.actions) return;
    const auto root = services_.actions->root();
    if (root) root->pushWithoutWaiting(router::RouteValue{route, nullptr, {}}, QStringLiteral("weight page: "));
}

void WeightPageModel::openLogWeight() { push(QStringLiteral("LogWeightRoute")); }
void WeightPageModel::openSetGoal() { push(QStringLiteral("SetWeightGoalRoute")); }
void WeightPageModel::openSettings() { push(QStringLiteral("WeightSettingsRoute")); }

void WeightPageModel::setTimeRange(int range) { cubit_.setTimeRange(range); }

void WeightPageModel::entryOptionsOpened() { services_.haptics.mediumImpact(); }

bool WeightPageModel::saveEdit(int index, const QString &text) {
    const std::optional<double> value = entry_timeline::editedValue(text);
    if (!value) {
        if (!editRefused_) {
            editRefused_ = true;
            Q_EMIT editRefusedChanged();
        }
        return false;
    }
    clearEditRefusal();
    cubit_.editWeightEntry(index, unitSystem(), *value);
    services_.haptics.mediumImpact();
    return true;
}

void WeightPageModel::clearEditRefusal() {
    if (!editRefused_) return;
    editRefused_ = false;
    Q_EMIT editRefusedChanged();
}

void WeightPageModel::deleteEntry(int index) {
    cubit_.deleteWeightEntry(index);
    services_.haptics.mediumImpact();
}

}  // namespace korvella
