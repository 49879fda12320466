#include "packrun/PackageFixture.h"
#include "packrun/UpdaterRun.h"

#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::packrun;
using namespace qb::test::packrun;

namespace {

// The pages as start-up fills them.
struct RecordedPages : UpdaterPages {
    QString welcome, finish, software, database, caption;
    bool shown = false;
    void setWelcomeText(const QString& t) override { welcome = t; }
    void setFinishText(const QString& t) override { finish = t; }
    void setSoftwareVersion(const QString& v) override { software = v; }
    void setDatabaseVersion(const QString& v) override { database = v; }
    void setPageCaption(const QString& c) override { caption = c; }
    void showWelcome() override { shown = true; }
};

QString packageCopy()
{
    return tempFolder() + QStringLiteral("gData.tmp");
}

// Runs start-up; true when it returned with the welcome page waiting, false when the updater ended.
bool startUp(RecordedPages& pages)
{
    try {
        ReadPackage(pages);
        return true;
    } catch (const UpdaterEnd&) {
        return false;
    }
}

} // namespace

TEST(UpdaterStart, ReadsThePackageAfterTheFirstMarker)
{
    // The packed file's data holds the marker again, and the marker begins on the image's last byte.
    const QByteArray data = QByteArrayLiteral("MZ") + marker() + QByteArrayLiteral("\x00\xff tail");
    UpdatePackage p = samplePackage({entry("Quellbay", data, "0"), entry("Empty.dll", QByteArray(), "1")});
    writeUpdaterFile(marker() + recordBytes(p) + QByteArrayLiteral("bytes after the record"), "image\x00");
    RecordedPages pages;
    ASSERT_TRUE(startUp(pages));
    EXPECT_TRUE(pages.shown);
    const UpdatePackage& read = updater().package;
    ASSERT_EQ(read.EntryList.size(), 2u);
    // The data stays in the package copy, not in memory.
    EXPECT_EQ(read.dataFile, packageCopy());
    EXPECT_TRUE(read.EntryList[0].EntryData.isEmpty());
    EXPECT_EQ(entryBytes(read.EntryList[0]), data);
    EXPECT_EQ(read.EntryList[1].EntryName, QStringLiteral("Empty.dll"));
    EXPECT_EQ(read.EntryList[1].size(), 0);
    EXPECT_EQ(read.EntryList[1].EntryCode, QStringLiteral("1"));
    EXPECT_EQ(read.EmailSuffix, QStringLiteral("_2_1_0_0"));
    EXPECT_EQ(updater().productName, QStringLiteral("Quellbay"));
    EXPECT_EQ(updater().programFilesFolder, programFilesFolder());
    EXPECT_EQ(pages.caption, QStringLiteral("Quellbay Update"));
    EXPECT_EQ(pages.software, QStringLiteral("7.2.0"));
    EXPECT_EQ(fileBytes(packageCopy()), recordBytes(p) + QByteArrayLiteral("bytes after the record"));
}

