#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/workout_plan/workout.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "support/notify_checker.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

namespace assistant_cubit_test {

using namespace korvella;
using namespace korvella::test;

Json j(const std::string &text) { return *parseJson(text); }

// One streamed reply of `texts` (one event each), ending as `end` says.
std::string streamReply(const std::vector<std::string> &texts, const char *end = "close", int delayMs = 0) {
    std::string events;
    for (size_t i = 0; i < texts.size(); ++i) {
        events += (i ? "," : "");
        events += R"({"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": ")" + texts[i] +
                  R"("}]})" + (i + 1 == texts.size() && std::string(end) == "close" ? R"(, "finishReason": "STOP")" : "") +
                  R"(}]}, "delayMs": )" + std::to_string(delayMs) + "}";
    }
    return R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"}, "reply": {"events": [)" + events +
           R"(], "end": ")" + end + R"("}})";
}
Json script1(const std::string &step) { return j("[" + step + "]"); }

// The text of the user's last message in a request body.
QString lastUserText(const Json &body) {
    const Json &contents = body["contents"];
    const Json &parts = contents[contents.size() - 1]["parts"];
    for (const Json &p : parts) {
        if (p.contains("text")) return QString::fromStdString(p["text"].get<std::string>());
    }
    return {};
}

class AssistantCubitTest : public CoachHolderTest {
protected:
    bool turnDone() { return !st().isWorking && server && server->stepsLeft() == 0; }
};

// ---- modes and visibility --------------------------------------------------------

TEST_F(AssistantCubitTest, StartsLandedHiddenWithoutAnyUser) {
    users.loggedIn = false;
    EXPECT_EQ(make().state().kind, AssistantStateKind::landedHidden);
    coach.reset();
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-1"));
    EXPECT_EQ(make().state().kind, AssistantStateKind::inactive);
}

