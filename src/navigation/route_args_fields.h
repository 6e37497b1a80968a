#pragma once

// Field kinds of the arguments records: how one field takes part in its
// record's equality, hash code and text form. The kind follows from the
// field's C++ type:
//
//   flags, numbers, texts, durations, dates, enumerations   by value
//   std::shared_ptr<T> of a record with operator==           by the record's own equality
//   std::shared_ptr<T> of a record without one               by identity
//   std::shared_ptr<T> where ComparedByIdentity<T>          by identity (ExercisePageParams)
//   T * (state holders)                                      by identity
//   RouteCallback<S>                                          by identity
//   UncomparedCallback<S>                                     left out of equality and hash
//   std::vector<T>                                            element by element
//   std::optional<T>, Required<T>                             as T; absent is null
//   a value type with operator== (ProgressPhoto)             by its own equality
//
// A type with needs of its own (a value type without a hashCode, say)
// specialises FieldTraits. A record type is then declared in a route_args_*.h
// header with KORVELLA_ROUTE_ARGS_RECORD and defined in a .cpp with
// KORVELLA_ROUTE_ARGS_DEFINE, listing its fields in order.
//
// Only the route_args_*.cpp files include this header: the record .cpp files
// see the complete types, so the kind chosen for a type is the same
// everywhere.

#include "navigation/route_args.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <chrono>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace korvella {
template <typename E>
struct EnumTraits;
class BodyMeasurementsCubit;
class BodyPhotosCubit;
class ExerciseItem;
class ExercisePageParams;
class ExerciseStandardSet;
class Food;
class FoodLogItem;
class LoggedCalories;
class MealLogItem;
class NutritionDayLogItem;
class ProgressPhoto;
class UserEquipment;
class UserEquipmentProfile;
class WeightMilestone;
class Workout;
struct MeasurementCardData;
class WorkoutExercise;
class WorkoutItem;
class WorkoutListCubit;
class WorkoutPlan;
class WorkoutSessionItem;
class WorkoutSuperSet;
}  // namespace korvella

