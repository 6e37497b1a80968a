#include "features/nutrition/pages/nutrition_pages.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "features/feature_context.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "features/nutrition/cubit/meal_input/meal_input_section.h"
#include "features/nutrition/cubit/meals/meals_cubit.h"
#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"
#include "features/nutrition/cubit/nutrition_history/nutrition_history_cubit.h"
#include "navigation/app_navigation_protocol.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args.h"
#include "navigation/route_args_nutrition.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QUrl>

namespace korvella {

using router::PageContent;
using router::RouteData;

namespace {

constexpr const char *kViewFolder = "qrc:/qt/qml/Korvella/features/nutrition/view/";

QUrl viewUrl(const char *file) { return QUrl(QLatin1String(kViewFolder) + QLatin1String(file)); }

// The coach as the invitation's button reaches it.
class CoachForNutrition : public NutritionCoach {
public:
    explicit CoachForNutrition(WorkoutEditCoachProtocol *coach) : coach_(coach) {}
    bool canOpenGuidedNutritionPlan() const override {
        return coach_ && coach_->canOpen(AssistantMode::guidedNutritionPlan);
    }
    void openGuidedNutritionPlan() override {
        if (coach_) coach_->toggle(AssistantMode::guidedNutritionPlan, {});
    }
private:
    WorkoutEditCoachProtocol *coach_;
};

// The routes a meal section opens, pushed on the journal's nested router.
class RouterMealInputNavigator : public MealInputNavigator {
public:
    RouterMealInputNavigator(std::shared_ptr<router::RouteActions> router, std::function<bool(const QString &)> hasPage)
        : router_(std::move(router)), hasPage_(std::move(hasPage)) {}
    bool hasPage(const QString &routeName) const override { return hasPage_ && hasPage_(routeName); }
    QCoro::Task<QVariant> openAddFoodOptions(NutritionDayLogItemPtr dayLog, MealLogItemPtr meal) override {
        router::RouteValue route = router::makeRoute(
            router::AddFoodOptionsRouteArgs{.targetMeal = std::move(meal), .nutritionDayLogItem = std::move(dayLog)});
        return router_->push(std::move(route));
    }
    QCoro::Task<QVariant> openFoodLogOptions(FoodLogItemPtr entry, MealLogItemPtr meal, NutritionDayLogItemPtr dayLog) override {
        router::RouteValue route = router::makeRoute(router::FoodLogOptionsRouteArgs{
            .foodLogItem = std::move(entry), .mealLogItem = std::move(meal), .nutritionDayLogItem = std::move(dayLog)});
        return router_->push(std::move(route));
    }
    QCoro::Task<QVariant> openNutritionDetail(std::shared_ptr<LoggedFood> entry, MealLogItemPtr meal,
                                              NutritionDayLogItemPtr dayLog) override {
        std::shared_ptr<Food> food = entry->food;
        router::RouteValue route = router::makeRoute(router::NutritionDetailRouteArgs{.food = std::move(food),
                                                                                      .targetMeal = std::move(meal),
                                                                                      .nutritionDayLogItem = std::move(dayLog),
                                                                                      .foodLogItem = std::move(entry),
                                                                                      .addPastFood = false});
        return router_->push(std::move(route));
    }
    QCoro::Task<QVariant> openQuickAdd(std::shared_ptr<LoggedCalories> entry, MealLogItemPtr meal,
                                       NutritionDayLogItemPtr dayLog) override {
        router::RouteValue route = router::makeRoute(router::QuickAddRouteArgs{
            .targetMeal = std::move(meal), .nutritionDayLogItem = std::move(dayLog), .loggedCalories = std::move(entry)});
        return router_->push(std::move(route));
    }

private:
    std::shared_ptr<router::RouteActions> router_;
    std::function<bool(const QString &)> hasPage_;
};

// A page's objects: deleted on the event loop once the view let go, their
// state holders closed first.
class PageObjects : public QObject {
public:
    ~PageObjects() override {
        for (QObject *child : children())
            if (auto *holder = qobject_cast<CubitBase *>(child)) holder->close();
        sections.clear();
        const QObjectList owned = children();
        for (QObject *child : owned) delete child;
    }
    std::unique_ptr<CoachForNutrition> coach;
    std::unique_ptr<RouterMealInputNavigator> navigator;
    std::vector<MealInputSection *> sections;
};

PageContent pageOf(const char *file, PageObjects *objects) {
    PageContent page;
    page.source = viewUrl(file);
    if (objects) page.keepAlive = std::shared_ptr<const void>(objects, [](PageObjects *o) { o->deleteLater(); });
    return page;
}

PageContent nutritionPage(const NutritionPageServices &s) {
    auto *objects = new PageObjects;
    objects->coach = std::make_unique<CoachForNutrition>(s.coach);
    auto *cubit = new NutritionCubit(s.users, *objects->coach, objects);
    s.navigation.listen(objects, [cubit](const AppNavigationReport &) { cubit->recompute(); });
    PageContent page = pageOf("nutrition/NutritionPage.qml", objects);
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    page.properties.insert(QStringLiteral("navigation"), QVariant::fromValue<QObject *>(s.navigationHolder));
    page.properties.insert(QStringLiteral("hostsTabs"), true);
    page.tabs = {router::RouteValue{QStringLiteral("NutritionHistoryRoute"), nullptr, {}},
                 router::RouteValue{QStringLiteral("DayJournalRoute"), nullptr, {}},
                 router::RouteValue{QStringLiteral("MealsRoute"), nullptr, {}}};
    page.initialTab = 1;
    return page;
}

PageContent dayJournalPage(const NutritionPageServices &s) {
    auto *objects = new PageObjects;
    auto *cubit = new DayJournalCubit({.dataAnalysis = s.dataAnalysis,
                                       .logs = s.logs,
                                       .nutrition = s.nutrition,
                                       .users = s.users,
                                       .clock = s.clock},
                                      objects);
    PageContent page = pageOf("day_journal/DayJournalPage.qml", objects);
    page.properties.insert(QLatin1String(kDayJournalProvidedKey), QVariant::fromValue(cubit));
    return page;
}

PageContent dayJournalContentPage(const RouteData &data, const NutritionPageServices &s) {
    auto *journal = qobject_cast<DayJournalCubit *>(router::providedObject(data.router, QLatin1String(kDayJournalProvidedKey)));
    if (!journal) throw router::RouterError("The page of DayJournalContentRoute needs the day journal above it");
    auto *objects = new PageObjects;
    objects->navigator = std::make_unique<RouterMealInputNavigator>(router::routeActions(data), s.hasPage);
    QVariantList sections;
    for (MealType type : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snacks}) {
        auto *section = new MealInputSection(
            type, {.journal = *journal, .nutrition = s.nutrition, .alert = s.alert, .navigator = *objects->navigator},
            objects);
        objects->sections.push_back(section);
        sections << QVariant::fromValue(section);
    }
    PageContent page = pageOf("day_journal/DayJournalContentPage.qml", objects);
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(journal));
    page.properties.insert(QStringLiteral("sections"), sections);
    page.properties.insert(QStringLiteral("canOpenSettings"),
                           s.hasPage && s.hasPage(QStringLiteral("NutritionSettingsRoute")));
    return page;
}

