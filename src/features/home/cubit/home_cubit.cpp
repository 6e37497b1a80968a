#include "features/home/cubit/home_cubit.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/real_text.h"
#include "features/home/cubit/home_navigation_protocol.h"
#include "platform/apple/haptics.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

HomeState initialState(int initialPage) {
    HomeState s;
    s.currentPage = std::clamp(initialPage, 0, home::kPageCount - 1);
    return s;
}

int roundedPage(double position) { return int(std::lround(position)); }

}  // namespace

HomeCubit::HomeCubit(int initialPage, HomeNavigationProtocol &navigation, UserServiceProtocol &users,
                     WorkoutPlanServiceProtocol &plans, FeedbackServiceProtocol *feedback, HomeCubitOptions options,
                     QObject *parent)
    // 2. The clamped initial page, nothing open, no greeting, name or plan.
    : Cubit<HomeState>(initialState(initialPage), parent),
      navigation_(navigation),
      users_(users),
      plans_(plans),
      feedback_(feedback),
      clock_(options.clock ? *options.clock : appClock()),
      scheduler_(options.scheduler ? *options.scheduler : appScheduler()),
      haptics_(requiredHaptics(options.haptics, "HomeCubit")),
      // 1. The flags start false (members); the carousel's controller.
      controller_(std::make_unique<HomeCarouselController>(options.frames)) {
    for (int page = 0; page < home::kPageCount; ++page)
        sectionAvailable_[size_t(page)] = navigation_.hasPage(QLatin1String(home::kPages[size_t(page)].sectionRoute));
    settingsAvailable_ = navigation_.hasPage(QLatin1String(home::kSettingsRoute));

    // 3. Every notification of either service, whatever property it names.
    userListener_ = connect(&users_, &UserServiceProtocol::changed, this, [this] { onUserServiceChanged(); },
                            Qt::DirectConnection);
    planListener_ = connect(&plans_, &WorkoutPlanServiceProtocol::changed, this, [this] { onWorkoutPlanServiceChanged(); },
                            Qt::DirectConnection);

    // 4. What the services hold already.
    onUserServiceChanged();
    onWorkoutPlanServiceChanged();
    automaticallySetInitialPage();

    // 5. Navigation states from now on.
    navigationSubscription_ = navigation_.listen(
        this, [this](const HomeNavigationReport &report) { onNavigation(report.currentRoute, report.currentPath); });
}

HomeCubit::~HomeCubit() { close(); }

QStringList HomeCubit::pageTitleKeys() {
    QStringList keys;
    for (const auto &page : home::kPages) keys.append(QLatin1String(page.titleKey));
    return keys;
}

QVariantList HomeCubit::tabIcons() {
    return {QVariant::fromValue(IconFonts::icon(IconStyle::solid, icons::dumbbell, 20)),
            QVariant::fromValue(IconFonts::icon(IconStyle::material, icons::restaurant, 24)),
            QVariant::fromValue(IconFonts::icon(IconStyle::solid, icons::trophy, 22)),
            QVariant::fromValue(IconFonts::icon(IconStyle::solid, icons::weightScale, 20)),
            QVariant::fromValue(IconFonts::icon(IconStyle::solid, icons::chartPie, 26))};
}

IconGlyph HomeCubit::settingsIcon() { return IconFonts::icon(IconStyle::solid, icons::gear, 20); }
IconGlyph HomeCubit::supportIcon() { return IconFonts::icon(IconStyle::solid, icons::comment, 20); }

QString HomeCubit::greeting() const {
    const int hour = clock_.now().toLocalTime().time().hour();
    if (hour < 12) return QStringLiteral("Good morning");
    if (hour < 17) return QStringLiteral("Good afternoon");
    return QStringLiteral("Good evening");
}

bool HomeCubit::userHasNutritionPlan() const {
    const auto user = users_.currentUser();
    return user && user->bodyMetrics && user->bodyMetrics->nutritionPlan;
}

void HomeCubit::onUserServiceChanged() {
    if (isClosed()) return;
    std::optional<QString> firstName;
    if (const auto user = users_.currentUser(); user && user->accountDetails) firstName = user->accountDetails->firstName;
    emit(state().copyWith({.userGreeting = std::optional<QString>(greeting()), .userFirstName = firstName}));
    userDataLoaded_ = users_.isLocalUserDataLoaded();
    automaticallySetInitialPage();
}