namespace korvella::router::fields {

// The hash code of an absent value.
inline constexpr std::size_t kAbsentHash = 0x2545F491u;

// The name a type shows in text forms ("Workout"). Specialised for every
// record, state holder and parameter type a record field holds; a type added
// later declares its name with KORVELLA_ROUTE_ARGS_TYPE_NAME in namespace
// korvella::router::fields.
template <typename T>
struct TypeName;

#define KORVELLA_ROUTE_ARGS_TYPE_NAME(Type)                                       \
    template <>                                                                   \
    struct TypeName<::korvella::Type> {                                           \
        static constexpr const char *value = #Type;                               \
    }

// Types compared by identity even when complete; specialised true for them.
template <typename T>
struct ComparedByIdentity : std::false_type {};

// The names of the types the app's records hold (forward-declared above).
KORVELLA_ROUTE_ARGS_TYPE_NAME(BodyMeasurementsCubit);
KORVELLA_ROUTE_ARGS_TYPE_NAME(BodyPhotosCubit);
KORVELLA_ROUTE_ARGS_TYPE_NAME(ExerciseItem);
KORVELLA_ROUTE_ARGS_TYPE_NAME(ExercisePageParams);
KORVELLA_ROUTE_ARGS_TYPE_NAME(ExerciseStandardSet);
KORVELLA_ROUTE_ARGS_TYPE_NAME(Food);
KORVELLA_ROUTE_ARGS_TYPE_NAME(FoodLogItem);
KORVELLA_ROUTE_ARGS_TYPE_NAME(LoggedCalories);
KORVELLA_ROUTE_ARGS_TYPE_NAME(MealLogItem);
KORVELLA_ROUTE_ARGS_TYPE_NAME(NutritionDayLogItem);
KORVELLA_ROUTE_ARGS_TYPE_NAME(MeasurementCardData);
KORVELLA_ROUTE_ARGS_TYPE_NAME(ProgressPhoto);
KORVELLA_ROUTE_ARGS_TYPE_NAME(UserEquipment);
KORVELLA_ROUTE_ARGS_TYPE_NAME(UserEquipmentProfile);
KORVELLA_ROUTE_ARGS_TYPE_NAME(WeightMilestone);
KORVELLA_ROUTE_ARGS_TYPE_NAME(Workout);
KORVELLA_ROUTE_ARGS_TYPE_NAME(WorkoutExercise);
KORVELLA_ROUTE_ARGS_TYPE_NAME(WorkoutItem);
KORVELLA_ROUTE_ARGS_TYPE_NAME(WorkoutListCubit);
KORVELLA_ROUTE_ARGS_TYPE_NAME(WorkoutPlan);
KORVELLA_ROUTE_ARGS_TYPE_NAME(WorkoutSessionItem);
KORVELLA_ROUTE_ARGS_TYPE_NAME(WorkoutSuperSet);

// Parameters of the exercise pages: carried, never compared by value.
template <>
struct ComparedByIdentity<::korvella::ExercisePageParams> : std::true_type {};

template <typename T>
QString objectText() {
    return QStringLiteral("Instance of '") + QLatin1String(TypeName<T>::value) + QLatin1Char('\'');
}

template <typename T, typename = void>
struct FieldTraits;

// Whether a field takes part in equality and hash.
template <typename T>
inline constexpr bool isCompared = true;
template <typename S>
inline constexpr bool isCompared<UncomparedCallback<S>> = false;
template <typename S>
inline constexpr bool isCompared<std::optional<UncomparedCallback<S>>> = false;

template <typename T>
bool fieldEqual(const T &a, const T &b) { return FieldTraits<T>::equal(a, b); }
template <typename T>
std::size_t fieldHash(const T &v) { return FieldTraits<T>::hash(v); }
template <typename T>
QString fieldText(const T &v) { return FieldTraits<T>::text(v); }

template <>
struct FieldTraits<bool> {
    static bool equal(bool a, bool b) { return a == b; }
    static std::size_t hash(bool v) { return v ? 1231 : 1237; }
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
};

template <>
struct FieldTraits<int> {
    static bool equal(int a, int b) { return a == b; }
    static std::size_t hash(int v) { return std::hash<int>{}(v); }
    static QString text(int v) { return QString::number(v); }
};

template <>
struct FieldTraits<QString> {
    static bool equal(const QString &a, const QString &b) { return a == b; }
    static std::size_t hash(const QString &v) { return qHash(v); }
    static QString text(const QString &v) { return v; }
};

// Durations, shown as hours:minutes:seconds.microseconds ("0:05:00.000000").
template <>
struct FieldTraits<std::chrono::microseconds> {
    static bool equal(std::chrono::microseconds a, std::chrono::microseconds b) { return a == b; }
    static std::size_t hash(std::chrono::microseconds v) { return std::hash<long long>{}(v.count()); }
    static QString text(std::chrono::microseconds v);
};

template <>
struct FieldTraits<QDateTime> {
    static bool equal(const QDateTime &a, const QDateTime &b) { return a == b; }
    static std::size_t hash(const QDateTime &v) { return std::hash<qint64>{}(v.toMSecsSinceEpoch()); }
    static QString text(const QDateTime &v) { return v.toString(Qt::ISODateWithMs); }
};

// Enumerations of the domain ("WorkoutViewMode.display"); others give their
// text through an EnumText specialisation.
template <typename E>
struct EnumText;

template <typename E>
    requires std::is_enum_v<E>
struct FieldTraits<E> {
    static bool equal(E a, E b) { return a == b; }
    static std::size_t hash(E v) { return std::hash<std::underlying_type_t<E>>{}(static_cast<std::underlying_type_t<E>>(v)); }
    static QString text(E v) {
        if constexpr (requires { EnumTraits<E>::names; }) return describe(v);
        else return EnumText<E>::text(v);
    }
};

template <typename T>
struct FieldTraits<std::optional<T>> {
    static bool equal(const std::optional<T> &a, const std::optional<T> &b) {
        if (!a || !b) return !a && !b;
        return fieldEqual(*a, *b);
    }
    static std::size_t hash(const std::optional<T> &v) { return v ? fieldHash(*v) : kAbsentHash; }
    static QString text(const std::optional<T> &v) { return v ? fieldText(*v) : QStringLiteral("null"); }
};

template <typename T>
struct FieldTraits<Required<T>> {
    static bool equal(const Required<T> &a, const Required<T> &b) { return fieldEqual(a.get(), b.get()); }
    static std::size_t hash(const Required<T> &v) { return fieldHash(v.get()); }
    static QString text(const Required<T> &v) { return fieldText(v.get()); }
};

// Lists: same length and equal elements at every position.
template <typename T>
struct FieldTraits<std::vector<T>> {
    static bool equal(const std::vector<T> &a, const std::vector<T> &b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!fieldEqual(a[i], b[i])) return false;
        return true;
    }
    static std::size_t hash(const std::vector<T> &v) {
        std::size_t h = 17;
        for (const auto &e : v) h = h * 31 + fieldHash(e);
        return h;
    }
    static QString text(const std::vector<T> &v) {
        QStringList parts;
        for (const auto &e : v) parts << fieldText(e);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
};

template <typename T>
concept HasOwnEquality = requires(const T &a) {
    { a == a } -> std::convertible_to<bool>;
};

template <typename T>
std::size_t ownHash(const T &v) {
    if constexpr (requires { { v.hashCode() } -> std::convertible_to<std::size_t>; }) return v.hashCode();
    else return FieldTraits<T>::hash(v);
}

template <typename T>
QString ownText(const T &v) {
    if constexpr (requires { { v.toString() } -> std::convertible_to<QString>; }) return v.toString();
    else return objectText<std::remove_const_t<T>>();
}

// Shared records: by their own equality when they have one, else by identity.
template <typename T>
struct FieldTraits<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;
    static constexpr bool byIdentity = [] {
        if constexpr (ComparedByIdentity<Plain>::value) {
            return true;
        } else {
            static_assert(sizeof(Plain) > 0, "a record field's type must be complete where the record is defined");
            return !HasOwnEquality<Plain>;
        }
    }();