struct TapCase {
    const char *name;
    const char *route;
    const char *path;
    double size, margin;
    bool floatRight;
};
void PrintTo(const TapCase &c, std::ostream *os) { *os << c.name; }
const TapCase kTaps[] = {
    {"HomeIsABasePage", "HomeRoute", "/home-route", 70, 20, false},
    {"SectionPathIsABasePage", "WorkoutRoute", "/train-route/workout-route", 70, 20, false},
    {"OtherPagesFloat", "SetEntryRoute", "/train-route/workout-route/set-entry-route", 50, 25, true},
};
class TapInChat : public AssistantCubitTest, public ::testing::WithParamInterface<TapCase> {};
TEST_P(TapInChat, ClosesAndSizesForThePage) {
    const TapCase &c = GetParam();
    navigation.place = {QString::fromUtf8(c.route), QString::fromUtf8(c.path)};
    make();
    openChat();
    ASSERT_TRUE(st().isActive());
    ASSERT_EQ(st().mode, AssistantMode::chat);
    coach->onTapAssistant();
    EXPECT_FALSE(st().isActive());
    EXPECT_EQ(st().status, AssistantStatus::inactive);
    EXPECT_EQ(st().mode, AssistantMode::none);
    EXPECT_EQ(st().assistantCharacterSize, c.size);
    EXPECT_EQ(st().bottomMargin, c.margin);
    EXPECT_EQ(st().floatRight, c.floatRight);
}
INSTANTIATE_TEST_SUITE_P(Table, TapInChat, ::testing::ValuesIn(kTaps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AssistantCubitTest, ClosingChatOnTheLandingPageLands) {
    navigation.place = {QStringLiteral("LandingRoute"), QStringLiteral("/")};
    make();
    openChat();
    coach->deactivate();
    EXPECT_EQ(st().kind, AssistantStateKind::landedVisible);
    EXPECT_EQ(st().assistantCharacterSize, 85);
}

TEST_F(AssistantCubitTest, ARunningSessionFloatsTheClosedCharacter) {
    make();
    session.set(true);
    EXPECT_TRUE(st().floatRight);
    EXPECT_EQ(st().assistantCharacterSize, 50);
    EXPECT_EQ(st().bottomMargin, 25);
    session.set(false);
    EXPECT_FALSE(st().floatRight);
    EXPECT_EQ(st().assistantCharacterSize, 70);
    EXPECT_EQ(st().bottomMargin, 20);
    // An open coach keeps its place; a base page aligns to the session.
    openChat();
    session.set(true);
    EXPECT_EQ(st().assistantCharacterSize, 80);
    coach->deactivate();
    EXPECT_TRUE(st().floatRight);
}

TEST_F(AssistantCubitTest, OpeningChatShowsItsInputWithTheUsersName) {
    users.user->accountDetails->firstName = QStringLiteral("Mia");
    make();
    QSignalSpy drops(coach.get(), &AssistantCubit::overlayFocusDropRequested);
    openChat();
    ASSERT_EQ(st().inputStream.size(), 1u);
    const auto *chat = dynamic_cast<AssistantStreamChatInput *>(st().inputStream[0].get());
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->message, QStringLiteral("Hey Mia, can I help you today?"));
    ASSERT_EQ(chat->examples.size(), 8);
    EXPECT_EQ(chat->examples.front(), QStringLiteral("Create a workout to improve my sleep"));
    EXPECT_EQ(chat->examples.back(), QStringLiteral("Create a quick home workout"));
    EXPECT_TRUE(chat->allowVoiceInput);
    // The final state is built from the first open state: the flags the
    // first input wrote in between are not kept.
    EXPECT_FALSE(flagOf("hide_close_button"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    coach->deactivate();
    EXPECT_EQ(drops.count(), 1);
}

TEST_F(AssistantCubitTest, NoneAndWorkoutCreationCannotBeOpened) {
    make();
    EXPECT_THROW(coach->toggle(AssistantMode::none), std::logic_error);
    EXPECT_THROW(coach->toggle(AssistantMode::workoutCreation), std::logic_error);
    EXPECT_EQ(st().kind, AssistantStateKind::inactive);
}

struct CanOpenCase {
    AssistantMode mode;
    bool open;
};
TEST_F(AssistantCubitTest, CanOpenAnswersPerMode) {
    make();
    const CanOpenCase cases[] = {
        {AssistantMode::chat, true},           {AssistantMode::workoutCompleted, true},
        {AssistantMode::unauthenticated, true}, {AssistantMode::foodDescription, true},
        {AssistantMode::workoutModification, true}, {AssistantMode::none, false},
        {AssistantMode::workoutCreation, true},
        // The fixture's nutrition service stores day logs, so the food camera opens.
        {AssistantMode::nutritionCamera, true},
        {AssistantMode::guidedWorkout, true},  {AssistantMode::guidedWorkoutPlan, true},
        // Without user writes, a nutrition service or an onboarding controller.
        {AssistantMode::guidedNutritionPlan, false}, {AssistantMode::onboarding, true},
        {AssistantMode::postOnboarding, true}, {AssistantMode::conversationalOnboarding, false},
    };
    for (const auto &c : cases) EXPECT_EQ(coach->canOpen(c.mode), c.open) << storedName(c.mode).toStdString();
    // A mode that cannot open changes nothing when asked for anyway.
    coach->toggle(AssistantMode::conversationalOnboarding);
    pass(400);
    EXPECT_FALSE(st().isActive());
    coach->close();
    EXPECT_FALSE(coach->canOpen(AssistantMode::chat));
}

TEST_F(AssistantCubitTest, TheViewsOpenModesByNameWithTextsAndFlags) {
    script(j("[]"));
    make();
    EXPECT_TRUE(coach->canOpenMode(QStringLiteral("chat")));
    EXPECT_TRUE(coach->canOpenMode(QStringLiteral("guidedWorkout")));
    EXPECT_FALSE(coach->canOpenMode(QStringLiteral("conversationalOnboarding")));
    EXPECT_FALSE(coach->canOpenMode(QStringLiteral("no such mode")));
    coach->toggleMode(QStringLiteral("none"));  // refused and logged, nothing thrown
    coach->toggleMode(QStringLiteral("workoutModification"),
                      {{QStringLiteral("isAudio"), false}, {QStringLiteral("other"), 3}});
    pass(400);
    EXPECT_EQ(st().mode, AssistantMode::workoutModification);
    EXPECT_NE(supplementaryValue<bool>(st().supplementaryData, QStringLiteral("isAudio")), nullptr);
    EXPECT_EQ(st().supplementaryData->count(QStringLiteral("other")), 0u) << "only texts and flags are taken";
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(AssistantCubitTest, TheLaterOfTwoInterleavedOpeningsWins) {
    make();
    coach->toggle(AssistantMode::chat);
    pass(100);
    coach->toggle(AssistantMode::unauthenticated);
    pass(600);
    EXPECT_EQ(st().mode, AssistantMode::unauthenticated);
    ASSERT_FALSE(st().inputStream.empty());
    EXPECT_EQ(st().inputStream.back()->type, AssistantInput::unauthenticated);
}

TEST_F(AssistantCubitTest, CloseDuringAWaitEmitsNothingMore) {
    make();
    coach->toggle(AssistantMode::chat);
    const AssistantState atClose = st();
    coach->close();
    pass(1000);
    EXPECT_TRUE(st() == atClose);
}

TEST_F(AssistantCubitTest, WorkoutModificationWithoutInstructionsOpensWithoutATurn) {
    script(script1(streamReply({"unused"})));
    make();
    auto data = std::make_shared<SupplementaryData>(SupplementaryData{{QStringLiteral("isAudio"), false}});
    coach->toggle(AssistantMode::workoutModification, data);
    pass(800);
    EXPECT_TRUE(st().isActive());
    EXPECT_EQ(st().mode, AssistantMode::workoutModification);
    EXPECT_FALSE(st().isWorking);
    EXPECT_TRUE(st().answerStream.empty());
    EXPECT_TRUE(server->requests().empty());
    server.reset();  // its step stays unused on purpose
}

TEST_F(AssistantCubitTest, FoodDescriptionWithoutAMapSendsTheEmptyText) {
    script(script1(streamReply({"Logged"})));
    make();
    coach->toggle(AssistantMode::foodDescription);
    pass(400);
    ASSERT_TRUE(until([&] { return turnDone(); }));
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(lastUserText(bodies()[0]), QString());
    EXPECT_EQ(st().mode, AssistantMode::chat);
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, QStringLiteral("Logged"));
    EXPECT_EQ(lastText()->question, QString());
}

// A question from another page opens the chat and is its first turn; in the
// open chat it is the next turn, after what the chat already shows.
TEST_F(AssistantCubitTest, AQuestionAskedFromAnotherPageIsTheChatsNextTurn) {
    script(j("[" + streamReply({"About 120 g a day"}) + "," + streamReply({"Mostly oats"}) + "]"));
    make();
    coach->askInChat(QStringLiteral("   "), false);
    pass(600);
    EXPECT_FALSE(st().isActive()) << "a blank question opens nothing";

    coach->askInChat(QStringLiteral("Am I eating enough protein?"), false);
    pass(400);
    ASSERT_TRUE(until([&] { return !st().isWorking && lastText() && !lastText()->answer.isEmpty(); }));
    EXPECT_EQ(st().mode, AssistantMode::chat);
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(lastUserText(bodies()[0]), QStringLiteral("Am I eating enough protein?"));
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->question, QStringLiteral("Am I eating enough protein?"));
    EXPECT_EQ(lastText()->answer, QStringLiteral("About 120 g a day"));

    coach->askInChat(QStringLiteral("What is my most consumed food item?"), false);
    ASSERT_TRUE(until([&] { return bodies().size() == 2u && turnDone(); }));
    EXPECT_EQ(st().answerStream.size(), 2u) << "the open chat keeps its answers";
    EXPECT_EQ(lastText()->answer, QStringLiteral("Mostly oats"));
}

TEST_F(AssistantCubitTest, ALocalUserWithoutAnAccountIsSentToSignUp) {
    users.loggedIn = false;
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-1"));
    make();
    navigation.go(QStringLiteral("HomeRoute"), QStringLiteral("/home-route"));
    EXPECT_EQ(navigation.signUps, 1);
    for (const char *route : {"LandingRoute", "AuthenticationRoute", "ForgotPasswordRoute"}) {
        navigation.go(QString::fromUtf8(route));
    }
    EXPECT_EQ(navigation.signUps, 1);
    redirect = false;  // the sign-up page is not registered yet
    navigation.go(QStringLiteral("TrainRoute"), QStringLiteral("/train-route"));
    EXPECT_EQ(navigation.signUps, 1);
}

struct ScrollCase {
    const char *name;
    double height;
    bool scrolls;
    double offset;
    int duration;
};
void PrintTo(const ScrollCase &c, std::ostream *os) { *os << c.name; }
const ScrollCase kScrolls[] = {
    {"ShortAnswerStays", 500, false, 0, 0},
    {"TallAnswerShowsItsBeginning", 1000, true, 170, 1200},
    {"NegativeOffsetIsClamped", 700, true, 0, 840},
};
class ScrollToTopOfAnswer : public AssistantCubitTest, public ::testing::WithParamInterface<ScrollCase> {};
TEST_P(ScrollToTopOfAnswer, FollowsTheReportedHeights) {
    const ScrollCase &c = GetParam();
    make();
    QSignalSpy scrolls(coach.get(), &AssistantCubit::answerFeedScrollRequested);
    auto answer = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("long"));
    coach->reportAnswerFeedGeometry(true, 1000, 5000);
    coach->reportItemHeight(answer->key, c.height);
    coach->scrollToTopOfAnswer(answer);
    EXPECT_EQ(scrolls.count(), 0) << "only after the next frame";
    frames.drawFrame();
    ASSERT_EQ(scrolls.count(), c.scrolls ? 1 : 0);
    if (c.scrolls) {
        EXPECT_DOUBLE_EQ(scrolls[0][0].toDouble(), c.offset);
        EXPECT_EQ(scrolls[0][1].toInt(), c.duration);
        EXPECT_EQ(scrolls[0][2].toString(), QStringLiteral("easeOutCubic"));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, ScrollToTopOfAnswer, ::testing::ValuesIn(kScrolls),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AssistantCubitTest, ScrollingDoesNothingOffScreenOrWithoutASize) {
    make();
    QSignalSpy scrolls(coach.get(), &AssistantCubit::answerFeedScrollRequested);
    auto answer = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("long"));
    coach->reportAnswerFeedGeometry(true, 1000, 100);
    coach->scrollToTopOfAnswer(answer);  // no height reported
    coach->reportItemHeight(answer->key, 2000);
    coach->reportAnswerFeedGeometry(false, 1000, 100);
    coach->scrollToTopOfAnswer(answer);
    coach->scrollToAnswer();
    frames.drawFrame();
    EXPECT_EQ(scrolls.count(), 0);
    coach->reportAnswerFeedGeometry(true, 1000, 100);
    coach->scrollToTopOfAnswer(answer);  // clamped to what the feed can scroll
    frames.drawFrame();
    ASSERT_EQ(scrolls.count(), 1);
    EXPECT_DOUBLE_EQ(scrolls[0][0].toDouble(), 100);
}

