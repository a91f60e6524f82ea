// A compiled gettext catalogue (.mo) read from memory, for hosts without the C library's gettext.
#pragma once

#include "shell/translate.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class MoCatalogue final : public TextCatalogue {
public:
    // What one catalogue may hold; the project's own are a few kilobytes and under a hundred
    // entries, so these leave room for any real translation and keep a hostile file cheap.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(1) << 20;
    static constexpr std::size_t MAX_ENTRIES = 4096;
    // Bytes of all the strings the entries name together (one string named by many entries
    // counts each time), which bounds the sorting and the look-ups.
    static constexpr std::size_t MAX_TEXT_BYTES = std::size_t(1) << 20;

    // Takes a copy of the file's bytes; false (and an empty catalogue, see refusal) when they
    // are not a valid .mo file or exceed the bounds: wrong magic or revision, tables or strings
    // outside the file, strings without their terminating zero, too large, too many entries,
    // too much text.
    bool load(const uint8_t* bytes, std::size_t size);
    // The translation of msgid (in context, or none when null), or null when there is none.
    const char* find(const char* context, const char* msgid) const override;
    std::size_t size() const { return entries_.size(); }
    // Why the last load failed, in a few words ("" after a good one), for the host's one line.
    const char* refusal() const { return refusal_; }

private:
    // Both strings lie in bytes_; the key is "context\004msgid" or "msgid".
    struct Entry {
        uint32_t keyOffset, keyLength;
        uint32_t textOffset, textLength; // the first plural form only
    };
    std::string_view key(const Entry& e) const;
    bool refuse(const char* why);

    std::vector<char> bytes_;
    std::vector<Entry> entries_; // sorted by key
    const char* refusal_ = "";
};
