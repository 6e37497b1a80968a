#include "features/body/cubit/photos/photo_comparison_model.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "features/body/cubit/photos/progress_photo_list_model.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/temporary_files.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/share/share_helper.h"
#include "ui/item_capture.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcComparisonShare, "photos/comparison")

}  // namespace

QString progressPhotoAddressFor(const ProgressPhoto &photo) {
    return progressPhotoImageAddress(photo.id, progressPhotoFileRevision(photo.localPath));
}

PhotoComparisonModel::PhotoComparisonModel(ProgressPhoto before, ProgressPhoto after, Services services, QObject *parent)
    : QObject(parent), before_(std::move(before)), after_(std::move(after)), services_(std::move(services)) {
    if (!services_.haptics) throw std::invalid_argument("PhotoComparisonModel needs haptics");
    connect(&beforeZoom_, &ZoomController::matrixChanged, this, [this] { syncFrom(beforeZoom_, afterZoom_); });
    connect(&afterZoom_, &ZoomController::matrixChanged, this, [this] { syncFrom(afterZoom_, beforeZoom_); });
}

PhotoComparisonModel::~PhotoComparisonModel() {
    disconnect(&beforeZoom_, nullptr, this, nullptr);
    disconnect(&afterZoom_, nullptr, this, nullptr);
}

void PhotoComparisonModel::syncFrom(ZoomController &from, ZoomController &to) {
    if (syncing_) return;
    syncing_ = true;
    to.setMatrix(from.matrix());
    syncing_ = false;
}

QString PhotoComparisonModel::title() const {
    return photo_texts::apartText(photo_texts::daysApart(before_.dateTaken, after_.dateTaken), Translations());
}

QString PhotoComparisonModel::shareTitle() const {
    return photo_texts::progressTitle(photo_texts::daysApart(before_.dateTaken, after_.dateTaken));
}

QVariantList PhotoComparisonModel::modeChips() const {
    const AppLocalizations &t = Translations();
    const std::array<std::pair<IconGlyph, QString>, 3> chips{
        std::pair{photo_texts::materialIcon(0xE8EC, 16), t.sideBySide()}, std::pair{photo_texts::materialIcon(0xE8D4, 16), t.slider()},
        std::pair{photo_texts::materialIcon(0xE53B, 16), t.overlay()}};
    QVariantList out;
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == mode_;
        out.append(QVariantMap{
            {QStringLiteral("icon"), QVariant::fromValue(chips[std::size_t(i)].first)},
            {QStringLiteral("label"), chips[std::size_t(i)].second},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("fill"), selected ? photo_texts::accentAt(0.2) : photo_texts::whiteAt(0.06)},
            {QStringLiteral("border"), selected ? photo_texts::accentAt(0.4) : photo_texts::whiteAt(0)},
            {QStringLiteral("borderWidth"), selected ? 1 : 0},
            {QStringLiteral("iconColor"), selected ? photo_texts::accentAt(1) : photo_texts::whiteAt(0.54)},
            {QStringLiteral("labelColor"), selected ? photo_texts::whiteAt(1) : photo_texts::whiteAt(0.54)},
        });
    }
    return out;
}

void PhotoComparisonModel::selectMode(int mode) {
    if (mode < sideBySide || mode > overlay) return;
    services_.haptics->selectionClick();
    if (mode == mode_) return;
    mode_ = mode;
    Q_EMIT modeChanged();
}

void PhotoComparisonModel::sliderDragStarted() { services_.haptics->selectionClick(); }

void PhotoComparisonModel::sliderDraggedTo(double x, double width) {
    if (width <= 0) return;
    const double next = std::clamp(x / width, 0.0, 1.0);
    if (next == position_) return;
    position_ = next;
    Q_EMIT sliderPositionChanged();
}

void PhotoComparisonModel::setOverlayOpacity(double opacity) {
    const double next = std::clamp(opacity, 0.0, 1.0);
    if (next == opacity_) return;
    opacity_ = next;
    Q_EMIT overlayOpacityChanged();
}

QVariantMap PhotoComparisonModel::photoMap(const ProgressPhoto &photo, bool isBefore) const {
    const QString address = progressPhotoAddressFor(photo);
    return {{QStringLiteral("imageSource"), address},
            {QStringLiteral("hasFile"), ProgressPhotoListModel::addressHasFile(address)},
            {QStringLiteral("label"), isBefore ? Translations().before() : Translations().after()},
            {QStringLiteral("date"), photo_texts::fullDate(photo.dateTaken)}};
}

