#include "core/json_parse.h"

#include <unordered_set>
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
        std::string key;                       // the pending key of a map
        std::unordered_set<std::string> keys;  // a wide map's keys, to find repeats at once
    };
    // Below this many members a repeated key is looked for among the members.
    static constexpr std::size_t narrowMap = 16;

    bool open(Json container) {
        if (open_.size() >= std::size_t(maxJsonDepth)) {
            error_ = "nested deeper than " + std::to_string(maxJsonDepth) + " levels";
            return false;
        }
        open_.push_back({std::move(container), {}, {}});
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
        auto &members = top.value.get_ref<Json::object_t &>();
        bool repeated = false;
        if (members.size() < narrowMap) {
            repeated = members.find(top.key) != members.end();
        } else {
            if (top.keys.empty()) {
                for (const auto &m : members) top.keys.insert(m.first);
            }
            repeated = !top.keys.insert(top.key).second;
        }
        if (repeated) {
            members.find(top.key)->second = std::move(v);
        } else {
            // The key is new: append without the map's own search for it.
            members.appendNew(std::move(top.key), std::move(v));
        }
        return true;
    }

    Json root_;
    std::vector<Open> open_;
    std::string error_;
};

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string *error) {
    DepthLimitedBuilder builder;
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        if (error) *error = builder.error().empty() ? std::string("not valid JSON") : builder.error();
        return std::nullopt;
    }
    return std::move(builder.result());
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
