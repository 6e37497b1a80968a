#pragma once

// The logic of a stack of swipeable cards: the top card follows drags in the
// allowed directions, flies off past the threshold or springs back, and the
// cards behind it wait smaller, lower, blurred and faded. Every animation of
// the top card is an activity stepped on the frame clock; activities never
// overlap: a new one stops the running one, which completes as cancelled
// (a stopped swipe still advances the index). The QML CardSwiper feeds drags
// in and draws what this says.

#include "core/clock.h"
#include "core/completer.h"
#include "ui/swiper/card_swiper_controller.h"
#include "ui/swiper/swiper_background_model.h"
#include "ui/swiper/swiper_position.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>

namespace korvella {

class CardSwiperStack : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int numberOfCards READ numberOfCards WRITE setNumberOfCards NOTIFY numberOfCardsChanged)
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY startIndexChanged)
    Q_PROPERTY(int backgroundDepth READ backgroundDepth WRITE setBackgroundDepth NOTIFY backgroundDepthChanged)
    Q_PROPERTY(bool allowUp READ allowUp WRITE setAllowUp NOTIFY allowedDirectionsChanged)
    Q_PROPERTY(bool allowDown READ allowDown WRITE setAllowDown NOTIFY allowedDirectionsChanged)
    Q_PROPERTY(bool allowLeft READ allowLeft WRITE setAllowLeft NOTIFY allowedDirectionsChanged)
    Q_PROPERTY(bool allowRight READ allowRight WRITE setAllowRight NOTIFY allowedDirectionsChanged)
    Q_PROPERTY(int durationMs READ durationMs WRITE setDurationMs NOTIFY settingsChanged)
    Q_PROPERTY(double maxAngle READ maxAngle WRITE setMaxAngle NOTIFY settingsChanged)
    Q_PROPERTY(double threshold READ threshold WRITE setThreshold NOTIFY settingsChanged)
    Q_PROPERTY(double backgroundScale READ backgroundScale WRITE setBackgroundScale NOTIFY settingsChanged)
    Q_PROPERTY(korvella::CardSwiperController *controller READ controller WRITE setController NOTIFY controllerChanged)
    // What the view draws.
    Q_PROPERTY(int topIndex READ topIndex NOTIFY topIndexChanged)
    Q_PROPERTY(bool hasTopCard READ hasTopCard NOTIFY hasTopCardChanged)
    Q_PROPERTY(double offsetX READ offsetX NOTIFY offsetXChanged)
    Q_PROPERTY(double offsetY READ offsetY NOTIFY offsetYChanged)
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)
    // The pivot of the tilt as a fraction of the card (0..1 each way).
    Q_PROPERTY(double pivotX READ pivotX NOTIFY pivotXChanged)
    Q_PROPERTY(double pivotY READ pivotY NOTIFY pivotYChanged)
    Q_PROPERTY(double dragProgress READ dragProgress NOTIFY dragProgressChanged)
    Q_PROPERTY(korvella::SwiperBackgroundModel *backgroundCards READ backgroundCards CONSTANT)

