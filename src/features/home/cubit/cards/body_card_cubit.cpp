#include "features/home/cubit/cards/body_card_cubit.h"

#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/home/cubit/home_cubit.h"
#include "l10n/translations.h"
#include "platform/device/documents_folder.h"
#include "services/body/body_tracking_service_protocol.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

bool sameValue(const std::shared_ptr<TrackedValue> &a, const std::shared_ptr<TrackedValue> &b) {
    if (!a || !b) return !a && !b;
    return a == b || *a == *b;
}

QString oneDecimal(double v) { return QString::number(std::abs(v), 'f', 1); }

}  // namespace

bool BodyHomeCardState::operator==(const BodyHomeCardState &o) const {
    return sameValue(latestWeight, o.latestWeight) && sameValue(previousWeight, o.previousWeight) &&
           sameValue(goalWeight, o.goalWeight) && trendValue == o.trendValue && weightChange == o.weightChange &&
           goalProgress == o.goalProgress && remainingToGoal == o.remainingToGoal &&
           weightEntryCount == o.weightEntryCount && latestMeasurements == o.latestMeasurements &&
           latestPhotoPath == o.latestPhotoPath && recentPhotoPaths == o.recentPhotoPaths &&
           photoCount == o.photoCount && hasData == o.hasData && isLoaded == o.isLoaded;
}

BodyHomeCardCubit::BodyHomeCardCubit(Services services, QObject *parent)
    : Cubit<BodyHomeCardState>(BodyHomeCardState{}, parent), services_(std::move(services)) {
    userListener_ = connect(&services_.users, &UserServiceProtocol::changed, this, [this] { updateData(); });
    bodyListener_ =
        connect(&services_.bodyTracking, &BodyTrackingServiceProtocol::changed, this, [this] { updateData(); });
    if (services_.frame) {
        KorvellaLogger::log(QStringLiteral("BodyCard build"));
        frameListener_ = connect(services_.frame, &HomeCubit::sectionOpenChanged, this,
                                 [] { KorvellaLogger::log(QStringLiteral("BodyCard build")); });
    }
    runGuarded(this, QStringLiteral("BodyHomeCardCubit.initAndLoad"), &BodyHomeCardCubit::initAndLoad);
}

BodyHomeCardCubit::~BodyHomeCardCubit() = default;

void BodyHomeCardCubit::onClose() {
    disconnect(userListener_);
    disconnect(bodyListener_);
    disconnect(frameListener_);
}

GuardedTask BodyHomeCardCubit::initAndLoad() {
    if (!services_.bodyTracking.isDataLoaded()) {
        try {
            co_await services_.bodyTracking.loadData();
        } catch (const std::exception &error) {
            // The spinner stays until a later notification.
            KorvellaLogger::log(QStringLiteral("The body card's load failed"), EKorvellaLoggerLevels::warning,
                                QString::fromUtf8(error.what()));
            co_return;
        }
    }
    updateData();
}

