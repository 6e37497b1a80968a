// Record ids that would address another record ("/" in them) on the
// gateway's single-record paths: refused and logged, nothing written or
// deleted anywhere.
#include "services/database/data_service_fixture.h"

#include "domain/nutrition/food.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/current_user_source.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "platform/cloud/sqlite_connection.h"
#include "services/database/record_key.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <mutex>

namespace data_service_record_ids_test {

using namespace korvella;
using namespace korvella::test;

namespace {

class NoUsers : public CurrentUserSource {
public:
    ChangeNotifier &userChanges() override { return notifier; }
    std::shared_ptr<KorvellaUser> currentUser() const override { return nullptr; }
    ChangeNotifier notifier;
};

std::shared_ptr<Food> food(const QString &id) {
    auto f = std::make_shared<Food>();
    f->foodId = id;
    f->name = QStringLiteral("Oats");
    f->isCustomFood = true;
    return f;
}

ExerciseItemPtr exercise(const QString &id) {
    return std::make_shared<const ExerciseItem>(Json{{"name", "Curl"}, {"mainEquipment", "custom_exercise"}}, id);
}

std::shared_ptr<NutritionDayLogItem> day(const QString &id) {
    auto d = std::make_shared<NutritionDayLogItem>();
    d->identifier = id;
    return d;
}

// Warnings of the developer log, collected while a case runs.
std::mutex logMutex;
QStringList *warnings = nullptr;
void collect(QtMsgType type, const QMessageLogContext &, const QString &message) {
    std::lock_guard lock(logMutex);
    if (warnings && type == QtWarningMsg) warnings->append(message);
}

struct IdCase {
    const char *name;
    const char *id;
    std::function<void(DataServiceTest &, DataService &, const QString &)> call;
};
void PrintTo(const IdCase &c, std::ostream *os) { *os << c.name; }

NoUsers &noUsers() {
    static NoUsers users;
    return users;
}

// Each id names a record that is stored (see SetUp): used as a path, it
// would reach that record.
const IdCase kCases[] = {
    {"DeleteDayLogFromDatabase", "d1/breakfast",
     [](auto &, DataService &s, const QString &id) { awaitTask(s.deleteNutritionDayLogsFromDatabase({day(id)})); }},
    {"DeleteDayLogFromLocal", "d1/breakfast",
     [](auto &, DataService &s, const QString &id) { awaitTask(s.deleteNutritionDayLogsFromLocal({day(id)})); }},
    {"SaveCustomExerciseLocally", "ex/1",
     [](auto &, DataService &s, const QString &id) { awaitTask(s.saveCustomExerciseLocally(exercise(id))); }},
    {"DeleteCustomExerciseFromLocal", "ex/1",
     [](auto &, DataService &s, const QString &id) { awaitTask(s.deleteCustomExerciseFromLocal(exercise(id))); }},
    {"SaveCustomExerciseInCloud", "ex/sub/1",
     [](auto &, DataService &s, const QString &id) {
         awaitTask(s.saveCustomExerciseInRealtimeDatabase(exercise(id), QStringLiteral("u1")));
     }},
    {"DeleteCustomExerciseInCloud", "ex/sub/1",
     [](auto &, DataService &s, const QString &id) {
         awaitTask(s.deleteCustomExercise(exercise(id), QStringLiteral("u1")));
     }},
    {"SaveCustomFoodLocally", "f/1",
     [](auto &, DataService &s, const QString &id) { awaitTask(s.saveCustomFoodLocally(food(id))); }},
    {"SaveCustomFoodInCloud", "f/sub/1",
     [](auto &, DataService &s, const QString &id) {
         awaitTask(s.saveCustomFoodInRealtimeDatabase(food(id), QStringLiteral("u1")));
     }},
    {"DeleteCustomFood", "f/sub/1",
     [](auto &, DataService &s, const QString &id) { awaitTask(s.deleteCustomFood(food(id), QStringLiteral("u1"))); }},
    {"SaveEquipmentProfileToDatabase", "p1/sub/p2",
     [](auto &, DataService &s, const QString &id) {
         s.saveEquipmentProfileToDatabase(std::make_shared<UserEquipmentProfile>(noUsers(), Json::object(), id),
                                          QStringLiteral("u1"));
     }},
    {"DeleteEquipmentProfileFromDatabase", "p1/sub/p2",
     [](auto &, DataService &s, const QString &id) {
         s.deleteEquipmentProfileFromDatabase(std::make_shared<UserEquipmentProfile>(noUsers(), Json::object(), id));
     }},
};

class RecordIds : public DataServiceTest, public ::testing::WithParamInterface<IdCase> {
protected:
    void SetUp() override {
        DataServiceTest::SetUp();
        awaitTask(realTime->set(QStringLiteral("nutrition_day_logs/d1"),
                                Json{{"user_id", "u1"}, {"breakfast", {{"calories", 300}}}}));
        for (const char *path : {"users/u1/custom_exercises/ex/sub/1", "users/u1/custom_foods/f/sub/1",
                                 "equipment_profiles/p1/sub/p2"}) {
            awaitTask(fireStore->set(QString::fromLatin1(path), Json{{"user_id", "u1"}, {"kept", true}}));
        }
        writeLocal(QStringLiteral("custom_exercises"), QStringLiteral("1"), Json{{"kept", true}});
        writeLocal(QStringLiteral("custom_foods"), QStringLiteral("1"), Json{{"kept", true}});
    }

