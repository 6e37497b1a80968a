#pragma once

// The tab bar's logic: a row of equal tabs with a sliding highlight that
// follows a position given from outside (the carousel's) while nobody touches
// the bar, and follows the finger or its own settle animation from the start
// of a tap or drag until 400 ms after it ends. The bar knows nothing of what
// its tabs select: it reports a chosen tab and every drag movement. Widths,
// offsets and drag positions are in design units; the view scales them.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace korvella {

class ScheduledTask;
class Scheduler;

class CustomTabBarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Inputs from the view.
    Q_PROPERTY(double currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int tabCount READ tabCount WRITE setTabCount NOTIFY tabCountChanged)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY availableWidthChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    // What the view draws.
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool interacting READ interacting NOTIFY interactingChanged)
    Q_PROPERTY(double tabWidth READ tabWidth NOTIFY geometryChanged)
    Q_PROPERTY(double highlightWidth READ highlightWidth NOTIFY geometryChanged)
    Q_PROPERTY(double highlightX READ highlightX NOTIFY highlightXChanged)
    Q_PROPERTY(int animationDuration READ animationDuration NOTIFY animationChanged)
    Q_PROPERTY(QVariantList animationCurve READ animationCurve NOTIFY animationChanged)

public:
    static constexpr std::chrono::milliseconds kSettleAnimation{300};
    static constexpr std::chrono::milliseconds kSettleWindow{400};
    // Around the tabs inside the bar: two margins of 20 and two paddings of 8.
    static constexpr double kInset = 56;

    // `scheduler` (appScheduler() when null) runs the settle timer.
    explicit CustomTabBarController(QObject *parent = nullptr);
    explicit CustomTabBarController(Scheduler *scheduler, QObject *parent = nullptr);
    ~CustomTabBarController() override;

    double currentIndex() const { return currentIndex_; }
    void setCurrentIndex(double index);
    int tabCount() const { return tabCount_; }
    void setTabCount(int count);
    double availableWidth() const { return availableWidth_; }
    void setAvailableWidth(double width);
    bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool rtl);

    double position() const { return position_; }
    int selectedIndex() const;
    bool interacting() const { return interacting_; }
    // (available width - 56) / tab count.
    double tabWidth() const;
    double highlightWidth() const { return tabWidth() - 8; }
    // From the leading edge: tab width x position + 4; as an x coordinate
    // inside the tabs' row, measured from the right edge in right-to-left.
    double leadingOffset() const { return tabWidth() * position_ + 4; }
    double highlightX() const;
    int animationDuration() const { return animationMs_; }
    QVariantList animationCurve() const;

    Q_INVOKABLE void tapTab(int index);
    Q_INVOKABLE void dragStarted(double x);
    Q_INVOKABLE void dragMoved(double x);
    Q_INVOKABLE void dragEnded();

Q_SIGNALS:
    void currentIndexChanged();
    void tabCountChanged();
    void availableWidthChanged();
    void rightToLeftChanged();
    void positionChanged();
    void selectedIndexChanged();
    void interactingChanged();
    void geometryChanged();
    void highlightXChanged();
    void animationChanged();
    // A tab chosen by a tap or at the end of a drag (a whole number).
    void tabSelected(double position);
    // Every drag movement, with the fractional position.
    void dragged(double position);

private:
    enum class Curve { none, easeInOut, easeOut };
    void moveTo(double position, std::chrono::milliseconds duration, Curve curve);
    void setInteracting(bool interacting);
    void restartSettleTimer();

    Scheduler &scheduler_;
    std::unique_ptr<ScheduledTask> settleTimer_;
    double currentIndex_ = 0;
    int tabCount_ = 5;
    double availableWidth_ = 0;
    bool rightToLeft_ = false;
    double position_ = 0;
    double lastDragX_ = 0;
    bool interacting_ = false;
    int animationMs_ = 0;
    Curve curve_ = Curve::none;
};

}  // namespace korvella
