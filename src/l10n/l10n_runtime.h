#pragma once
// The machinery behind the generated message catalogue (l10n/app_localizations.h):
// reading the tables (l10n_tables.h), argument texts and the formatting entry
// points. Kept light: it is included wherever a text is read.
//
// Messages join literal pieces and arguments. Argument texts: an integer is plain
// decimal with a leading '-' when negative and no grouping; a text is inserted
// unchanged; a real is its shortest round-trip decimal form without exponent
// ("1.5", "2", "0.0001"); a value is whichever of these its type calls for.
//
// Plurals choose a form by count: a real count without fraction counts as that
// integer; 0 takes the zero form when the message has one; 1 takes the one form;
// 2 takes the two form when present; any other count takes the CLDR plural
// category of the catalogue's locale name (its language's rules when the locale
// has none of its own, "other" when the language has none either; a negative
// count is always "other"): zero, one, many take their form, two takes the two
// form or else the few form, few the few form; a form the message lacks is
// replaced by its other form.
#include "l10n/l10n_tables.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <span>

namespace korvella {
class AppLocalizations;

namespace l10n {

const LocaleData &dataOf(const AppLocalizations &catalogue) noexcept;

inline QString localeName(const LocaleData &d) noexcept {
    return QString::fromRawData(reinterpret_cast<const QChar *>(d.name), d.nameLength);
}

inline QString plainText(const LocaleData &d, int slot) noexcept {
    const LocaleData *l = &d;
    while (!l->plain || l->plain[slot].length == kInherit) l = l->parent;
    const Span s = l->plain[slot];
    return QString::fromRawData(reinterpret_cast<const QChar *>(l->pool + s.offset), qsizetype(s.length));
}

QString messageText(const LocaleData &d, int slot, std::span<const QStringView> args);
QString pluralText(const LocaleData &d, int slot, qint64 count, std::span<const QStringView> args);
QString pluralText(const LocaleData &d, int slot, double count, std::span<const QStringView> args);

// The form a plural message of this locale takes for a count, given which forms
// it has (indexed by PluralForm).
PluralForm choosePluralForm(const LocaleData &d, qint64 count, const bool (&present)[6]);
PluralForm choosePluralForm(const LocaleData &d, double count, const bool (&present)[6]);
// The CLDR category of a count under the locale's rules (no explicit 0/1/2 forms).
PluralForm pluralCategory(const LocaleData &d, qint64 count);
PluralForm pluralCategory(const LocaleData &d, double count);

// Plain decimal text of an integer, held on the stack.
class IntegerText {
public:
    explicit IntegerText(qint64 value) noexcept;
    IntegerText(const IntegerText &) = delete;
    IntegerText &operator=(const IntegerText &) = delete;
    QStringView view() const noexcept { return QStringView(buffer_ + start_, 20 - start_); }

private:
    char16_t buffer_[20];  // "-9223372036854775808" is 20 characters
    int start_ = 20;
};

// Text of a real: the shortest decimal that reads back as the same number, in
// fixed notation ("1.5", "2", "0.0001"; exponent form only past 40 characters).
// Held on the stack.
class RealText {
public:
    explicit RealText(double value) noexcept;
    RealText(const RealText &) = delete;
    RealText &operator=(const RealText &) = delete;
    QStringView view() const noexcept { return QStringView(buffer_, length_); }

private:
    static constexpr int kCapacity = 40;
    char16_t buffer_[kCapacity];
    int length_ = 0;
};

// An argument "shown by its text form": a text, an integer or a real. Built in
// place at the call (l10n.hours(2), l10n.hours(text)); it may refer to the
// caller's text, so it is neither copied nor kept.
class Value {
public:
    Value(const QString &text) noexcept : view_(text) {}
    Value(QStringView text) noexcept : view_(text) {}
    Value(const char16_t *text) noexcept : view_(text) {}
    Value(bool) = delete;  // no text form a user should see
    Value(int v) noexcept : Value(qint64(v)) {}
    Value(long v) noexcept : Value(qint64(v)) {}
    Value(long long v) noexcept : integer_(qint64(v)), view_(integer_.view()) {}
    Value(unsigned v) noexcept : Value(qint64(v)) {}
    Value(double v) noexcept : real_(v), view_(real_.view()) {}
    Value(const Value &) = delete;
    Value &operator=(const Value &) = delete;
    QStringView view() const noexcept { return view_; }

private:
    IntegerText integer_{0};
    RealText real_{0.0};
    QStringView view_;
};

}  // namespace l10n
}  // namespace korvella
