// The coach's chat roads in the running app, on a seeded data folder: a
// workout the model builds goes from its answer through the destinations
// sheet to the Workout tab (and, without a plan, says so and stays); a message
// without a configured model gets its bubble, the not-configured reply and the
// edit sheet on a long press; a Markdown answer renders safely, with chips
// after it; and the chat bar greets by name, sends an example from the
// supported-actions sheet and attaches a picture from a file; a described
// meal the model logs shows its logged answer and stays in today's day log;
// "Snap a meal" opens the food camera, and a picked photo's scanned food is
// stored by the answer's Log action.

#include "features/assistant/view/coach_in_the_app.h"

#include "services/user/user_service.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "navigation/route.h"
#include "shell/router/router_hosts.h"
#include "platform/device/shared_prefs.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "l10n/translations.h"
#include "platform/device/desktop_photo_picker.h"
#include "platform/device/scripted_camera.h"
#include "platform/device/scripted_photo_picker.h"
#include "domain/nutrition/meal_log_item.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service.h"

#include <QImage>
#include <QTemporaryDir>
#include <QPainter>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextDocument>
#include <QQuickTextDocument>

namespace coach_chat_roads_in_the_app_test {

using namespace korvella;
using test::CoachPageChatInTheApp;
using test::CoachPageInTheApp;

// A loopback server that only counts who knocks: an answer's pictures must
// never reach it.
class KnockCounter : public QObject {
public:
    KnockCounter() {
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                ++knocks;
                socket->close();
                socket->deleteLater();
            }
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost, 0); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }
    QTcpServer server;
    int knocks = 0;
};

