/*
 * Checks how the back end, the company version and the version text are derived from registry
 * values and from the files of a company folder. Folders are built in the scratch area with marker
 * files or a system record, then read through a detector, the shared library functions or the
 * parameter classes. Marker files settle versions 6 to 9; once accmaccess.dat is present, the
 * bytes of the version field decide the version and three layout flags. The shared detector
 * remembers its last folder, so the order of calls matters there.
 */
#include "RecordFixtures.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/pastel/clsSystemParameters.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

const QString LinkKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;

TEST(BackEndFlags, ReadFromTheWorkstationsValues)
{
    struct Case {
        const char* evoInt;
        const char* evoVer; // nullptr: missing, which reads "0"
        const char* xeroInt;
        bool evolution;
        std::int16_t version;
        bool xero;
        std::int32_t error;
    };
    // The version is the whole number before the point, with blanks around it ignored: "7.10"
    // gives 7 and " 10.0 " gives 10.
    const Case cases[] = {
        {"1", "7.10", "1", true, 7, false, 0}, // Evolution wins over Xero
        {"1", " 10.0 ", "0", true, 10, false, 0},
        {"1", nullptr, "0", true, 0, false, 0},
        {"1", "ab", "0", false, 0, false, err::TypeMismatch},
        {"0", "ab", "1", false, 0, true, 0}, // the version is read on Evolution only
        {nullptr, nullptr, nullptr, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        // A null is stored as "0", so each case sets all three values and takes nothing over from
        // the case before. The first pair names its type because the element type of the list is
        // deduced from it; the plain braces then convert to that type.
        for (const auto& [name, value] : {std::pair{"EvoInt", c.evoInt}, {"EvoVer", c.evoVer}, {"XeroInt", c.xeroInt}})
            SetRegistryValue(HKEY_CURRENT_USER, LinkKey, QLatin1String(name), value ? QLatin1String(value) : u"0"_s);
        // Stays empty when the read throws, which is why an error case skips the field checks
        // below.
        std::optional<lib::BackEndFlags> flags;
        EXPECT_EQ(errorOf([&] { flags = lib::ReadBackEndFlags(true, true); }), c.error) << c.evoVer;
        if (c.error)
            continue;
        EXPECT_EQ(flags->IsEvolution, c.evolution) << c.evoVer;
        EXPECT_EQ(flags->EvolutionVersion, c.version) << c.evoVer;
        EXPECT_EQ(flags->IsXero, c.xero) << c.evoVer;
    }
    // A class without a Xero implementation does not look at XeroInt.
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"EvoInt"_s, u"0"_s);
    // With EvoInt at "0" Evolution cannot win, so the false result comes from the second argument
    // alone; the fifth case above gets true from the same two values.
    SetRegistryValue(HKEY_CURRENT_USER, LinkKey, u"XeroInt"_s, u"1"_s);
    EXPECT_FALSE(lib::ReadBackEndFlags(true, false).IsXero);
}

// Filled by position in detect and in the table of version bytes, so the order of the fields
// matters: swapped flags would still compile.
struct Detected {
    std::int16_t version;
    bool costSync;
    bool fourFields;
    bool past1215;
};

Detected detect(const QString& folder)
{
    lib::clsCompany c;
    c.SetPath(folder);
    return {c.versionNumber(), c.LinesHasCostSyncDoneField(), c.DeliveryAddressFourFields(), c.Past1215()};
}

