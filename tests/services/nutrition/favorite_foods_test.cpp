// Favourite foods: toggling, the queued cloud writes and their retries, the
// server load and its races, a guest's favourites carried into an account,
// and the sign-out that keeps the queued writes.

#include "services/nutrition/nutrition_store_fixture.h"

#include "accounts/sign_out_fakes.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "services/auth/sign_out_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

namespace favorite_foods_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

class FavoriteFoodsTest : public NutritionStoreTest {
protected:
    void SetUp() override {
        NutritionStoreTest::SetUp();
        time.install();  // favourites and intents are dated by the app's clock
        countCloudWrites();
    }

    // Counts the cloud writes of favourites (each a "set" of a favourite
    // document) and fails them while `cloudDown` holds; a new cloud after a
    // restart gets the same rule.
    void countCloudWrites() {
        fireStore->faults().setRule([this](const StoreOperation &op) -> std::optional<Fault> {
            if (op.path.contains(QStringLiteral("favorite_food_"))) {
                if (op.kind == QStringLiteral("set")) ++cloudWrites;
                if (op.kind == QStringLiteral("delete")) ++cloudDeletes;
                if ((op.kind == QStringLiteral("set") || op.kind == QStringLiteral("delete")) && cloudDown) {
                    return Fault::failure();
                }
            }
            if (op.kind == QStringLiteral("query") && op.path.endsWith(QStringLiteral("/settings"))) {
                ++serverReads;
                if (readsDown) return Fault::failure();
                if (readsStalled) return Fault::stall();
            }
            return std::nullopt;
        });
    }
    void restartApp() {
        store.reset();
        restart();
        countCloudWrites();
    }

    static FoodLogItemPtr food(const QString &title, double kcal) {
        return entry(QStringLiteral("log-") + title, kcal, 1, 2, 3, title);
    }
    bool toggle(const FoodLogItemPtr &e) { return awaitTask(store->toggleFavoriteFood(e)); }

    QStringList memoryTitles() const {
        QStringList titles;
        for (const auto &f : store->favoriteFoods()) titles << f->foodLogItem()->getTitle();
        return titles;
    }
    static QStringList sortedTitles(const std::vector<FavoriteFoodSnapshot> &list) {
        QStringList titles;
        for (const auto &f : list) titles << f.foodLogItem()->getTitle();
        titles.sort();
        return titles;
    }
    QStringList localTitles(const QString &owner) { return sortedTitles(awaitTask(dataService->loadFavoriteFoodsLocally(owner))); }
    int localIntents(const QString &owner) {
        return int(awaitTask(dataService->loadFavoriteFoodSyncIntentsLocally(owner)).size());
    }
    // The account's favourites in the cloud, read past the fault rule.
    QStringList cloudTitles(const QString &account) {
        DataService::Options options;
        DataService direct(*fireStoreBackend, *realTimeBackend, *localBackend, *backend, prefs, options);
        return sortedTitles(awaitTask(direct.loadFavoriteFoodsFromDatabase(account)));
    }
    static QStringList sorted(QStringList list) {
        list.sort();
        return list;
    }
    void signOut() {
        SignOutOptions options;
        options.scheduler = &time;
        options.retryLimit = 1s;
        awaitTask(performSignOutAndReset(fakes.services(*userService, *store), *dataService, prefs, options));
        settle();
    }
    // Signs in from the landing page, as the sign-in screen does.
    void signInAgain() {
        awaitTask(userService->signInUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
        awaitTask(userService->loadUserData());
        settle();
    }

    bool cloudDown = false;
    bool readsDown = false;
    bool readsStalled = false;
    int cloudWrites = 0;
    int cloudDeletes = 0;
    int serverReads = 0;
    SignOutFakes fakes;
};

// --- Toggling ---

TEST_F(FavoriteFoodsTest, TwoQuickTogglesAreOneToggleWithOneAnswer) {
    startSignedIn();
    const auto oats = food(QStringLiteral("Oats"), 300);
    // The first tap's queued write waits on the local store.
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QStringLiteral("set") && op.path.startsWith(QStringLiteral("favorite_food_sync_intents_"))) {
            return Fault::stall();
        }
        return std::nullopt;
    });
    auto first = store->toggleFavoriteFood(oats);
    auto second = store->toggleFavoriteFood(oats);  // the double tap, before the first answered
    ASSERT_EQ(local->faults().stalledCount(), 1);
    local->faults().clear();
    local->faults().releaseStalled();
    EXPECT_TRUE(awaitTask(std::move(first)));
    EXPECT_TRUE(awaitTask(std::move(second)));
    settle();
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Oats")});
    EXPECT_EQ(cloudTitles(uid), QStringList{QStringLiteral("Oats")});
    EXPECT_EQ(cloudWrites, 1);
    EXPECT_EQ(localIntents(uid), 0) << "a written intent is cleared";

    EXPECT_FALSE(toggle(oats)) << "a later tap removes it";
    settle();
    EXPECT_TRUE(memoryTitles().isEmpty());
    EXPECT_TRUE(localTitles(uid).isEmpty());
    EXPECT_TRUE(cloudTitles(uid).isEmpty());
}

