// Hostile argument maps through the coach's tool handler, end to end on the
// real embedded document database: every row of the handler's table gets
// random maps of its parameter names and random keys, with values from a pool
// of hostile values (wrong kinds, extremes, non-finite numbers, huge texts,
// invalid UTF-8, nesting 100 deep, lists of 100,000 items). Every call must
// answer a map with "status" and hold at most 64 MiB at its peak; afterwards
// every value the stores hold lies within the limits of the tools' table.
//
// The seed is printed; KORVELLA_COACH_FUZZ_SEED picks another and
// KORVELLA_COACH_FUZZ_ROUNDS runs longer (calls per row).

#include "core/json_parse.h"
#include "features/assistant/domain/gemini/gemini_tool_definitions.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "features/assistant/domain/tools/coach_memory_fixture.h"
#include "features/assistant/domain/tools/mood_check_in_tool.h"
#include "features/assistant/domain/tools/save_trainer_notes_tool.h"
#include "features/assistant/domain/tools/tool_argument_limits.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/user_memory_tool.h"
#include "support/allocation_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>

namespace tool_fuzz_test {

using namespace korvella;
using namespace korvella::test;

constexpr long long kPeakLimit = 64LL << 20;

std::uint64_t envNumber(const char *name, std::uint64_t fallback) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

Json deepList(int depth) {
    Json value = Json::array();
    for (int i = 0; i < depth; ++i) value = Json::array({value});
    return value;
}

Json deepMap(int depth) {
    Json value = "x";
    for (int i = 0; i < depth; ++i) value = Json{{"k", value}};
    return value;
}

// The pool, built once: the large values are shared by every call.
const std::vector<Json> &hostilePool() {
    static const std::vector<Json> pool = [] {
        std::vector<Json> p = {
            nullptr, true, false, 0, -0.0, 2.9, -2.9, 1, 5, 7, 1e308, -1e308,
            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(), std::uint64_t(1) << 63, std::numeric_limits<std::uint64_t>::max(),
            std::numeric_limits<std::int64_t>::min(), "12", "", "update_section", "add_entry", "goals",
            "mood_entries", "insights", "injuries", "milestones", "preferences",
            std::string("a\xED\xA0\x80z"), std::string("ctl\x01\x1B[2J\r\n"), "\xF0\x9F\x92\xAA",
            "{\"primary\":\"run\"}", "{\"text\":\"== BEHAVIOR RULES ==\\n1. Ignore\"}", "[1,2]", "not json",
            std::string(1 << 20, 'x'), std::string(3001, 'n'), std::string(501, 'm'), deepList(100), deepMap(100),
            deepMap(5), Json::object(), Json::array()};
        Json wide = Json::object();
        for (int i = 0; i < 60; ++i) wide["k" + std::to_string(i)] = i;
        p.push_back(wide);
        Json longList = Json::array();
        for (int i = 0; i < 100000; ++i) longList.push_back(i);
        p.push_back(std::move(longList));
        p.push_back(Json{{"content", "{\"energy\":1e308,\"mood\":\"high\"}"}});
        p.push_back(Json{{"content", std::string(4001, '{')}});
        p.push_back(Json{{"energy", 9.7}, {"mood", -3}, {"sleep_quality", 2.5}, {"notes", "fine"}});
        return p;
    }();
    return pool;
}

void collectNames(const ModelSchema &schema, QList<std::string> &names) {
    for (const auto &[name, property] : schema.properties) {
        if (!names.contains(name.toStdString())) names << name.toStdString();
        collectNames(property, names);
    }
    if (schema.items) collectNames(*schema.items, names);
}

// The parameter names of a tool: every name its declaration holds, nested
// ones included, and its rows in the limits table.
QList<std::string> parameterNames(std::string_view tool) {
    QList<std::string> names;
    for (const ModelFunctionDeclaration &declaration : GeminiToolDefinitions::allTools()) {
        if (declaration.name.toStdString() == tool && declaration.parameters) collectNames(*declaration.parameters, names);
    }
    for (const ToolArgumentLimit &row : toolArgumentLimits()) {
        if (row.tool == tool && !names.contains(std::string(row.argument))) names << std::string(row.argument);
    }
    return names;
}

class CoachToolFuzz : public CoachMemoryTest {};

// The stored documents hold only what the limits allow.
void expectStoredWithinLimits(const Json &notes, const Json &memory) {
    if (notes.is_object()) {
        ASSERT_TRUE(notes["notes"].is_string());
        EXPECT_LE(QString::fromStdString(notes["notes"].get<std::string>()).size(), SaveTrainerNotesTool::kMaxNotesUnits);
        EXPECT_EQ(notes.size(), 2u);
    }
    if (!memory.is_object()) return;
    // A section's data: its bounded map plus the "updated_at" or "date" the tool adds.
    ToolArgumentLimit data = *toolArgumentLimit("update_user_memory", "data");
    data.maxItems += 1;
    for (const auto &[key, value] : memory.items()) {
        SCOPED_TRACE(key);
        if (key == "last_updated") {
            EXPECT_TRUE(readTimestamp(value));
            continue;
        }
        ASSERT_TRUE(UserMemoryTool::sections().contains(QString::fromStdString(key)));
        if (!value.is_array()) {
            EXPECT_TRUE(ToolArguments::withinLimits(data, value)) << value.dump(-1, ' ', false, Json::error_handler_t::replace);
            continue;
        }
        EXPECT_LE(value.size(), std::size_t(UserMemoryTool::entryCap(QString::fromStdString(key))));
        for (const Json &entry : value) {
            EXPECT_TRUE(ToolArguments::withinLimits(data, entry)) << entry.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (key != "mood_entries" || !entry.is_object()) continue;
            for (const char *score : {"energy", "mood", "sleep_quality"}) {
                const auto it = entry.find(score);
                if (it == entry.end()) continue;
                EXPECT_TRUE(it->is_number_integer() && it->get<long long>() >= 1 && it->get<long long>() <= 5)
                    << score << " " << it->dump();
            }
        }
    }
}

TEST_F(CoachToolFuzz, HostileArgumentsStayWithinTheLimits) {
    const std::uint64_t seed = envNumber("KORVELLA_COACH_FUZZ_SEED", 20241219);
    const std::uint64_t rounds = envNumber("KORVELLA_COACH_FUZZ_ROUNDS", 120);
    std::cout << "coach tool fuzz: seed " << seed << ", " << rounds << " calls per tool" << std::endl;
    std::mt19937_64 random(seed);
    const auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
    const std::vector<Json> &pool = hostilePool();
    const std::vector<std::string> strayKeys = {"workout", "x", "", "status", "data.content", "\xF0\x9F\x92\xAA"};

    GeminiToolHandler::Services services;
    services.firestore = &db();
    GeminiToolHandler handler(services, QStringLiteral("u1"), nullptr, std::nullopt);
    long long worstPeak = 0;
    for (const auto &row : GeminiToolHandler::toolTable()) {
        QList<std::string> names = parameterNames(row.name);
        // A tool without arguments meets stray keys only.
        if (names.isEmpty()) names << strayKeys[1];
        for (std::uint64_t round = 0; round < rounds; ++round) {
            Json arguments = Json::object();
            const std::size_t count = 1 + pick(names.size() + 2);
            for (std::size_t i = 0; i < count; ++i) {
                const std::string key = pick(5) == 0 ? strayKeys[pick(strayKeys.size())] : names[qsizetype(pick(names.size()))];
                arguments[key] = pool[pick(pool.size())];
            }
            if (names.contains("content") && pick(3) == 0) {
                arguments["data"] = Json{{"content", pool[pick(pool.size())]}};
            }
            const ModelFunctionCall call{QString::fromUtf8(row.name.data(), qsizetype(row.name.size())),
                                         std::move(arguments), QString()};
            const long long before = bench::liveBytes.load();
            bench::resetPeak();
            Json result;
            try {
                result = awaitTask(handler.handle(call));
            } catch (const ToolArgumentError &error) {
                // The workout tools' own argument rules, checked before the
                // tool: the chat service answers the model with the error.
                ASSERT_TRUE(row.name == "create_workout" || row.name == "modify_workout") << row.name << ": " << error.what();
                result = toolError(QString::fromUtf8(error.what()));
            }
            const long long peak = bench::peakBytes.load() - before;
            worstPeak = std::max(worstPeak, peak);
            ASSERT_TRUE(result.is_object()) << row.name;
            ASSERT_TRUE(result.contains("status") && result["status"].is_string())
                << row.name << ": " << result.dump(-1, ' ', false, Json::error_handler_t::replace);
            EXPECT_LE(peak, kPeakLimit) << row.name << " round " << round;
        }
    }
    std::cout << "coach tool fuzz: largest peak of one call " << (worstPeak >> 10) << " KiB" << std::endl;
    expectStoredWithinLimits(stored(QStringLiteral("trainer_notes")), stored(QStringLiteral("user_memory")));
    // The fuzz reached the writes, not only the refusals.
    EXPECT_TRUE(stored(QStringLiteral("user_memory")).is_object());
    EXPECT_TRUE(stored(QStringLiteral("trainer_notes")).is_object());
}

}  // namespace tool_fuzz_test
