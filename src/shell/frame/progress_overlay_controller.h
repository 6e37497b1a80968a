#pragma once

// The app-wide progress overlay: a loading indicator, a success or failure
// mark, or a text toast, with a text, drawn above everything else of the
// frame. C++ code shows it through ProgressOverlayProtocol (the frame hands
// this object out); views call the singleton `ProgressOverlayController`.
// One per QML engine; the frame's ProgressOverlay view draws it.

#include "ui/progress_overlay_protocol.h"
#include "ui/icons/icon_fonts.h"

#include <QtCore/QObject>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace korvella {

class Scheduler;
class ScheduledTask;

class ProgressOverlayController : public QObject, public ProgressOverlayProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(korvella::ProgressOverlayController::Style style READ style NOTIFY styleChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Loading: a spinner; success and failure: a mark; toast: the text alone.
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY styleChanged)
    Q_PROPERTY(bool showsMark READ showsMark NOTIFY styleChanged)
    Q_PROPERTY(korvella::IconGlyph mark READ mark NOTIFY styleChanged)
    // A toast sits low on the screen; the others in its middle.
    Q_PROPERTY(bool toast READ toast NOTIFY styleChanged)
    // While loading, touches below are held back.
    Q_PROPERTY(bool blocksInput READ blocksInput NOTIFY blocksInputChanged)

public:
    enum class Style { loading = int(ProgressOverlayStyle::loading), success, failure, toast };
    Q_ENUM(Style)

    // Success, failure and toast go by themselves after this long.
    static constexpr std::chrono::milliseconds kDisplayDuration{2000};

    // `scheduler` null: the app's scheduler.
    explicit ProgressOverlayController(Scheduler *scheduler, QObject *parent = nullptr);
    ~ProgressOverlayController() override;

    // The engine's overlay, made on first use; C++ and QML share it.
    static ProgressOverlayController *of(QQmlEngine &engine);
    // The singleton's factory: the engine's overlay, owned by the engine's
    // object tree (never by the JavaScript heap).
    static ProgressOverlayController *create(QQmlEngine *engine, QJSEngine *);

    bool shown() const { return shown_; }
    Style style() const { return style_; }
    QString text() const { return text_; }
    bool showsSpinner() const { return style_ == Style::loading; }
    bool showsMark() const { return style_ == Style::success || style_ == Style::failure; }
    IconGlyph mark() const;
    bool toast() const { return style_ == Style::toast; }
    bool blocksInput() const { return shown_ && style_ == Style::loading; }

    // ProgressOverlayProtocol: replaces whatever is shown.
    void show(ProgressOverlayStyle style, const QString &text) override;
    void dismiss() override;

    Q_INVOKABLE void showLoading(const QString &text = {}) { show(ProgressOverlayStyle::loading, text); }
    Q_INVOKABLE void showSuccess(const QString &text = {}) { show(ProgressOverlayStyle::success, text); }
    Q_INVOKABLE void showFailure(const QString &text = {}) { show(ProgressOverlayStyle::failure, text); }
    Q_INVOKABLE void showToast(const QString &text) { show(ProgressOverlayStyle::toast, text); }
    Q_INVOKABLE void hide() { dismiss(); }

Q_SIGNALS:
    void shownChanged();
    void styleChanged();
    void textChanged();
    void blocksInputChanged();

private:
    void set(bool shown, Style style, const QString &text);

    Scheduler *scheduler_;
    bool shown_ = false;
    Style style_ = Style::loading;
    QString text_;
    std::unique_ptr<ScheduledTask> autoDismiss_;
};

}  // namespace korvella
