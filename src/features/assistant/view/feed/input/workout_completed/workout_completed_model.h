#pragma once

// The view after a finished workout: the points the workout earned (once the
// gamification service has a result), the celebrations, the confetti, and
// the column of shareable cards (the workout card, the weight-lifted card
// with its everyday-object comparison and picture, the personal-record
// card), each shareable alone or all at once.
//
// Opening: the service's latest result is taken and the service listened to
// (a result that comes later is taken once); after the first frame the Next
// button, the review prompt, the rank-up check and the confetti. The rank-up
// celebration (2.5 s later, once) is followed, after its dismissal, by the
// badge overlay (once); without a rank-up the badge overlay comes alone 2.5 s
// later. Every delayed step first checks that the view is still shown; close()
// ends the listening. The holder computes every text and visibility; the view
// lays them out.

#include "domain/enums.h"
#include "core/async.h"
#include "core/change_notifier.h"
#include "features/assistant/view/feed/input/workout_completed/confetti_schedule.h"
#include "features/assistant/view/feed/input/workout_completed/streak_milestone_card_model.h"
#include "features/insights/view/chart_card_source_protocol.h"
#include "ui/icons/icon_fonts.h"
#include "services/analytics/kv_analytics_event.h"
#include "services/data_analysis/chart_range.h"
#include "services/gamification/gamification_service_protocol.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace korvella {

class AlertProtocol;
class AnalyticsServiceProtocol;
class CloudFunctions;
class DataAnalysisServiceProtocol;
class FeedbackServiceProtocol;
class FrameScheduler;
class Haptics;
class KorvellaUser;
class ProgressOverlayProtocol;
class RandomSource;
class ShareHelper;
class WorkoutCelebrationsProtocol;
class Workout;
class WorkoutSessionItem;

class WorkoutCompletedModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the host of the workout-completed input")
    // The XP section.
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(int xpGained READ xpGained NOTIFY resultChanged)
    Q_PROPERTY(bool showsStreakCard READ showsStreakCard NOTIFY streakCardChanged)
    Q_PROPERTY(korvella::StreakMilestoneCardModel *streakCard READ streakCard NOTIFY streakCardChanged)
    Q_PROPERTY(QString shareAchievementText READ shareAchievementText CONSTANT)
    // The XP card and the breakdown list of the result, as the app hands
    // them in (their view and its model); empty and null without them.
    Q_PROPERTY(QUrl xpCardSource READ xpCardSource NOTIFY resultViewsChanged)
    Q_PROPERTY(QObject *xpCardModel READ xpCardModel NOTIFY resultViewsChanged)
    Q_PROPERTY(QUrl xpBreakdownSource READ xpBreakdownSource NOTIFY resultViewsChanged)
    Q_PROPERTY(QObject *xpBreakdownModel READ xpBreakdownModel NOTIFY resultViewsChanged)
    // The workout card.
    Q_PROPERTY(bool hasWorkout READ hasWorkout CONSTANT)
    Q_PROPERTY(QString targetMuscles READ targetMuscles CONSTANT)
    // Split-category names for the tiles: primary, then the further secondary ones.
    Q_PROPERTY(QStringList primaryTiles READ primaryTiles CONSTANT)
    Q_PROPERTY(QStringList secondaryTiles READ secondaryTiles CONSTANT)
    Q_PROPERTY(QString durationTitle READ durationTitle CONSTANT)
    Q_PROPERTY(QString durationText READ durationText CONSTANT)
    Q_PROPERTY(QString caloriesTitle READ caloriesTitle CONSTANT)
    Q_PROPERTY(QString caloriesText READ caloriesText CONSTANT)
    Q_PROPERTY(QString volumeTitle READ volumeTitle CONSTANT)
    Q_PROPERTY(QString volumeStatText READ volumeStatText CONSTANT)
    // The weight-lifted card.
    Q_PROPERTY(bool showsWeightLiftedCard READ showsWeightLiftedCard CONSTANT)
    Q_PROPERTY(QString volumeText READ volumeText CONSTANT)
    Q_PROPERTY(QString weightLiftedTitle READ weightLiftedTitle CONSTANT)
    Q_PROPERTY(QString comparisonTitle READ comparisonTitle NOTIFY comparisonChanged)
    Q_PROPERTY(QString comparisonLine READ comparisonLine NOTIFY comparisonChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY imageUrlChanged)
    // A spinner in the picture area only while the comparison or its
    // picture address is on its way; a picture that fails to load shows the
    // error box (the view reports that through pictureFailed()).
    Q_PROPERTY(bool showsPictureSpinner READ showsPictureSpinner NOTIFY showsPictureSpinnerChanged)
    Q_PROPERTY(bool showsPictureError READ showsPictureError NOTIFY showsPictureErrorChanged)
    // The picture area is there while a picture is on its way or came; when
    // none can come the card holds only the weight and its comparison.
    Q_PROPERTY(bool showsPictureArea READ showsPictureArea NOTIFY showsPictureAreaChanged)
    // The personal-record card.
    Q_PROPERTY(bool showsRecordCard READ showsRecordCard CONSTANT)
    Q_PROPERTY(QString recordTitle READ recordTitle CONSTANT)
    // {name, lines: [{label, value, icon}]} for up to three exercises.
    Q_PROPERTY(QVariantList recordExercises READ recordExercises CONSTANT)
    Q_PROPERTY(QString moreRecordsText READ moreRecordsText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph medalIcon READ medalIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph trophyIcon READ trophyIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph shareIcon READ shareIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph errorIcon READ errorIcon CONSTANT)
    // Sharing: the share icons hide while any capture runs.
    Q_PROPERTY(bool sharing READ sharing NOTIFY sharingChanged)
    Q_PROPERTY(QString shareAllTitle READ shareAllTitle CONSTANT)
    Q_PROPERTY(QString shareAllDescription READ shareAllDescription CONSTANT)
    Q_PROPERTY(korvella::ConfettiSchedule *confetti READ confetti CONSTANT)
    // The chart cards' cache key: the session as a custom range at the present time.
    Q_PROPERTY(QString chartCacheKey READ chartCacheKey CONSTANT)
    // The main-equipment and muscle-heat-map chart cards (their view and
    // models); without a chart card source they are left out.
    Q_PROPERTY(bool showsChartCards READ showsChartCards CONSTANT)
    Q_PROPERTY(QUrl chartCardSource READ chartCardSource CONSTANT)
    Q_PROPERTY(QObject *equipmentChartCard READ equipmentChartCard CONSTANT)
    Q_PROPERTY(QObject *heatmapChartCard READ heatmapChartCard CONSTANT)
    // Entrance delays and durations (ms) and the space under the column.
    Q_PROPERTY(QVariantMap timings READ timings CONSTANT)

