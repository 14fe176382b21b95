// Files: whole-file loading and saving (with the callbacks that replace them), paths and
// directories, and the files dropped on the window.
#include "internal.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr unsigned int SCANCAPACITY = 8192;   // LoadDirectoryFilesEx's list, as raylib sizes it
constexpr size_t MAXPATH = 4096;

LoadFileDataCallback loaddata = nullptr;
SaveFileDataCallback savedata = nullptr;
LoadFileTextCallback loadtext = nullptr;
SaveFileTextCallback savetext = nullptr;

// The answers of the path functions that return text live here until the next call.
std::string namebuffer, dirbuffer, prevbuffer, workbuffer, appbuffer;

char *duplicate(const std::string &s)
{
    char *p = static_cast<char *>(std::malloc(s.size() + 1));
    if (p) std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

std::string lower(const char *s)
{
    std::string out(s ? s : "");
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isfile(const char *path)
{
    struct stat st{};
    return path && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// The last separator of a path, either kind; null when it has none.
const char *lastseparator(const char *s)
{
    const char *found = nullptr;
    for (; s && *s; s++)
        if (*s == '/' || *s == '\\') found = s;
    return found;
}

bool wantsdirectories(const char *filter) { return filter && std::strstr(filter, "DIR"); }

// One directory's entries as raylib lists them: "base/name", in the order the system reads them.
// A filter takes the files of its extensions and, when it names DIR, the directories.
void scan(const char *base, std::vector<std::string> &out, const char *filter, bool recursive, size_t capacity)
{
    DIR *dir = opendir(base);
    if (!dir) {
        TraceLog(LOG_WARNING, "FILEIO: Directory cannot be opened (%s)", base);
        return;
    }
    while (struct dirent *d = readdir(dir)) {
        if (out.size() >= capacity) {
            TraceLog(LOG_WARNING, "FILEIO: Maximum filepath scan capacity reached (%i files)", static_cast<int>(capacity));
            break;
        }
        if (!std::strcmp(d->d_name, ".") || !std::strcmp(d->d_name, "..")) continue;
        std::string path = std::string(base) + "/" + d->d_name;
        if (path.size() >= MAXPATH) continue;
        if (isfile(path.c_str())) {
            if (!filter || IsFileExtension(path.c_str(), filter)) out.push_back(path);
        } else if (recursive) {
            if (wantsdirectories(filter)) out.push_back(path);
            // A symbolic link is listed but not entered: two links to "." made the walk
            // exponential and one to "/" walked the whole system.
            struct stat st{};
            const bool real = lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
            if (real && out.size() < capacity) scan(path.c_str(), out, filter, true, capacity);
        } else if (!filter || wantsdirectories(filter)) {
            out.push_back(path);
        }
    }
    closedir(dir);
}

FilePathList makelist(const std::vector<std::string> &paths, unsigned int capacity)
{
    FilePathList list{};
    if (capacity == 0) return list;
    list.paths = static_cast<char **>(std::calloc(capacity, sizeof(char *)));
    if (!list.paths) return list;
    list.capacity = capacity;
    for (const std::string &p : paths) {
        if (list.count >= capacity) break;
        list.paths[list.count++] = duplicate(p);
    }
    return list;
}

// Dropped files: the list of the last drop, until UnloadDroppedFiles; SDL delivers a drop one
// file at a time between its begin and complete events.
std::vector<std::string> dropping;
char **droppaths = nullptr;
unsigned int dropcount = 0;
std::vector<std::vector<std::string>> harnessdrops;

void freedrops()
{
    for (unsigned int i = 0; i < dropcount; i++) std::free(droppaths[i]);
    std::free(droppaths);
    droppaths = nullptr;
    dropcount = 0;
}

void deliverdrop(const std::vector<std::string> &paths)
{
    if (paths.empty()) return;
    freedrops();   // a list never unloaded goes when the next drop arrives, as in raylib
    droppaths = static_cast<char **>(std::calloc(paths.size(), sizeof(char *)));
    if (!droppaths) return;
    for (const std::string &p : paths) droppaths[dropcount++] = duplicate(p);
}

} // namespace

namespace vxb {

void appendf(std::string &out, const char *fmt, ...)
{
    char line[256];
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    const int n = std::vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    if (n >= int(sizeof line)) {
        // Longer than the line buffer (a long name): formatted again at its own length.
        const std::size_t at = out.size();
        out.resize(at + std::size_t(n) + 1);
        std::vsnprintf(out.data() + at, std::size_t(n) + 1, fmt, again);
        out.resize(at + std::size_t(n));
    } else if (n > 0) {
        out.append(line, std::size_t(n));
    }
    va_end(again);
}

std::FILE *openregular(const char *path, long long *size, bool *notregular)
{
    *notregular = false;
    *size = 0;
    struct stat st{};
    if (!path || !*path || stat(path, &st) != 0) return nullptr;
    if (!S_ISREG(st.st_mode)) {
        *notregular = true;
        return nullptr;
    }
    // Opened without blocking, and tested again on the descriptor in case the path changed.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *notregular = true;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE *f = fdopen(fd, "rb");
    if (!f) close(fd);
    *size = static_cast<long long>(st.st_size);
    return f;
}

void dropbegin() { dropping.clear(); }
void dropfile(const char *path)
{
    if (path) dropping.emplace_back(path);
}
void dropcomplete()
{
    deliverdrop(dropping);
    dropping.clear();
}
void deliverharnessdrops()
{
    for (const auto &d : harnessdrops) deliverdrop(d);
    harnessdrops.clear();
}

} // namespace vxb

//------------------------------------------------------------------------------------
// Callbacks
//------------------------------------------------------------------------------------
void SetLoadFileDataCallback(LoadFileDataCallback callback) { loaddata = callback; }
void SetSaveFileDataCallback(SaveFileDataCallback callback) { savedata = callback; }
void SetLoadFileTextCallback(LoadFileTextCallback callback) { loadtext = callback; }
void SetSaveFileTextCallback(SaveFileTextCallback callback) { savetext = callback; }

//------------------------------------------------------------------------------------
// Files management
//------------------------------------------------------------------------------------
unsigned char *LoadFileData(const char *fileName, int *dataSize)
{
    int unused = 0;
    if (!dataSize) dataSize = &unused;
    *dataSize = 0;
    if (!fileName) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return nullptr;
    }
    if (loaddata) return loaddata(fileName, dataSize);
    long long size = 0;
    bool special = false;
    std::FILE *f = vxb::openregular(fileName, &size, &special);
    if (!f) {
        TraceLog(LOG_WARNING, special ? "FILEIO: [%s] Failed to open file: not a regular file" : "FILEIO: [%s] Failed to open file",
                 fileName);
        return nullptr;
    }
    unsigned char *data = nullptr;
    if (size > 2147483647L) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] File is bigger than 2147483647 bytes, avoid using LoadFileData()", fileName);
    } else if (size <= 0) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to read file", fileName);
    } else if (!(data = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(size))))) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to allocated memory for file reading", fileName);
    } else {
        size_t count = std::fread(data, 1, static_cast<size_t>(size), f);
        *dataSize = static_cast<int>(count);
        if (static_cast<long long>(count) != size)
            TraceLog(LOG_WARNING, "FILEIO: [%s] File partially loaded (%i bytes out of %i)", fileName, *dataSize, static_cast<int>(size));
        else TraceLog(LOG_INFO, "FILEIO: [%s] File loaded successfully", fileName);
    }
    std::fclose(f);
    return data;
}

