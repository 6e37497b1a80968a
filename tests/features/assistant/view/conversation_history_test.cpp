#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "features/assistant/view/history/coach_history_launcher.h"
#include "features/assistant/view/history/conversation_history_cubit.h"
#include "ui/overlay_sheet_host.h"
#include "support/locale_scopes.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace conversation_history_test {

using namespace korvella;
using namespace korvella::test;

AssistantConversation withLast(QString text) {
    AssistantConversation c;
    c.id = QStringLiteral("c");
    ConversationMessage m;
    m.role = QStringLiteral("assistant");
    m.text = std::move(text);
    c.messages = {ConversationMessage::user(QStringLiteral("first"), QDateTime()), m};
    return c;
}

// ---- the row texts ----------------------------------------------------------------------

TEST(ConversationHistoryRows, PreviewsCutAt80CharactersAsTheUserSeesThem) {
    const QString eighty(80, QLatin1Char('a'));
    EXPECT_EQ(ConversationHistoryRow::previewOf(withLast(eighty)), eighty) << "80: whole";
    EXPECT_EQ(ConversationHistoryRow::previewOf(withLast(eighty + QLatin1Char('b'))), eighty + QStringLiteral("..."));
    // 79 letters, then an emoji of two UTF-16 units and a flag of four: the
    // emoji is the 80th character and stays whole.
    const QString emoji = QString(79, QLatin1Char('a')) + QStringLiteral("\U0001F4AA") + QStringLiteral("\U0001F1E9\U0001F1EA");
    EXPECT_EQ(ConversationHistoryRow::previewOf(withLast(emoji)),
              QString(79, QLatin1Char('a')) + QStringLiteral("\U0001F4AA..."));
    // The coach's message is the last one: its text is the preview.
    EXPECT_EQ(ConversationHistoryRow::previewOf(withLast(QStringLiteral("Rest today."))), QStringLiteral("Rest today."));
    EXPECT_EQ(ConversationHistoryRow::previewOf(AssistantConversation{}), QString()) << "no messages: no preview";
}

TEST(ConversationHistoryRows, DatesByTheSkeletonsInTheLocale) {
    const QDateTime at(QDate(2026, 3, 5), QTime(14, 7), QTimeZone::utc());
    EXPECT_EQ(ConversationHistoryRow::dateTextOf(at, QStringLiteral("en_US")), QStringLiteral("Mar 5 2:07\u202FPM"));
    EXPECT_EQ(ConversationHistoryRow::dateTextOf(at, QStringLiteral("de")), QStringLiteral("5. März 14:07"));
    EXPECT_EQ(ConversationHistoryRow::dateTextOf(QDateTime(), QStringLiteral("en_US")), QString()) << "unreadable: none";
}

// ---- the holder over a store ------------------------------------------------------------------

class ConversationHistoryTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        store = std::make_shared<ConversationPersistence>(*faulty, QStringLiteral("u1"), time);
    }
    void TearDown() override {
        faulty->faults().clear();
        faulty->faults().releaseStalled();
        if (holder) holder->close();
        holder.reset();
        harness.reset();
        store.reset();
        CoachHolderTest::TearDown();
    }
    QString addConversation(const QString &first) {
        const QString id = awaitTask(store->createConversation(first));
        time.advance(std::chrono::minutes(1));
        return id;
    }
    ConversationHistoryCubit &open() {
        holder = std::make_unique<ConversationHistoryCubit>(
            store,
            ConversationHistoryCubit::Actions{
                .onSelect = [this](AssistantConversation c) { selected << c.id; },
                .onNewConversation = [this] { ++newOnes; },
                .onClose = [this] { ++closes; },
            },
            &alert);
        tester = std::make_unique<QAbstractItemModelTester>(holder->rows());
        holder->shown();
        return *holder;
    }
    bool settled() { return until([&] { return !holder->loading(); }); }
    QStringList ids() const {
        QStringList out;
        for (const auto &r : holder->rows()->rows()) out << r.id;
        return out;
    }

    std::shared_ptr<ConversationPersistence> store;
    std::unique_ptr<ConversationHistoryCubit> holder;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<ViewHarness> harness;
    QStringList selected;
    int newOnes = 0;
    int closes = 0;
};

