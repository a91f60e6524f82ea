// The .mo format: a header, two tables of (length, offset) pairs, the strings; every offset checked.
#include "shell/mo_catalogue.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t MAGIC = 0x950412de;
constexpr uint32_t SWAPPED_MAGIC = 0xde120495;
constexpr std::size_t MAX_ENTRIES = 100000;

struct Reader {
    const uint8_t* bytes;
    std::size_t size;
    bool swapped;

    bool word(std::size_t offset, uint32_t& out) const
    {
        if (offset > size || size - offset < 4)
            return false;
        uint32_t v;
        std::memcpy(&v, bytes + offset, 4);
        out = swapped ? __builtin_bswap32(v) : v;
        return true;
    }
    // The string of table entry `index`: its length, then its offset; it must end with a zero byte.
    bool string(uint32_t table, uint32_t index, std::string& out) const
    {
        uint32_t length = 0, offset = 0;
        const std::size_t at = std::size_t(table) + std::size_t(index) * 8;
        if (!word(at, length) || !word(at + 4, offset))
            return false;
        if (offset > size || size - offset <= length || bytes[std::size_t(offset) + length] != 0)
            return false;
        out.assign(reinterpret_cast<const char*>(bytes) + offset, length);
        return true;
    }
};

} // namespace

bool MoCatalogue::load(const uint8_t* bytes, std::size_t size)
{
    entries_.clear();
    if (!bytes || size < 28)
        return false;
    uint32_t magic;
    std::memcpy(&magic, bytes, 4);
    if (magic != MAGIC && magic != SWAPPED_MAGIC)
        return false;
    const Reader r{bytes, size, magic == SWAPPED_MAGIC};
    uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!r.word(4, revision) || !r.word(8, count) || !r.word(12, originals) || !r.word(16, translations))
        return false;
    if ((revision >> 16) > 1 || count > MAX_ENTRIES)
        return false;
    std::vector<Entry> entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        if (!r.string(originals, i, e.key) || !r.string(translations, i, e.text))
            return false;
        // The header (empty msgid) and plural forms (a zero inside the key) are not looked up.
        if (e.key.empty() || e.key.find('\0') != std::string::npos)
            continue;
        // Of plural translations only the first form counts.
        e.text.resize(std::strlen(e.text.c_str()));
        entries.push_back(std::move(e));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    entries_ = std::move(entries);
    return true;
}

const char* MoCatalogue::find(const char* context, const char* msgid) const
{
    if (!msgid)
        return nullptr;
    std::string key;
    if (context) {
        key = context;
        key += '\004';
    }
    key += msgid;
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const Entry& e, const std::string& k) { return e.key < k; });
    if (it == entries_.end() || it->key != key || it->text.empty())
        return nullptr;
    return it->text.c_str();
}