TEST_F(AssistantCubitTest, PropertiesNotifyExactlyWhenTheyChange) {
    make();
    NotifyChecker checker(coach.get());
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"open", [&] { coach->toggle(AssistantMode::chat); }},
        {"settle", [&] { pass(400); }},
        {"next button", [&] { coach->showNextButtonNow(); }},
        {"no next button", [&] { coach->hideNextButton(); }},
        {"close", [&] { coach->deactivate(); }},
        {"hide", [&] { coach->hideAssistant(); }},
        {"land", [&] { coach->showHiddenAssistant(); }},
        {"load", [&] { coach->showLoading(); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        EXPECT_EQ(checker.mismatches(), QStringList{}) << name;
    }
}

// ---- the chat turn ------------------------------------------------------------------

TEST_F(AssistantCubitTest, ATurnStreamsIntoTheBubblesRowAndEndsTyped) {
    script(script1(streamReply({"Hel", "lo there"}, "close", 20)));
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Hi coach"));
    ASSERT_FALSE(st().answerStream.empty());
    const QString bubbleKey = st().answerStream.back()->key;
    EXPECT_TRUE(dynamic_cast<EmptyAssistantStreamAnswer *>(st().answerStream.back().get()));
    EXPECT_TRUE(st().isWorking);
    EXPECT_TRUE(st().inputStream.empty());
    ASSERT_TRUE(until([&] { return turnDone(); }));
    ASSERT_EQ(st().answerStream.size(), 1u);
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, QStringLiteral("Hello there"));
    EXPECT_EQ(lastText()->question, QStringLiteral("Hi coach"));
    EXPECT_EQ(lastText()->key, bubbleKey);
    EXPECT_EQ(lastUserText(bodies()[0]), QStringLiteral("Hi coach"));
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(AssistantCubitTest, ATurnOnAClosedCoachSendsButLoadsNoAnswer) {
    script(script1(streamReply({"Quiet answer"})));
    make();
    coach->processChatAction(false, QStringLiteral("Hi"));
    ASSERT_TRUE(until([&] { return turnDone(); }));
    EXPECT_FALSE(st().isActive());
    EXPECT_EQ(bodies().size(), 1u);
    for (const auto &item : st().answerStream) EXPECT_EQ(dynamic_cast<AssistantStreamTextAnswer *>(item.get()), nullptr);
}

