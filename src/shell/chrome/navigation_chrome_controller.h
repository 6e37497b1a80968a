#pragma once

// What the navigation chrome shows: the button in the bottom start corner,
// the compass button and its pie menu in the bottom end corner, and the
// workout pill; computed from the navigation state, the workout session and
// the layout direction, with the presses the chrome hands back.

#include "shell/chrome/pie_menu_actions_model.h"
#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <memory>

namespace korvella {

class CoachStatusProtocol;
class NavigationCubit;
class ProgressOverlayProtocol;
class RootNavigatorHandle;
class SharedPrefs;
class Workout;
class WorkoutSessionItem;
class WorkoutSessionProtocol;

// The inputs the chrome is computed from.
struct NavigationChromeState {
    QString currentRoute;
    bool isInSectionBase = false;
    bool inBottomSheetRoute = false;
    QString currentPath;
    bool sessionActive = false;
    bool hasLoggedAnySet = false;
    QString workoutDurationString;
    bool rightToLeft = false;
    // The left button kind shown before the last change of kind; decides
    // how far the new button slides in.
    int previousLeftKind = 0;
    // The pie menu: open around a press point, with the action under the
    // pointer highlighted.
    bool pieOpen = false;
    double pieCentreX = 0;
    double pieCentreY = 0;
    QString hoveredPieAction;

    bool operator==(const NavigationChromeState &) const = default;
};

class NavigationChromeController : public Cubit<NavigationChromeState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the app frame")

public:
    enum class LeftButton { none, home, stop, back };
    Q_ENUM(LeftButton)

    // The pie's geometry, in design units.
    static constexpr double kPieRadius = 140;
    static constexpr double kPieSpacing = 10;
    static constexpr double kPieButtonSize = 56;
    static inline const QColor kNavy{0x2D, 0x2D, 0x68};
    static inline const QColor kCyan{0x00, 0xBC, 0xD4};
    static inline const QColor kRed{0xF4, 0x43, 0x36};
    static inline const QColor kHoverBlue{0x00, 0x7A, 0xFF};

