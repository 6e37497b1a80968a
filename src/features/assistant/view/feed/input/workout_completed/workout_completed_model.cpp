#include "features/assistant/view/feed/input/workout_completed/workout_completed_model.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/display_helpers.h"
#include "core/korvella_logger.h"
#include "core/locale_helpers.h"
#include "core/number_formatters.h"
#include "core/random_source.h"
#include "core/temporary_files.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "features/assistant/view/feed/input/workout_completed/weight_comparison.h"
#include "features/assistant/view/feed/input/workout_completed/workout_celebrations_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/cloud_functions.h"
#include "ui/item_capture.h"
#include "ui/personal_record_bar_content.h"
#include "ui/progress_overlay_protocol.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/share/share_helper.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <algorithm>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcGamification, "workout_completed/gamification")
Q_LOGGING_CATEGORY(lcShareCard, "assistant/workout_completed/share_card")
Q_LOGGING_CATEGORY(lcShareAll, "assistant/workout_completed/share_all_cards")
Q_LOGGING_CATEGORY(lcComparison, "assistant/workout_completed/weight_comparison")

const QString kPictureFunction = QStringLiteral("liftedWeightImageFlow");
constexpr std::chrono::milliseconds kPictureCallTimeout{70000};
constexpr int kRecordExercisesShown = 3;
constexpr int kTilesPerGroup = 4;

QStringList tileNames(const std::vector<SplitCategory> &categories) {
    QStringList out;
    for (SplitCategory c : categories) {
        if (out.size() == kTilesPerGroup) break;
        out << QString::fromLatin1(toString(c).data(), qsizetype(toString(c).size()));
    }
    return out;
}

bool holdsCustom(const std::vector<SplitCategory> &categories) {
    return std::ranges::find(categories, SplitCategory::custom) != categories.end();
}

}  // namespace

WorkoutCompletedModel::WorkoutCompletedModel(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session,
                                             Services services, QObject *parent)
    : QObject(parent), workout_(std::move(workout)), session_(std::move(session)), services_(std::move(services)),
      confetti_(std::make_unique<ConfettiSchedule>(services_.scheduler)) {
    requiredHaptics(services_.haptics, "WorkoutCompletedModel");
    if (!services_.random) {
        ownRandom_ = std::make_unique<EntropyRandomSource>();
        services_.random = ownRandom_.get();
    }
    if (!services_.network) {
        ownNetwork_ = std::make_unique<QNetworkAccessManager>();
        services_.network = ownNetwork_.get();
    }
    computeStats();
    makeChartCards();
}

WorkoutCompletedModel::~WorkoutCompletedModel() { close(); }

void WorkoutCompletedModel::makeChartCards() {
    if (!services_.chartCards || !session_) return;
    // The finished session alone, no day logs, over the session's own range.
    ChartCardRequest request;
    request.chartRange = chartRange();
    request.cacheKey = chartCacheKey();
    request.workoutSessions = std::make_shared<const DataAnalysisServiceProtocol::SessionList>(
        DataAnalysisServiceProtocol::SessionList{session_});
    request.nutritionDayLogs = std::make_shared<const DataAnalysisServiceProtocol::DayLogList>();
    request.chartType = ChartType::mainEquipmentUsed;
    equipmentCard_ = services_.chartCards->makeChartCard(request, this);
    request.chartType = ChartType::muscleHeatmap;
    heatmapCard_ = services_.chartCards->makeChartCard(request, this);
}

Scheduler &WorkoutCompletedModel::scheduler() const {
    return services_.scheduler ? *services_.scheduler : appScheduler();
}

// ---- statistics ----------------------------------------------------------------

