/*
 * Checks the payment summary report for its landlord, municipality and maintenance kinds, and the
 * headings of a kind outside these. The fixture seeds a February of bookings, sub-hires, cost
 * lines, receipts and payments. A test sets the period and SupplierType through build(), then
 * calls GetItems or GetSuppliers, which fills the summary, and rows() reads it back as text.
 * Expected amounts go through cur(), so they follow the currency format in force. The last test
 * calls the sub-hire calculations directly, without a report.
 */
#include "reports/crPaymentSummary.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsSubhire.h"
#include "platform/types/VbFormat.h"
#include "statements/collSuppliers.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Amounts are given as text and parsed to Currency, so no binary fraction enters. The text must be
// a valid number, since the parse result is dereferenced at once.
QString cur(const char* amount) { return vbFormat(Variant(*Currency::parse(QString::fromLatin1(amount))), u"Currency"_s); }

// A February 2024 of let flats: P1 (landlord L1, municipality M1) with a sub-hire, three payments
// and cost lines on both sides; P2 without a municipality; P3 (landlord L2, municipality M1).
class PaymentSummaryTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The blanks around ' Flat one ' must be gone in the expected 'P1 - Flat one', so this
        // seed covers trimming.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, SupplierCode) VALUES ('P1', ' Flat one ', 'Serial', 'L1'), "_s
                          u"('P2', 'Flat two', 'Serial', 'L1'), ('P3', 'Flat three', 'Serial', 'L2')"_s);
        ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, Municipality) VALUES ('P1', 'M1'), ('P2', ''), ('P3', 'M1')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('L1', 'Lord One'), ('L2', 'Lord Two'), "_s
                          u"('M1', 'Metro')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, MunicipalItem) VALUES ('MUN', 'Rates', 0, True), "_s
                          u"('ADD', 'Repairs', 1, False), ('CLN', 'Cleaning', 0, False)"_s);
        booking(1, u"P1"_s, u"10 February 2024"_s, true, 1000, 11);
        booking(2, u"P1"_s, u"12 February 2024"_s, false, 1000, 11);   // not invoiced
        booking(3, u"P1"_s, u"1 March 2024"_s, true, 1000, 11);        // departs after the month
        booking(4, u"P3"_s, u"29 February 2024"_s, true, 500, 12);     // departs on the last day
        booking(5, u"P2"_s, u"1 February 2024"_s, true, 400, 0);       // departs on the first day
        cost(u"ReservationAdditionalCosts"_s, u"ReservationNum"_s, 1, u"MUN"_s, 200);
        cost(u"ReservationAdditionalCosts"_s, u"ReservationNum"_s, 1, u"CLN"_s, 50);
        cost(u"ReservationAdditionalCosts"_s, u"ReservationNum"_s, 1, u"MUN"_s, -20);
        ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged, DateStart, DateEnd) VALUES "_s
                          u"(11, 'L1', 300, 1, #1 February 2024#, #10 February 2024#), "_s
                          u"(12, 'L2', 0, 0, #1 February 2024#, #29 February 2024#)"_s);
        // Positive sub-hire lines are additions for the landlord and negative ones deductions. ADD
        // has tax code 1, so its 100 and -50 count as 113.04 and 56.52; MUN has code 0 and stays
        // at 30 and 150.
        cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 11, u"ADD"_s, 100);
        cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 11, u"ADD"_s, -50);
        cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 11, u"MUN"_s, 30);
        cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 11, u"MUN"_s, -150);
        // The payment of 7 March lies after the period and is still listed, so the payments add up
        // to 100 + 200 + 300 = 600.
        ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount, PaymentDate) VALUES (11, 100, #5 February 2024#), "_s
                          u"(11, 200, #6 February 2024#), (11, 300, #7 March 2024#)"_s);
        // Booking 1 receives 1100 + 50 = 1150, the landlord's income column; the Null for booking
        // 4 adds nothing and gives 0.
        ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, Amount) VALUES (1, 1100), (1, 50), (4, NULL)"_s);
        ExecuteCompanySql(u"INSERT INTO Damages (Number, Description) VALUES (1, 'Door')"_s);
        ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (1, 11, 25), (99, 11, 1000)"_s);
    }
    static void booking(std::int32_t number, const QString& item, const QString& departure, bool invoiced, int price,
                        std::int32_t subhire)
    {
        // Arrival is 1 January throughout, so the departure alone decides whether a booking falls
        // in February.
        insertBooking(number, item, u"L"_s, u"1 January 2024"_s, departure);
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = %1, ItemPrice = %2, SubhireNum = %3 WHERE BookingNumber = %4"_s
                              .arg(SqlBoolean(invoiced))
                              .arg(price)
                              .arg(subhire)
                              .arg(number));
    }
    // The amount fills both the exclusive and the inclusive charge, so tax in an expected figure
    // comes from the rate's tax code, not from a difference between the two columns.
    static void cost(const QString& table, const QString& owner, std::int32_t number, const QString& rate, int amount)
    {
        ExecuteCompanySql(u"INSERT INTO %1 (%2, Type, RateCode, Qty, ExclCharge, InclCharge) VALUES (%3, 0, '%4', 1, %5, %5)"_s
                              .arg(table, owner)
                              .arg(number)
                              .arg(rate)
                              .arg(amount));
    }
    // Returns the report's address so that the loading call can be chained. The dates and the kind
    // must be set before that call, which does the work.
    static crPaymentSummary* build(crPaymentSummary& r, std::int32_t kind)
    {
        r.dateFrom = DateTime::fromDate(QDate(2024, 2, 1));
        r.dateTo = DateTime::fromDate(QDate(2024, 2, 29));
        r.SupplierType = kind;
        return &r;
    }
    static QStringList rows(crPaymentSummary& r)
    {
        QStringList out;
        const db::RecordsetPtr rs = r.summary();
        if (!rs || rs->recordCount() == 0)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (const QString& name : crPaymentSummary::FieldNames())
                fields << (rs->value(name).isNull() ? QString() : rs->value(name).toString());
            out << fields.join(u'|');
        }
        return out;
    }
    // Adds suppliers in the order of the codes, and that order shows in the report: L2 before L1
    // puts flat P3 ahead of P1.
    static collSuppliers suppliers(const QStringList& codes)
    {
        collSuppliers all;
        all.LoadAllSuppliers();
        collSuppliers chosen;
        for (const QString& c : codes)
            chosen.Add(all.GetSupplier(c));
        return chosen;
    }
};

