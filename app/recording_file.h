// The file a recording goes to: written under a temporary name beside it, renamed over it at the end.
#pragma once

#include <string>
#include <string_view>

class RecordingFile {
public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    // Removes a temporary that was never finished.
    ~RecordingFile();

    // Creates the temporary (.NAME.XXXXXX in FILE's folder); false with the reason when it cannot.
    bool open(const std::string& file, std::string& why);
    // Appends to the temporary; false with the reason when that failed (the file is then given up).
    bool append(std::string_view text, std::string& why);
    // Writes the rest, closes the temporary and renames it over FILE.
    bool finish(std::string_view rest, std::string& why);
    bool isOpen() const { return fd_ >= 0; }
    const std::string& file() const { return file_; }

private:
    void giveUp();

    std::string file_, temporary_;
    int fd_ = -1;
};