void WorkoutCompletedModel::computeStats() {
    if (!workout_ || !session_) {
        KorvellaLogger::log(lcGamification(),
                            QStringLiteral("The workout-completed view was opened without its workout or session"),
                            EKorvellaLoggerLevels::warning);
        return;
    }
    const UnitSystem units = services_.unitSystem ? services_.unitSystem() : UnitSystem::metric;
    stats_.targetMuscles = workout_->returnTargetMuscleString();
    const auto primary = workout_->returnSplitCategoriesFromPrimaryMuscles();
    if (!holdsCustom(primary)) stats_.primaryTiles = tileNames(primary);
    const auto secondaryAll = workout_->returnSplitCategoriesFromSecondaryMuscles();
    if (!holdsCustom(secondaryAll)) {
        std::vector<SplitCategory> further;
        for (SplitCategory c : secondaryAll)
            if (std::ranges::find(primary, c) == primary.end()) further.push_back(c);
        stats_.secondaryTiles = tileNames(further);
    }

    stats_.duration = secondsToHoursMinutesSecondsString(session_->workoutDuration);
    stats_.calories = QStringLiteral("—");
    if (services_.dataAnalysis) {
        try {
            const auto user = services_.currentUser ? services_.currentUser() : nullptr;
            const Measurement kcal = services_.dataAnalysis->calculateCaloriesBurned(
                user, session_->workoutDuration, session_->averageHeartRateBpm.value_or(0));
            stats_.calories = formatted(kcal.value);
        } catch (const std::exception &e) {
            KorvellaLogger::log(lcGamification(), QStringLiteral("The calories could not be estimated"),
                                EKorvellaLoggerLevels::warning, QString::fromUtf8(e.what()));
        }
    }

    const TrackedValuePtr volume = workout_->returnTotalTrackedWeightVolume();
    stats_.volume = (volume ? volume->returnString(units) : std::nullopt).value_or(formattedInt(0));
    stats_.volumeInUnit = (volume ? volume->returnValue(units) : std::nullopt).value_or(0.0);
    stats_.volumeText = formattedGroupedWhole(stats_.volumeInUnit) + QLatin1Char(' ') + defaultMassUnit(units).symbol();

    stats_.recordCount = workout_->getTotalNumberOfPersonalRecords();
    const auto exercises = workout_->getWorkoutExercisesWithPersonalRecords();
    for (std::size_t i = 0; i < exercises.size() && int(i) < kRecordExercisesShown; ++i) {
        const WorkoutExercisePtr &exercise = exercises[i];
        QVariantList lines;
        for (const ExerciseStandardSetPtr &set : exercise->getSetsWithPersonalRecords()) {
            if (!set || !set->recordsMap) continue;
            for (const PersonalRecordRow &row : PersonalRecordBarContent::of(*set->recordsMap, *set, units).rows)
                lines.append(QVariantMap{{QStringLiteral("label"), row.label},
                                         {QStringLiteral("value"), row.value},
                                         {QStringLiteral("icon"), QVariant::fromValue(trophyIcon())}});
        }
        const auto entry = exercise->exerciseItem();
        stats_.recordExercises.append(QVariantMap{{QStringLiteral("name"), entry ? entry->name : QString()},
                                                  {QStringLiteral("lines"), lines}});
    }
    stats_.moreRecords = std::max(0, int(exercises.size()) - kRecordExercisesShown);
}

QString WorkoutCompletedModel::durationTitle() const { return Translations().time(); }
QString WorkoutCompletedModel::caloriesTitle() const { return Translations().calories(); }
QString WorkoutCompletedModel::volumeTitle() const { return Translations().volume(); }
QString WorkoutCompletedModel::weightLiftedTitle() const { return Translations().weight_lifted_count(stats_.volumeText); }
QString WorkoutCompletedModel::recordTitle() const {
    return Translations().personal_records_broken_count(stats_.recordCount, formattedGroupedWhole(stats_.recordCount));
}
QString WorkoutCompletedModel::moreRecordsText() const {
    return stats_.moreRecords > 0 ? Translations().plus_x_more(QString::number(stats_.moreRecords)) : QString();
}
QString WorkoutCompletedModel::shareAchievementText() const { return Translations().shareAchievement(); }
QString WorkoutCompletedModel::shareAllTitle() const { return Translations().share_all_cards(); }
QString WorkoutCompletedModel::shareAllDescription() const { return Translations().share_all_cards_description(); }

bool WorkoutCompletedModel::showsStreakCard() const {
    return result_ && result_->streakMilestoneReached && result_->streakXp > 0;
}

QVariantMap WorkoutCompletedModel::timings() {
    return {{QStringLiteral("xpCardMs"), 600},       {QStringLiteral("xpCardSlide"), 100},
            {QStringLiteral("chipDelayMs"), 600},    {QStringLiteral("chipMs"), 400},
            {QStringLiteral("breakdownDelayMs"), 800}, {QStringLiteral("breakdownMs"), 500},
            {QStringLiteral("breakdownItemDelayMs"), 150}, {QStringLiteral("streakDelayMs"), 1000},
            {QStringLiteral("streakMs"), 500},       {QStringLiteral("weightCardDelayMs"), 500},
            {QStringLiteral("recordCardDelayMs"), 1100}, {QStringLiteral("elasticMs"), 1500},
            {QStringLiteral("bottomSpace"), 250}};
}

