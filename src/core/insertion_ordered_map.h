#pragma once

// The object type of Json: members in insertion order, held in one vector of
// (key, value) pairs whose keys are not const, so that growing the vector
// moves the members instead of copying them (a const key makes the pair's
// move a copy of the key and, through it, of the whole value).
//
// A narrow map finds a key by walking the vector, which beats a tree or a
// hash on the few keys of a record. From `indexedFrom` members on, the map
// also keeps an index of member positions by key hash, so that filling or
// reading a wide map (a food with thousands of nutrient codes, a collection
// read into one map) stays linear in its keys. The vector stays the one
// truth: order, equality and iteration never look at the index, and a
// lookup the index cannot serve (a key type without a text view) walks.
// Callers may read and write a member's value through an iterator; they must
// not change its key.

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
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
// Keys the index can hash: those with a text view, whose equality is the
// view's.
template <class K>
concept HashableKey = std::is_convertible_v<const K &, std::string_view>;

// Positions of a wide map's members by the hash of their keys: open
// addressing with linear probing over (position, hash) slots, kept at most
// half full. It holds no keys; the map compares them. Of members with equal
// keys (appended unchecked), the one at the lower position is found first,
// as a walk of the vector finds it.
class MemberIndex {
public:
    static constexpr std::size_t npos = std::size_t(-1);
    static std::size_t hashOf(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }

    // The first position, in probe order, with this hash whose member
    // `isKey(position)` accepts; npos when none.
    template <class IsKey>
    std::size_t find(std::size_t hash, IsKey &&isKey) const {
        if (slots_.empty()) return npos;
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t i = tag & mask_;; i = (i + 1) & mask_) {
            const Slot slot = slots_[i];
            if (slot.position == emptySlot) return npos;
            if (slot.tag == tag && isKey(std::size_t(slot.position))) return slot.position;
        }
    }
    // Room for `members` positions without growing; the only call that
    // allocates (and so may throw).
    void reserve(std::size_t members);
    // Records the member at `position` (one past the last recorded one).
    // Needs the room `reserve` made.
    void add(std::size_t hash, std::size_t position) noexcept;
    // Forgets the member at `position`, whose key hashes to `hash`, and
    // moves the positions after it down by one, as erasing it from the
    // vector does.
    void remove(std::size_t hash, std::size_t position) noexcept;

