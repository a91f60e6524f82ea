// Drives a shell into each benchmark state: menu, Block half-full well, long Snake, Color,
// PBox, Mine 14 x 14 half open, the 15-circle win banner and two paused games.
#include "bench/scenes.h"

#include "shell/keymap.h"
#include "games/mine/board.h"
#include "games/snake/body.h"

using namespace mine;
using namespace snake;

namespace {

// Steers a fresh shell into a fixed state with key presses, timer ticks and direct writes to the
// game records. Keys and ticks go to the shell, so launch has to come before a step that reaches
// into a game's record. makeScene ends with one tick, clears the repaint requests and saves the
// Block record if there is one. From there renderScene draws the scene, changeScene flips it
// between two pictures, and keepBlockMidGame puts the saved record back.
void press(Scene& s, int key)
{
    s.shell->keyPress(key);
}

// Counts on the menu's cursor standing on entry 1: entry 3 takes two presses of Right and then
// Return.
void launch(Scene& s, int entry)
{
    for (int e = 1; e < entry; ++e)
        press(s, HandsetKey::Right);
    press(s, HandsetKey::Return);
}

void ticks(Scene& s, int n)
{
    for (int i = 0; i < n; ++i)
        s.shell->timerTick();
}

// Rows 10 to 19 filled except one gap per row, so no row is complete.
void fillHalfWell(BlockGame& game)
{
    for (int r = WELL_ROWS / 2; r < WELL_ROWS; ++r)
        for (int c = 0; c < WELL_COLUMNS; ++c)
            game.well[c][r].filled = (c == (r * 5) % WELL_COLUMNS) ? 0 : 1;
}

// Grows the snake along a serpentine path by feeding it the cell ahead of its head.
void growSnake(SnakeGame& game, int segments, Random& random)
{
    int column = (game.head->x - game.originX) / SNAKE_CELL;
    int row = (game.head->y - game.originY) / SNAKE_CELL;
    int direction = 1;
    for (int length = 3; length < segments; ++length) {
        // At a side wall the path drops one row in the same column and turns round, so the next
        // step goes back along the new row.
        if (column + direction < 0 || column + direction >= SNAKE_COLUMNS) {
            row += 1;
            direction = -direction;
        } else {
            column += direction;
        }
        // Food must exist before it can be moved; its random place is overwritten at once with the
        // next cell of the path.
        if (!game.food)
            placeFood(game, random);
        game.food->x = game.originX + column * SNAKE_CELL;
        game.food->y = game.originY + row * SNAKE_CELL;
        growIntoFood(game);
    }
    placeFood(game, random);
}

// The second board with every safe cell of its left half open.
void openHalfMineBoard(MineGame& game, Random& random)
{
    setUpBoard(game, 2, random);
    for (int c = 0; c < game.boardSize / 2; ++c)
        for (int r = 0; r < game.boardSize; ++r)
            if (game.values[c][r] != MINE)
                game.cover[c][r] = COVER_OPEN;
    // On a board of 14, columns 0 to 6 were opened and the cursor goes to 7, 7, in the first
    // column left untouched.
    game.cursorColumn = game.boardSize / 2;
    game.cursorRow = game.boardSize / 2;
}

void pauseShowingGame(Scene& s)
{
    press(s, HandsetKey::Return);
}

}

const std::vector<SceneName>& frameScenes()
{
    static const std::vector<SceneName> scenes{
        {SceneId::Menu, "menu"},   {SceneId::MenuCredit, "menu_credit"},
        {SceneId::Block, "block"}, {SceneId::Snake, "snake"},
        {SceneId::Color, "color"}, {SceneId::PBox, "pbox"},   {SceneId::Mine, "mine"},
        {SceneId::Banner, "banner"},
    };
    return scenes;
}

const std::vector<SceneName>& tickScenes()
{
    static const std::vector<SceneName> scenes{
        {SceneId::Menu, "menu"},   {SceneId::Block, "block"},
        {SceneId::Color, "color"}, {SceneId::PBox, "pbox"},
        {SceneId::Mine, "mine"},   {SceneId::BlockPaused, "block_paused"},
        {SceneId::SnakePaused, "snake_paused"},
    };
    return scenes;
}

