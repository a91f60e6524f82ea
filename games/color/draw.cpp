// Color screen drawing: the full-screen colour (or white) and the speed message.
#include "common/format.h"
#include "games/color/color.h"

namespace color {

namespace {

constexpr int messageX = 65;
constexpr int messageY = 120;
constexpr int messageW = 110;
constexpr int messageH = 22;

}  // namespace

void paint(const ColorScreen& screen, Painter& painter)
{
    const bool whiteScreen = screen.speed > COLOR_FASTEST_SHOWN_COLOUR_SPEED;
    painter.setPen(RGB_WHITE);
    painter.fillRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, whiteScreen ? RGB_WHITE : screen.color);
    if (screen.messageCountdown != 0) {
        TextBuffer message;
        if (whiteScreen) {
            painter.setPen(RGB_BLACK);
            message.append("White Screen");
        } else {
            // "Time: %3.1f S" with the seconds per colour.
            message.append("Time: ");
            message.appendFixed1(screen.speed / 10.0, 3);
            message.append(" S");
        }
        painter.drawText(messageX, messageY, messageW, messageH, message.view());
    }
}

} // namespace color
