#!/usr/bin/env python3
"""Writes the game's sounds into assets/Resources/Sounds/ (mono, 22050 Hz, 16-bit).

Every sound is synthesised here from sines, soft square waves and filtered noise, so the output is
the same on every machine. Effects are short, with soft attacks and no energy above a few kHz, so
they stay pleasant when many play at once. "Music" is a seamless loop: notes that ring past its
end are wrapped round to its start. Run it again after changing a recipe and commit the WAVs.
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources", "Sounds")


class Noise:
    """A small linear congruential generator, so that noise is reproducible."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def envelope(t, length, attack=0.005, power=2.0):
    if t < attack:
        return t / attack
    return max(0.0, 1.0 - (t - attack) / (length - attack)) ** power


def lowpass(samples, cutoff):
    """One-pole low-pass filter: takes the edge off noise and clicks."""
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def soft_square(phase, harmonics=4):
    """A square wave built from its first odd harmonics: warm, not buzzing."""
    return sum(math.sin((2 * k + 1) * phase) / (2 * k + 1) for k in range(harmonics)) * 0.9


def sweep(length, freq_from, freq_to, gain, power=2.0, attack=0.004, shape=math.sin):
    out, phase = [], 0.0
    frames = int(length * RATE)
    for i in range(frames):
        t = i / RATE
        freq = freq_from * (freq_to / freq_from) ** (t / length)
        phase += 2 * math.pi * freq / RATE
        out.append(gain * envelope(t, length, attack=attack, power=power) * shape(phase))
    return out


def burst(length, gain, seed, cutoff, power=3.0, attack=0.002):
    noise = Noise(seed)
    frames = int(length * RATE)
    raw = [noise.next() for _ in range(frames)]
    return [gain * envelope(i / RATE, length, attack=attack, power=power) * s
            for i, s in enumerate(lowpass(raw, cutoff))]


def mix(*layers):
    out = [0.0] * max(len(layer) for layer in layers)
    for layer in layers:
        for i, s in enumerate(layer):
            out[i] += s
    return out


def arpeggio(freqs, step, tail, gain, shape=math.sin, power=2.5):
    """Notes every `step` seconds, each ringing for `tail` seconds over the ones before."""
    out = [0.0] * int((step * (len(freqs) - 1) + tail) * RATE + 1)
    for n, freq in enumerate(freqs):
        note = sweep(tail, freq, freq, gain, power=power, attack=0.006, shape=shape)
        start = int(n * step * RATE)
        for i, s in enumerate(note):
            out[start + i] += s
    return out


NOTE = {name: 440.0 * 2 ** ((i - 9) / 12) for i, name in enumerate(
    ["C4", "C#4", "D4", "D#4", "E4", "F4", "F#4", "G4", "G#4", "A4", "A#4", "B4"])}


def note(name):
    """"A4", "E3", "C5": the frequency of a note of the equal-tempered scale."""
    base, octave = name[:-1], int(name[-1])
    return NOTE[base + "4"] * 2 ** (octave - 4)


def music():
    """Eight seconds at 120 beats per minute: bass, chords and a little lead, looping seamlessly."""
    beat = 0.5
    length = 16 * beat
    frames = int(length * RATE)
    out = [0.0] * frames

    def put(start, samples):
        base = int(start * RATE)
        for i, s in enumerate(samples):
            out[(base + i) % frames] += s

    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C3", "E3", "G3", "C4"], ["G3", "B3", "D4"]]
    bass = ["A2", "F2", "C2", "G2"]
    for bar, (chord, root) in enumerate(zip(chords, bass)):
        bar_start = bar * 4 * beat
        for b in range(4):
            put(bar_start + b * beat, sweep(beat * 0.9, note(root), note(root), 0.22, power=1.5,
                                            attack=0.01, shape=lambda p: soft_square(p, 3)))
        for b in (0, 2):
            for tone_name in chord:
                put(bar_start + b * beat, sweep(beat * 2.2, note(tone_name), note(tone_name), 0.05,
                                                power=1.2, attack=0.04))
        # a soft tick on the off-beats keeps the pulse without a harsh hat
        for b in range(4):
            put(bar_start + (b + 0.5) * beat, burst(0.05, 0.05, 31 + bar * 4 + b, 3000, power=4.0))
    lead = ["E5", None, "C5", "D5", "E5", None, "A4", None, "F5", "E5", "C5", None, "D5", "C5", "B4", None]
    for i, name in enumerate(lead):
        if name:
            put(i * beat, sweep(beat * 0.8, note(name), note(name), 0.07, power=2.0, attack=0.01, shape=lambda p: soft_square(p, 2)))
    # filtered over two laps so that the filter's state at the start is the one at the end
    return lowpass(out + out, 5000)[frames:]


SOUNDS = {
    # a soft, short tick
    "Click": lambda: mix(sweep(0.06, 1400, 900, 0.35, power=3.0, attack=0.002),
                         burst(0.02, 0.08, 7, 4000)),
    # a muffled pop with a low thump
    "Shot": lambda: mix(sweep(0.14, 180, 60, 0.45, power=2.5), burst(0.1, 0.25, 11, 1800)),
    # a dull knock
    "EnemyHit": lambda: mix(sweep(0.09, 420, 260, 0.3, power=3.0), burst(0.06, 0.15, 23, 2200)),
    # a falling "bloop" and a puff
    "EnemyDie": lambda: mix(sweep(0.32, 620, 140, 0.4, power=1.6, shape=lambda p: soft_square(p, 2)),
                            burst(0.25, 0.12, 29, 1200, power=2.0)),
    "Upgrade_Successful": lambda: arpeggio([note("C5"), note("E5"), note("G5"), note("C6")], 0.07, 0.3, 0.22),
    "Win": lambda: arpeggio([note("C5"), note("E5"), note("G5"), note("C6"), note("G5"), note("C6")],
                            0.13, 0.6, 0.2, shape=lambda p: soft_square(p, 3)),
    "Lose": lambda: arpeggio([note("G4"), note("F4"), note("D#4"), note("D4")], 0.22, 0.55, 0.22,
                             shape=lambda p: soft_square(p, 2), power=1.8),
    "Music": music,
}


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.89 / peak)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples)
        out.writeframes(data)
    return path, len(samples) / RATE


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, recipe in SOUNDS.items():
        path, seconds = write(name, recipe())
        print(f"{os.path.relpath(path)}: {seconds:.2f} s")


if __name__ == "__main__":
    main()
