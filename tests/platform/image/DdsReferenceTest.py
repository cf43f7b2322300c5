#!/usr/bin/python3
# The DDS decoder against independent decoders: files in every supported format, written by
# ImageMagick or as hand-made bytes laid out as the DDS documentation describes, decoded by
# `inspect image --png` and compared with what Pillow or ImageMagick make of the same file.
# Formats neither of them reads are compared with values worked out here from the
# documented bit layout. Usage: DdsReferenceTest.py INSPECT WORKDIR
import io, os, random, struct, subprocess, sys
from PIL import Image

DDPF_ALPHAPIXELS, DDPF_ALPHA, DDPF_FOURCC, DDPF_RGB, DDPF_LUMINANCE = 0x1, 0x2, 0x4, 0x40, 0x20000
W, H = 5, 3  # sides that are not multiples of 4 exercise partial blocks


def dds(width, height, pixel_format, data, caps2=0, depth=0, dx10=b""):
    header = struct.pack("<4s7I44s", b"DDS ", 124, 0x100F | (0x800000 if depth else 0), height, width, 0, depth, 1,
                         b"\0" * 44)
    return header + pixel_format + struct.pack("<5I", 0x1000, caps2, 0, 0, 0) + dx10 + data


def masks(flags, bits, r, g, b, a):
    return struct.pack("<II4s5I", 32, flags, b"\0" * 4, bits, r, g, b, a)


def fourcc(code):
    return struct.pack("<II4s5I", 32, DDPF_FOURCC, code, 0, 0, 0, 0, 0)


def channel(value, mask):
    """A channel by its mask, to 8 bits: wider channels keep their top bits, narrower ones scale."""
    if mask == 0:
        return None
    shift = (mask & -mask).bit_length() - 1
    bits = bin(mask).count("1")
    v = (value & mask) >> shift
    return v >> (bits - 8) if bits >= 8 else round(v * 255 / ((1 << bits) - 1))


# name: (flags, bits, r, g, b, a, luminance, reference decoder)
PLAIN = {
    "A8R8G8B8": (DDPF_RGB | DDPF_ALPHAPIXELS, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, False, "pillow"),
    "X8R8G8B8": (DDPF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 0, False, "imagemagick"),
    "A8B8G8R8": (DDPF_RGB | DDPF_ALPHAPIXELS, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, False, "pillow"),
    "X8B8G8R8": (DDPF_RGB, 32, 0xFF, 0xFF00, 0xFF0000, 0, False, "layout"),
    "R8G8B8": (DDPF_RGB, 24, 0xFF0000, 0xFF00, 0xFF, 0, False, "pillow"),
    "R5G6B5": (DDPF_RGB, 16, 0xF800, 0x7E0, 0x1F, 0, False, "imagemagick"),
    "X1R5G5B5": (DDPF_RGB, 16, 0x7C00, 0x3E0, 0x1F, 0, False, "layout"),
    "A1R5G5B5": (DDPF_RGB | DDPF_ALPHAPIXELS, 16, 0x7C00, 0x3E0, 0x1F, 0x8000, False, "imagemagick"),
    "A4R4G4B4": (DDPF_RGB | DDPF_ALPHAPIXELS, 16, 0xF00, 0xF0, 0xF, 0xF000, False, "imagemagick"),
    "X4R4G4B4": (DDPF_RGB, 16, 0xF00, 0xF0, 0xF, 0, False, "layout"),
    "A2R10G10B10": (DDPF_RGB | DDPF_ALPHAPIXELS, 32, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000, False, "layout"),
    "A2B10G10R10": (DDPF_RGB | DDPF_ALPHAPIXELS, 32, 0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000, False, "layout"),
    "A8": (DDPF_ALPHA, 8, 0, 0, 0, 0xFF, False, "layout"),
    "L8": (DDPF_LUMINANCE, 8, 0xFF, 0, 0, 0, True, "pillow"),
    "A8L8": (DDPF_LUMINANCE | DDPF_ALPHAPIXELS, 16, 0xFF, 0, 0, 0xFF00, True, "pillow"),
    "A4L4": (DDPF_LUMINANCE | DDPF_ALPHAPIXELS, 8, 0xF, 0, 0, 0xF0, True, "layout"),
    "L16": (DDPF_LUMINANCE, 16, 0xFFFF, 0, 0, 0, True, "layout"),
}


def layout_pixels(form, data):
    flags, bits, r, g, b, a, luminance, _ = form
    step = bits // 8
    out = []
    for i in range(W * H):
        value = int.from_bytes(data[i * step:(i + 1) * step], "little")
        red = channel(value, r) or 0
        green, blue = (red, red) if luminance else (channel(value, g) or 0, channel(value, b) or 0)
        alpha = channel(value, a) if a else 255
        out.append((red, green, blue, alpha))
    return out


def pillow_pixels(path):
    return list(Image.open(path).convert("RGBA").getdata())


