// Records: comparing results, and their file.
#include "replay/PlayerRecords.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "replay/internal/ByteStream.h"
#include "replay/internal/Crc32.h"

namespace tamrix {
namespace {

// Decides which finished games change the player's records and turns those records into file bytes
// and back. TakeResult applies one result in memory, MergeRecords combines two sets, and
// EncodeRecords and DecodeRecords are the two directions of the file format. Decoding checks
// magic, version and, from version 2 on, the CRC before DecodeFields reads the fields in the order
// EncodeRecords wrote them. One bad field rejects the whole file, so a caller never gets partly
// read records.
constexpr std::string_view RECORDS_MAGIC = "TMXB";
constexpr std::uint16_t RECORDS_VERSION = 3;
constexpr std::uint16_t RECORDS_VERSION_WITHOUT_SPLITS = 2;
constexpr std::uint16_t RECORDS_VERSION_WITHOUT_CRC = 1;
constexpr std::uint16_t RECORDS_HAVE_WIN = 1;
constexpr std::uint16_t RECORDS_HAVE_SPLITS = 2;
constexpr std::int32_t LEVEL_JEWELS = 200;
constexpr std::int32_t WIN_JEWELS = 150;
constexpr float LONGEST_GAME = 480.0f;

bool Valid(const BestWin& win) {
    // A NaN fails each of these comparisons, so a damaged float is refused along with values out
    // of range.
    return win.seconds > 0.0f && win.seconds <= LONGEST_GAME && win.jewels >= WIN_JEWELS &&
           win.jewels <= LEVEL_JEWELS && win.timeLeft >= 0.0f && win.timeLeft <= LONGEST_GAME;
}

bool Valid(const Splits& splits) {
    float before = 0.0f;
    for (const float seconds : splits) {
        // The test is written as a negated whole so that NaN is refused too. Equal neighbours
        // pass, since one frame can reach two of the jewel counts.
        if (!(seconds > 0.0f && seconds <= LONGEST_GAME && seconds >= before)) return false;
        before = seconds;
    }
    return true;
}

// The fields after the version: flags, most jewels, the best win and its splits.
std::optional<PlayerRecords> DecodeFields(ByteReader& in, std::uint16_t version) {
    // Splits exist only in version 3, so bit 1 set in an older file makes it malformed.
    const int known = version == RECORDS_VERSION ? RECORDS_HAVE_WIN | RECORDS_HAVE_SPLITS : RECORDS_HAVE_WIN;
    std::uint16_t flags = 0;
    std::uint32_t most = 0;
    if (!in.U16(flags) || (flags & ~known) != 0 || !in.U32(most) || most > LEVEL_JEWELS) return std::nullopt;
    if ((flags & RECORDS_HAVE_SPLITS) && !(flags & RECORDS_HAVE_WIN)) return std::nullopt;
    PlayerRecords records;
    records.mostJewels = static_cast<std::int32_t>(most);
    if (flags & RECORDS_HAVE_WIN) {
        BestWin win;
        std::uint32_t jewels = 0;
        if (!in.F32(win.seconds) || !in.U32(jewels) || !in.F32(win.timeLeft)) return std::nullopt;
        // Capped at 201 before the cast: 4294967295 becomes 201, which Valid refuses, instead of
        // wrapping to a negative count.
        win.jewels = static_cast<std::int32_t>(std::min<std::uint32_t>(jewels, LEVEL_JEWELS + 1));
        if (!Valid(win)) return std::nullopt;
        if (flags & RECORDS_HAVE_SPLITS) {
            Splits splits{};
            for (float& seconds : splits) {
                if (!in.F32(seconds)) return std::nullopt;
            }
            if (!Valid(splits)) return std::nullopt;
            win.splits = splits;
        }
        records.bestWin = win;
    }
    // Leftover bytes mean the flags and the length disagree, so the file is refused.
    if (in.Remaining() != 0) return std::nullopt;
    return records;
}

}  // namespace

float WinSeconds(float timeLeft, float startTime) { return startTime - timeLeft; }

RecordNews TakeResult(PlayerRecords& records, const GameResult& result, float startTime) {
    RecordNews news;
    if (result.won) {
        const BestWin win{WinSeconds(result.timeLeft, startTime), result.jewels, result.timeLeft, result.splits};
        // Strictly faster: an equal time keeps the older win and its splits.
        if (!records.bestWin || win.seconds < records.bestWin->seconds) {
            records.bestWin = win;
            news.newBestWin = true;
        }
    } else if (result.jewels > records.mostJewels) {
        records.mostJewels = std::min(result.jewels, LEVEL_JEWELS);
        // Beating the most jewels is news only while the player has never won.
        news.newMostJewels = !records.bestWin;
    }
    return news;
}

PlayerRecords MergeRecords(const PlayerRecords& a, const PlayerRecords& b) {
    PlayerRecords merged;
    merged.mostJewels = std::max(a.mostJewels, b.mostJewels);
    // The condition groups as (no win in b, or a at least as fast) ? a : b. A tie keeps a's win,
    // and with no win on either side the result has none.
    merged.bestWin = !b.bestWin || (a.bestWin && a.bestWin->seconds <= b.bestWin->seconds) ? a.bestWin : b.bestWin;
    return merged;
}

std::vector<std::uint8_t> EncodeRecords(const PlayerRecords& records) {
    ByteWriter out;
    out.Text(RECORDS_MAGIC);
    out.U16(RECORDS_VERSION);
    // Splits that DecodeFields would refuse are left out, because writing them would make the
    // whole file unreadable.
    const bool splits = records.bestWin && records.bestWin->splits && Valid(*records.bestWin->splits);
    out.U16(static_cast<std::uint16_t>((records.bestWin ? RECORDS_HAVE_WIN : 0) | (splits ? RECORDS_HAVE_SPLITS : 0)));
    out.U32(static_cast<std::uint32_t>(std::clamp(records.mostJewels, 0, LEVEL_JEWELS)));
    if (records.bestWin) {
        out.F32(records.bestWin->seconds);
        out.U32(static_cast<std::uint32_t>(records.bestWin->jewels));
        out.F32(records.bestWin->timeLeft);
        if (splits) {
            for (const float seconds : *records.bestWin->splits) out.F32(seconds);
        }
    }
    // Has to come last, as the sum covers everything written so far.
    out.U32(Crc32(out.bytes));
    return std::move(out.bytes);
}

std::optional<PlayerRecords> DecodeRecords(std::span<const std::uint8_t> bytes) {
    ByteReader header(bytes);
    std::uint16_t version = 0;
    if (!header.Expect(RECORDS_MAGIC) || !header.U16(version)) return std::nullopt;
    // Without a CRC to strip, the fields run to the end of the bytes, and header already stands
    // just past the version.
    if (version == RECORDS_VERSION_WITHOUT_CRC) return DecodeFields(header, version);
    if (version != RECORDS_VERSION && version != RECORDS_VERSION_WITHOUT_SPLITS) return std::nullopt;
    const std::optional<std::span<const std::uint8_t>> checked = CheckedPart(bytes);
    if (!checked) return std::nullopt;
    ByteReader in(*checked);
    // Skips the 4 magic and 2 version bytes already checked above.
    in.Take(RECORDS_MAGIC.size() + sizeof version);
    return DecodeFields(in, version);
}

bool IsNewerRecordsFile(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::uint16_t version = 0;
    // Requiring room for the CRC after the version keeps a very short file from having its header
    // counted as its checksum.
    return in.Expect(RECORDS_MAGIC) && in.U16(version) && version > RECORDS_VERSION &&
           in.Remaining() >= CRC_BYTES && CheckedPart(bytes).has_value();
}

}  // namespace tamrix