std::unique_ptr<Scene> makeScene(SceneId id)
{
    auto s = std::make_unique<Scene>();
    s->shell = std::make_unique<Shell>(s->host);
    Shell& shell = *s->shell;
    switch (id) {
    case SceneId::Menu:
        break;
    case SceneId::MenuCredit:
        // The credit line shows once the animation has counted past 302 steps of 5 ticks.
        ticks(*s, 5 * 305);
        break;
    case SceneId::Block:
    case SceneId::Banner:
    case SceneId::BlockPaused:
        launch(*s, SCREEN_BLOCK);
        ticks(*s, 12);
        fillHalfWell(*shell.record<BlockGame>());
        if (id == SceneId::Banner)
            shell.record<BlockGame>()->state = STATE_WON;
        if (id == SceneId::BlockPaused) {
            pauseShowingGame(*s);
            // One press may not be enough, so Return is repeated until the record says paused; the
            // loop has no other way out.
            while (shell.record<BlockGame>()->state != STATE_PAUSED)
                pauseShowingGame(*s);
        }
        break;
    case SceneId::Snake:
    case SceneId::SnakePaused:
        launch(*s, SCREEN_SNAKE);
        growSnake(*shell.record<SnakeGame>(), 80, shell.random());
        if (id == SceneId::SnakePaused) {
            pauseShowingGame(*s);
            while (shell.record<SnakeGame>()->state != STATE_PAUSED)
                pauseShowingGame(*s);
        }
        break;
    case SceneId::Color:
        launch(*s, SCREEN_COLOR);
        break;
    case SceneId::PBox:
        launch(*s, SCREEN_PBOX);
        press(*s, HandsetKey::Down);
        press(*s, HandsetKey::Right);
        break;
    case SceneId::Mine:
        launch(*s, SCREEN_MINE);
        openHalfMineBoard(*shell.record<MineGame>(), shell.random());
        break;
    }
    // The tick comes before the flags are cleared, so a repaint it asks for is not left pending,
    // and before the snapshot, which therefore holds the state callers first see.
    ticks(*s, 1);
    markShowingScreenPainted(*s);
    if (const BlockGame* block = shell.record<BlockGame>())
        s->blockSnapshot = *block;
    return s;
}

namespace {
struct KeyPair {
    int there, back;
};

// The second key is meant to take back the first, so a scene swings between two pictures instead
// of drifting. When the result is false, `keys` was not set and must not be read.
bool changingKeys(SceneId id, KeyPair& keys)
{
    using namespace HandsetKey;
    switch (id) {
    case SceneId::Menu: keys = {Right, Left}; return true;
    case SceneId::Block: keys = {Left, Right}; return true;
    case SceneId::Color: keys = {Right, Left}; return true;
    case SceneId::PBox: keys = {Left, Undo}; return true;
    case SceneId::Mine: keys = {Right, Left}; return true;
    default: return false;
    }
}
} // namespace

bool sceneChanges(SceneId id)
{
    KeyPair keys;
    return changingKeys(id, keys);
}

void changeScene(Scene& scene, SceneId id)
{
    KeyPair keys;
    if (!changingKeys(id, keys))
        return;
    // An even count presses `there`, an odd one `back`: on the menu 0 is Right, 1 Left, 2 Right
    // again.
    press(scene, scene.changes++ % 2 == 0 ? keys.there : keys.back);
    markShowingScreenPainted(scene);
}

void renderScene(Scene& scene)
{
    Shell& shell = *scene.shell;
    scene.renderer.render([&shell](Painter& painter) { shell.paint(painter); });
}

// Needs a scene with a Block record. Any state but running triggers the copy, a paused one too, so
// it suits only scenes meant to keep running.
void keepBlockMidGame(Scene& scene)
{
    BlockGame& game = *scene.shell->record<BlockGame>();
    if (game.state != STATE_RUNNING)
        game = scene.blockSnapshot;
}

void markShowingScreenPainted(Scene& scene)
{
    scene.host.repaintPending = false;
    Shell& shell = *scene.shell;
    shell.screen(shell.currentScreen()).setNeedsRepaint(false);
}
