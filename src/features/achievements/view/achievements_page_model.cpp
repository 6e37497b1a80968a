#include "features/achievements/view/achievements_page_model.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "domain/gamification/rank_presentation.h"
#include "features/achievements/view/achievements_tokens.h"
#include "features/achievements/view/compact_number.h"
#include "features/achievements/view/reset_confirmation_model.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "services/gamification/gamification_migration_service.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

using RankTools = AchievementsPageModel::RankTools;

constexpr char32_t kGear = 0xF013;
constexpr char32_t kFlame = 0xF06D;

const QString kCancel = QStringLiteral("cancel");
const QString kRecalculate = QStringLiteral("recalculate");
const QString kReset = QStringLiteral("reset");

void logError(const QString &what) {
    KorvellaLogger::log(QStringLiteral("[AchievementsPage] ") + what, EKorvellaLoggerLevels::error,
                        describeCurrentException());
}

void alertIfShown(const RankTools &tools, const std::shared_ptr<bool> &shown, const QString &title,
                  const QString &message) {
    if (*shown && tools.alert) tools.alert->showAlert(title, message);
}

// The overlay is dismissed however the tool ends.
struct OverlayShown {
    explicit OverlayShown(ProgressOverlayProtocol *o) : overlay(o) {
        if (overlay) overlay->show(ProgressOverlayStyle::loading, Translations().loading());
    }
    ~OverlayShown() {
        if (overlay) overlay->dismiss();
    }
    OverlayShown(const OverlayShown &) = delete;
    OverlayShown &operator=(const OverlayShown &) = delete;
    ProgressOverlayProtocol *overlay;
};

QCoro::Task<void> performReset(RankTools tools, std::shared_ptr<bool> shown) {
    OverlayShown overlay(tools.overlay);
    bool failed = false;
    try {
        co_await tools.resetRanking();
        tools.resetStreakCounters();
    } catch (...) {
        logError(QStringLiteral("the rank reset failed"));
        failed = true;
    }
    if (failed) {
        alertIfShown(tools, shown, Translations().error(), Translations().alertFailedResetRank());
    } else {
        alertIfShown(tools, shown, Translations().alertRankResetComplete(), Translations().alertRankAndXpReset());
    }
}

QCoro::Task<void> recalculate(RankTools tools, std::shared_ptr<bool> shown) {
    OverlayShown overlay(tools.overlay);
    bool failed = false;
    std::optional<MigrationResult> result;
    try {
        if (!tools.historyComplete()) {
            alertIfShown(tools, shown, Translations().alertPleaseWait(), Translations().alertWorkoutHistoryLoading());
            co_return;
        }
        result = co_await tools.recalculateFromHistory();
        co_await tools.recountStreak();
    } catch (...) {
        logError(QStringLiteral("the rank recalculation failed"));
        failed = true;
    }
    if (failed || !result) {
        alertIfShown(tools, shown, Translations().error(), Translations().alertFailedRecalculateRank());
        co_return;
    }
    const std::string_view rank = toString(result->newRank);
    alertIfShown(tools, shown, Translations().alertRankRecalculated(),
                 QString::fromLatin1(rank.data(), qsizetype(rank.size())) + QStringLiteral(" \u2022 XP: ") +
                     QString::number(result->xpAwarded));
}

QCoro::Task<void> confirmReset(RankTools tools, std::shared_ptr<bool> shown) {
    AdaptiveDialogPresenterProtocol *dialogs = tools.dialogs ? tools.dialogs() : nullptr;
    if (!dialogs) co_return;
    auto confirmation = std::make_unique<ResetConfirmationModel>();
    AdaptiveDialogRequest request;
    request.title = Translations().resetRankAndXpTitle();
    request.message = Translations().resetRankAndXpContent();
    request.content =
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/view/ResetConfirmationContent.qml"));
    request.contentProperties.insert(QStringLiteral("confirmation"), QVariant::fromValue(confirmation.get()));
    request.contentProperties.insert(QStringLiteral("message"), request.message);
    request.actions = {
        AdaptiveDialogAction{.label = Translations().cancel(), .value = kCancel},
        AdaptiveDialogAction{.label = Translations().resetAction(), .value = kReset, .isDestructive = true,
                             .isEnabled = false},
    };
    const std::optional<QString> answer = co_await dialogs->showAdaptiveDialog(std::move(request));
    // The dialog refuses a disabled action; the field's rule is checked once more.
    if (answer == kReset && confirmation->resetEnabled() && *shown) co_await performReset(tools, shown);
}

QCoro::Task<void> rankToolsDialog(RankTools tools, std::shared_ptr<bool> shown) {
    AdaptiveDialogPresenterProtocol *dialogs = tools.dialogs ? tools.dialogs() : nullptr;
    if (!dialogs) {
        KorvellaLogger::log(QStringLiteral("[AchievementsPage] no dialog presenter for the rank tools"),
                            EKorvellaLoggerLevels::warning);
        co_return;
    }
    AdaptiveDialogRequest request;
    request.title = Translations().rankAndXpTitle();
    request.message = Translations().rankAndXpDialogContent();
    request.actions = {
        AdaptiveDialogAction{.label = Translations().cancel(), .value = kCancel},
        AdaptiveDialogAction{.label = Translations().recalculateButton(), .value = kRecalculate},
        AdaptiveDialogAction{.label = Translations().resetRankButton(), .value = kReset, .isDestructive = true},
    };
    const std::optional<QString> answer = co_await dialogs->showAdaptiveDialog(std::move(request));
    if (!*shown) co_return;
    if (answer == kRecalculate) co_await recalculate(tools, shown);
    else if (answer == kReset) co_await confirmReset(tools, shown);
}

}  // namespace