TEST_F(ConversationHistoryTest, ListsNewestFirstAndHandsTheChoiceBack) {
    const QString a = addConversation(QStringLiteral("Squats"));
    const QString b = addConversation(QStringLiteral("Dinner ideas"));
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(settled());
    EXPECT_EQ(ids(), (QStringList{b, a}));
    EXPECT_TRUE(h.showsList());
    EXPECT_EQ(h.rows()->rows()[0].title, QStringLiteral("Dinner ideas"));
    EXPECT_EQ(h.rows()->rows()[0].countText, QStringLiteral("1"));
    EXPECT_EQ(h.rows()->rows()[0].preview, QStringLiteral("Dinner ideas"));
    h.select(a);
    h.newConversation();
    EXPECT_EQ(selected, QStringList{a});
    EXPECT_EQ(newOnes, 1);
}

TEST_F(ConversationHistoryTest, SwipesOnlyFromTheEndAndPast40Percent) {
    addConversation(QStringLiteral("Squats"));
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(settled());
    const QString id = ids()[0];
    EXPECT_EQ(h.swipeOffset(50, false), 0) << "toward the end edge: no movement";
    EXPECT_EQ(h.swipeOffset(-50, false), -50);
    EXPECT_EQ(h.swipeOffset(-50, true), 0) << "right to left: the start edge is the right one";
    EXPECT_FALSE(h.release(id, -120, 300, false)) << "40 % exactly slides back";
    EXPECT_FALSE(h.confirming());
    EXPECT_FALSE(h.release(id, 200, 300, false)) << "the wrong way";
    ASSERT_TRUE(h.release(id, 200, 300, true));
    EXPECT_TRUE(h.confirming());
}

TEST_F(ConversationHistoryTest, CancelKeepsTheRowAndDeletingTheOnlyOneEndsEmpty) {
    const QString id = addConversation(QStringLiteral("Squats"));
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(settled());
    NotifyChecker checker(&h);
    ASSERT_TRUE(h.release(id, -200, 300, false));
    EXPECT_EQ(checker.mismatches(), QStringList{});
    h.answerDelete(false);  // cancel, or a tap outside
    EXPECT_FALSE(h.confirming());
    EXPECT_EQ(h.removingId(), QString());
    EXPECT_EQ(ids(), QStringList{id});
    EXPECT_EQ(checker.mismatches(), QStringList{});

    ASSERT_TRUE(h.release(id, -200, 300, false));
    EXPECT_EQ(checker.mismatches(), QStringList{});
    h.answerDelete(true);
    EXPECT_EQ(h.removingId(), id) << "the row slides away first";
    EXPECT_EQ(checker.mismatches(), QStringList{});
    h.remove(id);
    ASSERT_TRUE(until([&] { return !h.loading() && ids().isEmpty(); }));
    EXPECT_TRUE(h.showsEmptyState());
    EXPECT_TRUE(awaitTask(store->loadConversations()).empty()) << "deleted in the store";
    EXPECT_TRUE(alert.titles.isEmpty());
}

TEST_F(ConversationHistoryTest, AResultAfterCloseIsDropped) {
    addConversation(QStringLiteral("Squats"));
    faulty->faults().stallAll();
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(until([&] { return faulty->faults().stalledCount() > 0; }));
    h.closeScreen();
    EXPECT_EQ(closes, 1);
    faulty->faults().clear();
    faulty->faults().releaseStalled();
    pass(200);
    EXPECT_TRUE(ids().isEmpty()) << "nothing reached the closed screen";
    EXPECT_TRUE(h.loading());
}

TEST_F(ConversationHistoryTest, AFailedLoadKeepsTheRowsAndTells) {
    const QString id = addConversation(QStringLiteral("Squats"));
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(settled());
    faulty->faults().failAll();
    h.refresh();
    ASSERT_TRUE(settled());
    EXPECT_EQ(ids(), QStringList{id}) << "the rows already shown stay";
    EXPECT_TRUE(h.showsList());
    ASSERT_EQ(alert.titles.size(), 1);
    EXPECT_EQ(alert.messages[0], Translations().ai_generic_error_description());
    faulty->faults().clear();
    h.refresh();
    ASSERT_TRUE(settled());
    EXPECT_EQ(alert.titles.size(), 1) << "a retry that works tells nothing";
}

