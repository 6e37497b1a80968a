#pragma once

// A progress photo's metadata, over libexif: the EXIF tags of a JPEG read by
// directory and tag name ("EXIF DateTimeOriginal", "Image DateTime", "GPS
// GPSLatitude", ...), the EXIF block a compressed copy carries (the source's
// data without its orientation entry, its GPS directory or its thumbnail),
// the JPEG segment splicing that puts such a block and a colour profile into
// a JPEG Qt encoded, and the GPS removal that leaves a JPEG's pixels as they
// are. Everything takes arbitrary bytes: what cannot be read gives none.
// Nothing here logs: tags, paths and bytes are personal data.

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

namespace korvella::photo_metadata {

// The directory names: "Image" (IFD0), "Thumbnail" (IFD1), "EXIF", "GPS",
// "Interoperability".
// Every tag of the bytes' EXIF data (a JPEG, or a bare "Exif\0\0" block) as
// "<directory> <tag name>" to its text; empty when there is none.
std::map<QString, QString> readTags(const QByteArray &bytes);
// The text of one tag by that name; none when the tag is absent.
std::optional<QString> tagText(const QByteArray &bytes, const QString &name);
// Whether the bytes' EXIF data holds a GPS directory with any entry.
bool hasGpsData(const QByteArray &bytes);

// The APP1 payload ("Exif\0\0" and the TIFF data) for a copy of the source:
// its EXIF data without the orientation entry, the GPS directory, the
// thumbnail and the maker note; none when the source has no EXIF data or
// nothing is left.
std::optional<QByteArray> exifBlockForCopy(const QByteArray &source);

// The source JPEG's ICC profile, joined from its APP2 "ICC_PROFILE" segments;
// empty when it has none.
QByteArray iccProfile(const QByteArray &jpeg);

// `jpeg` with its EXIF APP1 segments replaced by one holding `exifBlock`
// (none: removed), placed after SOI and any JFIF APP0 segment. None when the
// bytes are not a JPEG whose segments can be walked up to its scan, or the
// block does not fit in a segment.
std::optional<QByteArray> spliceExif(const QByteArray &jpeg, const std::optional<QByteArray> &exifBlock);

// `jpeg` with the GPS directory taken out of its EXIF segment, every other
// byte (pixels, other segments) unchanged; the bytes as they are when they
// carry no GPS data. None when they are not a walkable JPEG, or their EXIF
// segment cannot be rewritten.
std::optional<QByteArray> withoutGps(const QByteArray &jpeg);

}  // namespace korvella::photo_metadata
