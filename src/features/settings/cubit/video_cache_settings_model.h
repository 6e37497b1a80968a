#pragma once

// The video cache page as its view lays it out: the header's one button, the
// status (first match wins: caching, paused, ready), the settings rows, the
// authentication card while signed out, and the two clearing actions with
// their confirmations and snack bars. It keeps nothing of its own: every
// value is read from the video cache again on each of its notifications.

#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace korvella {

class AdaptiveDialogPresenterProtocol;

// What the page reads of the video cache and asks of it.
class VideoCacheControls {
public:
    virtual ~VideoCacheControls() = default;
    virtual bool isProcessing() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isWifiOnly() const = 0;
    virtual bool isInitialized() const = 0;
    // Video caching works only for a signed-in user.
    virtual bool isUserSignedIn() const = 0;
    virtual void initialize() = 0;
    virtual void pauseDownloads() = 0;
    virtual void resumeDownloads() = 0;
    virtual void updateSettings(bool wifiOnly) = 0;
    // Whether the clearing succeeded.
    virtual bool clearAllCache() = 0;
    virtual bool clearCorruptedCache() = 0;
    // Calls `changed` (owned by `context`) after every change of the cache.
    virtual QMetaObject::Connection listen(QObject *context, std::function<void()> changed) = 0;
};

class VideoCacheSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the video cache page")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "pause", "resume" or "" (no button).
    Q_PROPERTY(QString headerButton READ headerButton NOTIFY changed)
    Q_PROPERTY(QString headerTooltip READ headerTooltip NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph headerIcon READ headerIcon NOTIFY changed)
    // "caching", "paused" or "ready".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph statusIcon READ statusIcon NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString managementTitle READ managementTitle NOTIFY changed)
    Q_PROPERTY(QString managementValue READ managementValue NOTIFY changed)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QString settingsTitle READ settingsTitle NOTIFY changed)
    Q_PROPERTY(QString wifiTitle READ wifiTitle NOTIFY changed)
    Q_PROPERTY(QString wifiDescription READ wifiDescription NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph wifiIcon READ wifiIcon CONSTANT)
    Q_PROPERTY(bool wifiOnly READ wifiOnly NOTIFY changed)
    Q_PROPERTY(QString downloadsTitle READ downloadsTitle NOTIFY changed)
    Q_PROPERTY(QString downloadsDescription READ downloadsDescription NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph downloadsIcon READ downloadsIcon NOTIFY changed)
    Q_PROPERTY(bool showsAuthentication READ showsAuthentication NOTIFY changed)
    Q_PROPERTY(QString authenticationTitle READ authenticationTitle NOTIFY changed)
    Q_PROPERTY(QString authenticationText READ authenticationText NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph lockIcon READ lockIcon CONSTANT)
    Q_PROPERTY(QColor authenticationColor READ authenticationColor CONSTANT)
    Q_PROPERTY(QColor authenticationTextColor READ authenticationTextColor CONSTANT)
    Q_PROPERTY(QString actionsTitle READ actionsTitle NOTIFY changed)
    Q_PROPERTY(QString clearCorruptedTitle READ clearCorruptedTitle NOTIFY changed)
    Q_PROPERTY(QString clearCorruptedDescription READ clearCorruptedDescription NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph clearCorruptedIcon READ clearCorruptedIcon CONSTANT)
    Q_PROPERTY(QString clearAllTitle READ clearAllTitle NOTIFY changed)
    Q_PROPERTY(QString clearAllDescription READ clearAllDescription NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph clearAllIcon READ clearAllIcon CONSTANT)
    // The snack bar's text while one shows; empty otherwise.
    Q_PROPERTY(QString snackText READ snackText NOTIFY snackTextChanged)
    Q_PROPERTY(int snackDuration READ snackDuration CONSTANT)
    // The theme's large and medium title sizes, in design units.
    Q_PROPERTY(int titleSize READ titleSize CONSTANT)
    Q_PROPERTY(int statusTitleSize READ statusTitleSize CONSTANT)
public:
    // How long a snack bar shows, in milliseconds.
    static constexpr int kSnackDuration = 4000;

    struct Services {
        VideoCacheControls &cache;
        // The confirmations' presenter; none: the clearing actions do nothing
        // and are shown so.
        std::function<AdaptiveDialogPresenterProtocol *()> dialogs = nullptr;
        // Closes the page (the back arrow).
        std::function<void()> close = nullptr;
    };

    explicit VideoCacheSettingsModel(Services services, QObject *parent = nullptr);
    ~VideoCacheSettingsModel() override;

    QString title() const;
    QString headerButton() const;
    QString headerTooltip() const;
    IconGlyph headerIcon() const;
    QString status() const;
    QString statusText() const;
    QColor statusColor() const;
    IconGlyph statusIcon() const;
    QString statusTitle() const;
    QString description() const;
    QString managementTitle() const;
    QString managementValue() const;
    // The navy card colour lightened by 10 %.
    static QColor cardColor();
    QString settingsTitle() const;
    QString wifiTitle() const;
    QString wifiDescription() const;
    static IconGlyph wifiIcon() { return IconFonts::icon(IconStyle::solid, 0xF1EB, 16); }
    bool wifiOnly() const { return cache_.isWifiOnly(); }
    QString downloadsTitle() const;
    QString downloadsDescription() const;
    IconGlyph downloadsIcon() const;
    bool showsAuthentication() const { return !cache_.isUserSignedIn(); }
    QString authenticationTitle() const;
    QString authenticationText() const;
    static IconGlyph lockIcon();
    static QColor authenticationColor();
    static QColor authenticationTextColor();
    QString actionsTitle() const;
    QString clearCorruptedTitle() const;
    QString clearCorruptedDescription() const;
    static IconGlyph clearCorruptedIcon() { return IconFonts::icon(IconStyle::solid, 0xF51A, 16); }
    QString clearAllTitle() const;
    QString clearAllDescription() const;
    static IconGlyph clearAllIcon() { return IconFonts::icon(IconStyle::solid, 0xF1F8, 16); }
    QString snackText() const { return snackText_; }
    static int snackDuration() { return kSnackDuration; }
    static int titleSize();
    static int statusTitleSize();

    Q_INVOKABLE void pressHeaderButton();
    Q_INVOKABLE void setWifiOnly(bool wifiOnly);
    Q_INVOKABLE void toggleDownloads();
    Q_INVOKABLE void clearCorrupted();
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void back();
    Q_INVOKABLE void dismissSnack();

    // The confirmation and the clearing; awaited by the tests.
    QCoro::Task<void> runClear(bool all);

Q_SIGNALS:
    void changed();
    void snackTextChanged();

private:
    void showSnack(const QString &text);

    VideoCacheControls &cache_;
    Services services_;
    QString snackText_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
