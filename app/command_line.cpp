// Reads pelmora's arguments; unknown options and stray arguments are refused before any window.
#include "app/command_line.h"

#include "script/output_line.h"

#include <cstdlib>
#include <cstring>

namespace {

// The options the Qt toolkit takes out of argv itself (its application classes and the X11
// platform), with whether a value follows. Qt accepts each with one dash or two.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr ToolkitOption TOOLKIT_OPTIONS[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},     {"qwindowtitle", true},  {"session", true},
    {"display", true},      {"geometry", true},           {"title", true},         {"icon", true},
    {"name", true},         {"visual", true},             {"ncols", true},         {"cmap", false},
    {"style", true},        {"stylesheet", true},         {"reverse", false},      {"widgetcount", false},
    {"nograb", false},      {"dograb", false},            {"sync", false},         {"testability", false},
};
// Also given as -name=VALUE.
constexpr const char* TOOLKIT_JOINED[] = {"style=", "stylesheet=", "qmljsdebugger="};

const ToolkitOption* toolkitOption(const std::string& arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return nullptr;
    const std::string bare = arg.substr(arg[1] == '-' ? 2 : 1);
    for (const ToolkitOption& option : TOOLKIT_OPTIONS)
        if (bare == option.name)
            return &option;
    static constexpr ToolkitOption joined{"", false};
    for (const char* prefix : TOOLKIT_JOINED)
        if (bare.rfind(prefix, 0) == 0)
            return &joined;
    return nullptr;
}

std::string refusal(const std::string& arg)
{
    // Printed escaped, as every output line is: one line, no terminal codes.
    return "unknown option '" + escapeOutputField(arg) + "' (see pelmora --help)";
}

} // namespace

CommandLine readCommandLine(int& argc, char** argv, Options& options, std::string& why)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return CommandLine::Help;
        if (arg == "--version")
            return CommandLine::Version;
        std::optional<std::string>* target = nullptr;
        std::string value;
        for (const char* name : {"--record", "--play"}) {
            const std::string n = name;
            std::optional<std::string>& slot = n == "--record" ? options.record : options.play;
            if (arg == n) {
                if (i + 1 >= argc) {
                    why = n + " needs a file name";
                    return CommandLine::Refused;
                }
                target = &slot;
                value = argv[++i];
            } else if (arg.rfind(n + "=", 0) == 0) {
                target = &slot;
                value = arg.substr(n.size() + 1);
            }
        }
        if (target) {
            if (value.empty()) {
                why = "an empty file name";
                return CommandLine::Refused;
            }
            *target = value;
            continue;
        }
        const ToolkitOption* toolkit = toolkitOption(arg);
        if (!toolkit) {
            why = refusal(arg);
            return CommandLine::Refused;
        }
        argv[kept++] = argv[i];
        if (toolkit->takesValue) {
            if (i + 1 >= argc) {
                why = arg + " needs a value";
                return CommandLine::Refused;
            }
            argv[kept++] = argv[++i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    // The variable is a default for games that are played, so --play (which records nothing) leaves it be.
    if (!options.record && !options.play) {
        const char* env = std::getenv("PELMORA_RECORD");
        if (env && *env)
            options.record = std::string(env);
    }
    if (options.record && options.play) {
        why = "--play shows a recording and records nothing: give --record or --play, not both";
        return CommandLine::Refused;
    }
    return CommandLine::Run;
}

const char* usageText()
{
    return "Usage: pelmora [--record FILE | --play FILE] [Qt options]\n"
           "Five small keypad games behind one menu.\n"
           "\n"
           "  --record FILE  record the session as a replay script in FILE\n"
           "                 (or in $PELMORA_RECORD)\n"
           "  --play FILE    show a recorded script in the window: Space pauses,\n"
           "                 Right skips ten seconds, Escape stops\n"
           "  -h, --help     print this help and exit\n"
           "  --version      print the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME, are accepted too. See pelmora(6).\n";
}

std::string versionText()
{
    return std::string("pelmora ") + PELMORA_VERSION + "\n";
}