    static LeftButton leftButtonFor(const NavigationChromeState &s);
    static QString leftButtonKeyFor(const NavigationChromeState &s);
    static QColor leftButtonBackgroundFor(const NavigationChromeState &s);
    static IconGlyph leftButtonIconFor(const NavigationChromeState &s);
    static double leftButtonRotationFor(const NavigationChromeState &s);
    static double leftSlideFromFor(const NavigationChromeState &s);
    static bool rightButtonVisibleFor(const NavigationChromeState &s);
    // The visible pie actions for a path, with their places on the arc.
    static std::vector<PieMenuAction> pieActionsFor(const QString &currentPath, bool rightToLeft,
                                                    bool supportShown = true);
    // The look of a filled navigation button over `background` (invalid:
    // the default navy), and its border.
    static QColor buttonBackground(const QColor &given);
    static QColor buttonBorder(const QColor &given);

private:
    KORVELLA_STATE_PROPERTY(korvella::NavigationChromeController::LeftButton, leftButton, leftButtonFor(s))
    // The button's identity in its slot: "homeButton", "stopWorkoutSessionButton",
    // "defaultLeftButton"; empty when there is none.
    KORVELLA_STATE_PROPERTY(QString, leftButtonKey, leftButtonKeyFor(s))
    KORVELLA_STATE_PROPERTY(korvella::IconGlyph, leftButtonIcon, leftButtonIconFor(s))
    KORVELLA_STATE_PROPERTY(QColor, leftButtonBackground, buttonBackground(leftButtonBackgroundFor(s)))
    KORVELLA_STATE_PROPERTY(QColor, leftButtonBorder, buttonBorder(leftButtonBackgroundFor(s)))
    // Degrees, clockwise: −90 turns the back chevron over a sheet.
    KORVELLA_STATE_PROPERTY(double, leftButtonRotation, leftButtonRotationFor(s))
    // Where a new left button slides in from, in widths of the slot (negative:
    // from the left).
    KORVELLA_STATE_PROPERTY(double, leftSlideFrom, leftSlideFromFor(s))
    KORVELLA_STATE_PROPERTY(double, rightSlideFrom, s.rightToLeft ? -2.0 : 2.0)
    KORVELLA_STATE_PROPERTY(bool, rightButtonVisible, rightButtonVisibleFor(s))
    KORVELLA_STATE_PROPERTY(QString, rightButtonKey, rightButtonVisibleFor(s) ? QStringLiteral("compassButton") : QString())
    KORVELLA_STATE_PROPERTY(bool, pillVisible, s.sessionActive)
    KORVELLA_STATE_PROPERTY(QString, pillText, s.sessionActive ? s.workoutDurationString : QString())
    KORVELLA_STATE_PROPERTY(bool, pieOpen, s.pieOpen)
    KORVELLA_STATE_PROPERTY(QString, hoveredPieAction, s.hoveredPieAction)
    Q_PROPERTY(QString pieTooltip READ pieTooltip NOTIFY hoveredPieActionChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    Q_PROPERTY(korvella::IconGlyph compassIcon READ compassIcon CONSTANT)
    Q_PROPERTY(QColor defaultButtonBackground READ defaultButtonBackground CONSTANT)
    Q_PROPERTY(QColor defaultButtonBorder READ defaultButtonBorder CONSTANT)
    Q_PROPERTY(QColor pieActionColor READ pieActionColor CONSTANT)
    Q_PROPERTY(QColor pieHoverColor READ pieHoverColor CONSTANT)
    Q_PROPERTY(QColor pieOverlayColor READ pieOverlayColor CONSTANT)
    Q_PROPERTY(korvella::PieMenuActionsModel *pieActions READ pieActions CONSTANT)

public:
    struct Dependencies {
        NavigationCubit *navigation = nullptr;
        WorkoutSessionProtocol *session = nullptr;
        CoachStatusProtocol *coach = nullptr;
        ProgressOverlayProtocol *progressOverlay = nullptr;
        const RootNavigatorHandle *rootNavigator = nullptr;   // where the confirmation sheet is pushed
        SharedPrefs *prefs = nullptr;
    };
    explicit NavigationChromeController(Dependencies deps, QObject *parent = nullptr);
    ~NavigationChromeController() override;

    bool rightToLeft() const { return state().rightToLeft; }
    void setRightToLeft(bool rightToLeft);
    IconGlyph compassIcon() const;
    QColor defaultButtonBackground() const { return buttonBackground({}); }
    QColor defaultButtonBorder() const { return buttonBorder({}); }
    QColor pieActionColor() const;
    QColor pieHoverColor() const { return kHoverBlue; }
    QColor pieOverlayColor() const { return QColor::fromRgbF(0, 0, 0, 0.87f); }
    PieMenuActionsModel *pieActions() { return &pieActions_; }

    // Home: goes home; stop: the stop flow; back: goes back.
    Q_INVOKABLE void pressLeftButton();
    // Runs the pie action of that id ("settings", "support", ...).
    Q_INVOKABLE void triggerPieAction(const QString &actionId);
    // The id of the pie action whose button lies under the point (dx, dy)
    // from the press point; empty when none does.
    QString pieActionAt(double dx, double dy) const;
    // The hovered action's title; empty when none is hovered.
    QString pieTooltip() const;

    // The pie menu, driven by the pointer in the chrome's coordinates in
    // design units (the view divides by its width factor on both axes, the
    // menu being round), as are the buttons' places and size: opened
    // by a press on the compass centred there; the action under the pointer
    // is hovered; letting go over one runs it and closes the menu (true),
    // letting go elsewhere leaves it as it is (false).
    Q_INVOKABLE void openPie(double centreX, double centreY);
    Q_INVOKABLE void hoverPie(double x, double y);
    Q_INVOKABLE bool releasePie();
    Q_INVOKABLE void closePie();

    // The stop flow: without a logged set the session ends unsaved; with one,
    // the confirmation sheet is pushed with the confirm action.
    void stopWorkout();
    // The confirm action of the sheet, for the workout copied when stop was
    // pressed: overlay shown, session finished and saved (sent to the health
    // store unless switched off), overlay hidden, coach told. A failed finish
    // hides the overlay and is rethrown.
    struct ConfirmDependencies {
        QPointer<WorkoutSessionProtocol> session;
        QPointer<CoachStatusProtocol> coach;
        ProgressOverlayProtocol *progressOverlay = nullptr;
        SharedPrefs *prefs = nullptr;
    };
    static QCoro::Task<void> confirmFinish(ConfirmDependencies deps, std::shared_ptr<Workout> workoutCopy,
                                           std::shared_ptr<WorkoutSessionItem> sessionItem);

Q_SIGNALS:
    void rightToLeftChanged();

protected:
    void stateChanged(const NavigationChromeState &before, const NavigationChromeState &after) override;

private:
    void follow();
    void update(NavigationChromeState next);
    void refreshPieActions();

    Dependencies deps_;
    PieMenuActionsModel pieActions_;
};

}  // namespace korvella
