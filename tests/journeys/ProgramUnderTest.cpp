#include "journeys/ProgramUnderTest.h"

#include "journeys/Journey.h"

#include "ProgramStart.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {

namespace {

QString buildProgramFolder() { return QFile::decodeName(qgetenv("QB_PROGRAM_BUILD_FOLDER")); }

// The program's own application object, guard and all, at the size of the journeys' screen.
const bool programApplication = [] {
    test::setTestScreen(QSize(1280, 800));
    test::setApplicationFactory([](int& argc, char** argv) -> std::unique_ptr<QApplication> {
        return std::make_unique<ProgramApplication>(argc, argv);
    });
    return true;
}();

} // namespace

ProgramUnderTest::ProgramUnderTest()
{
    const QDir build(buildProgramFolder());
    EXPECT_FALSE(buildProgramFolder().isEmpty()) << "QB_PROGRAM_BUILD_FOLDER is not set";
    const QDir folder(test::programFolder());
    folder.mkpath(QStringLiteral("DB"));
    // The database is the journey's own to change; the update tool is the build's, linked.
    QFile database(build.filePath(QStringLiteral("DB/Quellbay.mdb")));
    EXPECT_TRUE(database.copy(databasePath())) << "the delivered database was not copied: "
                                                << database.errorString().toStdString();
    EXPECT_TRUE(test::linkBuiltFile(QStringLiteral("Dbpatch")));
    // A desktop that takes every document and shows none, as the journeys have always had: they
    // read the pages they need through a recorder. A journey may name a desktop that refuses.
    qputenv("QB_DESKTOP_OPENER", "true");
}

ProgramUnderTest::~ProgramUnderTest()
{
    EndQuellbay();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QApplication::processEvents();
}

QString ProgramUnderTest::databasePath() const
{
    return QDir(test::programFolder()).filePath(QStringLiteral("DB/Quellbay.mdb"));
}

void ProgramUnderTest::start(Journey& journey)
{
    journey.run([&journey] {
        if (const std::optional<int> ended = StartQuellbay())
            journey.fail(QStringLiteral("the program ended during its start-up with code %1").arg(*ended));
    });
}

} // namespace qb::journey
