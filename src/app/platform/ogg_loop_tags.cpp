// Rewrites the comment header of an Ogg Vorbis file. The header packets are
// paged anew; the stream's audio pages keep their bytes but move their page
// numbers by however many header pages were gained or lost, with fresh
// checksums. Pages of any other stream are copied as they are.
#include "ogg_loop_tags.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace plat {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes before the segment table, whose entry count is the last of them (offset 26).
constexpr std::size_t kPageHeader = 27;
constexpr std::uint8_t kContinued = 0x01;
constexpr std::uint8_t kFirstPage = 0x02;
// The granule of a page on which no packet ends.
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

// Where a page lies in the input and the header fields needed later; `size` covers header, segment
// table and body.
struct Page {
    std::size_t offset = 0, size = 0;
    std::uint32_t serial = 0, sequence = 0;
    std::uint64_t granule = 0;
};

std::uint32_t Get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint64_t Get64(const std::uint8_t* p) { return Get32(p) | std::uint64_t(Get32(p + 4)) << 32; }

void Put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

void Append32(Bytes& out, std::uint32_t v) {
    out.resize(out.size() + 4);
    Put32(out.data() + out.size() - 4, v);
}

void AppendText(Bytes& out, std::string_view text) {
    Append32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, starting from 0.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    // Built once, on the first call. Each entry is the effect of one leading byte after eight
    // shifts, so the loop below takes a whole byte per step.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

// The checksum covers the page with its own field set to zero, so the field is cleared first. Call
// this after every other byte of the page is final.
void SealPage(std::uint8_t* page, std::size_t size) {
    Put32(page + 22, 0);
    Put32(page + 22, Crc(page, size));
}

// Walks the file page by page, each of which must start exactly where the previous one ended.
// Stray bytes between or after pages, a cut-off page or an empty file give false. `at` never
// passes the end, so the subtractions cannot wrap.
bool ReadPages(const Bytes& ogg, std::vector<Page>& pages) {
    std::size_t at = 0;
    while (at < ogg.size()) {
        const std::uint8_t* p = ogg.data() + at;
        if (ogg.size() - at < kPageHeader || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return false;
        const std::size_t segments = p[26];
        if (ogg.size() - at < kPageHeader + segments) return false;
        std::size_t body = 0;
        // The body length isn't stored; it is the sum of the segment table.
        for (std::size_t i = 0; i < segments; ++i) body += p[kPageHeader + i];
        const std::size_t size = kPageHeader + segments + body;
        if (ogg.size() - at < size) return false;
        pages.push_back({at, size, Get32(p + 14), Get32(p + 18), Get64(p + 6)});
        at += size;
    }
    return !pages.empty();
}

// The three header packets (identification, comment, setup) and how many pages
// they fill. Vorbis lets audio start only on a page of its own.
bool ReadHeaders(const Bytes& ogg, const std::vector<Page>& pages, std::array<Bytes, 3>& packets,
                 std::size_t& headerPages) {
    std::size_t done = 0;
    Bytes current;
    for (headerPages = 0; headerPages < pages.size() && done < 3; ++headerPages) {
        const Page& page = pages[headerPages];
        // A page of another stream among the headers is refused, since the header pages are
        // replaced as one block.
        if (page.serial != pages[0].serial) return false;
        const std::uint8_t* p = ogg.data() + page.offset;
        const std::size_t segments = p[26];
        const std::uint8_t* body = p + kPageHeader + segments;
        for (std::size_t i = 0; i < segments; ++i) {
            // Data after the third packet on the same page would be lost when the header pages are
            // rewritten.
            if (done == 3) return false;
            current.insert(current.end(), body, body + p[kPageHeader + i]);
            body += p[kPageHeader + i];
            // A segment shorter than 255 bytes ends its packet, and 255 means more follows,
            // possibly on the next page: 600 bytes are stored as 255, 255, 90.
            if (p[kPageHeader + i] < 255) {
                packets[done++] = std::move(current);
                current.clear();
            }
        }
    }
    return done == 3 && current.empty();
}

// The size test comes first and guards the reads after it, so `minSize` must be at least 7: the
// type byte and the six letters.
bool IsVorbisHeader(const Bytes& packet, std::uint8_t type, std::size_t minSize) {
    return packet.size() >= minSize && packet[0] == type && std::memcmp(&packet[1], "vorbis", 6) == 0;
}

// Compares the part before '=' in upper case; a comment without '=' is compared whole.
bool IsLoopTag(std::string_view comment) {
    std::string key(comment.substr(0, comment.find('=')));
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // SDL_mixer also reads LOOP-START and LOOP_START.
    if (key.size() > 4 && key.compare(0, 4, "LOOP") == 0 && (key[4] == '-' || key[4] == '_'))
        key.erase(4, 1);
    return key == "LOOPSTART" || key == "LOOPLENGTH" || key == "LOOPEND";
}

// The comment packet without its loop tags and with the new ones.
std::optional<Bytes> RewriteComments(const Bytes& packet, std::uint64_t start, std::uint64_t length) {
    // Skips the type byte and "vorbis", which the caller has already checked.
    std::size_t at = 7;
    // Reads one length-prefixed text and moves `at` past it. Each length is compared with the
    // bytes left before it is used, so `at` stays within the packet.
    auto readText = [&](std::string_view& text) {
        if (packet.size() - at < 4) return false;
        const std::size_t size = Get32(&packet[at]);
        at += 4;
        if (packet.size() - at < size) return false;
        text = std::string_view(reinterpret_cast<const char*>(&packet[at]), size);
        at += size;
        return true;
    };
    std::string_view vendor;
    if (!readText(vendor) || packet.size() - at < 4) return std::nullopt;
    const std::uint32_t count = Get32(&packet[at]);
    at += 4;
    // These are views into `packet`, so it has to outlive them.
    std::vector<std::string_view> kept;
    // Nothing is reserved from `count`: a number too large for the packet runs out of bytes and
    // fails here.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view comment;
        if (!readText(comment)) return std::nullopt;
        if (!IsLoopTag(comment)) kept.push_back(comment);
    }
    // Named strings, because `kept` holds only views and is read again further down.
    const std::string startTag = "LOOPSTART=" + std::to_string(start);
    const std::string lengthTag = "LOOPLENGTH=" + std::to_string(length);
    kept.push_back(startTag);
    kept.push_back(lengthTag);

    Bytes out(packet.begin(), packet.begin() + 7);
    AppendText(out, vendor);
    Append32(out, static_cast<std::uint32_t>(kept.size()));
    for (std::string_view comment : kept) AppendText(out, comment);
    out.push_back(1);  // framing bit
    return out;
}

// Lays `packets` out in pages of at most 255 segments; answers the pages written.
std::uint32_t WritePages(Bytes& out, const std::vector<const Bytes*>& packets, std::uint32_t serial,
                         std::uint32_t sequence, bool first) {
    // Points into the packet's bytes, so the packets must stay alive and unchanged until the pages
    // are written.
    struct Segment {
        const std::uint8_t* data;
        std::uint8_t size;
        bool ends;
    };
    std::vector<Segment> segments;
    for (const Bytes* packet : packets) {
        std::size_t at = 0;
        // Stops with fewer than 255 bytes left, and the remainder is added even when it is empty.
        // A packet of 510 bytes thus becomes 255, 255, 0; without the 0 a reader would join it to
        // the next packet.
        for (; packet->size() - at >= 255; at += 255) segments.push_back({packet->data() + at, 255, false});
        segments.push_back({packet->data() + at, std::uint8_t(packet->size() - at), true});
    }
    std::uint32_t written = 0;
    bool continued = false;
    for (std::size_t from = 0; from < segments.size(); from += 255, ++written) {
        const std::size_t count = std::min<std::size_t>(255, segments.size() - from);
        const std::size_t pageStart = out.size();
        bool packetEnds = false;
        out.insert(out.end(), {'O', 'g', 'g', 'S', 0});
        // The continued flag tells a reader that this page opens in the middle of a packet.
        out.push_back(std::uint8_t((continued ? kContinued : 0) | (first && written == 0 ? kFirstPage : 0)));
        out.resize(out.size() + 8);  // granule, set below
        Append32(out, serial);
        Append32(out, sequence + written);
        Append32(out, 0);  // checksum
        out.push_back(std::uint8_t(count));
        // The whole segment table precedes the body, hence two passes over the same segments.
        for (std::size_t i = from; i < from + count; ++i) {
            out.push_back(segments[i].size);
            packetEnds |= segments[i].ends;
        }
        for (std::size_t i = from; i < from + count; ++i)
            out.insert(out.end(), segments[i].data, segments[i].data + segments[i].size);
        // Header packets hold no samples, so a page that completes one has position 0.
        const std::uint64_t granule = packetEnds ? 0 : kNoGranule;
        for (int i = 0; i < 8; ++i) out[pageStart + 6 + i] = std::uint8_t(granule >> (8 * i));
        continued = !segments[from + count - 1].ends;
        // Sealed last, once the granule is in place.
        SealPage(out.data() + pageStart, out.size() - pageStart);
    }
    return written;
}

}  // namespace

