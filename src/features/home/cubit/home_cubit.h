#pragma once

// The home page's state holder: which card the carousel shows (chosen once
// when the user and the plans have loaded, then moved by the navigation, the
// user's swipes and taps and the deletion of the current plan), whether a
// section is opening, and the greeting. It owns the carousel's controller.

#include "core/cubit.h"
#include "core/change_notifier.h"
#include "features/home/cubit/home_carousel_controller.h"
#include "features/home/cubit/home_page_table.h"
#include "features/home/cubit/home_state.h"
#include "ui/icons/icon_fonts.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <memory>

namespace korvella {

class Clock;
class FeedbackServiceProtocol;
class FrameScheduler;
class Haptics;
class HomeNavigationProtocol;
class ScheduledTask;
class Scheduler;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;

struct HomeCubitOptions {
    Clock *clock = nullptr;           // appClock() when null
    Scheduler *scheduler = nullptr;   // appScheduler() when null
    FrameScheduler *frames = nullptr; // the carousel's post-frame runs; a Qt one when null
    Haptics *haptics = nullptr;       // required
};

class HomeCubit : public Cubit<HomeState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home route's page builder")
    KORVELLA_STATE_PROPERTY(QString, userGreeting, s.userGreeting.value_or(QString()))
    KORVELLA_STATE_PROPERTY(QString, userFirstName, s.userFirstName.value_or(QString()))
    KORVELLA_STATE_PROPERTY(bool, sectionOpen, s.sectionOpen)
    KORVELLA_STATE_PROPERTY(bool, transitioning, s.transitioning)
    KORVELLA_STATE_PROPERTY(bool, hasCurrentWorkoutPlan, s.currentWorkoutPlan != nullptr)
    KORVELLA_STATE_PROPERTY(double, currentPage, s.currentPage)
    KORVELLA_STATE_PROPERTY(bool, carouselAnimating, s.carouselAnimating)
    Q_PROPERTY(korvella::HomeCarouselController *carouselController READ carouselController CONSTANT)
    Q_PROPERTY(QStringList pageTitleKeys READ pageTitleKeys CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool canOpenSettings READ canOpenSettings CONSTANT)
    Q_PROPERTY(bool canAskQuestion READ canAskQuestion CONSTANT)
    Q_PROPERTY(QVariantList tabIcons READ tabIcons CONSTANT)
    Q_PROPERTY(korvella::IconGlyph settingsIcon READ settingsIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph supportIcon READ supportIcon CONSTANT)

public:
    static constexpr std::chrono::milliseconds kSectionDelay{100};
    static constexpr std::chrono::milliseconds kTabScroll{400};

    // Whether each section route and the settings route have a page is read
    // here, once: the page is built with what is registered at that moment.
    // The services outlive the holder; `feedback` may be null (no support chat).
    HomeCubit(int initialPage, HomeNavigationProtocol &navigation, UserServiceProtocol &users,
              WorkoutPlanServiceProtocol &plans, FeedbackServiceProtocol *feedback, HomeCubitOptions options = {},
              QObject *parent = nullptr);
    ~HomeCubit() override;

    HomeCarouselController *carouselController() const { return controller_.get(); }
    static QStringList pageTitleKeys();
    static int pageCount() { return home::kPageCount; }
    bool canOpenSettings() const { return settingsAvailable_; }
    // The support button needs a support chat that shows its conversation.
    bool canAskQuestion() const;
    // The tab bar's icons in page order, and the two bottom buttons' icons.
    static QVariantList tabIcons();
    static IconGlyph settingsIcon();
    static IconGlyph supportIcon();

    // A position report of the carousel (or the tab bar).
    Q_INVOKABLE void onPageChanged(double position);
    // Toggles the section state and runs `action` 100 ms later, unless the
    // holder was closed meanwhile; ignored during a toggle.
    void openSection(std::function<void()> action);
    Q_INVOKABLE void setCarouselAnimating(bool value);
    // Chooses the first page once, when both services have loaded.
    void automaticallySetInitialPage();

    // Whether the card of `page` opens its section (its route has a page).
    Q_INVOKABLE bool canOpenPage(int page) const;
    // A tap on the card of `page`: opens its section when it can.
    Q_INVOKABLE void openPage(int page);
    // The gear: pushes the settings route when it has a page.
    Q_INVOKABLE void openSettings();
    // The speech bubble: a new support conversation.
    Q_INVOKABLE void askQuestion();
    // The tab bar: a tab chosen by a tap or at the end of a drag, and a drag
    // movement.
    Q_INVOKABLE void selectTab(double position);
    Q_INVOKABLE void dragTab(double position);

    // The greeting for the clock's local hour (fixed English texts).
    QString greeting() const;

protected:
    void onClose() override;

private:
    void onUserServiceChanged();
    void onWorkoutPlanServiceChanged();
    void handleWorkoutPlanDeleted();
    void selectPage(int page);
    void resyncCarousel();
    void onNavigation(const QString &route, const QString &path);
    bool userHasNutritionPlan() const;

    HomeNavigationProtocol &navigation_;
    UserServiceProtocol &users_;
    WorkoutPlanServiceProtocol &plans_;
    FeedbackServiceProtocol *feedback_;
    Clock &clock_;
    Scheduler &scheduler_;
    Haptics &haptics_;
    std::unique_ptr<HomeCarouselController> controller_;
    QMetaObject::Connection navigationSubscription_;
    QMetaObject::Connection userListener_;
    QMetaObject::Connection planListener_;
    std::unique_ptr<ScheduledTask> sectionDelay_;
    std::array<bool, home::kPageCount> sectionAvailable_{};
    bool settingsAvailable_ = false;
    bool userDataLoaded_ = false;
    bool workoutPlansLoaded_ = false;
    bool initialPageSet_ = false;
};

}  // namespace korvella
