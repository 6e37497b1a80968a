#pragma once

// A text that may be absent, as std::optional<QString> holds one, in the 24
// bytes of a QString instead of 32: records of a loaded history hold several
// each (their ids, the owner's id, the app version), and the 8 bytes decide
// the size class of their heap blocks. Absent is marked in the word where a
// QString keeps its size, which is never negative.
//
// It reads and converts as std::optional<QString> does: a null or empty
// QString given to it is present, and it compares with optionals, texts and
// std::nullopt the same way.

#include <QString>

#include <cstring>
#include <new>
#include <optional>
#include <utility>

namespace korvella {

class OptionalText {
public:
    OptionalText() noexcept { markAbsent(); }
    OptionalText(std::nullopt_t) noexcept { markAbsent(); }                      // NOLINT: as std::optional
    OptionalText(const QString &text) { new (&text_) QString(text); }            // NOLINT: as std::optional
    OptionalText(QString &&text) noexcept { new (&text_) QString(std::move(text)); }  // NOLINT
    OptionalText(const char16_t *) = delete;
    OptionalText(const std::optional<QString> &text) {  // NOLINT: as std::optional
        if (text) {
            new (&text_) QString(*text);
        } else {
            markAbsent();
        }
    }
    OptionalText(std::optional<QString> &&text) noexcept {  // NOLINT: as std::optional
        if (text) {
            new (&text_) QString(std::move(*text));
        } else {
            markAbsent();
        }
    }
    OptionalText(const OptionalText &other) {
        if (other.has_value()) {
            new (&text_) QString(other.text_);
        } else {
            markAbsent();
        }
    }
    OptionalText(OptionalText &&other) noexcept {
        if (other.has_value()) {
            new (&text_) QString(std::move(other.text_));
        } else {
            markAbsent();
        }
    }
    ~OptionalText() { reset(); }

    OptionalText &operator=(const OptionalText &other) {
        if (this != &other) *this = other.has_value() ? OptionalText(other.text_) : OptionalText();
        return *this;
    }
    OptionalText &operator=(OptionalText &&other) noexcept {
        if (this == &other) return *this;
        if (other.has_value()) {
            emplace(std::move(other.text_));
        } else {
            reset();
        }
        return *this;
    }
    OptionalText &operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    OptionalText &operator=(const QString &text) {
        emplace(text);
        return *this;
    }
    OptionalText &operator=(QString &&text) noexcept {
        emplace(std::move(text));
        return *this;
    }
    OptionalText &operator=(const std::optional<QString> &text) {
        if (text) {
            emplace(*text);
        } else {
            reset();
        }
        return *this;
    }
    OptionalText &operator=(std::optional<QString> &&text) noexcept {
        if (text) {
            emplace(std::move(*text));
        } else {
            reset();
        }
        return *this;
    }

    template <typename... Args>
    QString &emplace(Args &&...args) {
        QString made(std::forward<Args>(args)...);
        if (has_value()) {
            text_ = std::move(made);
        } else {
            new (&text_) QString(std::move(made));
        }
        return text_;
    }
    void reset() noexcept {
        if (!has_value()) return;
        text_.~QString();
        markAbsent();
    }

    bool has_value() const noexcept {
        qsizetype word;
        std::memcpy(&word, reinterpret_cast<const unsigned char *>(this) + kSizeOffset, sizeof word);
        return word != kAbsent;
    }
    explicit operator bool() const noexcept { return has_value(); }

    // As std::optional's: only when present.
    QString &operator*() & { return text_; }
    const QString &operator*() const & { return text_; }
    QString *operator->() { return &text_; }
    const QString *operator->() const { return &text_; }
    const QString &value() const & {
        if (!has_value()) throw std::bad_optional_access();
        return text_;
    }
    QString &value() & {
        if (!has_value()) throw std::bad_optional_access();
        return text_;
    }
    template <typename Fallback>
    QString value_or(Fallback &&fallback) const {
        return has_value() ? text_ : QString(std::forward<Fallback>(fallback));
    }

    std::optional<QString> toOptional() const {
        return has_value() ? std::optional<QString>(text_) : std::nullopt;
    }
    operator std::optional<QString>() const { return toOptional(); }  // NOLINT: as std::optional

    friend bool operator==(const OptionalText &a, const OptionalText &b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.text_ == b.text_);
    }
    friend bool operator==(const OptionalText &a, std::nullopt_t) { return !a.has_value(); }
    friend bool operator==(const OptionalText &a, const QString &b) { return a.has_value() && a.text_ == b; }
    friend bool operator==(const OptionalText &a, const std::optional<QString> &b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.text_ == *b);
    }

private:
    // A QString is a data pointer, a character pointer and a size.
    static constexpr std::size_t kSizeOffset = 2 * sizeof(void *);
    static constexpr qsizetype kAbsent = -1;
    static_assert(sizeof(QString) == kSizeOffset + sizeof(qsizetype), "a QString of two pointers and a size");

    void markAbsent() noexcept {
        std::memset(static_cast<void *>(&bytes_), 0, sizeof bytes_);
        std::memcpy(reinterpret_cast<unsigned char *>(this) + kSizeOffset, &kAbsent, sizeof kAbsent);
    }

    union {
        QString text_;
        unsigned char bytes_[sizeof(QString)];
    };
};

}  // namespace korvella
