// Benchmark scenes: a shell driven by keys (and, where no key gets there quickly, by setting
// its records) into one realistic state of each screen, with a host that only notes repaints.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/block/block.h"
#include "imageio/background.h"
#include "render/frame.h"
#include "shell/shell.h"

using namespace block;

// Draws the scene's showing screen into its renderer's frame, as a repaint does.
struct Scene;
void renderScene(Scene& scene);

class BenchHost : public ShellHost {
public:
    void openDialog(const char*, const char*) override {}
    void requestRepaint() override { repaintPending = true; }
    void requestQuit() override {}
    LocalTime currentTime() override { return {12, 0, 0}; }
    void writeOutput(std::string_view) override {}
    // Leaving out quiet ticks, as the window does: the timer then does not fire for them.
    void stopTicks(uint64_t quiet) override
    {
        ticksStopped = leaveOutQuietTicks;
        quietTicks = quiet;
        ticksLeftOut = 0;
    }
    uint64_t restartTicks() override
    {
        ticksStopped = false;
        const uint64_t n = ticksLeftOut;
        ticksLeftOut = 0;
        return n;
    }
    // True when the window's timer would fire for the next tick (and it is not left out).
    bool timerFires()
    {
        if (!ticksStopped || ticksLeftOut >= quietTicks)
            return true;
        ++ticksLeftOut;
        return false;
    }
    bool repaintPending = false;
    bool leaveOutQuietTicks = false;
    bool ticksStopped = false;
    uint64_t quietTicks = 0;
    uint64_t ticksLeftOut = 0;
};

enum class SceneId { Menu, MenuCredit, Block, Snake, Color, PBox, Mine, Banner, BlockPaused, SnakePaused };

struct Scene {
    BenchHost host;
    std::unique_ptr<Shell> shell;
    FrameRenderer renderer{blackPicture()};
    // The Block record as the scene left it, to restore a game that has ended.
    BlockGame blockSnapshot{};
    unsigned changes = 0; // changeScene's turns so far
};

// Every scene a frame is measured on, with its name, in table order.
struct SceneName {
    SceneId id;
    const char* name;
};
const std::vector<SceneName>& frameScenes();
const std::vector<SceneName>& tickScenes();

// A fresh shell put into the scene's state.
std::unique_ptr<Scene> makeScene(SceneId id);

// What a repaint does to the shell besides drawing: the showing screen no longer asks for one.
void markShowingScreenPainted(Scene& scene);

// Frames that really change: two keys that take the scene's screen to another picture and back
// (the menu's cursor, Block's piece, Color's speed, PBox's step left and its undo, Mine's cursor),
// pressed in turn, one before each frame. False for a scene with no such pair (Snake, whose steps
// end its game; the banner, whose every frame changes anyway).
bool sceneChanges(SceneId id);
void changeScene(Scene& scene, SceneId id);

// Restores a running Block game to its mid-game state once it has ended, so ticks stay mid-game.
void keepBlockMidGame(Scene& scene);
