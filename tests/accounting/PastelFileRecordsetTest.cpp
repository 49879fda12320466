#include "accounting/PastelRecordset.h"

#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/ProgramEnd.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

constexpr std::uint16_t kCustomerLength = 1092; // version 8
constexpr std::uint16_t kItemLength = 244;
constexpr std::uint16_t kLedgerLength = 3944;

void put(std::vector<std::uint8_t>& r, std::size_t at, const char* text, std::size_t width)
{
    std::fill_n(r.begin() + static_cast<std::ptrdiff_t>(at), width, ' ');
    std::copy(text, text + std::strlen(text), r.begin() + static_cast<std::ptrdiff_t>(at));
}

// A version 8 customer: category, code and name.
std::vector<std::uint8_t> customer(std::int16_t category, const char* code, const char* name)
{
    std::vector<std::uint8_t> r(kCustomerLength, 0);
    r[0] = static_cast<std::uint8_t>(category);
    put(r, 2, code, 6);
    put(r, 8, name, 40);
    return r;
}

std::vector<std::uint8_t> item(const char* code, const char* description)
{
    std::vector<std::uint8_t> r(kItemLength, 0);
    put(r, 0, "001", 3);
    put(r, 3, code, 15);
    put(r, 18, description, 40);
    return r;
}

QStringList walk(PastelRecordset& rs, const QString& field)
{
    QStringList values;
    for (; !rs.Eof(); rs.MoveNext())
        values << rs.GetFields(field).toString();
    return values;
}

// A Pastel Partner 8 company read by a user with UsePastel on a workstation with the engine,
// through the built library and the dictionaries the build lays in the program folder.
class PastelFileRecordset : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, programFolder() + u"/DDF"_s));

        m_database = freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_database, companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel) "_s
                          u"VALUES ('Anna', 'x', False, True, '0', '1', True)"_s);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        m_userId = rs->value(u"Id"_s).toInt16();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(m_userId);
        PervasiveEngineAvailable() = true;
        PastelCompanyVersion() = 8;

        m_folder = scratchFolder() + u"/company"_s;
        ledgerlink::test::CompanyFolder company(m_folder, 8);
        ledgerlink::test::InsertRecords(company.file(u"accmasd.dat"_s), kCustomerLength,
                                        {customer(2, "C003", "Gamma"), customer(1, "A001", "Alpha"),
                                         customer(2, "B002", "Say \"hi\""), customer(2, "D004", "Delta")});
        ledgerlink::test::InsertRecords(company.file(u"accprd.dat"_s), kItemLength,
                                        {item("TENT", "Tent"), item("CHAIR", "Chair")});
        ledgerlink::test::WriteDataFile(company.file(u"accprmgl.dat"_s), kLedgerLength,
                                        {ledgerlink::test::LedgerRecord(kLedgerLength, false, QDate(2024, 3, 1))});
    }

    std::unique_ptr<PastelRecordset> open(const QString& text)
    {
        auto rs = std::make_unique<PastelRecordset>();
        rs->setPastelInterface(true);
        rs->setPastelPath(m_folder);
        rs->OpenRS(text);
        return rs;
    }

    QString m_database;
    QString m_folder;
    std::int16_t m_userId = 0;
};

TEST_F(PastelFileRecordset, ReadsRecordByRecordInKeyOrderWhateverTheOrderBy)
{
    auto rs = open(u"SELECT * FROM CustomerMaster ORDER BY CustomerDesc DESC"_s);
    EXPECT_FALSE(rs->Bof());
    EXPECT_EQ(walk(*rs, u"CustomerCode"_s), (QStringList{u"A001"_s, u"B002"_s, u"C003"_s, u"D004"_s}));
    EXPECT_EQ(rs->RecordCount(), 4);

    // Find by the field of key 0, from the first record; a missing value ends at EOF.
    rs->Find(u"CustomerCode = 'C003'"_s);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->GetFields(u"CustomerDesc"_s).toString(), u"Gamma"_s);
    EXPECT_EQ(rs->GetFields(u"Category"_s).toInt32(), 2);
    rs->Find(u"CustomerCode LIKE 'Z999'"_s);
    EXPECT_TRUE(rs->Eof());
    rs->MoveFirst();
    EXPECT_EQ(rs->GetFields(u"customercode"_s).toString(), u"A001"_s);
    rs->CloseRS();

    // The ledger parameters' single record, its dates and numbers typed.
    auto ledger = open(u"SELECT * FROM LedgerParameters"_s);
    ASSERT_FALSE(ledger->Eof());
    EXPECT_EQ(ledger->GetFields(u"NumberPeriods"_s).toInt32(), 13);
    EXPECT_EQ(ledger->GetFields(u"PerStartThis01"_s).toDate().date(), QDate(2024, 3, 1));
    EXPECT_EQ(ledger->GetFields(u"PerEndThis13"_s).toDate().date(), QDate(2025, 3, 31));
    ledger->CloseRS();
}

