"""Mix buffers: notes are added at a sample position, on a line or around a circle."""

import math


class Mix:
    """A stereo buffer of a fixed length. A periodic mix wraps what rings past its end round
    to its start, so the last sample flows into the first and the loop has no seam."""

    def __init__(self, count, periodic):
        self.count = count
        self.periodic = periodic
        self.left = [0.0] * count
        self.right = [0.0] * count

    def add(self, signal, start, gain=1.0, pan=0.0):
        """Adds a mono signal at sample `start`; pan -1 is left, 1 right (constant power)."""
        angle = (pan + 1) * math.pi / 4
        gl, gr = gain * math.cos(angle) * math.sqrt(2), gain * math.sin(angle) * math.sqrt(2)
        for i, s in enumerate(signal):
            j = start + i
            if j >= self.count:
                if not self.periodic:
                    return
                j %= self.count
            self.left[j] += gl * s
            self.right[j] += gr * s

    def peak(self):
        return max(max(map(abs, self.left)), max(map(abs, self.right)), 1e-9)

    def normalised(self, target):
        """Scales the mix so its highest sample is `target` (0..1)."""
        scale = target / self.peak()
        self.left = [s * scale for s in self.left]
        self.right = [s * scale for s in self.right]
        return self


def overlay(*parts):
    """Sums (signal, gain) pairs of any lengths into one signal as long as the longest."""
    out = [0.0] * max(len(signal) for signal, _ in parts)
    for signal, gain in parts:
        for i, s in enumerate(signal):
            out[i] += gain * s
    return out
