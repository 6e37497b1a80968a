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
#include <cstring>
#include <new>
#include <utility>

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
    bool isNull() const { return !value_.isPacked() && value_.text().isNull(); }
    bool isEmpty() const { return !value_.isPacked() && value_.text().isEmpty(); }
    // Whether the text is held packed (a UUID in the app's form).
    bool isPacked() const { return value_.isPacked(); }

    // Gives `write` the text as UTF-8 (a std::string_view) or, for a text
    // that is not packed, as the QString itself.
    template <typename Write>
    decltype(auto) visitText(const Write &write) const {
        if (const Packed *packed = value_.packed()) {
            std::array<char, kUuidLength> text;
            format(*packed, text.data());
            return write(std::string_view(text.data(), text.size()));
        }
        return write(value_.text());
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

    // The text or the 16 bytes, in the 24 bytes of a QString: the packed
    // form marks the word where a QString keeps its (never negative) size.
    class Held {
    public:
        Held() { new (&text_) QString(); }
        Held(const Held &other) { copyFrom(other); }
        Held &operator=(const Held &other) {
            if (this != &other) {
                clear();
                copyFrom(other);
            }
            return *this;
        }
        ~Held() { clear(); }
        Held &operator=(const Packed &bytes) {
            clear();
            packed_.bytes = bytes;
            packed_.marker = kPackedMarker;
            return *this;
        }
        Held &operator=(QString text) {
            clear();
            new (&text_) QString(std::move(text));
            return *this;
        }
        bool isPacked() const {
            qsizetype word;
            std::memcpy(&word, reinterpret_cast<const unsigned char *>(this) + offsetof(PackedForm, marker),
                        sizeof word);
            return word == kPackedMarker;
        }
        const Packed *packed() const { return isPacked() ? &packed_.bytes : nullptr; }
        const QString &text() const { return text_; }  // when not packed

    private:
        static constexpr qsizetype kPackedMarker = -1;
        struct PackedForm {
            Packed bytes;
            qsizetype marker;
        };
        void clear() {
            if (!isPacked()) text_.~QString();
        }
        void copyFrom(const Held &other) {
            if (other.isPacked()) {
                packed_ = other.packed_;
            } else {
                new (&text_) QString(other.text_);
            }
        }
        union {
            QString text_;
            PackedForm packed_;
        };
    };
    static_assert(sizeof(QString) == sizeof(Packed) + sizeof(qsizetype), "a QString of a pointer, a pointer and a size");

    Held value_;
};

inline std::size_t qHash(const CompactIdText &id, std::size_t seed = 0) { return id.hash(seed); }

}  // namespace korvella