// What the chat roads share: opening the chat, the alert, pressing and
// holding, the overlay's mirrored layers and screenshots.
template <class Base>
class ChatRoad : public Base {
protected:
    void openChat() {
        this->coach().toggle(AssistantMode::chat);
        ASSERT_TRUE(this->waitFor([&] { return this->coach().state().isActive() && this->coach().state().mode == AssistantMode::chat; }));
    }
    AlertCubit &alert() const { return *this->startup->root()->alertCubit(); }
    // Types the first message into the chat bar, as a person does once the
    // chat has opened, and sends it.
    void sendThroughTheChatBar(const std::string &text) {
        QQuickItem *bar = nullptr;
        ASSERT_TRUE(this->waitFor([&] {
            QQuickItem *view = this->item("chatInputView");
            bar = view && view->isVisible() ? test::ViewHarness::findIn(view, QStringLiteral("aiTextBoxField")) : nullptr;
            return bar && bar->isVisible();
        })) << "the chat bar";
        this->spin(800);
        bar->forceActiveFocus();
        ASSERT_TRUE(this->waitFor([&] { return bar->hasActiveFocus(); }));
        for (const char c : text) QTest::keyClick(this->startup->window(), c);
        ASSERT_TRUE(this->waitFor([&] { return bar->property("text").toString() == QString::fromStdString(text); }));
        QTest::keyClick(this->startup->window(), Qt::Key_Return);
    }
    void longPress(QQuickItem *i) {
        ASSERT_TRUE(i);
        const QPoint at = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
        QTest::mousePress(this->startup->window(), Qt::LeftButton, Qt::NoModifier, at);
        this->spin(900);
        QTest::mouseRelease(this->startup->window(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void pressItem(QQuickItem *i) {
        ASSERT_TRUE(i);
        const QPointF at = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(this->startup->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    // Lies inside the window's width, its top on screen (a tall item may
    // scroll on below).
    bool acrossTheWindow(QQuickItem *i) const {
        const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        return r.width() > 0 && r.left() >= -0.5 && r.right() <= this->startup->window()->width() + 0.5 && r.top() >= -0.5 &&
               r.top() < this->startup->window()->height();
    }
    // Lies wholly inside the window.
    bool inWindow(QQuickItem *i) const {
        const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        return r.width() > 0 && r.height() > 0 && r.left() >= -0.5 && r.top() >= -0.5 &&
               r.right() <= this->startup->window()->width() + 0.5 && r.bottom() <= this->startup->window()->height() + 0.5;
    }
    // Mirrors the named layers, as a right-to-left language lays them out.
    void mirror(std::initializer_list<const char *> names, bool on = true) {
        for (const char *name : names) {
            QQuickItem *layer = this->item(name);
            ASSERT_TRUE(layer) << name;
            QQmlProperty(layer, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(layer)).write(true);
            ASSERT_TRUE(QQmlProperty(layer, QStringLiteral("LayoutMirroring.enabled"), qmlContext(layer)).write(on));
        }
    }
    void shoot(const QString &name) {
        this->spin(600);
        const QString file = QDir(test::screenshotDir()).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(this->startup->window()->grabWindow().save(file)) << file.toStdString();
    }
};

// ---- the workout answer ------------------------------------------------------------

// The model builds a workout of two exercises of the catalogue, then says
// one line about it: the sample script the desktop app can be run against.
class WorkoutAnswerRoad : public ChatRoad<CoachPageChatInTheApp> {
protected:
    void SetUp() override {
        QFile file(QStringLiteral(KORVELLA_MODEL_SCRIPTS "/create_workout.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        script = file.readAll().toStdString();
        CoachPageChatInTheApp::SetUp();
    }
    const char *scriptText() const override { return script.c_str(); }
    std::string script;
    // Asks for the workout; the answer's button has faded in.
    void askForTheWorkout() {
        ASSERT_NO_FATAL_FAILURE(openChat());
        ASSERT_NO_FATAL_FAILURE(sendThroughTheChatBar("Build me a leg workout"));
        ASSERT_TRUE(waitFor([&] { return shown("workoutAnswerView"); }, 20000))
            << "server: " << server->problems().join(u'|').toStdString();
        QQuickItem *text = item("workoutAnswerText");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("text").toString(), QStringLiteral("Here is your leg day."));
        EXPECT_TRUE(waitFor([&] { return item("workoutShareCard") != nullptr; })) << "the workout's card";
        ASSERT_TRUE(waitFor([&] { return shown("workoutAnswerButton"); }));
        EXPECT_EQ(item("workoutAnswerButton")->property("title").toString(), Translations().add());
        EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    }
    void openTheSheet() {
        spin(600);  // the transcript settles at its newest end
        press("workoutAnswerButton");
        ASSERT_TRUE(waitFor([&] { return item("actionSheetOptionButton_0") && shown("workoutAnswerOptionsSheet"); }))
            << "the destinations sheet";
        spin(500);  // slid up
        EXPECT_EQ(item("actionSheetOptionTitle_0")->property("text").toString(), Translations().add_as_temporary_workout());
        EXPECT_TRUE(inWindow(item("actionSheetOptionButton_0")));
    }
    WorkoutContentCubit *workoutTab() const {
        router::StackRouter *root = startup->root()->rootHost()->router();
        const router::ActiveRoute *top = root->top();
        if (!top || top->name() != QLatin1String("TrainRoute") || !top->childTabs()) return nullptr;
        const router::ActiveRoute *tab = top->childTabs()->tab(top->childTabs()->activeIndex());
        const router::ActiveRoute *page = tab && tab->childStack() ? tab->childStack()->top() : nullptr;
        return page ? qobject_cast<WorkoutContentCubit *>(page->page().properties.value("content").value<QObject *>())
                    : nullptr;
    }
};

TEST_F(WorkoutAnswerRoad, AddAsTemporaryWorkoutShowsItOnTheWorkoutTab) {
    startSeeded();
    ASSERT_TRUE(test::waitForSeededPlan(di::ServiceLocator::instance()));
    ASSERT_NO_FATAL_FAILURE(askForTheWorkout());
    QQuickItem *card = item("workoutAnswerCardSlot");
    ASSERT_TRUE(card);
    EXPECT_TRUE(waitFor([&] { return card->opacity() > 0.99; }));
    EXPECT_TRUE(inWindow(item("workoutAnswerButton")));
    shoot(QStringLiteral("coach_workout_answer_ltr"));
    ASSERT_NO_FATAL_FAILURE(openTheSheet());
    shoot(QStringLiteral("coach_workout_answer_sheet_ltr"));

    press("actionSheetOptionButton_0");
    ASSERT_TRUE(waitFor([&] { return !coach().state().isActive(); })) << "the coach closes";
    ASSERT_TRUE(waitFor([&] {
        WorkoutContentCubit *tab = workoutTab();
        return tab && tab->list() && tab->list()->hasWorkout() &&
               tab->list()->state().workout->name == QStringLiteral("Coach's legs");
    }, 15000)) << "the Workout tab shows the coach's workout";
    const auto workout = workoutTab()->list()->state().workout;
    ASSERT_EQ(workout->workoutItems().size(), 2u);
    const QString firstId = workout->workoutItems().front()->itemID;
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *row = item(("workoutRow_" + firstId).toUtf8().constData());
        return row && row->isVisible() && acrossTheWindow(row);
    })) << "its first exercise is on screen";
    EXPECT_FALSE(waitFor([&] { return shown("workoutAnswerOptionsSheet"); }, 500)) << "the sheet has gone";
    EXPECT_FALSE(alert().active());
    shoot(QStringLiteral("coach_workout_answer_on_workout_tab"));
}

TEST_F(WorkoutAnswerRoad, RightToLeftTheAnswerAndItsSheetMirror) {
    startSeeded();
    ASSERT_TRUE(test::waitForSeededPlan(di::ServiceLocator::instance()));
    ASSERT_NO_FATAL_FAILURE(mirror({"assistantPage", "overlaySheetLayer"}));
    ASSERT_NO_FATAL_FAILURE(askForTheWorkout());
    QQuickItem *bubble = item("workoutAnswerBubble");
    ASSERT_TRUE(bubble);
    spin(900);
    const double middle = startup->window()->width() / 2.0;
    EXPECT_GT(bubble->mapToScene(QPointF(bubble->width() / 2, 0)).x(), middle) << "the coach's bubble on the right";
    EXPECT_TRUE(inWindow(bubble));
    shoot(QStringLiteral("coach_workout_answer_rtl"));
    ASSERT_NO_FATAL_FAILURE(openTheSheet());
    QQuickItem *title = item("actionSheetOptionTitle_0");
    EXPECT_GT(title->mapToScene(QPointF(title->width(), 0)).x(), middle) << "the row's title starts on the right";
    shoot(QStringLiteral("coach_workout_answer_sheet_rtl"));
}

// ---- the nutrition answer ----------------------------------------------------------

// The model logs a described breakfast through log_food, then says one line:
// the sample script the desktop app can be run against.
class NutritionAnswerRoad : public ChatRoad<CoachPageChatInTheApp> {
protected:
    QString scriptFile() const override { return QStringLiteral(KORVELLA_MODEL_SCRIPTS "/log_food.json"); }
    NutritionServiceProtocol &nutrition() const {
        return *di::ServiceLocator::instance().get<NutritionServiceProtocol>();
    }
    QStringList todaysBreakfast() const {
        QStringList titles;
        const auto today = nutrition().returnTodaysNutritionDayLog();
        if (today && today->breakfast)
            for (const auto &entry : today->breakfast->foodLogs) titles << entry->getTitle();
        return titles;
    }
    void describeBreakfast() {
        ASSERT_NO_FATAL_FAILURE(openChat());
        ASSERT_NO_FATAL_FAILURE(sendThroughTheChatBar("Two eggs and toast for breakfast"));
        ASSERT_TRUE(waitFor([&] { return shown("nutritionAnswerView") && shown("mealLoggedConfirmation"); }, 20000))
            << "server: " << server->problems().join(u'|').toStdString();
        EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
        QQuickItem *bubble = item("nutritionAnswerText");
        ASSERT_TRUE(bubble && !bubble->childItems().isEmpty());
        EXPECT_EQ(bubble->childItems().front()->property("text").toString(),
                  QStringLiteral("Logged your breakfast: a good start to the day."));
    }
};

TEST_F(NutritionAnswerRoad, ADescribedMealIsLoggedShownAndKeptAfterARestart) {
    startSeeded();
    EXPECT_TRUE(coach().suggestedChips().contains(Translations().snap_meal_chip()));
    ASSERT_NO_FATAL_FAILURE(describeBreakfast());
    EXPECT_EQ(todaysBreakfast(), (QStringList{QStringLiteral("Two eggs"), QStringLiteral("Toast")}));
    QQuickItem *card = item("nutritionAnswerCard");
    ASSERT_TRUE(card);
    spin(900);
    EXPECT_TRUE(acrossTheWindow(card));
    shoot(QStringLiteral("coach_nutrition_answer_ltr"));

    shutDown();
    start();
    waitForPostFrame();
    ASSERT_TRUE(waitFor([&] { return todaysBreakfast().size() == 2; })) << "the day log after a restart";
    EXPECT_EQ(todaysBreakfast(), (QStringList{QStringLiteral("Two eggs"), QStringLiteral("Toast")}));
}

TEST_F(NutritionAnswerRoad, RightToLeftTheAnswerMirrors) {
    startSeeded();
    ASSERT_NO_FATAL_FAILURE(mirror({"assistantPage", "overlaySheetLayer"}));
    ASSERT_NO_FATAL_FAILURE(describeBreakfast());
    QQuickItem *card = item("nutritionAnswerCard");
    ASSERT_TRUE(card);
    spin(900);
    EXPECT_TRUE(acrossTheWindow(card));
    shoot(QStringLiteral("coach_nutrition_answer_rtl"));
}

// "Snap a meal" among the chat's chips opens the food camera; without a
// camera (the scripted provider lists none) it shows its unavailable panel, whose gallery
// button picks a photo (the scripted picker). The model scans it with
// scan_food, and the answer's Log action stores the food.
class SnapAMealRoad : public ChatRoad<CoachPageChatInTheApp> {
protected:
    void SetUp() override {
        ASSERT_TRUE(files.isValid());
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(QColor(0xC8, 0x96, 0x5A));
        ASSERT_TRUE(photo.save(files.filePath(QStringLiteral("toast.jpg")), "JPEG", 90));
        picker->answerWithImage(files.filePath(QStringLiteral("toast.jpg")));
        CoachPageChatInTheApp::SetUp();
        options.overrides = [this](di::ServiceLocator &l) {
            l.registerOverride<CameraProvider>(camera);  // lists no camera
            l.registerOverride<PhotoPicker>(picker);
        };
    }
    const char *scriptText() const override {
        return R"([{
            "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
            "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [
                {"functionCall": {"name": "scan_food", "id": "s1", "args": {"food_items": [
                    {"name": "Toast", "quantity_string": "2 slices", "calories": 160, "protein": 6, "carbs": 28, "fats": 2}]}}}]},
                "finishReason": "STOP"}]}}], "end": "close"}
        }, {
            "match": {"method": "POST", "path": ":generateContent"},
            "expect": {"functionResponses": [{"name": "scan_food", "id": "s1"}]},
            "reply": {"status": 200, "body": {"candidates": [{"content": {"role": "model", "parts": [
                {"text": "Two slices of toast."}]}, "finishReason": "STOP"}]}}
        }])";
    }
    // The chip with `text` that lies on screen.
    QQuickItem *chipNamed(const QString &text) const {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (!found && at->objectName() == QLatin1String("suggestionChip") && at->isVisible() &&
                at->property("chipText").toString() == text && inWindow(at))
                found = at;
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(startup->window()->contentItem());
        return found;
    }
    int loggedToasts() const {
        const auto today = di::ServiceLocator::instance().get<NutritionServiceProtocol>()->returnTodaysNutritionDayLog();
        int count = 0;
        if (today)
            for (const auto &meal : {today->breakfast, today->lunch, today->dinner, today->snacks})
                if (meal)
                    for (const auto &entry : meal->foodLogs) count += entry->getTitle() == QStringLiteral("Toast");
        return count;
    }
    QTemporaryDir files;
    std::shared_ptr<ScriptedCameraProvider> camera = std::make_shared<ScriptedCameraProvider>();
    std::shared_ptr<ScriptedPhotoPicker> picker = std::make_shared<ScriptedPhotoPicker>();
};

