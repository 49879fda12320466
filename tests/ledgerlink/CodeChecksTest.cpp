/*
 * Checks that an account code is looked up in the right data file of a company folder, and that
 * starting the companion program raises no error. The lookup test puts a customer and a supplier
 * into separate files and asks for both codes. The companion test swaps the library's starter for
 * functions that record or refuse the call; a starter stays in place until another is set.
 */
#include "RecordFixtures.h"

#include "ledgerlink/modLedgerlink/CodeChecks.h"
#include "ledgerlink/modLedgerlink/Tallyway.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// A record of the code at the offset of its file's key.
std::vector<std::uint8_t> Account(char marker, const char* code, std::ptrdiff_t at = 1)
{
    // The blanks double as padding, so a code shorter than its field needs no further filling.
    std::vector<std::uint8_t> r(40, ' ');
    r[0] = static_cast<std::uint8_t>(marker);
    std::copy(code, code + std::strlen(code), r.begin() + at);
    return r;
}

TEST(CodeChecks, TheAccountFilesOfTheFolder)
{
    const QString folder = qb::test::scratchFolder() + u"/Company"_s;
    const CompanyFolder company(folder, 10);
    InsertRecords(company.file(u"accmasd.dat"_s), 1373, {Account('D', "CASH", 2)});
    // A small supplier file of its own in place of the catalogue's.
    QFile::remove(folder + u"/accmasc.dat"_s);
    // The key position counts from 1: position 2 with length 6 covers offsets 1 to 6, where
    // Account puts SUP001 by default.
    ASSERT_EQ(CreateDataFile(company.file(u"accmasc.dat"_s), 40, {{{2, 6, Modifiable, StringType}}}), lib::btr::Success);
    InsertRecords(company.file(u"accmasc.dat"_s), 40, {Account('C', "SUP001")});

    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Microsoft\\Windows\\CurrentVersion"_s, u"EvoInt"_s, u"0"_s);
    EXPECT_TRUE(lib::CustomerCodeExists(u"CASH  "_s, folder).toBool());
    EXPECT_FALSE(lib::CustomerCodeExists(u"CASH2 "_s, folder).toBool());
    EXPECT_FALSE(lib::CustomerCodeExists(u"SUP001"_s, folder).toBool());
    EXPECT_TRUE(lib::SupplierCodeExists(u"SUP001"_s, folder).toBool());
    // A folder without the file answers false, never an error.
    EXPECT_FALSE(lib::PastelSupplierExists(u"SUP001"_s, qb::test::scratchFolder() + u"/none"_s));
    EXPECT_FALSE(lib::LedgerlinkIsEvolution());
}

TEST(Tallyway, AMissingCompanionRaisesNothing)
{
    EXPECT_NO_THROW(lib::StartTallyway());
    QStringList calls;
    // This starter writes to a local list by reference, so it has to be replaced before the test
    // returns; the one set further down captures nothing.
    lib::setTallywayStarter([&](const QString& program, const QString& folder) {
        calls << program + u'|' + folder;
        return true;
    });
    lib::StartTallyway();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.at(0), QDir(qb::test::programFolder()).filePath(u"Tallyway"_s) + u'|' + qb::test::programFolder());
    // A start that fails is logged only.
    lib::setTallywayStarter([](const QString&, const QString&) { return false; });
    EXPECT_NO_THROW(lib::StartTallyway());
}

} // namespace
} // namespace qb::ledgerlink::test