TEST_F(AssistantCubitTest, AVoiceTurnSendsTheRecordingAndDeletesIt) {
    script(script1(streamReply({"Heard you"})));
    make();
    openChat();
    const QString path = recordings + QStringLiteral("/voice.m4a");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fake-audio-bytes");
    }
    coach->processChatAction(true, path);
    ASSERT_FALSE(st().answerStream.empty());
    EXPECT_EQ(st().answerStream.back()->question, QStringLiteral("Analyzing input..."));
    ASSERT_TRUE(until([&] { return turnDone(); }));
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(lastUserText(bodies()[0]), QStringLiteral("Voice message from user"));
    EXPECT_NE(bodies()[0].dump().find("inlineData"), std::string::npos);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(AssistantCubitTest, AVoiceFileOutsideThePrivateFolderFailsTheTurn) {
    script(j("[]"));
    make();
    openChat();
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(QStringLiteral("voice.m4a"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    coach->processChatAction(true, path);
    ASSERT_TRUE(until([&] { return !st().isWorking; }));
    EXPECT_TRUE(server->requests().empty());
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(alert.titles, QStringList{QStringLiteral("Error")});
    EXPECT_TRUE(alert.messages[0].endsWith(QStringLiteral("[code: AI_UNKNOWN_999]"))) << alert.messages[0].toStdString();
}

struct PrefixCase {
    const char *name;
    std::optional<MealType> meal;
    bool workout;
    const char *startsWith;  // "" : no prefix
};
void PrintTo(const PrefixCase &c, std::ostream *os) { *os << c.name; }
const PrefixCase kPrefixes[] = {
    {"WaterMealHasNoPrefix", MealType::water, false, ""},
    {"LunchNamesTheMeal", MealType::lunch, false,
     "[CONTEXT: The user is adding food to their LUNCH meal. When calling log_food, set meal_type to \"lunch\".]\n\n"},
    {"EditedWorkoutComesFirst", MealType::dinner, true,
     "[CONTEXT: The user is editing their current workout. Workout structure: "},
};
class TurnPrefixes : public AssistantCubitTest, public ::testing::WithParamInterface<PrefixCase> {};
TEST_P(TurnPrefixes, DescribeWhatTheUserIsDoing) {
    const PrefixCase &c = GetParam();
    script(script1(streamReply({"Done"})));
    make();
    auto data = std::make_shared<SupplementaryData>();
    (*data)[QStringLiteral("description")] = QStringLiteral("an apple");
    if (c.meal) (*data)[QStringLiteral("targetMeal")] = std::make_shared<MealLogItem>(*c.meal);
    std::shared_ptr<Workout> workout;
    if (c.workout) {
        workout = Workout::create(nullptr, &users, Json::object());
        (*data)[QStringLiteral("workout")] = workout;
    }
    coach->toggle(AssistantMode::foodDescription, data);
    pass(400);
    ASSERT_TRUE(until([&] { return turnDone(); }));
    const QString sent = lastUserText(bodies()[0]);
    EXPECT_TRUE(sent.startsWith(QString::fromUtf8(c.startsWith))) << sent.toStdString();
    EXPECT_TRUE(sent.endsWith(QStringLiteral("an apple")));
    if (std::string_view(c.startsWith).empty()) {
        EXPECT_EQ(sent, QStringLiteral("an apple"));
    }
    if (c.workout) {
        EXPECT_TRUE(sent.contains(QStringLiteral("[CONTEXT: The user is adding food to their DINNER meal.")));
        EXPECT_EQ(coach->geminiService()->currentWorkout, workout);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, TurnPrefixes, ::testing::ValuesIn(kPrefixes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AssistantCubitTest, DeltasThenADropKeepThePartialAnswerAndAlert) {
    script(script1(streamReply({"Partial ans"}, "drop")));
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Tell me"));
    ASSERT_TRUE(until([&] { return turnDone() && !alert.titles.isEmpty(); }));
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, QStringLiteral("Partial ans"));
    EXPECT_EQ(alert.titles, QStringList{QStringLiteral("Error")});
    EXPECT_EQ(coach->geminiService(), nullptr) << "a failed turn drops the chat service";
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::ai_assistant_error), 1);
}

// The model's answer streams in, but the stream ends without its final
// response: the partial answer gives way to the server error with its code,
// in the bubble's row and in the alert, and the chat service is dropped.
TEST_F(AssistantCubitTest, AStreamWithoutItsFinalResponseShowsTheStreamCode) {
    script(script1(streamReply({"Half an", " answer"}, "close", 20)));
    withoutFinalResponse = true;
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Tell me"));
    ASSERT_FALSE(st().answerStream.empty());
    const QString bubbleKey = st().answerStream.back()->key;
    bool partialShown = false;
    ASSERT_TRUE(until([&] {
        if (lastText() && lastText()->answer == QStringLiteral("Half an")) partialShown = true;
        return turnDone() && !alert.titles.isEmpty();
    }));
    EXPECT_TRUE(partialShown) << "the deltas reached the feed before the stream ended";
    const QString shown = Translations().server_error_description() + QStringLiteral(" [code: AI_STREAM_005]");
    ASSERT_EQ(st().answerStream.size(), 1u);
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, shown);
    EXPECT_EQ(lastText()->question, QStringLiteral("Tell me"));
    EXPECT_EQ(lastText()->key, bubbleKey);
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
    EXPECT_EQ(alert.messages, QStringList{shown});
    EXPECT_EQ(crashes.nonFatal(QStringLiteral("Gemini stream ended without final response")),
              QStringList{QStringLiteral("Gemini stream completed without final response (assistant_chat)")});
    EXPECT_EQ(coach->geminiService(), nullptr) << "the chat service is dropped";
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::ai_assistant_error), 0) << "not a classified failure";
    EXPECT_FALSE(st().isWorking);
}

