#pragma once

// Drives the desktop app as a person does. The app starts in this process
// the way korvella-desktop starts it (the same start-up, registry, root view
// and router, the host's channels and push messaging, the tracking question
// in the window) on a data folder of the test's, in a real window of
// 390 x 844 drawn with the OpenGL scene graph. The driver then only presses,
// releases and drags the mouse and types keys at the window, at the place of
// the visible item it means (found by objectName), and waits for what the
// screen shows. Every step leaves a numbered picture in the journey's
// screenshot folder; a step that does not come about fails naming the step
// and the picture of the screen it stopped on.

#include <QPointF>
#include <QPointer>
#include <Qt>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace korvella {
class AppRoot;
}

namespace korvella::test {

class JourneyDriver {
public:
    // `prefix` starts the picture names of this journey ("A" gives
    // A01-landing.png, A02-..., in order).
    JourneyDriver(QString dataDir, QString prefix);
    ~JourneyDriver();
    JourneyDriver(const JourneyDriver &) = delete;
    JourneyDriver &operator=(const JourneyDriver &) = delete;

    // Runs the seed program on the data folder with `arguments` (after
    // --data-dir); false, with its output in `error`, when it fails.
    bool seed(const QStringList &arguments, QString *error) const;

    // Starts the app on the data folder and waits for its window; stop()
    // closes it as quitting would, keeping the folder.
    bool start();
    void stop();
    bool running() const;
    QQuickWindow *window() const;
    // Another window of the app that a person sees (the desktop's share
    // window), or null; useWindow() points the driver's looks, input and
    // pictures at it, useWindow(nullptr) back at the app's window.
    QQuickWindow *otherWindow() const;
    void useWindow(QQuickWindow *other);
    // The running app's root; null while it is stopped.
    AppRoot *appRoot() const;
    const QString &dataDir() const { return dataDir_; }

    // The first item named `name` that a person can see: visible, not fully
    // transparent, and within the window. "outer/inner" names the first
    // `inner` inside the first such `outer` (a field of the top card, not of
    // a card behind it); "name#1" the second shown item of that name.
    QQuickItem *visibleItem(const QString &name) const;
    bool isShown(const QString &name) const { return visibleItem(name) != nullptr; }
    // The shown text of a visible item ("text" property); empty when none.
    QString textOf(const QString &name) const;
    // The opacity a person sees of a visible item (its own times its
    // parents'); 0 when none is shown.
    double opacityOf(const QString &name) const;
    // How many visible items carry `name`.
    int countShown(const QString &name) const;

    // Runs the event loop until `condition` holds or `ms` pass.
    bool waitUntil(const std::function<bool()> &condition, int ms = 15000) const;
    bool waitShown(const QString &name, int ms = 15000) const;

    // Mouse and keys, at the window.
    void clickAt(QPointF windowPos);
    // The two halves of a click, for a caller that marks the moment between
    // them (a tap acts on its release).
    void pressAt(QPointF windowPos);
    void releaseAt(QPointF windowPos);
    // Waits for `name` to be shown and to stand still (no longer sliding or
    // fading in); its centre in the window goes to `centre`. False when it
    // was not shown in time or kept moving for 3 s.
    bool waitStill(const QString &name, QPointF *centre = nullptr, int ms = 15000);
    // Waits for `name` to be shown and still, then presses and releases at
    // its centre; false when it was not shown in time.
    bool click(const QString &name, int ms = 15000);
    // Presses at `from`, moves to `to` in steps over about `ms`, releases.
    void drag(QPointF from, QPointF to, int ms = 300);
    // Presses at `from`, moves to `to` in small steps at a finger's pace
    // (one a frame, also on the clock), holds still and releases: what is
    // dragged follows the pointer and is not flung on.
    void dragAndHold(QPointF from, QPointF to);
    // The start of a dragAndHold longer than it that goes to crossing the
    // drag threshold, in two short moves: the dragged view does not follow it.
    static double dragLead();
    void typeText(const QString &text);
    // Puts `text` on the clipboard and pastes it with Ctrl+V.
    void paste(const QString &text);
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses the workout keyboard's keys that show `keys`, one after
    // another, each once it is in view (the keyboard slides up from the
    // bottom); false when one of them does not come.
    bool typeOnWorkoutKeyboard(const QString &keys);

    // Saves the window, once it stands still, as the journey's next picture,
    // `<prefix><NN>-<what>.png`;
    // returns its path.
    QString shot(const QString &what);
    // How many pictures this journey has taken; a journey that goes on in
    // another process hands its count on, so the numbers follow.
    int picturesTaken() const { return pictures_; }
    void setPicturesTaken(int count) { pictures_ = count; }
    // The failure text of a step that did not come about: the step, and the
    // picture of the screen it stopped on (taken now).
    QString failure(const QString &step);

private:
    struct Running;
    QString dataDir_;
    QString prefix_;
    int pictures_ = 0;
    std::unique_ptr<Running> app_;
    QPointer<QQuickWindow> other_;
};

}  // namespace korvella::test