TEST_F(FavoriteFoodsTest, EntriesDifferingOnlyInIdentityOwnerDateVersionAndSharingShareOneFavourite) {
    startGuest();
    const auto logged = food(QStringLiteral("Rice"), 200);
    ASSERT_TRUE(toggle(logged));

    auto again = food(QStringLiteral("Rice"), 200);
    again->identifier = QStringLiteral("another-entry");
    again->userID = QStringLiteral("someone");
    again->dateCreated = StoredDateTime(berlinClock(2020, 1, 1, 8));
    again->createdByAppVersion = QStringLiteral("0.1");
    again->setShareLink(QStringLiteral("https://example.com/s/1"));
    again->setVisibility(QStringLiteral("public"));
    EXPECT_TRUE(store->isFavoriteFood(*again));
    ASSERT_NE(store->favoriteForFood(*again), nullptr);
    EXPECT_FALSE(store->isFavoriteFood(*food(QStringLiteral("Rice"), 201))) << "other content is another food";

    EXPECT_FALSE(toggle(again)) << "the same favourite: the tap removes it";
    EXPECT_TRUE(memoryTitles().isEmpty());
    EXPECT_EQ(cloudWrites, 0) << "a guest's favourites stay on the device";
}

// --- The queue and its retries ---

TEST_F(FavoriteFoodsTest, OfflineAFavouriteShowsAtOnceSurvivesARestartAndIsSentOnceTheCloudAnswers) {
    startSignedIn();
    cloudDown = true;
    EXPECT_TRUE(toggle(food(QStringLiteral("Soup"), 120)));
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Soup")});
    EXPECT_EQ(localTitles(uid), QStringList{QStringLiteral("Soup")});
    EXPECT_EQ(localIntents(uid), 1);

    restartApp();
    readsDown = true;
    startSignedIn();
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedLocalFavoriteFoods(); }));
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Soup")});
    EXPECT_TRUE(cloudTitles(uid).isEmpty());

    cloudDown = false;
    readsDown = false;
    userNotifies();  // any notification of the user service sends what is pending
    settle();
    EXPECT_EQ(cloudTitles(uid), QStringList{QStringLiteral("Soup")});
    EXPECT_EQ(localIntents(uid), 0);
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedFavoriteFoodsFromDatabase(); }))
        << "the server list is adopted once nothing is pending";
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Soup")});
}

TEST_F(FavoriteFoodsTest, AFailingWriteIsRetriedAfter1And3And10SecondsThenWaitsForANotification) {
    startSignedIn();
    cloudDown = true;
    ASSERT_TRUE(toggle(food(QStringLiteral("Tea"), 2)));
    settle();
    EXPECT_EQ(cloudWrites, 1);
    const std::pair<std::chrono::milliseconds, int> steps[] = {{999ms, 1}, {1ms, 2}, {3s, 3}, {10s, 4}, {10min, 4}};
    for (const auto &[wait, writes] : steps) {
        time.advance(wait);
        settle();
        EXPECT_EQ(cloudWrites, writes) << "after " << wait.count() << " ms more";
    }
    cloudDown = false;
    userNotifies();
    settle();
    EXPECT_EQ(cloudWrites, 5);
    EXPECT_EQ(cloudTitles(uid), QStringList{QStringLiteral("Tea")});
}

