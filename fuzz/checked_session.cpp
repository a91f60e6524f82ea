// The checked shell session: event driving, invariant checks and paint bounds.
#include "fuzz/checked_session.h"

#include <cstring>

#include "shell/keymap.h"

const int SESSION_KEYS[] = {
    HandsetKey::Up,     HandsetKey::Down,     HandsetKey::Left,     HandsetKey::Right,
    HandsetKey::Return, HandsetKey::F9,       HandsetKey::F3,       HandsetKey::Prior,
    HandsetKey::Next,   HandsetKey::F11,      HandsetKey::Asterisk, HandsetKey::NumberSign,
    HandsetKey::Digit0, HandsetKey::Digit2, HandsetKey::Digit4, HandsetKey::Digit5, HandsetKey::Digit6,
    HandsetKey::Digit8, '1', '3', '7', '9', // the other digits map to no command
    HandsetKey::Undo,   HandsetKey::Redo, // PBox's history keys; no command elsewhere
    0x41, // a letter: maps to no command
    HandsetKey::F2,     // hang-up: last, so callers can leave it out
};
const int SESSION_KEY_COUNT = int(sizeof SESSION_KEYS / sizeof SESSION_KEYS[0]);

namespace {

constexpr int MIN_COORD = -50;
constexpr int MAX_COORD = 400;
constexpr int MAX_SIZE = 400;
constexpr std::size_t MAX_TEXT_BYTES = 64;
constexpr std::size_t MAX_DIALOG_BYTES = 2048;

std::string opText(const PaintOp& op)
{
    return "op " + std::to_string(int(op.kind)) + " at " + std::to_string(op.x) + "," + std::to_string(op.y) +
           " size " + std::to_string(op.w) + "x" + std::to_string(op.h);
}

} // namespace

std::string paintViolation(const RecordingPainter& painter)
{
    for (const PaintOp& op : painter.ops) {
        if (op.kind == PaintOp::SetPen)
            continue;
        if (op.x < MIN_COORD || op.x > MAX_COORD || op.y < MIN_COORD || op.y > MAX_COORD)
            return "paint outside the picture: " + opText(op);
        if (op.w < 0 || op.w > MAX_SIZE || op.h < 0 || op.h > MAX_SIZE)
            return "paint of a bad size: " + opText(op);
        if (op.kind == PaintOp::Text && op.text.size() > MAX_TEXT_BYTES)
            return "text of " + std::to_string(op.text.size()) + " bytes";
    }
    return {};
}

CheckedSession::CheckedSession() : shell_(new Shell(*this))
{
    // Room for the largest screen's paint, so the soak's heap figures show only the games' memory.
    painter_.ops.reserve(2048);
    // Five Right-Left pairs from the first entry, then one more Right, turn the level keys on.
    for (int i = 0; i < 5; ++i) {
        shell_->keyPress(HandsetKey::Right);
        shell_->keyPress(HandsetKey::Left);
    }
    shell_->keyPress(HandsetKey::Right);
}

CheckedSession::~CheckedSession() = default;

void CheckedSession::openDialog(const char* title, const char* text)
{
    ++dialogs_;
    if (!title || !text)
        dialogProblem_ = "dialog without a title or text";
    else if (std::strlen(title) > MAX_DIALOG_BYTES || std::strlen(text) > MAX_DIALOG_BYTES)
        dialogProblem_ = "dialog text too long";
}

LocalTime CheckedSession::currentTime()
{
    // A clock that moves with the session, so every hour's name is shown some time.
    const long s = events_ * 7;
    return {int((s / 3600) % 24), int((s / 60) % 60), int(s % 60)};
}

std::string CheckedSession::key(int code)
{
    if (quit_)
        return {};
    shell_->keyPress(code);
    if (shell_->dialogOpen())
        shell_->closeDialog(int(dialogs_ % 2)); // accepted and rejected in turn
    return check();
}

std::string CheckedSession::click(int x, int y, bool secondary)
{
    if (quit_)
        return {};
    shell_->click(x, y, secondary);
    if (shell_->dialogOpen())
        return "a click opened a dialog";
    return check();
}

std::string CheckedSession::tick()
{
    if (quit_)
        return {};
    shell_->timerTick();
    return check();
}

std::string CheckedSession::check()
{
    ++events_;
    if (!dialogProblem_.empty())
        return dialogProblem_;
    const Shell& s = *shell_;
    if (!s.levelKeysEnabled())
        return "the level keys are off after the unlock gesture";
    for (int id = 0; id < s.screenCount(); ++id) {
        const ScreenRecord& screen = s.screen(ScreenId(id));
        if (const std::string why = screen.invariantViolation(); !why.empty())
            return std::string(screen.entry().name) + ": " + why;
    }
    painter_.ops.clear();
    painter_.pen = RGB_BLACK;
    shell_->paint(painter_);
    return paintViolation(painter_);
}
