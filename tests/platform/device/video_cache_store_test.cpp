// The video cache's store on its own: a damaged index, and bodies written
// and read in pieces.

#include "platform/device/video_cache_store.h"

#include "core/json.h"
#include "core/json_parse.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

namespace korvella {
namespace {

QUrl videoAddress(const char *name) {
    return QUrl(QStringLiteral("https://videos.example.org/%1.ts").arg(QLatin1String(name)));
}

class VideoCacheStoreTest : public ::testing::Test {
protected:
    QString folder() const { return dir.filePath(QStringLiteral("video_cache")); }
    QString indexPath() const { return folder() + QStringLiteral("/index.json"); }

    // Stores 1,000 bytes under each name, then lets `edit` change each
    // entry's record in the index the way damage would.
    void seed(const std::vector<const char *> &names, const std::function<void(const char *, Json &)> &edit) {
        {
            VideoCacheStore store(folder());
            for (const char *name : names) store.write(videoAddress(name), QByteArray(1000, name[0]), "video/mp2t");
        }
        QFile file(indexPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        std::optional<Json> index = parseJson(std::string_view(text.constData(), size_t(text.size())));
        ASSERT_TRUE(index.has_value());
        for (const char *name : names)
            edit(name, (*index)["entries"][VideoCacheStore::keyFor(videoAddress(name)).toStdString()]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(index->dump()));
    }

    // The last uses the index holds now, by name.
    std::map<std::string, qint64> storedLastUses(const std::vector<const char *> &names) const {
        QFile file(indexPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const std::optional<Json> index = parseJson(std::string_view(text.constData(), size_t(text.size())));
        std::map<std::string, qint64> uses;
        for (const char *name : names) {
            const std::string key = VideoCacheStore::keyFor(videoAddress(name)).toStdString();
            if (index && (*index)["entries"].contains(key))
                uses[name] = (*index)["entries"][key]["lastUse"].get<qint64>();
        }
        return uses;
    }

    QTemporaryDir dir;
};

TEST_F(VideoCacheStoreTest, LastUsesAtTheEndsOfTheIntegerRangeKeepTheirOrderWithoutOverflowing) {
    struct Case {
        const char *name;
        std::function<void(Json &)> a, b, c;  // the last uses of a, b and c
        const char *evicted;                  // the least recently used
    };
    const std::vector<Case> cases = {
        {"the largest signed value", [](Json &v) { v = INT64_MAX; }, [](Json &v) { v = 5; }, [](Json &v) { v = 7; },
         "b"},
        {"past the signed range", [](Json &v) { v = UINT64_MAX; }, [](Json &v) { v = 5; }, [](Json &v) { v = 7; }, "b"},
        {"negative", [](Json &v) { v = -5; }, [](Json &v) { v = INT64_MIN; }, [](Json &v) { v = 7; }, "b"},
        {"missing", [](Json &v) { v = nullptr; }, [](Json &v) { v = 3; }, [](Json &v) { v = 7; }, "a"},
    };
    const std::vector<const char *> names = {"a", "b", "c"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        seed(names, [&](const char *name, Json &entry) {
            const auto &set = name[0] == 'a' ? c.a : name[0] == 'b' ? c.b : c.c;
            set(entry["lastUse"]);
        });
        // Room for three bodies: a fourth evicts the least recently used,
        // never the one just written.
        VideoCacheStore store(folder(), VideoCacheLimits{50'000'000, 3500});
        EXPECT_EQ(store.entryCount(), 3);
        store.write(videoAddress("d"), QByteArray(1000, 'd'), "video/mp2t");
        EXPECT_TRUE(store.contains(videoAddress("d")));
        for (const char *name : names)
            EXPECT_EQ(store.contains(videoAddress(name)), std::string(name) != c.evicted) << name;
        // Renumbered: small, in the order they had.
        const std::map<std::string, qint64> uses = storedLastUses({"a", "b", "c", "d"});
        for (const auto &[name, use] : uses) {
            EXPECT_GE(use, 1) << name;
            EXPECT_LE(use, 4) << name;
        }
        EXPECT_EQ(uses.at("d"), 4);
    }
}

TEST_F(VideoCacheStoreTest, EntriesWithImpossibleLengthsAreDroppedWithTheirFiles) {
    const std::vector<const char *> names = {"a", "b", "c", "d", "e"};
    seed(names, [](const char *name, Json &entry) {
        switch (name[0]) {
        case 'a': entry["length"] = -1; break;
        case 'b': entry["length"] = INT64_MAX; break;
        case 'c': entry["length"] = UINT64_MAX; break;
        case 'd': entry["length"] = 600'000'000; break;  // past the disk budget
        default: break;                                  // e stays sound
        }
    });
    VideoCacheStore store(folder());
    EXPECT_EQ(store.entryCount(), 1);
    EXPECT_TRUE(store.contains(videoAddress("e")));
    for (const char *name : {"a", "b", "c", "d"}) {
        EXPECT_FALSE(store.contains(videoAddress(name))) << name;
        EXPECT_FALSE(QFile::exists(store.pathFor(videoAddress(name)))) << name;
    }
    EXPECT_EQ(store.read(videoAddress("e"))->body, QByteArray(1000, 'e'));
}

TEST_F(VideoCacheStoreTest, AWriterTakesTheEntrysPlaceOnlyWhenCommitted) {
    VideoCacheStore store(folder(), VideoCacheLimits{50'000'000, 5000, 100});
    const QUrl address = videoAddress("x");
    store.write(address, QByteArray(2000, 'o'), "video/mp2t");
    {
        auto writer = store.beginWrite(address, "video/mp2t");
        ASSERT_TRUE(writer);
        EXPECT_TRUE(writer->append(QByteArray(1500, 'n')));
    }  // dropped half-way
    EXPECT_EQ(store.read(address)->body, QByteArray(2000, 'o'));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 2);  // the body and the index: no leftovers

    auto tooLong = store.beginWrite(address, "video/mp2t");
    ASSERT_TRUE(tooLong);
    EXPECT_TRUE(tooLong->append(QByteArray(4000, 'n')));
    EXPECT_FALSE(tooLong->append(QByteArray(4000, 'n')));  // past the disk budget
    EXPECT_FALSE(store.commit(*tooLong));
    EXPECT_EQ(store.read(address)->body, QByteArray(2000, 'o'));

    auto writer = store.beginWrite(address, "video/mp4");
    ASSERT_TRUE(writer);
    for (char piece : {'p', 'q', 'r'}) EXPECT_TRUE(writer->append(QByteArray(1000, piece)));
    EXPECT_TRUE(store.commit(*writer));
    const auto stored = store.read(address);
    EXPECT_EQ(stored->body, QByteArray(1000, 'p') + QByteArray(1000, 'q') + QByteArray(1000, 'r'));
    EXPECT_EQ(stored->contentType, "video/mp4");
}

TEST_F(VideoCacheStoreTest, AFileChangedAfterItsCheckIsCheckedAgain) {
    VideoCacheStore store(folder(), VideoCacheLimits{50'000'000, 512'000'000, 100});  // bodies stay in their files
    const QUrl address = videoAddress("x");
    store.write(address, QByteArray(2000, 'o'), "video/mp2t");
    auto opened = store.open(address);
    ASSERT_TRUE(opened && opened->file);
    EXPECT_EQ(opened->file->readAll(), QByteArray(2000, 'o'));
    opened.reset();

    // The same length, other bytes, a later time.
    QFile file(store.pathFor(address));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(2000, 'z'));
    file.flush();  // written before the time is set, or the write would set it again
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_FALSE(store.open(address).has_value());
    EXPECT_FALSE(store.contains(address));
}

}  // namespace
}  // namespace korvella
