// The pieces of the generated tables' C++ text, apart from the Qt drawing that measures them.
#pragma once

#include <QChar>
#include <string>
#include <vector>

// Pixels begin .. end - 1 of one row, relative to a glyph's pen position or an ellipse's box.
struct Run {
    int row, begin, end;
};

// Stops the generator with one line on stderr.
[[noreturn]] void fail(const std::string& message);
// The C++ character literal of a printable ASCII character.
std::string characterLiteral(QChar c);
// Stops the generator when `value` lies outside low .. high.
void checkRange(int value, int low, int high, const std::string& what);
// "{row, begin, end}, ..." with each field checked to fit an int8_t.
std::string runList(const std::vector<Run>& runs, const std::string& what);
// The lines every generated file starts with after its first comment, up to its namespace.
extern const char* const GENERATED_NOTE;