private:
    struct Slot {
        std::uint32_t position;
        std::uint32_t tag;
    };
    static constexpr std::uint32_t emptySlot = UINT32_MAX;
    static std::uint32_t tagOf(std::size_t hash) noexcept { return std::uint32_t(hash); }
    void place(Slot slot) noexcept;

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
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

    // From this many members on (or once reserved for as many), the map
    // keeps its index; erasing below `unindexedBelow` drops it (the gap keeps
    // a map that hovers at the threshold from building it again and again).
    static constexpr size_type indexedFrom = 32;
    static constexpr size_type unindexedBelow = 16;

    InsertionOrderedMap() noexcept = default;
    template <std::input_iterator It>
    InsertionOrderedMap(It first, It last) {
        insert(first, last);
    }
    InsertionOrderedMap(std::initializer_list<value_type> members) { insert(members.begin(), members.end()); }
    InsertionOrderedMap(const InsertionOrderedMap &other)
        : members_(other.members_),
          index_(other.index_ ? std::make_unique<detail::MemberIndex>(*other.index_) : nullptr) {}
    InsertionOrderedMap(InsertionOrderedMap &&) noexcept = default;
    InsertionOrderedMap &operator=(const InsertionOrderedMap &other) {
        if (this != &other) InsertionOrderedMap(other).swap(*this);
        return *this;
    }
    InsertionOrderedMap &operator=(InsertionOrderedMap &&) noexcept = default;
    ~InsertionOrderedMap() = default;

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
    // Room for `count` members; a count past the threshold makes the index
    // ready for them too, so that filling the map does not grow it.
    void reserve(size_type count) {
        members_.reserve(count);
        if constexpr (detail::HashableKey<Key>) {
            if (count < indexedFrom) return;
            if (index_) {
                index_->reserve(count);
            } else {
                rebuildIndex(count);
            }
        }
    }
    void clear() noexcept {
        members_.clear();
        index_.reset();
    }
    // Whether lookups go through the index (for tests and benchmarks).
    bool indexed() const noexcept { return index_ != nullptr; }

    template <class K>
        requires detail::KeyLike<Key, K>
    iterator find(const K &key) {
        return members_.begin() + difference_type(probe(key).position);
    }
    template <class K>
        requires detail::KeyLike<Key, K>
    const_iterator find(const K &key) const {
        return members_.begin() + difference_type(probe(key).position);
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
        const Probe found = probe(key);
        if (found.position != members_.size()) return members_[found.position].second;
        return append(found, std::piecewise_construct, std::forward_as_tuple(Key(std::forward<K>(key))),
                      std::forward_as_tuple())
            .second;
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
        const Probe found = probe(key);
        if (found.position != members_.size()) return {begin() + difference_type(found.position), false};
        append(found, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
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
    T &appendNew(Key key, T value) { return append(Probe{}, std::move(key), std::move(value)).second; }

    template <class K>
        requires(detail::KeyLike<Key, K> && !std::is_convertible_v<const K &, const_iterator>)
    size_type erase(const K &key) {
        const auto it = find(key);
        if (it == end()) return 0;
        erase(it);
        return 1;
    }
    iterator erase(iterator pos) { return erase(const_iterator(pos)); }
    iterator erase(const_iterator pos) {
        const size_type at = size_type(pos - cbegin());
        if (index_) {
            if (members_.size() - 1 < unindexedBelow) {
                index_.reset();
            } else {
                if constexpr (detail::HashableKey<Key>) {
                    index_->remove(detail::MemberIndex::hashOf(members_[at].first), at);
                }
            }
        }
        return members_.erase(pos);
    }
    iterator erase(const_iterator first, const_iterator last) {
        if (first == last) return begin() + (first - cbegin());
        if (std::next(first) == last) return erase(first);
        const size_type at = size_type(first - cbegin());
        index_.reset();
        members_.erase(first, last);
        rebuildIndex();
        return begin() + difference_type(at);
    }
    // Erases every member that `drop(member)` accepts, in one pass that keeps
    // the order of the rest (erasing them one by one moves the tail each
    // time). `drop` may change the value it is given, not its key. Returns
    // how many were erased. When `drop` throws, the members it accepted
    // before are gone and the rest stay, in order.
    template <class Drop>
    size_type eraseIf(Drop &&drop) {
        auto kept = members_.begin();
        auto it = members_.begin();
        try {
            for (; it != members_.end(); ++it) {
                if (drop(*it)) continue;
                if (kept != it) *kept = std::move(*it);
                ++kept;
            }
        } catch (...) {
            members_.erase(kept, it);
            index_.reset();
            rebuildIndex();
            throw;
        }
        const size_type erased = size_type(members_.end() - kept);
        if (erased == 0) return 0;
        index_.reset();
        members_.erase(kept, members_.end());
        rebuildIndex();
        return erased;
    }

    void swap(InsertionOrderedMap &other) noexcept {
        members_.swap(other.members_);
        index_.swap(other.index_);
    }

    // Member by member, in order: the same members in another order differ.
    friend bool operator==(const InsertionOrderedMap &a, const InsertionOrderedMap &b) {
        return a.members_ == b.members_;
    }
    friend auto operator<=>(const InsertionOrderedMap &a, const InsertionOrderedMap &b) {
        return a.members_ <=> b.members_;
    }

private:
    // Where a key is (size() when absent), with its hash when the index was
    // asked, so that appending it need not hash it again.
    struct Probe {
        size_type position = 0;
        std::size_t hash = 0;
        bool hashed = false;
    };

    template <class K>
    Probe probe(const K &key) const {
        if constexpr (detail::HashableKey<Key> && detail::HashableKey<K>) {
            if (index_) {
                const std::string_view text(key);
                const std::size_t hash = detail::MemberIndex::hashOf(text);
                const std::size_t at = index_->find(hash, [&](std::size_t p) { return members_[p].first == key; });
                return {at == detail::MemberIndex::npos ? members_.size() : at, hash, true};
            }
        }
        const auto it = std::find_if(members_.begin(), members_.end(), [&](const value_type &m) { return m.first == key; });
        return {size_type(it - members_.begin()), 0, false};
    }

    // Appends a member made of `args`, recording it in the index (built here
    // when the map reaches `indexedFrom`). The index makes its room before
    // the member is added, so a failure leaves the map as it was.
    template <class... Args>
    value_type &append(Probe found, Args &&...args) {
        if constexpr (detail::HashableKey<Key>) {
            if (!index_ && members_.size() + 1 >= indexedFrom) rebuildIndex(members_.size() + 1);
            if (index_) index_->reserve(members_.size() + 1);
        }
        value_type &member = members_.emplace_back(std::forward<Args>(args)...);
        if constexpr (detail::HashableKey<Key>) {
            if (index_) {
                const std::size_t hash = found.hashed ? found.hash : detail::MemberIndex::hashOf(member.first);
                index_->add(hash, members_.size() - 1);
            }
        }
        return member;
    }

    // Indexes the members afresh when there are enough of them, with room
    // for `room`. Without an index lookups walk the vector, which is slower
    // but right, so a failure here only leaves the map unindexed.
    void rebuildIndex(size_type room = 0) noexcept {
        if constexpr (detail::HashableKey<Key>) {
            if (std::max(room, members_.size()) < indexedFrom) return;
            try {
                auto index = std::make_unique<detail::MemberIndex>();
                index->reserve(std::max(room, members_.size()));
                for (size_type p = 0; p < members_.size(); ++p) {
                    index->add(detail::MemberIndex::hashOf(members_[p].first), p);
                }
                index_ = std::move(index);
            } catch (...) {
                index_.reset();
            }
        }
    }

    storage_type members_;
    std::unique_ptr<detail::MemberIndex> index_;
};

}  // namespace korvella
