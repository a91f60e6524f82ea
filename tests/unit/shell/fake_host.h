// A scripted ShellHost for shell tests: records dialogs, repaint requests, output and quit.
#pragma once

#include <string>
#include <vector>

#include "app/shell.h"

class FakeHost : public ShellHost {
public:
    struct Dialog {
        std::string title, text;
    };
    std::vector<Dialog> dialogs;
    int repaints = 0;
    bool quit = false;
    std::string output;
    LocalTime time{12, 0, 0};
    int dialogResult = 1;

    int runDialog(const char* title, const char* text) override
    {
        dialogs.push_back({title, text});
        return dialogResult;
    }
    void requestRepaint() override { ++repaints; }
    void requestQuit() override { quit = true; }
    LocalTime currentTime() override { return time; }
    void writeOutput(std::string_view s) override { output.append(s); }
};