TEST_F(SnapAMealRoad, TheChipOpensTheCameraAndAPickedPhotoIsScannedAndLogged) {
    startSeeded();
    ASSERT_NO_FATAL_FAILURE(openChat());
    QQuickItem *chip = nullptr;
    ASSERT_TRUE(waitFor([&] { return (chip = chipNamed(Translations().snap_meal_chip())) != nullptr; }))
        << "\"Snap a meal\" among the chips";
    spin(600);
    ASSERT_TRUE(inWindow(chip));
    pressItem(chip);
    ASSERT_TRUE(waitFor([&] { return shown("nutritionCamera"); })) << "the food camera";
    ASSERT_TRUE(waitFor([&] { return shown("cameraUnavailablePanel"); })) << "no camera here: the unavailable panel";
    spin(400);
    press("chooseFromGalleryButton");
    ASSERT_TRUE(waitFor([&] { return shown("nutritionAnswerView") && shown("logToMealButton"); }, 20000))
        << "server: " << server->problems().join(u'|').toStdString();
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    EXPECT_EQ(loggedToasts(), 0) << "a scanned meal is stored only by its Log action";
    // The feed settles at the answer's top (the photo); as a person does, the
    // feed is dragged up until the Log action lies above the chips and the
    // text bar, and still.
    const auto clear = [&] {
        QQuickItem *button = item("logToMealButton");
        if (!button || !inWindow(button)) return false;
        const QRectF r = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        return r.bottom() < startup->window()->height() - 200;
    };
    for (int drag = 0; drag < 6 && !clear(); ++drag) {
        const QPoint from(startup->window()->width() / 2, startup->window()->height() / 2);
        QTest::mousePress(startup->window(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i) QTest::mouseMove(startup->window(), from - QPoint(0, i * 20), 16);
        QTest::mouseRelease(startup->window(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 200), 16);
        spin(900);
    }
    QPointF last(-1, -1);
    ASSERT_TRUE(waitFor([&] {
        if (!clear()) return false;
        const QPointF now = item("logToMealButton")->mapToScene(QPointF());
        const bool still = now == last;
        last = now;
        if (!still) spin(150);
        return still;
    })) << "the Log action on screen";
    shoot(QStringLiteral("coach_nutrition_photo_answer"));
    press("logToMealButton");
    ASSERT_TRUE(waitFor([&] { return shown("mealLoggedConfirmation"); }));
    EXPECT_TRUE(waitFor([&] { return loggedToasts() == 1; }));
    shoot(QStringLiteral("coach_nutrition_photo_logged"));
}

// Without a plan there is nowhere to keep a one-off workout: the row says so,
// and the sheet and the coach stay as they were.
class WorkoutAnswerWithoutAPlan : public WorkoutAnswerRoad {};

TEST_F(WorkoutAnswerWithoutAPlan, TheTemporaryRowAlertsAndTheSheetAndCoachStay) {
    start();
    waitForPostFrame();
    auto &locator = di::ServiceLocator::instance();
    blockingWait(locator.get<UserService>()->createLocalUser(QStringLiteral("Ada")), std::chrono::seconds(60));
    blockingWait(locator.get<ExerciseService>()->loadExerciseData(QStringLiteral("en_US")), std::chrono::seconds(60));
    locator.get<SharedPrefs>()->setBool(QStringLiteral("post_onboarding_completed"), true);
    shutDown();
    start();
    waitForPostFrame();
    ASSERT_FALSE(locator.get<WorkoutPlanService>()->workoutPlan()) << "no plan in this folder";
    ASSERT_NO_FATAL_FAILURE(askForTheWorkout());
    ASSERT_NO_FATAL_FAILURE(openTheSheet());
    press("actionSheetOptionButton_0");
    const AppLocalizations &l = Translations();
    ASSERT_TRUE(waitFor([&] { return alert().active(); }));
    EXPECT_EQ(alert().title(), l.no_active_workout_plan());
    EXPECT_EQ(alert().message(), l.no_active_workout_plan_message());
    spin(400);
    EXPECT_TRUE(coach().state().isActive()) << "the coach stays open";
    EXPECT_TRUE(shown("workoutAnswerOptionsSheet")) << "the sheet stays open";
    EXPECT_FALSE(locator.get<WorkoutPlanService>()->workoutPlan());
}

// ---- without a configured model ------------------------------------------------------

class NotConfiguredRoad : public ChatRoad<CoachPageInTheApp> {
protected:
    // The reply a turn gets without a model: the catalogue's text and its code.
    static bool isNotConfiguredReply(const QString &shown) {
        return shown.startsWith(Translations().ai_not_configured_description()) && shown.contains(QStringLiteral("[code: "));
    }
    QString newestReply() const {
        QQuickItem *newest = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->objectName() == QLatin1String("textAnswerReply") && at->isVisible() &&
                (!newest || at->mapToScene(QPointF()).y() > newest->mapToScene(QPointF()).y()))
                newest = at;
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(startup->window()->contentItem());
        return newest ? newest->property("markdown").toString() : QString();
    }
    QQuickItem *bubbleSaying(const QString &text) const {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (!found && at->objectName() == QLatin1String("userBubbleText") && at->isVisible() &&
                at->property("text").toString() == text)
                found = at;
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(startup->window()->contentItem());
        return found;
    }
    // The turn's error alert, closed once it shows.
    void closeTheAlert() {
        if (waitFor([&] { return alert().active(); }, 3000)) {
            alert().closeAlert();
            waitFor([&] { return !alert().active(); });
        }
        spin(400);
    }
};

