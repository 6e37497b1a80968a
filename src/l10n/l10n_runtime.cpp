#include "l10n/l10n_runtime.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

namespace korvella::l10n {

namespace {

QString formatTemplate(const LocaleData &l, quint32 index, std::span<const QStringView> args) {
    const Template t = l.templates[index];
    const Piece *pieces = l.pieces + t.first;
    // A template without arguments is a constant, like a plain text.
    if (t.count == 1 && pieces[0].arg < 0)
        return QString::fromRawData(reinterpret_cast<const QChar *>(l.pool + pieces[0].offset),
                                    qsizetype(pieces[0].length));
    qsizetype size = 0;
    for (quint32 i = 0; i < t.count; ++i) {
        size += pieces[i].length;
        if (pieces[i].arg >= 0) size += args[std::size_t(pieces[i].arg)].size();
    }
    QString out(size, Qt::Uninitialized);
    QChar *at = out.data();
    for (quint32 i = 0; i < t.count; ++i) {
        const Piece &p = pieces[i];
        std::copy_n(reinterpret_cast<const QChar *>(l.pool + p.offset), p.length, at);
        at += p.length;
        if (p.arg >= 0) {
            const QStringView a = args[std::size_t(p.arg)];
            std::copy_n(a.data(), a.size(), at);
            at += a.size();
        }
    }
    return out;
}

const icu::PluralRules *rulesFor(const LocaleData &d) {
    if (const void *cached = d.pluralRules.load(std::memory_order_acquire))
        return static_cast<const icu::PluralRules *>(cached);
    // ICU falls back from the locale to its language, and to the root rules
    // (everything "other") for a language without rules.
    const QByteArray name = localeName(d).toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> made(icu::PluralRules::forLocale(icu::Locale(name.constData()), status));
    if (U_FAILURE(status) || !made) return nullptr;
    const void *expected = nullptr;
    if (d.pluralRules.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
        return made.release();  // kept for the life of the process
    return static_cast<const icu::PluralRules *>(expected);
}

PluralForm categoryFromKeyword(const icu::UnicodeString &k) {
    if (k == u"zero") return PluralForm::Zero;
    if (k == u"one") return PluralForm::One;
    if (k == u"two") return PluralForm::Two;
    if (k == u"few") return PluralForm::Few;
    if (k == u"many") return PluralForm::Many;
    return PluralForm::Other;
}

PluralForm formForCategory(PluralForm category, const bool (&present)[6]) {
    auto has = [&](PluralForm f) { return present[int(f)]; };
    if (category == PluralForm::Two && !has(PluralForm::Two)) category = PluralForm::Few;
    return has(category) ? category : PluralForm::Other;
}

// A real count without fraction, in range, counts as that integer.
bool wholeNumber(double count, qint64 &out) {
    if (!std::isfinite(count) || count != std::trunc(count)) return false;
    if (count < -9.2e18 || count > 9.2e18) return false;
    out = qint64(count);
    return true;
}

const LocaleData &pluralOwner(const LocaleData &d, int slot) {
    const LocaleData *l = &d;
    while (!l->plurals || l->plurals[slot].form[int(PluralForm::Other)] == kInherit) l = l->parent;
    return *l;
}

template <typename Count>
QString pluralTextImpl(const LocaleData &d, int slot, Count count, std::span<const QStringView> args) {
    const LocaleData &l = pluralOwner(d, slot);
    const PluralForms &forms = l.plurals[slot];
    bool present[6];
    for (int i = 0; i < 6; ++i) present[i] = forms.form[i] != kAbsent;
    // The rules are those of the catalogue asked, even when its parent holds the texts.
    const PluralForm form = choosePluralForm(d, count, present);
    return formatTemplate(l, forms.form[int(form)], args);
}

}  // namespace

QString messageText(const LocaleData &d, int slot, std::span<const QStringView> args) {
    const LocaleData *l = &d;
    while (!l->messages || l->messages[slot] == kInherit) l = l->parent;
    return formatTemplate(*l, l->messages[slot], args);
}

QString pluralText(const LocaleData &d, int slot, qint64 count, std::span<const QStringView> args) {
    return pluralTextImpl(d, slot, count, args);
}

QString pluralText(const LocaleData &d, int slot, double count, std::span<const QStringView> args) {
    return pluralTextImpl(d, slot, count, args);
}

PluralForm pluralCategory(const LocaleData &d, qint64 count) {
    if (count < 0) return PluralForm::Other;
    const icu::PluralRules *rules = rulesFor(d);
    if (!rules) return PluralForm::Other;
    if (count <= std::numeric_limits<int32_t>::max()) return categoryFromKeyword(rules->select(int32_t(count)));
    return categoryFromKeyword(rules->select(double(count)));
}

PluralForm pluralCategory(const LocaleData &d, double count) {
    qint64 whole = 0;
    if (wholeNumber(count, whole)) return pluralCategory(d, whole);
    if (!(count >= 0)) return PluralForm::Other;  // negative or NaN
    const icu::PluralRules *rules = rulesFor(d);
    return rules ? categoryFromKeyword(rules->select(count)) : PluralForm::Other;
}

PluralForm choosePluralForm(const LocaleData &d, qint64 count, const bool (&present)[6]) {
    if (count == 0 && present[int(PluralForm::Zero)]) return PluralForm::Zero;
    if (count == 1) return present[int(PluralForm::One)] ? PluralForm::One : PluralForm::Other;
    if (count == 2 && present[int(PluralForm::Two)]) return PluralForm::Two;
    return formForCategory(pluralCategory(d, count), present);
}

PluralForm choosePluralForm(const LocaleData &d, double count, const bool (&present)[6]) {
    qint64 whole = 0;
    if (wholeNumber(count, whole)) return choosePluralForm(d, whole, present);
    return formForCategory(pluralCategory(d, count), present);
}

IntegerText::IntegerText(qint64 value) noexcept {
    // Work on the magnitude as unsigned so that the most negative value is exact.
    quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    do {
        buffer_[--start_] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) buffer_[--start_] = u'-';
}

RealText::RealText(double value) noexcept {
    char text[kCapacity];
    std::to_chars_result r = std::to_chars(text, text + std::size(text), value, std::chars_format::fixed);
    if (r.ec != std::errc()) r = std::to_chars(text, text + std::size(text), value);  // exponent form
    for (const char *c = text; c != r.ptr; ++c) buffer_[length_++] = char16_t(*c);
}

}  // namespace korvella::l10n