    static bool equal(const std::shared_ptr<T> &a, const std::shared_ptr<T> &b) {
        if (a == b) return true;
        if constexpr (byIdentity) return false;
        else return a && b && *a == *b;
    }
    static std::size_t hash(const std::shared_ptr<T> &v) {
        if (!v) return kAbsentHash;
        if constexpr (byIdentity) return std::hash<const void *>{}(v.get());
        else return ownHash(*v);
    }
    static QString text(const std::shared_ptr<T> &v) {
        if (!v) return QStringLiteral("null");
        if constexpr (byIdentity) return objectText<Plain>();
        else return ownText(*v);
    }
};

// State holders: by identity.
template <typename T>
struct FieldTraits<T *> {
    static bool equal(const T *a, const T *b) { return a == b; }
    static std::size_t hash(const T *v) { return v ? std::hash<const void *>{}(v) : kAbsentHash; }
    static QString text(const T *v) { return v ? objectText<std::remove_const_t<T>>() : QStringLiteral("null"); }
};

// Callbacks: by identity of their shared target.
template <typename T>
struct CallbackText;
template <typename R, typename... A>
struct CallbackText<R(A...)> {
    template <typename X>
    static QString name() {
        if constexpr (std::is_void_v<X>) return QStringLiteral("void");
        else if constexpr (std::is_enum_v<X>) return QLatin1String(EnumTraits<X>::typeName.data(), qsizetype(EnumTraits<X>::typeName.size()));
        else if constexpr (std::is_same_v<X, int>) return QStringLiteral("int");
        else if constexpr (std::is_same_v<X, QString>) return QStringLiteral("String");
        else if constexpr (std::is_same_v<X, std::chrono::microseconds>) return QStringLiteral("Duration");
        else if constexpr (requires { typename X::element_type; }) return QLatin1String(TypeName<std::remove_const_t<typename X::element_type>>::value);
        else if constexpr (requires { typename X::value_type; }) return QStringLiteral("Task<") + name<typename X::value_type>() + QLatin1Char('>');
        else return QLatin1String(TypeName<X>::value);
    }
    static QString text() {
        QStringList args{name<std::decay_t<A>>()...};
        return QStringLiteral("Closure: (") + args.join(QStringLiteral(", ")) + QStringLiteral(") => ") + name<R>();
    }
};

template <typename S>
struct FieldTraits<RouteCallback<S>> {
    static bool equal(const RouteCallback<S> &a, const RouteCallback<S> &b) { return a.identity() == b.identity(); }
    static std::size_t hash(const RouteCallback<S> &v) { return std::hash<const void *>{}(v.identity()); }
    static QString text(const RouteCallback<S> &) { return CallbackText<S>::text(); }
};

template <typename S>
struct FieldTraits<UncomparedCallback<S>> : FieldTraits<RouteCallback<S>> {};

// Value records held by value: by their own equality.
template <typename T>
    requires(std::is_class_v<T> && HasOwnEquality<T> && requires(const T &v) { v.hashCode(); })
struct FieldTraits<T> {
    static bool equal(const T &a, const T &b) { return a == b; }
    static std::size_t hash(const T &v) { return v.hashCode(); }
    static QString text(const T &v) { return ownText(v); }
};

// One field of record R: its name and member.
template <typename R, typename T>
struct Field {
    const char *name;
    T R::*member;
};

template <typename R, typename T>
constexpr Field<R, T> field(const char *name, T R::*member) { return {name, member}; }

template <typename R, typename... T>
bool equal(const R &a, const R &b, const Field<R, T> &...f) {
    return ([&] {
        if constexpr (isCompared<T>) return fieldEqual(a.*(f.member), b.*(f.member));
        else return true;
    }() && ...);
}

template <typename R, typename... T>
std::size_t hash(const R &r, const Field<R, T> &...f) {
    std::size_t h = 0;
    ([&] {
        if constexpr (isCompared<T>) h ^= fieldHash(r.*(f.member));
    }(), ...);
    return h;
}

template <typename R, typename... T>
QString text(const R &r, const Field<R, T> &...f) {
    QStringList parts;
    (parts << ... << (QLatin1String(f.name) + QStringLiteral(": ") + fieldText(r.*(f.member))));
    return QLatin1String(R::typeName) + QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace korvella::router::fields

// Defines equality, hash code and text form of a record from its fields, in
// order, each written ARGS_FIELD(name) (with `Self` naming the record).
#define KORVELLA_ROUTE_ARGS_DEFINE(Record, ...)                                                    \
    bool Record::operator==(const Record &other) const {                                           \
        using Self = Record;                                                                       \
        return ::korvella::router::fields::equal(*this, other, __VA_ARGS__);                      \
    }                                                                                              \
    std::size_t Record::hash() const {                                                             \
        using Self = Record;                                                                       \
        return ::korvella::router::fields::hash(*this, __VA_ARGS__);                              \
    }                                                                                              \
    QString Record::toString() const {                                                             \
        using Self = Record;                                                                       \
        return ::korvella::router::fields::text(*this, __VA_ARGS__);                              \
    }