ChartRange WorkoutCompletedModel::chartRange() const {
    const QDateTime now = (services_.clock ? *services_.clock : appClock()).now();
    const QDateTime start = session_ && session_->startTime ? *session_->startTime : now;
    const QDateTime end = session_ && session_->endTime ? *session_->endTime : start;
    return ChartRange::custom(start, end);
}

QString WorkoutCompletedModel::chartCacheKey() const {
    return chartRange().cacheKey((services_.clock ? *services_.clock : appClock()).now());
}

// ---- opening, the result and the celebrations -------------------------------------

void WorkoutCompletedModel::afterFrame(std::function<void()> work) {
    QPointer<WorkoutCompletedModel> self(this);
    auto run = [self, work = std::move(work)] {
        if (self) work();
    };
    if (services_.frames) {
        services_.frames->addPostFrameCallback(std::move(run));
    } else {
        timers_.push_back(scheduler().schedule(std::chrono::milliseconds(0), std::move(run)));
    }
}

void WorkoutCompletedModel::shown() {
    if (shown_ || closed_) return;
    shown_ = true;
    loadGamificationResult();
    if (comparisonTitle_.isEmpty() && !comparisonStarted_) {
        comparisonStarted_ = true;
        loadVolumeComparison(stats_.volumeInUnit);
    }
    afterFrame([this] {
        if (!isShown()) return;
        if (services_.showNextButton) services_.showNextButton();
        if (services_.feedback) {
            FeedbackServiceProtocol *feedback = services_.feedback;
            runDetached([feedback]() -> QCoro::Task<void> {
                try {
                    auto asking = feedback->requestReview();
                    co_await std::move(asking);
                } catch (const std::exception &e) {
                    KorvellaLogger::log(QStringLiteral("The review prompt failed"), EKorvellaLoggerLevels::warning,
                                        QString::fromUtf8(e.what()));
                }
            }, QStringLiteral("WorkoutCompletedModel.requestReview"));
        }
        showRankUpCelebrationIfNeeded();
        confetti_->start();
    });
}

void WorkoutCompletedModel::close() {
    if (closed_) return;
    closed_ = true;
    disconnect(listener_);
}

void WorkoutCompletedModel::loadGamificationResult() {
    try {
        GamificationServiceProtocol &service =
            requireService(services_.gamification, QStringLiteral("the gamification service"));
        listener_ = connect(&service, &GamificationServiceProtocol::changed, this, [this] { onGamificationUpdate(); },
                            Qt::DirectConnection);
        std::optional<GamificationResult> latest = service.latestWorkoutResult();
        KorvellaLogger::log(lcGamification(),
                            QStringLiteral("Gamification result loaded: ") +
                                (latest ? QStringLiteral("XP=") + QString::number(latest->xpGained)
                                        : QStringLiteral("NULL (will wait for listener)")),
                            EKorvellaLoggerLevels::info);
        if (latest) takeResult(std::move(*latest));
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcGamification(), QStringLiteral("Failed to load gamification result"),
                            EKorvellaLoggerLevels::error, QString::fromUtf8(e.what()));
    }
}

void WorkoutCompletedModel::takeResult(GamificationResult result) {
    result_ = std::move(result);
    if (services_.makeXpCard) xpCard_ = services_.makeXpCard(*result_, this);
    if (services_.makeXpBreakdown) xpBreakdown_ = services_.makeXpBreakdown(*result_, this);
    if (xpCard_.model || xpBreakdown_.model) Q_EMIT resultViewsChanged();
    Q_EMIT resultChanged();
    if (showsStreakCard()) {
        streakCard_ = std::make_unique<StreakMilestoneCardModel>(result_->streakWeeks, result_->streakXp);
        Q_EMIT streakCardChanged();
    }
}

