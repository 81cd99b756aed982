"""Plays a recipe, such as `pluck step=0.1 C5 E5 - G5+C6 & boom C2`, into a file with sox."""
import array
import itertools
import re

from . import gapless
from .cache import cached, code_digest, digest
from .errors import BakeError, run_tool
from .table import split_settings

CODE = digest(code_digest(__file__), code_digest(gapless.__file__))
RATE = 44100
REST = "-"
NOTE = re.compile(r"([A-G])(#?)(\d)")
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# Seconds, but for `gain`, the layer's decibels against the others.
LAYER_DEFAULTS = {"step": 0.09, "ring": 0.5, "at": 0.0, "gain": 0.0, "times": 1.0}
# `peak` is in decibels, `reverb` in percent. A `loop` of so many seconds wraps round: what rings
# past its end sounds again at its start. Without one, the last note rings out.
SOUND_DEFAULTS = {"peak": -9.0, "reverb": 0.0, "loop": 0.0}
LOUDEST_PEAK = -3.0
REVERB_TAIL = 0.4
# Below this, against the peak, the end of a cue is silence and is cut away.
SILENCE = 10 ** (-60 / 20)
FADE = 0.005
# Hertz: slower than this is an offset, not sound.
STEADY = 20
SAMPLES = ["--type", "f32", "--rate", str(RATE), "--channels", "1"]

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
        if settings["loop"] < 0:
            raise BakeError(origin, "a loop lasts a positive number of seconds")
        layers = [list(group) for joins, group in itertools.groupby(words, "&".__eq__) if not joins]
        notes = [note for layer in layers for note in _notes(layer, origin)]
        if not notes:
            raise BakeError(origin, "the recipe has no notes")
        mixing = ["--combine", "mix"] if len(notes) > 1 else []
        self._playing = ["sox", "-R", *mixing, *notes, *SAMPLES, "-", *_mastering(settings)]
        normalising = ["gain", "-n", str(settings["peak"])]
        self._encoding = ["sox", "-R", *SAMPLES, "-", "--type", suffix[1:], "-", *normalising]
        self._loop = settings["loop"]
        self._tagged = suffix == ".mp3"
        self.key = digest(CODE, self._playing, self._encoding, self._loop)

    def bake(self):
        return cached(self.key, self._bake)

    def _bake(self):
        samples = array.array("f", run_tool(self._playing, self.origin))
        samples = _wrapped(samples, self._loop) if self._loop else _ended(samples)
        encoded = run_tool(self._encoding, self.origin, input=samples.tobytes())
        return gapless.tagged(encoded, len(samples), self.origin) if self._tagged else encoded


def _mastering(settings):
    effects = []
    if settings["reverb"]:
        effects += ["pad", 0, REVERB_TAIL, "reverb", settings["reverb"], *_fade_out(REVERB_TAIL)]
    return [str(word) for word in [*effects, "highpass", STEADY]]


def _wrapped(samples, seconds):
    """One turn of a loop, into whose start its overhang is mixed, so that it joins seamlessly."""
    period = round(seconds * RATE)
    turn = samples[:period] + array.array("f", bytes(4 * max(0, period - len(samples))))
    for start in range(period, len(samples), period):
        for index, sample in enumerate(samples[start : start + period]):
            turn[index] += sample
    return turn


def _ended(samples):
    """Without the silence at its end, and brought down to nothing over the last few samples."""
    quiet = max(map(abs, samples), default=0) * SILENCE
    end = next((index + 1 for index in reversed(range(len(samples))) if abs(samples[index]) > quiet), 0)
    del samples[end:]
    fade = min(end, round(FADE * RATE))
    for step in range(fade):
        samples[end - 1 - step] *= step / fade
    return samples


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