UnitSystem BodyHomeCardCubit::unitSystem() const {
    const auto user = services_.users.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

void BodyHomeCardCubit::updateData() {
    if (isClosed()) return;
    const UnitSystem unit = unitSystem();
    const auto user = services_.users.currentUser();
    const UserBodyMetricsPtr metrics = user ? user->bodyMetrics : nullptr;
    static const std::vector<TrackedValuePtr> kNone;
    const std::vector<TrackedValuePtr> &history = metrics ? metrics->weightHistory : kNone;

    BodyHomeCardState s;
    if (!history.empty())
        s.latestWeight = history.back();
    else if (metrics && metrics->weight && metrics->weight->measurement.has_value())
        s.latestWeight = metrics->weight;
    if (history.size() >= 2) s.previousWeight = history[history.size() - 2];
    s.goalWeight = metrics ? metrics->targetWeight : nullptr;

    const std::vector<TrendPoint> trend = WeightTrendCalculator::compute(history, unit);
    if (trend.size() >= 3) {
        s.trendValue = trend.back().trend;
        s.weightChange = trend.back().trend - trend[trend.size() - 2].trend;
    } else if (history.size() >= 2) {
        const auto latest = s.latestWeight ? s.latestWeight->returnValue(unit) : std::nullopt;
        const auto previous = s.previousWeight ? s.previousWeight->returnValue(unit) : std::nullopt;
        if (latest && previous) s.weightChange = *latest - *previous;
    }

    if (s.goalWeight && !history.empty()) {
        std::optional<double> current = s.trendValue;
        if (!current && s.latestWeight) current = s.latestWeight->returnValue(unit);
        const std::optional<double> goal = s.goalWeight->returnValue(unit);
        const std::optional<double> start = history.front() ? history.front()->returnValue(unit) : std::nullopt;
        if (current.has_value() && goal.has_value() && start.has_value()) {
            const double remaining = std::abs(current.value_or(0) - goal.value_or(0));
            const double total = std::abs(start.value_or(0) - goal.value_or(0));
            s.remainingToGoal = remaining;
            if (total > 0) s.goalProgress = std::clamp((total - remaining) / total, 0.0, 1.0);
        }
    }

    s.weightEntryCount = !history.empty() ? int(history.size()) : (s.latestWeight ? 1 : 0);
    s.latestMeasurements = services_.bodyTracking.latestMeasurements();

    const std::vector<ProgressPhoto> &photos = services_.bodyTracking.photos();
    if (!photos.empty()) s.latestPhotoPath = photos.front().localPath;
    for (std::size_t i = 0; i < photos.size() && i < 3; ++i)
        if (!photos[i].localPath.isEmpty()) s.recentPhotoPaths.append(photos[i].localPath);
    s.photoCount = int(photos.size());

    bool anyMeasurement = false;
    for (const auto &[type, entry] : s.latestMeasurements) anyMeasurement = anyMeasurement || entry.has_value();
    s.hasData = s.latestWeight != nullptr || anyMeasurement || !photos.empty();
    s.isLoaded = true;
    emit(std::move(s));
}

void BodyHomeCardCubit::stateChanged(const BodyHomeCardState &, const BodyHomeCardState &) { recheckPhotos(); }

void BodyHomeCardCubit::recheckPhotos() {
    QVariantList tiles;
    if (services_.documents) {
        for (const QString &path : state().recentPhotoPaths)
            if (const std::optional<QString> file = services_.documents->progressPhotoFile(path))
                tiles.append(QUrl::fromLocalFile(*file));
    }
    if (tiles == photoTiles_) return;
    photoTiles_ = std::move(tiles);
    Q_EMIT photoTilesChanged();
}

QString BodyHomeCardCubit::unitText() const {
    return unitSystem() == UnitSystem::metric ? QStringLiteral("kg") : QStringLiteral("lb");
}

QString BodyHomeCardCubit::bannerLabelFor(const BodyHomeCardState &s) const {
    const AppLocalizations &l = Translations();
    return (s.trendValue ? l.trendWeight() : l.currentWeightShort()).toUpper();
}

QString BodyHomeCardCubit::weightTextFor(const BodyHomeCardState &s) const {
    std::optional<double> v = s.trendValue;
    if (!v && s.latestWeight) v = s.latestWeight->returnValue(unitSystem());
    return v ? weightNumberFormatter().format(*v) : QStringLiteral("--");
}

bool BodyHomeCardCubit::showChangePillFor(const BodyHomeCardState &s) {
    // A difference of two weights that reads 0.05 may lie a rounding error
    // above it: it shows no pill either.
    return s.weightChange && std::abs(*s.weightChange) > 0.05 + 1e-9;
}

IconGlyph BodyHomeCardCubit::changeIconFor(const BodyHomeCardState &s) {
    const bool down = s.weightChange && *s.weightChange < 0;
    return IconFonts::icon(IconStyle::material, down ? icons::trendingDown : icons::trendingUp, 12);
}

QString BodyHomeCardCubit::changeTextFor(const BodyHomeCardState &s) const {
    if (!s.weightChange) return {};
    return oneDecimal(*s.weightChange) + QLatin1Char(' ') + unitText();
}

QString BodyHomeCardCubit::scaleTextFor(const BodyHomeCardState &s) const {
    if (!s.trendValue || !s.latestWeight) return {};
    const std::optional<QString> text = s.latestWeight->returnString(unitSystem());
    if (!text) return {};
    return Translations().scaleWeight() + QStringLiteral(": ") + *text;
}

bool BodyHomeCardCubit::showGoalRingFor(const BodyHomeCardState &s) { return s.goalWeight && s.goalProgress; }

QString BodyHomeCardCubit::goalPercentTextFor(const BodyHomeCardState &s) {
    return QString::number(std::lround(s.goalProgress.value_or(0) * 100)) + QLatin1Char('%');
}

QString BodyHomeCardCubit::goalTextFor(const BodyHomeCardState &s) const {
    if (!s.goalWeight) return {};
    return Translations().goal() + QStringLiteral(": ") + s.goalWeight->returnString(unitSystem()).value_or(QString());
}

QString BodyHomeCardCubit::remainingTextFor(const BodyHomeCardState &s) const {
    if (!s.remainingToGoal) return {};
    return oneDecimal(*s.remainingToGoal) + QLatin1Char(' ') + unitText() + QLatin1Char(' ') +
           Translations().remaining().toLower();
}

QString BodyHomeCardCubit::entryLabelFor(const BodyHomeCardState &s) {
    return s.weightEntryCount == 1 ? Translations().entry() : Translations().entries();
}

QVariantList BodyHomeCardCubit::measurementChipsFor(const BodyHomeCardState &s) const {
    QVariantList chips;
    const UnitSystem unit = unitSystem();
    for (const auto &[type, entry] : s.latestMeasurements) {
        if (!entry) continue;
        const QColor colour = BodyMeasurementTypeExtension::regionColor(type);
        QColor border = colour;
        border.setAlphaF(0.2f);
        chips.append(QVariantMap{{QStringLiteral("name"), BodyMeasurementTypeExtension::translatedName(type)},
                                 {QStringLiteral("value"), entry->displayString(unit)},
                                 {QStringLiteral("colour"), colour},
                                 {QStringLiteral("border"), border}});
        if (chips.size() == 3) break;
    }
    return chips;
}

QString BodyHomeCardCubit::photoCountTextFor(const BodyHomeCardState &s) {
    if (s.photoCount <= 3) return {};
    return QString::number(s.photoCount) + QLatin1Char(' ') + Translations().photos().toLower();
}

QVariantList BodyHomeCardCubit::placeholderChips() {
    return {QStringLiteral("placeholderChest"), QStringLiteral("placeholderWaist"), QStringLiteral("placeholderArms")};
}

QVariantList BodyHomeCardCubit::placeholderPhotos() {
    const auto tile = [](const QString &labelKey, char32_t icon) {
        return QVariantMap{{QStringLiteral("labelKey"), labelKey},
                           {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, icon, 20))}};
    };
    return {tile(QStringLiteral("placeholderFront"), icons::personOutline),
            tile(QStringLiteral("placeholderSide"), icons::accessibility),
            tile(QStringLiteral("placeholderBack"), icons::personOutline)};
}

}  // namespace korvella
