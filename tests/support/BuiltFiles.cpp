#include "support/BuiltFiles.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace qb::test {

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

} // namespace

QString builtProgramFolder() { return QDir::fromNativeSeparators(qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER")); }

::testing::AssertionResult linkBuiltFile(const QString& from, const QString& to)
{
    const fs::path source = pathOf(from);
    const fs::path target = pathOf(to);
    std::error_code error;
    if (fs::exists(target, error))
        return ::testing::AssertionSuccess();
    if (!fs::is_regular_file(source, error))
        return ::testing::AssertionFailure() << "no built file " << from.toStdString()
                                             << (error ? ": " + error.message() : std::string());
    // A link left dangling by a build folder since removed.
    fs::remove(target, error);
    std::error_code hard;
    fs::create_hard_link(source, target, hard);
    if (!hard)
        return ::testing::AssertionSuccess();
    std::error_code symbolic;
    fs::create_symlink(fs::absolute(source, error), target, symbolic);
    if (!symbolic)
        return ::testing::AssertionSuccess();
    std::error_code copied;
    fs::copy_file(source, target, copied);
    if (copied)
        return ::testing::AssertionFailure() << "could not place " << from.toStdString() << " at "
                                             << to.toStdString() << ": no link (" << hard.message() << "; "
                                             << symbolic.message() << ") and no copy (" << copied.message() << ")";
    static bool told = false;
    if (!told) {
        told = true;
        std::fprintf(stderr, "note: the built files are copied, not linked, into the tests' folders (%s; %s)\n",
                     hard.message().c_str(), symbolic.message().c_str());
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult linkBuiltFile(const QString& name)
{
    if (builtProgramFolder().isEmpty())
        return ::testing::AssertionFailure() << "QB_PROGRAM_BUILD_FOLDER is not set";
    return linkBuiltFile(QDir(builtProgramFolder()).filePath(name), QDir(programFolder()).filePath(name));
}

::testing::AssertionResult copyFolder(const QString& from, const QString& to)
{
    std::error_code error;
    if (!fs::is_directory(pathOf(from), error))
        return ::testing::AssertionFailure() << "no folder " << from.toStdString();
    fs::create_directories(pathOf(to), error);
    if (!error)
        fs::copy(pathOf(from), pathOf(to), fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        return ::testing::AssertionFailure() << "could not copy " << from.toStdString() << " to " << to.toStdString()
                                             << ": " << error.message();
    return ::testing::AssertionSuccess();
}

} // namespace qb::test
