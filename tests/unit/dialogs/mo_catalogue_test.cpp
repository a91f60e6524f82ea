// The in-memory .mo reader (the browser's catalogues): the built catalogues read as gettext reads
// them, and every damaged file refused whole, never read outside its bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/mo_catalogue.h"

namespace {

std::vector<uint8_t> readCatalogue(const std::string& lang)
{
    std::ifstream in(std::string(PELMORA_TEST_LOCALE_DIR) + "/" + lang + "/LC_MESSAGES/pelmora.mo", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MoCatalogue, ReadsTheBuiltCatalogues)
{
    struct Case {
        const char* lang;
        const char* context;
        const char* msgid;
        const char* translation;
    };
    const Case cases[] = {
        {"de", nullptr, "帮助信息", "Hilfe"},
        {"de", "double hour", "巳", "Sì"},
        {"de", "zodiac animal", "蛇", "Schlange"},
        {"fr", nullptr, "当前时间:", "Heure actuelle :"},
        {"es", "zodiac animal", "龙", "Dragón"},
        {"en", nullptr, "%2d时%2d分%2d秒 %s(%s)", "%2d:%02d:%02d  %s (%s)"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = readCatalogue(c.lang);
        ASSERT_FALSE(bytes.empty()) << c.lang;
        MoCatalogue catalogue;
        ASSERT_TRUE(catalogue.load(bytes.data(), bytes.size())) << c.lang;
        const char* found = catalogue.find(c.context, c.msgid);
        ASSERT_NE(found, nullptr) << c.lang << " " << c.msgid;
        EXPECT_STREQ(found, c.translation);
        EXPECT_EQ(catalogue.find(c.context ? nullptr : "double hour", c.msgid), nullptr) << "the context matters";
        EXPECT_EQ(catalogue.find(nullptr, "not in the catalogue"), nullptr);
        EXPECT_EQ(catalogue.find(nullptr, ""), nullptr) << "the header is no translation";
    }
}

TEST(MoCatalogue, RefusesDamagedFiles)
{
    const std::vector<uint8_t> good = readCatalogue("de");
    ASSERT_GT(good.size(), 64u);
    MoCatalogue catalogue;
    // Every truncation: refused, or (cut only past the last string) still whole.
    for (std::size_t n = 0; n < good.size(); n += 7)
        EXPECT_FALSE(catalogue.load(good.data(), n)) << "cut at " << n;
    // A string offset or length pointing outside the file, a huge count, a wrong magic.
    auto patched = [&good](std::size_t at, uint32_t value) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; ++i)
            b[at + i] = uint8_t(value >> (8 * i));
        return b;
    };
    uint32_t originals = 0;
    for (int i = 0; i < 4; ++i)
        originals |= uint32_t(good[12 + i]) << (8 * i);
    for (const std::vector<uint8_t>& bad :
         {patched(0, 0x12345678), patched(8, 0x7fffffff), patched(12, 0xfffffff0), patched(16, uint32_t(good.size())),
          patched(originals + 8, 0xffffffff), patched(originals + 12, uint32_t(good.size() - 1)), patched(4, 0x20000)}) {
        EXPECT_FALSE(catalogue.load(bad.data(), bad.size()));
        EXPECT_EQ(catalogue.size(), 0u);
        EXPECT_EQ(catalogue.find(nullptr, "帮助信息"), nullptr);
    }
    EXPECT_FALSE(catalogue.load(nullptr, 0));
}

// A little-endian .mo file of `count` entries whose keys and translations all name the one string
// `shared` (or, with distinct, "k0", "k1" ... as keys), `padding` zero bytes at its end.
std::vector<uint8_t> sharedStringCatalogue(uint32_t count, std::size_t sharedLength, bool distinct = false,
                                           std::size_t padding = 0)
{
    std::vector<uint8_t> b;
    auto word = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    const uint32_t originals = 28, translations = originals + 8 * count;
    const uint32_t strings = translations + 8 * count;
    const uint32_t keys = strings + uint32_t(sharedLength) + 1;
    for (uint32_t v : {0x950412deu, 0u, count, originals, translations, 0u, 0u})
        word(v);
    for (uint32_t i = 0; i < count; ++i) {
        if (distinct) {
            word(uint32_t(std::to_string(i).size()) + 1);
            word(keys + i * 8);
        } else {
            word(uint32_t(sharedLength));
            word(strings);
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        word(uint32_t(sharedLength));
        word(strings);
    }
    b.insert(b.end(), sharedLength, uint8_t('x'));
    b.push_back(0);
    for (uint32_t i = 0; distinct && i < count; ++i) {
        const std::string k = "k" + std::to_string(i);
        b.insert(b.end(), k.begin(), k.end());
        b.insert(b.end(), 8 - k.size(), 0);
    }
    b.insert(b.end(), padding, 0);
    return b;
}

// Sizes are bounded: a file, its entries and the text they name together; a refused file leaves
// the catalogue empty with a reason for the host's one line, never seconds or gigabytes of work.
TEST(MoCatalogue, BoundsTheFileTheEntriesAndTheirText)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool loads;
        const char* refusal;
    };
    const Case cases[] = {
        {"100 000 entries naming one 100 KB string", sharedStringCatalogue(100000, 100000), false,
         "larger than 1 MiB"},
        {"4097 small entries", sharedStringCatalogue(4097, 10, true), false, "more than 4096 entries"},
        {"4096 entries naming one 100 KB string", sharedStringCatalogue(4096, 100000), false,
         "more than 1 MiB of text"},
        {"a file over 1 MiB", sharedStringCatalogue(2, 10, true, MoCatalogue::MAX_FILE_BYTES), false,
         "larger than 1 MiB"},
        {"4096 entries, one shared translation", sharedStringCatalogue(4096, 100, true), true, ""},
    };
    for (const Case& c : cases) {
        MoCatalogue catalogue;
        EXPECT_EQ(catalogue.load(c.bytes.data(), c.bytes.size()), c.loads) << c.what;
        EXPECT_STREQ(catalogue.refusal(), c.refusal) << c.what;
        EXPECT_EQ(catalogue.size(), c.loads ? 4096u : 0u) << c.what;
    }
    MoCatalogue catalogue;
    const std::vector<uint8_t> many = sharedStringCatalogue(4096, 100, true);
    ASSERT_TRUE(catalogue.load(many.data(), many.size()));
    ASSERT_NE(catalogue.find(nullptr, "k4095"), nullptr);
    EXPECT_EQ(std::string(catalogue.find(nullptr, "k4095")), std::string(100, 'x'));
    EXPECT_EQ(catalogue.find(nullptr, "k4096"), nullptr);
}

} // namespace