std::optional<Bytes> WithLoopTags(const Bytes& ogg, int loopMs) {
    std::vector<Page> pages;
    std::array<Bytes, 3> headers;
    std::size_t headerPages = 0;
    if (loopMs < 0 || !ReadPages(ogg, pages) || !ReadHeaders(ogg, pages, headers, headerPages) ||
        !IsVorbisHeader(headers[0], 1, 30) || !IsVorbisHeader(headers[1], 3, 7))
        return std::nullopt;
    const std::uint32_t serial = pages[0].serial;
    const std::uint64_t rate = Get32(&headers[0][12]);
    // The length comes from the audio pages alone: a header page holds no
    // samples, whatever its granule says.
    std::uint64_t total = 0;
    for (std::size_t i = headerPages; i < pages.size(); ++i)
        if (pages[i].serial == serial && pages[i].granule != kNoGranule) total = std::max(total, pages[i].granule);
    const std::uint64_t start = static_cast<std::uint64_t>(loopMs) * rate / 1000;
    if (start >= total) return std::nullopt;
    const std::optional<Bytes> comments = RewriteComments(headers[1], start, total - start);
    if (!comments) return std::nullopt;

    Bytes out;
    out.reserve(ogg.size() + 256);
    std::uint32_t sequence = WritePages(out, {&headers[0]}, serial, 0, true);
    sequence += WritePages(out, {&*comments, &headers[2]}, serial, sequence, false);
    // The stream's first audio page takes the number after its header pages
    // and its later pages keep their distance from it. A page of another
    // stream keeps its number, so it cannot be the measure: taken from one,
    // the shift never came to zero and every retag moved the pages again.
    std::optional<std::uint32_t> shift;
    for (std::size_t i = headerPages; i < pages.size(); ++i) {
        const std::size_t pageStart = out.size();
        out.insert(out.end(), ogg.begin() + pages[i].offset, ogg.begin() + pages[i].offset + pages[i].size);
        if (pages[i].serial != serial) continue;
        if (!shift) shift = sequence - pages[i].sequence;
        if (*shift != 0) {
            Put32(out.data() + pageStart + 18, pages[i].sequence + *shift);
            SealPage(out.data() + pageStart, pages[i].size);
        }
    }
    return out;
}

}  // namespace plat