void HomeCubit::onWorkoutPlanServiceChanged() {
    if (isClosed()) return;
    const std::shared_ptr<WorkoutPlan> previous = state().currentWorkoutPlan;
    const std::shared_ptr<WorkoutPlan> current = plans_.workoutPlan();
    emit(state().copyWith({.currentWorkoutPlan = current}));
    workoutPlansLoaded_ = plans_.workoutPlansLoadedLocally();
    automaticallySetInitialPage();
    if (initialPageSet_ && previous && !current) handleWorkoutPlanDeleted();
}

void HomeCubit::handleWorkoutPlanDeleted() {
    selectPage(userHasNutritionPlan() ? home::kNutritionPage : home::kWorkoutPage);
}

void HomeCubit::automaticallySetInitialPage() {
    if (isClosed() || !userDataLoaded_ || !workoutPlansLoaded_ || initialPageSet_) return;
    int page = home::kWorkoutPage;
    if (state().currentPage > 0)
        page = roundedPage(state().currentPage);
    else if (!plans_.workoutPlan() && userHasNutritionPlan())
        page = home::kNutritionPage;
    initialPageSet_ = true;
    selectPage(page);
    KorvellaLogger::log(QStringLiteral("Initial page set to ") + realText(state().currentPage));
}

void HomeCubit::selectPage(int page) {
    if (isClosed()) return;
    if (state().currentPage != double(page)) emit(state().copyWith({.currentPage = double(page)}));
    // Also when the state already had the page: the carousel is re-aligned.
    controller_->jumpToPage(page);
}

void HomeCubit::resyncCarousel() {
    if (isClosed()) return;
    controller_->jumpToPage(roundedPage(state().currentPage));
}

void HomeCubit::onNavigation(const QString &route, const QString &path) {
    if (isClosed()) return;
    if (route == QLatin1String(home::kHomeRoute)) {
        emit(state().copyWith({.sectionOpen = false}));
        resyncCarousel();
    }
    // Each fragment on its own: with two in one path, the later page wins.
    for (int page = 0; page < home::kPageCount; ++page) {
        if (isClosed()) return;
        if (path.contains(QLatin1String(home::kPages[size_t(page)].pathFragment)) && state().currentPage != double(page))
            selectPage(page);
    }
}

void HomeCubit::openSection(std::function<void()> action) {
    if (isClosed() || state().transitioning) return;
    emit(state().copyWith({.sectionOpen = !state().sectionOpen, .transitioning = true}));
    haptics_.lightImpact();
    sectionDelay_ = scheduler_.schedule(kSectionDelay, [self = QPointer<HomeCubit>(this), action = std::move(action)] {
        if (!self || self->isClosed()) return;
        self->emit(self->state().copyWith({.transitioning = false}));
        if (action) action();
    });
}

void HomeCubit::onPageChanged(double position) {
    if (isClosed() || state().carouselAnimating) return;
    emit(state().copyWith({.currentPage = position}));
}

void HomeCubit::setCarouselAnimating(bool value) {
    if (isClosed()) return;
    emit(state().copyWith({.carouselAnimating = value}));
}

bool HomeCubit::canOpenPage(int page) const {
    return page >= 0 && page < home::kPageCount && sectionAvailable_[size_t(page)];
}

void HomeCubit::openPage(int page) {
    // A section without a page of its own opens nothing: the router's plain
    // page is for developers.
    if (!canOpenPage(page)) return;
    if (page == home::kNutritionPage && !userHasNutritionPlan()) return;  // the overlay's button is the way in
    const QString route = QLatin1String(home::kPages[size_t(page)].sectionRoute);
    openSection([this, route] { navigation_.push(route); });
}

void HomeCubit::openSettings() {
    if (isClosed() || !settingsAvailable_) return;
    navigation_.push(QLatin1String(home::kSettingsRoute));
}

bool HomeCubit::canAskQuestion() const { return feedback_ != nullptr && feedback_->supportChatShown(); }

void HomeCubit::askQuestion() {
    if (isClosed() || !canAskQuestion()) return;
    feedback_->askQuestion();
}

void HomeCubit::selectTab(double position) {
    if (isClosed()) return;
    // One after the other, without waiting for the scroll.
    onPageChanged(position);
    setCarouselAnimating(true);
    controller_->animateToPage(int(position), kTabScroll);
    setCarouselAnimating(false);
}

void HomeCubit::dragTab(double position) {
    if (isClosed()) return;
    onPageChanged(position);
    controller_->animateToPage(int(std::trunc(position)), kTabScroll);
}

void HomeCubit::onClose() {
    controller_->dispose();
    QObject::disconnect(navigationSubscription_);
    disconnect(userListener_);
    disconnect(planListener_);
}

}  // namespace korvella
