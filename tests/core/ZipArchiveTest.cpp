#include "core/cUnzip.h"
#include "core/cZip.h"
#include "core/mUnzip.h"
#include "core/mZip.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <zip.h>

#include <string>

namespace qb {
namespace {

struct Result {
    int code = -1;
    QString out;
};

Result run(const QString& program, const QStringList& args, const QString& folder = QString())
{
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, args);
    p.waitForFinished(-1);
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput())};
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entriesByUnzip(const QString& archive)
{
    QStringList names = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive}).out.split(u'\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// BasePath becomes the process's current folder and stays so; give it back after the test.
struct KeepCurrentFolder {
    QString saved = QDir::currentPath();
    ~KeepCurrentFolder() { QDir::setCurrent(saved); }
};

// data/db.mdb, data/sub/notes.txt under the folder.
void layTree(const QString& root)
{
    writeFile(root + QStringLiteral("/data/db.mdb"), QByteArray(5000, 'x'));
    writeFile(root + QStringLiteral("/data/sub/notes.txt"), "line one\nline two\n");
}

TEST(ZipWriter, NewObjectStoresTheBareFileNameWithNoFolderEntries)
{
    const QString root = test::scratchFolder();
    layTree(root);
    cZip zip;
    EXPECT_FALSE(zip.StoreDirectories());
    EXPECT_FALSE(zip.StoreFolderNames());
    EXPECT_FALSE(zip.RecurseSubDirs());
    EXPECT_EQ(zip.MessageLevel(), 2);
    zip.ZipFile = root + QStringLiteral("/backup.zip");
    EXPECT_EQ(zip.AddFileSpec(root + QStringLiteral("/data/db.mdb")), 0);
    zip.Zip();
    EXPECT_EQ(entriesByUnzip(zip.ZipFile), QStringList{QStringLiteral("db.mdb")});
    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip.ZipFile}).code, 0);
}

TEST(ZipWriter, FoldersAndContentReachUnzipIntact)
{
    const KeepCurrentFolder keep;
    const QString root = test::scratchFolder();
    layTree(root);
    cZip zip;
    zip.ZipFile = root + QStringLiteral("/tree.zip");
    zip.setBasePath(root);
    zip.setStoreFolderNames(true);
    zip.setStoreDirectories(true);
    zip.setRecurseSubDirs(true);
    zip.AddFileSpec(QStringLiteral("data"));
    QStringList progress;
    zip.onProgress = [&](std::int32_t n, const QString& m) { EXPECT_EQ(n, 1); progress.append(m); };
    zip.Zip();
    EXPECT_EQ(QDir::current(), QDir(root));
    EXPECT_EQ(entriesByUnzip(zip.ZipFile),
              (QStringList{"data/", "data/db.mdb", "data/sub/", "data/sub/notes.txt"}));
    EXPECT_EQ(progress.size(), 4);
    EXPECT_TRUE(progress.filter(QStringLiteral("data\\sub\\notes.txt")).size() == 1) << progress.join(u'|').toStdString();

    const QString out = root + QStringLiteral("/out");
    ASSERT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-q"), zip.ZipFile, QStringLiteral("-d"), out}).code, 0);
    EXPECT_EQ(readFile(out + QStringLiteral("/data/sub/notes.txt")), QByteArray("line one\nline two\n"));
    EXPECT_EQ(readFile(out + QStringLiteral("/data/db.mdb")), QByteArray(5000, 'x'));
}

TEST(ZipWriter, PasswordFromTheOwnerEncryptsForUnzip)
{
    const QString root = test::scratchFolder();
    layTree(root);
    cZip zip;
    zip.ZipFile = root + QStringLiteral("/secret.zip");
    zip.setEncrypt(true);
    zip.AddFileSpec(root + QStringLiteral("/data/sub/notes.txt"));
    int asked = 0;
    zip.onPasswordRequest = [&](QString& p, bool& cancel) {
        ++asked;
        EXPECT_TRUE(p.isEmpty());
        EXPECT_FALSE(cancel);
        p = QStringLiteral("  s3cret  ");
    };
    zip.Zip();
    EXPECT_EQ(asked, 1);
    const auto good = run(QStringLiteral("unzip"), {"-P", "s3cret", "-p", zip.ZipFile, "notes.txt"});
    EXPECT_EQ(good.code, 0);
    EXPECT_EQ(good.out, QStringLiteral("line one\nline two\n"));
    EXPECT_NE(run(QStringLiteral("unzip"), {"-P", "wrong", "-p", zip.ZipFile, "notes.txt"}).out,
              QStringLiteral("line one\nline two\n"));
}

