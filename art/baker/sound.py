"""Plays a recipe, such as `pluck step=0.1 C5 E5 - G5+C6 & boom C2`, into a file with sox."""
import itertools
import re

from .cache import cached, code_digest, digest
from .errors import BakeError, run_tool
from .table import split_settings

CODE = code_digest(__file__)
RATE = 44100
REST = "-"
NOTE = re.compile(r"([A-G])(#?)(\d)")
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# Seconds, but for `gain`, the layer's decibels against the others.
LAYER_DEFAULTS = {"step": 0.09, "ring": 0.5, "at": 0.0, "gain": 0.0, "times": 1.0}
# `peak` is in decibels, `reverb` in percent; a `length` of 0 lets the last note ring out.
SOUND_DEFAULTS = {"peak": -9.0, "reverb": 0.0, "length": 0.0}
LOUDEST_PEAK = -3.0
REVERB_TAIL = 0.4

DECAY = " fade p 0.003 {ring} {release} fade t 0 {ring} {release}"
SWELL = " fade h {third} {ring} {two_thirds}"
VOICES = {
    "pluck": "synth {ring} pluck {hz} lowpass 3200 fade h 0.002 {ring} {two_thirds}",
    "bell": "synth {ring} sine {hz} sine {octave} sine {partial} remix 1v0.7,2v0.2,3v0.06 "
    "fade t 0.003 {ring} {release} fade t 0 {ring} {release} fade t 0 {ring} {release}",
    "wood": "synth {ring} sine {hz} sine {partial} remix 1v0.8,2v0.1 fade l 0.001 {ring} {release}",
    "flute": "synth {ring} triangle {hz} vol 0.6 lowpass 1800 tremolo 5 15" + SWELL,
    "slide": "synth {ring} sine {hz}/{to} vol 0.7" + DECAY,
    "tap": "synth {ring} whitenoise vol 0.8 bandpass {hz} 1q fade l 0.001 {ring} {release}",
    "whoosh": "synth {ring} pinknoise bandpass {hz} 0.8q gain -n -3" + SWELL,
    "boom": "synth {ring} brownnoise vol 0.5 lowpass {partial} gain -n -1" + DECAY,
}


class Sound:
    def __init__(self, words, suffix, origin):
        self.origin = origin
        settings = SOUND_DEFAULTS | _numbers(words, SOUND_DEFAULTS, origin)
        if settings["peak"] > LOUDEST_PEAK:
            raise BakeError(origin, f"a peak above {LOUDEST_PEAK:g} dB clips once encoded")
        layers = [list(group) for joins, group in itertools.groupby(words, "&".__eq__) if not joins]
        notes = [note for layer in layers for note in _notes(layer, origin)]
        if not notes:
            raise BakeError(origin, "the recipe has no notes")
        mixing = ["--combine", "mix"] if len(notes) > 1 else []
        output = ["--type", suffix[1:], "-"]
        self._command = ["sox", "-R", *mixing, *notes, *output, *_mastering(settings)]
        self.key = digest(CODE, self._command)

    def bake(self):
        return cached(self.key, lambda: run_tool(self._command, self.origin))


def _mastering(settings):
    effects = []
    if settings["reverb"]:
        effects += ["pad", 0, REVERB_TAIL, "reverb", settings["reverb"], *_fade_out(REVERB_TAIL)]
    if length := settings["length"]:
        effects += ["pad", 0, length, "trim", 0, length, *_fade_out(min(REVERB_TAIL, length / 4))]
    return [str(word) for word in [*effects, "gain", "-n", settings["peak"]]]


def _fade_out(seconds):
    """Piped sound has no known length, so its end is faded as a beginning."""
    return ["reverse", "fade", seconds, "reverse"]


def _notes(words, origin):
    """One sox input for each note of a layer."""
    plain, given = split_settings(words)
    if not plain or plain[0] not in VOICES:
        raise BakeError(origin, f"a layer starts with one of: {' '.join(VOICES)}")
    for name in given.keys() - LAYER_DEFAULTS.keys() - SOUND_DEFAULTS.keys():
        raise BakeError(origin, f"unknown setting '{name}'")
    voice, *beats = plain
    layer = LAYER_DEFAULTS | _numbers(words, LAYER_DEFAULTS, origin)
    for index, beat in enumerate(beats * int(layer["times"])):
        start = layer["at"] + index * layer["step"]
        for note in beat.split("+") if beat != REST else []:
            effects = _synthesis(voice, note, layer["ring"], origin)
            yield f"|sox -R -V1 -r {RATE} -n -c 1 -p {effects} gain {layer['gain'] - 12} pad {start:.4f}"


def _synthesis(voice, note, ring, origin):
    first, _, last = note.partition(">")
    hz = _frequency(first, origin)
    return VOICES[voice].format(
        hz=hz,
        to=_frequency(last or first, origin),
        octave=hz * 2,
        partial=hz * 4,
        ring=ring,
        release=round(ring * 0.9, 4),
        third=round(ring * 0.33, 4),
        two_thirds=round(ring * 0.66, 4),
    )


def _frequency(note, origin):
    if not (match := NOTE.fullmatch(note)):
        raise BakeError(origin, f"'{note}' is not a note such as C5 or F#4")
    letter, sharp, octave = match.groups()
    semitones = SEMITONES_FROM_A[letter] + len(sharp) + 12 * (int(octave) - 4)
    return round(440 * 2 ** (semitones / 12), 2)


def _numbers(words, wanted, origin):
    _, settings = split_settings(words)
    try:
        return {name: float(text) for name, text in settings.items() if name in wanted}
    except ValueError as error:
        raise BakeError(origin, error) from None
