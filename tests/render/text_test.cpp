// The software painter's texts against the Qt adapter: every pair of printable characters, the
// screens' texts in boxes that fit and that do not, ligatures next to kerning pairs, random lines.
#include <gtest/gtest.h>

#include <QStaticText>
#include <cstdint>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "painter_pair.h"

namespace {

// The laid-out size by which the Qt adapter decides whether a text is clipped to its box.
QSize qtLaidOutSize(const std::string& text)
{
    QStaticText t(QString::fromStdString(text));
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), pelmoraFont());
    return t.size().toSize();
}

std::vector<std::string> screenTexts()
{
    std::vector<std::string> texts{
        "Next", "Score", "Level", "    0", "  100", "99999", "  1", "  9", " 10",
        "GAME OVER", "PAUSE", "YOU WIN", "LEVEL UP", "LevelControl On", "coming soon",
        "Block", "Snake", "Color", "PBox", "Mine", "By", std::string("By ") + MENU_CREDIT_TEXT,
        "Time: 0.1 S", "Time: 0.5 S", "Time: 1.0 S", "Time: 2.5 S", "White Screen",
        "+", "x", "Level:  1", "Level: 11",
        "Level:  1  Score:    0", "Level:  8  Score:  120", "Level:  9  Score:99999",
        "Mine: 10  Level:  1", "Mine: 40  Level:  2", "Mine: -3  Level:  2", "",
    };
    for (int n = 1; n <= 8; ++n)
        texts.push_back(" " + std::to_string(n));
    return texts;
}

TEST(SoftwarePainterText, EveryPrintablePairMatchesTheQtAdapterInBoxesThatFitAndThatDoNot)
{
    std::vector<std::string> pairs;
    for (int a = 0x20; a <= 0x7e; ++a)
        for (int b = 0x20; b <= 0x7e; ++b)
            pairs.push_back({char(a), char(b)});
    // 128 pairs a picture in cells of 30 x 20; then the same in boxes too small, so clipped to them.
    constexpr int PER_PICTURE = 8 * 16;
    for (const auto& box : {std::pair{30, 20}, {7, 10}})
        for (size_t first = 0; first < pairs.size(); first += PER_PICTURE) {
            const int boxW = box.first, boxH = box.second;
            PicturePair pair;
            pair.draw([&](Painter& p) {
                p.setPen(RGB_WHITE);
                for (size_t i = first; i < std::min(pairs.size(), first + PER_PICTURE); ++i) {
                    const int cell = int(i - first);
                    p.drawText(30 * (cell % 8), 20 * (cell / 8), boxW, boxH, pairs[i]);
                }
            });
            ASSERT_EQ(pair.difference(), "") << "pairs from \"" << pairs[first] << "\" in " << boxW << " x " << boxH;
        }
}

TEST(SoftwarePainterText, ScreenTextsMatchTheQtAdapterInTheirBoxesAtTheFitLimitsAndAcrossEdges)
{
    const std::vector<std::pair<int, int>> screenBoxes{{60, 22},  {100, 22}, {70, 22}, {15, 15}, {17, 17}, {110, 22},
                                                       {140, 22}, {180, 22}, {80, 22}, {160, 22}, {120, 22}};
    constexpr int PLACES[][2] = {{20, 30}, {100, 150}, {-5, 100}, {200, 305}, {235, -4}, {-40, 310}};
    for (const std::string& text : screenTexts()) {
        const QSize laidOut = qtLaidOutSize(text);
        std::vector<std::pair<int, int>> boxes = screenBoxes;
        // Exactly the laid-out size fits; one pixel less either way clips.
        for (auto [w, h] : {std::pair{0, 0}, {-1, 0}, {0, -1}, {1, 1}})
            boxes.push_back({laidOut.width() + w, laidOut.height() + h});
        for (const auto& box : boxes)
            for (const auto& place : PLACES) {
                const int w = box.first, h = box.second;
                PicturePair pair;
                pair.draw([&](Painter& p) {
                    p.setPen(RGB_GREEN);
                    p.drawText(place[0], place[1], w, h, text);
                });
                ASSERT_EQ(pair.difference(), "")
                    << "\"" << text << "\" in " << w << " x " << h << " at " << place[0] << "," << place[1];
            }
    }
}

// Every string of up to four characters from an alphabet with the ligature letters and
// characters that kern against them.
std::vector<std::string> ligatureStrings()
{
    const std::string alphabet = "filT-.";
    std::vector<std::string> out{""}, all;
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& s : out)
            for (char c : alphabet)
                longer.push_back(s + c);
        out = longer;
        all.insert(all.end(), out.begin(), out.end());
    }
    return all;
}

TEST(SoftwarePainterText, LigaturesBesideKerningPairsMatchTheQtAdapter)
{
    const std::vector<std::string> strings = ligatureStrings();
    constexpr int PER_PICTURE = 5 * 16;
    for (size_t first = 0; first < strings.size(); first += PER_PICTURE) {
        PicturePair pair;
        pair.draw([&](Painter& p) {
            p.setPen(RGB_YELLOW);
            for (size_t i = first; i < std::min(strings.size(), first + PER_PICTURE); ++i) {
                const int cell = int(i - first);
                p.drawText(48 * (cell % 5), 20 * (cell / 5), 48, 20, strings[i]);
            }
        });
        ASSERT_EQ(pair.difference(), "") << "strings from \"" << strings[first] << "\"";
    }
}

TEST(SoftwarePainterText, RandomLinesMatchTheQtAdapterWhetherTheyFitOrNot)
{
    if (const std::string why = qtLineDiffers(); !why.empty())
        GTEST_SKIP() << why;
    uint32_t state = 12345;
    auto next = [&state](uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    };
    for (int picture = 0; picture < 40; ++picture) {
        std::vector<std::string> lines;
        std::vector<int> widths;
        for (int row = 0; row < 16; ++row) {
            std::string line;
            const uint32_t length = 1 + next(32);
            for (uint32_t i = 0; i < length; ++i)
                line += char(0x20 + next(95));
            lines.push_back(line);
            // Around the laid-out width: some fit, some are clipped.
            widths.push_back(std::max(1, qtLaidOutSize(line).width() - 3 + int(next(6))));
        }
        PicturePair pair;
        pair.draw([&](Painter& p) {
            p.setPen(RGB_WHITE);
            for (int row = 0; row < 16; ++row)
                p.drawText(int(next(20)) - 10, 20 * row, widths[size_t(row)], 16 + int(next(3)) - 1, lines[size_t(row)]);
        });
        ASSERT_EQ(pair.difference(), "") << "first line \"" << lines[0] << "\"";
    }
}

} // namespace