public:
    explicit CardSwiperStack(QObject *parent = nullptr);
    ~CardSwiperStack() override;

    void classBegin() override { ready_ = false; }
    void componentComplete() override;

    // Frames and time for the animations; the app's by default.
    void setTiming(Clock &clock, FrameScheduler &frames);

    int numberOfCards() const { return numberOfCards_; }
    void setNumberOfCards(int count);
    int startIndex() const { return startIndex_; }
    void setStartIndex(int index);
    int backgroundDepth() const { return backgroundDepth_; }
    void setBackgroundDepth(int depth);
    SwipeOptions allowedDirections() const { return allowed_; }
    void setAllowedDirections(SwipeOptions options);
    bool allowUp() const { return allowed_.up; }
    bool allowDown() const { return allowed_.down; }
    bool allowLeft() const { return allowed_.left; }
    bool allowRight() const { return allowed_.right; }
    void setAllowUp(bool on);
    void setAllowDown(bool on);
    void setAllowLeft(bool on);
    void setAllowRight(bool on);
    const SwiperSettings &settings() const { return settings_; }
    void setSettings(const SwiperSettings &settings);
    int durationMs() const { return settings_.durationMs; }
    double maxAngle() const { return settings_.maxAngle; }
    double threshold() const { return settings_.threshold; }
    double backgroundScale() const { return settings_.scale; }
    void setDurationMs(int ms);
    void setMaxAngle(double degrees);
    void setThreshold(double px);
    void setBackgroundScale(double scale);
    CardSwiperController *controller() const { return controller_; }
    // The controller is attached after the next frame; a former one is detached.
    void setController(CardSwiperController *controller);

    int topIndex() const { return view_.topIndex; }
    bool hasTopCard() const { return view_.hasTopCard; }
    double offsetX() const { return view_.offset.x(); }
    double offsetY() const { return view_.offset.y(); }
    double angle() const { return view_.angle; }
    double pivotX() const { return view_.pivot.x(); }
    double pivotY() const { return view_.pivot.y(); }
    double dragProgress() const { return view_.dragProgress; }
    SwiperBackgroundModel *backgroundCards() { return &background_; }

    // Made on first use from the screen size and the start index.
    SwiperPosition &position();
    std::optional<SwiperActivity> currentActivity() const;
    int swipeHistorySize() const { return int(history_.size()); }
    bool canUnswipe() const { return !history_.empty(); }

    // The display metrics: the position takes the new size without notifying.
    Q_INVOKABLE void setScreenSize(double width, double height);
    // Drags of the top card, in its local coordinates.
    Q_INVOKABLE void dragStart(double x, double y);
    Q_INVOKABLE void dragUpdate(double dx, double dy);
    Q_INVOKABLE void dragEnd();

    // Runs an activity; the completer answers whether it was cancelled, once
    // its end has been reported and the stack rebuilt.
    Completer<bool> startActivity(SwiperActivity activity);
    // Brings back the last swiped card from the side it left; without a
    // swipe in the history, an already completed answer and nothing else.
    Completer<bool> unswipe();
    // Drives the top card to `offset` over 400 ms with `curve`.
    Completer<bool> animateTo(QPointF offset, QEasingCurve curve);
    // Sets the index of the top card and rebuilds.
    void setIndex(int index);

Q_SIGNALS:
    void numberOfCardsChanged();
    void startIndexChanged();
    void backgroundDepthChanged();
    void allowedDirectionsChanged();
    void settingsChanged();
    void controllerChanged();
    void topIndexChanged();
    void hasTopCardChanged();
    void offsetXChanged();
    void offsetYChanged();
    void angleChanged();
    void pivotXChanged();
    void pivotYChanged();
    void dragProgressChanged();
    // An animation of the top card started / ended; kind is swipe,
    // cancelSwipe, unswipe or driven. An end also gives the offsets the
    // card was animated from and to, from which its side can be read.
    void activityStarted(int index, int targetIndex, const QString &kind);
    void activityEnded(int previousIndex, int targetIndex, const QString &kind, QPointF start, QPointF end);
    // A swipe moved past the last card.
    void allSwiped();
    // After every drag movement.
    void dragged();

private:
    struct View {
        int topIndex = 0;
        bool hasTopCard = false;
        QPointF offset;
        double angle = 0;
        QPointF pivot{0.5, 1.0};
        double dragProgress = 0;
    };
    struct Running {
        SwiperActivity activity;
        int previousIndex = 0;
        int targetIndex = 0;
        qint64 startMs = 0;
        quint64 generation = 0;
        Completer<bool> ended;
    };

    void rebuild();
    void scheduleTick(quint64 generation);
    void tick(quint64 generation);
    void finishRunning(bool cancelled);
    QPointF directionToTarget(AxisDirection direction);
    void attachAfterFrame();

    Clock *clock_;
    FrameScheduler *frames_;
    int numberOfCards_ = 1;
    int startIndex_ = 0;
    int backgroundDepth_ = 1;
    SwipeOptions allowed_;
    SwiperSettings settings_;
    QSizeF screenSize_;
    SwiperPosition *position_ = nullptr;
    std::optional<Running> running_;
    std::deque<SwiperActivity> history_;
    quint64 generation_ = 0;
    QPointer<CardSwiperController> controller_;
    View view_;
    bool ready_ = true;   // false while QML is still setting properties
    SwiperBackgroundModel background_;
};

}  // namespace korvella