TEST(CompanyVersion, TheMarkerFilesInTheirOrder)
{
    struct Case {
        std::vector<const char*> markers;
        std::int16_t version;
    };
    // The markers are ranked, and the highest one present wins: accgaap.dat gives 9 although
    // acctimeh.dat, worth 7 alone, lies beside it. The upper-case name has to be found as well,
    // even where file names are case-sensitive.
    const Case cases[] = {
        {{"accgaap.dat", "acctimeh.dat"}, 9},
        {{"acctrnsn.dat", "acctimeh.dat"}, 8},
        {{"acctimeh.dat"}, 7},
        {{}, 6},
        {{"ACCGAAP.DAT"}, 9},
        {{"accmaccess.dat", "accgaap.dat"}, 10}, // no system record: the blank Version
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = qb::test::scratchFolder() + u"/c"_s + QString::number(n++);
        QDir().mkpath(folder);
        for (const char* m : c.markers)
            Touch(folder, m);
        const Detected d = detect(folder);
        // n was raised when the folder was named, so a failure reported as 1 concerns folder c0.
        EXPECT_EQ(d.version, c.version) << n;
        EXPECT_FALSE(d.costSync || d.fourFields || d.past1215) << n;
    }
    // A folder that does not exist is version 6.
    EXPECT_EQ(detect(qb::test::scratchFolder() + u"/none"_s).version, 6);
}

TEST(CompanyVersion, TheVersionFieldsBytes)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        Detected expected;
    };
    // For version 11 the second byte decides the flags: 0x78 followed by 0x41 sets cost sync only,
    // 0xBE adds the four address fields and 0xC0 sets all three. A larger first byte does not mean
    // a later version either, as 0xBE gives 19 but 0xC8 gives 10.
    const Case cases[] = {
        {{0x78, 0xBE}, {11, true, true, false}},  {{0x78, 0xC0}, {11, true, true, true}},
        {{0x78, 0x41}, {11, true, false, false}}, {{0x6E, 0x63}, {11, false, false, false}},
        {{0x6E, 0x62}, {11, true, false, false}}, {{0xC8, 0x20}, {10, false, false, false}},
        {{0x64, 0x20}, {10, false, false, false}}, {{0x8C, 0x20}, {14, true, true, true}},
        {{0xAA, 0x20}, {17, true, true, true}},   {{0xB4, 0x20}, {18, true, true, true}},
        {{0xBE, 0x20}, {19, true, true, true}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = qb::test::scratchFolder() + u"/v"_s + QString::number(n++);
        NewerCompany(folder, c.bytes);
        const Detected d = detect(folder);
        EXPECT_EQ(d.version, c.expected.version) << n;
        EXPECT_EQ(d.costSync, c.expected.costSync) << n;
        EXPECT_EQ(d.fourFields, c.expected.fourFields) << n;
        EXPECT_EQ(d.past1215, c.expected.past1215) << n;
    }
}

TEST(CompanyVersion, ADetectorMovedToAnOlderFolderClearsItsFlags)
{
    const QString v14 = qb::test::scratchFolder() + u"/v14"_s;
    const QString v10 = qb::test::scratchFolder() + u"/v10"_s;
    NewerCompany(v14, {0x8C});
    NewerCompany(v10, {0x20});
    // One detector serves both folders. The first sets all three flags, which would carry over
    // into version 10 if they were not cleared on the way.
    lib::clsCompany c;
    EXPECT_EQ(c.Version(), u"0"_s);
    c.SetPath(v14);
    EXPECT_TRUE(c.Past1215());
    c.SetPath(v10);
    EXPECT_EQ(c.Version(), u"10"_s);
    EXPECT_FALSE(c.LinesHasCostSyncDoneField() || c.DeliveryAddressFourFields() || c.Past1215());
}

TEST(CompanyVersion, TheSharedDetectorKeepsOneFolder)
{
    // An empty folder text on a fresh library is answered without a file test.
    EXPECT_EQ(lib::GetCompanyVersion(QString()), 0);
    const QString a = qb::test::scratchFolder() + u"/A"_s;
    const QString b = qb::test::scratchFolder() + u"/B"_s;
    NewerCompany(a, {0x78, 0x41});
    QDir().mkpath(b);
    EXPECT_EQ(lib::GetCompanyVersion(a), 11);
    EXPECT_TRUE(lib::GetLinesHasCostSyncDoneField(a));
    // Changes to the cached folder are not seen until another folder was asked for.
    QFile::remove(a + u"/accmaccess.dat"_s);
    EXPECT_EQ(lib::GetCompanyVersion(a), 11);
    // Asking for b pushes a out of the cache, so the next question about a tests its files again:
    // without accmaccess.dat it drops from 11 to 6.
    EXPECT_EQ(lib::GetCompanyVersion(b), 6);
    EXPECT_EQ(lib::GetCompanyVersion(a), 6);
    EXPECT_FALSE(lib::GetLinesHasCostSyncDoneField(a));
}