QVariantMap PhotoComparisonModel::icons() const {
    return {{QStringLiteral("share"), QVariant::fromValue(photo_texts::materialIcon(0xE80D, 22))},
            {QStringLiteral("handle"), QVariant::fromValue(photo_texts::materialIcon(0xE8D4, 20))},
            {QStringLiteral("brand"), QVariant::fromValue(photo_texts::materialIcon(0xEB43, 16))}};
}

QVariantMap PhotoComparisonModel::colors() const {
    return {{QStringLiteral("accent"), photo_texts::accentAt(1)},
            {QStringLiteral("black"), QColor(Qt::black)},
            {QStringLiteral("white"), photo_texts::whiteAt(1)},
            {QStringLiteral("missing"), photo_texts::whiteAt(0.06)},
            {QStringLiteral("divider"), photo_texts::whiteAt(0.24)},
            {QStringLiteral("topShade"), QColor(0, 0, 0, 179)},
            {QStringLiteral("clear"), QColor(0, 0, 0, 0)},
            {QStringLiteral("labelBox"), QColor(0, 0, 0, 138)},
            {QStringLiteral("date60"), photo_texts::whiteAt(0.6)},
            {QStringLiteral("date70"), photo_texts::whiteAt(0.7)},
            {QStringLiteral("muted"), photo_texts::whiteAt(0.54)},
            {QStringLiteral("handleShadow"), QColor(0, 0, 0, 77)},
            {QStringLiteral("handleIcon"), QColor(0, 0, 0, 222)},
            {QStringLiteral("cardTop"), QColor(0x1A, 0x1A, 0x2E)},
            {QStringLiteral("cardMiddle"), QColor(0x16, 0x21, 0x3E)},
            {QStringLiteral("cardBottom"), QColor(0x0F, 0x34, 0x60)},
            {QStringLiteral("cardDate"), photo_texts::whiteAt(0.38)}};
}

void PhotoComparisonModel::setCardShown(bool shown) {
    if (shown == cardShown_) return;
    cardShown_ = shown;
    if (!shown) card_.clear();
    Q_EMIT shareCardShownChanged();
}

void PhotoComparisonModel::setShareCard(QQuickItem *card) { card_ = card; }

void PhotoComparisonModel::pageHidden() { pageShown_ = false; }

void PhotoComparisonModel::share(QQuickItem *page) {
    if (sharing_) return;  // one card at a time
    runGuarded(this, QStringLiteral("PhotoComparisonModel.share"), &PhotoComparisonModel::shareFlow,
               QPointer<QQuickItem>(page));
}

GuardedTask PhotoComparisonModel::shareFlow(QPointer<QQuickItem> page) {
    sharing_ = true;
    try {
        auto steps = shareSteps(page);
        co_await std::move(steps);
    } catch (const std::exception &e) {
        setCardShown(false);
        KorvellaLogger::log(lcComparisonShare(), QStringLiteral("comparison share failed: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
        if (services_.alert) services_.alert->showAlert(Translations().error());
    }
    setCardShown(false);
    sharing_ = false;
    Q_EMIT shareFinished();
}

QCoro::Task<void> PhotoComparisonModel::shareSteps(QPointer<QQuickItem> page) {
    QPointer<PhotoComparisonModel> self(this);
    const auto checked = [this, page](const ProgressPhoto &p) -> std::optional<QString> {
        return services_.checkedFile ? services_.checkedFile(p) : progressPhotoFileIn(page, p.id);
    };
    if (!checked(before_) || !checked(after_)) co_return;
    setCardShown(true);
    Scheduler &scheduler = services_.scheduler ? *services_.scheduler : appScheduler();
    co_await sleepFor(kCaptureDelay, scheduler);
    if (!self || !card_) co_return;
    auto capturing = services_.capture ? services_.capture(card_, kSharePixelRatio) : captureItem(card_, kSharePixelRatio);
    const QImage image = co_await std::move(capturing);
    if (!self) co_return;
    if (image.isNull()) throw std::runtime_error("the share card could not be captured");
    const QByteArray bytes = encodePng(image);
    const QString name = QStringLiteral("korvella_comparison");
    auto saving = services_.save ? services_.save(bytes, name) : saveTemporaryImage(bytes, name);
    const QString path = co_await std::move(saving);
    if (!self) co_return;
    lastImage_ = path;
    if (!pageShown_ || !page || !page->isVisible()) co_return;
    if (!services_.share) throw std::runtime_error("no share sheet");
    setCardShown(false);
    auto sharing = services_.share->shareFiles(page, QStringList{path}, Translations().myProgressKorvella(),
                                               std::nullopt, QStringLiteral("photos/comparison"));
    co_await std::move(sharing);
}

}  // namespace korvella