void WorkoutCompletedModel::onGamificationUpdate() {
    if (result_ || !isShown() || !services_.gamification) return;
    std::optional<GamificationResult> latest;
    try {
        latest = services_.gamification->latestWorkoutResult();
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcGamification(), QStringLiteral("Failed to load gamification result"),
                            EKorvellaLoggerLevels::error, QString::fromUtf8(e.what()));
        return;
    }
    if (!latest) return;
    KorvellaLogger::log(lcGamification(), QStringLiteral("Gamification result now available via listener!"),
                        EKorvellaLoggerLevels::info);
    takeResult(std::move(*latest));
    showRankUpCelebrationIfNeeded();
}

void WorkoutCompletedModel::showRankUpCelebrationIfNeeded() {
    if (!result_ || rankCelebrationScheduled_) return;
    if (result_->rankedUp) {
        rankCelebrationScheduled_ = true;
        runGuarded(this, QStringLiteral("WorkoutCompletedModel.rankUp"), &WorkoutCompletedModel::rankUpFlow);
        return;
    }
    QPointer<WorkoutCompletedModel> self(this);
    timers_.push_back(scheduler().schedule(kCelebrationDelay, [self] {
        if (self) self->showBadgeUnlockOverlayIfNeeded();
    }));
}

GuardedTask WorkoutCompletedModel::rankUpFlow() {
    co_await sleepFor(kCelebrationDelay, scheduler());
    if (!isShown()) co_return;
    if (services_.celebrations) {
        try {
            auto showing = services_.celebrations->showRankUp(result_->newRank, result_->previousRank);
            co_await std::move(showing);
        } catch (const std::exception &e) {
            KorvellaLogger::log(lcGamification(), QStringLiteral("The rank-up celebration failed"),
                                EKorvellaLoggerLevels::warning, QString::fromUtf8(e.what()));
        }
    } else {
        KorvellaLogger::log(lcGamification(), QStringLiteral("No rank-up celebration can be shown yet"),
                            EKorvellaLoggerLevels::info);
    }
    showBadgeUnlockOverlayIfNeeded();
}

void WorkoutCompletedModel::showBadgeUnlockOverlayIfNeeded() {
    if (!result_ || badgeOverlayShown_ || result_->newlyUnlockedBadges.empty()) return;
    badgeOverlayShown_ = true;
    if (!isShown()) return;
    if (services_.celebrations) {
        services_.celebrations->showBadges(result_->newlyUnlockedBadges);
    } else {
        KorvellaLogger::log(lcGamification(), QStringLiteral("No badge overlay can be shown yet"),
                            EKorvellaLoggerLevels::info);
    }
}

// ---- the weight comparison --------------------------------------------------------

void WorkoutCompletedModel::setPicture(std::optional<QUrl> url, bool pending) {
    const bool spinnerBefore = showsPictureSpinner();
    const bool areaBefore = showsPictureArea();
    const QUrl urlBefore = imageUrl();
    imageUrl_ = std::move(url);
    picturePending_ = pending;
    if (urlBefore != imageUrl()) Q_EMIT imageUrlChanged();
    if (spinnerBefore != showsPictureSpinner()) Q_EMIT showsPictureSpinnerChanged();
    if (areaBefore != showsPictureArea()) Q_EMIT showsPictureAreaChanged();
}

void WorkoutCompletedModel::pictureFailed() {
    if (pictureFailed_ || !imageUrl_) return;
    pictureFailed_ = true;
    Q_EMIT showsPictureErrorChanged();
}

void WorkoutCompletedModel::loadVolumeComparison(double volume) {
    if (volume < 1) return;  // the comparison lines stay empty, the picture area too
    setPicture(std::nullopt, true);
    runGuarded(this, QStringLiteral("WorkoutCompletedModel.loadVolumeComparison"),
               &WorkoutCompletedModel::comparisonFlow, volume);
}

