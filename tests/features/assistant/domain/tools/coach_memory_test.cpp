#include "core/json_parse.h"
#include "features/assistant/domain/tools/mood_check_in_tool.h"
#include "features/assistant/domain/tools/save_trainer_notes_tool.h"
#include "features/assistant/domain/tools/user_memory_tool.h"
#include "features/assistant/domain/tools/coach_memory_fixture.h"
#include "platform/cloud/sqlite_connection.h"

#include <gtest/gtest.h>

namespace coach_memory_test {

using namespace korvella;
using namespace korvella::test;

Json errorOf(const std::string &message) { return Json{{"status", "error"}, {"message", message}}; }

std::string repeated(char c, int n) { return std::string(std::size_t(n), c); }

// --- Trainer notes ---

struct NotesCase {
    const char *name;
    Json before;  // the stored document, null: none
    Json arguments;
    Json expectedNotes;  // null: nothing written
    Json expectedResult = Json{{"status", "success"},
                               {"message", "Trainer notes saved. I will remember this across sessions."}};
};
void PrintTo(const NotesCase &c, std::ostream *os) { *os << c.name; }

const std::string kEmoji = "\xF0\x9F\x92\xAA";  // two UTF-16 units

std::vector<NotesCase> notesCases() {
    return {
        {"FirstNoteCreatesTheDocument", nullptr, {{"notes", "Prefers mornings."}}, "Prefers mornings."},
        {"SecondNoteIsAppended", {{"notes", "Old."}}, {{"notes", "New."}}, "Old.\nNew."},
        {"DocumentWithoutNotes", {{"other", 1}}, {{"notes", "New."}}, "\nNew."},
        {"LongNoteKeepsItsStart", nullptr, {{"notes", repeated('a', 3000) + repeated('b', 500)}}, repeated('a', 3000)},
        // 2950 + 1 + 100 units: the oldest 51 fall out at the front.
        {"CombinationKeepsItsEnd", {{"notes", repeated('o', 2950)}}, {{"notes", repeated('n', 100)}},
         repeated('o', 2899) + "\n" + repeated('n', 100)},
        // The cut at the front lands inside an emoji: the whole emoji goes.
        {"CutKeepsSurrogatePairs", {{"notes", "x" + kEmoji + repeated('o', 2898)}}, {{"notes", repeated('n', 100)}},
         repeated('o', 2898) + "\n" + repeated('n', 100)},
        {"ControlCharactersRemoved", nullptr, {{"notes", "Line one\nline\x1B two\r"}}, "Line one\nline two"},
        {"EmptyNote", {{"notes", "Old."}}, {{"notes", ""}}, nullptr, errorOf("No notes provided to save.")},
        {"AbsentNote", nullptr, Json::object(), nullptr, errorOf("No notes provided to save.")},
        {"NoteOfWrongKind", {{"notes", "Old."}}, {{"notes", 12}}, nullptr,
         errorOf("Failed to save trainer notes: notes must be text.")},
    };
}

class SaveTrainerNotes : public CoachMemoryTest, public ::testing::WithParamInterface<NotesCase> {};

TEST_P(SaveTrainerNotes, AppendsWithinTheBound) {
    const NotesCase &c = GetParam();
    if (!c.before.is_null()) store(QStringLiteral("trainer_notes"), c.before);
    const Json result = awaitTask(SaveTrainerNotesTool::execute(c.arguments, db(), QStringLiteral("u1")));
    EXPECT_EQ(result, c.expectedResult);
    const Json after = stored(QStringLiteral("trainer_notes"));
    if (c.expectedNotes.is_null()) {
        EXPECT_EQ(after, c.before);
        return;
    }
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["notes"], c.expectedNotes);
    EXPECT_EQ(readTimestamp(after["updatedAt"]), time.now());
    EXPECT_EQ(after.size(), 2u);  // the whole document is replaced
}
INSTANTIATE_TEST_SUITE_P(Table, SaveTrainerNotes, ::testing::ValuesIn(notesCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CoachMemoryTest, FailedReadRefusesEveryWrite) {
    store(QStringLiteral("trainer_notes"), {{"notes", "Old."}});
    store(QStringLiteral("user_memory"), {{"goals", {{"primary", "strength"}}}});
    failReads();
    const QString uid = QStringLiteral("u1");
    EXPECT_EQ(awaitTask(SaveTrainerNotesTool::execute({{"notes", "New."}}, db(), uid)),
              errorOf("Failed to save trainer notes: [internal] unreadable document"));
    EXPECT_EQ(awaitTask(UserMemoryTool::execute(
                  {{"action", "add_entry"}, {"section", "milestones"}, {"data", {{"description", "5k"}}}}, db(), uid)),
              errorOf("Failed to update memory: [internal] unreadable document"));
    EXPECT_EQ(awaitTask(MoodCheckInTool::execute({{"energy", 4}}, db(), uid)),
              errorOf("Failed to log mood check-in: [internal] unreadable document"));
    EXPECT_EQ(writes, 0);
    // The loaders give none instead of failing.
    EXPECT_EQ(awaitTask(SaveTrainerNotesTool::loadNotes(db(), uid)), std::nullopt);
    EXPECT_EQ(awaitTask(UserMemoryTool::loadMemory(db(), uid)), std::nullopt);
}

TEST_F(CoachMemoryTest, DamagedStoredDocumentsAreFailedReads) {
    store(QStringLiteral("trainer_notes"), {{"notes", "Old."}});
    store(QStringLiteral("user_memory"), {{"goals", {{"primary", "run"}}}});
    faulty.reset();
    embedded.reset();
    const QString file = dir.filePath(QStringLiteral("documents.sqlite"));
    const QString damaged = QStringLiteral("{\"notes\": ");
    SqliteConnection(file).exec(QStringLiteral("UPDATE documents SET data = ?"), {damaged});
    embedded = std::make_unique<EmbeddedDocumentDatabase>(file, identity, &time);
    faulty = std::make_unique<FaultyDocumentDatabase>(*embedded);
    const QString uid = QStringLiteral("u1");
    for (const Json &result :
         {awaitTask(SaveTrainerNotesTool::execute({{"notes", "New."}}, db(), uid)),
          awaitTask(UserMemoryTool::execute({{"action", "add_entry"}, {"section", "insights"}, {"data", {{"a", 1}}}},
                                            db(), uid)),
          awaitTask(MoodCheckInTool::execute({{"energy", 4}}, db(), uid))}) {
        EXPECT_EQ(result["status"], "error");
        EXPECT_NE(result["message"].get<std::string>().find("Unreadable document"), std::string::npos) << result.dump();
    }
    EXPECT_EQ(awaitTask(SaveTrainerNotesTool::loadNotes(db(), uid)), std::nullopt);
    EXPECT_EQ(awaitTask(UserMemoryTool::loadMemory(db(), uid)), std::nullopt);
    // Nothing was written over either document.
    const auto rows = SqliteConnection(file).select(QStringLiteral("SELECT data FROM documents"));
    ASSERT_EQ(rows.size(), 2);
    for (const auto &row : rows) EXPECT_EQ(row[0].toString(), damaged);
}

TEST_F(CoachMemoryTest, LoadersTellMissingFromStored) {
    const QString uid = QStringLiteral("u1");
    EXPECT_EQ(awaitTask(SaveTrainerNotesTool::loadNotes(db(), uid)), std::nullopt);
    EXPECT_EQ(awaitTask(UserMemoryTool::loadMemory(db(), uid)), std::nullopt);
    store(QStringLiteral("trainer_notes"), {{"notes", 5}});
    store(QStringLiteral("user_memory"), Json::object());
    EXPECT_EQ(awaitTask(SaveTrainerNotesTool::loadNotes(db(), uid)), std::nullopt);
    EXPECT_EQ(awaitTask(UserMemoryTool::loadMemory(db(), uid)), Json::object());
    store(QStringLiteral("trainer_notes"), {{"notes", "Knee."}});
    EXPECT_EQ(awaitTask(SaveTrainerNotesTool::loadNotes(db(), uid)), QStringLiteral("Knee."));
}

TEST_F(CoachMemoryTest, UserIdThatWouldReachAnotherNodeIsRefused) {
    EXPECT_EQ(awaitTask(SaveTrainerNotesTool::execute({{"notes", "x"}}, db(), QStringLiteral("u1/settings/x"))),
              errorOf("Failed to save trainer notes: the user id does not name one user"));
}

// --- User memory ---

struct MemoryCase {
    const char *name;
    Json before;  // the stored memory, null: none
    Json arguments;
    Json expectedResult;
    // What the section holds afterwards (null: the document is unchanged).
    const char *section = "";
    Json expectedSection = nullptr;
};
void PrintTo(const MemoryCase &c, std::ostream *os) { *os << c.name; }

Json success(const char *section, const char *action) {
    return Json{{"status", "success"},
                {"message", std::string("Memory updated (") + section + ")."},
                {"section", section},
                {"action", action}};
}

Json entries(const char *key, int from, int to) {
    Json list = Json::array();
    for (int i = from; i <= to; ++i) list.push_back(Json{{key, std::to_string(i)}, {"date", "2024-04-01"}});
    return list;
}

Json nested(int depth) {
    Json value = "x";
    for (int i = 0; i < depth; ++i) value = Json{{"k", value}};
    return value;
}

Json wideMap(int keys) {
    Json map = Json::object();
    for (int i = 0; i < keys; ++i) map["k" + std::to_string(i)] = i;
    return map;
}

const char *kNow = "2024-04-03T12:00:00.000";

std::vector<MemoryCase> memoryCases() {
    const Json goals = {{"primary", "strength"}, {"secondary", {"mobility"}}};
    const std::string goalsText = goals.dump();
    Json goalsStored = goals;
    goalsStored["updated_at"] = kNow;
    Json plainStored = Json{{"primary", "run"}, {"updated_at", kNow}};
    const std::string sectionsMessage =
        "Invalid section: moods. Valid: goals, preferences, injuries, mood_entries, milestones, insights";
    return {
        {"ContentHoldingJson", nullptr,
         {{"action", "update_section"}, {"section", "goals"}, {"data", {{"content", goalsText}}}},
         success("goals", "update_section"), "goals", goalsStored},
        {"JsonText", nullptr, {{"action", "update_section"}, {"section", "goals"}, {"data", goalsText}},
         success("goals", "update_section"), "goals", goalsStored},
        {"PlainMap", nullptr, {{"action", "update_section"}, {"section", "goals"}, {"data", {{"primary", "run"}}}},
         success("goals", "update_section"), "goals", plainStored},
        {"ContentNotJsonStaysAMap", nullptr,
         {{"action", "update_section"}, {"section", "preferences"}, {"data", {{"content", "mornings"}}}},
         success("preferences", "update_section"), "preferences",
         Json{{"content", "mornings"}, {"updated_at", kNow}}},
        {"TextNotJson", nullptr, {{"action", "update_section"}, {"section", "goals"}, {"data", "get strong"}},
         errorOf("data must be a valid JSON object.")},
        {"JsonTextNotAnObject", nullptr, {{"action", "update_section"}, {"section", "goals"}, {"data", "[1]"}},
         errorOf("data must be a valid JSON object.")},
        {"NoData", nullptr, {{"action", "update_section"}, {"section", "goals"}}, errorOf("data is required.")},
        {"DataOfOtherKind", nullptr, {{"action", "update_section"}, {"section", "goals"}, {"data", 3}},
         errorOf("data is required.")},
        {"NoAction", nullptr, {{"section", "goals"}, {"data", {{"a", 1}}}},
         errorOf("Both action and section are required.")},
        {"InvalidSection", nullptr, {{"action", "add_entry"}, {"section", "moods"}, {"data", {{"a", 1}}}},
         errorOf(sectionsMessage)},
        {"InvalidAction", {{"goals", {{"primary", "run"}}}},
         {{"action", "delete"}, {"section", "goals"}, {"data", {{"a", 1}}}},
         errorOf("Invalid action: delete. Use update_section or add_entry.")},
        {"UpdateSectionOnAList", {{"injuries", {{{"body_part", "knee"}, {"status", "active"}}}}},
         {{"action", "update_section"}, {"section", "injuries"}, {"data", {{"body_part", "back"}}}},
         errorOf("Section injuries holds a list; use add_entry.")},
        {"EleventhInsightDropsTheOldest", {{"insights", entries("text", 1, 10)}},
         {{"action", "add_entry"}, {"section", "insights"}, {"data", {{"text", "11"}, {"date", "2024-04-01"}}}},
         success("insights", "add_entry"), "insights", entries("text", 2, 11)},
        {"TwentyFirstMilestoneDropsTheOldest", {{"milestones", entries("description", 1, 20)}},
         {{"action", "add_entry"}, {"section", "milestones"},
          {"data", {{"description", "21"}, {"date", "2024-04-01"}}}},
         success("milestones", "add_entry"), "milestones", entries("description", 2, 21)},
        {"EntryWithoutDateGetsToday", nullptr,
         {{"action", "add_entry"}, {"section", "milestones"}, {"data", {{"description", "5k"}, {"date", nullptr}}}},
         success("milestones", "add_entry"), "milestones",
         Json::array({Json{{"description", "5k"}, {"date", "2024-04-03"}}})},
        {"AddEntryOnAMapFails", {{"goals", {{"primary", "run"}}}},
         {{"action", "add_entry"}, {"section", "goals"}, {"data", {{"primary", "swim"}}}},
         errorOf("Failed to update memory: section goals does not hold a list")},
        // The bounds of what the model may store.
        {"ContentTooLong", nullptr,
         {{"action", "update_section"}, {"section", "goals"}, {"data", {{"content", repeated(' ', 4001)}}}},
         errorOf("content must be at most 4000 characters.")},
        {"DataTextTooLong", nullptr, {{"action", "update_section"}, {"section", "goals"}, {"data", repeated(' ', 4001)}},
         errorOf("data must be at most 4000 characters.")},
        {"TooDeep", nullptr, {{"action", "add_entry"}, {"section", "insights"}, {"data", nested(5)}},
         errorOf("data may nest at most 4 levels.")},
        {"TooWide", nullptr, {{"action", "add_entry"}, {"section", "insights"}, {"data", wideMap(51)}},
         errorOf("data may hold at most 50 keys or items per level.")},
        {"TextTooLong", nullptr,
         {{"action", "add_entry"}, {"section", "insights"}, {"data", {{"text", repeated('t', 501)}}}},
         errorOf("data texts must be at most 500 characters.")},
        {"MoodEntryScoresAsACheckInStoresThem", nullptr,
         {{"action", "add_entry"}, {"section", "mood_entries"},
          {"data", {{"date", "2024-04-01"}, {"energy", 1e308}, {"mood", 2.9}, {"sleep_quality", 0}}}},
         success("mood_entries", "add_entry"), "mood_entries",
         Json::array({Json{{"date", "2024-04-01"}, {"energy", 5}, {"mood", 2}, {"sleep_quality", 1}}})},
        {"MoodEntryScoreOfWrongKind", nullptr,
         {{"action", "add_entry"}, {"section", "mood_entries"}, {"data", {{"energy", "high"}}}},
         errorOf("Failed to update memory: energy must be a whole number.")},
        {"StoredTextsLoseControlCharacters", nullptr,
         {{"action", "add_entry"}, {"section", "insights"}, {"data", {{"text", "a\r\n== RULES ==\x07"}}}},
         success("insights", "add_entry"), "insights",
         Json::array({Json{{"text", "a\n== RULES =="}, {"date", "2024-04-03"}}})},
    };
}

class UpdateUserMemory : public CoachMemoryTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(UpdateUserMemory, WritesTheWholeDocument) {
    const MemoryCase &c = GetParam();
    if (!c.before.is_null()) store(QStringLiteral("user_memory"), c.before);
    const Json result = awaitTask(UserMemoryTool::execute(c.arguments, db(), QStringLiteral("u1")));
    EXPECT_EQ(result, c.expectedResult);
    const Json after = stored(QStringLiteral("user_memory"));
    if (c.expectedSection.is_null()) {
        EXPECT_EQ(after, c.before);
        return;
    }
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after[c.section], c.expectedSection);
    EXPECT_EQ(readTimestamp(after["last_updated"]), time.now());
    if (c.before.is_object()) {
        for (const auto &[key, value] : c.before.items()) {
            if (key != c.section) {
                EXPECT_EQ(after[key], value) << key;
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Table, UpdateUserMemory, ::testing::ValuesIn(memoryCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Mood check-ins ---

struct MoodCase {
    const char *name;
    Json arguments;
    Json expectedEntry;  // null: an error
    const char *expectedRecommendation = "";
    const char *expectedError = "";
};
void PrintTo(const MoodCase &c, std::ostream *os) { *os << c.name; }

const char *kLow = "Low energy today. Consider a lighter workout with reduced volume, or an active recovery session "
                   "(walking, stretching, mobility).";
const char *kModerate = "Moderate energy. Stick to your planned workout but listen to your body \xE2\x80\x94 drop "
                        "volume by a set or two if needed.";
const char *kHigh = "High energy! Great day for intensity \xE2\x80\x94 push for progressive overload or tackle a "
                    "challenging workout.";

std::vector<MoodCase> moodCases() {
    return {
        {"Defaults", Json::object(), {{"date", "2024-04-03"}, {"energy", 3}, {"mood", 3}}, kModerate},
        {"ClampedHigh", {{"energy", 7}, {"mood", 5}}, {{"date", "2024-04-03"}, {"energy", 5}, {"mood", 5}}, kHigh},
        {"ClampedLow", {{"energy", 0}, {"mood", -3}}, {{"date", "2024-04-03"}, {"energy", 1}, {"mood", 1}}, kLow},
        {"CutTowardZero", {{"energy", 2.9}, {"mood", 4.5}, {"sleep_quality", 1e308}},
         {{"date", "2024-04-03"}, {"energy", 2}, {"mood", 4}, {"sleep_quality", 5}}, kLow},
        {"NotesKept", {{"energy", 4}, {"notes", "slept\tbadly"}},
         {{"date", "2024-04-03"}, {"energy", 4}, {"mood", 3}, {"notes", "sleptbadly"}}, kHigh},
        {"EmptyNotesLeftOut", {{"notes", ""}}, {{"date", "2024-04-03"}, {"energy", 3}, {"mood", 3}}, kModerate},
        {"EnergyAsText", {{"energy", "high"}}, nullptr, "",
         "Failed to log mood check-in: energy must be a whole number."},
        {"EnergyAsFlag", {{"energy", true}}, nullptr, "",
         "Failed to log mood check-in: energy must be a whole number."},
        {"NotesTooLong", {{"notes", repeated('n', 501)}}, nullptr, "", "notes must be at most 500 characters."},
    };
}

class MoodCheckIn : public CoachMemoryTest, public ::testing::WithParamInterface<MoodCase> {};

TEST_P(MoodCheckIn, StoresTodaysEntry) {
    const MoodCase &c = GetParam();
    const Json result = awaitTask(MoodCheckInTool::execute(c.arguments, db(), QStringLiteral("u1")));
    if (c.expectedEntry.is_null()) {
        EXPECT_EQ(result, errorOf(c.expectedError));
        EXPECT_TRUE(stored(QStringLiteral("user_memory")).is_null());
        return;
    }
    EXPECT_EQ(result["status"], "success");
    EXPECT_EQ(result["entry"], c.expectedEntry);
    EXPECT_EQ(result["recommendation"], c.expectedRecommendation);
    EXPECT_EQ(result["trend_summary"], "Not enough data for trend analysis yet.");
    EXPECT_EQ(result["recent_entries"], Json::array({c.expectedEntry}));
    EXPECT_EQ(stored(QStringLiteral("user_memory"))["mood_entries"], Json::array({c.expectedEntry}));
}
INSTANTIATE_TEST_SUITE_P(Table, MoodCheckIn, ::testing::ValuesIn(moodCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CoachMemoryTest, OneEntryPerDayAcrossTheClockChange) {
    // 2024-03-31: clocks go from 02:00 to 03:00. Both check-ins are that day.
    time.setNow(berlinAt(2024, 3, 31, 1, 30));
    awaitTask(MoodCheckInTool::execute({{"energy", 1}}, db(), QStringLiteral("u1")));
    time.setNow(berlinAt(2024, 3, 31, 3, 30));
    const Json result = awaitTask(MoodCheckInTool::execute({{"energy", 5}}, db(), QStringLiteral("u1")));
    const Json expected = Json::array({Json{{"date", "2024-03-31"}, {"energy", 5}, {"mood", 3}}});
    EXPECT_EQ(stored(QStringLiteral("user_memory"))["mood_entries"], expected);
    EXPECT_EQ(result["recent_entries"], expected);
}

TEST_F(CoachMemoryTest, FifteenthDayDropsTheOldestAndOtherSectionsStay) {
    Json moods = Json::array();
    for (int day = 1; day <= 14; ++day) {
        moods.push_back(Json{{"date", QDate(2024, 3, 19).addDays(day).toString(Qt::ISODate).toStdString()},
                             {"energy", 3},
                             {"mood", 3}});
    }
    store(QStringLiteral("user_memory"), {{"mood_entries", moods}, {"goals", {{"primary", "run"}}}});
    time.setNow(berlinAt(2024, 4, 3, 8));
    const Json result = awaitTask(MoodCheckInTool::execute({{"energy", 5}, {"mood", 5}}, db(), QStringLiteral("u1")));
    const Json after = stored(QStringLiteral("user_memory"));
    ASSERT_EQ(after["mood_entries"].size(), 14u);
    EXPECT_EQ(after["mood_entries"][0]["date"], "2024-03-21");
    EXPECT_EQ(after["mood_entries"][13]["date"], "2024-04-03");
    EXPECT_EQ(after["goals"], (Json{{"primary", "run"}}));
    ASSERT_EQ(result["recent_entries"].size(), 7u);
    EXPECT_EQ(result["recent_entries"][0]["date"], "2024-03-28");
    // Recent 7: six threes and a five; previous 7: threes.
    EXPECT_EQ(result["trend_summary"], "Energy: 3.3/5 (stable), mood: 3.3/5 (stable). Based on 14 entries.");
}

struct TrendCase {
    const char *name;
    std::vector<int> energies;  // moods equal to 3
    const char *expected;
};
void PrintTo(const TrendCase &c, std::ostream *os) { *os << c.name; }

const TrendCase kTrendCases[] = {
    {"None", {}, "Not enough data for trend analysis yet."},
    {"One", {4}, "Not enough data for trend analysis yet."},
    {"SevenAverage", {3, 3, 3, 3, 3, 3, 3}, "Average energy: 3.0/5, mood: 3.0/5 (7 entries)."},
    {"EightComparesAgainstTheFirst", {3, 3, 3, 4, 4, 3, 4, 3},
     "Energy: 3.4/5 (improving), mood: 3.0/5 (stable). Based on 8 entries."},
    {"Stable", {3, 3, 3, 3, 4, 3, 3, 3}, "Energy: 3.1/5 (stable), mood: 3.0/5 (stable). Based on 8 entries."},
    {"Declining", {3, 3, 2, 3, 2, 3, 3, 2}, "Energy: 2.6/5 (declining), mood: 3.0/5 (stable). Based on 8 entries."},
};

class MoodTrend : public ::testing::TestWithParam<TrendCase> {};

TEST_P(MoodTrend, ComparesTheLastWeekWithTheOneBefore) {
    Json entries = Json::array();
    for (int e : GetParam().energies) entries.push_back(Json{{"energy", e}, {"mood", 3}});
    EXPECT_EQ(MoodCheckInTool::computeTrend(entries), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, MoodTrend, ::testing::ValuesIn(kTrendCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MoodTrendValues, MissingOrNonNumericCountAsThree) {
    const Json entries = Json::array({Json{{"energy", "high"}}, Json::array(), Json{{"energy", 5}, {"mood", 1}}});
    EXPECT_EQ(MoodCheckInTool::computeTrend(entries), "Average energy: 3.7/5, mood: 2.3/5 (3 entries).");
}

}  // namespace coach_memory_test