void UnloadFileData(unsigned char *data) { std::free(data); }

bool SaveFileData(const char *fileName, void *data, int dataSize)
{
    if (!fileName) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return false;
    }
    if (savedata) return savedata(fileName, data, dataSize);
    if (dataSize < 0 || (!data && dataSize > 0)) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write file", fileName);
        return false;
    }
    // Every write and the close checked, and no partial file left behind, as for images.
    if (!vxb::savefile(fileName, data, static_cast<size_t>(dataSize))) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write file", fileName);
        return false;
    }
    if (dataSize == 0) TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write file", fileName);
    else TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", fileName);
    return true;
}

// A C header that defines NAME_DATA_SIZE and the bytes as NAME_DATA, NAME being the file's
// name without extension in capitals (., -, ?, ! and + as _), as raylib names them.
bool ExportDataAsCode(const unsigned char *data, int dataSize, const char *fileName)
{
    if (!data || dataSize <= 0 || !fileName) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export data as code", fileName ? fileName : "");
        return false;
    }
    std::string name = GetFileNameWithoutExt(fileName);
    for (char &c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c == '.' || c == '-' || c == '?' || c == '!' || c == '+') c = '_';
    }
    std::string out = "// Data exported as an array of bytes\n\n";
    out += "#define " + name + "_DATA_SIZE     " + std::to_string(dataSize) + "\n\n";
    out += "static unsigned char " + name + "_DATA[" + name + "_DATA_SIZE] = { ";
    char hex[16];
    for (int i = 0; i < dataSize; i++) {
        std::snprintf(hex, sizeof hex, "0x%x", data[i]);
        out += hex;
        if (i == dataSize - 1) out += " };\n";
        else out += i % 20 == 0 ? ",\n" : ", ";
    }
    bool ok = SaveFileText(fileName, out.data());
    if (ok) TraceLog(LOG_INFO, "FILEIO: [%s] Data as code exported successfully", fileName);
    else TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to export data as code", fileName);
    return ok;
}

