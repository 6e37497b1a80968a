#include "core/optional_text.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace optional_text_test {

using namespace korvella;

// The states a std::optional<QString> can be in: absent, a null text, an
// empty one, a short and a longer one.
std::vector<std::optional<QString>> states() {
    return {std::nullopt, QString(), QStringLiteral(""), QStringLiteral("s00042"),
            QStringLiteral("c23b59d8-c2d4-467e-af80-c8c42184f525")};
}

// Every state comes back as it went in, and compares with every other as the
// optionals themselves do, whichever of the two forms stands on either side.
TEST(OptionalText, HoldsAndComparesEveryStateAsAnOptionalDoes) {
    static_assert(sizeof(OptionalText) == sizeof(QString));
    for (const auto &a : states()) {
        const OptionalText held(a);
        EXPECT_EQ(held.has_value(), a.has_value());
        EXPECT_EQ(held.toOptional(), a);
        if (a) {
            EXPECT_EQ(held->isNull(), a->isNull());
            EXPECT_EQ(*held, *a);
            EXPECT_EQ(held.value_or(QStringLiteral("x")), *a);
        } else {
            EXPECT_EQ(held, std::nullopt);
            EXPECT_EQ(held.value_or(QStringLiteral("x")), QStringLiteral("x"));
            EXPECT_THROW((void)held.value(), std::bad_optional_access);
        }
        for (const auto &b : states()) {
            EXPECT_EQ(held == OptionalText(b), a == b);
            EXPECT_EQ(held == b, a == b);
            EXPECT_EQ(b == held, a == b);
        }
    }
}

// Copies, moves and assignments in each direction between states leave the
// target in the source's state and the source readable; nothing leaks or is
// freed twice (the sanitizer build checks that).
TEST(OptionalText, CopiesMovesAndAssignmentsKeepTheState) {
    for (const auto &from : states()) {
        for (const auto &to : states()) {
            OptionalText source(from), target(to);
            target = source;
            EXPECT_EQ(target.toOptional(), from);
            EXPECT_EQ(source.toOptional(), from);

            OptionalText moved(to);
            moved = std::move(source);
            EXPECT_EQ(moved.toOptional(), from);

            OptionalText fromOptional(to);
            fromOptional = from;
            EXPECT_EQ(fromOptional.toOptional(), from);

            OptionalText built(std::move(moved));
            EXPECT_EQ(built.toOptional(), from);
        }
        OptionalText self(from);
        const OptionalText &alias = self;
        self = alias;
        EXPECT_EQ(self.toOptional(), from);
    }
    OptionalText text;
    text.emplace(QStringLiteral("a"));
    text.emplace(QStringLiteral("b"));
    EXPECT_EQ(text, QStringLiteral("b"));
    text = std::nullopt;
    EXPECT_FALSE(text);
    text.reset();
    EXPECT_FALSE(text.has_value());
}

}  // namespace optional_text_test
