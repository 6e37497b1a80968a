#pragma once

// An identifier text (a record's or an item's id) held in 16 bytes when it is
// a UUID in its lower-case hyphenated form, as the app makes its ids, and as
// the text itself otherwise. Loaded histories hold an id per set and item,
// and a UUID held as a QString is a heap block of its own.
//
// It reads as the text it was given: toString() and the conversion to
// QString give back exactly that text, and it is written back unchanged (an
// upper-case or braced UUID stays a text of its own).

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace korvella {

class CompactIdText {
public:
    CompactIdText() = default;  // the null text
    explicit CompactIdText(const QString &text) { assign(QStringView(text), &text); }
    static CompactIdText fromUtf8(std::string_view text);

    CompactIdText &operator=(const QString &text) {
        assign(QStringView(text), &text);
        return *this;
    }

    QString toString() const;
    operator QString() const { return toString(); }  // NOLINT: stands in for the QString it held
    std::string toStdString() const;
    bool isNull() const { return std::holds_alternative<QString>(value_) && std::get<QString>(value_).isNull(); }
    bool isEmpty() const { return std::holds_alternative<QString>(value_) && std::get<QString>(value_).isEmpty(); }
    // Whether the text is held packed (a UUID in the app's form).
    bool isPacked() const { return std::holds_alternative<Packed>(value_); }

    // Gives `write` the text as UTF-8 (a std::string_view) or, for a text
    // that is not packed, as the QString itself.
    template <typename Write>
    decltype(auto) visitText(const Write &write) const {
        if (const Packed *packed = std::get_if<Packed>(&value_)) {
            std::array<char, kUuidLength> text;
            format(*packed, text.data());
            return write(std::string_view(text.data(), text.size()));
        }
        return write(std::get<QString>(value_));
    }

    // As the texts compare (a null and an empty text are equal, as QString
    // has them).
    friend bool operator==(const CompactIdText &a, const CompactIdText &b);
    friend bool operator==(const CompactIdText &a, const QString &b);
    std::size_t hash(std::size_t seed) const;

private:
    static constexpr std::size_t kUuidLength = 36;
    using Packed = std::array<unsigned char, 16>;
    static void format(const Packed &packed, char *out);
    void assign(QStringView text, const QString *whole);

    std::variant<QString, Packed> value_;
};

inline std::size_t qHash(const CompactIdText &id, std::size_t seed = 0) { return id.hash(seed); }

}  // namespace korvella