char *LoadFileText(const char *fileName)
{
    if (!fileName) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return nullptr;
    }
    if (loadtext) return loadtext(fileName);
    long long size = 0;
    bool special = false;
    std::FILE *f = vxb::openregular(fileName, &size, &special);
    if (!f) {
        TraceLog(LOG_WARNING,
                 special ? "FILEIO: [%s] Failed to open text file: not a regular file" : "FILEIO: [%s] Failed to open text file",
                 fileName);
        return nullptr;
    }
    char *text = nullptr;
    if (size <= 0 || size > 2147483647L) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to read text file", fileName);
    } else if ((text = static_cast<char *>(std::malloc(static_cast<size_t>(size) + 1)))) {
        size_t count = std::fread(text, 1, static_cast<size_t>(size), f);
        text[count] = '\0';
        TraceLog(LOG_INFO, "FILEIO: [%s] Text file loaded successfully", fileName);
    }
    std::fclose(f);
    return text;
}

void UnloadFileText(char *text) { std::free(text); }

bool SaveFileText(const char *fileName, char *text)
{
    if (!fileName) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return false;
    }
    if (savetext) return savetext(fileName, text);
    if (!text) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write text file", fileName);
        return false;
    }
    if (!vxb::savefile(fileName, text, std::strlen(text))) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write text file", fileName);
        return false;
    }
    TraceLog(LOG_INFO, "FILEIO: [%s] Text file saved successfully", fileName);
    return true;
}

//------------------------------------------------------------------------------------
// File system
//------------------------------------------------------------------------------------
bool FileExists(const char *fileName) { return fileName && access(fileName, F_OK) == 0; }

