#include "services/database/data_service_fixture.h"

#include "core/korvella_logger.h"

namespace data_service_favorites_test {

using namespace korvella;
using namespace korvella::test;

namespace {

FavoriteFoodSnapshot favourite(double calories, const char *description) {
    const LoggedCalories quick(Json{{"calories", calories}, {"description", description}});
    return FavoriteFoodSnapshot::fromFoodLog(quick);
}

class FavoritesTest : public DataServiceTest {
protected:
    QString favourites() const { return DataService::favoriteFoodsLocalKey(owner); }
    QString intents() const { return DataService::favoriteFoodSyncIntentsLocalKey(owner); }
    QString cloudPath(const FavoriteFoodSnapshot &s) const {
        return QStringLiteral("users/u1/settings/") + DataService::favoriteFoodDocumentIdForSignature(s.signature);
    }
    std::vector<FavoriteFoodSnapshot> loadLocal() { return awaitTask(service->loadFavoriteFoodsLocally(owner)); }
    std::vector<FavoriteFoodSyncIntent> loadIntents() {
        return awaitTask(service->loadFavoriteFoodSyncIntentsLocally(owner));
    }

    const QString owner = QStringLiteral("u1");
    const FavoriteFoodSnapshot bar = favourite(200, "Protein bar");
    const FavoriteFoodSnapshot shake = favourite(150, "Shake");
};

}  // namespace

TEST_F(FavoritesTest, OwnerKeysAreSanitisedIntoCollectionNames) {
    const QString key = QStringLiteral("ann.lee smith@mail_x-Y9");
    EXPECT_EQ(DataService::favoriteFoodsLocalKey(key), QStringLiteral("favorite_foods_ann_lee_smith_mail_x-Y9"));
    EXPECT_EQ(DataService::favoriteFoodSyncIntentsLocalKey(key),
              QStringLiteral("favorite_food_sync_intents_ann_lee_smith_mail_x-Y9"));
    EXPECT_EQ(DataService::favoriteFoodsLocalKey(QStringLiteral("a/b\u00e9")), QStringLiteral("favorite_foods_a_b_"));
    EXPECT_EQ(DataService::favoriteFoodDocumentIdForSignature(bar.signature),
              QStringLiteral("favorite_food_") + FavoriteFoodSnapshot::storageIdentifierForSignature(bar.signature));

    awaitTask(service->saveFavoriteFoodLocally(bar, key));
    EXPECT_EQ(localCollection(QStringLiteral("favorite_foods_ann_lee_smith_mail_x-Y9")).size(), 1u);
    EXPECT_EQ(awaitTask(service->loadFavoriteFoodsLocally(key)).size(), 1u);
    EXPECT_TRUE(loadLocal().empty());  // another owner's favourites are apart
}

TEST_F(FavoritesTest, OneLocalDocumentPerSignatureHoldingTheLastSaved) {
    FavoriteFoodSnapshot again = bar;
    again.identifier = QStringLiteral("second");
    awaitTask(service->saveFavoriteFoodLocally(bar, owner));
    awaitTask(service->saveFavoriteFoodLocally(again, owner));
    const Json stored = localCollection(favourites());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.begin().key(),
              "/" + favourites().toStdString() + "/" +
                  FavoriteFoodSnapshot::storageIdentifierForSignature(bar.signature).toStdString());
    const auto loaded = loadLocal();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].identifier, QStringLiteral("second"));
    EXPECT_EQ(loaded[0].signature, bar.signature);
}

TEST_F(FavoritesTest, ReplacingTheFavouritesDropsEveryEarlierOne) {
    awaitTask(service->saveFavoriteFoodLocally(bar, owner));
    writeLocal(favourites(), QStringLiteral("stray"), Json{{"signature", "old"}});
    awaitTask(service->replaceFavoriteFoodsLocally({shake}, owner));
    const auto loaded = loadLocal();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].signature, shake.signature);

    awaitTask(service->replaceFavoriteFoodsLocally({}, owner));
    EXPECT_TRUE(localCollection(favourites()).is_null());
    EXPECT_TRUE(loadLocal().empty());
}

