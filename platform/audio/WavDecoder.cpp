// WAVE decoding through libsndfile, reading from memory, with the RIFF checks it leaves out.
#include "platform/audio/WavDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "platform/fs/DataFile.h"

namespace tamrix {
namespace {

// Larger files are refused rather than read: they would not fit a game's sound in memory.
constexpr std::uintmax_t WAV_MAX_FILE_BYTES = 256u * 1024u * 1024u;
constexpr sf_count_t WAV_READ_FRAMES = 4096;
// Decoded float bytes per file byte beyond which a stated length is not trusted for sizing
// (4-bit ADPCM gives 8).
constexpr double WAV_MAX_EXPANSION = 16.0;

std::uint32_t ReadLittle32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// What the chunk list says about the data that libsndfile does not check for us.
struct ChunkFacts {
    bool isWave = false;
    bool hasData = false;
    bool dataTruncated = false;
    bool hasFact = false;
    std::uint32_t factFrames = 0;
    std::uint32_t samplesPerBlock = 0;  // of block-coded formats; 0 when the format gives none
};

std::uint16_t ReadLittle16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

ChunkFacts ScanChunks(const std::uint8_t* data, std::size_t size) {
    ChunkFacts facts;
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return facts;
    facts.isWave = true;
    std::size_t offset = 12;
    while (size - offset >= 8) {
        const std::uint8_t* header = data + offset;
        const std::uint32_t chunkSize = ReadLittle32(header + 4);
        const std::size_t available = size - offset - 8;
        if (std::memcmp(header, "data", 4) == 0 && !facts.hasData) {
            facts.hasData = true;
            facts.dataTruncated = chunkSize > available;
        } else if (std::memcmp(header, "fmt ", 4) == 0 && chunkSize >= 20 && available >= 20) {
            // A compressed format's extension starts with its samples per block.
            const std::uint16_t formatTag = ReadLittle16(header + 8);
            if (formatTag != 1 && formatTag != 3 && formatTag != 0xFFFE) facts.samplesPerBlock = ReadLittle16(header + 26);
        } else if (std::memcmp(header, "fact", 4) == 0 && !facts.hasFact && chunkSize >= 4 && available >= 4) {
            facts.hasFact = true;
            facts.factFrames = ReadLittle32(header + 8);
        }
        const std::uint64_t next = static_cast<std::uint64_t>(chunkSize) + (chunkSize & 1u);
        if (next > available) break;
        offset += 8 + static_cast<std::size_t>(next);
    }
    return facts;
}

// libsndfile's virtual I/O over a read-only block of memory.
struct MemoryStream {
    const std::uint8_t* data;
    sf_count_t size;
    sf_count_t position;
};

sf_count_t StreamLength(void* user) { return static_cast<MemoryStream*>(user)->size; }

sf_count_t StreamSeek(sf_count_t offset, int whence, void* user) {
    auto* stream = static_cast<MemoryStream*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = stream->position;
    if (whence == SEEK_END) base = stream->size;
    if (offset < -base || offset > std::numeric_limits<sf_count_t>::max() - base) return -1;
    stream->position = base + offset;
    return stream->position;
}

sf_count_t StreamRead(void* destination, sf_count_t count, void* user) {
    auto* stream = static_cast<MemoryStream*>(user);
    if (count <= 0 || stream->position >= stream->size) return 0;
    const sf_count_t length = std::min(count, stream->size - stream->position);
    std::memcpy(destination, stream->data + stream->position, static_cast<std::size_t>(length));
    stream->position += length;
    return length;
}

sf_count_t StreamWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t StreamTell(void* user) { return static_cast<MemoryStream*>(user)->position; }

bool IsSampleEncoding(int subtype) {
    switch (subtype) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16:
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE:
        case SF_FORMAT_ULAW:
        case SF_FORMAT_ALAW:
            return true;
        default:
            return false;
    }
}

std::string EncodingName(int subtype) {
    SF_FORMAT_INFO info{};
    info.format = subtype;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) == 0 && info.name) return info.name;
    char code[32];
    std::snprintf(code, sizeof code, "encoding 0x%04x", subtype);
    return code;
}