// ext lists extensions with their dots, separated by ';'; letters compare in either case.
bool IsFileExtension(const char *fileName, const char *ext)
{
    const char *own = fileName ? GetFileExtension(fileName) : nullptr;
    if (!own || !ext) return false;
    const std::string mine = lower(own).substr(0, 16);
    const std::string list = lower(ext);
    size_t start = 0;
    while (true) {
        size_t end = list.find(';', start);
        if (list.compare(start, end == std::string::npos ? std::string::npos : end - start, mine) == 0) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

bool DirectoryExists(const char *dirPath)
{
    DIR *d = dirPath ? opendir(dirPath) : nullptr;
    if (!d) return false;
    closedir(d);
    return true;
}

int GetFileLength(const char *fileName)
{
    long long size = 0;
    bool special = false;
    std::FILE *f = vxb::openregular(fileName, &size, &special);
    if (!f) return 0;
    std::fclose(f);
    if (size > 2147483647L) {
        TraceLog(LOG_WARNING, "[%s] File size overflows expected limit, do not use GetFileLength()", fileName);
        return 0;
    }
    return size > 0 ? static_cast<int>(size) : 0;
}

// From the last dot on, within the whole path as raylib has it; none for a leading dot.
const char *GetFileExtension(const char *fileName)
{
    const char *dot = fileName ? std::strrchr(fileName, '.') : nullptr;
    return !dot || dot == fileName ? nullptr : dot;
}

const char *GetFileName(const char *filePath)
{
    const char *sep = lastseparator(filePath);
    return sep ? sep + 1 : filePath;
}

const char *GetFileNameWithoutExt(const char *filePath)
{
    namebuffer.clear();
    if (!filePath) return namebuffer.c_str();
    namebuffer = GetFileName(filePath);
    size_t dot = namebuffer.rfind('.');
    if (dot != std::string::npos && dot > 0) namebuffer.resize(dot);
    return namebuffer.c_str();
}

// The path up to its last separator. A relative path gains a leading "./" (alone when the path
// has no separator); the root stays itself.
const char *GetDirectoryPath(const char *filePath)
{
    dirbuffer.clear();
    if (!filePath) return dirbuffer.c_str();
    const bool relative = filePath[0] != '/' && filePath[0] != '\\' && !(filePath[0] && filePath[1] == ':');
    if (relative) dirbuffer = "./";
    const char *sep = lastseparator(filePath);
    if (sep == filePath) dirbuffer.assign(1, filePath[0]);
    else if (sep) dirbuffer.append(filePath, static_cast<size_t>(sep - filePath));
    return dirbuffer.c_str();
}

// One level up: the path before its last separator, the root for a top-level path, the path
// itself when it has three characters or fewer.
const char *GetPrevDirectoryPath(const char *dirPath)
{
    prevbuffer.clear();
    if (!dirPath) return prevbuffer.c_str();
    const size_t len = std::strlen(dirPath);
    if (len <= 3) {
        prevbuffer = dirPath;
        return prevbuffer.c_str();
    }
    for (size_t i = len; i-- > 0;) {
        if (dirPath[i] == '/' || dirPath[i] == '\\') {
            size_t keep = (i == 2 && dirPath[1] == ':') || i == 0 ? i + 1 : i;
            prevbuffer.assign(dirPath, keep);
            break;
        }
    }
    return prevbuffer.c_str();
}

const char *GetWorkingDirectory(void)
{
    char buf[MAXPATH];
    if (!getcwd(buf, sizeof buf)) return nullptr;
    workbuffer = buf;
    return workbuffer.c_str();
}

// The executable's directory, with its trailing separator; "./" when it cannot be found.
const char *GetApplicationDirectory(void)
{
    char buf[MAXPATH];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) {
        appbuffer = "./";
        return appbuffer.c_str();
    }
    appbuffer.assign(buf, static_cast<size_t>(n));
    size_t sep = appbuffer.rfind('/');
    if (sep != std::string::npos) appbuffer.resize(sep + 1);
    return appbuffer.c_str();
}

FilePathList LoadDirectoryFiles(const char *dirPath)
{
    DIR *d = dirPath ? opendir(dirPath) : nullptr;
    if (!d) {
        TraceLog(LOG_WARNING, "FILEIO: Failed to open requested directory");
        return FilePathList{};
    }
    closedir(d);
    std::vector<std::string> paths;
    scan(dirPath, paths, nullptr, false, SCANCAPACITY * 1024);
    return makelist(paths, static_cast<unsigned int>(paths.size()));
}

FilePathList LoadDirectoryFilesEx(const char *basePath, const char *filter, bool scanSubdirs)
{
    std::vector<std::string> paths;
    if (basePath) scan(basePath, paths, filter, scanSubdirs, SCANCAPACITY);
    return makelist(paths, SCANCAPACITY);
}

void UnloadDirectoryFiles(FilePathList files)
{
    if (!files.paths) return;
    for (unsigned int i = 0; i < files.capacity; i++) std::free(files.paths[i]);
    std::free(files.paths);
}

// Makes every missing directory of the path; 1 only for an empty path, 0 otherwise, as raylib.
int MakeDirectory(const char *dirPath)
{
    if (!dirPath || !*dirPath) return 1;
    if (DirectoryExists(dirPath)) return 0;
    std::string path = dirPath;
    for (size_t i = 0; i < path.size(); i++) {
        if (path[i] == ':') { i++; continue; }
        if (path[i] == '/' || path[i] == '\\') {
            path[i] = '\0';
            if (i > 0 && !DirectoryExists(path.c_str())) mkdir(path.c_str(), 0777);
            path[i] = '/';
        }
    }
    if (!DirectoryExists(path.c_str())) mkdir(path.c_str(), 0777);
    return 0;
}

bool ChangeDirectory(const char *dir)
{
    if (dir && chdir(dir) == 0) return true;
    TraceLog(LOG_WARNING, "SYSTEM: Failed to change to directory: %s", dir ? dir : "");
    return false;
}

bool IsPathFile(const char *path) { return isfile(path); }

// raylib's rule, portable names: no <>:"/\|?* nor control characters, not only dots. It takes an
// empty or missing name as valid.
bool IsFileNameValid(const char *fileName)
{
    if (!fileName || !*fileName) return true;
    bool dots = true;
    for (const char *c = fileName; *c; c++) {
        if (std::strchr("<>:\"/\\|?*", *c) || static_cast<unsigned char>(*c) < 32) return false;
        if (*c != '.') dots = false;
    }
    return !dots;
}

bool IsFileDropped(void) { return dropcount > 0; }

// The list stays the backend's until UnloadDroppedFiles.
FilePathList LoadDroppedFiles(void)
{
    FilePathList files{};
    files.count = dropcount;
    files.paths = droppaths;
    return files;
}

void UnloadDroppedFiles(FilePathList files)
{
    if (files.count > 0 && files.paths == droppaths) freedrops();
}

long GetFileModTime(const char *fileName)
{
    struct stat st{};
    return fileName && stat(fileName, &st) == 0 ? static_cast<long>(st.st_mtime) : 0;
}

//------------------------------------------------------------------------------------
// Harness: dropped files
//------------------------------------------------------------------------------------
namespace vellix::harness {

void dropfiles(const std::vector<std::string> &paths) { harnessdrops.push_back(paths); }

} // namespace vellix::harness
