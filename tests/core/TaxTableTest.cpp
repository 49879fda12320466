/*
 * Checks the tax codes kept in the company database and the shared in-memory table that tax
 * calculations read. Rows are put in with SQL or by saving a record; a table object then copies
 * them into the slots of TaxTypes(), where the tests read them back as text. Later tests look at
 * loading and saving one record and at deleting a code, which is refused while a rate or a booking
 * uses it. The connection is shared state, so each test starts on a fresh database.
 */
#include "core/CompanyConnection.h"
#include "core/clsKestraTax.h"
#include "core/clsPastelTax.h"
#include "core/collKestraTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class TaxTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    // Empties the shared holder, so that no tax object built on this test's database is met by the
    // next test.
    void TearDown() override { PastelTax().reset(); }
    static void addRow(const QString& values)
    {
        // The values are SQL text in the order of these columns: the caller quotes strings,
        // doubles a quote inside them and writes NULL for no index.
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES ("_s +
                          values + u")"_s);
    }
    static QStringList slot(int n)
    {
        const TaxType& t = TaxTypes()[static_cast<std::size_t>(n)];
        return {t.TaxCode, t.TaxDescription, t.TaxPercentage, t.TaxIndex};
    }
    // A slot counts as usable when it has a description, since the fill gives unused slots a code
    // and a zero rate too.
    static int usableSlots()
    {
        int n = 0;
        for (const TaxType& t : TaxTypes())
            n += t.TaxDescription.isEmpty() ? 0 : 1;
        return n;
    }
    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() ? Variant::null() : rs->field(0).value();
    }
};

TEST_F(TaxTableTest, FillTakesCodesOneToNinetyNineAndResetsTheRest)
{
    // Constructing the object is enough to fill the shared table; no refresh is called before
    // these checks.
    clsPastelTax empty;
    EXPECT_EQ(slot(0), (QStringList{u"0"_s, u"Tax Type 0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(slot(99), (QStringList{u"99"_s, QString(), u"0"_s, u"0"_s}));
    EXPECT_EQ(usableSlots(), 1);

    addRow(u"0, 'Row zero', 5, 0"_s);
    addRow(u"150, 'Too high', 5, 150"_s);
    // Code 3 has no index and its slot shows 0, while code 7 keeps its index 4, which need not
    // equal the code.
    addRow(u"3, 'O''Brien''s rate', 12.5, NULL"_s);
    addRow(u"7, 'Lux', 25, 4"_s);
    empty.RefreshTaxDetails();
    EXPECT_EQ(slot(0), (QStringList{u"0"_s, u"Tax Type 0"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(slot(3), (QStringList{u"3"_s, u"O'Brien's rate"_s, u"12.5"_s, u"0"_s}));
    EXPECT_EQ(slot(7), (QStringList{u"7"_s, u"Lux"_s, u"25"_s, u"4"_s}));
    // Slots 0, 3 and 7: the rows for 0 and 150 do not reach the table.
    EXPECT_EQ(usableSlots(), 3);
    EXPECT_EQ(empty.TaxCodes().Count(), 4);  // the collection keeps every row it read

    // A deleted code turns back into an unusable slot at the next fill.
    ExecuteCompanySql(u"DELETE FROM KestraTax WHERE TaxCode = 7"_s);
    empty.RefreshTaxDetails();
    EXPECT_EQ(slot(7), (QStringList{u"7"_s, QString(), u"0"_s, u"0"_s}));
}

// A decimal comma on the workstation: the percentage reaches the statement and the table in the
// one fixed form, and is read back the same.
TEST_F(TaxTableTest, PercentagesKeepOneFormUnderADecimalComma)
{
    RegionalSettings r = regional();
    r.decimalSeparator = u',';
    r.thousandsSeparator = u'.';
    setRegional(r);
    clsKestraTax code;
    code.setTaxDescription(u"Reduced"_s);
    code.setTaxPercentage(*Currency::parse(u"12,5"_s));
    ASSERT_TRUE(code.Save(4));
    EXPECT_EQ(value(u"SELECT TaxPercentage FROM KestraTax WHERE TaxCode = 4"_s).toCurrency(), *Currency::parseStored(u"12.5"));
    clsPastelTax table;
    EXPECT_EQ(TaxTypes()[4].TaxPercentage, u"12.5"_s);
    EXPECT_EQ(TaxRate(4), 12.5);
    bool inclusive = true;
    // A rate of 12.5 makes the divisor 1.125, and 112.5 / 1.125 = 100.
    EXPECT_EQ(ConvertTaxInclusion(Variant(u"112,5"_s), 4, inclusive), u"100"_s);
}

TEST_F(TaxTableTest, RecordLoadsByCodeTextAndExistsOnlyWithADescription)
{
    addRow(u"5, '', 10, 5"_s);
    addRow(u"6, 'Zero', 0, NULL"_s);
    EXPECT_FALSE(clsKestraTax::TaxCodeExist(u"5"_s));   // no description: absent
    EXPECT_FALSE(clsKestraTax::TaxCodeExist(u"8"_s));
    // A text with a quote in it is answered as absent and raises no error.
    EXPECT_FALSE(clsKestraTax::TaxCodeExist(u"x'y"_s));
    EXPECT_TRUE(clsKestraTax::TaxCodeExist(u"6"_s));

    clsKestraTax record;
    record.LoadFromId(u"6"_s);
    EXPECT_EQ(record.TaxCode(), 6);
    EXPECT_EQ(record.TaxDescription(), u"Zero"_s);
    EXPECT_EQ(record.TaxIndex(), 0);  // a null index reads as 0
    record.LoadFromId(u"9"_s);       // none: the record keeps its values
    EXPECT_EQ(record.TaxCode(), 6);

    // A number with no row leaves a new record, so the save inserts.
    clsKestraTax fresh;
    // Setting a code looks for its row; with none found the code stays 0, although 7 was asked
    // for.
    fresh.setTaxCode(7);
    EXPECT_EQ(fresh.TaxCode(), 0);
    fresh.setTaxDescription(u"Seven"_s);
    ASSERT_TRUE(fresh.Save(7));
    // No index was set, so the new row takes its code as the index.
    EXPECT_EQ(value(u"SELECT TaxIndex FROM KestraTax WHERE TaxCode = 7"_s).toInt32(), 7);
    clsKestraTax reread;
    reread.setTaxCode(7);
    EXPECT_EQ(reread.TaxIndex(), 7);
}

TEST_F(TaxTableTest, DeleteChecksUseInItsOwnTransaction)
{
    addRow(u"4, 'VAT', 15, 4"_s);
    addRow(u"5, 'Lux', 25, 5"_s);
    addRow(u"6, 'Free', 0, 6"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('DEL', 'Delivery', 4)"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, TaxCode) VALUES (1, 'A', 4)"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, TaxCode) VALUES (2, 'A', 5)"_s);
    collKestraTax codes;
    codes.LoadAll();
    using Use = collKestraTax::TaxCodeUse;
    // Code 4 is used by a rate and by a booking, and the rate is the reason reported. Items count
    // from 1, in code order here.
    EXPECT_EQ(collKestraTax::DeleteUnusedTaxCode(*codes.Item(1)), Use::LinkedToRates);
    EXPECT_EQ(collKestraTax::DeleteUnusedTaxCode(*codes.Item(2)), Use::UsedInReservations);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM KestraTax"_s).toInt32(), 3);
    EXPECT_EQ(collKestraTax::DeleteUnusedTaxCode(*codes.Item(3)), Use::Unused);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM KestraTax"_s).toInt32(), 2);
}

} // namespace
} // namespace qb
