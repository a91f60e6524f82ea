// Whole frames: replay scripts of every screen painted through the Qt adapter and the software
// painter at once, every frame compared pixel for pixel.
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "unit/test_random.h"
#include "games/pbox/solver.h"
#include "painter_pair.h"
#include "platform/picture_image.h"
#include "replay/replay_harness.h"
#include "shell/shell.h"
#include "script/script.h"
#include "unit/mine/deal_model.h"

using namespace pbox;

namespace {

// Plays a script as pelmora-replay does (repainting exactly when it would), painting each frame
// through both painters in one pass, so the random draws of the banner circles happen once.
class TwoPainterRun : public ShellHost {
public:
    // A null background is the black picture of a missing gamebg.png.
    explicit TwoPainterRun(const QImage& background) : background_(background)
    {
        if (background_.isNull()) {
            background_ = QImage(Picture::width, Picture::height, QImage::Format_RGB32);
            background_.fill(Qt::black);
        }
    }

    void play(const ReplayScript& script)
    {
        Shell shell(*this);
        repaintIfPending(shell);
        for (const ReplayStep& step : replaySteps(script)) {
            if (step.kind == ReplayStep::Key) {
                for (int code : step.keys) {
                    shell.keyPress(code);
                    if (quit_)
                        return;
                    // Dialogs are accepted at once, as pelmora-replay does by default.
                    if (acceptDialog_) {
                        acceptDialog_ = false;
                        shell.closeDialog(1);
                    }
                    repaintIfPending(shell);
                }
            } else if (step.kind == ReplayStep::Tick) {
                for (long i = 0; i < step.ticks; ++i) {
                    shell.timerTick();
                    repaintIfPending(shell);
                }
            } else if (step.kind == ReplayStep::Clock) {
                clock_ = {step.hour, step.minute, step.second};
            }
        }
    }

    int frames = 0;
    int differingFrames = 0;
    std::string firstDifference;
    PicturePair pictures;

    void openDialog(const char*, const char*) override { acceptDialog_ = true; }
    void requestRepaint() override { repaintPending_ = true; }
    void requestQuit() override { quit_ = true; }
    LocalTime currentTime() override { return clock_; }
    void writeOutput(std::string_view) override {}

private:
    void repaintIfPending(Shell& shell)
    {
        if (!repaintPending_)
            return;
        repaintPending_ = false;
        pictures.reset(background_);
        pictures.draw([&shell](Painter& p) { shell.paint(p); });
        ++frames;
        const std::string difference = pictures.difference();
        if (!difference.empty() && differingFrames++ == 0)
            firstDifference = "frame " + std::to_string(frames) + ": " + difference;
    }

    QImage background_;
    LocalTime clock_{12, 0, 0};
    bool repaintPending_ = true;
    bool quit_ = false;
    bool acceptDialog_ = false;
};

TestImage testImageOf(const QImage& image)
{
    TestImage t(image.width(), image.height(), RGB_BLACK);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            t.set(x, y, Rgb{uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))});
        }
    return t;
}