PageContent historyContentPage(const NutritionPageServices &s) {
    auto *objects = new PageObjects;
    // The coach's chat takes no question from this page yet: the text box
    // and its suggestions are shown disabled.
    auto *cubit = new NutritionHistoryCubit(s.nutrition, [] { return false; }, nullptr, s.clock, objects);
    PageContent page = pageOf("nutrition_history/NutritionHistoryContentPage.qml", objects);
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    return page;
}

PageContent mealsContentPage() {
    auto *objects = new PageObjects;
    auto *cubit = new MealsCubit(objects);
    PageContent page = pageOf("meals/MealsContentPage.qml", objects);
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    return page;
}

using Builder = std::function<PageContent(const RouteData &, const NutritionPageServices &)>;

struct PageEntry {
    const char *route;
    Builder build;
};

const std::vector<PageEntry> &pageEntries() {
    static const std::vector<PageEntry> entries{
        {"NutritionRoute", [](const RouteData &, const NutritionPageServices &s) { return nutritionPage(s); }},
        {"NutritionHistoryRoute",
         [](const RouteData &, const NutritionPageServices &) {
             return pageOf("nutrition_history/NutritionHistoryPage.qml", nullptr);
         }},
        {"NutritionHistoryContentRoute",
         [](const RouteData &, const NutritionPageServices &s) { return historyContentPage(s); }},
        {"DayJournalRoute", [](const RouteData &, const NutritionPageServices &s) { return dayJournalPage(s); }},
        {"DayJournalContentRoute", dayJournalContentPage},
        {"MealsRoute", [](const RouteData &, const NutritionPageServices &) { return pageOf("meals/MealsPage.qml", nullptr); }},
        {"MealsContentRoute", [](const RouteData &, const NutritionPageServices &) { return mealsContentPage(); }},
    };
    return entries;
}

}  // namespace

QStringList nutritionPageRoutes() {
    QStringList names;
    for (const PageEntry &entry : pageEntries()) names.append(QLatin1String(entry.route));
    return names;
}

void registerNutritionPages(router::PageRegistry &pages, const NutritionPageServices &services) {
    for (const PageEntry &entry : pageEntries()) {
        pages.registerPage(QLatin1String(entry.route),
                           [build = entry.build, services](const RouteData &data) { return build(data, services); });
    }
}

void registerNutritionPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerNutritionPages(pages, NutritionPageServices{
                                      .users = c.users,
                                      .nutrition = c.nutrition,
                                      .logs = c.logs,
                                      .alert = c.alert,
                                      .navigation = c.navigation,
                                      .dataAnalysis = c.dataAnalysis,
                                      .coach = c.coach,
                                      .navigationHolder = c.navigationHolder,
                                      .hasPage = [registry = &pages](const QString &route) { return registry->has(route); },
                                  });
}

void unregisterNutritionPages(router::PageRegistry &pages) {
    for (const PageEntry &entry : pageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
