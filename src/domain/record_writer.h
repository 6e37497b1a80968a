#pragma once

// The two writers a record's field list is written to. A record lists its
// fields once, in a member template `writeFields(Writer &)`, and the same list
// gives both its map form (MapWriter, behind dictionaryObject()) and its stored
// text (TextWriter: the very bytes of jsonText(dictionaryObject()), written
// straight into one string without building the map).
//
// Both writers have the same calls. Members of the open map:
//   integer, number, boolean, text, date, json (key, value)
//   object(key, fill)  a nested map; fill(writer) writes its members
//   array(key, fill)   a list; fill(writer) writes its elements with
//                      objectItem(fill), textItem(text) and jsonItem(value)
// The caller writes each key of a map once.
//
// The cloud form (TextWriter::Form::cloud) is the text of the map as the
// realtime database keeps it: nulls and empty maps are dropped from maps, at
// every depth reached through maps only (lists are kept as they are).

#include "core/constants.h"
#include "core/json.h"
#include "core/json_write.h"
#include "core/local_time.h"
#include "platform/cloud/json_members.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace korvella::record {

class MapWriter {
public:
    explicit MapWriter(Json &map) : map_(&map) {
        if (!map_->is_object()) *map_ = Json::object();
    }

    void integer(std::string_view key, std::int64_t value) { add(key, Json(value)); }
    void number(std::string_view key, double value) { add(key, Json(value)); }
    void boolean(std::string_view key, bool value) { add(key, Json(value)); }
    void text(std::string_view key, const QString &value) { add(key, Json(value.toStdString())); }
    void text(std::string_view key, std::string_view value) { add(key, Json(std::string(value))); }
    void date(std::string_view key, const QDateTime &value) {
        std::string text;
        Constants::appendDatabaseDate(text, value);
        add(key, Json(std::move(text)));
    }
    void date(std::string_view key, const StoredDateTime &value) {
        std::string text;
        value.appendStoredText(text);
        add(key, Json(std::move(text)));
    }
    void json(std::string_view key, const Json &value) { add(key, value); }

    template <typename Fill>
    void object(std::string_view key, Fill &&fill) {
        Json child = Json::object();
        MapWriter writer(child);
        fill(writer);
        add(key, std::move(child));
    }
    template <typename Fill>
    void array(std::string_view key, Fill &&fill) {
        Json list = Json::array();
        MapWriter writer(list, ListTag{});
        fill(writer);
        add(key, std::move(list));
    }
    template <typename Fill>
    void objectItem(Fill &&fill) {
        Json child = Json::object();
        MapWriter writer(child);
        fill(writer);
        map_->push_back(std::move(child));
    }
    void textItem(const QString &value) { map_->push_back(Json(value.toStdString())); }
    void jsonItem(Json value) { map_->push_back(std::move(value)); }

private:
    struct ListTag {};
    MapWriter(Json &list, ListTag) : map_(&list) {}
    void add(std::string_view key, Json value) { appendNewMember(*map_, std::string(key), std::move(value)); }

    Json *map_;
};

// The map of the fields that fill(MapWriter &) writes.
template <typename Fill>
Json mapOf(Fill &&fill) {
    Json map = Json::object();
    MapWriter writer(map);
    fill(writer);
    return map;
}

class TextWriter {
public:
    enum class Form { stored, cloud };

    // Writes one map into `out` (appended): open() ... close().
    TextWriter(std::string &out, Form form) : out_(out), prune_(form == Form::cloud) {}

    // The record's text: its fields written by `fill` into a map. Written
    // into a buffer kept for the next record, then copied out in one
    // allocation of the right size.
    template <typename Fill>
    static std::string document(Form form, Fill &&fill) {
        std::string &buffer = documentBuffer();
        buffer.clear();
        TextWriter writer(buffer, form);
        writer.out_ += '{';
        fill(writer);
        writer.out_ += '}';
        std::string text(buffer);
        releaseLargeBuffer();
        return text;
    }

    void integer(std::string_view key, std::int64_t value) {
        member(key);
        appendJsonInteger(out_, value);
    }
    void number(std::string_view key, double value) {
        member(key);
        appendJsonReal(out_, value);
    }
    void boolean(std::string_view key, bool value) {
        member(key);
        out_ += value ? "true" : "false";
    }
    void text(std::string_view key, const QString &value) {
        member(key);
        appendJsonString(out_, QStringView(value));
    }
    void text(std::string_view key, std::string_view value) {
        member(key);
        appendJsonString(out_, value);
    }
    void date(std::string_view key, const QDateTime &value) {
        member(key);
        out_ += '"';
        Constants::appendDatabaseDate(out_, value);
        out_ += '"';
    }
    void date(std::string_view key, const StoredDateTime &value) {
        member(key);
        out_ += '"';
        value.appendStoredText(out_);
        out_ += '"';
    }
    void json(std::string_view key, const Json &value);

    template <typename Fill>
    void object(std::string_view key, Fill &&fill) {
        const std::size_t mark = out_.size();
        const bool wasFirst = first_;
        member(key);
        out_ += '{';
        first_ = true;
        fill(*this);
        if (first_ && prune_) {
            // An empty map is no node of the cloud tree.
            out_.resize(mark);
            first_ = wasFirst;
            return;
        }
        out_ += '}';
        first_ = false;
    }
    template <typename Fill>
    void array(std::string_view key, Fill &&fill) {
        member(key);
        out_ += '[';
        first_ = true;
        const bool prune = std::exchange(prune_, false);  // lists are kept as they are
        fill(*this);
        prune_ = prune;
        out_ += ']';
        first_ = false;
    }
    template <typename Fill>
    void objectItem(Fill &&fill) {
        separate();
        out_ += '{';
        first_ = true;
        fill(*this);
        out_ += '}';
        first_ = false;
    }
    void textItem(const QString &value) {
        separate();
        appendJsonString(out_, QStringView(value));
    }
    void jsonItem(const Json &value) {
        separate();
        appendJsonText(out_, value);
    }

private:
    static std::string &documentBuffer();
    static void releaseLargeBuffer();

    void separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    void member(std::string_view key) {
        separate();
        bool plain = true;
        for (const char c : key) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
                plain = false;
                break;
            }
        }
        if (plain) {
            out_ += '"';
            out_ += key;
            out_ += '"';
        } else {
            appendJsonString(out_, key);  // a key of a map held as Json
        }
        out_ += ':';
    }

    std::string &out_;
    bool prune_;
    bool first_ = true;
};

}  // namespace korvella::record