std::string fileText(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

std::string markAll(const std::vector<mine_model::Cell>& mines)
{
    std::string script;
    int column = 0, row = 0;
    for (const mine_model::Cell& m : mines) {
        script += "key" + walk(column, row, m.column, m.row) + " Backspace\n";
        column = m.column;
        row = m.row;
    }
    return script;
}

// Mine: both boards won by marking every mine (LEVEL UP, then YOU WIN with fifteen circles).
std::string mineWinScript()
{
    seedRandom(1);
    const auto small = mine_model::mines(mine_model::deal(MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES));
    for (int i = 0; i < 5 * 6; ++i)
        nextRandom(); // the five LEVEL UP circles, painted once below
    const auto large = mine_model::mines(mine_model::deal(MINE_LEVEL2_SIZE, MINE_LEVEL2_MINES));
    // One tick paints LEVEL UP once; Up starts the large board.
    return "key Down Right Return\ntick\n" + markAll(small) + "tick\nkey Up\ntick 2\n" + markAll(large) + "tick 3\n";
}

// Mine: a wrong mark (column 8 never holds a mine) and a right one, then a mine opened: the board
// revealed with GAME OVER, numbers and marks.
std::string mineLossScript()
{
    seedRandom(1);
    const auto mines = mine_model::mines(mine_model::deal(MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES));
    const mine_model::Cell marked = mines[1], hit = mines[0];
    return "key Down Right Return\ntick\nkey" + walk(0, 0, 8, 0) + " Backspace" + walk(8, 0, marked.column, marked.row) +
           " Backspace\ntick\nkey" + walk(marked.column, marked.row, hit.column, hit.row) + " Return\ntick 3\n";
}

// The first Return in a game keeps it running, the second pauses it, the third resumes it.
const std::string PAUSE_AND_RESUME = "key Return\ntick 3\nkey Return\ntick 3\nkey Return\ntick 3\n";

std::string pboxLevelUpScript()
{
    const PBoxSolution s = solvePBoxLevel(1);
    std::string keys = "key";
    for (char m : s.moves)
        keys += m == 'U' ? " Up" : m == 'D' ? " Down" : m == 'L' ? " Left" : " Right";
    return "key Down Return\ntick\n" + PAUSE_AND_RESUME + keys + "\ntick 3\nkey Up\ntick 2\nkey Backspace\ntick\n";
}

struct Scene {
    std::string name;
    std::string script;
};

std::vector<Scene> scenes()
{
    std::vector<Scene> out;
    for (const char* shot : {"menu", "block", "snake", "color", "pbox", "mine"})
        out.push_back({std::string("screenshot ") + shot,
                       fileText(std::string(PELMORA_SOURCE_DIR) + "/docs/screenshots/" + shot + ".txt")});
    std::string levelControl;
    for (int i = 0; i < 6; ++i)
        levelControl += "key Right Left\n";
    out.push_back({"menu credit line", "tick 1700\nkey Right\ntick 3\n"});
    out.push_back({"menu level control", levelControl + "tick 20\nkey Right Right Right Right\ntick 3\n"});
    out.push_back({"dialogs", "clock 09:05:07\nkey 0 NumberSign Asterisk\ntick\n"});
    std::string drops = "key";
    for (int i = 0; i < 400; ++i)
        drops += " Down";
    out.push_back({"block paused and over", "key Return\ntick 3\n" + PAUSE_AND_RESUME + drops + "\ntick 10\n"});
    out.push_back({"snake paused and over", "key Right Return\ntick 10\n" + PAUSE_AND_RESUME + "tick 100\n"});
    // Every speed's message in turn, both ways round, the slowest on the white screen.
    std::string speeds = "key Right Right Return\ntick\n";
    for (const char* key : {"Up", "Down"})
        for (int i = 0; i < 7; ++i)
            speeds += std::string("key ") + key + "\ntick 4\n";
    out.push_back({"color messages", speeds + "tick 20\n"});
    out.push_back({"pbox level up", pboxLevelUpScript()});
    out.push_back({"mine loss", mineLossScript()});
    out.push_back({"mine win", mineWinScript()});
    return out;
}

TEST(SoftwarePainterFrames, EveryFrameOfEveryScreenMatchesTheQtAdapter)
{
    for (const Scene& scene : scenes()) {
        const ReplayScript script = parseReplayScript(scene.script);
        ASSERT_TRUE(script.error.empty()) << scene.name << ": " << script.error;
        TwoPainterRun run{QImage()};
        run.play(script);
        EXPECT_GE(run.frames, 1) << scene.name;
        EXPECT_EQ(run.differingFrames, 0) << scene.name << ", " << run.firstDifference;
        // The Qt side is the frame pelmora-replay shows at the end.
        const ReplayResult replayed = runReplay(scene.script);
        EXPECT_EQ(run.pictures.qt, imageOfPicture(replayed.last)) << scene.name;
    }
}

TEST(SoftwarePainterFrames, FramesOverAPictureBackgroundMatchTheQtAdapter)
{
    QImage background(240, 320, QImage::Format_RGB32);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 240; ++x)
            background.setPixel(x, y, qRgb(x, y % 256, (x * y) % 256));
    for (const char* script : {"tick\nkey Right\ntick 3\n", "key Down Return\ntick 3\nkey Up\ntick 2\n"}) {
        TwoPainterRun run(background);
        run.play(parseReplayScript(script));
        EXPECT_EQ(run.differingFrames, 0) << script << run.firstDifference;
        const ReplayResult replayed = runReplay(script, testImageOf(background));
        EXPECT_EQ(run.pictures.qt, imageOfPicture(replayed.last)) << script;
    }
}

} // namespace
