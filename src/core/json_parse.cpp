#include "core/json_parse.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvella {

namespace {

// Builds the value bottom-up: a map or list is finished on its own and then
// placed into its parent, so no pointer into a growing container is kept.
class DepthLimitedBuilder : public nlohmann::json_sax<Json> {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() override { return place(Json()); }
    bool boolean(bool v) override { return place(Json(v)); }
    bool number_integer(number_integer_t v) override { return place(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return place(Json(v)); }
    bool number_float(number_float_t v, const string_t &) override { return place(Json(v)); }
    bool string(string_t &v) override { return place(Json(std::move(v))); }
    bool binary(binary_t &) override { return false; }  // JSON text holds none

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t &k) override {
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string &, const nlohmann::detail::exception &) override {
        error_ = "not valid JSON at byte " + std::to_string(position);
        return false;
    }

    Json &result() { return root_; }
    const std::string &error() const { return error_; }

private:
    struct Open {
        Json value;
        std::string key;  // the pending key of a map
    };

    bool open(Json container) {
        if (open_.size() >= std::size_t(maxJsonDepth)) {
            error_ = "nested deeper than " + std::to_string(maxJsonDepth) + " levels";
            return false;
        }
        open_.push_back({std::move(container), {}});
        return true;
    }

    bool close() {
        Json done = std::move(open_.back().value);
        open_.pop_back();
        return place(std::move(done));
    }

    bool place(Json v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return true;
        }
        Open &top = open_.back();
        if (top.value.is_array()) {
            top.value.get_ref<Json::array_t &>().push_back(std::move(v));
            return true;
        }
        // A repeated key keeps its first place and takes the last value.
        top.value.get_ref<Json::object_t &>()[std::move(top.key)] = std::move(v);
        return true;
    }

    Json root_;
    std::vector<Open> open_;
    std::string error_;
};

// The fast reader: simdjson validates the whole text (structure, UTF-8,
// escapes, numbers) into its tape, and the value is built from the tape.
// It answers only where its value is certainly the reference parser's; for
// everything else (a text simdjson refuses, a value nested deeper than the
// limit, an integer 0 that may have been written "-0") it gives nothing, and
// the reference parser reads the text, with its own errors.
class FastReader {
public:
    std::optional<Json> read(std::string_view text) {
        // A very large text gets a parser of its own, so that the buffers
        // kept for the next call stay the size of a record.
        constexpr std::size_t keptParserLimit = std::size_t(1) << 20;
        simdjson::dom::parser local;
        simdjson::dom::parser &parser = text.size() > keptParserLimit ? local : keptParser();
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
        Json value;
        if (!build(root, 0, value)) return std::nullopt;
        if (sawZero_ && mayHoldMinusZero(text)) return std::nullopt;
        return value;
    }

private:
    static simdjson::dom::parser &keptParser() {
        thread_local simdjson::dom::parser parser;
        return parser;
    }

