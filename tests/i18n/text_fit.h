// A font-free estimate of how much room a text takes: advance widths by character class, lines wrapped
// as a browser wraps them, and the page's dialog box in the picture's area at 360x640.
#pragma once

#include <string>

// Estimated advance of a UTF-8 text in em: East Asian wide characters 1, spaces and narrow punctuation
// about a third, every other character 0.6 (a generous average for sans-serif Latin and Cyrillic).
double textWidthEm(const std::string& text);

// The number of lines `text` takes in a box `widthPx` wide at `fontPx`: each "\n" starts a line,
// lines break at spaces and around East Asian wide characters, a word longer than a line breaks anywhere.
int wrappedLines(const std::string& text, double widthPx, double fontPx);

// The page's dialog over the picture at 360x640 (web/site/pelmora.css, dialog.js): the 240 x 320 CSS px
// picture area; padding 0.8 em, gaps 0.6 em, a title at 1.1 em, line height 1.3; one row of two buttons
// at least 44 px high, each with 1 em padding and a 1 px border on either side of its label.
struct PageDialogBox {
    static constexpr double AREA_WIDTH = 240, AREA_HEIGHT = 320, PADDING_EM = 0.8, GAP_EM = 0.6;
    static constexpr double BUTTON_HEIGHT = 44, BUTTON_PADDING_EM = 1, BUTTON_BORDER = 1;
    static constexpr double LINE_HEIGHT = 1.3, TITLE_SCALE = 1.1;
    // The dialog's text starts at the picture's font (its height / 22) and is made smaller until it
    // fits; a translation must fit before it gets smaller than 12 px.
    static constexpr double LARGEST_FONT = AREA_HEIGHT / 22, SMALLEST_FONT = 12;
};

// The largest font size, in half-pixel steps from the largest down to the smallest, at which the dialog
// fits its box, or 0 when it fits at none.
double largestFittingFont(const std::string& title, const std::string& text, const std::string& ok,
                          const std::string& cancel);
