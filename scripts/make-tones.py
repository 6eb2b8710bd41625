#!/usr/bin/env python3
"""Writes the client's own ring tones (res/ring/*.wav, workdir/ring/Ring.wav): short sine chimes, 16 kHz mono 16-bit."""
import math, struct, sys, wave

def chime(path, notes, rate=16000):
    frames = bytearray()
    for freq, ms in notes:
        n = int(rate * ms / 1000)
        for i in range(n):
            env = min(1.0, i / (rate * 0.01)) * math.exp(-3.0 * i / n)
            v = int(12000 * env * math.sin(2 * math.pi * freq * i / rate))
            frames += struct.pack('<h', v)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate); w.writeframes(bytes(frames))

if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else 'resources/appdir/res/ring'
    chime(out + '/Online.wav', [(880, 140), (1175, 220)])
    # New messages and group notices.
    chime(out + '/MsgArrived.wav', [(1046, 90), (1318, 160)])
    # The speaker test sound of the seed tree, copied into the data directory at start-up.
    seed = sys.argv[2] if len(sys.argv) > 2 else 'resources/appdir/workdir/ring'
    chime(seed + '/Ring.wav', [(660, 250), (880, 250), (660, 250), (880, 250)])