TEST_F(FavoriteFoodsTest, AddedThenRemovedBeforeItsWriteRanOnlyTheRemovalReachesTheCloud) {
    startSignedIn();
    // The first favourite's write hangs, so the next ones wait in the queue.
    fireStore->faults().setRule([this](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QStringLiteral("set") && op.path.contains(QStringLiteral("favorite_food_"))) {
            ++cloudWrites;
            if (cloudWrites == 1) return Fault::stall();
        }
        if (op.kind == QStringLiteral("delete") && op.path.contains(QStringLiteral("favorite_food_"))) ++cloudDeletes;
        return std::nullopt;
    });
    ASSERT_TRUE(toggle(food(QStringLiteral("Bread"), 250)));
    ASSERT_EQ(fireStore->faults().stalledCount(), 1);
    const auto jam = food(QStringLiteral("Jam"), 50);
    ASSERT_TRUE(toggle(jam));
    ASSERT_FALSE(toggle(jam));
    fireStore->faults().releaseStalled();
    settle();
    EXPECT_EQ(cloudWrites, 1) << "the superseded add wrote nothing";
    EXPECT_GE(cloudDeletes, 1);
    EXPECT_EQ(cloudTitles(uid), QStringList{QStringLiteral("Bread")});
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Bread")});
    EXPECT_EQ(localIntents(uid), 0);
}

// --- The server load ---

TEST_F(FavoriteFoodsTest, AServerReadThatRacedAToggleIsNotAdoptedAndIsReadAgainOnceTheWriteIsDone) {
    readsStalled = true;
    uid = signUp();
    start();
    ASSERT_TRUE(waitUntil([&] { return fireStore->faults().stalledCount() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedLocalFavoriteFoods(); }));
    EXPECT_TRUE(toggle(food(QStringLiteral("Kiwi"), 40)));

    readsStalled = false;
    fireStore->faults().releaseStalled();
    settle();
    EXPECT_GE(serverReads, 2) << "the list read before the toggle was not adopted, so the server is read again";
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedFavoriteFoodsFromDatabase(); }));
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Kiwi")});
}

TEST_F(FavoriteFoodsTest, AFailedServerReadKeepsTheLocalFavouritesAndIsRetriedAfter1And3And10Seconds) {
    uid = signUp();
    awaitTask(dataService->saveFavoriteFoodLocally(FavoriteFoodSnapshot::fromFoodLog(*food(QStringLiteral("Egg"), 80)), uid));
    readsDown = true;
    start();
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedLocalFavoriteFoods() && serverReads >= 1; }));
    settle();
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Egg")});
    EXPECT_FALSE(store->hasLoadedFavoriteFoodsFromDatabase());
    // Each notification of the user service at start-up reads again at once;
    // then the retries follow.
    const int atStart = serverReads;
    const std::pair<std::chrono::milliseconds, int> steps[] = {{999ms, 0}, {1ms, 1}, {3s, 2}, {10s, 3}, {10min, 3}};
    for (const auto &[wait, reads] : steps) {
        time.advance(wait);
        settle();
        EXPECT_EQ(serverReads - atStart, reads) << "after " << wait.count() << " ms more";
    }
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Egg")});

    // The server holds another list: once read, it replaces the local one.
    awaitTask(dataService->saveFavoriteFoodLocally(FavoriteFoodSnapshot::fromFoodLog(*food(QStringLiteral("Fig"), 30)),
                                                   QStringLiteral("elsewhere")));
    {
        DataService::Options options;
        DataService direct(*fireStoreBackend, *realTimeBackend, *localBackend, *backend, prefs, options);
        awaitTask(direct.saveFavoriteFoodToDatabase(FavoriteFoodSnapshot::fromFoodLog(*food(QStringLiteral("Fig"), 30)), uid));
    }
    readsDown = false;
    userNotifies();
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedFavoriteFoodsFromDatabase(); }));
    EXPECT_EQ(memoryTitles(), QStringList{QStringLiteral("Fig")});
    EXPECT_EQ(localTitles(uid), QStringList{QStringLiteral("Fig")});
}

// --- Owners ---