public:
    static constexpr std::chrono::milliseconds kCelebrationDelay{2500};
    static constexpr std::chrono::milliseconds kCaptureDelay{200};
    // The card names of shareCard, in the share-all order, and the XP card.
    static inline const QString kWorkoutCard = QStringLiteral("workout");
    static inline const QString kWeightLiftedCard = QStringLiteral("weight_lifted");
    static inline const QString kRecordCard = QStringLiteral("personal_record");
    static inline const QString kEquipmentChartCard = QStringLiteral("main_equipment");
    static inline const QString kHeatmapChartCard = QStringLiteral("muscle_heatmap");
    static inline const QString kXpCard = QStringLiteral("xp");
    // The short-video network the share-all event names.
    static inline const QString kShareAllNetwork = QStringLiteral("tiktok");

    // A view made for a result: its QML source and its model (owned by the
    // given parent).
    struct ResultView {
        QUrl source;
        QObject *model = nullptr;
    };
    using ResultViewMaker = std::function<ResultView(const GamificationResult &, QObject *parent)>;

    struct Services {
        GamificationServiceProtocol *gamification = nullptr;  // none: no result, logged
        // The XP card and the XP breakdown list; none: their places stay empty.
        ResultViewMaker makeXpCard;
        ResultViewMaker makeXpBreakdown;
        DataAnalysisServiceProtocol *dataAnalysis = nullptr;  // none: calories "—"
        WorkoutCelebrationsProtocol *celebrations = nullptr;  // none: celebrations logged only
        ChartCardSourceProtocol *chartCards = nullptr;         // none: no chart cards
        FeedbackServiceProtocol *feedback = nullptr;
        CloudFunctions *functions = nullptr;                   // none: the picture call fails "unavailable"
        QNetworkAccessManager *network = nullptr;              // the holder's own when null
        ShareHelper *share = nullptr;                          // none: a share fails (the error alert)
        AnalyticsServiceProtocol *analytics = nullptr;
        ProgressOverlayProtocol *progress = nullptr;
        AlertProtocol *alert = nullptr;
        Haptics *haptics = nullptr;        // required
        Scheduler *scheduler = nullptr;    // appScheduler() when null
        FrameScheduler *frames = nullptr;  // required
        Clock *clock = nullptr;            // appClock() when null
        RandomSource *random = nullptr;    // an entropy source when null
        std::function<void()> showNextButton;
        std::function<std::shared_ptr<KorvellaUser>()> currentUser;
        std::function<UnitSystem()> unitSystem;  // metric when empty
        std::function<QString()> appLocale;      // returnCurrentLocale when empty
        QString assetFolder;                     // the packaged weight equivalents when empty
        // An item as PNG bytes; none when nothing was captured. captureItemPng when empty.
        std::function<QCoro::Task<std::optional<QByteArray>>(QPointer<QQuickItem>)> capture;
        // Writes the bytes as "<name>.png"; saveTemporaryImage when empty.
        std::function<QCoro::Task<QString>(QByteArray, QString)> save;
    };

    WorkoutCompletedModel(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session,
                          Services services, QObject *parent = nullptr);
    ~WorkoutCompletedModel() override;

    // The view is on screen: take the result, listen, and after the first
    // frame show Next, ask for a review, check the rank-up and start the
    // confetti. Only the first call counts.
    Q_INVOKABLE void shown();
    // The view is gone: the listener goes; delayed steps do nothing more.
    Q_INVOKABLE void close();
    bool isShown() const { return shown_ && !closed_; }

    const std::optional<GamificationResult> &result() const { return result_; }
    bool hasResult() const { return result_.has_value(); }
    int xpGained() const { return result_ ? result_->xpGained : 0; }
    bool showsStreakCard() const;
    StreakMilestoneCardModel *streakCard() const { return streakCard_.get(); }
    QString shareAchievementText() const;
    QUrl xpCardSource() const { return xpCard_.source; }
    QObject *xpCardModel() const { return xpCard_.model; }
    QUrl xpBreakdownSource() const { return xpBreakdown_.source; }
    QObject *xpBreakdownModel() const { return xpBreakdown_.model; }

    bool hasWorkout() const { return bool(workout_); }
    QString targetMuscles() const { return stats_.targetMuscles; }
    QStringList primaryTiles() const { return stats_.primaryTiles; }
    QStringList secondaryTiles() const { return stats_.secondaryTiles; }
    QString durationTitle() const;
    QString durationText() const { return stats_.duration; }
    QString caloriesTitle() const;
    QString caloriesText() const { return stats_.calories; }
    QString volumeTitle() const;
    QString volumeStatText() const { return stats_.volume; }
    bool showsWeightLiftedCard() const { return stats_.volumeInUnit > 0; }
    QString volumeText() const { return stats_.volumeText; }
    QString weightLiftedTitle() const;
    QString comparisonTitle() const { return comparisonTitle_; }
    QString comparisonLine() const { return comparisonLine_; }
    QUrl imageUrl() const { return imageUrl_.value_or(QUrl()); }
    bool showsPictureSpinner() const { return picturePending_ && !imageUrl_; }
    bool showsPictureError() const { return pictureFailed_; }
    bool showsPictureArea() const { return picturePending_ || imageUrl_.has_value(); }
    bool showsRecordCard() const { return stats_.recordCount > 0; }
    QString recordTitle() const;
    QVariantList recordExercises() const { return stats_.recordExercises; }
    QString moreRecordsText() const;
    static IconGlyph medalIcon() { return IconFonts::icon(IconStyle::solid, 0xF5A2, 220); }
    static IconGlyph trophyIcon() { return IconFonts::icon(IconStyle::solid, 0xF091, 14); }
    static IconGlyph shareIcon() { return IconFonts::icon(IconStyle::solid, 0xF1E0, 18); }
    static IconGlyph errorIcon() { return IconFonts::icon(IconStyle::material, 0xE000, 50); }
    bool sharing() const { return capturing_ > 0; }
    QString shareAllTitle() const;
    QString shareAllDescription() const;
    ConfettiSchedule *confetti() const { return confetti_.get(); }
    static QVariantMap timings();
    // From the session's start (now without one) to its end (its start without one).
    ChartRange chartRange() const;
    QString chartCacheKey() const;
    double volumeInUnit() const { return stats_.volumeInUnit; }
    bool showsChartCards() const { return equipmentCard_.model && heatmapCard_.model; }
    QUrl chartCardSource() const { return equipmentCard_.source; }
    QObject *equipmentChartCard() const { return equipmentCard_.model; }
    QObject *heatmapChartCard() const { return heatmapCard_.model; }

    // Compares the workout's volume (in the user's mass unit) with an
    // everyday object: nothing below 1; otherwise the localised then the
    // English list, a random entry, the line after the next frame, the
    // picture function, the address check, and the checked address after the
    // next frame. Never fails to its caller; failures are logged.
    void loadVolumeComparison(double volume);

    // The share of one card: the saved picture's path, none when nothing was
    // captured. Failures after the log line pass on.
    QCoro::Task<std::optional<QString>> shareCard(QString card, QPointer<QQuickItem> item, bool shareImmediately,
                                                  QPointer<QQuickItem> origin);
    // The share-all road; failures of a capture pass on.
    QCoro::Task<void> shareAllCards(std::vector<std::pair<QString, QPointer<QQuickItem>>> cards,
                                    QPointer<QQuickItem> anchor);

    // The view's controls: these catch every failure (logged, the error alert).
    Q_INVOKABLE void share(const QString &card, QQuickItem *item, QQuickItem *origin = nullptr);
    Q_INVOKABLE void shareXpCard(QQuickItem *item, QQuickItem *origin = nullptr);
    // `items` maps the card names to their capture areas (a card not shown is absent or null).
    Q_INVOKABLE void shareAll(const QVariantMap &items, QQuickItem *anchor = nullptr);
    // The comparison's picture could not be loaded.
    Q_INVOKABLE void pictureFailed();

    // The file name and event of a card; none for an unknown name.
    static std::optional<std::pair<QString, KVAnalyticsEvent>> fileAndEventOf(const QString &card);

