#pragma once

// The photos tab's state: every photo (the body tracking service's own list,
// held by reference), the photos of the chosen pose, the count per pose and
// the compare selection.

#include "domain/body/body_tracking_records.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

// A list of photos that is either the service's own list, referred to and
// compared by identity and the service's photo revision (so a change made in
// place is a change), or a list of its own, compared by content.
class PhotoList {
public:
    PhotoList() = default;
    static PhotoList of(const std::vector<ProgressPhoto> &serviceList, std::uint64_t revision) {
        PhotoList list;
        list.shared_ = &serviceList;
        list.revision_ = revision;
        return list;
    }
    static PhotoList owning(std::vector<ProgressPhoto> photos) {
        PhotoList list;
        list.owned_ = std::make_shared<const std::vector<ProgressPhoto>>(std::move(photos));
        return list;
    }

    const std::vector<ProgressPhoto> &items() const {
        static const std::vector<ProgressPhoto> none;
        if (shared_) return *shared_;
        return owned_ ? *owned_ : none;
    }
    // The very list object of `other`.
    bool isSameList(const PhotoList &other) const { return &items() == &other.items(); }
    std::size_t size() const { return items().size(); }
    bool empty() const { return items().empty(); }
    const ProgressPhoto &operator[](std::size_t i) const { return items()[i]; }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }

    bool operator==(const PhotoList &other) const {
        if (shared_ || other.shared_) return shared_ == other.shared_ && revision_ == other.revision_;
        return items() == other.items();
    }

private:
    const std::vector<ProgressPhoto> *shared_ = nullptr;
    std::uint64_t revision_ = 0;
    std::shared_ptr<const std::vector<ProgressPhoto>> owned_;
};

// Photos are told apart by id (ProgressPhoto's equality); a slot compares
// its photo's fields as well, so a changed record is a change.
inline bool samePhotoRecord(const std::optional<ProgressPhoto> &a, const std::optional<ProgressPhoto> &b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->id == b->id && a->localPath == b->localPath && a->pose == b->pose && a->dateTaken == b->dateTaken &&
           a->notes == b->notes;
}

struct BodyPhotosState {
    bool isLoaded = false;
    PhotoList allPhotos;
    PhotoList filteredPhotos;
    std::optional<PhotoPose> selectedPose;
    // Once loaded: the four poses, front, side, back, face.
    std::map<PhotoPose, int> poseCounts;
    bool isCompareMode = false;
    std::optional<ProgressPhoto> compareFirst;   // the "before" photo
    std::optional<ProgressPhoto> compareSecond;  // the "after" photo

    bool operator==(const BodyPhotosState &o) const {
        return isLoaded == o.isLoaded && allPhotos == o.allPhotos && filteredPhotos == o.filteredPhotos &&
               selectedPose == o.selectedPose && poseCounts == o.poseCounts && isCompareMode == o.isCompareMode &&
               samePhotoRecord(compareFirst, o.compareFirst) && samePhotoRecord(compareSecond, o.compareSecond);
    }
};

}  // namespace korvella