TEST_F(FavoritesTest, DeletingBySignatureAlsoRemovesCopiesUnderOtherIds) {
    awaitTask(service->saveFavoriteFoodLocally(bar, owner));
    awaitTask(service->saveFavoriteFoodLocally(shake, owner));
    writeLocal(favourites(), QStringLiteral("legacy-id"), bar.dictionaryObject());
    ASSERT_EQ(localCollection(favourites()).size(), 3u);

    awaitTask(service->deleteFavoriteFoodsLocally(owner, bar.signature));
    const auto loaded = loadLocal();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].signature, shake.signature);
}

TEST_F(FavoritesTest, AnIntentIsClearedOnlyByItsOwnOperation) {
    const FavoriteFoodSyncIntent first = FavoriteFoodSyncIntent::upsert(bar);
    FavoriteFoodSyncIntent newer = FavoriteFoodSyncIntent::delete_(bar.signature);
    newer.operationId = QStringLiteral("op-newer");
    ASSERT_NE(first.operationId, newer.operationId);

    awaitTask(service->saveFavoriteFoodSyncIntentLocally(first, owner));
    awaitTask(service->saveFavoriteFoodSyncIntentLocally(newer, owner));  // replaces the first
    ASSERT_EQ(localCollection(intents()).size(), 1u);

    awaitTask(service->clearFavoriteFoodSyncIntentLocally(first.operationId, owner, bar.signature));
    auto queued = loadIntents();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].operationId, QStringLiteral("op-newer"));
    EXPECT_EQ(queued[0].action, FavoriteFoodSyncAction::delete_);

    awaitTask(service->clearFavoriteFoodSyncIntentLocally(QStringLiteral("op-newer"), owner, bar.signature));
    EXPECT_TRUE(loadIntents().empty());
    // Clearing what is not there does nothing.
    awaitTask(service->clearFavoriteFoodSyncIntentLocally(QStringLiteral("op-newer"), owner, bar.signature));
}

TEST_F(FavoritesTest, InvalidAndUnreadableIntentsAreNotReturned) {
    awaitTask(service->saveFavoriteFoodSyncIntentLocally(FavoriteFoodSyncIntent::upsert(bar), owner));
    awaitTask(service->saveFavoriteFoodSyncIntentLocally(FavoriteFoodSyncIntent::delete_(shake.signature), owner));
    writeLocal(intents(), QStringLiteral("no-favourite"),
               Json{{"operation_id", "o1"}, {"action", "upsert"}, {"signature", "x"}});
    writeLocal(intents(), QStringLiteral("no-signature"),
               Json{{"operation_id", "o2"}, {"action", "delete"}, {"signature", ""}});
    writeLocal(intents(), QStringLiteral("unreadable"), Json{{"operation_id", 5}, {"signature", "y"}});

    const auto queued = loadIntents();
    ASSERT_EQ(queued.size(), 2u);
    for (const auto &intent : queued) EXPECT_TRUE(intent.isValid());
    const bool hasUpsert = std::any_of(queued.begin(), queued.end(), [&](const auto &i) {
        return i.action == FavoriteFoodSyncAction::upsert && i.favorite && i.favorite->signature == bar.signature;
    });
    EXPECT_TRUE(hasUpsert);
}

TEST_F(FavoritesTest, AnUnreadableLocalFavouriteIsSkipped) {
    awaitTask(service->saveFavoriteFoodLocally(bar, owner));
    writeLocal(favourites(), QStringLiteral("broken"), Json{{"signature", 5}});
    std::vector<LogEntry> log;
    KorvellaLogger::setSink([&](const LogEntry &e) { log.push_back(e); });
    const auto loaded = loadLocal();
    KorvellaLogger::setSink(nullptr);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].signature, bar.signature);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const LogEntry &e) {
        return e.level == EKorvellaLoggerLevels::warning && e.message.contains(QStringLiteral("broken"));
    }));
}

