#include "core/json_write.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace korvella {

namespace {

// Whether `text` is well-formed UTF-8: no stray continuation byte, no
// overlong form, no encoded surrogate, nothing past U+10FFFF, nothing cut
// short. The library serializer refuses exactly these.
bool isUtf8(std::string_view text) {
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (std::size_t(end - p) < length) return false;
        if (p[1] < low || p[1] > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (p[k] < 0x80 || p[k] > 0xBF) return false;
        }
        p += length;
    }
    return true;
}

// The escape of a quote, a backslash or a control character.
void appendEscapedByte(std::string &out, unsigned char c) {
    static constexpr char hex[] = "0123456789abcdef";
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default: {
        const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
        out.append(escaped, sizeof escaped);
    }
    }
}

void appendEscaped(std::string &out, std::string_view text) {
    bool ascii = true;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii && !isUtf8(text)) {
        // The library's own text, which throws the error it has always thrown.
        out += Json(std::string(text)).dump();
        return;
    }
    out += '"';
    std::size_t plain = 0;  // start of the run of bytes copied as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        appendEscapedByte(out, c);
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

template <typename Integer>
void appendInteger(std::string &out, Integer v) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr;
    out.append(digits.data(), std::size_t(end - digits.data()));
}

void appendReal(std::string &out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // The library's shortest form: 5.0, 1e+20, 1.5e-07.
    std::array<char, 64> digits{};
    const char *end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), v);
    out.append(digits.data(), std::size_t(end - digits.data()));
}

void append(std::string &out, const Json &value) {
    switch (value.type()) {
    case Json::value_t::object: {
        const auto &members = value.get_ref<const Json::object_t &>();
        out += '{';
        bool first = true;
        for (const auto &[key, member] : members) {
            if (!first) out += ',';
            first = false;
            appendEscaped(out, key);
            out += ':';
            append(out, member);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json &item : value.get_ref<const Json::array_t &>()) {
            if (!first) out += ',';
            first = false;
            append(out, item);
        }
        out += ']';
        return;
    }
    case Json::value_t::string: appendEscaped(out, value.get_ref<const std::string &>()); return;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: appendInteger(out, value.get<Json::number_integer_t>()); return;
    case Json::value_t::number_unsigned: appendInteger(out, value.get<Json::number_unsigned_t>()); return;
    case Json::value_t::number_float: appendReal(out, value.get<Json::number_float_t>()); return;
    case Json::value_t::null: out += "null"; return;
    case Json::value_t::binary:
    case Json::value_t::discarded: out += value.dump(); return;  // never in record maps
    }
}

}  // namespace

void appendJsonText(std::string &out, const Json &value) { append(out, value); }

void appendJsonString(std::string &out, std::string_view text) { appendEscaped(out, text); }

void appendJsonString(std::string &out, QStringView text) {
    // Encoded here while every unit is a code point of its own (no surrogate
    // pair, nothing Qt's encoder would replace); otherwise through Qt's own
    // UTF-8 text.
    for (const QChar c : text) {
        if (c.isSurrogate()) {
            appendEscaped(out, text.toString().toStdString());
            return;
        }
    }
    out.reserve(out.size() + std::size_t(text.size()) + 2);
    out += '"';
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c >= 0x80) {
            if (c < 0x800) {
                out += char(0xC0 | (c >> 6));
                out += char(0x80 | (c & 0x3F));
            } else {
                out += char(0xE0 | (c >> 12));
                out += char(0x80 | ((c >> 6) & 0x3F));
                out += char(0x80 | (c & 0x3F));
            }
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            out += char(c);
        } else {
            appendEscapedByte(out, static_cast<unsigned char>(c));
        }
    }
    out += '"';
}

void appendJsonInteger(std::string &out, std::int64_t value) { appendInteger(out, value); }

void appendJsonReal(std::string &out, double value) { appendReal(out, value); }

std::string jsonText(const Json &value) {
    // Written into a buffer kept for the next call, then copied out in one
    // allocation of the right size.
    thread_local std::string buffer;
    buffer.clear();
    append(buffer, value);
    std::string text(buffer);
    constexpr std::size_t keptBufferLimit = std::size_t(1) << 20;
    if (buffer.capacity() > keptBufferLimit) std::string().swap(buffer);
    return text;
}

}  // namespace korvella
