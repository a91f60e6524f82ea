// One bounded read of a regular file: never waits on a FIFO or a device, never reads past a limit.
#pragma once

#include <cstddef>
#include <vector>

enum class FileRead {
    Whole,      // every byte of the file
    Short,      // the file ended before its size (it shrank while read): the bytes that came
    Missing,    // no such file
    CannotOpen, // open failed for another reason (`error`)
    Directory,
    NotRegular, // a FIFO, a device, a socket
    TooLarge,   // larger than the limit: nothing read
    Failed,     // fstat or read failed (`error`)
};

// Reads the regular file at `path` whole into `bytes` when it holds at most `limit` bytes;
// `error` is the errno of a CannotOpen or Failed. Opened non-blocking and close-on-exec.
FileRead readRegularFile(const char* path, std::size_t limit, std::vector<unsigned char>& bytes, int& error);