TEST(CompanyVersion, ThePublicCompanyDetectsOnItsOwn)
{
    const QString folder = qb::test::scratchFolder() + u"/C"_s;
    NewerCompany(folder, {0x78, 0xC0});
    lib::Company company;
    EXPECT_EQ(company.Version(), 0);
    company.SetCompanyPath(folder);
    EXPECT_EQ(company.Version(), 11);
    EXPECT_TRUE(company.DeliveryAddressFourFields());
    EXPECT_TRUE(company.Past1215());
}

TEST(LinkFrame, MembersWithoutImplementationAndWithoutTheMember)
{
    lib::SystemParameters parameters;
    EXPECT_EQ(errorOf([&] { parameters.Load(); }), err::ObjectNotSet);
    const QString v19 = qb::test::scratchFolder() + u"/nineteen"_s;
    NewerCompany(v19, {0xBE, 'A', 'B'});
    // Setting the path gives the object the implementation that Load lacked above. The same object
    // later moves to a version 6 folder and has to change its record layout with it.
    EXPECT_EQ(parameters.SetDataPath(v19), 0);
    parameters.Load();
    EXPECT_EQ(parameters.Version(), u"\u00BEAB"_s);
    // Version 6 has a layout of its own: its Version lies at 904 of a 911-byte record.
    const QString v6 = qb::test::scratchFolder() + u"/six"_s;
    QDir().mkpath(v6);
    // With x as filler, a version read from a wrong offset shows up at once. The text takes
    // offsets 904 to 906.
    std::vector<std::uint8_t> record(911, 'x');
    std::copy_n("6.1", 3, record.begin() + 904);
    WriteDataFile(v6 + u"\\accprmsy.dat"_s, 911, {record});
    EXPECT_EQ(parameters.SetDataPath(v6), 0);
    parameters.Load();
    EXPECT_EQ(parameters.Version(), u"6.1"_s);
    EXPECT_EQ(errorOf([] { lib::MemberNotSupported("Version"); }), err::MemberNotSupported);
}

TEST(SystemParameters, VersionUntrimmed)
{
    lib::clsSystemParameters p;
    EXPECT_EQ(p.Version(), u"   "_s);
    p.SetDataPath(qb::test::scratchFolder() + u"/missing"_s);
    // A missing file leaves the three blanks alone, unlike the empty file further down, which
    // replaces the text with three zero characters.
    p.Load();
    EXPECT_EQ(p.Version(), u"   "_s);
    const QString folder = qb::test::scratchFolder() + u"/x"_s;
    NewerCompany(folder, {'x'});
    p.SetDataPath(folder);
    p.Load();
    EXPECT_EQ(p.Version(), u"x  "_s);
    // An empty file converts the zero-filled buffer.
    const QString empty = qb::test::scratchFolder() + u"/empty"_s;
    QDir().mkpath(empty);
    WriteDataFile(empty + u"\\accprmsy.dat"_s, 997, {});
    p.SetDataPath(empty);
    p.Load();
    EXPECT_EQ(p.Version(), QString(3, QChar(0)));
}

TEST(SystemParameters, TheVersionSixRecordStartsBlank)
{
    lib::clsSystemParametersVer06 p;
    EXPECT_EQ(p.RecordLength(), 911);
    EXPECT_EQ(p.Version(), u"   "_s);
    EXPECT_EQ(p.SetDataPath(qb::test::scratchFolder() + u"/missing"_s), 0);
    p.Load();
    EXPECT_EQ(p.Version(), u"   "_s);
}

} // namespace
} // namespace qb::ledgerlink::test
