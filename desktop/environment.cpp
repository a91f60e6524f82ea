// A private XDG runtime directory for sessions that have none.
#include "desktop/environment.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

void ensureRuntimeDir()
{
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current && *current)
        return;
    // TMPDIR only when it names a folder; otherwise /tmp, as the toolkit itself would fall back.
    const char* tmp = std::getenv("TMPDIR");
    struct stat tmpStat {};
    const bool tmpUsable = tmp && *tmp && ::stat(tmp, &tmpStat) == 0 && S_ISDIR(tmpStat.st_mode);
    std::string dir = std::string(tmpUsable ? tmp : "/tmp") + "/pelmora-runtime-" + std::to_string(getuid());
    struct stat st {};
    if (::mkdir(dir.c_str(), 0700) != 0 && ::lstat(dir.c_str(), &st) == 0 &&
        (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077) != 0))
        return; // someone else's or unsafe: let the toolkit pick its own
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}