TEST_F(NotConfiguredRoad, ASentMessageGetsTheNotConfiguredReplyAndALongPressOpensTheEditSheet) {
    startSeeded();
    ASSERT_TRUE(waitFor([&] { return item("assistantCharacterCanvas") != nullptr; }));
    spin(800);
    press("assistantCharacterCanvas");
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::chat; }));
    ASSERT_NO_FATAL_FAILURE(sendThroughTheChatBar("Plan my week"));

    ASSERT_TRUE(waitFor([&] { return bubbleSaying(QStringLiteral("Plan my week")) != nullptr; })) << "the user's bubble";
    ASSERT_TRUE(waitFor([&] { return isNotConfiguredReply(newestReply()); })) << "shown: " << newestReply().toStdString();
    closeTheAlert();

    QQuickItem *question = bubbleSaying(QStringLiteral("Plan my week"));
    ASSERT_TRUE(question);
    ASSERT_TRUE(inWindow(question));
    longPress(question);
    ASSERT_TRUE(waitFor([&] { return shown("editMessageSheet"); })) << "the edit sheet";
    ASSERT_TRUE(waitFor([&] { return item("overlaySheetBody")->y() == 0; })) << "slid up";
    QQuickItem *field = item("editMessageField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Plan my week"));
    EXPECT_TRUE(inWindow(item("dimmedSheetPanel")));
    shoot(QStringLiteral("coach_edit_sheet_in_the_app"));
    // A tap outside closes it with nothing changed.
    QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, QPoint(int(startup->window()->width() / 2), 40));
    ASSERT_TRUE(waitFor([&] { return !shown("editMessageSheet"); }));
    EXPECT_TRUE(bubbleSaying(QStringLiteral("Plan my week")));
    EXPECT_TRUE(coach().state().isActive());
}