TEST_F(AssistantCubitTest, ClosingDuringATurnLoadsNoAnswerAndEndsWorking) {
    script(script1(streamReply({"Too", " late"}, "close", 300)));
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Hi"));
    ASSERT_TRUE(st().isWorking);
    coach->deactivate();
    ASSERT_TRUE(until([&] { return server->stepsLeft() == 0 && !st().isWorking; }));
    pass(1000);
    openChat();
    EXPECT_TRUE(st().answerStream.empty());
    EXPECT_FALSE(st().isWorking);
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(AssistantCubitTest, TheSixtySecondLimitEndsTheTurn) {
    script(script1(streamReply({"Thinking"}, "stall")));
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Hi"));
    ASSERT_TRUE(until([&] { return lastText() != nullptr; }, 3000));
    time.advance(std::chrono::seconds(60));
    ASSERT_TRUE(until([&] { return !st().isWorking; }, 3000));
    ASSERT_EQ(alert.messages.size(), 1);
    EXPECT_EQ(alert.messages[0], Translations().ai_request_timeout_description() + QStringLiteral(" [code: AI_TIMEOUT_004]"));
    EXPECT_EQ(crashes.nonFatal(QStringLiteral("Gemini AI request timed out")),
              QStringList{QStringLiteral("AI request timed out after 60s")});
    server.reset();
}

TEST_F(AssistantCubitTest, ARateLimitShowsItsCodeAndLogsTheEvent) {
    script(j(R"([{"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
                 "reply": {"status": 429, "body": {"error": {"code": 429, "message": "Resource exhausted", "status": "RESOURCE_EXHAUSTED"}}}}])"));
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Hi"));
    ASSERT_TRUE(until([&] { return turnDone() && !alert.messages.isEmpty(); }));
    EXPECT_TRUE(alert.messages[0].endsWith(QStringLiteral(" [code: AI_RATE_002]"))) << alert.messages[0].toStdString();
    ASSERT_EQ(analytics.count(KVAnalyticsEvent::ai_assistant_error), 1);
    const Json &p = analytics.events.back().second;
    EXPECT_EQ(p["code"], "AI_RATE_002");
    EXPECT_EQ(p["surface"], "assistant_chat");
}

