// The chosen catalogue read into memory with the checked reader; the folder is found relative to the program.
#include "desktop/translations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/language_choice.h"
#include "desktop/regular_file.h"
#include "shell/mo_catalogue.h"

#ifndef PELMORA_INSTALL_LOCALEDIR
#define PELMORA_INSTALL_LOCALEDIR "/usr/share/locale"
#endif

namespace {

// Our catalogues are a few kilobytes; anything far larger is not one of them.
constexpr off_t MAX_CATALOGUE_BYTES = 4 << 20;

bool isFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

std::string programName(const char* programPath)
{
    if (!programPath || !*programPath)
        return "pelmora";
    const char* slash = std::strrchr(programPath, '/');
    const std::string name = slash ? slash + 1 : programPath;
    return name.empty() || name.size() > 64 ? "pelmora" : name;
}

// A setting shown in a message: printable ASCII only, at most 40 characters.
std::string shown(const std::string& text)
{
    std::string out;
    for (const char c : text.substr(0, 40))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return text.size() > 40 ? out + "..." : out;
}

std::string cataloguePath(const std::string& folder, const std::string& language)
{
    return folder + "/" + language + "/LC_MESSAGES/pelmora.mo";
}

// The file's bytes, at most MAX_CATALOGUE_BYTES; false with the reason otherwise.
bool readCatalogueFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& why)
{
    int error = 0;
    switch (readRegularFile(path.c_str(), MAX_CATALOGUE_BYTES, bytes, error)) {
    case FileRead::Whole: return true;
    case FileRead::Short: why = "shorter than its size"; return false;
    case FileRead::Missing:
    case FileRead::CannotOpen:
    case FileRead::Failed: why = std::strerror(error); return false;
    case FileRead::Directory:
    case FileRead::NotRegular: why = "not a plain file"; return false;
    case FileRead::TooLarge: why = "larger than 4 MiB"; return false;
    }
    return false;
}

} // namespace

bool DesktopCatalogue::read(const std::string& folder, const std::string& language, const std::string& programName)
{
    catalogue_.load(nullptr, 0);
    loaded_ = false;
    if (language.empty())
        return false;
    const std::string path = cataloguePath(folder, language);
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readCatalogueFile(path, bytes, why)) {
        std::fprintf(stderr, "%s: cannot read the dialog catalogue %s (%s); dialogs keep their built-in texts\n",
                     programName.c_str(), path.c_str(), why.c_str());
        return false;
    }
    if (!catalogue_.load(bytes.data(), bytes.size())) {
        std::fprintf(stderr, "%s: the dialog catalogue %s is damaged; dialogs keep their built-in texts\n",
                     programName.c_str(), path.c_str());
        return false;
    }
    loaded_ = true;
    return true;
}

bool DesktopCatalogue::bind(const char* programPath)
{
    folder_ = findFolder(programPath);
    const std::string name = programName(programPath);
    const std::string& folder = folder_;
    const LanguageChoice choice = chooseCatalogue(processLocaleSettings(), [&folder](const std::string& language) {
        return !folder.empty() && isFile(cataloguePath(folder, language));
    });
    // One line however many there are: the first three named, the rest counted.
    if (choice.ignored.size() == 1) {
        std::fprintf(stderr, "%s: the language setting \"%s\" is not a language name; it is ignored\n", name.c_str(),
                     shown(choice.ignored[0]).c_str());
    } else if (!choice.ignored.empty()) {
        constexpr std::size_t NAMED = 3;
        std::string named;
        for (std::size_t i = 0; i < choice.ignored.size() && i < NAMED; ++i)
            named += (i ? ", \"" : "\"") + shown(choice.ignored[i]) + "\"";
        const std::string more =
            choice.ignored.size() > NAMED ? " and " + std::to_string(choice.ignored.size() - NAMED) + " more" : "";
        std::fprintf(stderr, "%s: the language settings %s%s are not language names; they are ignored\n", name.c_str(),
                     named.c_str(), more.c_str());
    }
    return read(folder_, choice.catalogue, name);
}