    // Whether `text` may hold the number -0, which the reference parser reads
    // as a signed integer and simdjson as the same 0 as "0". A number starts
    // a value: at the start, or after a blank, ':', ',' or '['; a text that
    // merely contains "-0" there (inside a string) is left to the reference
    // parser too, which only costs time.
    static bool mayHoldMinusZero(std::string_view text) {
        for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 1)) {
            if (at == 0) return true;
            switch (text[at - 1]) {
            case ' ': case '\t': case '\n': case '\r': case ':': case ',': case '[': return true;
            default: break;
            }
        }
        return false;
    }

    bool build(simdjson::dom::element element, int depth, Json &out) {
        using simdjson::dom::element_type;
        switch (element.type()) {
        case element_type::ARRAY: {
            if (depth >= maxJsonDepth) return false;
            const simdjson::dom::array list = element.get_array().value_unsafe();
            out = Json::array();
            auto &items = out.get_ref<Json::array_t &>();
            items.reserve(list.size());
            for (simdjson::dom::element item : list) {
                if (!build(item, depth + 1, items.emplace_back())) return false;
            }
            return true;
        }
        case element_type::OBJECT: {
            if (depth >= maxJsonDepth) return false;
            const simdjson::dom::object map = element.get_object().value_unsafe();
            out = Json::object();
            auto &members = out.get_ref<Json::object_t &>();
            members.reserve(map.size());
            // A wide map has its key index from here on: a repeated key is
            // found as it comes (and its value built again in place). A
            // narrow one appends and looks for repeats once at the end.
            const bool indexed = members.indexed();
            for (simdjson::dom::key_value_pair member : map) {
                Json &value = indexed ? members[member.key] : members.appendNew(std::string(member.key), Json());
                if (!build(member.value, depth + 1, value)) return false;
            }
            if (!indexed && hasRepeatedKeys(members)) mergeRepeatedKeys(members);
            return true;
        }
        case element_type::INT64: {
            // The reference parser reads a number without a sign as unsigned.
            const std::int64_t v = element.get_int64().value_unsafe();
            if (v < 0) {
                out = Json(Json::number_integer_t(v));
            } else {
                sawZero_ = sawZero_ || v == 0;
                out = Json(Json::number_unsigned_t(v));
            }
            return true;
        }
        case element_type::UINT64: out = Json(Json::number_unsigned_t(element.get_uint64().value_unsafe())); return true;
        case element_type::DOUBLE: out = Json(Json::number_float_t(element.get_double().value_unsafe())); return true;
        case element_type::STRING: out = Json(std::string(element.get_string().value_unsafe())); return true;
        case element_type::BOOL: out = Json(element.get_bool().value_unsafe()); return true;
        case element_type::NULL_VALUE: out = Json(); return true;
        }
        return false;
    }

    // Below this many members a repeated key is looked for pair by pair.
    static constexpr std::size_t narrowMap = 16;

    static bool hasRepeatedKeys(const Json::object_t &members) {
        const std::size_t n = members.size();
        if (n < 2) return false;
        if (n < narrowMap) {
            for (auto a = members.begin(); a != members.end(); ++a) {
                for (auto b = std::next(a); b != members.end(); ++b) {
                    if (a->first == b->first) return true;
                }
            }
            return false;
        }
        // Sorted by hash, so that only keys of equal hash are compared.
        thread_local std::vector<std::pair<std::size_t, std::string_view>> keys;
        keys.clear();
        for (const auto &m : members) keys.emplace_back(std::hash<std::string_view>{}(m.first), m.first);
        std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            for (std::size_t j = i + 1; j < keys.size() && keys[j].first == keys[i].first; ++j) {
                if (keys[j].second == keys[i].second) return true;
            }
        }
        return false;
    }

    // Repeated keys keep their first place and their last value.
    static void mergeRepeatedKeys(Json::object_t &members) {
        Json::object_t merged;
        merged.reserve(members.size());
        for (auto &m : members) merged[std::move(m.first)] = std::move(m.second);
        members = std::move(merged);
    }

    bool sawZero_ = false;
};

}  // namespace

namespace detail {

std::optional<Json> parseJsonReference(std::string_view text, std::string *error) {
    DepthLimitedBuilder builder;
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        if (error) *error = builder.error().empty() ? std::string("not valid JSON") : builder.error();
        return std::nullopt;
    }
    return std::move(builder.result());
}

}  // namespace detail

std::optional<Json> parseJson(std::string_view text, std::string *error) {
    if (auto value = FastReader().read(text)) return value;
    return detail::parseJsonReference(text, error);
}

std::optional<Json> parseJsonObject(std::string_view text, std::string *error) {
    auto value = parseJson(text, error);
    if (value && !value->is_object()) {
        if (error) *error = "not a map";
        return std::nullopt;
    }
    return value;
}

}  // namespace korvella
