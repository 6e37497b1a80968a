#include "features/body/cubit/photos/timelapse_controller.h"

#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "features/body/cubit/photos/progress_photo_list_model.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "core/clock.h"
#include "l10n/translations.h"
#include "services/share/share_helper.h"

#include <algorithm>
#include <cmath>

namespace korvella {

TimelapseController::TimelapseController(std::vector<ProgressPhoto> photos, Services services, QObject *parent)
    : QObject(parent), photos_(std::move(photos)), services_(std::move(services)) {
    if (showControls()) {
        startRun();
    } else {
        playing_ = false;
    }
}

TimelapseController::~TimelapseController() { stopRun(); }

int TimelapseController::frameMs() const { return int(std::lround(seconds_ * 1000.0)); }

double TimelapseController::value() const {
    if (!run_) return startValue_;
    const Clock &clock = services_.clock ? *services_.clock : appClock();
    const double elapsed = double(clock.nowMs() - startedAtMs_) / double(std::max(1, frameMs()));
    return std::clamp(startValue_ + elapsed, 0.0, 1.0);
}

void TimelapseController::startRun() {
    stopRun();
    const Clock &clock = services_.clock ? *services_.clock : appClock();
    Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
    startedAtMs_ = clock.nowMs();
    const auto remaining = std::chrono::milliseconds(std::lround((1.0 - startValue_) * frameMs()));
    QPointer<TimelapseController> self(this);
    run_ = scheduler.schedule(remaining, [self] {
        if (self) self->completed();
    });
}

void TimelapseController::stopRun() {
    if (!run_) return;
    run_->cancel();
    run_.reset();
}

void TimelapseController::completed() {
    run_.reset();
    if (index_ < photoCount() - 1) {
        ++index_;
    } else {
        index_ = 0;
        if (!playing_) {
            playing_ = true;
            Q_EMIT playingChanged();
        }
    }
    Q_EMIT frameChanged();
    startValue_ = 0.0;
    startRun();
}

void TimelapseController::togglePlay() {
    if (!showControls()) return;
    playing_ = !playing_;
    if (playing_) {
        startRun();  // from where the frame stopped
    } else {
        startValue_ = value();
        stopRun();
    }
    Q_EMIT playingChanged();
}

void TimelapseController::setSpeed(double seconds) {
    if (seconds <= 0) return;
    const double reached = value();
    seconds_ = seconds;
    if (playing_ && showControls()) {
        startValue_ = reached;
        startRun();
    }
    Q_EMIT speedChanged();
}

void TimelapseController::sliderMoved(double value) {
    if (!showControls()) return;
    const int next = int(std::clamp<qint64>(photo_texts::roundHalfAway(value), 0, photoCount() - 1));
    stopRun();
    startValue_ = 0.0;
    if (next != index_) {
        index_ = next;
        Q_EMIT frameChanged();
    }
    if (playing_) startRun();
}

QString TimelapseController::photoId() const { return showFrame() ? photos_[std::size_t(index_)].id : QString(); }

QString TimelapseController::imageSource() const {
    return showFrame() ? progressPhotoAddressFor(photos_[std::size_t(index_)]) : QString();
}

bool TimelapseController::hasFile() const { return ProgressPhotoListModel::addressHasFile(imageSource()); }

QString TimelapseController::dateText() const {
    return showFrame() ? photo_texts::fullDate(photos_[std::size_t(index_)].dateTaken) : QString();
}

QString TimelapseController::positionText() const {
    return showFrame() ? QString::number(index_ + 1) + QLatin1Char('/') + QString::number(photoCount()) : QString();
}

QVariantList TimelapseController::speedChips() const {
    const AppLocalizations &t = Translations();
    const std::array<std::pair<QString, double>, 3> speeds{std::pair{t.speedHalf(), 2.0}, std::pair{t.speedNormal(), 1.0},
                                                           std::pair{t.speedDouble(), 0.5}};
    QVariantList chips;
    for (const auto &[label, seconds] : speeds) {
        const bool selected = seconds == seconds_;
        chips.append(QVariantMap{{QStringLiteral("label"), label},
                                 {QStringLiteral("seconds"), seconds},
                                 {QStringLiteral("selected"), selected},
                                 {QStringLiteral("fill"), selected ? photo_texts::accentAt(0.2) : photo_texts::whiteAt(0.06)},
                                 {QStringLiteral("border"), selected ? photo_texts::accentAt(0.4) : photo_texts::whiteAt(0)},
                                 {QStringLiteral("text"), selected ? photo_texts::accentAt(1) : photo_texts::whiteAt(0.5)}});
    }
    return chips;
}

IconGlyph TimelapseController::playIcon() const { return playing_ ? photo_texts::materialIcon(0xE034, 26) : photo_texts::materialIcon(0xE037, 26); }

QVariantMap TimelapseController::icons() const { return {{QStringLiteral("share"), QVariant::fromValue(photo_texts::materialIcon(0xE80D, 22))}}; }

QVariantMap TimelapseController::colors() const {
    return {{QStringLiteral("accent"), photo_texts::accentAt(1)},
            {QStringLiteral("black"), QColor(Qt::black)},
            {QStringLiteral("white"), QColor(Qt::white)},
            {QStringLiteral("track"), photo_texts::whiteAt(0.1)},
            {QStringLiteral("datePill"), QColor(0, 0, 0, 179)},
            {QStringLiteral("countPill"), QColor(0, 0, 0, 128)},
            {QStringLiteral("missing"), photo_texts::whiteAt(0.06)}};
}

void TimelapseController::shareCurrentFrame(QQuickItem *page) {
    runGuarded(this, QStringLiteral("TimelapseController.share"), &TimelapseController::shareFlow,
               QPointer<QQuickItem>(page));
}

GuardedTask TimelapseController::shareFlow(QPointer<QQuickItem> page) {
    auto sharing = shareFrame(page);
    co_await std::move(sharing);
}

QCoro::Task<bool> TimelapseController::shareFrame(QPointer<QQuickItem> page) {
    if (!showFrame()) co_return false;
    const ProgressPhoto photo = photos_[std::size_t(index_)];
    const std::optional<QString> file = services_.checkedFile ? services_.checkedFile(photo) : progressPhotoFileIn(page, photo.id);
    if (!file) co_return false;
    const QString text = Translations().progressPhotoDate(photo_texts::fullDate(photo.dateTaken));
    if (services_.shared) {
        services_.shared(QStringList{*file}, text);
        co_return true;
    }
    if (!services_.share) co_return false;
    auto sharing = services_.share->shareFiles(page, QStringList{*file}, text, std::nullopt,
                                               QStringLiteral("photos/timelapse"));
    co_await std::move(sharing);
    co_return true;
}

}  // namespace korvella