TEST_F(NotConfiguredRoad, TheChatBarGreetsByNameSendsAnExampleAndAttachesAPicture) {
    const QString picture = dir.filePath(QStringLiteral("plate.png"));
    {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(QColor(0xE0, 0x7A, 0x2F));
        QPainter painter(&image);
        painter.fillRect(QRect(400, 300, 800, 600), QColor(0x2F, 0x8F, 0x4E));
        painter.end();
        ASSERT_TRUE(image.save(picture));
    }
    int chosen = 0;
    // The app's picker, as the registry hands it to the root.
    auto picker = std::make_shared<DesktopPhotoPicker>(nullptr, [&]() -> QCoro::Task<std::optional<QString>> {
        ++chosen;
        co_return picture;
    });
    options.overrides = [picker](di::ServiceLocator &locator) { locator.registerOverride<PhotoPicker>(picker); };
    startSeeded();

    ASSERT_TRUE(waitFor([&] { return item("assistantCharacterCanvas") != nullptr; }));
    spin(800);
    press("assistantCharacterCanvas");
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::chat; }));
    ASSERT_TRUE(waitFor([&] { return shown("chatInputView"); }));
    QQuickItem *greeting = test::ViewHarness::findIn(item("chatInputView"), QStringLiteral("assistantTextBubbleText"));
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->property("text").toString(), Translations().assistant_general_question(QStringLiteral("Ada")));
    QQuickItem *notice = item("notConfiguredNotice");
    ASSERT_TRUE(notice && notice->isVisible());
    ASSERT_TRUE(waitFor([&] {
        return greeting->mapToScene(QPointF()).y() >= notice->mapToScene(QPointF(0, notice->height())).y();
    })) << "the greeting lies below the notice";
    QQuickItem *chips = item("chatChips");
    ASSERT_TRUE(chips);
    EXPECT_TRUE(chips->isVisible());
    EXPECT_GT(chips->property("count").toInt(), 1) << "suggestions, then the supported-actions button";

    // Clip, "Photo Library", a picture file: its thumbnail; remove clears it.
    spin(600);
    press("chatAttachButton");
    ASSERT_TRUE(waitFor([&] { return shown("actionSheetOption_0"); }));
    EXPECT_EQ(item("actionSheetOptionTitle_0")->property("text").toString(), Translations().photo_library());
    press("actionSheetOption_0");
    ASSERT_TRUE(waitFor([&] { return shown("chatPhotoThumbnail"); }, 15000)) << "the thumbnail";
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(coach().hasPendingPhoto());
    ASSERT_TRUE(waitFor([&] { return item("chatPhotoImage")->property("status").toInt() == 1; }));  // Image.Ready
    EXPECT_TRUE(inWindow(item("chatPhotoThumbnail")));
    shoot(QStringLiteral("coach_chat_bar_photo_in_the_app"));
    press("chatPhotoRemove");
    ASSERT_TRUE(waitFor([&] { return !shown("chatPhotoThumbnail"); }));
    EXPECT_FALSE(coach().hasPendingPhoto());

    // The supported-actions button at the row's end opens the sheet; an
    // example goes as the user's message.
    QMetaObject::invokeMethod(chips, "positionViewAtEnd");
    ASSERT_TRUE(waitFor([&] { return shown("supportedActionsButton"); }));
    EXPECT_TRUE(item("supportedActionsButton")->isEnabled());
    spin(400);
    press("supportedActionsButton");
    ASSERT_TRUE(waitFor([&] { return shown("supportedActionsList") && item("exampleChipText"); }));
    spin(600);
    QQuickItem *example = item("exampleChipText");
    const QString shownText = example->property("text").toString();
    // The chip shows the example in its quotes; the message is what they hold.
    ASSERT_TRUE(shownText.startsWith(QChar(0x201C)) && shownText.endsWith(QChar(0x201D))) << shownText.toStdString();
    const QString exampleText = shownText.mid(1, shownText.size() - 2);
    ASSERT_FALSE(exampleText.isEmpty());
    pressItem(example);
    ASSERT_TRUE(waitFor([&] { return !shown("supportedActionsList"); }));
    ASSERT_TRUE(waitFor([&] { return bubbleSaying(exampleText) != nullptr; })) << "sent: " << exampleText.toStdString();
    ASSERT_TRUE(waitFor([&] { return isNotConfiguredReply(newestReply()); })) << "shown: " << newestReply().toStdString();
    closeTheAlert();
    shoot(QStringLiteral("coach_example_sent_in_the_app"));
}

