#!/usr/bin/env python3
"""Writes the WAV check fuzzer's seed files into wav_corpus/: good sounds and
the broken ones the check must refuse. Run from anywhere; the game's own
carta.wav is copied in as it is."""
import pathlib
import shutil
import struct

here = pathlib.Path(__file__).resolve().parent
out = here / "wav_corpus"


def chunk(cid, body, pad=True):
    c = cid + struct.pack("<I", len(body)) + body
    return c + b"\0" if pad and len(body) % 2 else c


def fmt(fmt_tag=1, channels=1, rate=22050, bits=16, extra=b""):
    align = channels * bits // 8
    return chunk(b"fmt ", struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * align, align, bits) + extra)


def riff(chunks, length=None):
    return b"RIFF" + struct.pack("<I", 4 + len(chunks) if length is None else length) + b"WAVE" + chunks


def tone(frames, channels=1, bits=16):
    step = bits // 8
    frame = bytes((i * 37 + 11) & 0xFF for i in range(step * channels))
    return frame * frames


good = riff(fmt() + chunk(b"data", tone(64)))
seeds = {
    # Taken (names starting good_, as wav_corpus_check requires).
    "good_16bit_mono.wav": good,
    "good_8bit_stereo.wav": riff(fmt(channels=2, rate=11025, bits=8) + chunk(b"data", tone(33, 2, 8))),
    "good_24bit_odd_data_padded.wav": riff(fmt(rate=44100, bits=24) + chunk(b"data", tone(5, 1, 24))),
    "good_32bit_8ch.wav": riff(fmt(channels=8, rate=48000, bits=32) + chunk(b"data", tone(4, 8, 32))),
    "good_list_before_fmt.wav": riff(chunk(b"LIST", b"INFOISFT\x05\0\0\0abcd\0") + fmt() + chunk(b"data", tone(8))),
    "good_fmt_extension.wav": riff(fmt(extra=b"\0\0") + chunk(b"data", tone(8))),
    "good_trailing_junk.wav": good + b"junk after the RIFF body",
    # Refused.
    "empty.wav": b"",
    "riff_only.wav": b"RIFF",
    "header_cut_at_20.wav": good[:20],
    "header_only_44.wav": good[:44],
    "data_cut_by_one.wav": good[:-1],
    "data_longer_than_file.wav": riff(fmt() + struct.pack("<4sI", b"data", 4096) + tone(8)),
    "riff_longer_than_file.wav": riff(fmt() + chunk(b"data", tone(8)), length=100000),
    "odd_chunk_without_pad.wav": riff(chunk(b"LIST", b"odd", pad=False) + fmt() + chunk(b"data", tone(8))),
    "float_format.wav": riff(fmt(fmt_tag=3, bits=32) + chunk(b"data", tone(8, 1, 32))),
    "extensible_format.wav": riff(fmt(fmt_tag=0xFFFE, extra=b"\x16\0" + b"\0" * 22) + chunk(b"data", tone(8))),
    "fmt_after_data.wav": riff(chunk(b"data", tone(8)) + fmt()),
    "fmt_too_short.wav": riff(chunk(b"fmt ", struct.pack("<HHI", 1, 1, 22050)) + chunk(b"data", tone(8))),
    "huge_list_chunk.wav": riff(struct.pack("<4sI", b"LIST", 0xFFFFFFFF) + fmt() + chunk(b"data", tone(8))),
    "huge_data_chunk.wav": riff(fmt() + struct.pack("<4sI", b"data", 0xFFFFFFFE) + tone(8)),
    "no_data_chunk.wav": riff(fmt()),
    "empty_data.wav": riff(fmt() + chunk(b"data", b"")),
    "half_frame.wav": riff(fmt(channels=2) + chunk(b"data", tone(3, 2)[:10])),
    "no_channels.wav": riff(fmt(channels=0) + chunk(b"data", tone(8))),
    "nine_channels.wav": riff(fmt(channels=9) + chunk(b"data", tone(8, 9))),
    "rate_zero.wav": riff(fmt(rate=0) + chunk(b"data", tone(8))),
    "bits_12.wav": riff(fmt(bits=12) + chunk(b"data", tone(8))),
    "rifx_big_endian.wav": b"RIFX" + good[4:],
    "not_wave.wav": b"RIFF" + struct.pack("<I", 4) + b"AVI ",
}

out.mkdir(exist_ok=True)
for name, data in seeds.items():
    (out / name).write_bytes(data)
shutil.copyfile(here.parent.parent / "assets" / "carta.wav", out / "good_carta.wav")
print(f"{len(seeds) + 1} seeds in {out}")
