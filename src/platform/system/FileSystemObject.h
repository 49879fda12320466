#pragma once
// The scripting file-system object: paths, text files of single-byte lines, folder listings and
// the folder work the updater does. Paths are this system's ('/' between names).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

// Windows attribute bits as the object reports them.
namespace fsattr {
constexpr std::int32_t Hidden = 2;
constexpr std::int32_t System = 4;
constexpr std::int32_t Directory = 16;
} // namespace fsattr

// A text stream on one file, for writing (lines of the ANSI code page ended by CR LF) or for
// reading (single-byte lines).
class TextStream {
public:
    ~TextStream();
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    void WriteLine(const QString& text);
    bool AtEndOfStream() const;
    // The next line without its line end (CR LF or LF); past the end raises 62.
    QString ReadLine();
    void Close();

private:
    friend class FileSystemObject;
    TextStream() = default;
    struct Impl;
    std::unique_ptr<Impl> m;
};

struct FsoFile {
    QString Path;
    QString Name;
    std::int32_t Attributes = 0;
};

struct FsoFolder {
    QString Path;
    QString Name;
    std::int32_t Attributes = fsattr::Directory;
    // In name order.
    std::vector<FsoFile> Files() const;
    std::vector<FsoFolder> SubFolders() const;
};

class FileSystemObject {
public:
    // The object made by its class name ("Scripting.FileSystemObject", in any case); another
    // name raises 429.
    static std::unique_ptr<FileSystemObject> CreateObject(const QString& className);

    // Folder and name with exactly one '/' between them; an empty folder gives the name alone.
    QString BuildPath(const QString& folder, const QString& name) const;
    // A new file, replacing any of that name: 70 when it cannot be opened for writing, 76 when its
    // folder is missing.
    std::unique_ptr<TextStream> CreateTextFile(const QString& path, bool overwrite = true) const;
    static constexpr int ForReading = 1;
    // An existing file for reading: 53 when it is missing (nothing is made). Reading is the only
    // mode offered; another raises 5.
    std::unique_ptr<TextStream> OpenTextFile(const QString& path, int iomode = ForReading) const;
    // 76 when the folder is missing.
    FsoFolder GetFolder(const QString& path) const;

    bool FileExists(const QString& path) const;
    bool FolderExists(const QString& path) const;
    // Makes one folder whose parent exists: 76 when the parent is missing, 70 when it cannot be
    // made, 58 when it exists already.
    void CreateFolder(const QString& path) const;
    // Deletes the folder with everything in it. Without force a read-only file is kept (with the
    // folders above it) and the call raises 70 once it has deleted what it could.
    void DeleteFolder(const QString& path, bool force = false) const;
    // Copies the folder with everything in it to target, replacing files of the same names;
    // 76 when the source is missing.
    void CopyFolder(const QString& source, const QString& target) const;
};

// The Windows attribute bits of a file or folder on this system: directory, hidden for a name
// beginning with '.'.
std::int32_t FileAttributes(const QString& path);

} // namespace qb