TEST(ZipWriter, EncryptionWithoutAPasswordWritesNothing)
{
    const QString root = test::scratchFolder();
    layTree(root);
    cZip zip;
    zip.ZipFile = root + QStringLiteral("/secret.zip");
    zip.setEncrypt(true);
    zip.AddFileSpec(root + QStringLiteral("/data/db.mdb"));
    zip.Zip();  // no handler: the request is answered with cancel
    EXPECT_FALSE(QFile::exists(zip.ZipFile));
    EXPECT_EQ(RunningZip(), nullptr);
}

TEST(ZipWriter, RefusedPasswordIsNotAskedForAgainInTheSameRun)
{
    cZip zip;
    int asked = 0;
    zip.onPasswordRequest = [&](QString&, bool& cancel) { ++asked; cancel = true; };
    RunningZip() = &zip;
    ZipPasswordRefused() = false;
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(ZipPasswordCallback(buffer, 8, "", ""), 1);
    EXPECT_EQ(ZipPasswordCallback(buffer, 8, "", ""), 1);
    EXPECT_EQ(asked, 1);
    // A new run asks again; a long answer is cut to the buffer.
    ZipPasswordRefused() = false;
    zip.onPasswordRequest = [&](QString& p, bool&) { ++asked; p = QStringLiteral("abcdefghij"); };
    EXPECT_EQ(ZipPasswordCallback(buffer, 8, "", ""), 0);
    EXPECT_STREQ(buffer, "abcdefg");
    RunningZip() = nullptr;
}

TEST(ZipWriter, CancelFromTheOwnerStopsTheRun)
{
    const QString root = test::scratchFolder();
    layTree(root);
    cZip zip;
    zip.ZipFile = root + QStringLiteral("/cancelled.zip");
    zip.AddFileSpec(root + QStringLiteral("/data/db.mdb"));
    QStringList names;
    zip.onCancel = [&](const QString& m, bool& cancel) { names.append(m); cancel = true; };
    zip.Zip();
    EXPECT_EQ(names, QStringList{QStringLiteral("db.mdb")});
    EXPECT_FALSE(QFile::exists(zip.ZipFile));
}

TEST(ZipWriter, DeleteRemovesEntriesAndAFollowingZipAddsThemAgain)
{
    const QString root = test::scratchFolder();
    layTree(root);
    cZip zip;
    zip.ZipFile = root + QStringLiteral("/two.zip");
    zip.AddFileSpec(root + QStringLiteral("/data/db.mdb"));
    zip.AddFileSpec(root + QStringLiteral("/data/sub/notes.txt"));
    zip.Zip();
    EXPECT_EQ(entriesByUnzip(zip.ZipFile), (QStringList{"db.mdb", "notes.txt"}));

    zip.ClearFileSpecs();
    EXPECT_EQ(zip.FileSpecCount(), 0);
    zip.AddFileSpec(QStringLiteral("notes.txt"));
    zip.Delete();
    EXPECT_EQ(entriesByUnzip(zip.ZipFile), QStringList{QStringLiteral("db.mdb")});
    EXPECT_EQ(zip.options().fDeleteEntries, 0);

    zip.ClearFileSpecs();
    zip.AddFileSpec(root + QStringLiteral("/data/sub/notes.txt"));
    zip.Zip();
    EXPECT_EQ(entriesByUnzip(zip.ZipFile), (QStringList{"db.mdb", "notes.txt"}));

    cZip missing;
    missing.ZipFile = root + QStringLiteral("/none.zip");
    missing.AddFileSpec(QStringLiteral("x"));
    missing.Delete();  // the failure is not passed on
    EXPECT_EQ(missing.options().fDeleteEntries, 0);
}

