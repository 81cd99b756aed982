"""Tells a player how many samples an MP3 file really holds.

An MP3 encoder puts silence before the first sample and pads the last frame, so a cue starts late
and a loop stutters where it wraps round. A first frame that holds no sound but the delay and the
padding ("Info", with an encoder's extension) lets a decoder cut both away.
"""
import struct

from .errors import BakeError

SAMPLES_PER_FRAME = 1152
ENCODER_DELAY = 576
RATE = 44100
BITRATES = (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320)
# After the header and its side information: the tag, its flags, the frame and byte counts, a
# table of contents and a quality; then the encoder's extension.
TAG_LENGTH = 120
EXTENSION_LENGTH = 36
ALL_FIELDS = 0x0F


def tagged(mp3, samples, origin):
    """The file, led by a frame that says it holds `samples` samples."""
    frames = list(_frames(mp3, origin))
    padding = len(frames) * SAMPLES_PER_FRAME - ENCODER_DELAY - samples
    if not 0 <= padding < 1 << 12:
        raise BakeError(origin, f"the encoder padded {padding} samples, which a tag cannot hold")
    first = mp3[:4]
    side = 17 if first[3] >> 6 == 3 else 32
    start = 4 + side
    index = next(i for i, rate in enumerate(BITRATES) if _size(rate) >= start + TAG_LENGTH + EXTENSION_LENGTH)
    frame = bytearray(_size(BITRATES[index]))
    frame[:4] = bytes([first[0], first[1], index << 4 | first[2] & 0x0C, first[3]])
    total = len(frame) + len(mp3)
    constant = len({mp3[offset + 2] >> 4 for offset, _ in frames}) == 1
    contents = bytes(frames[len(frames) * part // 100][0] * 256 // len(mp3) for part in range(100))
    frame[start : start + TAG_LENGTH] = (
        (b"Info" if constant else b"Xing")
        + struct.pack(">III", ALL_FIELDS, len(frames), total)
        + contents
        + struct.pack(">I", 0)
    )
    extension = start + TAG_LENGTH
    frame[extension : extension + 9] = b"LAME3.100"
    frame[extension + 21 : extension + 24] = struct.pack(">I", ENCODER_DELAY << 12 | padding)[1:]
    frame[extension + 28 : extension + 34] = struct.pack(">IH", total, _crc(mp3))
    frame[extension + 34 : extension + 36] = struct.pack(">H", _crc(frame[: extension + 34]))
    return bytes(frame) + mp3


def _frames(mp3, origin):
    """The offset and length of each frame, which must be MPEG-1 layer III at our rate."""
    offset = 0
    while offset < len(mp3):
        header = mp3[offset : offset + 4]
        known = len(header) == 4 and header[0] == 0xFF and header[1] & 0xFE == 0xFA
        if not known or header[2] & 0x0C or not 0 < header[2] >> 4 < len(BITRATES):
            raise BakeError(origin, f"the encoder wrote no MP3 frame at byte {offset}")
        length = _size(BITRATES[header[2] >> 4]) + (header[2] >> 1 & 1)
        yield offset, length
        offset += length


def _size(kilobits):
    return 144 * kilobits * 1000 // RATE


def _crc_table():
    table = []
    for byte in range(256):
        for _ in range(8):
            byte = byte >> 1 ^ 0xA001 if byte & 1 else byte >> 1
        table.append(byte)
    return table


CRC_TABLE = _crc_table()


def _crc(data):
    """CRC-16 with the polynomial 0x8005, least significant bit first."""
    crc = 0
    for byte in data:
        crc = crc >> 8 ^ CRC_TABLE[(crc ^ byte) & 0xFF]
    return crc
