/*
 * Exercises the consumables recorded against a service, both as a list and as single records. Rows
 * are written through clsHygieneTransactions, then read back through collHygieneTransactions or
 * plain SQL. The tests pin down the order and filter of the list, the defaults of a new record,
 * and when a loaded record counts as changed.
 */
#include "hygiene/collHygieneTransactions.h"

#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneFixture.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HygieneTransactionsTest : public test::HygieneFixture {
protected:
    // The date is fixed, so a test can tell a stored date from the default of today.
    static void row(int idMain, const char* code, double qty, const char* site)
    {
        clsHygieneTransactions t;
        t.setIDMain(idMain);
        t.setCode(QString::fromLatin1(code));
        t.setQty(Currency::fromDouble(qty));
        t.setTransactionDate(DateTime::fromDate(QDate(2024, 3, 1)));
        t.setsiteNumber(QString::fromLatin1(site));
        t.Save();
    }
    // Each entry reads as code, quantity and site, for example "SOAP 2 101".
    static QStringList listed(std::int32_t idMain, const QString& site)
    {
        collHygieneTransactions list;
        list.GetHygieneTransactions(idMain, site);
        QStringList out;
        for (const auto& t : list)
            out << t->Code() + u' ' + t->Qty().toString() + u' ' + t->siteNumber();
        return out;
    }
};

TEST_F(HygieneTransactionsTest, TheRowsOfAServiceInCodeOrderWithOrWithoutItsSite)
{
    row(7, "SOAP", 2, "101");
    row(7, "GEL", 1.5, "102");
    row(7, "GEL", -1, "101");
    row(8, "AIR", 1, "101");
    // An empty site means no site filter: the three rows of service 7 come back and the row of
    // service 8 does not.
    EXPECT_EQ(listed(7, QString()).size(), 3);
    // Two rows share the code GEL, so only the code is compared and the order between them is left
    // open.
    EXPECT_EQ(listed(7, QString()).front().left(3), u"GEL"_s);
    EXPECT_EQ(listed(7, QString()).back(), u"SOAP 2 101"_s);
    EXPECT_EQ(listed(7, u"101"_s), (QStringList{u"GEL -1 101"_s, u"SOAP 2 101"_s}));
    EXPECT_TRUE(listed(7, u"999"_s).isEmpty());
    EXPECT_TRUE(listed(9, QString()).isEmpty());

    collHygieneTransactions twice;
    twice.GetHygieneTransactions(8, QString());
    twice.GetHygieneTransactions(8, QString());
    // A second load adds to the list instead of replacing it: one row loaded twice gives two
    // entries.
    EXPECT_EQ(twice.Count(), 2);
    EXPECT_FALSE(twice.Item(1)->IsNew());
    EXPECT_EQ(twice.Item(1)->TransactionDate().date(), QDate(2024, 3, 1));
}

TEST_F(HygieneTransactionsTest, ANewRecordWithNothingSetIsSavedWithItsDefaults)
{
    clsHygieneTransactions t;
    EXPECT_TRUE(t.IsNew());
    // A new record starts out dirty, which lets Save write it although no setter was called.
    EXPECT_TRUE(t.IsDirty());
    t.Save();
    EXPECT_FALSE(t.IsDirty());
    EXPECT_EQ(t.Id(), 0);  // the key is not read back
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM HygieneTransactions"_s, db::CursorType::Static,
                                         db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(u"IDMain"_s).toInt32(), 0);
    // The date is the one default that is not empty or zero: it falls back to the current day.
    EXPECT_EQ(rs->value(u"TransactionDate"_s).toDate().date(), clock::today());
    EXPECT_EQ(rs->value(u"Code"_s).toString(), QString());
    EXPECT_EQ(rs->value(u"QTY"_s).toCurrency(), Currency());
    EXPECT_EQ(rs->value(u"SiteNumber"_s).toString(), QString());
}

TEST_F(HygieneTransactionsTest, LoadByKeyChangesOnlyWhatDiffersAndUpdatesByKey)
{
    // The apostrophes in the code and the site must survive being written and read back.
    row(7, "O'B", 3, "1'2");
    row(7, "GEL", 1, "12");
    // Save does not hand back the key, so it is looked up here; the lowest ID belongs to the row
    // saved first.
    const std::int32_t first = value(u"SELECT MIN(ID) FROM HygieneTransactions"_s).toInt32();

    clsHygieneTransactions unknown;
    // Only two rows exist, so this key matches none and the object stays a new record.
    unknown.LoadFromId(first + 100);
    EXPECT_TRUE(unknown.IsNew());
    EXPECT_TRUE(unknown.IsDirty());

    clsHygieneTransactions t;
    t.LoadFromId(first);
    EXPECT_EQ(t.Id(), first);
    EXPECT_EQ(t.Code(), u"O'B"_s);
    EXPECT_EQ(t.siteNumber(), u"1'2"_s);
    // Setting the values already held must leave the record clean.
    t.setQty(Currency::fromInt(3));
    t.setTransactionDate(DateTime::fromDate(QDate(2024, 3, 1)));
    t.setCode(u"O'B"_s);
    EXPECT_FALSE(t.IsDirty());
    // The comparison is case-sensitive: O'B to o'b is a change.
    t.setCode(u"o'b"_s);
    EXPECT_TRUE(t.IsDirty());
    t.Save();
    // The GEL row is unchanged and no third row appears, so Save updated by key and did not
    // insert.
    EXPECT_EQ(rows(u"SELECT Code, QTY FROM HygieneTransactions ORDER BY ID"_s),
              (QStringList{u"o'b|3"_s, u"GEL|1"_s}));
}

} // namespace
} // namespace qb