GuardedTask WorkoutCompletedModel::comparisonFlow(double volume) {
    const UnitSystem units = services_.unitSystem ? services_.unitSystem() : UnitSystem::metric;
    const QString locale = services_.appLocale ? services_.appLocale() : returnCurrentLocale();
    WeightEquivalent equivalent;
    try {
        equivalent = WeightEquivalents::pick(
            locale, *services_.random, services_.assetFolder.isEmpty() ? WeightEquivalents::kFolder : services_.assetFolder);
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcComparison(), QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
        setPicture(std::nullopt, false);
        co_return;
    }
    // The lists weigh in kilograms; the volume comes in the user's mass unit.
    const double volumeKg = volume * defaultMassUnit(units).conversionUnit().value_or(1000.0) / 1000.0;
    const QString line = WeightEquivalents::comparisonLine(volumeKg, equivalent);
    const QString title = Translations().weight_lifted_comparison();
    afterFrame([this, line, title] {
        if (!isShown()) return;
        comparisonTitle_ = title;
        comparisonLine_ = line;
        Q_EMIT comparisonChanged();
    });

    Json answer;
    try {
        if (!services_.functions) throw FunctionsError(QStringLiteral("unavailable"), QStringLiteral("no functions host"));
        Json data = Json::object();
        data["item"] = equivalent.englishName.toStdString();
        auto calling = services_.functions->call(kPictureFunction, data, kPictureCallTimeout);
        answer = co_await std::move(calling);
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcComparison(), QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
        setPicture(std::nullopt, false);
        co_return;
    }

    std::optional<QUrl> verified;
    try {
        const auto it = answer.is_object() ? answer.find("image_url") : answer.end();
        if (!answer.is_object() || it == answer.end() || !it->is_string())
            throw std::runtime_error("the answer has no text image_url");
        const QUrl url(QString::fromStdString(it->get<std::string>()));
        auto checking = PictureAddressCheck::verify(*services_.network, url, scheduler());
        co_await std::move(checking);
        verified = url;
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcComparison(), QStringLiteral("Error validating image URL: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
    }
    afterFrame([this, verified] {
        if (!isShown()) return;
        setPicture(verified, false);
    });
}

// ---- sharing ---------------------------------------------------------------------------

std::optional<std::pair<QString, KVAnalyticsEvent>> WorkoutCompletedModel::fileAndEventOf(const QString &card) {
    if (card == kWorkoutCard) return std::pair{QStringLiteral("workout_card"), KVAnalyticsEvent::share_workout_card};
    if (card == kWeightLiftedCard)
        return std::pair{QStringLiteral("weight_lifted_card"), KVAnalyticsEvent::share_weight_lifted_card};
    if (card == kRecordCard)
        return std::pair{QStringLiteral("personal_record_card"), KVAnalyticsEvent::share_personal_record_card};
    if (card == kEquipmentChartCard)
        return std::pair{QStringLiteral("main_equipment_used_card"), KVAnalyticsEvent::share_main_equipment_used_card};
    if (card == kHeatmapChartCard)
        return std::pair{QStringLiteral("muscle_heatmap_card"), KVAnalyticsEvent::share_muscle_heatmap_card};
    if (card == kXpCard) return std::pair{QStringLiteral("Korvella Achievement"), KVAnalyticsEvent::shareAchievementCard};
    return std::nullopt;
}

void WorkoutCompletedModel::beginCapture() {
    if (capturing_++ == 0) Q_EMIT sharingChanged();
}

void WorkoutCompletedModel::endCapture() {
    if (capturing_ > 0 && --capturing_ == 0) Q_EMIT sharingChanged();
}

QCoro::Task<std::optional<QString>> WorkoutCompletedModel::shareCard(QString card, QPointer<QQuickItem> item,
                                                                     bool shareImmediately, QPointer<QQuickItem> origin) {
    const auto fileAndEvent = fileAndEventOf(card);
    if (!fileAndEvent) throw std::invalid_argument("no card named " + card.toStdString());
    QPointer<WorkoutCompletedModel> self(this);
    ProgressOverlayProtocol *progress = services_.progress;
    if (progress) progress->show(ProgressOverlayStyle::loading, Translations().loading());
    beginCapture();
    struct End {
        QPointer<WorkoutCompletedModel> self;
        ProgressOverlayProtocol *progress;
        ~End() {
            if (progress) progress->dismiss();
            if (self) self->endCapture();
        }
    } end{self, progress};
    co_await sleepFor(kCaptureDelay, scheduler());
    if (!self) co_return std::nullopt;
    try {
        auto capturing = services_.capture ? services_.capture(item) : captureItemPng(item);
        const std::optional<QByteArray> bytes = co_await std::move(capturing);
        if (!self || !bytes) co_return std::nullopt;
        auto saving = services_.save ? services_.save(*bytes, fileAndEvent->first)
                                     : saveTemporaryImage(*bytes, fileAndEvent->first);
        const QString path = co_await std::move(saving);
        if (!self) co_return path;
        services_.haptics->mediumImpact();
        if (shareImmediately) {
            if (!services_.share) throw std::runtime_error("no share sheet");
            QPointer<QQuickItem> context = origin ? origin : item;
            auto sharing = services_.share->shareFiles(context, QStringList{path}, QStringLiteral("@Korvella!"),
                                                       std::optional<QPointer<QQuickItem>>(context),
                                                       QStringLiteral("assistant/workout_completed/share_card"));
            const ShareResult result = co_await std::move(sharing);
            if (self && result.status == ShareResultStatus::success && services_.analytics) {
                Json parameters = Json::object();
                services_.analytics->logCustomEventWithParameters(fileAndEvent->second, parameters);
            }
        }
        co_return path;
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcShareCard(), QStringLiteral("shareCard failed"), EKorvellaLoggerLevels::error,
                            QString::fromUtf8(e.what()));
        throw;
    }
}