TEST(ZipWriter, RunTimeErrorsReachTheOwner)
{
    cZip zip;
    zip.ZipFile = test::scratchFolder() + QStringLiteral("/a.zip");
    zip.setBasePath(test::scratchFolder() + QStringLiteral("/no/such/folder"));
    try {
        zip.Zip();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::PathNotFound);
    }
    cZip many;
    for (int i = 0; i < 1023; ++i)
        many.AddFileSpec(QStringLiteral("f%1").arg(i));
    try {
        many.Zip();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
    }
    EXPECT_THROW(zip.FileSpec(0), Error);
    EXPECT_THROW(zip.FileSpec(1), Error);
    many.ClearFileSpecs();
    many.AddFileSpec(QStringLiteral("one"));
    EXPECT_EQ(many.FileSpec(1), QStringLiteral("one"));
}

TEST(ZipWriter, OptionsReadBackWhatTheyStandFor)
{
    cZip zip;
    zip.setMessageLevel(1);
    EXPECT_EQ(zip.MessageLevel(), 1);
    zip.setMessageLevel(5);
    EXPECT_EQ(zip.MessageLevel(), 1);
    zip.setMessageLevel(0);
    EXPECT_EQ(zip.MessageLevel(), 0);
    zip.setStoreDirectories(true);
    EXPECT_TRUE(zip.StoreDirectories());
    EXPECT_EQ(zip.options().fNoDirEntries, 0);
    zip.setFreshenFiles(true);
    EXPECT_TRUE(zip.FreshenFiles());
    EXPECT_FALSE(zip.UpdateOnlyIfNewer());
    zip.setRecurseSubDirs(true);
    EXPECT_EQ(zip.options().fRecurse, 2);
}

TEST(ZipWriter, PrintAndServiceRoutinesKeepToTheirRanges)
{
    cZip zip;
    QStringList progress;
    QStringList cancels;
    zip.onProgress = [&](std::int32_t, const QString& m) { progress.append(m); };
    zip.onCancel = [&](const QString& m, bool&) { cancels.append(m); };
    RunningZip() = &zip;
    const std::string big(32000, 'a');
    EXPECT_EQ(ZipPrintCallback("x", 1), 0);
    EXPECT_EQ(ZipPrintCallback(big.c_str(), 32000), 0);
    EXPECT_TRUE(progress.isEmpty());
    ZipPrintCallback("/a/b/c", 6);
    EXPECT_EQ(progress, QStringList{QStringLiteral("\\a\\b\\c")});
    EXPECT_EQ(ZipServiceCallback("name", 1), 0);
    EXPECT_EQ(ZipServiceCallback("name\0junk", 10), 0);
    EXPECT_EQ(cancels, QStringList{QStringLiteral("name")});
    char comment[] = "kept";
    EXPECT_EQ(ZipCommentCallback(comment), comment);
    RunningZip() = nullptr;
}

TEST(ZipWriter, FreshenReplacesOnlyEntriesAlreadyThereAndLineEndsConvert)
{
    const QString root = test::scratchFolder();
    layTree(root);
    writeFile(root + QStringLiteral("/dos.txt"), "a\r\nb\r\n");
    cZip zip;
    zip.ZipFile = root + QStringLiteral("/f.zip");
    zip.AddFileSpec(root + QStringLiteral("/data/db.mdb"));
    zip.Zip();

    QFile::remove(root + QStringLiteral("/data/db.mdb"));
    writeFile(root + QStringLiteral("/data/db.mdb"), "newer");
    QFile touch(root + QStringLiteral("/data/db.mdb"));
    ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
    touch.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    touch.close();
    zip.AddFileSpec(root + QStringLiteral("/data/sub/notes.txt"));
    zip.AddFileSpec(root + QStringLiteral("/dos.txt"));
    zip.setFreshenFiles(true);
    zip.setConvertCRLFToLF(true);
    zip.Zip();
    EXPECT_EQ(entriesByUnzip(zip.ZipFile), QStringList{QStringLiteral("db.mdb")});
    EXPECT_EQ(run(QStringLiteral("unzip"), {"-p", zip.ZipFile, "db.mdb"}).out, QStringLiteral("newer"));

    zip.setFreshenFiles(false);
    zip.setUpdateOnlyIfNewer(true);
    zip.Zip();
    EXPECT_EQ(entriesByUnzip(zip.ZipFile), (QStringList{"db.mdb", "dos.txt", "notes.txt"}));
    EXPECT_EQ(run(QStringLiteral("unzip"), {"-p", zip.ZipFile, "dos.txt"}).out, QStringLiteral("a\nb\n"));
}

