#!/usr/bin/env python3
"""Writes the photo_metadata seeds (target 'P') of the fuzz corpus: JPEG
headers with hand-built EXIF data (dates, orientation, a GPS directory),
one without EXIF, and a bare EXIF block.
    make_photo_seeds.py [CORPUS_DIR]
"""
import os
import struct
import sys


def ifd(entries, next_offset, data_start):
    """Little-endian IFD: entries are (tag, type, count, value bytes)."""
    out = struct.pack('<H', len(entries))
    extra = b''
    for tag, kind, count, value in entries:
        if len(value) <= 4:
            out += struct.pack('<HHI', tag, kind, count) + value.ljust(4, b'\0')
        else:
            out += struct.pack('<HHII', tag, kind, count, data_start + len(extra))
            extra += value
    out += struct.pack('<I', next_offset)
    return out, extra


def ascii_entry(tag, text):
    value = text.encode() + b'\0'
    return (tag, 2, len(value), value)


def exif_block(dates=True, orientation=None, gps=False):
    entries0 = []
    if dates:
        entries0.append(ascii_entry(0x0132, '2021:01:01 00:00:00'))
    if orientation:
        entries0.append((0x0112, 3, 1, struct.pack('<H', orientation)))
    # Pointer entries are filled in once the offsets are known.
    pointers = [0x8769] + ([0x8825] if gps else [])
    size0 = 2 + 12 * (len(entries0) + len(pointers)) + 4
    start0 = 8
    data0 = start0 + size0
    extra0_len = sum(len(v) for _, _, _, v in entries0 if len(v) > 4)
    exif_at = data0 + extra0_len
    exif_entries = [ascii_entry(0x9003, '2023:05:14 10:22:33'), ascii_entry(0x9004, '2022:02:02 02:02:02')]
    exif_size = 2 + 12 * len(exif_entries) + 4
    exif_extra_len = sum(len(v) for _, _, _, v in exif_entries if len(v) > 4)
    gps_at = exif_at + exif_size + exif_extra_len
    all0 = sorted(entries0 + [(0x8769, 4, 1, struct.pack('<I', exif_at))] +
                  ([(0x8825, 4, 1, struct.pack('<I', gps_at))] if gps else []))
    ifd0, extra0 = ifd(all0, 0, data0)
    ifd_exif, extra_exif = ifd(exif_entries, 0, exif_at + exif_size)
    tiff = b'II*\0' + struct.pack('<I', start0) + ifd0 + extra0 + ifd_exif + extra_exif
    if gps:
        lat = b''.join(struct.pack('<II', v, 1) for v in (52, 31, 12))
        gps_entries = [(0x0001, 2, 2, b'N\0'), (0x0002, 5, 3, lat)]
        gps_size = 2 + 12 * len(gps_entries) + 4
        ifd_gps, extra_gps = ifd(gps_entries, 0, gps_at + gps_size)
        tiff += ifd_gps + extra_gps
    return b'Exif\0\0' + tiff


def segment(marker, payload):
    return bytes([0xFF, marker]) + struct.pack('>H', len(payload) + 2) + payload


JFIF = segment(0xE0, b'JFIF\0\x01\x01\0\0\x01\0\x01\0\0')
# A 1 x 1 baseline frame header, one component, and an empty scan.
FRAME = segment(0xC0, b'\x08\0\x01\0\x01\x01\x01\x11\0')
SCAN = segment(0xDA, b'\x01\x01\0\0\x3f\0') + b'\0\xFF\xD9'


def jpeg(*segments):
    return b'\xFF\xD8' + b''.join(segments) + FRAME + SCAN


SEEDS = {
    'photo_metadata_dates_gps': jpeg(JFIF, segment(0xE1, exif_block(gps=True))),
    'photo_metadata_sideways': jpeg(segment(0xE1, exif_block(orientation=6))),
    'photo_metadata_no_exif': jpeg(JFIF),
    'photo_metadata_bare_block': exif_block(gps=True),
}

if __name__ == '__main__':
    corpus = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), 'corpus')
    for name, data in SEEDS.items():
        with open(os.path.join(corpus, name), 'wb') as f:
            f.write(b'P' + data)