TEST_F(PaymentSummaryTest, RowsOfTheThreeKindsByItemsAndBySuppliers)
{
    // Amount due of booking 1: rent 1000 + 50, additions 113.04 + 30, deductions 56.52 + 150 + 25
    // (a maintenance cost without a damage report is not deducted), commission 1000 - 300.
    const QString due1 = cur("261.52");
    const QString landlord1 = u"P1 - Flat one|L1 - Lord One|"_s + cur("1150") + u"|"_s + due1 + u"|"_s + cur("100") +
                              u"|05/02/2024"_s;
    // An item's first payment stands in its own row; each further one gets a row whose first four
    // columns are blank.
    const QString payments1 = u"||||"_s + cur("200") + u"|06/02/2024\n||||"_s + cur("300") + u"|07/03/2024"_s;
    const QString landlord5 = u"P2 - Flat two|L1 - Lord One|"_s + cur("0") + u"|"_s + cur("0") + u"|"_s + cur("0") + u"|"_s;
    const QString landlord4 = u"P3 - Flat three|L2 - Lord Two|"_s + cur("0") + u"|"_s + cur("0") + u"|"_s + cur("0") + u"|"_s;
    // The last column nets the three before it: 180 from the customer, less 30 to the supplier,
    // plus 150 from the supplier, is 300.
    const QString municipal1 = u"P1 - Flat one|M1 - Metro|"_s + cur("180") + u"|"_s + cur("30") + u"|"_s + cur("150") + u"|"_s +
                               cur("300");
    const QString municipal4 =
        u"P3 - Flat three|M1 - Metro|"_s + cur("0") + u"|"_s + cur("0") + u"|"_s + cur("0") + u"|"_s + cur("0");
    // A total row follows each item when chosen by items, and each supplier when chosen by
    // suppliers. A null for either of the first two totals leaves its column blank.
    const auto closing = [](const char* a, const char* b, const char* c) {
        return u"||"_s + (a ? cur(a) : QString()) + u"|"_s + (b ? cur(b) : QString()) + u"|"_s + cur(c) + u"|"_s;
    };
    struct Case {
        const char* name;
        std::int32_t kind;
        bool byItems;
        QStringList keys;
        QString expected;
    };
    // Codes that do not fit the kind leave no trace, not even a total row: M1 among landlords, L1
    // among municipalities, and P2, which has no municipality. Kind 5 gives no rows at all.
    const Case cases[] = {
        {"landlord by items", 0, true, {u"P1"_s, u"P2"_s, u"P3"_s},
         QStringList{landlord1, payments1, closing("1150", "261.52", "600"), landlord5, closing("0", "0", "0"), landlord4,
                     closing("0", "0", "0")}
             .join(u'\n')},
        {"landlord by suppliers", 0, false, {u"L2"_s, u"M1"_s, u"L1"_s},
         QStringList{landlord4, closing("0", "0", "0"), landlord1, payments1, landlord5, closing("1150", "261.52", "600")}
             .join(u'\n')},
        {"municipality by items", 1, true, {u"P1"_s, u"P2"_s, u"P3"_s},
         QStringList{municipal1, closing("180", "30", "150"), municipal4, closing("0", "0", "0")}.join(u'\n')},
        {"municipality by suppliers", 1, false, {u"L1"_s, u"M1"_s},
         QStringList{municipal1, municipal4, closing("180", "30", "150")}.join(u'\n')},
        {"other kind", 5, true, {u"P1"_s}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crPaymentSummary r;
        build(r, c.kind);
        if (c.byItems)
            r.GetItems(c.keys);
        else
            r.GetSuppliers(suppliers(c.keys));
        EXPECT_EQ(rows(r).join(u'\n').toStdString(), c.expected.toStdString());
    }
}

TEST_F(PaymentSummaryTest, MaintenanceRowsAndTheHeadingsOfEachKind)
{
    // The second order has no invoice number and the third is dated after February, so INV9 is the
    // one listed.
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader (ItemID, SupplierID, InvNum, InvDate, PNNum) VALUES "_s
                      u"('P1', 'L2', 'INV9', #15 February 2024#, 'PN-123456789012345678'), "_s
                      u"('P1', 'L2', '', #15 February 2024#, 'X'), ('P1', 'L2', 'INV10', #1 March 2024#, 'Y')"_s);
    // The insert gives no order number, so the lowest one is read back to attach the lines to the
    // first order; 100 + 23.5 gives its total of 123.5.
    const Variant first = test::BookingFixture::count(u"SELECT MIN(Number) FROM WorkOrderHeader"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, Cost) VALUES (%1, 100), (%1, 23.5)"_s.arg(first.toInt32()));
    crPaymentSummary r;
    build(r, 2)->GetSuppliers(suppliers({u"L2"_s}));
    // A value longer than its column is kept whole.
    EXPECT_EQ(rows(r).join(u'\n').toStdString(),
              (u"P1 - Flat one|L2 - Lord Two|INV9|15/02/2024|"_s + cur("123.5") + u"|PN-123456789012345678\n||||"_s +
               cur("123.5") + u"|"_s)
                  .toStdString());

    const QString customer = Captions()->CustomerCaption();
    const QString supplier = Captions()->SupplierCaption();
    struct Case {
        std::int32_t kind;
        QString main, supplierHead, f1, f2, f3, f4;
    };
    const Case cases[] = {
        {0, u"LANDLORD PAYMENT SUMMARY"_s, supplier, customer + u" Income"_s, u"Amount Due"_s, u"Payment Made"_s, u"Payment Date"_s},
        {1, u"MUNICIPALITY PAYMENT SUMMARY"_s, u"Municipaity"_s, u"From "_s + customer, u"To "_s + supplier, u"From "_s + supplier,
         u"Municipality"_s},
        {2, u"MAINTENANCE PAYMENT SUMMARY"_s, u"Service Provider"_s, u"Invoice Num"_s, u"Invoice Date"_s, u"WO Total"_s, u"PN Num"_s},
        {3, u"PAYMENT SUMMARY"_s, u"Supplier"_s, u"Field 1"_s, u"Field 2"_s, u"Field 3"_s, u"Field 4"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        crPaymentSummary s;
        // An empty selection still sets the headings but yields no rows, so each kind's texts can
        // be checked without data.
        build(s, c.kind)->GetItems({});
        EXPECT_EQ(s.object(u"txtMainHeading"_s).text, c.main);
        EXPECT_EQ(s.object(u"txtTimeFrame"_s).text, u"Report for the period from 01/02/2024 to 29/02/2024"_s);
        EXPECT_TRUE(s.object(u"txtTimeCreated"_s).text.startsWith(u"Date Report Created "_s));
        EXPECT_EQ(s.object(u"txtItem"_s).text, Captions()->ItemCaption());
        EXPECT_EQ(s.object(u"txtSupplier"_s).text, c.supplierHead);
        EXPECT_EQ((QStringList{s.object(u"txtField1"_s).text, s.object(u"txtField2"_s).text, s.object(u"txtField3"_s).text,
                               s.object(u"txtField4"_s).text}),
                  (QStringList{c.f1, c.f2, c.f3, c.f4}));
        EXPECT_TRUE(rows(s).isEmpty());
    }
}

TEST_F(PaymentSummaryTest, CostLinesOfTheSubhireAddTheirTaxOnce)
{
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged) VALUES (13, 'L1', 0, 0)"_s);
    cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 13, u"ADD"_s, 100);
    cost(u"SubhireAdditionalCosts"_s, u"SubhireNum"_s, 13, u"ADD"_s, -50);
    clsSubhire s;
    s.LoadFromId(13);
    // Taxed once, 100 becomes 113.04; a second round of tax would give a larger figure. Deductions
    // come back positive, so the -50 line gives 56.52. Both are rounded to cents before the
    // comparison, so further decimals in the raw results do not matter.
    EXPECT_EQ(crPaymentSummary::LandlordAdditions(s).roundedAwayFromZero(2), *Currency::parse(u"113.04"));
    EXPECT_EQ(crPaymentSummary::LandlordDeductions(s).roundedAwayFromZero(2), *Currency::parse(u"56.52"));
}

} // namespace
} // namespace qb
