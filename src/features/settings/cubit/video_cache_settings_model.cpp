#include "features/settings/cubit/video_cache_settings_model.h"

#include "core/async.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "ui/adaptive_dialog.h"
#include "ui/theme/app_theme.h"

namespace korvella {

namespace {

// The status colours: material orange and green.
const QColor kPausedColor{0xFF, 0x98, 0x00};
const QColor kReadyColor{0x4C, 0xAF, 0x50};
const QColor kNavyCard{0x2D, 0x2D, 0x68};

}  // namespace

VideoCacheSettingsModel::VideoCacheSettingsModel(Services services, QObject *parent)
    : QObject(parent), cache_(services.cache), services_(std::move(services)) {
    listener_ = cache_.listen(this, [this] { Q_EMIT changed(); });
    // Opening the page starts the cache's connectivity watch when nothing has.
    if (!cache_.isInitialized()) cache_.initialize();
}

VideoCacheSettingsModel::~VideoCacheSettingsModel() { QObject::disconnect(listener_); }

QString VideoCacheSettingsModel::title() const { return Translations().video_cache_title(); }

QString VideoCacheSettingsModel::headerButton() const {
    if (cache_.isPaused()) return QStringLiteral("resume");
    if (cache_.isProcessing()) return QStringLiteral("pause");
    return {};
}

QString VideoCacheSettingsModel::headerTooltip() const {
    const QString button = headerButton();
    if (button == QLatin1String("resume")) return Translations().resume_downloads();
    if (button == QLatin1String("pause")) return Translations().pause_downloads();
    return {};
}

IconGlyph VideoCacheSettingsModel::headerIcon() const {
    return IconFonts::icon(IconStyle::solid, cache_.isPaused() ? 0xF04B : 0xF04C, 20);
}

QString VideoCacheSettingsModel::status() const {
    if (cache_.isProcessing() && !cache_.isPaused()) return QStringLiteral("caching");
    if (cache_.isPaused()) return QStringLiteral("paused");
    return QStringLiteral("ready");
}

QString VideoCacheSettingsModel::statusText() const {
    const QString s = status();
    if (s == QLatin1String("caching")) return Translations().caching();
    if (s == QLatin1String("paused")) return Translations().paused();
    return Translations().cardReady();
}

QColor VideoCacheSettingsModel::statusColor() const {
    const QString s = status();
    if (s == QLatin1String("caching")) return QColor::fromRgbF(1, 1, 1, 0.7f);
    return s == QLatin1String("paused") ? kPausedColor : kReadyColor;
}

IconGlyph VideoCacheSettingsModel::statusIcon() const {
    // Caching shows a spinner instead.
    return IconFonts::icon(IconStyle::solid, status() == QLatin1String("paused") ? 0xF04C : 0xF058, 16);
}

int VideoCacheSettingsModel::titleSize() { return AppTheme::typeScale().titleLarge; }
int VideoCacheSettingsModel::statusTitleSize() { return AppTheme::typeScale().titleMedium; }

QString VideoCacheSettingsModel::statusTitle() const { return Translations().cache_status(); }
QString VideoCacheSettingsModel::description() const { return Translations().video_cache_description(); }
QString VideoCacheSettingsModel::managementTitle() const { return Translations().cache_management(); }
QString VideoCacheSettingsModel::managementValue() const { return Translations().automatic_label(); }
QColor VideoCacheSettingsModel::cardColor() { return ColorBrightness::lighten(kNavyCard, 0.1); }
QString VideoCacheSettingsModel::settingsTitle() const { return Translations().settings(); }
QString VideoCacheSettingsModel::wifiTitle() const { return Translations().wifi_only(); }
QString VideoCacheSettingsModel::wifiDescription() const { return Translations().wifi_only_description(); }

QString VideoCacheSettingsModel::downloadsTitle() const {
    return cache_.isPaused() ? Translations().resume_downloads() : Translations().pause_downloads();
}
QString VideoCacheSettingsModel::downloadsDescription() const {
    return cache_.isPaused() ? Translations().downloads_currently_paused() : Translations().downloads_running();
}
IconGlyph VideoCacheSettingsModel::downloadsIcon() const {
    return IconFonts::icon(IconStyle::solid, cache_.isPaused() ? 0xF04B : 0xF04C, 16);
}

QString VideoCacheSettingsModel::authenticationTitle() const { return Translations().authentication_required(); }
QString VideoCacheSettingsModel::authenticationText() const { return Translations().video_cache_requires_account(); }
IconGlyph VideoCacheSettingsModel::lockIcon() { return IconFonts::icon(IconStyle::solid, 0xF023, 24); }
// The theme has no error container: its error colour and the colour on it.
QColor VideoCacheSettingsModel::authenticationColor() { return AppTheme::scheme().error; }
QColor VideoCacheSettingsModel::authenticationTextColor() { return AppTheme::scheme().onError; }

QString VideoCacheSettingsModel::actionsTitle() const { return Translations().actions_section(); }
QString VideoCacheSettingsModel::clearCorruptedTitle() const { return Translations().clear_corrupted_cache(); }
QString VideoCacheSettingsModel::clearCorruptedDescription() const {
    return Translations().clear_corrupted_cache_description();
}
QString VideoCacheSettingsModel::clearAllTitle() const { return Translations().clear_all_cache(); }
QString VideoCacheSettingsModel::clearAllDescription() const { return Translations().clear_all_cache_description(); }

void VideoCacheSettingsModel::pressHeaderButton() {
    const QString button = headerButton();
    if (button == QLatin1String("resume")) cache_.resumeDownloads();
    else if (button == QLatin1String("pause")) cache_.pauseDownloads();
}

void VideoCacheSettingsModel::setWifiOnly(bool wifiOnly) {
    if (wifiOnly != cache_.isWifiOnly()) cache_.updateSettings(wifiOnly);
}

void VideoCacheSettingsModel::toggleDownloads() {
    if (cache_.isPaused()) cache_.resumeDownloads();
    else cache_.pauseDownloads();
}

void VideoCacheSettingsModel::clearCorrupted() { runDetached(runClear(false)); }
void VideoCacheSettingsModel::clearAll() { runDetached(runClear(true)); }

void VideoCacheSettingsModel::back() {
    if (services_.close) services_.close();
}

void VideoCacheSettingsModel::dismissSnack() { showSnack(QString()); }

void VideoCacheSettingsModel::showSnack(const QString &text) {
    if (text == snackText_) return;
    snackText_ = text;
    Q_EMIT snackTextChanged();
}

QCoro::Task<void> VideoCacheSettingsModel::runClear(bool all) {
    AdaptiveDialogPresenterProtocol *dialogs = services_.dialogs ? services_.dialogs() : nullptr;
    if (!dialogs) co_return;
    const AppLocalizations &t = Translations();
    AdaptiveDialogRequest request;
    request.title = all ? t.clear_all_cache() : t.clear_corrupted_cache();
    request.message = all ? t.clear_all_cache_dialog_content() : t.clear_corrupted_cache_dialog_content();
    request.actions = {{.label = t.cancel(), .value = QStringLiteral("cancel")},
                       {.label = all ? t.clear_all() : t.clear(), .value = QStringLiteral("clear")}};
    // A tap beside the dialog counts as no.
    request.barrierDismissible = true;
    QPointer<VideoCacheSettingsModel> self(this);
    const std::optional<QString> answer = co_await dialogs->showAdaptiveDialog(std::move(request));
    // A dialog answered after the page closed does nothing more.
    if (!self || answer != QLatin1String("clear")) co_return;
    const bool cleared = all ? cache_.clearAllCache() : cache_.clearCorruptedCache();
    const AppLocalizations &now = Translations();
    if (!cleared) showSnack(now.error());
    else showSnack(all ? now.cache_cleared_success() : now.corrupted_cache_cleared_success());
}

}  // namespace korvella
