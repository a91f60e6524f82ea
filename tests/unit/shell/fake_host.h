// A recording ShellHost for shell tests: dialogs opened and dismissed, repaint requests, output and quit.
#pragma once

#include <string>
#include <vector>

#include "shell/screen_table.h"
#include "shell/shell.h"

class FakeHost : public ShellHost {
public:
    struct Dialog {
        std::string title, text;
    };
    std::vector<Dialog> dialogs; // every dialog opened, in order
    int dismissed = 0;           // dialogs the shell closed by a key
    int repaints = 0;
    bool quit = false;
    std::string output;
    LocalTime time{12, 0, 0};

    void openDialog(const char* title, const char* text) override { dialogs.push_back({title, text}); }
    void dismissDialog() override { ++dismissed; }
    void requestRepaint() override { ++repaints; }
    void requestQuit() override { quit = true; }
    LocalTime currentTime() override { return time; }
    void writeOutput(std::string_view s) override { output.append(s); }
};
