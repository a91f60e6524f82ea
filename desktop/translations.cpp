// gettext from the C library behind the shell's lookup; the folder is found relative to the program.
#include "desktop/translations.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#ifndef PELMORA_INSTALL_LOCALEDIR
#define PELMORA_INSTALL_LOCALEDIR "/usr/share/locale"
#endif

namespace {

constexpr const char* DOMAIN = "pelmora";
std::string chosenFolder;

bool isFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder holding the running program: /proc/self/exe, else argv[0]'s folder.
std::string programFolder(const char* programPath)
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path;
    if (n > 0) {
        path.assign(buffer, size_t(n));
    } else if (programPath && std::strchr(programPath, '/')) {
        path = programPath;
    }
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string findFolder(const char* programPath)
{
    const std::string folder = programFolder(programPath);
    if (!folder.empty()) {
        for (const char* relative : {"/../locale", "/../share/locale"}) {
            const std::string candidate = folder + relative;
            if (isFolder(candidate))
                return candidate;
        }
    }
    return isFolder(PELMORA_INSTALL_LOCALEDIR) ? PELMORA_INSTALL_LOCALEDIR : "";
}

const char* firstSet(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return nullptr;
}

// The message locale from the environment. When the named locale is not installed, gettext would
// fall back to "C" and ignore the language; then the C.UTF-8 locale is used, with the wanted
// language given to gettext through LANGUAGE (unless LANGUAGE already says), so a German desktop
// reads German dialogs even where the de_DE locale was never generated.
void chooseMessageLocale()
{
    if (std::setlocale(LC_MESSAGES, ""))
        return;
    const char* wanted = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"});
    if (!wanted || std::strcmp(wanted, "C") == 0 || std::strcmp(wanted, "POSIX") == 0)
        return;
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8"))
        return;
    if (!firstSet({"LANGUAGE"})) {
        std::string language(wanted);
        language = language.substr(0, language.find_first_of(".@"));
        if (!language.empty() && language.size() < 32)
            setenv("LANGUAGE", language.c_str(), 1);
    }
}

} // namespace

const char* desktopTranslation(const char* context, const char* msgid)
{
    if (!context)
        return dgettext(DOMAIN, msgid);
    // gettext keeps a context as "context\004msgid".
    char key[512];
    const size_t contextLength = std::strlen(context), idLength = std::strlen(msgid);
    if (contextLength + 1 + idLength + 1 > sizeof key)
        return msgid;
    std::memcpy(key, context, contextLength);
    key[contextLength] = '\004';
    std::memcpy(key + contextLength + 1, msgid, idLength + 1);
    const char* found = dgettext(DOMAIN, key);
    return found == key ? msgid : found;
}

bool bindDesktopCatalogues(const char* programPath)
{
    chosenFolder = findFolder(programPath);
    if (chosenFolder.empty())
        return false;
    chooseMessageLocale();
    return bindtextdomain(DOMAIN, chosenFolder.c_str()) && bind_textdomain_codeset(DOMAIN, "UTF-8");
}

const char* translationFolder()
{
    return chosenFolder.c_str();
}