Q_SIGNALS:
    void resultChanged();
    void resultViewsChanged();
    void streakCardChanged();
    void comparisonChanged();
    void imageUrlChanged();
    void showsPictureSpinnerChanged();
    void showsPictureErrorChanged();
    void showsPictureAreaChanged();
    void sharingChanged();
    // The view's own share operations ended (for tests and the benchmark).
    void shareEnded();

private:
    struct Stats {
        QString targetMuscles;
        QStringList primaryTiles;
        QStringList secondaryTiles;
        QString duration;
        QString calories;
        QString volume;
        QString volumeText;
        double volumeInUnit = 0;
        int recordCount = 0;
        QVariantList recordExercises;
        int moreRecords = 0;
    };
    void computeStats();
    void makeChartCards();
    void loadGamificationResult();
    void onGamificationUpdate();
    void takeResult(GamificationResult result);
    void showRankUpCelebrationIfNeeded();
    void showBadgeUnlockOverlayIfNeeded();
    GuardedTask rankUpFlow();
    GuardedTask comparisonFlow(double volume);
    GuardedTask shareFlow(QString card, QPointer<QQuickItem> item, QPointer<QQuickItem> origin);
    GuardedTask shareAllFlow(std::vector<std::pair<QString, QPointer<QQuickItem>>> cards, QPointer<QQuickItem> anchor);
    void afterFrame(std::function<void()> work);
    void setPicture(std::optional<QUrl> url, bool pending);
    void beginCapture();
    void endCapture();
    void showShareFailure();
    Scheduler &scheduler() const;

    std::shared_ptr<Workout> workout_;
    std::shared_ptr<WorkoutSessionItem> session_;
    Services services_;
    Stats stats_;
    std::unique_ptr<ConfettiSchedule> confetti_;
    std::unique_ptr<StreakMilestoneCardModel> streakCard_;
    std::unique_ptr<QNetworkAccessManager> ownNetwork_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::vector<std::unique_ptr<ScheduledTask>> timers_;
    std::optional<GamificationResult> result_;
    ResultView xpCard_;
    ResultView xpBreakdown_;
    ChartCardView equipmentCard_;
    ChartCardView heatmapCard_;
    QMetaObject::Connection listener_;
    bool shown_ = false;
    bool closed_ = false;
    bool rankCelebrationScheduled_ = false;
    bool badgeOverlayShown_ = false;
    bool comparisonStarted_ = false;
    QString comparisonTitle_;
    QString comparisonLine_;
    std::optional<QUrl> imageUrl_;
    bool picturePending_ = false;
    bool pictureFailed_ = false;
    int capturing_ = 0;
};

}  // namespace korvella
