#include "platform/system/FileSystemObject.h"

#include "platform/types/Error.h"
#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qb;

namespace {

using test::fileBytes;

void writeBytes(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(test::writeFileBytes(path, bytes));
}

template <typename F>
std::int32_t errorOf(F&& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(FileSystemObject, MadeByItsClassNameInAnyCase)
{
    EXPECT_NE(FileSystemObject::CreateObject(QStringLiteral("scripting.filesystemobject")), nullptr);
    EXPECT_EQ(errorOf([] { FileSystemObject::CreateObject(QStringLiteral("Scripting.Dictionary")); }), 429);
}

TEST(FileSystemObject, BuildPathPutsOneSeparatorBetween)
{
    const FileSystemObject fso;
    for (const auto& [folder, name, expected] : {std::tuple{"/a/b", "c.pdf", "/a/b/c.pdf"},
                                                 std::tuple{"/a/b/", "c.pdf", "/a/b/c.pdf"},
                                                 std::tuple{"/a/b", "/c.pdf", "/a/b/c.pdf"},
                                                 std::tuple{"", "c.pdf", "c.pdf"},
                                                 std::tuple{"/", "c.pdf", "/c.pdf"}})
        EXPECT_EQ(fso.BuildPath(QString::fromLatin1(folder), QString::fromLatin1(name)), QString::fromLatin1(expected))
            << folder << " + " << name;
}

TEST(FileSystemObject, TextFilesHoldAnsiLinesEndedByCrLf)
{
    const FileSystemObject fso;
    const QString path = test::scratchFolder() + QStringLiteral("/out.txt");
    writeBytes(path, QByteArray(100, 'x'));
    auto out = fso.CreateTextFile(path, true);
    out->WriteLine(QStringLiteral("caf\u00e9 \u20ac"));
    out->WriteLine(QString());
    out->Close();
    EXPECT_EQ(fileBytes(path), QByteArray("caf\xe9 \x80\r\n\r\n"));

    writeBytes(path, QByteArray("one\r\ntwo\nthr\xe9"));
    auto in = fso.OpenTextFile(path);
    QStringList lines;
    while (!in->AtEndOfStream())
        lines << in->ReadLine();
    in->Close();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("thr\u00e9")}));
    EXPECT_EQ(errorOf([&] { in->ReadLine(); }), 62);
}

TEST(FileSystemObject, FailuresCarryTheirNumbers)
{
    const FileSystemObject fso;
    const QString scratch = test::scratchFolder();
    ASSERT_TRUE(QDir(scratch).mkdir(QStringLiteral("taken.pdf")));
    EXPECT_EQ(errorOf([&] { fso.CreateTextFile(scratch + QStringLiteral("/taken.pdf"), true); }), 70);
    EXPECT_EQ(errorOf([&] { fso.CreateTextFile(scratch + QStringLiteral("/none/a.txt"), true); }), 76);
    EXPECT_EQ(errorOf([&] { fso.OpenTextFile(scratch + QStringLiteral("/missing.afm")); }), 53);
    EXPECT_FALSE(QFile::exists(scratch + QStringLiteral("/missing.afm")));
    EXPECT_EQ(errorOf([&] { fso.GetFolder(scratch + QStringLiteral("/none")); }), 76);
}

TEST(FileSystemObject, FolderListsItsFilesAndSubFoldersInNameOrder)
{
    const FileSystemObject fso;
    const QString root = test::scratchFolder();
    for (const char* name : {"b.afm", "A.afm", "c.afm"})
        writeBytes(root + QLatin1Char('/') + QLatin1String(name), "x");
    QDir(root).mkdir(QStringLiteral("fonts"));
    QDir(root).mkdir(QStringLiteral(".cache"));
    const FsoFolder folder = fso.GetFolder(root);
    QStringList names;
    for (const FsoFile& f : folder.Files())
        names << f.Name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("A.afm"), QStringLiteral("b.afm"), QStringLiteral("c.afm")}));
    EXPECT_EQ(folder.Files().front().Path, root + QStringLiteral("/A.afm"));
    const auto subs = folder.SubFolders();
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(subs[0].Name, QStringLiteral(".cache"));
    EXPECT_EQ(subs[0].Attributes, fsattr::Directory | fsattr::Hidden);
    EXPECT_EQ(subs[1].Attributes, fsattr::Directory);
    EXPECT_EQ(subs[1].Path, root + QStringLiteral("/fonts"));
}

TEST(FileSystemObject, DeleteFolderWithoutForceKeepsReadOnlyFiles)
{
    const FileSystemObject fso;
    const QString root = test::scratchFolder() + QStringLiteral("/app");
    QDir().mkpath(root + QStringLiteral("/sub"));
    writeBytes(root + QStringLiteral("/plain.dll"), "x");
    writeBytes(root + QStringLiteral("/sub/locked.dll"), "x");
    QFile::setPermissions(root + QStringLiteral("/sub/locked.dll"), QFileDevice::ReadOwner);
    EXPECT_EQ(errorOf([&] { fso.DeleteFolder(root); }), 70);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/plain.dll")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/sub/locked.dll")));
    fso.DeleteFolder(root, true);
    EXPECT_FALSE(fso.FolderExists(root));
}
