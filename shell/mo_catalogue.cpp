// The .mo format: a header, two tables of (length, offset) pairs, the strings; every offset and size checked.
#include "shell/mo_catalogue.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Loading checks the file through a bounds-checked reader, then keeps a copy of its bytes and a
// sorted list of offsets into that copy. Look-ups binary-search the list and return pointers into
// the copy, which the next load invalidates. They make no bounds checks of their own, relying on
// what load has proved.
constexpr uint32_t MAGIC = 0x950412de;
constexpr uint32_t SWAPPED_MAGIC = 0xde120495;

struct Reader {
    const uint8_t* bytes;
    std::size_t size;
    bool swapped;

    bool word(std::size_t offset, uint32_t& out) const
    {
        // Subtracting after the first test avoids an offset + 4 that could wrap. With 28 bytes,
        // offset 24 passes and 25 fails.
        if (offset > size || size - offset < 4)
            return false;
        uint32_t v;
        std::memcpy(&v, bytes + offset, 4);
        out = swapped ? __builtin_bswap32(v) : v;
        return true;
    }
    // The string of table entry `index`: its length, then its offset; it must end with a zero byte.
    bool string(uint32_t table, uint32_t index, uint32_t& offset, uint32_t& length) const
    {
        const std::size_t at = std::size_t(table) + std::size_t(index) * 8;
        if (!word(at, length) || !word(at + 4, offset))
            return false;
        // The strict comparison leaves room for the zero: in 100 bytes, offset 90 takes length 9
        // but not 10.
        return offset <= size && size - offset > length && bytes[std::size_t(offset) + length] == 0;
    }
};

} // namespace

// Returns false so that load can fail in one statement. Only the pointer is kept, so the reason
// must outlive the catalogue, as a literal does.
bool MoCatalogue::refuse(const char* why)
{
    bytes_.clear();
    entries_.clear();
    refusal_ = why;
    return false;
}

std::string_view MoCatalogue::key(const Entry& e) const
{
    return std::string_view(bytes_.data() + e.keyOffset, e.keyLength);
}

bool MoCatalogue::load(const uint8_t* bytes, std::size_t size)
{
    // Emptying first means a failed load never leaves the earlier catalogue in use.
    refuse("");
    if (!bytes || size < 28)
        return refuse("shorter than a catalogue's header");
    if (size > MAX_FILE_BYTES)
        return refuse("larger than 1 MiB");
    uint32_t magic;
    std::memcpy(&magic, bytes, 4);
    if (magic != MAGIC && magic != SWAPPED_MAGIC)
        return refuse("not a .mo file");
    // The magic was read in the host's byte order, so its swapped form means every later word
    // needs swapping too.
    const Reader r{bytes, size, magic == SWAPPED_MAGIC};
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!r.word(4, revision) || !r.word(8, count) || !r.word(12, originals) || !r.word(16, translations))
        return refuse("truncated header");
    // The major revision is the upper half: 0x00010001 passes, 0x00020000 does not.
    if ((revision >> 16) > 1)
        return refuse("unknown revision");
    if (count > MAX_ENTRIES)
        return refuse("more than 4096 entries");
    std::vector<Entry> entries;
    entries.reserve(count);
    std::size_t text = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Entry e{};
        if (!r.string(originals, i, e.keyOffset, e.keyLength) || !r.string(translations, i, e.textOffset, e.textLength))
            return refuse("a string outside the file");
        // Counted before the skip below, so the header and plural entries use up the limit too.
        text += std::size_t(e.keyLength) + e.textLength;
        if (text > MAX_TEXT_BYTES)
            return refuse("more than 1 MiB of text");
        const char* keyStart = reinterpret_cast<const char*>(bytes) + e.keyOffset;
        // The header (empty msgid) and plural forms (a zero inside the key) are not looked up.
        if (e.keyLength == 0 || std::memchr(keyStart, 0, e.keyLength))
            continue;
        // Of plural translations only the first form counts.
        e.textLength = uint32_t(std::strlen(reinterpret_cast<const char*>(bytes) + e.textOffset));
        entries.push_back(e);
    }
    // The copy must precede the sort, because key() reads bytes_ and not the argument.
    bytes_.assign(reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(bytes) + size);
    std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) { return key(a) < key(b); });
    entries_ = std::move(entries);
    return true;
}

const char* MoCatalogue::find(const char* context, const char* msgid) const
{
    if (!msgid)
        return nullptr;
    std::string wanted;
    if (context) {
        wanted = context;
        wanted += '\004';
    }
    wanted += msgid;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), std::string_view(wanted),
                                     [this](const Entry& e, std::string_view k) { return key(e) < k; });
    // lower_bound may stop at a greater key, hence the equality test. An empty translation counts
    // as none.
    if (it == entries_.end() || key(*it) != wanted || it->textLength == 0)
        return nullptr;
    return bytes_.data() + it->textOffset;
}
