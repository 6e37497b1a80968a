#include "features/body/domain/photo_metadata.h"

#include <libexif/exif-data.h>
#include <libexif/exif-ifd.h>
#include <libexif/exif-tag.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace korvella::photo_metadata {

namespace {

constexpr char kExifHeader[] = "Exif\0\0";  // six bytes with the two NULs
constexpr int kExifHeaderSize = 6;
constexpr char kIccHeader[] = "ICC_PROFILE";  // and a NUL: twelve bytes
constexpr int kIccHeaderSize = 12;
// A segment's length field counts itself: its payload is at most this.
constexpr int kMaxSegmentPayload = 65533;

struct Segment {
    qsizetype start = 0;  // at its 0xFF
    qsizetype end = 0;    // one past its last byte
    unsigned char marker = 0;
    qsizetype payloadStart() const { return start + 4; }
    qsizetype payloadSize() const { return end - start - 4; }
};

struct Walk {
    std::vector<Segment> segments;  // between SOI and the scan
    qsizetype scanStart = -1;       // the SOS (or EOI) marker; -1 when not reached
};

unsigned char at(const QByteArray &b, qsizetype i) { return static_cast<unsigned char>(b[i]); }

// The segments of a JPEG up to its first scan; none for bytes that are not
// a JPEG or whose segments run past the end.
std::optional<Walk> walkJpeg(const QByteArray &b) {
    if (b.size() < 4 || at(b, 0) != 0xFF || at(b, 1) != 0xD8) return std::nullopt;
    Walk walk;
    qsizetype pos = 2;
    while (pos + 1 < b.size()) {
        if (at(b, pos) != 0xFF) return std::nullopt;
        qsizetype m = pos + 1;
        while (m < b.size() && at(b, m) == 0xFF) ++m;  // fill bytes
        if (m >= b.size()) return std::nullopt;
        const unsigned char marker = at(b, m);
        if (marker == 0xDA || marker == 0xD9) {
            walk.scanStart = m - 1;
            return walk;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            pos = m + 1;
            continue;
        }
        if (m + 2 >= b.size()) return std::nullopt;
        const int length = (at(b, m + 1) << 8) | at(b, m + 2);
        if (length < 2) return std::nullopt;
        const qsizetype end = m + 1 + length;
        if (end > b.size()) return std::nullopt;
        walk.segments.push_back({m - 1, end, marker});
        pos = end;
    }
    return std::nullopt;
}

bool payloadStartsWith(const QByteArray &b, const Segment &s, const char *prefix, int size) {
    return s.payloadSize() >= size && std::memcmp(b.constData() + s.payloadStart(), prefix, size_t(size)) == 0;
}

bool isExifSegment(const QByteArray &b, const Segment &s) {
    return s.marker == 0xE1 && payloadStartsWith(b, s, kExifHeader, kExifHeaderSize);
}
bool isIccSegment(const QByteArray &b, const Segment &s) {
    return s.marker == 0xE2 && payloadStartsWith(b, s, kIccHeader, kIccHeaderSize);
}

QByteArray segmentBytes(unsigned char marker, const QByteArray &payload) {
    QByteArray out;
    const int length = int(payload.size()) + 2;
    out.reserve(length + 2);
    out.append(char(0xFF));
    out.append(char(marker));
    out.append(char((length >> 8) & 0xFF));
    out.append(char(length & 0xFF));
    out.append(payload);
    return out;
}

// Owns one ExifData.
struct ExifHandle {
    ExifData *data = nullptr;
    ExifHandle() = default;
    ExifHandle(const ExifHandle &) = delete;
    ExifHandle &operator=(const ExifHandle &) = delete;
    ~ExifHandle() {
        if (data) exif_data_unref(data);
    }
    explicit operator bool() const { return data != nullptr; }
};

bool hasEntries(ExifData *data) {
    for (int i = 0; i < EXIF_IFD_COUNT; ++i) {
        if (data->ifd[i] && data->ifd[i]->count > 0) return true;
    }
    return false;
}

// The bytes' EXIF data as stored: nothing added to follow the standard,
// unknown tags kept. Null when there is none.
void load(ExifHandle &handle, const QByteArray &bytes) {
    if (bytes.isEmpty() || bytes.size() > 0x7fffffff) return;
    ExifData *data = exif_data_new();
    if (!data) return;
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_unset_option(data, EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_load_data(data, reinterpret_cast<const unsigned char *>(bytes.constData()), unsigned(bytes.size()));
    if (!hasEntries(data) && !data->data) {
        exif_data_unref(data);
        return;
    }
    handle.data = data;
}

void clearContent(ExifContent *content) {
    if (!content) return;
    while (content->count > 0) exif_content_remove_entry(content, content->entries[content->count - 1]);
}

void removeTag(ExifContent *content, ExifTag tag) {
    if (!content) return;
    while (ExifEntry *entry = exif_content_get_entry(content, tag)) exif_content_remove_entry(content, entry);
}

void dropThumbnail(ExifData *data) {
    if (data->data) {
        std::free(data->data);  // libexif's default allocator
        data->data = nullptr;
    }
    data->size = 0;
}

// The data saved as an APP1 payload; none when saving fails.
std::optional<QByteArray> save(ExifData *data) {
    unsigned char *buffer = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &buffer, &size);
    if (!buffer) return std::nullopt;
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    if (out.size() < kExifHeaderSize || std::memcmp(out.constData(), kExifHeader, kExifHeaderSize) != 0) {
        out.prepend(QByteArray(kExifHeader, kExifHeaderSize));
    }
    return out;
}

const char *directoryName(int ifd) {
    switch (ifd) {
    case EXIF_IFD_0: return "Image";
    case EXIF_IFD_1: return "Thumbnail";
    case EXIF_IFD_EXIF: return "EXIF";
    case EXIF_IFD_GPS: return "GPS";
    case EXIF_IFD_INTEROPERABILITY: return "Interoperability";
    default: return "Unknown";
    }
}

}  // namespace