WavResult Failure(std::string reason) {
    WavResult result;
    result.error = std::move(reason);
    return result;
}

class SoundFile {
public:
    SoundFile(MemoryStream& stream, SF_INFO& info) {
        SF_VIRTUAL_IO io{StreamLength, StreamSeek, StreamRead, StreamWrite, StreamTell};
        file = sf_open_virtual(&io, SFM_READ, &info, &stream);
    }
    ~SoundFile() {
        if (file) sf_close(file);
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    SNDFILE* get() const { return file; }

private:
    SNDFILE* file = nullptr;
};

WavResult Decode(const std::uint8_t* data, std::size_t size) {
    const ChunkFacts facts = ScanChunks(data, size);
    if (!facts.isWave) return Failure("not a RIFF WAVE file");
    if (!facts.hasData) return Failure("no data chunk");
    if (facts.dataTruncated) return Failure("data chunk runs past the end of the file");

    MemoryStream stream{data, static_cast<sf_count_t>(size), 0};
    SF_INFO info{};
    SoundFile file(stream, info);
    if (!file.get()) return Failure(sf_strerror(nullptr));
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) return Failure("not a RIFF WAVE file");
    if (info.channels < 1 || info.samplerate < 1) return Failure("no channels or no sample rate");

    const int subtype = info.format & SF_FORMAT_SUBMASK;
    sf_count_t limit = info.frames > 0 ? info.frames : std::numeric_limits<sf_count_t>::max();
    // Block-coded data fills its last block; the "fact" chunk says where the sound ends. Only a
    // cut within that last block is believed: some writers state a count that is far off.
    if (!IsSampleEncoding(subtype) && facts.hasFact && facts.factFrames > 0 && facts.factFrames < limit &&
        info.frames - facts.factFrames < facts.samplesPerBlock) {
        limit = facts.factFrames;
    }

    WavResult result;
    DecodedWav& wav = result.wav;
    wav.encoding = EncodingName(subtype);
    wav.channels = info.channels;
    wav.sampleRate = info.samplerate;
    const auto channels = static_cast<std::size_t>(info.channels);
    // Room for the stated length at once, when the data could hold it; otherwise it grows.
    if (static_cast<double>(limit) * static_cast<double>(channels) * sizeof(float) <=
        WAV_MAX_EXPANSION * static_cast<double>(size)) {
        wav.samples.reserve(static_cast<std::size_t>(limit) * channels);
    }
    sf_count_t total = 0;
    while (total < limit) {
        const sf_count_t wanted = std::min(WAV_READ_FRAMES, limit - total);
        const std::size_t offset = static_cast<std::size_t>(total) * channels;
        wav.samples.resize(offset + static_cast<std::size_t>(wanted) * channels);
        const sf_count_t got = sf_readf_float(file.get(), wav.samples.data() + offset, wanted);
        if (got <= 0) break;
        total += got;
    }
    wav.samples.resize(static_cast<std::size_t>(total) * channels);
    if (total == 0) return Failure("no sample frames");
    // Float files may hold anything; the mixer gets finite samples within full scale.
    for (float& sample : wav.samples) sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    wav.frames = total;
    result.ok = true;
    return result;
}

}  // namespace

WavResult DecodeWav(const std::uint8_t* data, std::size_t size) {
    try {
        return Decode(data, size);
    } catch (const std::bad_alloc&) {
        return Failure("too large to decode");
    }
}

WavResult DecodeWavFile(const std::filesystem::path& path) {
    // Only regular files are data: a folder, a FIFO or a device is refused at once.
    const std::unique_ptr<DataFile> file = DataFile::Open(path.string());
    if (!file) return Failure("not a file that can be read");
    if (file->Size() > WAV_MAX_FILE_BYTES) return Failure("file too large");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Size()));
    if (file->ReadAt(0, bytes) != bytes.size()) return Failure("cannot read the file");
    return DecodeWav(bytes.data(), bytes.size());
}

}  // namespace tamrix