TEST(ZipReader, TestOnlySpacesAndLineEndOptions)
{
    const QString root = test::scratchFolder();
    writeFile(root + QStringLiteral("/my notes.txt"), "a\nb\n");
    const QString archive = root + QStringLiteral("/s.zip");
    ASSERT_EQ(run(QStringLiteral("zip"), {"-q", archive, "my notes.txt"}, root).code, 0);

    cUnzip unzip;
    unzip.setZipFile(archive);
    unzip.UnzipFolder = root + QStringLiteral("/out");
    unzip.setTestZip(true);
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_FALSE(QDir(unzip.UnzipFolder).exists());

    unzip.setTestZip(false);
    unzip.setSpaceToUnderScore(true);
    unzip.setConvertCRToCRLF(true);
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(readFile(root + QStringLiteral("/out/my_notes.txt")), QByteArray("a\r\nb\r\n"));

    // Only newer: the file on disk is newer than the entry, so it stays.
    writeFile(root + QStringLiteral("/out/my_notes.txt"), "mine");
    unzip.setConvertCRToCRLF(false);
    unzip.setOverwriteExisting(true);
    unzip.setExtractOnlyNewer(true);
    QFile touch(root + QStringLiteral("/out/my_notes.txt"));
    ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
    touch.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    touch.close();
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(readFile(root + QStringLiteral("/out/my_notes.txt")), QByteArray("mine"));
    unzip.setExtractOnlyNewer(false);
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(readFile(root + QStringLiteral("/out/my_notes.txt")), QByteArray("a\nb\n"));
}

// An archive written by the zip command: data/, data/db.mdb, data/sub/, data/sub/notes.txt. The
// entries are named one by one, as a recursive zip stores them in the order the file system
// lists them.
QString zipByCommand(const QString& root, const QStringList& extra = {})
{
    layTree(root);
    const QString archive = root + QStringLiteral("/bycommand.zip");
    const QStringList entries{"data/", "data/db.mdb", "data/sub/", "data/sub/notes.txt"};
    EXPECT_EQ(run(QStringLiteral("zip"), QStringList{"-q"} + extra + QStringList{archive} + entries, root).code, 0);
    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive}).out.split(u'\n', Qt::SkipEmptyParts), entries);
    return archive;
}

TEST(ZipReader, ListsTheEntriesOfAnArchiveWrittenByZip)
{
    const QString root = test::scratchFolder();
    cUnzip unzip;
    unzip.setZipFile(zipByCommand(root));
    EXPECT_EQ(unzip.Directory(), 0);
    ASSERT_EQ(unzip.FileCount(), 2);  // folder entries add nothing
    EXPECT_EQ(unzip.FileName(1), QStringLiteral("db.mdb"));
    EXPECT_EQ(unzip.FileDirectory(1), QStringLiteral("data"));
    EXPECT_EQ(unzip.FileName(2), QStringLiteral("notes.txt"));
    EXPECT_EQ(unzip.FileDirectory(2), QStringLiteral("data\\sub"));
    EXPECT_EQ(unzip.FileCompressionMethod(1), QStringLiteral("Deflated"));
    EXPECT_GT(unzip.FileCompressionRatio(1), 90);
    EXPECT_LT(unzip.FileSize(1), 5000);
    EXPECT_FALSE(unzip.FileEncrypted(1));
    EXPECT_TRUE(unzip.FileSelected(2));
    const QDateTime written = QFileInfo(root + QStringLiteral("/data/db.mdb")).lastModified();
    EXPECT_EQ(unzip.FileDate(1).toQDateTime().date(), written.date());
    EXPECT_THROW(unzip.FileName(3), Error);

    unzip.Directory();
    EXPECT_EQ(unzip.FileCount(), 4);
    unzip.setZipFile(unzip.ZipFile());
    EXPECT_EQ(unzip.FileCount(), 0);
}

