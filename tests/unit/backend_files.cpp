// The offline backend's file functions: path helpers by tables, whole-file loading and saving
// with and without callbacks, directory listings, and files dropped through the harness.
#include "vxtest.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace harness = vellix::harness;

namespace {

// A null pointer becomes "(null)", so a missing extension can sit in a table as nullptr and be
// compared by content; EXPECT_EQ on two plain char pointers would compare addresses.
std::string str(const char *s) { return s ? std::string(s) : std::string("(null)"); }

// Directory order is up to the file system, so listings are compared in byte order. The paths are
// copied into strings; the list itself stays with the caller, who still has to unload it.
std::vector<std::string> sorted(FilePathList list)
{
    std::vector<std::string> out;
    for (unsigned int i = 0; i < list.count; i++) out.emplace_back(list.paths[i]);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Path text as raylib takes it apart: both separators, the extension from the last dot, the
// directory of a relative path with a leading "./".
TEST(files, pathsaretakenapartasraylibdoes)
{
    struct pathcase {
        const char *path, *extension, *name, *stem, *directory;
    };
    // The extension is cut at the last dot of the whole path, not of the name: "dir.d/file" gives
    // ".d/file", while its stem is still "file". A name that starts with its only dot, such as
    // ".hidden", has no extension.
    const pathcase cases[] = {
        {"dir/sub/pic.png", ".png", "pic.png", "pic", "./dir/sub"},
        {"/usr/share/a.tar.gz", ".gz", "a.tar.gz", "a.tar", "/usr/share"},
        {"C:\\games\\save.dat", ".dat", "save.dat", "save", "C:\\games"},
        {"readme", nullptr, "readme", "readme", "./"},
        {".hidden", nullptr, ".hidden", ".hidden", "./"},
        {"/top", nullptr, "top", "top", "/"},
        {"dir.d/file", ".d/file", "file", "file", "./dir.d"},
        {"folder/", nullptr, "", "", "./folder"},
    };
    for (const pathcase &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(str(GetFileExtension(c.path)), str(c.extension));
        EXPECT_EQ(str(GetFileName(c.path)), str(c.name));
        EXPECT_EQ(str(GetFileNameWithoutExt(c.path)), str(c.stem));
        EXPECT_EQ(str(GetDirectoryPath(c.path)), str(c.directory));
    }

    struct prevcase {
        const char *path, *parent;
    };
    // Paths of up to three characters come back whole: "abc" stays "abc" and "/a" stays "/a". From
    // four characters on the last part is cut off, so "/usr" gives "/" and "abcd", without a
    // separator, gives "".
    const prevcase parents[] = {
        {"/usr/lib/x", "/usr/lib"}, {"/usr", "/"}, {"C:\\a\\b", "C:\\a"}, {"C:\\ab", "C:\\"},
        {"abc", "abc"},             {"/a", "/a"},  {"abcd", ""},
    };
    for (const prevcase &c : parents) EXPECT_EQ(str(GetPrevDirectoryPath(c.path)), str(c.parent)) << c.path;

    struct extcase {
        const char *file, *exts;
        bool match;
    };
    // Case is ignored and the list is split at semicolons, but an entry must equal the last
    // extension with its dot: "png" fails for "a.png", and ".tar.gz" fails because "a.tar.gz" ends
    // in ".gz".
    const extcase exts[] = {
        {"a.PNG", ".png", true},       {"a.png", ".jpg;.png", true}, {"a.png", ".jpg;.bmp", false},
        {"a.png", "png", false},       {"a", ".png", false},         {"a.png", ".PnG;", true},
        {"a.gif.png", ".gif", false},  {"a.png", "", false},         {"a.tar.gz", ".tar.gz", false},
    };
    for (const extcase &c : exts) EXPECT_EQ(IsFileExtension(c.file, c.exts), c.match) << c.file << " " << c.exts;

    struct namecase {
        const char *name;
        bool valid;
    };
    // Besides separators and reserved characters, control characters such as the tab and names
    // made of dots alone are refused. The empty and the null name count as valid.
    const namecase names[] = {
        {"save 1.dat", true}, {"a/b", false}, {"a:b", false}, {"what?", false}, {"tab\there", false},
        {"...", false},       {".x", true},   {"", true},     {nullptr, true},
    };
    for (const namecase &c : names) EXPECT_EQ(IsFileNameValid(c.name), c.valid) << str(c.name);

    // Null passes through the first two helpers, but the stem helper answers with an empty string.
    EXPECT_EQ(GetFileName(nullptr), nullptr);
    EXPECT_EQ(GetFileExtension(nullptr), nullptr);
    EXPECT_STREQ(GetFileNameWithoutExt(nullptr), "");
}

// Data and text written and read back whole, byte for byte; missing files give NULL and 0.
TEST(files, dataandtextroundtrip)
{
    const std::string bin = tmppath("data.bin"), txt = tmppath("text.txt");
    unsigned char bytes[300];
    // The product wraps at 256 (i = 37 gives 259, stored as 3), so the data covers all byte
    // values. It holds zeros at 0 and 256, which would cut it short if it were handled as text.
    for (int i = 0; i < 300; i++) bytes[i] = static_cast<unsigned char>(i * 7);
    ASSERT_TRUE(SaveFileData(bin.c_str(), bytes, 300));
    // Starts at a value no load can give, which shows that the call itself wrote the size.
    int size = -1;
    unsigned char *back = LoadFileData(bin.c_str(), &size);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(size, 300);
    EXPECT_EQ(std::memcmp(back, bytes, 300), 0);
    UnloadFileData(back);
    EXPECT_EQ(GetFileLength(bin.c_str()), 300);
    EXPECT_TRUE(FileExists(bin.c_str()));
    EXPECT_TRUE(IsPathFile(bin.c_str()));
    EXPECT_GT(GetFileModTime(bin.c_str()), 0);

    char text[] = "two\nlines\n";
    ASSERT_TRUE(SaveFileText(txt.c_str(), text));
    char *read = LoadFileText(txt.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read, text);
    UnloadFileText(read);

    const std::string missing = tmppath("missing.bin");
    // Removes anything an earlier run left under this name; the checks below need it absent.
    std::remove(missing.c_str());
    size = -1;
    EXPECT_EQ(LoadFileData(missing.c_str(), &size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(LoadFileText(missing.c_str()), nullptr);
    EXPECT_FALSE(FileExists(missing.c_str()));
    EXPECT_EQ(GetFileLength(missing.c_str()), 0);
    EXPECT_EQ(GetFileModTime(missing.c_str()), 0);
    EXPECT_FALSE(IsPathFile(missing.c_str()));
    EXPECT_EQ(LoadFileData(nullptr, &size), nullptr);
    EXPECT_FALSE(SaveFileData(nullptr, bytes, 3));
    EXPECT_FALSE(SaveFileText(txt.c_str(), nullptr));
    // The parent directories do not exist, and saving does not create them.
    EXPECT_FALSE(SaveFileData(tmppath("nodir/x/y.bin").c_str(), bytes, 3));

    // An empty file holds no data: raylib reports a failed read.
    ASSERT_TRUE(SaveFileData(bin.c_str(), bytes, 0));
    EXPECT_EQ(LoadFileData(bin.c_str(), &size), nullptr);
    EXPECT_EQ(size, 0);
}

namespace {

// Shared by the four callbacks below. Each appends one entry, so the final comparison checks the
// order of the calls as well as their arguments.
std::vector<std::string> callbacklog;
unsigned char *loaddata(const char *name, int *size)
{
    callbacklog.push_back(std::string("load ") + GetFileName(name));
    *size = 2;
    // Allocated with MemAlloc because the caller releases the result through UnloadFileData. No
    // terminator is added: the size alone gives the length.
    unsigned char *p = static_cast<unsigned char *>(MemAlloc(2));
    p[0] = 'o';
    p[1] = 'k';
    return p;
}
bool savedata(const char *name, void *, int size)
{
    // Reports success without writing anything; the log entry is the only trace of the call.
    callbacklog.push_back(std::string("save ") + GetFileName(name) + " " + std::to_string(size));
    return true;
}
char *loadtext(const char *name)
{
    callbacklog.push_back(std::string("loadtext ") + GetFileName(name));
    char *p = static_cast<char *>(MemAlloc(3));
    // Three bytes, so that the terminator after "hi" is copied too.
    std::memcpy(p, "hi", 3);
    return p;
}
bool savetext(const char *name, char *text)
{
    callbacklog.push_back(std::string("savetext ") + GetFileName(name) + " " + text);
    // Refuses on purpose: the test can then tell that SaveFileText hands back this answer and not
    // one of its own.
    return false;
}

} // namespace

// The callbacks take over loading and saving entirely; NULL gives the files back.
TEST(files, callbacksreplacethefileaccess)
{
    // The callbacks hold for the whole process, so they must be reset before the test ends or
    // later tests would not reach real files.
    SetLoadFileDataCallback(loaddata);
    SetSaveFileDataCallback(savedata);
    SetLoadFileTextCallback(loadtext);
    SetSaveFileTextCallback(savetext);
    int size = 0;
    unsigned char *d = LoadFileData("virtual/a.bin", &size);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(d[1], 'k');
    UnloadFileData(d);
    char buf[] = "x";
    EXPECT_TRUE(SaveFileData("b.bin", buf, 1));
    char *t = LoadFileText("c.txt");
    EXPECT_STREQ(t, "hi");
    UnloadFileText(t);
    EXPECT_FALSE(SaveFileText("d.txt", buf)) << "the callback's answer";
    SetLoadFileDataCallback(nullptr);
    SetSaveFileDataCallback(nullptr);
    SetLoadFileTextCallback(nullptr);
    SetSaveFileTextCallback(nullptr);
    // The same name that loaded above now fails, which shows that the earlier bytes came from the
    // callback.
    EXPECT_EQ(LoadFileData("virtual/a.bin", &size), nullptr);
    const std::vector<std::string> want = {"load a.bin", "save b.bin 1", "loadtext c.txt", "savetext d.txt x"};
    EXPECT_EQ(callbacklog, want);
}

// ExportDataAsCode: raylib's names for the size and the array, twenty bytes to a line.
// On a full disk both savers return false and leave no file that looks written.
TEST(files, afulldiskfailsthesavers)
{
    struct stat st{};
    // Writes to this device fail as on a full disk. With buffered output the error may surface
    // only at the flush or close, so a saver that checks the write call alone could still report
    // success.
    if (stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full here";
    char text[] = "some text";
    EXPECT_FALSE(SaveFileData("/dev/full", text, sizeof text));
    EXPECT_FALSE(SaveFileText("/dev/full", text));
    EXPECT_EQ(stat("/dev/full", &st), 0);   // the device is left where it is
}

TEST(files, dataascodedefinesthenamesraylibgives)
{
    const std::string dir = tmppath("code");
    ASSERT_EQ(MakeDirectory(dir.c_str()), 0);
    // The names are built from the file name without its last extension: "my-icon.v2" is put in
    // capitals, and the dash and the dot become underscores, giving MY_ICON_V2.
    const std::string path = dir + "/my-icon.v2.h";
    unsigned char bytes[25];
    // Runs from 250 (0xfa) to 255 at i = 5, wraps to 0 at i = 6 and ends at 18 (0x12) for i = 24.
    for (int i = 0; i < 25; i++) bytes[i] = static_cast<unsigned char>(i + 250);
    ASSERT_TRUE(ExportDataAsCode(bytes, 25, path.c_str()));
    char *text = LoadFileText(path.c_str());
    ASSERT_NE(text, nullptr);
    const std::string s = text;
    UnloadFileText(text);
    EXPECT_NE(s.find("#define MY_ICON_V2_DATA_SIZE     25\n"), std::string::npos) << s;
    // The line breaks after the indexes divisible by twenty. The first line therefore holds one
    // byte, the next twenty (0xfb to 0xe), and the last four follow.
    EXPECT_NE(s.find("static unsigned char MY_ICON_V2_DATA[MY_ICON_V2_DATA_SIZE] = { 0xfa,\n0xfb, 0xfc,"), std::string::npos) << s;
    EXPECT_NE(s.find("0xff, 0x0,"), std::string::npos) << "bytes wrap as unsigned char";
    EXPECT_NE(s.find("0xe,\n0xf, 0x10, 0x11, 0x12 };\n"), std::string::npos) << s;
    EXPECT_FALSE(ExportDataAsCode(bytes, 0, path.c_str()));
    EXPECT_FALSE(ExportDataAsCode(nullptr, 4, path.c_str()));
}

// Directories: made with their parents, listed plainly, by extension, recursively, with "DIR".
TEST(files, directoriesaremadeandlisted)
{
    const std::string root = tmppath("tree");
    // Clears what an earlier run left. Files go first, then directories from the innermost out to
    // the root itself (the empty suffix), since rmdir removes only empty ones. Failures are
    // ignored because there may be nothing to clear.
    for (const char *f : {"/deep/er/c.png", "/deep/d.txt", "/a.png", "/b.PNG", "/e.txt"})
        std::remove((root + f).c_str());
    for (const char *d : {"/deep/er", "/deep", "/empty", ""}) rmdir((root + d).c_str());

    EXPECT_EQ(MakeDirectory((root + "/deep/er").c_str()), 0);
    EXPECT_TRUE(DirectoryExists((root + "/deep/er").c_str()));
    EXPECT_EQ(MakeDirectory((root + "/empty").c_str()), 0);
    EXPECT_EQ(MakeDirectory(""), 1);
    char x[] = "x";
    for (const char *f : {"/deep/er/c.png", "/deep/d.txt", "/a.png", "/b.PNG", "/e.txt"})
        ASSERT_TRUE(SaveFileText((root + f).c_str(), x));
    EXPECT_FALSE(DirectoryExists((root + "/a.png").c_str()));
    EXPECT_FALSE(IsPathFile((root + "/deep").c_str()));

    struct listcase {
        const char *filter;
        bool recursive;
        std::vector<std::string> want;
    };
    // Each expected list is in the byte order that sorted() gives, so "/e.txt" precedes "/empty".
    // Without a filter, a plain listing includes directories and a recursive one leaves them out;
    // "DIR" in the filter brings them in.
    const listcase cases[] = {
        {nullptr, false, {"/a.png", "/b.PNG", "/deep", "/e.txt", "/empty"}},
        {".png", false, {"/a.png", "/b.PNG"}},
        {".txt;DIR", false, {"/deep", "/e.txt", "/empty"}},
        {".png", true, {"/a.png", "/b.PNG", "/deep/er/c.png"}},
        {nullptr, true, {"/a.png", "/b.PNG", "/deep/d.txt", "/deep/er/c.png", "/e.txt"}},
        {".txt;DIR", true, {"/deep", "/deep/d.txt", "/deep/er", "/e.txt", "/empty"}},
    };
    for (const listcase &c : cases) {
        SCOPED_TRACE(testing::Message() << str(c.filter) << (c.recursive ? " recursive" : ""));
        std::vector<std::string> want;
        // Listed paths carry the directory they were asked for in front.
        for (const std::string &w : c.want) want.push_back(root + w);
        FilePathList list = LoadDirectoryFilesEx(root.c_str(), c.filter, c.recursive);
        // This variant reports a fixed capacity whatever it finds, while LoadDirectoryFiles below
        // reports exactly its count.
        EXPECT_EQ(list.capacity, 8192u);
        EXPECT_EQ(sorted(list), want);
        UnloadDirectoryFiles(list);
    }
    FilePathList all = LoadDirectoryFiles(root.c_str());
    EXPECT_EQ(all.count, 5u);
    EXPECT_EQ(all.capacity, 5u);
    UnloadDirectoryFiles(all);
    // Listing a file instead of a directory gives an empty list with null paths, which can still
    // be unloaded.
    FilePathList none = LoadDirectoryFiles((root + "/a.png").c_str());
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.paths, nullptr);
    UnloadDirectoryFiles(none);

    // The working directory follows ChangeDirectory; the application's ends with a separator.
    const std::string before = GetWorkingDirectory();
    ASSERT_TRUE(ChangeDirectory((root + "/deep").c_str()));
    EXPECT_TRUE(FileExists("d.txt"));
    EXPECT_EQ(str(GetFileName(GetWorkingDirectory())), "deep");
    // The working directory belongs to the whole process, so it is put back before other tests use
    // relative paths.
    ASSERT_TRUE(ChangeDirectory(before.c_str()));
    EXPECT_FALSE(ChangeDirectory((root + "/nothere").c_str()));
    const std::string app = GetApplicationDirectory();
    EXPECT_EQ(app.back(), '/');
    // Ties the test to its executable's name: renaming the binary means changing this string.
    EXPECT_TRUE(FileExists((app + "test_backend_files").c_str())) << app;
}

// Files dropped on the window: announced by the poll, held until unloaded, replaced by a later drop.
TEST_F(headless, droppedfilesarriveinthepollandstayuntilunloaded)
{
    EXPECT_FALSE(IsFileDropped());
    harness::dropfiles({"/x/one.png", "/x/two.txt"});
    EXPECT_FALSE(IsFileDropped()) << "before the poll";
    // An empty frame is enough to run the poll that takes over the queued drop.
    BeginDrawing();
    EndDrawing();
    ASSERT_TRUE(IsFileDropped());
    FilePathList files = LoadDroppedFiles();
    ASSERT_EQ(files.count, 2u);
    EXPECT_STREQ(files.paths[1], "/x/two.txt");
    BeginDrawing();
    EndDrawing();
    EXPECT_TRUE(IsFileDropped()) << "until unloaded";
    // The new drop replaces the held list instead of extending it: one path is expected
    // afterwards, not three.
    harness::dropfiles({"/y/three"});
    BeginDrawing();
    EndDrawing();
    FilePathList later = LoadDroppedFiles();
    ASSERT_EQ(later.count, 1u);
    EXPECT_STREQ(later.paths[0], "/y/three");
    // Unloading is what clears the dropped state; loading the list or running more frames does
    // not.
    UnloadDroppedFiles(later);
    EXPECT_FALSE(IsFileDropped());
    EXPECT_EQ(LoadDroppedFiles().count, 0u);
    UnloadDroppedFiles(files);   // a list that a later drop replaced: nothing left to free
}
