// A compiled gettext catalogue (.mo) read from memory, for hosts without the C library's gettext.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class MoCatalogue {
public:
    // Takes a copy of the file's bytes; false (and an empty catalogue) when they are not a valid
    // .mo file: wrong magic or revision, tables or strings outside the file, strings without
    // their terminating zero.
    bool load(const uint8_t* bytes, std::size_t size);
    // The translation of msgid (in context, or none when null), or null when there is none.
    const char* find(const char* context, const char* msgid) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string key;     // "context\004msgid" or "msgid"
        std::string text;
    };
    std::vector<Entry> entries_; // sorted by key
};