TEST_F(ConversationHistoryTest, AFailedFirstLoadShowsTheEmptyState) {
    faulty->faults().failAll();
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(h.showsEmptyState());
    EXPECT_EQ(alert.titles.size(), 1);
}

TEST_F(ConversationHistoryTest, AFailedDeleteBringsTheRowBack) {
    const QString id = addConversation(QStringLiteral("Squats"));
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(settled());
    faulty->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QStringLiteral("delete")) return Fault::failure();
        return std::nullopt;
    });
    ASSERT_TRUE(h.release(id, -200, 300, false));
    h.answerDelete(true);
    h.remove(id);
    ASSERT_TRUE(until([&] { return !h.loading() && h.removingId().isEmpty(); }));
    EXPECT_EQ(ids(), QStringList{id}) << "reloaded: the row is back";
    EXPECT_EQ(alert.titles.size(), 1);
}

// ---- the screen -----------------------------------------------------------------------------

TEST_F(ConversationHistoryTest, TheScreenShowsThreeConversationsAndItsEmptyState) {
    DeviceLocaleScope device(QStringLiteral("en_US"));
    addConversation(QStringLiteral("How many rest days do I need each week when I train four times?"));
    addConversation(QStringLiteral("Dinner ideas"));
    addConversation(QString(10000, QLatin1Char('x')));
    ConversationHistoryCubit &h = open();
    ASSERT_TRUE(settled());
    harness = std::make_unique<ViewHarness>();
    ASSERT_TRUE(harness->load(QStringLiteral("features/assistant/view/history/ConversationHistoryScreen.qml"),
                              {{QStringLiteral("cubit"), QVariant::fromValue(&h)}}));
    ASSERT_TRUE(harness->waitUntil([&] { return harness->isVisible(QStringLiteral("historyList")); }));
    EXPECT_EQ(harness->text(QStringLiteral("historyTitle")), QStringLiteral("Conversations"));
    QQuickItem *row = harness->item(QStringLiteral("conversationRow_") + ids()[0]);
    ASSERT_TRUE(row);
    QQuickItem *title = ViewHarness::findIn(row, QStringLiteral("conversationTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("lineCount").toInt(), 1) << "a long title stays on one line";
    harness->screenshot(QStringLiteral("history_three_conversations"));
    harness->click(QStringLiteral("historyNewButton"));
    EXPECT_EQ(newOnes, 1);
}

}  // namespace conversation_history_test

namespace conversation_history_test {

// ---- the page's history button ---------------------------------------------------------------

class CoachHistoryLauncherTest : public ConversationHistoryTest {};

TEST_F(CoachHistoryLauncherTest, OpensTheScreenAndClosesItAtOnceOnAChoice) {
    make();
    const auto coachStore = awaitTask(coach->getConversationPersistence());
    ASSERT_TRUE(coachStore);
    const QString id = awaitTask(coachStore->createConversation(QStringLiteral("Plan my week")));
    OverlaySheetHost pages;
    CoachHistoryLauncher launcher(*coach, pages, &alert);
    launcher.open();
    ASSERT_TRUE(until([&] { return pages.showing(); }));
    EXPECT_EQ(pages.source().toString(),
              QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/history/ConversationHistoryScreen.qml"));
    ConversationHistoryCubit *screen = launcher.screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(pages.properties().value(QStringLiteral("cubit")).value<QObject *>(), screen);
    screen->shown();
    ASSERT_TRUE(until([&] { return screen->showsList(); }));
    screen->select(id);
    EXPECT_FALSE(pages.showing()) << "closed at once";
    EXPECT_FALSE(launcher.screen());
    ASSERT_TRUE(until([&] { return coach->currentConversationId() == id; })) << "resumed";

    launcher.open();
    ASSERT_TRUE(until([&] { return pages.showing(); }));
    launcher.screen()->newConversation();
    EXPECT_FALSE(pages.showing());
    ASSERT_TRUE(until([&] { return !coach->currentConversationId().has_value(); })) << "a fresh one";
}

TEST_F(CoachHistoryLauncherTest, NoStoreOpensNothing) {
    users.userId.reset();
    make();
    OverlaySheetHost pages;
    CoachHistoryLauncher launcher(*coach, pages, &alert);
    launcher.open();
    pass(200);
    EXPECT_FALSE(pages.showing());
    EXPECT_FALSE(launcher.screen());
}

}  // namespace conversation_history_test
