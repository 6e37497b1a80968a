#pragma once

// Photo fixtures made by the tests: JPEGs encoded by Qt with an EXIF block
// built by libexif (dates, orientation, GPS), no binary files.

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

namespace korvella::test::photos {

struct ExifTags {
    std::map<ExifTag, QByteArray> image = {};  // IFD0 texts
    std::map<ExifTag, QByteArray> exif = {};   // EXIF IFD texts
    std::optional<int> orientation = std::nullopt;
    bool gps = false;
};

inline ExifEntry *addEntry(ExifContent *content, ExifTag tag, ExifFormat format, unsigned long components,
                           unsigned int size) {
    ExifEntry *e = exif_entry_new();
    e->tag = tag;
    e->format = format;
    e->components = components;
    e->size = size;
    e->data = static_cast<unsigned char *>(std::calloc(1, size));
    exif_content_add_entry(content, e);
    exif_entry_unref(e);
    return e;
}

inline void addText(ExifContent *content, ExifTag tag, const QByteArray &text) {
    ExifEntry *e = addEntry(content, tag, EXIF_FORMAT_ASCII, text.size() + 1, unsigned(text.size() + 1));
    std::memcpy(e->data, text.constData(), size_t(text.size()));
}

// The APP1 payload ("Exif\0\0" and TIFF data).
inline QByteArray exifBlock(const ExifTags &tags) {
    ExifData *data = exif_data_new();
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    for (const auto &[tag, text] : tags.image) addText(data->ifd[EXIF_IFD_0], tag, text);
    for (const auto &[tag, text] : tags.exif) addText(data->ifd[EXIF_IFD_EXIF], tag, text);
    if (tags.orientation) {
        ExifEntry *e = addEntry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, 1, 2);
        exif_set_short(e->data, EXIF_BYTE_ORDER_INTEL, ExifShort(*tags.orientation));
    }
    if (tags.gps) {
        addText(data->ifd[EXIF_IFD_GPS], ExifTag(EXIF_TAG_GPS_LATITUDE_REF), "N");
        ExifEntry *lat = addEntry(data->ifd[EXIF_IFD_GPS], ExifTag(EXIF_TAG_GPS_LATITUDE), EXIF_FORMAT_RATIONAL, 3, 24);
        for (int i = 0; i < 3; ++i) {
            exif_set_rational(lat->data + 8 * i, EXIF_BYTE_ORDER_INTEL, ExifRational{ExifLong(52 + i), 1});
        }
    }
    unsigned char *buffer = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &buffer, &size);
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    exif_data_unref(data);
    return out;
}

// A picture whose left half is red and right half blue (top-left marked
// green), so a turn shows.
inline QImage picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height, Qt::red);
    p.fillRect(0, 0, std::max(1, width / 8), std::max(1, height / 8), Qt::green);
    return image;
}

inline QByteArray encode(const QImage &image, const char *format = "jpeg") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// Qt's JPEG of the picture with the EXIF block right after SOI.
inline QByteArray jpegWithExif(const QImage &image, const std::optional<ExifTags> &tags) {
    QByteArray jpeg = encode(image);
    if (!tags) return jpeg;
    const QByteArray block = exifBlock(*tags);
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(block.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(block);
    jpeg.insert(2, segment);
    return jpeg;
}

inline QString writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
}

}  // namespace korvella::test::photos
