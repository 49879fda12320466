#include "accounting/clsJournalProcessing.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class JournalProcessing : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 3, 2), QTime(11, 0)));
    }
    void TearDown() override { CompanyConnection().reset(); }

    static void journal(const QString& description, double amount, std::int32_t cReference, const QString& remarks = {})
    {
        ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, DAccountType, DAccountCode, "
                          "DAccountReference, CAccountType, CAccountCode, CAccountReference, Remarks) "
                          "VALUES (#2 March 2026#, ?, ?, 0, '8400000', ?, 1, 'CASH01', ?, ?)"_s,
                          {Variant(description), Variant(Currency::fromDouble(amount)), Variant(cReference - 1),
                           Variant(cReference), remarks.isNull() ? Variant::null() : Variant(remarks)});
    }
};

TEST_F(JournalProcessing, ReferenceNumbersFollowTheNewestRowOnly)
{
    clsJournalProcessing first;
    first.SetReferenceNumbers();
    EXPECT_EQ(first.pDAccountReference(), 1);
    EXPECT_EQ(first.pCAccountReference(), 2);
    first.setpDescription(u"First"_s);
    first.Save();

    clsJournalProcessing second;
    second.SetReferenceNumbers();
    EXPECT_EQ(second.pDAccountReference(), 3);
    EXPECT_EQ(second.pCAccountReference(), 4);

    journal(u"Imported"_s, 10, 100);
    journal(u"Renumbered"_s, 10, 7);
    second.SetReferenceNumbers();
    EXPECT_EQ(second.pDAccountReference(), 8);
    EXPECT_EQ(second.pCAccountReference(), 9);
}

TEST_F(JournalProcessing, FixedWidthTextsAreCutAndReadWithoutTheirBlanks)
{
    clsJournalProcessing j;
    EXPECT_EQ(j.pDate(), DateTime::fromDate(QDate(2026, 3, 2)));
    EXPECT_EQ(j.pDescription(), QString());
    j.setpDescription(u"A description of forty characters long!!"_s);
    j.setpDAccountCode(u"1000000 - Sales"_s);
    j.setpCAccountCode(u"CASH01"_s);
    j.setpDItemCode(u"        "_s);
    j.setpCItemCode(u"FLAT-0001-B"_s);
    j.setpDTaxType(u"1 "_s);
    j.setpRemarks(u" Moved to the right tenant "_s);
    EXPECT_EQ(j.pDescription(), u"A description of forty characters lo"_s);
    EXPECT_EQ(j.pDAccountCode(), u"1000000"_s);
    EXPECT_EQ(j.pCAccountCode(), u"CASH01"_s);
    EXPECT_EQ(j.pDItemCode(), QString());
    EXPECT_EQ(j.pCItemCode(), u"FLAT-000"_s);
    EXPECT_EQ(j.pDTaxType(), u"1"_s);
    EXPECT_EQ(j.pRemarks(), u"Moved to the right tenant"_s);

    j.setpAmount(Currency::fromInt(100));
    j.setpCAccountType(1);
    j.SetReferenceNumbers();
    j.Save();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM JournalProcessing"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"A description of forty characters lo"_s);
    // Stored as the statements select them: the code alone, without padding.
    EXPECT_EQ(rs->value(u"CAccountCode"_s).toString(), u"CASH01"_s);
    EXPECT_EQ(rs->value(u"DAccountCode"_s).toString(), u"1000000"_s);
    EXPECT_EQ(rs->value(u"CItemCode"_s).toString(), u"FLAT-000"_s);
    EXPECT_EQ(rs->value(u"CAccountType"_s).toInt16(), 1);
    EXPECT_EQ(rs->value(u"DAccountReference"_s).toInt32(), 1);
    EXPECT_EQ(rs->value(u"Amount"_s).toCurrency(), Currency::fromInt(100));
    rs->close();
    // The statement finds it by its date.
    clsJournalProcessing statement;
    statement.LoadFromRS(u"[Date] >= ? AND [Date] <= ? ORDER BY Id"_s,
                         {Variant(DateTime::fromDate(QDate(2026, 3, 1))), Variant(DateTime::fromDate(QDate(2026, 3, 31)))});
    EXPECT_EQ(statement.pCount(), 1);
}

TEST_F(JournalProcessing, LoadedRecordsHoldTheirWidthsInTheConditionsOrder)
{
    journal(u"Older"_s, 10, 2, QString(300, u'r'));
    journal(u"A description of thirty-six chars.."_s, 20, 4);
    clsJournalProcessing j;
    j.LoadFromRS(u"Amount > 100"_s);
    EXPECT_EQ(j.pCount(), 0);
    j.LoadFromRS(u"Amount > ? ORDER BY Id DESC"_s, {Variant(Currency::fromInt(5))});
    ASSERT_EQ(j.pCount(), 2);
    JournalRecord newest = j.GetJournalRecord(0);
    EXPECT_EQ(newest.Description, u"A description of thirty-six chars.. "_s);
    EXPECT_EQ(newest.CAccountCode, u"CASH01  "_s);
    EXPECT_EQ(newest.DTaxType, u"  "_s);
    EXPECT_EQ(newest.Remarks.size(), 255);
    EXPECT_EQ(newest.Remarks.trimmed(), QString());
    const JournalRecord older = j.GetJournalRecord(1);
    EXPECT_EQ(older.Remarks, QString(255, u'r'));
    EXPECT_EQ(older.Amount, Currency::fromInt(10));
    // A copy: changing it leaves the loaded record.
    newest.Amount = Currency::fromInt(999);
    EXPECT_EQ(j.GetJournalRecord(0).Amount, Currency::fromInt(20));
    EXPECT_THROW(j.GetJournalRecord(2), Error);
    EXPECT_THROW(j.GetJournalRecord(-1), Error);
}

TEST_F(JournalProcessing, ANullAmountRaisesAndTheRowsBeforeItStay)
{
    journal(u"Fine"_s, 10, 2);
    ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount) VALUES (#3 March 2026#, 'Bad', NULL)"_s);
    clsJournalProcessing j;
    EXPECT_THROW(j.LoadFromRS(u"True ORDER BY Id"_s), Error);
    EXPECT_EQ(j.pCount(), 2);
    EXPECT_EQ(j.GetJournalRecord(0).Description.trimmed(), u"Fine"_s);
}

} // namespace
} // namespace qb::test