TEST(UpdaterStart, TheMarkerIsFoundAcrossTheChunksOfTheFile)
{
    // Read 16 bytes at a time: the marker before, across and after a chunk's edge.
    constexpr qint64 chunk = 16;
    const QByteArray m = marker();
    const QByteArray falseStart = QByteArrayLiteral("PAK_DATA\x04");
    struct Case {
        QByteArray file;
        qint64 at;
    };
    const Case cases[] = {
        {m + "record", 0},
        {QByteArray(7, 'i') + m, 7},                       // ends on the chunk's last byte
        {QByteArray(12, 'i') + m + "record", 12},          // across the first edge
        {QByteArray(15, 'i') + m, 15},                     // one byte in the first chunk
        {QByteArray(40, 'i') + m + m, 40},                 // the first one counts
        {QByteArray(10, 'i') + falseStart + QByteArray(3, 'i') + m, 22},
        {QByteArray(12, 'i') + m.left(8), -1},             // cut short at the end
        {QByteArray(), -1},
    };
    for (const Case& c : cases) {
        QBuffer file;
        file.setData(c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(FindPackageMarker(file, chunk), c.at) << c.file.toStdString();
        EXPECT_EQ(FindPackageMarker(c.file), c.at) << c.file.toStdString();
    }
}

TEST(UpdaterStart, PlaceholdersAreReplacedMatchingCase)
{
    UpdatePackage p = samplePackage({entry("a", "1", "0"), entry("b", "2", "0")});
    p.WelcomeText = QStringLiteral("%Date% and %Date% at %Time%, %NoOfFiles% files; %date% stays");
    p.FinishText = QStringLiteral("Done %NoOfFiles%");
    writeUpdaterFile(marker() + recordBytes(p));
    RecordedPages pages;
    ASSERT_TRUE(startUp(pages));
    EXPECT_EQ(pages.welcome, QStringLiteral("15/03/2024 and 15/03/2024 at 10:30:00, 2 files; %date% stays"));
    EXPECT_EQ(pages.finish, QStringLiteral("Done 2"));
}

TEST(UpdaterStart, LongStringsTakeTheWideLength)
{
    for (const int length : {65534, 65535, 70000}) {
        QByteArray encoded;
        appendString(encoded, QByteArray(length, 'w'));
        const bool wide = length >= 65535;
        EXPECT_EQ(encoded.size(), length + (wide ? 6 : 2)) << length;
        EXPECT_EQ(encoded.left(2), wide ? QByteArray("\xff\xff") : QByteArray("\xfe\xff")) << length;

        UpdatePackage p = samplePackage({entry("big.bin", QByteArray(length, 'w'), "0")});
        p.WelcomeText = QString(length, QLatin1Char('t'));
        const UpdatePackage read = ReadUpdatePackage(recordBytes(p));
        EXPECT_EQ(read.EntryList.at(0).EntryData.size(), length);
        EXPECT_EQ(read.WelcomeText.size(), length);
        EXPECT_EQ(read.EntryList.at(0).EntryCode, QStringLiteral("0"));
    }
}

TEST(UpdaterStart, PackageFailuresEndTheUpdater)
{
    struct Case {
        const char* what;
        QByteArray tail;
        QString text;
        QString title;
        bool copyWritten;
    };
    UpdatePackage lower = samplePackage();
    lower.PackageMagic = "kestra";
    const QByteArray whole = recordBytes(samplePackage({entry("Quellbay", QByteArray(400, 'x'), "0")}));
    const Case cases[] = {
        {"no marker", QByteArrayLiteral("PAK_DATA\x04") + recordBytes(samplePackage()),
         QStringLiteral("The Extractor was unable to locate the main data stream."), QStringLiteral("Invaild Stream"), false},
        {"magic in small letters", marker() + recordBytes(lower), QStringLiteral("Unable to read the sfx data"),
         QStringLiteral("Invaild Header Found"), true},
        {"cut inside an entry", marker() + whole.left(whole.size() - 200),
         QStringLiteral("Error 62 occurred on line 210. (Input past end of file)."), QStringLiteral("Kestra"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(packageCopy());
        writeUpdaterFile(c.tail);
        test::prompts().expectMsgBox(c.text);
        RecordedPages pages;
        EXPECT_FALSE(startUp(pages));
        EXPECT_FALSE(pages.shown);
        const auto& shown = test::prompts().recorded().back();
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.icon, c.copyWritten && c.title == QStringLiteral("Kestra") ? ui::Icon::None : ui::Icon::Critical);
        EXPECT_EQ(QFile::exists(packageCopy()), c.copyWritten);
    }
}

TEST(UpdaterStart, EditionMigrationIsOfferedOnlyForAnOstrelInstallation)
{
    const QString p = programFilesFolder();
    const QString question = QStringLiteral("Ostrel was detected on your machine. \r\n\r\n"
                                            "This needs to be upgraded to Vantrel, would you like to continue?");
    UpdatePackage vantrel = samplePackage({entry("Vantrel", "new", "0")});
    vantrel.PackageProduct = QStringLiteral("Vantrel");
    writeUpdaterFile(marker() + recordBytes(vantrel));

    // Neither folder: nothing is asked.
    RecordedPages pages;
    EXPECT_TRUE(startUp(pages));

    // Refused: the updater ends and nothing is copied.
    writeFileBytes(p + QStringLiteral("/Ostrel/Data/Ostrel.ini"), "[Settings]");
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    EXPECT_FALSE(startUp(pages));
    EXPECT_EQ(test::prompts().recorded().back().title, QStringLiteral("Packrun"));
    EXPECT_EQ(test::prompts().recorded().back().buttons, ui::Buttons::YesNo);
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("/Vantrel")));

    // Done: everything copied, the Ostrel folder kept, the user told where to point.
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(QStringLiteral("Please update your Ostrel shortcuts to Vantrel and point to: ") + p
                                 + QStringLiteral("/Vantrel/Vantrel"));
    EXPECT_TRUE(startUp(pages));
    EXPECT_EQ(fileBytes(p + QStringLiteral("/Vantrel/Data/Ostrel.ini")), QByteArray("[Settings]"));
    EXPECT_TRUE(QFileInfo::exists(p + QStringLiteral("/Ostrel/Data/Ostrel.ini")));

    // Vantrel already there: nothing is asked again.
    EXPECT_TRUE(startUp(pages));
}
