#include "core/insertion_ordered_map.h"

#include <bit>
#include <stdexcept>

namespace korvella::detail {

void MemberIndex::reserve(std::size_t members) {
    if (members >= emptySlot) throw std::length_error("too many members to index");
    // At most half full, so that probe runs stay short.
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(64, members * 2));
    if (wanted <= slots_.size()) return;
    std::vector<Slot> grown(wanted, Slot{emptySlot, 0});
    grown.swap(slots_);
    const std::size_t before = grown.size();
    mask_ = wanted - 1;
    if (before == 0) return;
    // The old slots are placed again run by run, from an empty slot on, so
    // that each run keeps its order (of equal keys, the lower position
    // first) and the new table fills almost in sequence.
    std::size_t start = 0;
    while (grown[start].position != emptySlot) ++start;
    for (std::size_t i = 0; i < before; ++i) {
        const Slot slot = grown[(start + i) & (before - 1)];
        if (slot.position != emptySlot) place(slot);
    }
}

void MemberIndex::place(Slot slot) noexcept {
    std::size_t i = slot.tag & mask_;
    while (slots_[i].position != emptySlot) i = (i + 1) & mask_;
    slots_[i] = slot;
}

void MemberIndex::add(std::size_t hash, std::size_t position) noexcept {
    place(Slot{std::uint32_t(position), tagOf(hash)});
    ++used_;
}

void MemberIndex::remove(std::size_t hash, std::size_t position) noexcept {
    std::size_t hole = tagOf(hash) & mask_;
    while (slots_[hole].position != position) hole = (hole + 1) & mask_;
    if (position + 1 != used_) {
        for (Slot &slot : slots_) {
            if (slot.position != emptySlot && slot.position > position) --slot.position;
        }
    }
    // Backward-shift deletion: a later member of the run moves into the hole
    // when the hole lies between its home slot and where it is, so that every
    // member stays reachable from its home without tombstones.
    for (std::size_t j = (hole + 1) & mask_; slots_[j].position != emptySlot; j = (j + 1) & mask_) {
        const std::size_t home = slots_[j].tag & mask_;
        if (((j - home) & mask_) >= ((j - hole) & mask_)) {
            slots_[hole] = slots_[j];
            hole = j;
        }
    }
    slots_[hole].position = emptySlot;
    --used_;
}

}  // namespace korvella::detail