// ---- a Markdown answer ------------------------------------------------------------

// Markdown with a heading, a list, a remote picture (Markdown and HTML) and
// a script link beside a web link; the pictures point at a server that
// counts every connection.
class MarkdownAnswerRoad : public ChatRoad<CoachPageChatInTheApp> {
protected:
    void SetUp() override {
        ASSERT_TRUE(pictures.listen());
        const QString answer = QStringLiteral(
                                   "# Your week\n\n- **Squat** 3 x 5\n- *Bench* 3 x 8\n\n![progress chart](%1/chart.png)\n\n"
                                   "<img src=\"%1/raw.png\">\n\n[Open the plan](javascript:alert(1)) or "
                                   "[read more](https://example.com/plan)")
                                   .arg(pictures.base());
        Json step = parseJson(R"({
            "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
            "reply": {"events": [], "end": "close"}})").value();
        Json event = Json::object();
        event["json"] = parseJson(R"({"candidates": [{"content": {"role": "model", "parts": [{"text": ""}]},
                                                       "finishReason": "STOP"}]})").value();
        event["json"]["candidates"][0]["content"]["parts"][0]["text"] = answer.toStdString();
        step["reply"]["events"].push_back(event);
        script = Json::array({step}).dump();
        CoachPageChatInTheApp::SetUp();
    }
    const char *scriptText() const override { return script.c_str(); }
    KnockCounter pictures;
    std::string script;
};

