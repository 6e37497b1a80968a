#pragma once

// Arguments records: the plain structs a route carries to its page, and what
// they share. A record is an aggregate built with designated initialisers:
//
//     makeRoute(HomeRouteArgs{.initialPage = 1})
//     makeRoute("SetEntryRoute", SetEntryRouteArgs{.workoutViewMode = mode, .workoutItem = item,
//                                                  .workoutListCubit = cubit})
//
// A field of type Required<T> (or a callback, which has no empty state) must
// be given, so a record missing one does not compile. Each record names its
// route (`routeName`) and says whether the route accepts a value without a
// record (`mayBeOmitted`); equality, hash and text form are defined per
// record in the route_args_*.cpp files through the field kinds of
// route_args_fields.h. The router carries a record type-erased
// (RouteArgsHolder) and a page builder reads it back with argsAs<R>().

#include "navigation/route.h"

#include <QtCore/QLatin1String>

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace korvella::router {

// The identity key a record hands to its page; no caller sets it.
using RouteKey = std::optional<QString>;

// A field the caller must give: it has no empty state, so an aggregate
// initialiser that leaves it out does not compile. Reads like the value.
template <typename T>
class Required {
public:
    Required() = delete;
    template <typename U>
        requires std::convertible_to<U &&, T>
    Required(U &&value) : value_(std::forward<U>(value)) {}   // NOLINT: implicit by design
    template <typename E>
        requires std::constructible_from<T, std::initializer_list<E>>
    Required(std::initializer_list<E> list) : value_(list) {}

    const T &get() const { return value_; }
    const T &operator*() const { return value_; }
    operator const T &() const { return value_; }   // NOLINT: implicit by design
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T>) return value_;
        else if constexpr (requires { value_.operator->(); }) return (value_);   // drills into smart pointers
        else return &value_;
    }

private:
    T value_;
};

// A callback carried by a record. Copies share one target, so two records
// holding the same callback compare equal while two separately made
// callbacks do not (compared by identity). It has no empty state.
template <typename Signature>
class RouteCallback;

template <typename R, typename... A>
class RouteCallback<R(A...)> {
public:
    template <typename F>
        requires(std::invocable<const F &, A...> && !std::is_base_of_v<RouteCallback, std::decay_t<F>>)
    RouteCallback(F f)   // NOLINT: implicit by design
        : fn_(std::make_shared<const std::function<R(A...)>>(std::move(f))) {}

    R operator()(A... args) const { return (*fn_)(std::forward<A>(args)...); }
    // The shared target: what identity comparison looks at.
    const void *identity() const { return fn_.get(); }

private:
    std::shared_ptr<const std::function<R(A...)>> fn_;
};

// A callback that takes no part in its record's equality and hash code.
template <typename Signature>
class UncomparedCallback : public RouteCallback<Signature> {
public:
    using RouteCallback<Signature>::RouteCallback;
};

// Declares, inside a record struct, what every record has: its class name,
// its route's name, whether the route accepts a value without a record, and
// equality, hash code and text form (defined with KORVELLA_ROUTE_ARGS_DEFINE).
#define KORVELLA_ROUTE_ARGS_RECORD(Record, Route, omittable)       \
    static constexpr const char *typeName = #Record;              \
    static constexpr const char *routeName = Route;               \
    static constexpr bool mayBeOmitted = omittable;               \
    bool operator==(const Record &other) const;                   \
    std::size_t hash() const;                                     \
    QString toString() const

// What every arguments record declares.
template <typename R>
concept RouteArgsRecord = requires(const R &r) {
    { R::typeName } -> std::convertible_to<const char *>;
    { R::routeName } -> std::convertible_to<const char *>;
    { R::mayBeOmitted } -> std::convertible_to<bool>;
    { r == r } -> std::same_as<bool>;
    { r.hash() } -> std::same_as<std::size_t>;
    { r.toString() } -> std::same_as<QString>;
};

// A record as the router carries it.
template <RouteArgsRecord R>
class RouteArgsHolder final : public RouteArgs {
public:
    explicit RouteArgsHolder(R record) : record_(std::move(record)) {}
    QString typeName() const override { return QLatin1String(R::typeName); }
    bool equals(const RouteArgs &other) const override {
        if (&other == this) return true;
        const auto *o = dynamic_cast<const RouteArgsHolder *>(&other);
        return o && record_ == o->record_;
    }
    std::size_t hash() const override { return record_.hash(); }
    QString toString() const override { return record_.toString(); }
    const R &record() const { return record_; }

private:
    R record_;
};

template <RouteArgsRecord R>
RouteArgsPtr routeArgs(R record) {
    return std::make_shared<const RouteArgsHolder<R>>(std::move(record));
}

// The record of type R that `args` carries, or null when it carries another.
template <RouteArgsRecord R>
const R *argsAs(const RouteArgsPtr &args) {
    const auto *holder = dynamic_cast<const RouteArgsHolder<R> *>(args.get());
    return holder ? &holder->record() : nullptr;
}
// The record lives as long as the pointer that holds it: reading one out of a
// temporary pointer would dangle.
template <RouteArgsRecord R>
const R *argsAs(RouteArgsPtr &&args) = delete;

// A route name checked at compile time against the record's route.
template <RouteArgsRecord R>
class RouteNameOf {
public:
    template <std::size_t N>
    consteval RouteNameOf(const char (&name)[N]) {   // NOLINT: implicit by design
        const char *expected = R::routeName;
        std::size_t i = 0;
        for (; i + 1 < N; ++i)
            if (expected[i] != name[i]) mismatch();
        if (expected[i] != '\0') mismatch();
    }

private:
    static void mismatch() {}   // not constexpr: calling it stops compilation
};

// A route value of the record's route, carrying the record.
template <RouteArgsRecord R>
RouteValue makeRoute(R record) {
    return RouteValue{QLatin1String(R::routeName), routeArgs(std::move(record)), {}};
}
// The same, naming the route; a name of another route does not compile.
template <RouteArgsRecord R>
RouteValue makeRoute(std::type_identity_t<RouteNameOf<R>>, R record) {
    return makeRoute(std::move(record));
}

// Every record type the app defines.
struct RouteArgsType {
    const char *typeName;
    const char *routeName;
    bool mayBeOmitted;
    RouteArgsPtr (*makeDefault)();   // the all-defaults record; null unless it may be omitted
};
std::span<const RouteArgsType> appRouteArgsTypes();

// Registers the all-defaults record of every record that may be omitted
// (through registerDefaultRouteArgs); run once, before the first lookup.
void registerAppRouteArgsDefaults();

}  // namespace korvella::router