AchievementsPageModel::RankTools AchievementsPageModel::rankToolsOver(GamificationService &gamification,
                                                                      ExerciseLogService &logs, UserService &users,
                                                                      SharedPrefs &prefs, Clock &clock) {
    QPointer<GamificationService> g(&gamification);
    QPointer<ExerciseLogService> l(&logs);
    RankTools tools;
    tools.resetRanking = [g]() -> QCoro::Task<void> {
        if (!g) throw std::runtime_error("the gamification service is gone");
        co_await g->resetRanking();
    };
    tools.resetStreakCounters = [l] {
        if (l) l->resetKorvellaCounts();
    };
    tools.historyComplete = [&users, l] { return l && historyCompleteForAward(users, *l); };
    tools.recalculateFromHistory = [&users, l, &prefs, &clock]() -> QCoro::Task<MigrationResult> {
        if (!l) throw std::runtime_error("the exercise log service is gone");
        GamificationMigrationService migration(users, *l, prefs, clock);
        co_return co_await migration.recalculateFromHistory();
    };
    tools.recountStreak = [l, &clock]() -> QCoro::Task<void> {
        if (!l) throw std::runtime_error("the exercise log service is gone");
        const QDateTime start = clock.now().addDays(-156 * 7);
        co_await l->calculateKorvellaCount(start);
    };
    return tools;
}

AchievementsPageModel::AchievementsPageModel(AchievementsCubit &cubit, RankTools tools, QObject *parent)
    : QObject(parent), cubit_(cubit), tools_(std::move(tools)) {
    follow(cubit_.state());
    cubit_.listen(this, [this](const AchievementsState &state) { follow(state); });
}

AchievementsPageModel::~AchievementsPageModel() { *shown_ = false; }

void AchievementsPageModel::follow(const AchievementsState &s) {
    rankCard_.setInputs(RankProgressInputs{.rank = s.currentRank,
                                           .totalXp = s.totalXp,
                                           .progress = s.rankProgress,
                                           .xpToNextRank = s.xpToNextRank});
    xpCard_.setInputs(XpBreakdownInputs{.totalXp = s.totalXp, .weeklyXp = s.weeklyXp, .previousWeeksXp = s.previousWeeksXp});
    gallery_.setInputs(BadgeCatalogueInputs{.unlockedBadgeIds = s.unlockedBadgeIds,
                                            .totalXp = s.totalXp,
                                            .currentStreak = s.currentStreak,
                                            .totalWorkouts = s.totalWorkouts});
    Q_EMIT heroChanged();
}

QString AchievementsPageModel::title() { return Translations().yourGymRankTitle(); }
IconGlyph AchievementsPageModel::settingsIcon() { return IconFonts::icon(IconStyle::solid, kGear, 18); }
QColor AchievementsPageModel::settingsColour() { return withOpacity(Qt::white, 0.7); }
QString AchievementsPageModel::totalXpText() const {
    return formatCompactNumber(cubit_.state().totalXp) + QStringLiteral(" XP");
}
QString AchievementsPageModel::startPillText() { return Translations().startTrainingToEarnXp(); }
IconGlyph AchievementsPageModel::flameIcon() { return IconFonts::icon(IconStyle::solid, kFlame, 14); }
double AchievementsPageModel::ringProgress() const {
    const double p = cubit_.state().rankProgress;
    return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 0.0;
}
QColor AchievementsPageModel::firstColour() const {
    return RankPresentation::colourOf(RankPresentation::rankGradient(cubit_.state().currentRank).first);
}
QColor AchievementsPageModel::secondColour() const {
    return RankPresentation::colourOf(RankPresentation::rankGradient(cubit_.state().currentRank).second);
}
QUrl AchievementsPageModel::rankPicture() const { return RankPresentation::rankPictureUrl(cubit_.state().currentRank); }
QString AchievementsPageModel::rankBadgeText() const {
    return RankPresentation::rankDisplayNameUpper(cubit_.state().currentRank);
}
QString AchievementsPageModel::xpToNextText() const {
    return Translations().xpToNextRankLabel(formatCompactNumber(cubit_.state().xpToNextRank));
}
QUrl AchievementsPageModel::boltPicture() { return QUrl(QStringLiteral("qrc:/assets/achievements/xp_bolt.webp")); }
int AchievementsPageModel::shineMs() { return RankPresentation::kShineCycleMs; }

void AchievementsPageModel::openRankTools() {
    runDetached([tools = tools_, shown = shown_] { return rankToolsDialog(tools, shown); },
                QStringLiteral("AchievementsPage.rankTools"));
}

QCoro::Task<void> AchievementsPageModel::showRankTools() { return rankToolsDialog(tools_, shown_); }
QCoro::Task<void> AchievementsPageModel::confirmResetRank() { return confirmReset(tools_, shown_); }
QCoro::Task<void> AchievementsPageModel::performRankReset() { return performReset(tools_, shown_); }
QCoro::Task<void> AchievementsPageModel::recalculateRank() { return recalculate(tools_, shown_); }

}  // namespace korvella