TEST_F(MarkdownAnswerRoad, TheAnswerRendersSafelyAndChipsFollowIt) {
    startSeeded();
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_NO_FATAL_FAILURE(sendThroughTheChatBar("What is my week?"));
    ASSERT_TRUE(waitFor([&] { return lastReply().startsWith(QStringLiteral("# Your week")); }, 20000))
        << "shown: " << lastReply().toStdString() << "; server: " << server->problems().join(u'|').toStdString();
    QQuickItem *reply = last("textAnswerReply");
    ASSERT_TRUE(reply);
    auto *document = reply->property("document").value<QObject *>();
    ASSERT_TRUE(document);
    ASSERT_TRUE(waitFor([&] { return !coach().state().isWorking; }));

    // What it reads: the heading and list as text, the picture as its alt
    // text, the raw HTML as the characters typed.
    QString plain;
    ASSERT_TRUE(QMetaObject::invokeMethod(reply, "plainText", Q_RETURN_ARG(QString, plain)));
    EXPECT_TRUE(plain.contains(QStringLiteral("Your week"))) << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("# Your week")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Squat 3 x 5"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("progress chart")));
    EXPECT_TRUE(plain.contains(QStringLiteral("<img src=")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Open the plan")));
    // Only the web link is a link, and the script link opens nothing.
    EXPECT_EQ(document->property("links").toStringList(), QStringList{QStringLiteral("https://example.com/plan")});
    bool opened = true;
    QMetaObject::invokeMethod(document, "activateLink", Q_RETURN_ARG(bool, opened),
                              Q_ARG(QString, QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(acrossTheWindow(reply));

    // Chips follow the answer, under it.
    ASSERT_TRUE(waitFor([&] { return shown("suggestionChips") && item("suggestionChip"); })) << "the chips";
    QQuickItem *chip = item("suggestionChip");
    EXPECT_GT(chip->mapToScene(QPointF()).y(), reply->mapToScene(QPointF()).y());
    spin(1500);
    EXPECT_EQ(pictures.knocks, 0) << "no picture was fetched";
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    shoot(QStringLiteral("coach_markdown_answer_ltr"));
    mirror({"assistantPage"});
    spin(900);
    reply = last("textAnswerReply");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(acrossTheWindow(reply));
    shoot(QStringLiteral("coach_markdown_answer_rtl"));
}

}  // namespace coach_chat_roads_in_the_app_test
