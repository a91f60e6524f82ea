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
        {"de", "double hour", "巳", "Si"},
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

} // namespace