def imagemagick_pixels(path):
    raw = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def ours(inspect, path):
    png = path + ".png"
    run = subprocess.run([inspect, "image", path, "--png", png], capture_output=True, text=True)
    if run.returncode != 0:
        return None, run.stdout
    return list(Image.open(png).convert("RGBA").getdata()), run.stdout


def close(a, b):
    return len(a) == len(b) and all(abs(x - y) <= 1 for p, q in zip(a, b) for x, y in zip(p, q))


def main():
    inspect, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    rng = random.Random(16)
    failures = []

    def check(name, path, reference, expected_format, expected=None):
        got, text = ours(inspect, path)
        if expected is None:
            expected = pillow_pixels(path) if reference == "pillow" else imagemagick_pixels(path)
        if got is None or not close(got, expected):
            failures.append(f"{name}: ours {got} {reference} {expected} ({text.strip()})")
        elif f"pixel format: {expected_format}\n" not in text:
            failures.append(f"{name}: inspect does not name {expected_format}: {text}")

    for name, form in PLAIN.items():
        data = bytes(rng.randrange(256) for _ in range(W * H * form[1] // 8))
        path = os.path.join(work, name + ".dds")
        with open(path, "wb") as f:
            f.write(dds(W, H, masks(*form[:6]), data))
        reference = form[7]
        check(name, path, reference, name, layout_pixels(form, data) if reference == "layout" else None)

    # Block-compressed files written by ImageMagick from a noisy picture (it writes no DXT3),
    # read back by Pillow.
    picture = Image.frombytes("RGBA", (W, H), bytes(rng.randrange(256) for _ in range(W * H * 4)))
    source = os.path.join(work, "source.png")
    picture.save(source)
    for code in ("dxt1", "dxt5"):
        path = os.path.join(work, code + ".dds")
        subprocess.run(["convert", source, "-define", "dds:compression=" + code, "-define", "dds:mipmaps=0",
                        path], check=True)
        check(code, path, "pillow", code.upper())
    # Hand-made blocks of random bytes reach every palette and alpha mode, DXT1's
    # three-colour blocks with transparent black included.
    for code, block in ((b"DXT1", 8), (b"DXT3", 16), (b"DXT5", 16)):
        path = os.path.join(work, code.decode() + "-random.dds")
        with open(path, "wb") as f:
            f.write(dds(8, 8, fourcc(code), bytes(rng.randrange(256) for _ in range(4 * block))))
        check(code.decode(), path, "pillow", code.decode())

    # The same pixels behind a DX10 header (DXGI B8G8R8A8_UNORM and R8G8B8A8_UNORM), in a cube
    # map whose first face is wanted, and in a volume whose first slice is wanted.
    data = bytes(rng.randrange(256) for _ in range(W * H * 4))
    bgra = [(data[i + 2], data[i + 1], data[i], data[i + 3]) for i in range(0, len(data), 4)]
    rgba = [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]
    other = bytes(255 - x for x in data) * 5
    cases = {
        "dx10-bgra": (dds(W, H, fourcc(b"DX10"), data + other, dx10=struct.pack("<5I", 87, 3, 0, 1, 0)), bgra,
                      "A8R8G8B8"),
        "dx10-rgba": (dds(W, H, fourcc(b"DX10"), data, dx10=struct.pack("<5I", 28, 3, 0, 1, 0)), rgba, "A8B8G8R8"),
        "cube": (dds(W, H, masks(*PLAIN["A8R8G8B8"][:6]), data + other, caps2=0xFE00), bgra, "A8R8G8B8"),
        "volume": (dds(W, H, masks(*PLAIN["A8R8G8B8"][:6]), data + other, caps2=0x200000, depth=3), bgra,
                   "A8R8G8B8"),
    }
    for name, (file, expected, fmt) in cases.items():
        path = os.path.join(work, name + ".dds")
        with open(path, "wb") as f:
            f.write(file)
        check(name, path, "layout", fmt, expected)

    # Formats outside the list are refused with a reason that names them.
    refused = {"ati2": (dds(4, 4, fourcc(b"ATI2"), bytes(16)), "'ATI2'"),
               "a16b16g16r16": (dds(4, 4, fourcc(struct.pack("<I", 36)), bytes(128)), "D3DFORMAT 36"),
               "dx10-bc7": (dds(4, 4, fourcc(b"DX10"), bytes(16), dx10=struct.pack("<5I", 98, 3, 0, 1, 0)),
                            "DXGI 98")}
    for name, (file, reason) in refused.items():
        path = os.path.join(work, name + ".dds")
        with open(path, "wb") as f:
            f.write(file)
        got, text = ours(inspect, path)
        if got is not None or reason not in text or text.count("\n") != 1:
            failures.append(f"{name}: expected a one-line refusal naming {reason}, got {text!r}")

    for failure in failures:
        print(failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
