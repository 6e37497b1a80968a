#include "features/nutrition/pages/nutrition_pages.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/nutrition_coach_protocol.h"
#include "features/feature_context.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "features/nutrition/cubit/custom_foods/add_custom_food_cubit.h"
#include "features/nutrition/cubit/custom_foods/custom_foods_cubit.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "features/nutrition/cubit/day_journal/day_journal_share.h"
#include "features/nutrition/cubit/settings/eating_style_selection_cubit.h"
#include "features/nutrition/cubit/settings/macronutrient_ratio_selection.h"
#include "features/nutrition/cubit/settings/nutrition_settings_cubit.h"
#include "features/nutrition/cubit/fasting/fasting_timer_cubit.h"
#include "features/nutrition/cubit/food_options/add_food_options_cubit.h"
#include "features/nutrition/cubit/food_options/food_log_options_cubit.h"
#include "features/nutrition/cubit/nutrition_detail/nutrition_detail_cubit.h"
#include "features/nutrition/cubit/quick_add/quick_add_cubit.h"
#include "features/nutrition/cubit/search_foods/search_foods_cubit.h"
#include "features/nutrition/cubit/search_foods_page/search_foods_page_presenter.h"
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
#include "services/analytics/analytics_service.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "ui/ai_text_box/ai_text_box_cubit.h"
#include "ui/ai_text_box/coach_busy_protocol.h"
#include "ui/modal_sheet_presenter.h"
#include "ui/progress_overlay_protocol.h"
#include "ui/value_pickers.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QUrl>

