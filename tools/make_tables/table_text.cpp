// The generated tables' C++ text: run lists checked against their field sizes, character literals, the note at the top.
#include "tools/make_tables/table_text.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "pelmora-make-tables: %s\n", message.c_str());
    std::exit(1);
}

std::string characterLiteral(QChar c)
{
    const char ch = char(c.unicode());
    if (ch == '\'' || ch == '\\')
        return std::string("'\\") + ch + "'";
    return std::string("'") + ch + "'";
}

void checkRange(int value, int low, int high, const std::string& what)
{
    if (value < low || value > high)
        fail(what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " .. " + std::to_string(high));
}

std::string runList(const std::vector<Run>& runs, const std::string& what)
{
    std::string out;
    for (const Run& r : runs) {
        checkRange(r.row, -128, 127, what);
        checkRange(r.begin, -128, 127, what);
        checkRange(r.end, -128, 127, what);
        out += "{" + std::to_string(r.row) + ", " + std::to_string(r.begin) + ", " + std::to_string(r.end) + "}, ";
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

const char* const GENERATED_NOTE =
    "// Make it again with `cmake --build build --target render-tables`; a test fails when it differs from\n"
    "// what the generator writes.\n"
    "#include <iterator>\n"
    "\n"
    "#include \"render/tables.h\"\n"
    "\n"
    "namespace {\n";
