#pragma once

// The object type of Json: members in insertion order, held in one vector of
// (key, value) pairs whose keys are not const, so that growing the vector
// moves the members instead of copying them (a const key makes the pair's
// move a copy of the key and, through it, of the whole value).
//
// Lookups are linear: record maps are small, and a vector walk beats a tree
// or a hash on them. Callers may read and write a member's value through an
// iterator; they must not change its key.

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvella {

namespace detail {
template <class Key, class K>
concept KeyLike = requires(const Key &stored, const K &key) {
    { stored == key } -> std::convertible_to<bool>;
};
}  // namespace detail

// The last two parameters are the comparator and allocator Json names for its
// object type; insertion order needs neither, so they are not used.
template <class Key, class T, class IgnoredCompare = void, class IgnoredAllocator = void>
class InsertionOrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using storage_type = std::vector<value_type>;
    using size_type = typename storage_type::size_type;
    using difference_type = typename storage_type::difference_type;
    using reference = value_type &;
    using const_reference = const value_type &;
    using iterator = typename storage_type::iterator;
    using const_iterator = typename storage_type::const_iterator;
    // Keys are only compared for equality; a transparent comparison lets Json
    // look members up by any text type without making a key first.
    using key_compare = std::equal_to<>;

    InsertionOrderedMap() noexcept = default;
    template <std::input_iterator It>
    InsertionOrderedMap(It first, It last) {
        insert(first, last);
    }
    InsertionOrderedMap(std::initializer_list<value_type> members) { insert(members.begin(), members.end()); }

    iterator begin() noexcept { return members_.begin(); }
    iterator end() noexcept { return members_.end(); }
    const_iterator begin() const noexcept { return members_.begin(); }
    const_iterator end() const noexcept { return members_.end(); }
    const_iterator cbegin() const noexcept { return members_.cbegin(); }
    const_iterator cend() const noexcept { return members_.cend(); }

    bool empty() const noexcept { return members_.empty(); }
    size_type size() const noexcept { return members_.size(); }
    size_type max_size() const noexcept { return members_.max_size(); }
    size_type capacity() const noexcept { return members_.capacity(); }
    void reserve(size_type count) { members_.reserve(count); }
    void clear() noexcept { members_.clear(); }

    template <class K>
        requires detail::KeyLike<Key, K>
    iterator find(const K &key) {
        return std::find_if(members_.begin(), members_.end(), [&](const value_type &m) { return m.first == key; });
    }
    template <class K>
        requires detail::KeyLike<Key, K>
    const_iterator find(const K &key) const {
        return std::find_if(members_.begin(), members_.end(), [&](const value_type &m) { return m.first == key; });
    }
    template <class K>
        requires detail::KeyLike<Key, K>
    size_type count(const K &key) const {
        return find(key) == end() ? 0 : 1;
    }
    template <class K>
        requires detail::KeyLike<Key, K>
    bool contains(const K &key) const {
        return find(key) != end();
    }

    template <class K>
        requires detail::KeyLike<Key, K>
    T &at(const K &key) {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
        requires detail::KeyLike<Key, K>
    const T &at(const K &key) const {
        const auto it = find(key);
        if (it == end()) throw std::out_of_range("key not found");
        return it->second;
    }

    // The member of `key`, appended with a default value when missing.
    template <class K>
        requires detail::KeyLike<Key, std::remove_cvref_t<K>>
    T &operator[](K &&key) {
        const auto it = find(key);
        if (it != end()) return it->second;
        return members_.emplace_back(Key(std::forward<K>(key)), T()).second;
    }
    template <class K>
        requires detail::KeyLike<Key, K>
    const T &operator[](const K &key) const {
        return at(key);
    }

    // Appends (key, value made of args) unless the key is present; an
    // existing member keeps its value.
    template <class K, class... Args>
        requires detail::KeyLike<Key, std::remove_cvref_t<K>>
    std::pair<iterator, bool> emplace(K &&key, Args &&...args) {
        const auto it = find(key);
        if (it != end()) return {it, false};
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        return {std::prev(members_.end()), true};
    }
    std::pair<iterator, bool> insert(value_type &&member) {
        return emplace(std::move(member.first), std::move(member.second));
    }
    std::pair<iterator, bool> insert(const value_type &member) { return emplace(member.first, member.second); }
    template <std::input_iterator It>
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    // Appends a member whose key the caller knows to be absent (rows read in
    // key order): no lookup.
    T &appendNew(Key key, T value) { return members_.emplace_back(std::move(key), std::move(value)).second; }

    template <class K>
        requires(detail::KeyLike<Key, K> && !std::is_convertible_v<const K &, const_iterator>)
    size_type erase(const K &key) {
        const auto it = find(key);
        if (it == end()) return 0;
        members_.erase(it);
        return 1;
    }
    iterator erase(iterator pos) { return members_.erase(pos); }
    iterator erase(const_iterator pos) { return members_.erase(pos); }
    iterator erase(const_iterator first, const_iterator last) { return members_.erase(first, last); }

    void swap(InsertionOrderedMap &other) noexcept { members_.swap(other.members_); }

    // Member by member, in order: the same members in another order differ.
    friend bool operator==(const InsertionOrderedMap &a, const InsertionOrderedMap &b) {
        return a.members_ == b.members_;
    }
    friend auto operator<=>(const InsertionOrderedMap &a, const InsertionOrderedMap &b) {
        return a.members_ <=> b.members_;
    }

private:
    storage_type members_;
};

}  // namespace korvella
