#include "ui/personal_record_bar.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/temporary_files.h"
#include "platform/apple/haptics.h"
#include "ui/item_capture.h"
#include "ui/progress_overlay_protocol.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/share/share_helper.h"

#include <QLoggingCategory>
#include <QQuickItem>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcRecordShare, "workout/personal_record_share")

constexpr char32_t kMedal = 0xF5A2;  // solid

}  // namespace

PersonalRecordBarController::PersonalRecordBarController(RecordsMap records, ExerciseStandardSetPtr set,
                                                         UnitSystem unitSystem, Services services, QObject *parent)
    : QObject(parent), records_(std::move(records)), set_(std::move(set)), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "PersonalRecordBarController");
    if (set_) content_ = PersonalRecordBarContent::of(records_, *set_, unitSystem);
}

QVariantList PersonalRecordBarController::rows() const {
    QVariantList rows;
    for (const PersonalRecordRow &row : content_.rows) {
        rows.append(QVariantMap{{QStringLiteral("label"), row.label}, {QStringLiteral("value"), row.value}});
    }
    return rows;
}

IconGlyph PersonalRecordBarController::medalIcon() { return IconFonts::icon(IconStyle::solid, kMedal, 220); }
IconGlyph PersonalRecordBarController::trophyIcon() { return IconFonts::icon(IconStyle::solid, icons::trophy, 40); }
IconGlyph PersonalRecordBarController::rowTrophyIcon() { return IconFonts::icon(IconStyle::solid, icons::trophy, 14); }

void PersonalRecordBarController::rebuild(UnitSystem unitSystem) {
    if (!set_) return;
    PersonalRecordBarContent next = PersonalRecordBarContent::of(records_, *set_, unitSystem);
    if (next.title == content_.title && next.subtitle == content_.subtitle &&
        next.exerciseName == content_.exerciseName && next.rows == content_.rows &&
        next.shareTitle == content_.shareTitle)
        return;
    content_ = std::move(next);
    Q_EMIT contentChanged();
}

void PersonalRecordBarController::dismiss() {
    if (!shown_) return;
    shown_ = false;
    Q_EMIT shownChanged();
}

void PersonalRecordBarController::share(QQuickItem *card, QQuickItem *origin) {
    runGuarded(this, QStringLiteral("PersonalRecordBar.share"), &PersonalRecordBarController::shareCard,
               QPointer<QQuickItem>(card), QPointer<QQuickItem>(origin));
}

GuardedTask PersonalRecordBarController::shareCard(QPointer<QQuickItem> card, QPointer<QQuickItem> origin) {
    bool shared = false;
    try {
        Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
        co_await sleepFor(kShareDelay, scheduler);
        QCoro::Task<QImage> capture = services_.capture ? services_.capture(card) : captureItem(card);
        const QImage image = co_await std::move(capture);
        if (image.isNull()) {
            Q_EMIT shareFinished(false);
            co_return;
        }
        const QByteArray png = encodePng(image);
        QCoro::Task<QString> saving = saveTemporaryImage(png, content_.title);
        const QString path = co_await std::move(saving);
        services_.haptics->mediumImpact();
        if (!services_.share) throw std::runtime_error("no share sheet");
        QStringList files;
        files.append(path);
        const std::optional<QPointer<QQuickItem>> anchor = origin;
        QCoro::Task<ShareResult> sharing = services_.share->shareFiles(
            origin, files, QStringLiteral("@Korvella!"), anchor, QStringLiteral("workout/personal_record_share"));
        const ShareResult result = co_await std::move(sharing);
        if (result.status == ShareResultStatus::success) {
            shared = true;
            if (services_.analytics)
                services_.analytics->logCustomEvent(KVAnalyticsEvent::share_active_workout_personal_record_card);
            if (services_.progress) services_.progress->dismiss();
        }
    } catch (...) {
        KorvellaLogger::log(lcRecordShare(), QStringLiteral("share personal record failed"),
                            EKorvellaLoggerLevels::error, describeCurrentException());
    }
    Q_EMIT shareFinished(shared);
}

}  // namespace korvella
