#!/usr/bin/env python3
"""Writes the game's sound effects into assets/Resources/Sounds/ (mono, 22050 Hz, 16-bit).

Every sound is synthesised here from sines, sweeps and noise, so the output is the same on every
machine. Run it again after changing a recipe and commit the WAVs it writes.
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


def render(length, voice):
    frames = int(length * RATE)
    return [voice(i / RATE, length) for i in range(frames)]


def tone(freq_from, freq_to, gain=0.6, power=2.0):
    phase = [0.0]

    def voice(t, length):
        freq = freq_from + (freq_to - freq_from) * (t / length)
        phase[0] += 2 * math.pi * freq / RATE
        return gain * envelope(t, length, power=power) * math.sin(phase[0])

    return voice


def noisy(freq, noise_gain, seed, tone_gain=0.4, power=3.0):
    noise = Noise(seed)

    def voice(t, length):
        body = tone_gain * math.sin(2 * math.pi * freq * t)
        return envelope(t, length, attack=0.002, power=power) * (body + noise_gain * noise.next())

    return voice


def notes(freqs, gain=0.5):
    def voice(t, length):
        step = length / len(freqs)
        index = min(len(freqs) - 1, int(t / step))
        local = t - index * step
        return gain * envelope(local, step, power=1.5) * math.sin(2 * math.pi * freqs[index] * t)

    return voice


SOUNDS = {
    "Click": (0.05, noisy(1800, 0.3, 7, tone_gain=0.5, power=4.0)),
    "Shot": (0.2, noisy(140, 0.55, 11, tone_gain=0.35)),
    "EnemyHit": (0.12, noisy(320, 0.35, 23, tone_gain=0.45)),
    "EnemyDie": (0.35, tone(520, 110, gain=0.55, power=1.5)),
    "Upgrade_Successful": (0.3, notes([523.25, 659.25, 783.99])),
    "Win": (0.45, notes([523.25, 659.25, 783.99, 1046.5])),
    "Lose": (0.45, notes([392.0, 349.23, 311.13, 261.63])),
}


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        out.writeframes(data)
    return path


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (length, voice) in SOUNDS.items():
        path = write(name, render(length, voice))
        print(f"{os.path.relpath(path)}: {length:.2f} s")


if __name__ == "__main__":
    main()
