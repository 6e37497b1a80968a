#pragma once

// The welcome overlay: a card of swipeable steps over a blurred, dimmed
// window. WelcomeOverlayModel is what view/WelcomeOverlay.qml shows and asks;
// WelcomeOverlay shows it as a modal layer over the item the shell hands in
// (the overlay navigator) and lets C++ await it as a task.

#include "features/welcome/welcome_overlay_protocol.h"
#include "features/welcome/welcome_sequence.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>

class QQmlEngine;
class QQuickItem;

namespace korvella {

class Haptics;
class SharedPrefs;

class WelcomeOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the welcome overlay")
    // One map per step: emoji, title, subtitle, accent, kind ("welcome" or
    // "feature") and hasVisual.
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY currentPageChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY currentPageChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY currentPageChanged)
    Q_PROPERTY(QString skipLabel READ skipLabel CONSTANT)
    // The view of the coach's visual, loaded into a square; empty: none.
    Q_PROPERTY(QUrl visualView READ visualView CONSTANT)
    Q_PROPERTY(bool dismissed READ isDismissed NOTIFY dismissedChanged)
    // The app's text direction when the overlay was made.
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
public:
    static constexpr int kPageMoveMs = 300;

    WelcomeOverlayModel(WelcomeSequence sequence, SharedPrefs &prefs, Haptics *haptics, QUrl visualView,
                        QObject *parent = nullptr);

    const WelcomeSequence &sequence() const { return sequence_; }
    QVariantList steps() const;
    int stepCount() const { return int(sequence_.steps.size()); }
    int currentPage() const { return currentPage_; }
    QColor accent() const;
    bool isLastPage() const { return stepCount() == currentPage_ + 1; }
    QString buttonLabel() const;
    QString skipLabel() const;
    QUrl visualView() const { return visualView_; }
    bool isDismissed() const { return dismissed_; }
    bool rightToLeft() const { return rightToLeft_; }

    // The page view settled on `page` (a swipe or a move); out of range is ignored.
    Q_INVOKABLE void setCurrentPage(int page);
    // The main button: a light haptic, then the next page, or the end on the last.
    Q_INVOKABLE void next();
    // "Skip" and the last page's button: marks the sequence seen, then closes.
    Q_INVOKABLE void dismiss();
    // The view has faded out (or gone): the overlay is closed.
    Q_INVOKABLE void finishClosing();

Q_SIGNALS:
    void currentPageChanged();
    // The page view is to move to `page` over `durationMs`, easing in and out.
    void pageMoveRequested(int page, int durationMs);
    void dismissedChanged();
    void closed();

private:
    WelcomeSequence sequence_;
    SharedPrefs &prefs_;
    Haptics *haptics_;
    QUrl visualView_;
    int currentPage_ = 0;
    bool dismissed_ = false;
    bool closed_ = false;
    bool rightToLeft_ = false;
};

class WelcomeOverlay : public WelcomeOverlayProtocol {
public:
    struct Services {
        QQmlEngine *engine = nullptr;
        // The item the overlay covers (the overlay navigator); null while
        // there is none, which shows nothing.
        std::function<QQuickItem *()> host;
        SharedPrefs *prefs = nullptr;
        Haptics *haptics = nullptr;
        // The coach character's view, handed in by the shell.
        QUrl characterView;
    };

    static QString overlayUrl() { return QStringLiteral("qrc:/qt/qml/Korvella/features/welcome/view/WelcomeOverlay.qml"); }

    explicit WelcomeOverlay(Services services);

    // Shows the overlay and completes once it has closed.
    QCoro::Task<void> show(WelcomeSequence sequence);
    // False at once when `sequence` has been seen; otherwise shows it, true.
    QCoro::Task<bool> showIfNeeded(WelcomeSequence sequence);
    QCoro::Task<bool> showIfNeededForCurrentUser() override;

private:
    Services services_;
};

}  // namespace korvella
