#include "features/body/view/weight/weight_share_cards.h"

#include "core/date_pattern_formatter.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args_body.h"

#include <cmath>

namespace korvella {

using namespace weight_style;

namespace {

const QColor kDim(255, 255, 255, 26);
const QColor kStatus(255, 255, 255, 179);
constexpr char32_t kFlag = 0xE153;
constexpr char32_t kShare = 0xE80D;
constexpr char32_t kTimeline = 0xE922;  // timeline

const QString kMilestoneRoute = QStringLiteral("WeightMilestoneShareRoute");
const QString kJourneyRoute = QStringLiteral("WeightJourneyShareRoute");

// The share pages are routes of the app's root router, above the body page
// whose weight tab holds the cards.
std::shared_ptr<router::RouteActions> rootActions(const std::shared_ptr<router::RouteActions> &actions) {
    std::shared_ptr<router::RouteActions> root = actions->root();
    return root ? root : actions;
}



}  // namespace

MilestoneCard computeMilestoneCard(const std::vector<WeightMilestone> &milestones, int currentIndex,
                                   UnitSystem unitSystem, const AppLocalizations &texts) {
    MilestoneCard c;
    if (milestones.empty()) return c;
    c.visible = true;
    const int n = int(milestones.size());
    c.currentIndex = currentIndex >= 0 && currentIndex < n ? currentIndex : n - 1;
    const WeightMilestone &current = milestones[std::size_t(c.currentIndex)];
    int reached = 0;
    for (const auto &m : milestones) reached += m.isReached ? 1 : 0;
    c.title = texts.milestone() + QLatin1Char(' ') + QString::number(c.currentIndex + 1) + QLatin1Char(' ') +
              texts.of() + QLatin1Char(' ') + QString::number(n);
    c.showEstimate = current.estimatedDate.has_value() && current.estimatedDate->isValid();
    if (c.showEstimate)
        c.estimateText = QStringLiteral("est. ") + formatDateWithPattern(*current.estimatedDate, QStringLiteral("MMM d"));
    c.showShare = reached > 0;
    for (int i = 0; i < n; ++i)
        c.segments.push_back(milestones[std::size_t(i)].isReached ? green : i == c.currentIndex ? blue : kDim);
    const double progress = current.progress();
    c.progress = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    c.percentText = QString::number(qint64(std::round(c.progress * 100))) + QLatin1Char('%');
    if (current.isReached) {
        c.statusText = texts.milestoneComplete();
        c.statusColor = green;
    } else {
        const double remaining = current.remaining();
        c.statusText = (std::isfinite(remaining) ? oneDecimal(remaining) : QStringLiteral("--")) + QLatin1Char(' ') +
                       unitLabel(unitSystem) + QLatin1Char(' ') + texts.remaining().toLower();
        c.statusColor = kStatus;
    }
    c.countText = QString::number(reached) + QLatin1Char('/') + QString::number(n);
    return c;
}

JourneyCard computeJourneyCard(const BodyWeightState &state, UnitSystem unitSystem, const AppLocalizations &texts) {
    JourneyCard c;
    const auto &history = state.history.entries();
    if (history.size() < 3) return c;
    const std::optional<double> start = weightEntryValue(history.front(), unitSystem);
    std::optional<double> end = state.currentTrend;
    if (end && !std::isfinite(*end)) end.reset();
    if (!end) end = weightEntryValue(history.back(), unitSystem);
    if (!start || !end || !history.front() || !history.back()) return c;
    c.visible = true;
    c.change = *end - *start;
    const qint64 ms = history.front()->dateAdded.dateTime().msecsTo(history.back()->dateAdded.dateTime());
    c.days = int(ms / 86'400'000);
    c.title = texts.yourJourney();
    c.detail = signedOneDecimal(c.change, true) + QLatin1Char(' ') +
               unitLabel(unitSystem) + QStringLiteral(" in ") + QString::number(c.days) + QStringLiteral(" days \u00B7 ") +
               QString::number(history.size()) + QStringLiteral(" entries");
    return c;
}

MilestoneCardModel::MilestoneCardModel(const AppLocalizations &texts, std::shared_ptr<router::RouteActions> actions,
                                       const router::PageRegistry &pages, QObject *parent)
    : QObject(parent), texts_(texts), actions_(std::move(actions)), pages_(pages) {}

void MilestoneCardModel::setInput(std::vector<WeightMilestone> milestones, int currentIndex, UnitSystem unitSystem) {
    milestones_ = std::move(milestones);
    unitSystem_ = unitSystem;
    card_ = computeMilestoneCard(milestones_, currentIndex, unitSystem, texts_);
    Q_EMIT changed();
}

bool MilestoneCardModel::shareEnabled() const { return card_.showShare && actions_ && pages_.has(kMilestoneRoute); }

QVariantList MilestoneCardModel::segments() const {
    QVariantList out;
    for (const QColor &c : card_.segments) out.push_back(c);
    return out;
}

IconGlyph MilestoneCardModel::flagIcon() const { return IconFonts::icon(IconStyle::material, kFlag, 18); }
IconGlyph MilestoneCardModel::shareIcon() const { return IconFonts::icon(IconStyle::material, kShare, 18); }

void MilestoneCardModel::share() {
    if (!shareEnabled()) return;
    rootActions(actions_)->pushWithoutWaiting(router::makeRoute(router::WeightMilestoneShareRouteArgs{
                                     .milestones = milestones_, .currentIndex = card_.currentIndex,
                                     .unitSystem = unitSystem_}),
                                 QStringLiteral("milestone share push"));
}

JourneyCardModel::JourneyCardModel(const AppLocalizations &texts, std::shared_ptr<router::RouteActions> actions,
                                   const router::PageRegistry &pages, QObject *parent)
    : QObject(parent), texts_(texts), actions_(std::move(actions)), pages_(pages) {}

void JourneyCardModel::setInput(BodyWeightState state, UnitSystem unitSystem) {
    state_ = std::move(state);
    unitSystem_ = unitSystem;
    card_ = computeJourneyCard(state_, unitSystem, texts_);
    Q_EMIT changed();
}

bool JourneyCardModel::enabled() const { return card_.visible && actions_ && pages_.has(kJourneyRoute); }

IconGlyph JourneyCardModel::timelineIcon() const { return IconFonts::icon(IconStyle::material, kTimeline, 20); }
IconGlyph JourneyCardModel::shareIcon() const { return IconFonts::icon(IconStyle::material, kShare, 18); }

void JourneyCardModel::open() {
    if (!enabled()) return;
    rootActions(actions_)->pushWithoutWaiting(
        router::makeRoute(router::WeightJourneyShareRouteArgs{.state = state_, .unitSystem = unitSystem_}),
        QStringLiteral("journey share push"));
}

}  // namespace korvella
