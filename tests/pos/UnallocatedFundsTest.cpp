/*
 * Tests how a customer's unallocated funds are divided over open documents and how that spending
 * is written back to the database. The first test works on plain lists: the amounts in the rows
 * are cut across the funds sources, and the result is compared as short text. The second test runs
 * against the company tables and depends on its order, since each step starts from the amounts the
 * step before left in CustomerUnallocatedFunds and UnallocatedReceipts.
 */
#include "pos/UnallocatedFunds.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

QList<OpenDocumentRow> sharesOf(std::initializer_list<const char*> funds)
{
    QList<OpenDocumentRow> rows;
    for (const char* f : funds) {
        OpenDocumentRow row;
        row.FromUnallocatedFunds = money(f);
        rows.append(row);
    }
    return rows;
}

// The IDs start at 100 so that they differ from the list positions; the expected texts hold
// positions, so a share that reported the ID would show up as 0:100 instead of 0:0.
QList<FundsSource> sourcesOf(std::initializer_list<const char*> amounts)
{
    QList<FundsSource> sources;
    int id = 100;
    for (const char* a : amounts) {
        FundsSource s;
        s.ID = id++;
        s.Price1 = money(a);
        sources.append(s);
    }
    return sources;
}

// Writes a share as row:source=amount, so "2:0=15" means that the third row takes 15 from the
// first source.
QString describe(const QList<FundsShare>& shares)
{
    QStringList out;
    for (const FundsShare& s : shares)
        out << QString::number(s.Row) + u":"_s + QString::number(s.Source) + u"="_s + s.Amount.toString();
    return out.join(u' ');
}

TEST(UnallocatedFundsSplit, SharesCutAcrossTheSourcesOldestFirst)
{
    struct Case {
        std::initializer_list<const char*> rows;
        std::initializer_list<const char*> sources;
        const char* shares;
        const char* spent; // per source
    };
    // In the first case the row's 60 empties the source of 30 and takes the other 30 from the
    // source of 50. In the second the row with 0 gets no share, yet the row after it keeps its own
    // index 2.
    const Case cases[] = {
        {{"60"}, {"30", "50"}, "0:0=30 0:1=30", "30 30"},
        {{"10", "0", "15"}, {"40"}, "0:0=10 2:0=15", "25"},
        {{"30", "20"}, {"30", "50"}, "0:0=30 1:1=20", "30 20"},
        {{"90"}, {"30", "50"}, "0:0=30 0:1=50", "30 50"}, // the sources run out
        {{"10"}, {}, "", ""},
    };
    for (const Case& c : cases) {
        const QList<OpenDocumentRow> rows = sharesOf(c.rows);
        const QList<FundsSource> sources = sourcesOf(c.sources);
        SCOPED_TRACE(c.shares);
        EXPECT_EQ(describe(UnallocatedFunds::SplitShares(rows, static_cast<int>(rows.size()), sources)),
                  QString::fromUtf8(c.shares));
        // The spent amounts are worked out from the total alone, so they must agree with the
        // shares. Rows of 30 and 20 make 50, which is 30 from the first source and 20 from the
        // second; a total of 90 stops at the 30 and 50 there are.
        Currency total;
        for (const OpenDocumentRow& row : rows)
            total += row.FromUnallocatedFunds;
        QStringList spent;
        for (Currency s : UnallocatedFunds::SpentFromSources(sources, total))
            spent << s.toString();
        EXPECT_EQ(spent.join(u' '), QString::fromUtf8(c.spent));
    }
}

class UnallocatedFundsStore : public PosFixture {};

TEST_F(UnallocatedFundsStore, SpendingRecordingAndTheCleanUp)
{
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, CustCode, Price1, DocumentNum, "
                      "TransactionName) VALUES (201, 2, 'ACME', 30, 'R1', 'Unallocated'), "
                      "(202, 2, 'ACME', 50, 'R2', 'Unallocated'), (203, 2, 'ACME', 0, 'R0', 'Unallocated')"_s);
    // R2 goes in before the older R1, so R1 at the head of the loaded list cannot come from the
    // insert order of this table. R0 has nothing left and must not be offered as a source.
    ExecuteCompanySql(u"INSERT INTO UnallocatedReceipts (ClientCode, ReceiptNumber, ReceiptDate, TransactionID, Amount) "
                      "VALUES ('ACME', 'R2', #2026-02-01#, 202, 50), ('ACME', 'R1', #2026-01-01#, 201, 30), "
                      "('ACME', 'R0', #2025-12-01#, 203, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionID) VALUES ('ACME', 80, 202)"_s);

    const QList<FundsSource> sources = UnallocatedFunds::LoadSources(u"ACME"_s);
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0].DocumentNum, u"R1"_s);

    // Spending takes two calls: one lowers the customer's total, the other the receipt it came
    // from. The total goes from 80 to 50 to 30, R1 from 30 to 0 and R2 from 50 to 30.
    UnallocatedFunds::ReduceUnallocatedFunds(u"ACME"_s, money("30"), 201);
    UnallocatedFunds::SpendSource(201, money("30"));
    UnallocatedFunds::ReduceUnallocatedFunds(u"ACME"_s, money("20"), 202);
    UnallocatedFunds::SpendSource(202, money("20"));
    EXPECT_EQ(text(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'ACME'"_s).toDouble(), 30.0);
    EXPECT_EQ(text(u"SELECT Amount FROM UnallocatedReceipts WHERE TransactionID = 202"_s).toDouble(), 30.0);
    // R1 is used up, so its row stays but loses its number and transaction ID. That mark is what
    // the clean-up further down looks for.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnallocatedReceipts WHERE TransactionID = 0 AND ReceiptNumber = ''"_s), 1);
    EXPECT_EQ(UnallocatedFunds::LoadSources(u"ACME"_s).size(), 1);

    UnallocatedFunds::RecordUnallocatedFunds(u"ACME"_s, u"R3"_s, DateTime::fromDate(QDate(2026, 3, 1)), 0, money("9"));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnallocatedReceipts WHERE ReceiptNumber = 'R3'"_s), 0); // no funds document

    UnallocatedFunds::RecordUnallocatedFunds(u"ACME"_s, u"R3"_s, DateTime::fromDate(QDate(2026, 3, 1)), 204, money("45"));
    UnallocatedFunds::RemoveSpentReceipts(u"ACME"_s);
    // The customer's row holds the 45 just recorded, not 30 + 45, and points to document 204.
    EXPECT_EQ(text(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'ACME'"_s).toDouble(), 45.0);
    EXPECT_EQ(text(u"SELECT TransactionID FROM CustomerUnallocatedFunds WHERE Number = 'ACME'"_s), u"204"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnallocatedReceipts WHERE ClientCode = 'ACME'"_s), 3); // R0 spent row stays: its id is not 0

    // NEW has no funds row yet, so recording has to insert one instead of updating it.
    UnallocatedFunds::RecordUnallocatedFunds(u"NEW"_s, u"R4"_s, DateTime::fromDate(QDate(2026, 3, 2)), 205, money("5"));
    EXPECT_EQ(text(u"SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'NEW'"_s).toDouble(), 5.0);
}

} // namespace
} // namespace qb::test