TEST_F(AssistantCubitTest, TwoTurnsShareOneFailedInitialisation) {
    script(j("[]"));
    users.user = nullptr;  // the chat service cannot initialise without a user
    make();
    coach->processChatAction(false, QStringLiteral("one"));
    coach->processChatAction(false, QStringLiteral("two"));
    ASSERT_TRUE(until([&] { return alert.titles.size() == 2 && !st().isWorking; }));
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(crashes.reports.size(), 2u);
    EXPECT_EQ(crashes.reports[0].exception, crashes.reports[1].exception) << "both waited for the same failure";
}

TEST_F(AssistantCubitTest, WithoutAModelTheCoachSaysSoAndSendsNothing) {
    notConfigured();
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    make();
    EXPECT_FALSE(coach->modelConfigured());
    awaitTask(coach->triggerDailyBriefing());
    pass(1000);
    EXPECT_FALSE(st().isActive()) << "no briefing without a model";
    EXPECT_FALSE(prefs.getString(QStringLiteral("last_daily_briefing_date")).has_value());

    openChat();
    coach->processChatAction(false, QStringLiteral("Hi"));
    ASSERT_TRUE(until([&] { return !st().isWorking; }));
    const QString shown = QStringLiteral("The AI coach is not set up on this device. Add an AI model endpoint and key to "
                                         "the configuration. [code: AI_CONFIG_006]");
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, shown);
    EXPECT_EQ(alert.titles, QStringList{QStringLiteral("Error")});
    EXPECT_EQ(alert.messages, QStringList{shown});
    ASSERT_EQ(analytics.count(KVAnalyticsEvent::ai_assistant_error), 1);
    EXPECT_EQ(analytics.events.back().second["code"], "AI_CONFIG_006");
}