namespace korvella {

using router::PageContent;
using router::recordOf;
using router::RouteData;

namespace {

constexpr const char *kViewFolder = "qrc:/qt/qml/Korvella/features/nutrition/view/";

QUrl viewUrl(const char *file) { return QUrl(QLatin1String(kViewFolder) + QLatin1String(file)); }

// The coach's text box of a nutrition page (the add-food sheet, the
// history): typed text or a recording goes to the page's holder; its busy
// mark follows the coach's. None without the coach, its busy state, a
// recorder or haptics.
using TextBoxMaker = std::function<AiTextBoxCubit *(std::function<void(QString)> onText,
                                                    std::function<void(QString)> onAudio, QObject *owner)>;

TextBoxMaker coachTextBoxMaker(const NutritionPageServices &s, FrameScheduler &frames, AiTextBoxInputs inputs) {
    if (!s.coach || !s.coachBusy || !s.recorder || !s.haptics) return nullptr;
    return [s, frames = &frames, inputs = std::move(inputs)](std::function<void(QString)> onText,
                                                             std::function<void(QString)> onAudio, QObject *owner) {
        AiTextBoxServices services{
            .showAlert = [alert = &s.alert](const QString &title, const std::optional<QString> &message) {
                alert->showAlert(title, message);
            },
            .coach = *s.coachBusy,
            .recorder = *s.recorder,
            .showLoading = [progress = s.progress](const QString &text) {
                if (progress) progress->show(ProgressOverlayStyle::loading, text);
            },
            .dismissLoading = [progress = s.progress] {
                if (progress) progress->dismiss();
            },
            .haptics = *s.haptics,
            .scheduler = appScheduler(),
            .frames = *frames,
            .ids = appIdGenerator(),
            .recordingFolder = {},
        };
        auto *box = new AiTextBoxCubit(std::move(services), inputs, std::move(onText), std::move(onAudio));
        box->setParent(owner);
        return box;
    };
}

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
    std::unique_ptr<QtFrameScheduler> frames;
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
    auto *cubit = new NutritionCubit(s.users, s.coach, objects);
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
    auto *fasting = new FastingTimerCubit(s.clock, s.timers, objects);
    // Configured again whenever a notification brings another eating style
    // (it is changed on pages opened inside this journal, and by the coach).
    const auto reconfigure = [fasting, users = &s.users] {
        const auto user = users->currentUser();
        const auto plan = user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
        const EatingStyleConfigPtr config = plan ? plan->eatingStyleConfig : nullptr;
        if (fasting->isClosed()) return;
        if (fasting->configured() && config && *fasting->configured() == *config) return;
        if (!fasting->configured() && !config && fasting->state().config == nullptr) return;
        fasting->configure(config);
    };
    fasting->configure(nullptr);
    reconfigure();
    QObject::connect(&s.users, &UserServiceProtocol::changed, fasting, reconfigure);
    QObject::connect(&s.nutrition, &NutritionServiceProtocol::changed, fasting, reconfigure);
    PageContent page = pageOf("day_journal/DayJournalPage.qml", objects);
    page.properties.insert(QLatin1String(kDayJournalProvidedKey), QVariant::fromValue(cubit));
    page.properties.insert(QLatin1String(kFastingTimerProvidedKey), QVariant::fromValue(fasting));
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
    page.properties.insert(QStringLiteral("fasting"), QVariant::fromValue(qobject_cast<FastingTimerCubit *>(router::providedObject(
                                                          data.router, QLatin1String(kFastingTimerProvidedKey)))));
    page.properties.insert(QStringLiteral("sections"), sections);
    page.properties.insert(QStringLiteral("canOpenSettings"),
                           s.hasPage && s.hasPage(QStringLiteral("NutritionSettingsRoute")));
    std::function<void()> openSettings = nullptr;
    if (s.hasPage && s.hasPage(QStringLiteral("NutritionSettingsRoute")))
        openSettings = [router = router::routeActions(data)] {
            router->pushWithoutWaiting(router::RouteValue{QStringLiteral("NutritionSettingsRoute"), nullptr, {}},
                                       QStringLiteral("the journal's settings icon"));
        };
    auto *settings = new NutritionSettingsEntry(std::move(openSettings), objects);
    page.properties.insert(QStringLiteral("settingsEntry"), QVariant::fromValue(settings));
    ShareCardController::Services share;
    share.share = s.share;
    share.analytics = s.analytics;
    share.progress = s.progress;
    share.haptics = s.haptics;
    if (s.haptics) {
        auto *sharing = new DayJournalShare(*journal, s.alert, std::move(share), objects);
        page.properties.insert(QStringLiteral("share"), QVariant::fromValue(sharing));
    }
    return page;
}

PageContent historyContentPage(const NutritionPageServices &s) {
    auto *objects = new PageObjects;
    objects->frames = std::make_unique<QtFrameScheduler>();
    const TextBoxMaker makeTextBox =
        coachTextBoxMaker(s, *objects->frames,
                          AiTextBoxInputs{.hintText = NutritionHistoryCubit::placeholder(),
                                          .showHints = true,
                                          .exampleHints = NutritionHistoryCubit::suggestions()});
    auto *cubit = new NutritionHistoryCubit(s.nutrition, s.coach, makeTextBox, s.clock, objects);
    if (s.coachBusy)
        QObject::connect(s.coachBusy, &CoachBusyProtocol::coachStateChanged, cubit, &NutritionHistoryCubit::refreshCoach);
    cubit->setOnScreen(NutritionHistoryCubit::pathShowsHistory(s.navigation.current().currentPath));
    s.navigation.listen(cubit, [cubit](const AppNavigationReport &report) {
        cubit->setOnScreen(NutritionHistoryCubit::pathShowsHistory(report.currentPath));
    });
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

template <typename T>
T &need(T *service, const char *route) {
    if (!service) throw router::RouterError(std::string("The page of ") + route + " needs a service it was not given");
    return *service;
}

PageContent withProperty(PageContent page, const char *name, QObject *value) {
    page.properties.insert(QLatin1String(name), QVariant::fromValue(value));
    return page;
}

PageContent quickAddPage(const RouteData &data, const NutritionPageServices &s) {
    const auto &record = recordOf<router::QuickAddRouteArgs>(data);
    auto *objects = new PageObjects;
    auto close = popOwnRouteAction(data);
    auto *cubit = new QuickAddCubit({.nutrition = s.nutrition,
                                     .haptics = need(s.haptics, "QuickAddRoute"),
                                     .progress = need(s.progress, "QuickAddRoute"),
                                     .close = [close] { close(QVariant()); }},
                                    record.targetMeal.get(), record.nutritionDayLogItem.get(), record.loggedCalories,
                                    objects);
    return withProperty(pageOf("quick_add/QuickAddPage.qml", objects), "cubit", cubit);
}

PageContent addFoodOptionsPage(const RouteData &data, const NutritionPageServices &s) {
    const auto &record = recordOf<router::AddFoodOptionsRouteArgs>(data);
    auto *objects = new PageObjects;
    auto router = router::routeActions(data);
    const MealLogItemPtr meal = record.targetMeal.get();
    const NutritionDayLogItemPtr dayLog = record.nutritionDayLogItem.get();
    auto close = popOwnRouteAction(data);
    AddFoodOptionsCubit::Navigator navigator{
        .openQuickAdd = [router, meal, dayLog]() {
            router::RouteValue route =
                router::makeRoute(router::QuickAddRouteArgs{.targetMeal = meal, .nutritionDayLogItem = dayLog});
            return router->push(std::move(route));
        },
        .openSearch = [router, meal, dayLog]() {
            router::RouteValue route =
                router::makeRoute(router::SearchFoodsRouteArgs{.targetMeal = meal, .nutritionDayLogItem = dayLog});
            return router->push(std::move(route));
        },
        .close = [close] { close(QVariant()); },
    };
    objects->frames = std::make_unique<QtFrameScheduler>();
    AddFoodOptionsCubit::MakeTextBox makeTextBox = coachTextBoxMaker(
        s, *objects->frames,
        AiTextBoxInputs{.hintText = QString(), .showHints = true, .exampleHints = AddFoodOptionsCubit::previewTexts()});
    auto *cubit = new AddFoodOptionsCubit(meal, dayLog, s.coach, std::move(navigator),
                                          makeTextBox, objects);
    if (s.coachBusy) QObject::connect(s.coachBusy, &CoachBusyProtocol::coachStateChanged, cubit, &AddFoodOptionsCubit::refreshCoach);
    return withProperty(pageOf("food_options/AddFoodOptionsPage.qml", objects), "cubit", cubit);
}

PageContent foodLogOptionsPage(const RouteData &data, const NutritionPageServices &s) {
    const auto &record = recordOf<router::FoodLogOptionsRouteArgs>(data);
    auto *objects = new PageObjects;
    NutritionServiceProtocol *nutrition = &s.nutrition;
    FavoriteFoods favorites{
        .isFavorite = [nutrition](const FoodLogItem &entry) { return nutrition->isFavoriteFood(entry); },
        .toggle = [nutrition](FoodLogItemPtr entry) { return nutrition->toggleFavoriteFood(std::move(entry)); }};
    auto *cubit = new FoodLogOptionsCubit({.nutrition = s.nutrition, .alert = s.alert, .favorites = std::move(favorites),
                                           .close = popOwnRouteAction(data)},
                                          record.foodLogItem.get(), record.mealLogItem.get(),
                                          record.nutritionDayLogItem.get(), objects);
    return withProperty(pageOf("food_options/FoodLogOptionsPage.qml", objects), "cubit", cubit);
}

PageContent searchFoodsPage(const RouteData &data, const NutritionPageServices &s) {
    const auto &record = recordOf<router::SearchFoodsRouteArgs>(data);
    auto *objects = new PageObjects;
    const MealLogItemPtr meal = record.targetMeal.get();
    const NutritionDayLogItemPtr dayLog = record.nutritionDayLogItem.get();
    auto *cubit = new SearchFoodsCubit({.alert = s.alert, .analytics = need(s.analytics, "SearchFoodsRoute"), .nutrition = s.nutrition},
                                       dayLog, meal, objects);
    auto router = router::routeActions(data);
    SearchFoodsPagePresenter::Navigator navigator{
        .openDetail = [router, meal, dayLog](FoodPtr food, std::shared_ptr<LoggedFood> entry, bool addPastFood) {
            router::RouteValue route = router::makeRoute(router::NutritionDetailRouteArgs{.food = std::move(food),
                                                                                          .targetMeal = meal,
                                                                                          .nutritionDayLogItem = dayLog,
                                                                                          .foodLogItem = std::move(entry),
                                                                                          .addPastFood = addPastFood});
            return router->push(std::move(route));
        },
        .openCustomFoods = nullptr,
        .pop = popOwnRouteAction(data),
        .dismissOverlay = [progress = s.progress] {
            if (progress) progress->dismiss();
        },
    };
    if (s.hasPage && s.hasPage(QStringLiteral("CustomFoodsRoute"))) {
        navigator.openCustomFoods = [router, meal, dayLog]() {
            router::RouteValue route =
                router::makeRoute(router::CustomFoodsRouteArgs{.targetMeal = meal, .nutritionDayLogItem = dayLog});
            return router->push(std::move(route));
        };
    }
    auto *presenter = new SearchFoodsPagePresenter(cubit, std::move(navigator), objects);
    return withProperty(pageOf("search_foods/SearchFoodsPage.qml", objects), "presenter", presenter);
}

PageContent nutritionDetailPage(const RouteData &data, const NutritionPageServices &s) {
    const auto &record = recordOf<router::NutritionDetailRouteArgs>(data);
    auto *objects = new PageObjects;
    auto router = router::routeActions(data);
    NutritionDetailCubit::Navigator navigator{
        .pop = popOwnRouteAction(data),
        .popUntilRoot = [router] { router->popUntilRoot(); },
        .editCustomFood = nullptr,
    };
    if (s.hasPage && s.hasPage(QStringLiteral("AddCustomFoodRoute"))) {
        navigator.editCustomFood = [router](FoodPtr food) -> QCoro::Task<void> {
            router::RouteValue route = router::makeRoute(router::AddCustomFoodRouteArgs{.food = std::move(food)});
            co_await router->push(std::move(route));
        };
    }
    auto *cubit = new NutritionDetailCubit({.nutrition = s.nutrition,
                                            .haptics = need(s.haptics, "NutritionDetailRoute"),
                                            .dialogs = s.dialogs,
                                            .navigator = std::move(navigator)},
                                           record.food.get(), record.targetMeal.get(), record.nutritionDayLogItem.get(),
                                           std::dynamic_pointer_cast<LoggedFood>(record.foodLogItem), record.addPastFood.get(),
                                           objects);
    return withProperty(pageOf("nutrition_detail/NutritionDetailPage.qml", objects), "cubit", cubit);
}

// Shows a sheet of the module on the deepest stack on screen; completes when it closed.
std::function<QCoro::Task<void>(QUrl, QVariantMap)> sheetShower(std::shared_ptr<router::RouteActions> router) {
    return [router](QUrl source, QVariantMap properties) -> QCoro::Task<void> {
        if (!router->available()) co_return;
        const std::shared_ptr<ModalSheetPresenterProtocol> sheets = router->sheets();
        if (!sheets) co_return;
        co_await sheets->showModalSheet(std::move(source), std::move(properties));
    };
}

PageContent customFoodsPage(const RouteData &data, const NutritionPageServices &s) {
    const auto &record = recordOf<router::CustomFoodsRouteArgs>(data);
    auto *objects = new PageObjects;
    auto router = router::routeActions(data);
    const MealLogItemPtr meal = record.targetMeal.get();
    const NutritionDayLogItemPtr dayLog = record.nutritionDayLogItem.get();
    CustomFoodsCubit::Navigator navigator{
        .openDetail = [router, meal, dayLog](FoodPtr food) {
            router::RouteValue route = router::makeRoute(router::NutritionDetailRouteArgs{.food = std::move(food),
                                                                                          .targetMeal = meal,
                                                                                          .nutritionDayLogItem = dayLog,
                                                                                          .foodLogItem = nullptr,
                                                                                          .addPastFood = false});
            return router->push(std::move(route));
        },
        .openNewFood = nullptr,
        .pop = popOwnRouteAction(data),
    };
    if (s.hasPage && s.hasPage(QStringLiteral("AddCustomFoodRoute"))) {
        navigator.openNewFood = [router]() {
            router::RouteValue route = router::makeRoute(router::AddCustomFoodRouteArgs{});
            return router->push(std::move(route));
        };
    }
    auto *cubit = new CustomFoodsCubit(s.nutrition, meal, dayLog, std::move(navigator), objects);
    return withProperty(pageOf("custom_foods/CustomFoodsPage.qml", objects), "cubit", cubit);
}

PageContent addCustomFoodPage(const RouteData &data, const NutritionPageServices &s) {
    const auto *record = router::argsAs<router::AddCustomFoodRouteArgs>(data.args);
    auto *objects = new PageObjects;
    auto router = router::routeActions(data);
    auto close = popOwnRouteAction(data);
    auto showSheet = sheetShower(router);
    AddCustomFoodCubit::Navigator navigator{
        .close = [close] { close(QVariant()); },
        .popFormAndDetail = [close, router] {
            close(QVariant());
            router->pop();
        },
        .showSheet = [showSheet](QUrl source, QVariantMap properties) {
            runDetached([showSheet, source = std::move(source), properties = std::move(properties)]() -> QCoro::Task<void> {
                co_await showSheet(source, properties);
            });
        },
    };
    auto *cubit = new AddCustomFoodCubit({.nutrition = s.nutrition,
                                          .haptics = need(s.haptics, "AddCustomFoodRoute"),
                                          .dialogs = s.dialogs,
                                          .navigator = std::move(navigator)},
                                         record ? record->food : nullptr, objects);
    return withProperty(pageOf("custom_foods/AddCustomFoodPage.qml", objects), "cubit", cubit);
}

PageContent nutritionSettingsPage(const RouteData &data, const NutritionPageServices &s) {
    auto *objects = new PageObjects;
    auto router = router::routeActions(data);
    NutritionSettingsCubit::Navigator navigator{.openEatingStyle = nullptr, .openMacroRatio = nullptr, .showSheet = sheetShower(router)};
    if (s.hasPage && s.hasPage(QStringLiteral("EatingStyleSelectionRoute")))
        navigator.openEatingStyle = [router]() -> QCoro::Task<void> {
            router::RouteValue route{QStringLiteral("EatingStyleSelectionRoute"), nullptr, {}};
            co_await router->push(std::move(route));
        };
    if (s.hasPage && s.hasPage(QStringLiteral("MacronutrientRatioSelectionRoute")))
        navigator.openMacroRatio = [router](NutritionNutrientRatio current) -> QCoro::Task<std::optional<NutritionNutrientRatio>> {
            router::RouteValue route =
                router::makeRoute(router::MacronutrientRatioSelectionRouteArgs{.currentNutrientRatio = current});
            const QVariant result = co_await router->push(std::move(route));
            if (result.metaType() != QMetaType::fromType<NutritionNutrientRatio>()) co_return std::nullopt;
            co_return result.value<NutritionNutrientRatio>();
        };
    auto *cubit = new NutritionSettingsCubit({.users = s.users,
                                              .nutrition = s.nutrition,
                                              .haptics = need(s.haptics, "NutritionSettingsRoute"),
                                              .coach = s.coach,
                                              .urlLauncher = s.urlLauncher,
                                              .navigator = std::move(navigator)},
                                             objects);
    return withProperty(pageOf("settings/NutritionSettingsPage.qml", objects), "cubit", cubit);
}

PageContent macroRatioPage(const RouteData &data, const NutritionPageServices &) {
    const auto &record = recordOf<router::MacronutrientRatioSelectionRouteArgs>(data);
    auto *objects = new PageObjects;
    auto *model = new MacronutrientRatioSelectionModel(record.currentNutrientRatio.get(), popOwnRouteAction(data), objects);
    return withProperty(pageOf("settings/MacronutrientRatioSelectionPage.qml", objects), "model", model);
}

PageContent eatingStylePage(const RouteData &data, const NutritionPageServices &s) {
    auto *objects = new PageObjects;
    auto router = router::routeActions(data);
    auto close = popOwnRouteAction(data);
    auto *cubit = new EatingStyleSelectionCubit(
        {.users = s.users,
         .haptics = need(s.haptics, "EatingStyleSelectionRoute"),
         .timers = s.timers,
         .pickTime = [router](QTime initial, QString title) -> QCoro::Task<std::optional<QTime>> {
             if (!router->available()) co_return std::nullopt;
             auto sheets = router->sheets();
             co_return co_await showTimeOfDayPicker(sheets, initial, title);
         },
         .close = [close] { close(QVariant()); }},
        objects);
    return withProperty(pageOf("settings/EatingStyleSelectionPage.qml", objects), "cubit", cubit);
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
        {"AddFoodOptionsRoute", addFoodOptionsPage},
        {"FoodLogOptionsRoute", foodLogOptionsPage},
        {"QuickAddRoute", quickAddPage},
        {"SearchFoodsRoute", searchFoodsPage},
        {"NutritionDetailRoute", nutritionDetailPage},
        {"CustomFoodsRoute", customFoodsPage},
        {"AddCustomFoodRoute", addCustomFoodPage},
        {"NutritionSettingsRoute", nutritionSettingsPage},
        {"MacronutrientRatioSelectionRoute", macroRatioPage},
        {"EatingStyleSelectionRoute", eatingStylePage},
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
                                      .coach = c.nutritionCoach,
                                      .navigationHolder = c.navigationHolder,
                                      .hasPage = [registry = &pages](const QString &route) { return registry->has(route); },
                                      .haptics = &c.haptics,
                                      .progress = &c.progress,
                                      .analytics = &c.analytics,
                                      .dialogs = c.dialogs,
                                      .recorder = c.recorder,
                                      .coachBusy = c.coachBusy,
                                      .urlLauncher = &c.urlLauncher,
                                      .share = c.share,
                                  });
}

void unregisterNutritionPages(router::PageRegistry &pages) {
    for (const PageEntry &entry : pageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