TEST_F(FavoriteFoodsTest, AGuestWithThreeFavouritesSigningInToAnAccountWithTwoGetsTheUnionUploaded) {
    uid = signUp();
    for (const char *title : {"Apple", "Pear"}) {
        awaitTask(dataService->saveFavoriteFoodLocally(
            FavoriteFoodSnapshot::fromFoodLog(*food(QString::fromLatin1(title), 90)), uid));
    }
    awaitTask(backend->signOut());
    restartApp();
    startGuest();
    for (const char *title : {"Apple", "Plum", "Melon"}) ASSERT_TRUE(toggle(food(QString::fromLatin1(title), 90)));
    const QString guest = userService->unauthenticatedUserId();

    signInAgain();
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedFavoriteFoodsFromDatabase(); }));
    const QStringList union_{QStringLiteral("Apple"), QStringLiteral("Melon"), QStringLiteral("Pear"), QStringLiteral("Plum")};
    EXPECT_EQ(sorted(memoryTitles()), union_);
    EXPECT_EQ(cloudTitles(uid), union_);
    EXPECT_EQ(localTitles(uid), union_);
    EXPECT_EQ(localIntents(uid), 0);
    EXPECT_EQ(localTitles(guest).size(), 3) << "the guest's own favourites stay in place";
}

// --- Sign-out ---

struct SignInRoad {
    const char *name;
    bool asGuestFirst;
};
void PrintTo(const SignInRoad &c, std::ostream *os) { *os << c.name; }

class SignOutWithQueuedWrites : public FavoriteFoodsTest, public ::testing::WithParamInterface<SignInRoad> {};

// Writes still queued at a sign-out stay in the account's own store, are not
// counted as lost, and are sent when the same user signs in again.
TEST_P(SignOutWithQueuedWrites, KeepsThemAndSendsThemAtTheNextSignIn) {
    startSignedIn();
    const QString account = uid;
    cloudDown = true;
    ASSERT_TRUE(toggle(food(QStringLiteral("Nuts"), 600)));
    ASSERT_TRUE(toggle(food(QStringLiteral("Milk"), 60)));
    EXPECT_EQ(localIntents(account), 2);

    signOut();  // throws SignOutWouldLoseData if it counted them
    EXPECT_FALSE(userService->isUserLoggedIn());
    EXPECT_EQ(localIntents(account), 2) << "the queued writes survive the wipe";
    EXPECT_TRUE(localTitles(account).isEmpty()) << "the favourites themselves do not";
    const int writesAtSignOut = cloudWrites;
    time.advance(1min);  // the retries of the signed-out owner
    settle();
    EXPECT_EQ(cloudWrites, writesAtSignOut) << "the signed-out owner's jobs do nothing";

    cloudDown = false;
    QStringList expected{QStringLiteral("Milk"), QStringLiteral("Nuts")};
    if (GetParam().asGuestFirst) {
        awaitTask(userService->createLocalUser(QStringLiteral("Lou")));
        settle();
        EXPECT_TRUE(memoryTitles().isEmpty()) << "the guest never sees the account's favourites";
        ASSERT_TRUE(toggle(food(QStringLiteral("Cake"), 400)));
        EXPECT_EQ(cloudWrites, writesAtSignOut) << "a guest's toggle is not sent";
        expected << QStringLiteral("Cake");
        expected.sort();
    }
    signInAgain();
    ASSERT_TRUE(waitUntil([&] { return store->hasLoadedFavoriteFoodsFromDatabase(); }));
    EXPECT_EQ(cloudTitles(account), expected);
    EXPECT_EQ(sorted(memoryTitles()), expected);
    EXPECT_EQ(localIntents(account), 0);
}

const SignInRoad kRoads[] = {{"from the landing page", false}, {"after using the app as a guest", true}};
INSTANTIATE_TEST_SUITE_P(Roads, SignOutWithQueuedWrites, ::testing::ValuesIn(kRoads));

TEST_F(FavoriteFoodsTest, DeletingTheAccountsDataRemovesItsQueuedWrites) {
    startSignedIn();
    cloudDown = true;
    ASSERT_TRUE(toggle(food(QStringLiteral("Nuts"), 600)));
    ASSERT_EQ(localIntents(uid), 1);
    awaitTask(userService->deleteAllUserData());
    EXPECT_EQ(localIntents(uid), 0);
}

// --- A random road ---