// ---- the daily briefing ---------------------------------------------------------------

TEST_F(AssistantCubitTest, TheDailyBriefingOpensTheChatAndAsksForIt) {
    script(script1(streamReply({"Good morning"})));
    make();
    awaitTask(coach->triggerDailyBriefing());
    pass(1000);
    EXPECT_FALSE(st().isActive()) << "not before the tour was completed";

    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    awaitTask(coach->triggerDailyBriefing());
    EXPECT_EQ(prefs.getString(QStringLiteral("last_daily_briefing_date")), QStringLiteral("2024-04-03"));
    pass(600);
    ASSERT_TRUE(until([&] { return turnDone(); }));
    EXPECT_EQ(lastUserText(bodies()[0]), QStringLiteral("Daily briefing"));
    ASSERT_NE(lastText(), nullptr);
    EXPECT_EQ(lastText()->answer, QStringLiteral("Good morning"));
}

TEST_F(AssistantCubitTest, TheDailyBriefingWaitsForOtherModesAndAClosedCoach) {
    script(j("[]"));
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    make();
    coach->toggle(AssistantMode::unauthenticated);
    pass(400);
    awaitTask(coach->triggerDailyBriefing());
    EXPECT_EQ(st().mode, AssistantMode::unauthenticated);
    EXPECT_FALSE(prefs.getString(QStringLiteral("last_daily_briefing_date")).has_value());

    coach->deactivate();
    awaitTask(coach->triggerDailyBriefing());
    coach->close();
    pass(1000);
    EXPECT_TRUE(server->requests().empty());
}

// ---- chips ---------------------------------------------------------------------------

