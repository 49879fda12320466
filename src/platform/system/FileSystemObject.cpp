#include "platform/system/FileSystemObject.h"

#include "platform/types/CodePage1252.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qb {

namespace {

constexpr std::int32_t kInputPastEnd = 62;
constexpr std::int32_t kFileExists = 58;
constexpr std::int32_t kCannotCreate = 429;

Error pathNotFound(const QString& path)
{
    return Error(err::PathNotFound, QStringLiteral("Path not found"), path);
}

Error permissionDenied(const QString& path)
{
    return Error(err::PermissionDenied, QStringLiteral("Permission denied"), path);
}

QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

QFileInfoList entriesOf(const QString& folder, QDir::Filters kind)
{
    return QDir(folder).entryInfoList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

FsoFolder folderOf(const QFileInfo& info)
{
    FsoFolder folder;
    folder.Path = QDir::cleanPath(info.absoluteFilePath());
    folder.Name = info.fileName();
    folder.Attributes = FileAttributes(folder.Path);
    return folder;
}

// Deletes what it can below and at path; false when something had to stay.
bool deleteTree(const QString& path, bool force)
{
    bool all = true;
    for (const QFileInfo& sub : entriesOf(path, QDir::Dirs))
        all = deleteTree(sub.absoluteFilePath(), force) && all;
    for (const QFileInfo& file : entriesOf(path, QDir::Files)) {
        // Read-only is the owner's write bit, whoever runs the program.
        if (!force && !(file.permissions() & QFileDevice::WriteOwner) && !file.isSymLink()) {
            all = false;
            continue;
        }
        if (!QFile::remove(file.absoluteFilePath()))
            all = false;
    }
    return all && QDir().rmdir(path);
}

} // namespace

struct TextStream::Impl {
    QFile file;
    bool writing = false;
    QByteArray content;
    qsizetype at = 0;
};

TextStream::~TextStream() = default;

void TextStream::WriteLine(const QString& text)
{
    if (!m || !m->writing || !m->file.isOpen())
        throw Error(54, QStringLiteral("Bad file mode"));
    const QByteArray line = toCodePage1252(text) + "\r\n";
    if (m->file.write(line) != line.size())
        throw permissionDenied(m->file.fileName());
}

bool TextStream::AtEndOfStream() const
{
    return !m || m->at >= m->content.size();
}

QString TextStream::ReadLine()
{
    if (!m || m->writing)
        throw Error(54, QStringLiteral("Bad file mode"));
    if (AtEndOfStream())
        throw Error(kInputPastEnd, QStringLiteral("Input past end of file"));
    qsizetype end = m->content.indexOf('\n', m->at);
    const qsizetype next = end < 0 ? m->content.size() : end + 1;
    if (end < 0)
        end = m->content.size();
    QByteArray line = m->content.mid(m->at, end - m->at);
    if (line.endsWith('\r'))
        line.chop(1);
    m->at = next;
    return fromCodePage1252(line);
}

void TextStream::Close()
{
    if (m && m->file.isOpen())
        m->file.close();
}

std::unique_ptr<FileSystemObject> FileSystemObject::CreateObject(const QString& className)
{
    if (className.compare(QStringLiteral("Scripting.FileSystemObject"), Qt::CaseInsensitive) != 0)
        throw Error(kCannotCreate, QStringLiteral("ActiveX component can't create object"), className);
    return std::make_unique<FileSystemObject>();
}

QString FileSystemObject::BuildPath(const QString& folder, const QString& name) const
{
    if (folder.isEmpty())
        return name;
    QString left = folder;
    while (left.size() > 1 && left.endsWith(QLatin1Char('/')))
        left.chop(1);
    QString right = name;
    while (right.startsWith(QLatin1Char('/')))
        right.remove(0, 1);
    return left.endsWith(QLatin1Char('/')) ? left + right : left + QLatin1Char('/') + right;
}

std::unique_ptr<TextStream> FileSystemObject::CreateTextFile(const QString& path, bool overwrite) const
{
    if (!QFileInfo(parentOf(path)).isDir())
        throw pathNotFound(path);
    if (!overwrite && QFileInfo::exists(path))
        throw Error(kFileExists, QStringLiteral("File already exists"), path);
    std::unique_ptr<TextStream> stream(new TextStream);
    stream->m = std::make_unique<TextStream::Impl>();
    stream->m->writing = true;
    stream->m->file.setFileName(path);
    if (QFileInfo(path).isDir() || !stream->m->file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw permissionDenied(path);
    return stream;
}

std::unique_ptr<TextStream> FileSystemObject::OpenTextFile(const QString& path, int iomode) const
{
    if (iomode != ForReading)
        throw Error::invalidProcedureCall(path);
    const QFileInfo info(path);
    if (!info.isFile())
        throw Error(err::FileNotFound, QStringLiteral("File not found"), path);
    std::unique_ptr<TextStream> stream(new TextStream);
    stream->m = std::make_unique<TextStream::Impl>();
    stream->m->file.setFileName(path);
    if (!stream->m->file.open(QIODevice::ReadOnly))
        throw permissionDenied(path);
    stream->m->content = stream->m->file.readAll();
    return stream;
}

FsoFolder FileSystemObject::GetFolder(const QString& path) const
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        throw pathNotFound(path);
    return folderOf(info);
}

std::vector<FsoFile> FsoFolder::Files() const
{
    std::vector<FsoFile> files;
    for (const QFileInfo& info : entriesOf(Path, QDir::Files))
        files.push_back({QDir::cleanPath(info.absoluteFilePath()), info.fileName(),
                         FileAttributes(info.absoluteFilePath())});
    return files;
}

std::vector<FsoFolder> FsoFolder::SubFolders() const
{
    std::vector<FsoFolder> folders;
    for (const QFileInfo& info : entriesOf(Path, QDir::Dirs))
        folders.push_back(folderOf(info));
    return folders;
}

bool FileSystemObject::FileExists(const QString& path) const
{
    return QFileInfo(path).isFile();
}

bool FileSystemObject::FolderExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void FileSystemObject::CreateFolder(const QString& path) const
{
    if (QFileInfo::exists(path))
        throw Error(kFileExists, QStringLiteral("File already exists"), path);
    if (!QFileInfo(parentOf(path)).isDir())
        throw pathNotFound(path);
    if (!QDir().mkdir(path))
        throw permissionDenied(path);
}

void FileSystemObject::DeleteFolder(const QString& path, bool force) const
{
    if (!FolderExists(path))
        throw pathNotFound(path);
    if (!deleteTree(path, force))
        throw permissionDenied(path);
}

void FileSystemObject::CopyFolder(const QString& source, const QString& target) const
{
    if (!FolderExists(source))
        throw pathNotFound(source);
    if (!FolderExists(target) && !QDir().mkpath(target))
        throw permissionDenied(target);
    for (const QFileInfo& sub : entriesOf(source, QDir::Dirs))
        CopyFolder(sub.absoluteFilePath(), BuildPath(target, sub.fileName()));
    for (const QFileInfo& file : entriesOf(source, QDir::Files)) {
        const QString to = BuildPath(target, file.fileName());
        QFile::remove(to);
        if (!QFile::copy(file.absoluteFilePath(), to))
            throw permissionDenied(to);
    }
}

std::int32_t FileAttributes(const QString& path)
{
    const QFileInfo info(path);
    std::int32_t attributes = 0;
    if (info.isDir())
        attributes |= fsattr::Directory;
    if (info.fileName().startsWith(QLatin1Char('.')))
        attributes |= fsattr::Hidden;
    return attributes;
}

} // namespace qb