// Toggles, cloud failures, restarts, and sign-ins and sign-outs of two
// accounts and a guest, each toggling foods of its own. Once an account is
// signed in and online and its queue has drained, its memory, local store
// and cloud hold the same favourites, nothing is pending, and no account
// ever holds a food the other one added. The seed is printed;
// KORVELLA_FAVORITES_SEED replays one and KORVELLA_FAVORITES_STEPS runs longer.
TEST_F(FavoriteFoodsTest, ARandomRoadOfTwoAccountsAndAGuestConverges) {
    const char *seedText = std::getenv("KORVELLA_FAVORITES_SEED");
    const char *stepsText = std::getenv("KORVELLA_FAVORITES_STEPS");
    const unsigned seed = seedText ? unsigned(std::strtoul(seedText, nullptr, 10)) : 20261229u;
    const int steps = stepsText ? std::atoi(stepsText) : 40;
    std::cout << "favourites road: seed " << seed << ", " << steps << " steps\n";
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };

    const QString emails[] = {QStringLiteral("ann@example.com"), QStringLiteral("bob@example.com")};
    QString accounts[2];
    for (int i = 0; i < 2; ++i) {
        accounts[i] = signUp(emails[i]);
        awaitTask(backend->signOut());
    }
    restartApp();
    startGuest();
    int signedIn = -1;  // the account signed in, -1 for the guest
    const auto prefixOf = [](int who) { return who < 0 ? QStringLiteral("G") : who == 0 ? QStringLiteral("A") : QStringLiteral("B"); };
    const auto signInAs = [&](int who) {
        awaitTask(userService->signInUser(emails[who], QStringLiteral("secret-1")));
        awaitTask(userService->loadUserData());
        settle();
        signedIn = who;
    };
    // No account holds the other's foods, in memory or in its stores.
    const auto checkIsolation = [&](const QString &when) {
        for (int who = 0; who < 2; ++who) {
            const QString other = prefixOf(1 - who);
            // The cloud answers only its own signed-in account.
            QStringList held = localTitles(accounts[who]);
            if (signedIn == who) held += memoryTitles() + cloudTitles(accounts[who]);
            for (const QString &title : held) {
                ASSERT_FALSE(title.startsWith(other)) << title.toStdString() << " reached account " << who << " " << when.toStdString();
            }
        }
    };

    for (int step = 0; step < steps; ++step) {
        const int action = pick(10);
        QString done;
        if (action < 5) {
            const QString title = prefixOf(signedIn) + QString::number(pick(4));
            toggle(food(title, 100));
            done = QStringLiteral("toggle ") + title;
        } else if (action == 5) {
            cloudDown = !cloudDown;
            readsDown = cloudDown;
            done = cloudDown ? QStringLiteral("cloud down") : QStringLiteral("cloud up");
        } else if (action == 6) {
            restartApp();
            start();
            ASSERT_TRUE(waitUntil([&] { return store->hasLoadedLocalFavoriteFoods() || userService->isUserLoggedIn() == false; }));
            settle();
            done = QStringLiteral("restart");
        } else if (action == 7 && signedIn >= 0) {
            signOut();
            awaitTask(userService->createLocalUser(QStringLiteral("Lou")));
            settle();
            signedIn = -1;
            done = QStringLiteral("sign out");
        } else if (action == 7 || action == 8) {
            if (signedIn >= 0) signOut();
            signInAs(pick(2));
            done = QStringLiteral("sign in ") + QString::number(signedIn);
        } else {
            time.advance(std::chrono::milliseconds(pick(12000)));
            settle();
            done = QStringLiteral("time passes");
        }
        SCOPED_TRACE(QStringLiteral("step %1: %2").arg(step).arg(done).toStdString());
        checkIsolation(done);
        if (HasFatalFailure()) return;
    }

    cloudDown = false;
    readsDown = false;
    for (int who = 0; who < 2; ++who) {
        SCOPED_TRACE(who);
        if (signedIn != who) {
            if (signedIn >= 0) signOut();
            signInAs(who);
        }
        userNotifies();
        time.advance(1min);
        settle();
        ASSERT_TRUE(waitUntil([&] { return store->hasLoadedFavoriteFoodsFromDatabase(); }));
        EXPECT_EQ(localIntents(accounts[who]), 0);
        EXPECT_EQ(sorted(memoryTitles()), localTitles(accounts[who]));
        EXPECT_EQ(localTitles(accounts[who]), cloudTitles(accounts[who]));
        checkIsolation(QStringLiteral("at the end"));
    }
}

}  // namespace favorite_foods_test