QCoro::Task<void> WorkoutCompletedModel::shareAllCards(std::vector<std::pair<QString, QPointer<QQuickItem>>> cards,
                                                       QPointer<QQuickItem> anchor) {
    QPointer<WorkoutCompletedModel> self(this);
    QStringList paths;
    for (const auto &[card, item] : cards) {
        auto sharing = shareCard(card, item, false, anchor);
        const std::optional<QString> path = co_await std::move(sharing);
        if (!self) co_return;
        if (path) paths << *path;
    }
    if (paths.isEmpty()) co_return;
    try {
        if (!services_.share) throw std::runtime_error("no share sheet");
        auto sharing = services_.share->shareFiles(anchor, paths, QStringLiteral("@Korvella"),
                                                   std::optional<QPointer<QQuickItem>>(anchor),
                                                   QStringLiteral("assistant/workout_completed/share_all_cards"));
        const ShareResult result = co_await std::move(sharing);
        if (self && result.status == ShareResultStatus::success && services_.analytics) {
            Json parameters = Json::object();
            services_.analytics->logCustomEventWithParameters(
                KVAnalyticsEvent::share_workout_card, parameters, QString::fromLatin1(kShareAllCardsToPrefix) + kShareAllNetwork);
        }
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcShareAll(), QStringLiteral("share all cards failed"), EKorvellaLoggerLevels::error,
                            QString::fromUtf8(e.what()));
    }
}

void WorkoutCompletedModel::showShareFailure() {
    if (services_.alert) services_.alert->showAlert(Translations().error());
}

void WorkoutCompletedModel::share(const QString &card, QQuickItem *item, QQuickItem *origin) {
    runGuarded(this, QStringLiteral("WorkoutCompletedModel.share"), &WorkoutCompletedModel::shareFlow, card,
               QPointer<QQuickItem>(item), QPointer<QQuickItem>(origin));
}

void WorkoutCompletedModel::shareXpCard(QQuickItem *item, QQuickItem *origin) {
    if (!hasResult()) return;
    share(kXpCard, item, origin);
}

GuardedTask WorkoutCompletedModel::shareFlow(QString card, QPointer<QQuickItem> item, QPointer<QQuickItem> origin) {
    try {
        auto sharing = shareCard(card, item, true, origin);
        co_await std::move(sharing);
    } catch (const std::exception &) {
        showShareFailure();  // logged by shareCard
    }
    Q_EMIT shareEnded();
}

void WorkoutCompletedModel::shareAll(const QVariantMap &items, QQuickItem *anchor) {
    std::vector<std::pair<QString, QPointer<QQuickItem>>> cards;
    for (const QString &card : {kWorkoutCard, kWeightLiftedCard, kRecordCard, kEquipmentChartCard, kHeatmapChartCard})
        cards.emplace_back(card, QPointer<QQuickItem>(items.value(card).value<QQuickItem *>()));
    runGuarded(this, QStringLiteral("WorkoutCompletedModel.shareAll"), &WorkoutCompletedModel::shareAllFlow,
               std::move(cards), QPointer<QQuickItem>(anchor));
}

GuardedTask WorkoutCompletedModel::shareAllFlow(std::vector<std::pair<QString, QPointer<QQuickItem>>> cards,
                                                QPointer<QQuickItem> anchor) {
    try {
        auto sharing = shareAllCards(std::move(cards), anchor);
        co_await std::move(sharing);
    } catch (const std::exception &) {
        showShareFailure();
    }
    Q_EMIT shareEnded();
}

}  // namespace korvella
