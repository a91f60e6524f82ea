// The file a recording goes to: written as FILE.partial beside it and renamed over it at the end, or in place for a device or FIFO.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

class RecordingFile {
public:
    RecordingFile() = default;
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;
    // Closes what is open; a partial file that was never finished stays (it holds the game).
    ~RecordingFile();

    // Checks at start that FILE can be written and replaced, then creates FILE.partial (refused
    // when one is there already: it may be the only copy of an earlier game; one that is empty
    // or holds no more than `firstLines`, a recording of no event, is replaced) and writes
    // `firstLines` to it, so a file that takes nothing (a full disk, /dev/full) is refused now,
    // its partial file gone. A device or a FIFO is opened where it is (a FIFO needs its reader
    // already). False with the reason otherwise.
    bool open(const std::string& file, std::string& why, std::string_view firstLines = {});
    // Appends whole lines; false with the reason when that failed (nothing more is written; the
    // partial file, which the reason names, is cut back to the end of its last whole line, so a
    // full disk or a size limit never leaves half a line).
    bool append(std::string_view text, std::string& why);
    // Writes the rest, closes, and renames the partial file over FILE. When the rename fails the
    // partial file is kept and the reason names it.
    bool finish(std::string_view rest, std::string& why);
    bool isOpen() const { return fd_ >= 0; }
    const std::string& file() const { return file_; }
    // Where the recording is written while it goes on (FILE itself for a device or FIFO).
    const std::string& partialFile() const { return partial_; }

private:
    void stop();
    // Writes `text` whole: 0, or the errno of the write that failed (the lines written so far
    // counted, for a cut back to the last whole one).
    int write(std::string_view text);
    // The first lines written after opening; false (the file closed, a partial file removed) with the reason.
    bool started(std::string_view firstLines, std::string& why);
    std::string kept() const;

    std::string file_, partial_;
    bool inPlace_ = false;
    int fd_ = -1;
    off_t size_ = 0;    // written so far
    off_t lineEnd_ = 0; // where the last whole line written ends
};
