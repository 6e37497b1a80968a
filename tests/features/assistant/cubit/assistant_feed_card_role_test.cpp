#include "core/json_parse.h"
#include "features/assistant/cubit/assistant_feed_model.h"
#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace assistant_feed_card_role_test {

using namespace korvella;

std::shared_ptr<AssistantStreamTextAnswer> answer(const QString &key, RichCardDataPtr record) {
    auto a = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("text"));
    a->key = key;
    a->richCardData = std::move(record);
    return a;
}

// Every role the model said changed, over all its signals.
QList<int> rolesOf(const QSignalSpy &spy) {
    QList<int> roles;
    for (const QList<QVariant> &signal : spy) roles << signal[2].value<QList<int>>();
    return roles;
}

QObject *cardAt(const AssistantFeedModel &model, int row) {
    return model.data(model.index(row), AssistantFeedModel::CardRole).value<QObject *>();
}

TEST(AssistantFeedCardRole, OnePresenterPerRecordKeptForTheRowsLife) {
    AssistantFeedModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.roleNames().value(AssistantFeedModel::CardRole), QByteArray("card"));
    const RichCardDataPtr calories = CalorieSummaryCardData::fromToolResult(*parseJson(R"({"calories_consumed":5})"));
    auto first = answer(QStringLiteral("a"), calories);
    auto plain = answer(QStringLiteral("b"), nullptr);
    model.syncFrom(std::vector<std::shared_ptr<AssistantStreamTextAnswer>>{first, plain});

    auto *card = qobject_cast<RichCardPresenter *>(cardAt(model, 0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->view(), QStringLiteral("CalorieSummaryCardWidget"));
    EXPECT_EQ(cardAt(model, 1), nullptr);

    // The same record again (a new item that takes the row over): the same presenter, no card change.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    auto again = answer(QStringLiteral("a"), calories);
    model.syncFrom(std::vector<std::shared_ptr<AssistantStreamTextAnswer>>{again, plain});
    EXPECT_EQ(cardAt(model, 0), card);
    EXPECT_FALSE(changes.isEmpty());  // the row took the new item
    EXPECT_FALSE(rolesOf(changes).contains(AssistantFeedModel::CardRole));
    changes.clear();

    // Another record: a new presenter, and the row says its card changed.
    auto fasting = answer(QStringLiteral("a"), FastingStatusCardData::fromToolResult(*parseJson("{}")));
    model.syncFrom(std::vector<std::shared_ptr<AssistantStreamTextAnswer>>{fasting, plain});
    auto *next = qobject_cast<RichCardPresenter *>(cardAt(model, 0));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->view(), QStringLiteral("FastingStatusCardWidget"));
    EXPECT_TRUE(rolesOf(changes).contains(AssistantFeedModel::CardRole));
}

}  // namespace assistant_feed_card_role_test
