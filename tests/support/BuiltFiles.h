#pragma once
// The build's deliverables (the accounting-link library, Dbpatch) laid in a test's program folder
// as links to the built files: a copy for every test and every helper process filled the disk.

#include <QString>

#include <gtest/gtest.h>

namespace qb::test {

// The build's folder of deliverables, QB_PROGRAM_BUILD_FOLDER.
QString builtProgramFolder();

// Lays `from` at `to` as a hard link, a symbolic link where the two lie on different file systems,
// or a copy where neither can be made. A file already at `to` is kept. Only for files no test
// writes: a write through the link would change the build's own file. A failure names its cause.
::testing::AssertionResult linkBuiltFile(const QString& from, const QString& to);

// The built file `name` (as "libledgerlink.so") linked into the current test's program folder.
::testing::AssertionResult linkBuiltFile(const QString& name);

// A copy of the folder `from` and everything under it at `to`, for files a test may change (the
// data dictionaries). A failure names the file and its cause.
::testing::AssertionResult copyFolder(const QString& from, const QString& to);

} // namespace qb::test