    // Every row of the three databases, read past the stores.
    QList<QVariantList> everything() {
        QList<QVariantList> rows;
        rows += SqliteConnection(dir.filePath(QStringLiteral("documents.sqlite")))
                    .select(QStringLiteral("SELECT path, data FROM documents ORDER BY path"));
        rows += SqliteConnection(dir.filePath(QStringLiteral("realtime.sqlite")))
                    .select(QStringLiteral("SELECT parent, key, value FROM nodes ORDER BY parent, key"));
        rows += SqliteConnection(dir.filePath(QStringLiteral("local.sqlite")))
                    .select(QStringLiteral("SELECT collection, id, data FROM documents ORDER BY collection, id"));
        return rows;
    }
};

}  // namespace

TEST_P(RecordIds, AreRefusedAndLoggedAndTouchNothing) {
    const IdCase &c = GetParam();
    const QList<QVariantList> before = everything();
    QStringList logged;
    {
        std::lock_guard lock(logMutex);
        warnings = &logged;
    }
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    c.call(*this, *service, QString::fromLatin1(c.id));
    QCoreApplication::processEvents();  // writes nobody waits for
    qInstallMessageHandler(previous);
    {
        std::lock_guard lock(logMutex);
        warnings = nullptr;
    }
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [&](const QString &line) {
                                return line.contains(QLatin1String(c.id)) && line.contains(QLatin1String("cannot be stored"));
                            }))
        << logged.join(QLatin1Char('\n')).toStdString();
}
INSTANTIATE_TEST_SUITE_P(Table, RecordIds, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecordKey, RefusesEmptyAndSlashedIds) {
    EXPECT_EQ(recordKey(QStringLiteral("a1")), QStringLiteral("a1"));
    for (const char *bad : {"", "/", "a/b", "a/", "/a"}) {
        EXPECT_FALSE(recordKey(QString::fromLatin1(bad))) << bad;
        EXPECT_THROW(recordPath(QStringLiteral("node"), QString::fromLatin1(bad)), InvalidRecordId) << bad;
    }
    EXPECT_FALSE(recordKey(std::nullopt));
    EXPECT_EQ(recordPath(QStringLiteral("node"), QStringLiteral("a1")), QStringLiteral("node/a1"));
}

}  // namespace data_service_record_ids_test