TEST_F(FavoritesTest, CloudFavouritesLiveAmongTheSettingsAndLoadFromTheServerOnly) {
    awaitTask(service->saveFavoriteFoodToDatabase(bar, QStringLiteral("u1")));
    awaitTask(service->saveFavoriteFoodToDatabase(shake, QStringLiteral("u1")));
    awaitTask(fireStore->set(QStringLiteral("users/u1/settings/body_tracking"), Json{{"unit", "kg"}}));
    Json broken = bar.dictionaryObject();
    broken["signature"] = 5;
    awaitTask(fireStore->set(QStringLiteral("users/u1/settings/favorite_food_broken"), broken));

    const auto stored = awaitTask(fireStore->get(cloudPath(bar)));
    ASSERT_TRUE(stored.exists);
    EXPECT_EQ(stored.data, bar.dictionaryObject());

    const auto loaded = awaitTask(service->loadFavoriteFoodsFromDatabase(QStringLiteral("u1")));
    ASSERT_EQ(loaded.size(), 2u);  // neither the other setting nor the unreadable favourite
    QStringList signatures{loaded[0].signature, loaded[1].signature};
    EXPECT_TRUE(signatures.contains(bar.signature) && signatures.contains(shake.signature));

    fireStoreBackend->setOnline(false);
    EXPECT_THROW(awaitTask(service->loadFavoriteFoodsFromDatabase(QStringLiteral("u1"))), CloudError);
    fireStoreBackend->setOnline(true);
    fireStore->faults().failAll();
    EXPECT_THROW(awaitTask(service->saveFavoriteFoodToDatabase(bar, QStringLiteral("u1"))), CloudError);
}

TEST_F(FavoritesTest, CloudDeleteRemovesEveryCopyOnceInOneBatch) {
    awaitTask(service->saveFavoriteFoodToDatabase(bar, QStringLiteral("u1")));
    awaitTask(service->saveFavoriteFoodToDatabase(shake, QStringLiteral("u1")));
    awaitTask(fireStore->set(QStringLiteral("users/u1/settings/legacy"), bar.dictionaryObject()));
    awaitTask(fireStore->set(QStringLiteral("users/u1/settings/body_tracking"), Json{{"unit", "kg"}}));

    std::vector<StoreOperation> seen;
    fireStore->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        seen.push_back(op);
        return std::nullopt;
    });
    awaitTask(service->deleteFavoriteFoodFromDatabase(bar.signature, QStringLiteral("u1")));
    fireStore->faults().clear();

    QStringList deleted;
    int commits = 0;
    for (const auto &op : seen) {
        if (op.kind == QLatin1String("delete")) deleted.append(op.path);
        if (op.kind == QLatin1String("commit")) ++commits;
    }
    deleted.sort();
    EXPECT_EQ(deleted, (QStringList{cloudPath(bar), QStringLiteral("users/u1/settings/legacy")}));
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(awaitTask(fireStore->get(cloudPath(bar))).exists);
    EXPECT_FALSE(awaitTask(fireStore->get(QStringLiteral("users/u1/settings/legacy"))).exists);
    EXPECT_TRUE(awaitTask(fireStore->get(cloudPath(shake))).exists);
    EXPECT_TRUE(awaitTask(fireStore->get(QStringLiteral("users/u1/settings/body_tracking"))).exists);
}

TEST_F(FavoritesTest, CloudDeleteAlwaysCoversTheCanonicalDocumentAndFailsAsAWhole) {
    // A copy under another id only: the canonical document is deleted as well.
    awaitTask(fireStore->set(QStringLiteral("users/u1/settings/legacy"), shake.dictionaryObject()));
    std::vector<QString> deleted;
    fireStore->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("delete")) deleted.push_back(op.path);
        if (op.kind == QLatin1String("commit")) return Fault::failure();
        return std::nullopt;
    });
    EXPECT_THROW(awaitTask(service->deleteFavoriteFoodFromDatabase(shake.signature, QStringLiteral("u1"))),
                 CloudError);
    fireStore->faults().clear();
    EXPECT_EQ(deleted.size(), 2u);
    EXPECT_NE(std::find(deleted.begin(), deleted.end(), cloudPath(shake)), deleted.end());
    EXPECT_TRUE(awaitTask(fireStore->get(QStringLiteral("users/u1/settings/legacy"))).exists);  // nothing deleted

    awaitTask(service->deleteFavoriteFoodFromDatabase(shake.signature, QStringLiteral("u1")));
    EXPECT_FALSE(awaitTask(fireStore->get(QStringLiteral("users/u1/settings/legacy"))).exists);
}

}  // namespace data_service_favorites_test