TEST(ZipReader, ExtractsEveryEntryOrTheSelectedOnes)
{
    const QString root = test::scratchFolder();
    cUnzip unzip;
    unzip.setZipFile(zipByCommand(root));
    unzip.setUseFolderNames(true);
    unzip.UnzipFolder = root + QStringLiteral("/all");
    QStringList progress;
    unzip.onProgress = [&](std::int32_t, const QString& m) { progress.append(m); };
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(readFile(root + QStringLiteral("/all/data/sub/notes.txt")), QByteArray("line one\nline two\n"));
    EXPECT_EQ(readFile(root + QStringLiteral("/all/data/db.mdb")), QByteArray(5000, 'x'));
    EXPECT_FALSE(progress.isEmpty());

    unzip.Directory();
    unzip.setFileSelected(1, false);
    EXPECT_EQ(unzip.includeList(), QStringList{QStringLiteral("data/sub/notes.txt")});
    unzip.UnzipFolder = root + QStringLiteral("/some");
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/some/data/sub/notes.txt")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/some/data/db.mdb")));

    unzip.setFileSelected(2, false);
    EXPECT_TRUE(unzip.includeList().isEmpty());  // none selected: every entry
    unzip.setFileSelected(1, true);
    unzip.setFileSelected(2, true);
    EXPECT_TRUE(unzip.includeList().isEmpty());

    // Without folder names the files land at the top of the folder.
    cUnzip flat;
    flat.setZipFile(unzip.ZipFile());
    flat.UnzipFolder = root + QStringLiteral("/flat");
    EXPECT_FALSE(flat.Unzip());
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/flat/notes.txt")));
}

TEST(ZipReader, ReportsFailureAndDoesNothingWithoutAnArchive)
{
    cUnzip unzip;
    EXPECT_FALSE(unzip.Unzip());
    unzip.setZipFile(test::scratchFolder() + QStringLiteral("/missing.zip"));
    EXPECT_TRUE(unzip.Unzip());
    EXPECT_EQ(unzip.Directory(), 0);
    EXPECT_EQ(unzip.FileCount(), 0);
}

TEST(ZipReader, PasswordProtectedArchiveFromZip)
{
    const QString root = test::scratchFolder();
    const QString archive = zipByCommand(root, {"-P", "s3cret"});
    cUnzip unzip;
    unzip.setZipFile(archive);
    unzip.Directory();
    ASSERT_EQ(unzip.FileCount(), 2);
    EXPECT_TRUE(unzip.FileEncrypted(1));

    int asked = 0;
    unzip.onPasswordRequest = [&](QString& p, bool&) { ++asked; p = QStringLiteral("s3cret"); };
    unzip.UnzipFolder = root + QStringLiteral("/good");
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(readFile(root + QStringLiteral("/good/db.mdb")), QByteArray(5000, 'x'));

    // An empty answer is a refusal: asked once in the run, and the run fails.
    asked = 0;
    unzip.onPasswordRequest = [&](QString& p, bool&) { ++asked; p = QStringLiteral("   "); };
    unzip.UnzipFolder = root + QStringLiteral("/refused");
    EXPECT_TRUE(unzip.Unzip());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/refused/db.mdb")));
}