struct ChipCase {
    const char *name;
    int hour, minute;
    bool plan;  // keto with one meal a day
    bool body;  // two photos, loaded
    QStringList chips;
};
void PrintTo(const ChipCase &c, std::ostream *os) { *os << c.name; }
const ChipCase kChips[] = {
    {"Morning", 11, 59, false, false, {"Daily briefing", "Snap a meal", "What's today's workout?", "Log breakfast"}},
    {"MorningKeto", 11, 59, true, false, {"Daily briefing", "Snap a meal", "What's today's workout?", "Net carbs today?"}},
    {"Noon", 12, 0, false, false, {"Snap a meal", "What's today's workout?", "Calorie check", "Diet insights"}},
    {"Afternoon", 16, 59, true, false, {"Snap a meal", "What's today's workout?", "Net carbs today?", "Diet insights"}},
    {"Evening", 17, 0, false, false, {"Snap a meal", "Calorie check", "Weekly summary"}},
    {"EveningBody", 17, 0, false, true, {"Snap a meal", "Calorie check", "Analyze my latest photo", "Weekly summary"}},
    {"EveningKetoBeatsBody", 17, 0, true, true, {"Snap a meal", "Calorie check", "Net carbs today?", "Weekly summary"}},
};
class SuggestedChips : public AssistantCubitTest, public ::testing::WithParamInterface<ChipCase> {};
TEST_P(SuggestedChips, FollowTheHourPlanAndBody) {
    const ChipCase &c = GetParam();
    time.setNow(QDateTime(QDate(2024, 4, 3), QTime(c.hour, c.minute)));
    HeldBody body;
    if (c.body) {
        body.photo(PhotoPose::front, QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
        body.photo(PhotoPose::side, QDateTime(QDate(2024, 4, 2), QTime(9, 0)));
    } else {
        body.loaded = false;
    }
    moreServices = [&](GeminiToolHandler::Services &s) { s.bodyTracking = [&]() -> BodyTrackingServiceProtocol * { return &body; }; };
    if (c.plan) {
        auto plan = std::make_shared<NutritionPlan>();
        plan->nutrientRatio = NutritionNutrientRatio::keto;
        plan->eatingStyle = EatingStyle::omad;
        users.user->bodyMetrics->nutritionPlan = plan;
    }
    make();
    EXPECT_EQ(coach->suggestedChips(), c.chips);
}
INSTANTIATE_TEST_SUITE_P(Table, SuggestedChips, ::testing::ValuesIn(kChips),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AssistantCubitTest, ChipsFollowTheFeedAndTheHourBoundary) {
    time.setNow(QDateTime(QDate(2024, 4, 3), QTime(11, 59, 30)));
    make();
    QSignalSpy changed(coach.get(), &AssistantCubit::suggestedChipsChanged);
    EXPECT_EQ(coach->suggestedChips().front(), QStringLiteral("Daily briefing"));
    time.advance(std::chrono::seconds(31));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(coach->suggestedChips().front(), QStringLiteral("Snap a meal"));
    coach->addBotMessage(QStringLiteral("Hello"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(coach->suggestedChips(),
              (QStringList{"Tell me more", "What's today's workout?", "Calorie check"}));
    // A new nutrition plan changes the diet chip.
    auto plan = std::make_shared<NutritionPlan>();
    plan->nutrientRatio = NutritionNutrientRatio::lowCarb;
    users.user->bodyMetrics->nutritionPlan = plan;
    users.announce(QStringLiteral("userDataLoadedFromServer"));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(coach->suggestedChips().back(), QStringLiteral("Net carbs today?"));
    // Logging a meal from a nutrition answer switches to the follow-up chips.
    coach->addToAnswerStream({std::make_shared<AssistantStreamNutritionAnswer>(
        std::vector<std::shared_ptr<ScannedFood>>{}, nullptr, std::nullopt, nullptr)});
    EXPECT_EQ(coach->suggestedChips().front(), QStringLiteral("Remaining calories?"));
    coach->notifyMealLogged();
    EXPECT_EQ(coach->suggestedChips(), (QStringList{"Snap another meal", "Today's macros", "Adjust portions"}));
}

TEST(DetectMealType, ByTheLocalHour) {
    const std::pair<QTime, MealType> cases[] = {{QTime(9, 59), MealType::breakfast},
                                                {QTime(13, 59), MealType::lunch},
                                                {QTime(16, 59), MealType::snacks},
                                                {QTime(17, 0), MealType::dinner}};
    for (const auto &[t, meal] : cases)
        EXPECT_EQ(AssistantCubit::detectMealType(QDateTime(QDate(2024, 4, 3), t)), meal) << t.toString().toStdString();
}

TEST_F(AssistantCubitTest, APendingPhotoOverTenMegabytesIsRefused) {
    make();
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("s.jpg"));
    const QString big = dir.filePath(QStringLiteral("b.jpg"));
    {
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
        QFile g(big);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        ASSERT_TRUE(g.resize(AssistantCubit::kMaxPhotoBytes + 1));
    }
    EXPECT_FALSE(coach->setPendingChatPhoto(big));
    EXPECT_FALSE(coach->hasPendingPhoto());
    EXPECT_TRUE(coach->setPendingChatPhoto(small));
    EXPECT_TRUE(coach->hasPendingPhoto());
    coach->clearPendingChatPhoto();
    EXPECT_FALSE(coach->hasPendingPhoto());
}

// Test helper reaching the state's flags.
}  // namespace assistant_cubit_test
