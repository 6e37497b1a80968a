#include "core/compact_id_text.h"

#include <QHashFunctions>

#include <cstring>
#include <optional>

namespace korvella {

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::size_t kUuidLength = 36;

bool isHyphenAt(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;  // upper case too: such a text stays as it is
}

// The 16 bytes of a text in the form xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx
// (lower-case hex digits); none for any other text.
template <typename Char>
std::optional<std::array<unsigned char, 16>> packedUuid(const Char *text, std::size_t length) {
    if (length != kUuidLength) return std::nullopt;
    std::array<unsigned char, 16> out{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < kUuidLength; ++i) {
        const char16_t c = char16_t(static_cast<std::make_unsigned_t<Char>>(text[i]));
        if (isHyphenAt(i)) {
            if (c != u'-') return std::nullopt;
            continue;
        }
        const int high = hexValue(c);
        if (high < 0) return std::nullopt;
        const char16_t next = char16_t(static_cast<std::make_unsigned_t<Char>>(text[++i]));
        const int low = hexValue(next);
        if (low < 0) return std::nullopt;
        out[byte++] = static_cast<unsigned char>(high << 4 | low);
    }
    return out;
}
}  // namespace

CompactIdText CompactIdText::fromUtf8(std::string_view text) {
    CompactIdText id;
    if (auto packed = packedUuid(text.data(), text.size())) {
        id.value_ = *packed;
    } else {
        id.value_ = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return id;
}

void CompactIdText::assign(QStringView text, const QString *whole) {
    if (auto packed = packedUuid(text.utf16(), std::size_t(text.size()))) {
        value_ = *packed;
    } else {
        value_ = whole ? *whole : text.toString();
    }
}

void CompactIdText::format(const Packed &packed, char *out) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        if (isHyphenAt(at)) out[at++] = '-';
        out[at++] = kHexDigits[packed[i] >> 4];
        out[at++] = kHexDigits[packed[i] & 0xf];
    }
}

QString CompactIdText::toString() const {
    return visitText([](const auto &text) {
        if constexpr (std::is_same_v<std::decay_t<decltype(text)>, QString>) {
            return text;
        } else {
            return QString::fromLatin1(text.data(), qsizetype(text.size()));
        }
    });
}

std::string CompactIdText::toStdString() const {
    return visitText([](const auto &text) {
        if constexpr (std::is_same_v<std::decay_t<decltype(text)>, QString>) {
            return text.toStdString();
        } else {
            return std::string(text);
        }
    });
}

bool operator==(const CompactIdText &a, const CompactIdText &b) {
    const auto *packed = a.value_.packed(), *other = b.value_.packed();
    if (!packed != !other) return false;  // a packed text is never held as text
    if (packed) return *packed == *other;
    return a.value_.text() == b.value_.text();
}

bool operator==(const CompactIdText &a, const QString &b) {
    if (const auto *packed = a.value_.packed()) {
        const auto other = packedUuid(b.utf16(), std::size_t(b.size()));
        return other && *other == *packed;
    }
    return a.value_.text() == b;
}

std::size_t CompactIdText::hash(std::size_t seed) const {
    if (const auto *packed = value_.packed()) return qHashBits(packed->data(), packed->size(), seed);
    return qHash(value_.text(), seed);
}

}  // namespace korvella