TEST_F(PastelFileRecordset, BatchModeReadsTheListedFieldsOfThePassingRecords)
{
    // A field list alone: every record, the key field added to the list.
    auto items = open(u"SELECT Description FROM Inventory ORDER BY Description"_s);
    EXPECT_EQ(walk(*items, u"ItemCode"_s), (QStringList{u"CHAIR"_s, u"TENT"_s}));
    items->CloseRS();

    auto rs = open(u"SELECT CustomerDesc FROM CustomerMaster WHERE Category = 2 ORDER BY CustomerDesc"_s);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->GetFields(u"CustomerCode"_s).toString(), u"B002"_s);
    rs->MoveNext();
    // The count reads every batch and comes back to the current record.
    EXPECT_EQ(rs->RecordCount(), 3);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->GetFields(u"CustomerCode"_s).toString(), u"C003"_s);
    EXPECT_EQ(rs->GetFields(u"CustomerDesc"_s).toString(), u"Gamma"_s);

    // Find compares with the key field; a value between two keys, or filtered out, is not found.
    rs->Find(u"CustomerCode = 'D004'"_s);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->GetFields(u"CustomerDesc"_s).toString(), u"Delta"_s);
    for (const char* missing : {"C000", "A001", "E000"}) {
        SCOPED_TRACE(missing);
        rs->Find(u"CustomerCode = '"_s + QLatin1String(missing) + u"'"_s);
        EXPECT_TRUE(rs->Eof());
    }
    rs->CloseRS();

    // A value holding double quotes is matched as written.
    auto quoted = open(u"SELECT * FROM CustomerMaster WHERE CustomerDesc = 'Say \"hi\"'"_s);
    EXPECT_EQ(walk(*quoted, u"CustomerCode"_s), QStringList{u"B002"_s});
    quoted->CloseRS();
}

TEST_F(PastelFileRecordset, WithoutItsDictionaryTheProgramEnds)
{
    // The later versions fall back on the version 10 dictionary.
    PastelCompanyVersion() = 14;
    ASSERT_TRUE(QDir(programFolder() + u"/DDF/Ver11"_s).removeRecursively());
    EXPECT_EQ(walk(*open(u"SELECT * FROM CustomerMaster"_s), u"CustomerCode"_s).size(), 4);

    PastelCompanyVersion() = 7;
    ASSERT_TRUE(QDir(programFolder() + u"/DDF/Ver7"_s).removeRecursively());
    prompts()
        .expectMsgBox(u"Data dictionary files not found  -  Application will be terminated"_s)
        .withTitle(u"Application Terminating"_s);
    PastelRecordset rs;
    rs.setPastelInterface(true);
    rs.setPastelPath(m_folder);
    EXPECT_THROW(rs.OpenRS(u"SELECT * FROM CustomerMaster"_s), ProgramEnd);
    ASSERT_EQ(prompts().recorded().size(), 1u);
    EXPECT_EQ(prompts().recorded().front().icon, ui::Icon::Critical);
}

TEST_F(PastelFileRecordset, AKeyTableThatCannotBeReadIsLoggedAndATypeMismatchEndsTheProgram)
{
    // A dictionary whose table has no key: its key table is no array.
    PastelCompanyVersion() = 9;
    QFile ddf(programFolder() + u"/DDF/Ver9/File.DDF"_s);
    ASSERT_TRUE(ddf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ddf.write("table InventoryGroups accgrp.dat\nfield 0 string 3 Number\n");
    ddf.close();

    prompts().expectMsgBox(u"Error 13 - Type mismatch"_s);
    prompts().expectMsgBox(u"Quellbay cannot communicate with the Pervasive data engine. \r\n\r\n"_s
                           u"1. Please make use of a workstation with Pervasive installed. \r\n"_s
                           u"2. Please ensure that Pervasive is installed and the engine is running. \r\n\r\n"_s
                           u"If the problem persists rebooting your system is recommended. \r\n\r\n"_s
                           u"Quellbay will now terminate."_s);
    PastelRecordset rs;
    rs.setPastelInterface(true);
    rs.setPastelPath(m_folder);
    EXPECT_THROW(rs.OpenRS(u"SELECT * FROM InventoryGroups"_s), ProgramEnd);
    ASSERT_EQ(prompts().recorded().size(), 2u);
    EXPECT_EQ(prompts().recorded().at(0).icon, ui::Icon::None);
    EXPECT_EQ(prompts().recorded().at(1).icon, ui::Icon::Critical);

    // The shutdown released the connection: the rows are read from the file again.
    CompanyConnection() = db::openFileDatabase(m_database, companyDatabasePassword());
    const db::RecordsetPtr log = OpenCompanyRecordset(
        u"SELECT * FROM ErrorLog WHERE ErrorNumber = 70"_s, db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(log->recordCount(), 1);
    EXPECT_EQ(log->value(u"ReferenceNumber"_s).toString(), u"PastelRecordset"_s);
    EXPECT_EQ(log->value(u"ReferenceType"_s).toString(), u"GetIndex "_s);
    EXPECT_EQ(log->value(u"Description"_s).toString(), u"Not registered"_s);
    EXPECT_EQ(log->value(u"InternalError"_s).toString(), u"13"_s);
    EXPECT_EQ(log->value(u"ErrorDescription"_s).toString(), u"Type mismatch"_s);
    EXPECT_EQ(log->value(u"FTP"_s).toString(), u"N"_s);
    const db::RecordsetPtr user = OpenCompanyRecordset(u"SELECT Active FROM Users WHERE UserId = "_s +
                                                           QString::number(m_userId),
                                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_FALSE(user->value(u"Active"_s).toBool());
}

} // namespace
} // namespace qb::test
