// What the frame painter needs running before the first frame: for QtPainter, a Qt GUI
// application (its font system) on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#pragma once

#include <memory>

class PainterRuntime {
public:
    explicit PainterRuntime(char* programName);
    ~PainterRuntime();
    PainterRuntime(const PainterRuntime&) = delete;
    PainterRuntime& operator=(const PainterRuntime&) = delete;

private:
    struct Toolkit;
    std::unique_ptr<Toolkit> toolkit_;
};
