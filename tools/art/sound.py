"""Generated sounds (tones, chirps, sirens, noise) written as WAV or Ogg Vorbis, and voices spoken by
espeak-ng. Every sound is a list of samples in -1..1 at RATE; noise takes a fixed seed, so a second
run writes the same bytes."""
import math
import os
import random
import struct
import subprocess
import wave

RATE = 44100


def tone(frequency, seconds, volume=0.5, fade=0.01):
    return _shaped([math.sin(2 * math.pi * frequency * i / RATE) for i in range(int(seconds * RATE))], volume, fade)


def loop_tone(frequency, seconds=1.0, volume=0.5):
    """A sine for a looping sound: a whole number of cycles in a whole number of samples and no
    fades, so that its end meets its beginning without a click. The length is about seconds; the
    frequency moves to fit (not at all for a whole frequency over whole seconds)."""
    cycles = max(1, round(frequency * seconds))
    n = round(cycles * RATE / frequency)
    return [volume * math.sin(2 * math.pi * cycles * i / n) for i in range(n)]


def chirp(start, end, seconds, volume=0.5, fade=0.01):
    """A sine whose frequency glides linearly from start to end."""
    n = int(seconds * RATE)
    rate = (end - start) / seconds
    return _shaped([math.sin(2 * math.pi * (start * t + rate * t * t / 2)) for t in (i / RATE for i in range(n))],
                   volume, fade)


def siren(low, high, period, seconds, volume=0.5, fade=0.01):
    """A sine whose frequency swings between low and high once every period seconds."""
    out, phase = [], 0.0
    for i in range(int(seconds * RATE)):
        f = low + (high - low) * (0.5 - 0.5 * math.cos(2 * math.pi * i / RATE / period))
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase))
    return _shaped(out, volume, fade)


def noise(seconds, volume=0.3, seed=1, fade=0.01):
    """White noise from a fixed seed."""
    rng = random.Random(seed)
    return _shaped([rng.uniform(-1, 1) for _ in range(int(seconds * RATE))], volume, fade)


def mix(*sounds):
    n = max(len(s) for s in sounds)
    return [max(-1.0, min(1.0, sum(s[i] for s in sounds if i < len(s)))) for i in range(n)]


def _shaped(samples, volume, fade):
    """Scaled to volume, with short linear fades at both ends so the sound does not click."""
    k = max(1, int(fade * RATE))
    n = len(samples)
    return [v * volume * min(1.0, i / k, (n - 1 - i) / k) for i, v in enumerate(samples)]


def write_wav(path, samples):
    """16-bit mono PCM."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", round(v * 32767)) for v in samples))


def write_ogg(path, samples, quality=4):
    """Ogg Vorbis through oggenc (vorbis-tools) with a fixed stream serial number."""
    temporary = path + ".wav"
    write_wav(temporary, samples)
    try:
        subprocess.run(["oggenc", "--quiet", "--serial", "1", "--quality", str(quality), "--discard-comments",
                        "-o", path, temporary], check=True)
    finally:
        os.remove(temporary)


def speak(path, words, voice="en", speed=150):
    """A voice from espeak-ng, written as WAV. Run by hand and commit the file: the build never needs
    espeak-ng (apt-get install espeak-ng). Voices: "en", "en-gb", "yue" (Cantonese), "cmn" (Mandarin)."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-w", path, words], check=True)