TEST(ZipReader, ExistingFilesAreReplacedOnlyWhenAllowed)
{
    const QString root = test::scratchFolder();
    cUnzip unzip;
    unzip.setZipFile(zipByCommand(root));
    unzip.UnzipFolder = root + QStringLiteral("/out");
    writeFile(root + QStringLiteral("/out/notes.txt"), "mine");

    QStringList prompts;
    unzip.setPromptToOverwrite(true);
    unzip.onOverwritePrompt = [&](const QString& f, std::int32_t& r) { prompts.append(f); EXPECT_EQ(r, 100); };
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(readFile(root + QStringLiteral("/out/notes.txt")), QByteArray("mine"));
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_FALSE(prompts.value(0).contains(u'/'));

    unzip.onOverwritePrompt = [&](const QString&, std::int32_t& r) { r = replace::Yes; };
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(readFile(root + QStringLiteral("/out/notes.txt")), QByteArray("line one\nline two\n"));

    writeFile(root + QStringLiteral("/out/notes.txt"), "mine");
    unzip.onOverwritePrompt = nullptr;
    unzip.setPromptToOverwrite(false);
    unzip.setOverwriteExisting(true);
    EXPECT_FALSE(unzip.Unzip());
    EXPECT_EQ(readFile(root + QStringLiteral("/out/notes.txt")), QByteArray("line one\nline two\n"));

    RunningUnzip() = nullptr;
    EXPECT_EQ(UnzipReplaceCallback("a/b"), replace::No);
}

TEST(ZipReader, EntriesThatWouldLeaveTheFolderAreSkipped)
{
    const QString root = test::scratchFolder();
    const QString archive = root + QStringLiteral("/slip.zip");
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE, &error);
    ASSERT_NE(za, nullptr);
    static const char evil[] = "evil";
    for (const char* name : {"../escaped.txt", "/tmp/absolute-qb-test.txt", "inside.txt"})
        zip_file_add(za, name, zip_source_buffer(za, evil, 4, 0), 0);
    ASSERT_EQ(zip_close(za), 0);

    cUnzip unzip;
    unzip.setZipFile(archive);
    unzip.setUseFolderNames(true);
    unzip.UnzipFolder = root + QStringLiteral("/out");
    EXPECT_TRUE(unzip.Unzip());
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/out/inside.txt")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/escaped.txt")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/absolute-qb-test.txt")));
}

TEST(ZipReader, ListingAndMessageRoutines)
{
    cUnzip unzip;
    QStringList progress;
    QStringList cancels;
    unzip.onProgress = [&](std::int32_t, const QString& m) { progress.append(m); };
    unzip.onCancel = [&](const QString& m, bool& c) { cancels.append(m); c = true; };
    RunningUnzip() = &unzip;
    UnzipEntryCallback(2000, 1000, 55, 3, 15, 2024, 10, 30, ' ', "data/db.mdb", "Deflated\0x", 0xFFFFFFFFu, 'E');
    UnzipEntryCallback(999, 999, 1, 1, 1, 2024, 0, 0, ' ', "top.txt", "Stored", 1, ' ');
    UnzipEntryCallback(0, 0, 0, 1, 1, 2024, 0, 0, ' ', "data/", "Stored", 0, ' ');
    ASSERT_EQ(unzip.FileCount(), 2);
    EXPECT_EQ(unzip.FilePackedSize(1), 550);
    EXPECT_EQ(unzip.FilePackedSize(2), 9);
    EXPECT_EQ(unzip.FileCRC(1), -1);
    EXPECT_TRUE(unzip.FileEncrypted(1));
    EXPECT_FALSE(unzip.FileEncrypted(2));
    EXPECT_EQ(unzip.FileDirectory(2), QString());
    EXPECT_EQ(unzip.FileDate(1), DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30)));

    const std::string big(1024, 'a');
    UnzipPrintCallback("x", 1);
    UnzipPrintCallback(big.c_str(), 1024);
    EXPECT_TRUE(progress.isEmpty());
    UnzipPrintCallback("a/b", 3);
    EXPECT_EQ(progress, QStringList{QStringLiteral("a\\b")});
    EXPECT_EQ(UnzipServiceCallback("data/db.mdb", 12), 1);
    EXPECT_EQ(UnzipServiceCallback("data/db.mdb", 1024), 0);
    EXPECT_EQ(cancels, QStringList{QStringLiteral("data\\db.mdb")});
    RunningUnzip() = nullptr;

    std::int32_t major = 0, minor = 0, revision = 0;
    DateTime date = DateTime::fromOle(5);
    QString extra;
    unzip.GetVersion(major, minor, revision, date, extra);
    EXPECT_GE(major, 1);
    EXPECT_EQ(date, DateTime::fromOle(5));
}

} // namespace
} // namespace qb