std::map<QString, QString> readTags(const QByteArray &bytes) {
    std::map<QString, QString> tags;
    ExifHandle exif;
    load(exif, bytes);
    if (!exif) return tags;
    for (int ifd = 0; ifd < EXIF_IFD_COUNT; ++ifd) {
        ExifContent *content = exif.data->ifd[ifd];
        if (!content) continue;
        for (unsigned int i = 0; i < content->count; ++i) {
            ExifEntry *entry = content->entries[i];
            if (!entry) continue;
            const char *tagName = exif_tag_get_name_in_ifd(entry->tag, ExifIfd(ifd));
            const QString name = tagName ? QString::fromLatin1(tagName)
                                         : QStringLiteral("Tag 0x%1").arg(unsigned(entry->tag), 4, 16, QLatin1Char('0'));
            char value[1024] = {};
            exif_entry_get_value(entry, value, sizeof value);
            const QString key = QString::fromLatin1(directoryName(ifd)) + QLatin1Char(' ') + name;
            tags.emplace(key, QString::fromUtf8(value, qsizetype(strnlen(value, sizeof value))));
        }
    }
    return tags;
}

std::optional<QString> tagText(const QByteArray &bytes, const QString &name) {
    const std::map<QString, QString> tags = readTags(bytes);
    const auto found = tags.find(name);
    if (found == tags.end()) return std::nullopt;
    return found->second;
}

bool hasGpsData(const QByteArray &bytes) {
    ExifHandle exif;
    load(exif, bytes);
    return exif && exif.data->ifd[EXIF_IFD_GPS] && exif.data->ifd[EXIF_IFD_GPS]->count > 0;
}

std::optional<QByteArray> exifBlockForCopy(const QByteArray &source) {
    ExifHandle exif;
    load(exif, source);
    if (!exif) return std::nullopt;
    ExifData *data = exif.data;
    removeTag(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    clearContent(data->ifd[EXIF_IFD_GPS]);
    // The thumbnail shows the source as it was stored (sideways, with its
    // location in view); the maker note's offsets point into the source.
    clearContent(data->ifd[EXIF_IFD_1]);
    dropThumbnail(data);
    removeTag(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_MAKER_NOTE);
    if (!hasEntries(data)) return std::nullopt;
    std::optional<QByteArray> block = save(data);
    if (!block || block->size() > kMaxSegmentPayload) return std::nullopt;
    return block;
}

QByteArray iccProfile(const QByteArray &jpeg) {
    const std::optional<Walk> walk = walkJpeg(jpeg);
    if (!walk) return {};
    std::map<int, QByteArray> chunks;
    for (const Segment &s : walk->segments) {
        if (!isIccSegment(jpeg, s) || s.payloadSize() < kIccHeaderSize + 2) continue;
        const int sequence = at(jpeg, s.payloadStart() + kIccHeaderSize);
        chunks[sequence] = jpeg.mid(s.payloadStart() + kIccHeaderSize + 2, s.payloadSize() - kIccHeaderSize - 2);
    }
    QByteArray profile;
    for (const auto &[sequence, chunk] : chunks) profile.append(chunk);
    return profile;
}

std::optional<QByteArray> spliceExif(const QByteArray &jpeg, const std::optional<QByteArray> &exifBlock) {
    if (exifBlock && exifBlock->size() > kMaxSegmentPayload) return std::nullopt;
    const std::optional<Walk> walk = walkJpeg(jpeg);
    if (!walk) return std::nullopt;
    QByteArray out;
    out.reserve(jpeg.size() + (exifBlock ? exifBlock->size() + 4 : 0));
    out.append(jpeg.left(2));
    std::size_t i = 0;
    // JFIF wants its APP0 right after SOI.
    for (; i < walk->segments.size() && walk->segments[i].marker == 0xE0; ++i) {
        const Segment &s = walk->segments[i];
        out.append(jpeg.constData() + s.start, s.end - s.start);
    }
    if (exifBlock) out.append(segmentBytes(0xE1, *exifBlock));
    qsizetype copied = i < walk->segments.size() ? walk->segments[i].start : walk->scanStart;
    for (; i < walk->segments.size(); ++i) {
        const Segment &s = walk->segments[i];
        if (!isExifSegment(jpeg, s)) continue;
        out.append(jpeg.constData() + copied, s.start - copied);
        copied = s.end;
    }
    out.append(jpeg.constData() + copied, jpeg.size() - copied);
    return out;
}

std::optional<QByteArray> withoutGps(const QByteArray &jpeg) {
    const std::optional<Walk> walk = walkJpeg(jpeg);
    if (!walk) return std::nullopt;
    QByteArray out;
    qsizetype copied = 0;
    bool changed = false;
    for (const Segment &s : walk->segments) {
        if (!isExifSegment(jpeg, s)) continue;
        const QByteArray payload = jpeg.mid(s.payloadStart(), s.payloadSize());
        ExifHandle exif;
        load(exif, payload);
        if (!exif || !exif.data->ifd[EXIF_IFD_GPS] || exif.data->ifd[EXIF_IFD_GPS]->count == 0) {
            // Nothing libexif reads as a GPS directory: left as it is.
            continue;
        }
        clearContent(exif.data->ifd[EXIF_IFD_GPS]);
        std::optional<QByteArray> rewritten = save(exif.data);
        if (rewritten && rewritten->size() > kMaxSegmentPayload) {
            dropThumbnail(exif.data);
            clearContent(exif.data->ifd[EXIF_IFD_1]);
            rewritten = save(exif.data);
        }
        if (!rewritten || rewritten->size() > kMaxSegmentPayload) return std::nullopt;
        out.append(jpeg.constData() + copied, s.start - copied);
        out.append(segmentBytes(0xE1, *rewritten));
        copied = s.end;
        changed = true;
    }
    if (!changed) return jpeg;
    out.append(jpeg.constData() + copied, jpeg.size() - copied);
    return out;
}

}  // namespace korvella::photo_metadata
