/*
 * Tests six price and insurance history layouts, for a customer or for a supplier, over bookings
 * of March 2024. A test seeds items, bookings, documents with lines and off-hire days, where the
 * group number ties documents to bookings, then sets the period and selection on a layout and
 * calls GenerateReport. The resulting rows are read through table() and compared as text, along
 * with header texts. Where no rows are expected, the message box must be scripted beforehand. Two
 * smaller tests check the frame's static helpers and the object names the layouts must hold.
 */
#include "reports/crCustInsuranceHistory.h"
#include "reports/crCustPriceHistory.h"
#include "reports/crCustPriceInsHistory.h"
#include "reports/crSupplierInsuranceHistory.h"
#include "reports/crSupplierPriceHistory.h"
#include "reports/crSupplierPriceInsHistory.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// March 2024 of a hire business: items, invoiced bookings, contract invoices and credit notes,
// off-hire days. Each test adds the contracts it needs.
class PriceHistoryLayoutsTest : public test::BookingFixture {
protected:
    // The sub-category 1/1 that item() assigns carries the insurance rate code INS, so a credit
    // line with that rate is read as an insurance credit. The pinned clock is shared state and
    // outlasts the test unless TearDown releases it.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 5)));
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, "_s
                          u"InsuranceRateCode) VALUES (1, 1, 'Drills', 'INS')"_s);
        ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDStatus, AutoAddOHD, Block) VALUES ('Broken', False, False)"_s);
    }
    void TearDown() override { clock::unpin(); }

    // Manufacturer is a Variant so that a test can store Null as well as empty text. The link code
    // is what a Non-Serial item is invoiced under, while a Serial one goes by its own code.
    static void item(const QString& code, const QString& type, const Variant& manufacturer, const QString& link = {})
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Manufacturer, LinkCode, ItemCategoryCode, "_s
                          u"ItemSubCategoryCode) VALUES (?, ?, ?, ?, ?, 1, 1)"_s,
                          {Variant(code), Variant(u"Desc "_s + code), Variant(type), manufacturer, Variant(link)});
    }
    // The defaults describe a plain two-day booking of customer C1 at site North, arriving within
    // March, so a test names just the fields that matter to it. Amounts are text to be parsed as
    // exact Currency values.
    struct B {
        std::int32_t number;
        QString item;
        std::int32_t group;
        const char* duration = "2";
        const char* insurance = "0";
        const char* price = "0";
        const char* supplierPrice = "0";
        QString site = u"North"_s;
        QString client = u"C1"_s;
        QString arrival = u"4 March 2024"_s;
        bool recovery = false;
    };
    // Each booking departs on 8 March and is invoiced, with the monthly and fixed-term flags off;
    // recovery is the one flag a test can turn on. The fractions 1.5 and 2.5 in Saturday and
    // NumberOfRainDay exercise the rounding to whole counts.
    static void booking(const B& b)
    {
        insertBooking(b.number, b.item, u"L"_s, b.arrival, u"8 March 2024"_s, b.group);
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, MonthlyBilled = False, MonthlyContainer = False, "_s
                          u"FixedTerm = False, MonthlyRecovery = ?, DurationCharged = ?, Insurance = ?, PricePerItem = ?, "_s
                          u"SupplierPrice = ?, SiteDescription = ?, ClientCode = ?, Saturday = 1.5, Sunday = 1, "_s
                          u"Holiday = 0, NumberOfRainDay = 2.5 WHERE BookingNumber = ?"_s,
                          {Variant(b.recovery), Variant(*Currency::parse(QString::fromLatin1(b.duration))),
                           Variant(*Currency::parse(QString::fromLatin1(b.insurance))),
                           Variant(*Currency::parse(QString::fromLatin1(b.price))),
                           Variant(*Currency::parse(QString::fromLatin1(b.supplierPrice))), Variant(b.site),
                           Variant(b.client), Variant(b.number)});
    }
    // Ties a document to a contract through the group number. In these tests type 14 is an invoice
    // and 15 a credit note.
    static void document(std::int32_t id, std::int32_t group, std::int32_t type, const QString& number)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, GroupNum, TransactionType, InvoiceNum) VALUES (?, ?, ?, ?)"_s,
                          {Variant(id), Variant(group), Variant(type), Variant(number)});
    }
    static void line(std::int32_t document, const QString& rate, const char* qty, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES (?, ?, ?, ?)"_s,
                          {Variant(document), Variant(rate), Variant(*Currency::parse(QString::fromLatin1(qty))),
                           Variant(*Currency::parse(QString::fromLatin1(amount)))});
    }
    // Quantity 1 enters an off-hire day and -1 removes one. The date goes into the statement text
    // as a # literal, while the other values are bound as parameters.
    static void offHire(std::int32_t booking, const QString& date, int qty, int status)
    {
        ExecuteCompanySql(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (?, #"_s + date +
                              u"#, ?, ?)"_s,
                          {Variant(booking), Variant(Currency::fromInt(qty)), Variant(static_cast<std::int16_t>(status))});
    }
    template <class L> static void period(L& layout)
    {
        layout.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        layout.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
    }
    // The rows of the last run, one text per row of the named columns.
    static QStringList table(const HistoryLayoutFrame& layout, const QStringList& columns)
    {
        QStringList out;
        const db::RecordsetPtr& rs = layout.rows();
        // A run that finds nothing may leave no recordset, and that counts as an empty table.
        if (!rs)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList cells;
            for (const QString& c : columns) {
                const Variant v = rs->value(c);
                // Null prints as a dash, so it differs from an empty cell in the expected rows.
                cells << (v.isNull() ? u"-"_s : v.type() == VarType::Currency ? v.toCurrency().toString() : v.toString());
            }
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(PriceHistoryLayoutsTest, CustomerRentListsEveryLineOfTheRateCodeAndTheOffHireDays)
{
    item(u"DRL01"_s, u"Serial"_s, Variant(u"Bosch"_s));
    item(u"NS1"_s, u"Non-Serial"_s, Variant(u"Makita"_s), u"HAMMER"_s);
    item(u"SAW_1"_s, u"Serial"_s, Variant(u"Bosch"_s));
    booking({.number = 1, .item = u"DRL01"_s, .group = 100, .duration = "3"});
    booking({.number = 2, .item = u"NS1"_s, .group = 100, .duration = "2.5"});
    booking({.number = 3, .item = u"SAW_1"_s, .group = 101, .duration = "2"});
    booking({.number = 4, .item = u"SAW_1"_s, .group = 101, .duration = "2"});
    booking({.number = 5, .item = u"DRL01"_s, .group = 102, .arrival = u"28 February 2024"_s});   // before the period
    booking({.number = 6, .item = u"DRL01"_s, .group = 103, .client = u"C2"_s});
    document(1, 100, 14, u"INV1"_s);
    line(1, u"DRL01"_s, "1", "300");
    line(1, u"HAMMER"_s, "2", "100");
    line(1, u"NS1"_s, "1", "999");          // the item's own code is not its rate code
    document(2, 100, 15, u"CN1"_s);
    line(2, u"DRL01"_s, "1", "-150");
    document(3, 101, 14, u"INV2"_s);
    line(3, u"SAW_1"_s, "0", "50");         // no quantity: no rent per day
    line(3, u"SAWX1"_s, "1", "77");         // "_" is no wildcard
    offHire(1, u"5 March 2024"_s, 1, 2);
    offHire(1, u"5 March 2024"_s, -1, 2);   // entered and removed
    offHire(1, u"6 March 2024"_s, -1, 2);   // a removal alone on its date
    offHire(1, u"7 March 2024"_s, 0, 99);   // no such status
    offHire(1, u"8 March 2024"_s, 1, 1);    // a rain day
    offHire(1, u"4 March 2024"_s, 1, 2);    // entered last, listed last whatever its date

    const QString status = StatusText(u"L"_s);
    const QStringList columns{u"ItemCode"_s, u"ItemDesc"_s, u"InvoiceNum"_s, u"Status"_s, u"Qty"_s,
                              u"HireDays"_s, u"Unit"_s,     u"InclTotal"_s,  u"SupplierCode"_s};
    // With DisplayRemovedOHD false, the entry and removal of 5 March cancel out and both rows
    // vanish; with true both are listed, two rows more. The other rows must be the same either
    // way.
    for (const bool removed : {false, true}) {
        crCustPriceHistory layout;
        period(layout);
        layout.Customer = u"C1"_s;
        layout.DisplayRemovedOHD = removed;
        layout.GenerateReport();
        ASSERT_TRUE(layout.DisplayReport());
        // The price per day is the amount over quantity and whole days: 300 / (1 x 3) = 100. A
        // credit note row shows 0 for both the days and the unit price.
        QStringList expected{
            u"DRL01|DRL01 - Desc DRL01|INV1|"_s + status + u"|1|3|100|300|C1"_s,
            u"DRL01|DRL01 - Desc DRL01|CN1|Credit Note|1|0|0|-150|C1"_s,
        };
        if (removed)
            expected << u"DRL01||+ Off-Hire|Broken|0|0|0|0|C1"_s << u"DRL01||- Off-Hire|- Broken|0|0|0|0|C1"_s;
        // A quantity of 0 is marked with a minus like a removal, but its status text gets no
        // leading dash. The rain day of 8 March is left out.
        expected << u"DRL01||- Off-Hire|- Broken|0|0|0|0|C1"_s << u"DRL01||- Off-Hire|"_s + GetOffHireStatusText(99) + u"|0|0|0|0|C1"_s
                 << u"DRL01||+ Off-Hire|Broken|0|0|0|0|C1"_s
                 // 100 for two over two whole days
                 << u"HAMMER|HAMMER - Desc NS1|INV1|"_s + status + u"|2|2|25|100|C1"_s
                 // both bookings of one rate code list the contract's line
                 << u"SAW_1|SAW_1 - Desc SAW_1|INV2|"_s + status + u"|0|2|0|50|C1"_s
                 << u"SAW_1|SAW_1 - Desc SAW_1|INV2|"_s + status + u"|0|2|0|50|C1"_s;
        EXPECT_EQ(table(layout, columns), expected) << "removed " << removed;
        EXPECT_EQ(layout.headerText(u"txtHeading"_s), u"Customer C1 Due per Item Price - Invoiced"_s);
        EXPECT_EQ(layout.headerText(u"txtPeriod"_s), u"Report for the period 1 March 2024 to 31 March 2024"_s);
        EXPECT_TRUE(layout.headerText(u"txtDate"_s).startsWith(u"Date and Time Report printed : "_s));
        EXPECT_EQ(layout.Sections(1).object(u"txtHeading"_s).text, layout.headerText(u"txtHeading"_s));
        EXPECT_EQ(layout.Database().Tables(1).dataSource(), layout.rows());
    }
    // The invoice row carries the booking's whole counts; halves go to the even number.
    crCustPriceHistory layout;
    period(layout);
    layout.Customer = u"C1"_s;
    layout.GenerateReport();
    // Saturday 1.5 rounds to 2 and the off-hire count 2.5 also to 2, the even neighbour each time;
    // ExclTotal stays Null.
    EXPECT_EQ(table(layout, {u"Saturday"_s, u"Sunday"_s, u"OffHireDay"_s, u"DateOut"_s, u"DateIn"_s, u"ExclTotal"_s}).first(),
              u"2|1|2|"_s + HistoryLayoutFrame::DateAsText(DateTime::fromDate(QDate(2024, 3, 4))) + u"|"_s +
                  HistoryLayoutFrame::DateAsText(DateTime::fromDate(QDate(2024, 3, 8))) + u"|-"_s);
    // Each contract's group closes with the sum of what it lists.
    QStringList sums;
    // Contract 100 lists 300 - 150 + 100 = 250; contract 101 lists the 50 of its one matching line
    // twice, once for each booking, so 100.
    for (const report::Page& page : layout.layoutPages().pages)
        for (const report::PageItem* item : page.findAll(u"SumofInclTotal"_s))
            sums << item->text;
    EXPECT_EQ(sums, (QStringList{u"250.00"_s, u"100.00"_s}));
}

TEST_F(PriceHistoryLayoutsTest, InsuranceValuesTheBookingAndCreditsItsShare)
{
    item(u"DRL01"_s, u"Serial"_s, Variant(u"Bosch"_s));
    // The value is the insurance times the unrounded duration, 10 x 2.5 = 25, although HireDays
    // shows 2. A credit takes the same part of it as it takes of the invoiced 200: -200 gives -25
    // and -100 gives -12.5.
    booking({.number = 1, .item = u"DRL01"_s, .group = 100, .duration = "2.5", .insurance = "10"});
    document(1, 100, 14, u"INV1"_s);
    line(1, u"DRL01"_s, "1", "200");
    document(2, 100, 15, u"CN1"_s);
    line(2, u"DRL01"_s, "1", "-200");   // the whole
    line(2, u"DRL01"_s, "1", "-100");   // half
    booking({.number = 2, .item = u"DRL01"_s, .group = 101, .insurance = "10"});
    document(3, 101, 15, u"CN2"_s);
    line(3, u"DRL01"_s, "1", "-100");   // nothing invoiced to share
    // Listed by line; the credit shares the first invoice by document (400), the code matched
    // whatever its letter case, and a document of another type left out.
    booking({.number = 3, .item = u"DRL01"_s, .group = 102, .insurance = "10"});
    document(9, 102, 14, u"INV9"_s);
    line(9, u"drl01"_s, "1", "100");
    document(5, 102, 14, u"INV5"_s);
    // 400 is the divisor for the credit below: -200 / 400 of the insurance value 20 is -10. Had
    // INV9 counted as the first invoice, the share would be -200 / 100 and the result -40.
    line(5, u"DRL01"_s, "1", "400");
    document(6, 102, 15, u"CN6"_s);
    line(6, u"DRL01"_s, "1", "-200");
    document(7, 102, 1, u"R7"_s);
    line(7, u"DRL01"_s, "1", "50");
    crCustInsuranceHistory layout;
    period(layout);
    layout.Customer = u"C1"_s;
    layout.GenerateReport();
    EXPECT_EQ(table(layout, {u"InvoiceNum"_s, u"HireDays"_s, u"Unit"_s, u"InclTotal"_s, u"SupplierCode"_s}),
              (QStringList{u"INV1|2|10|25|Bosch"_s, u"CN1|0|0|-25|Bosch"_s, u"CN1|0|0|-12.5|Bosch"_s, u"CN2|0|0|0|Bosch"_s,
                           u"INV9|2|10|20|Bosch"_s, u"INV5|2|10|20|Bosch"_s, u"CN6|0|0|-10|Bosch"_s}));
    EXPECT_EQ(layout.headerText(u"txtHeading"_s), u"Customer C1 Due per Item Insurance - Invoiced"_s);

    crCustPriceHistory rent;
    period(rent);
    rent.Customer = u"C1"_s;
    rent.GenerateReport();
    // 200 over two whole days of 2.5
    EXPECT_EQ(table(rent, {u"HireDays"_s, u"Unit"_s, u"InclTotal"_s}).first(), u"2|100|200"_s);
}

TEST_F(PriceHistoryLayoutsTest, SupplierSelectionByManufacturer)
{
    // Four kinds of manufacturer value follow: a name, empty text, Null and a blank character. The
    // unassigned choice matches the empty text alone; Null and the blank one turn up under the
    // choice of every manufacturer.
    item(u"A1"_s, u"Serial"_s, Variant(u"Bosch"_s));
    item(u"A2"_s, u"Serial"_s, Variant(QString()));
    item(u"A3"_s, u"Serial"_s, Variant());
    item(u"A4"_s, u"Serial"_s, Variant(u" "_s));
    booking({.number = 1, .item = u"A1"_s, .group = 1, .supplierPrice = "20"});
    booking({.number = 2, .item = u"A2"_s, .group = 2, .supplierPrice = "20"});
    booking({.number = 3, .item = u"A3"_s, .group = 3, .supplierPrice = "20"});
    booking({.number = 4, .item = u"A4"_s, .group = 4, .supplierPrice = "20"});
    // A booking with monthly recovery is left out when every manufacturer is chosen but listed
    // when Bosch is named, so I5 appears in one case and not the other.
    booking({.number = 5, .item = u"A1"_s, .group = 5, .supplierPrice = "20", .recovery = true});
    // No Item record exists for GONE; its invoice is still listed under the choice of every
    // manufacturer.
    booking({.number = 6, .item = u"GONE"_s, .group = 6, .supplierPrice = "20"});
    for (std::int32_t g = 1; g <= 6; ++g) {
        document(g, g, 14, u"I"_s + QString::number(g));
        // The line's rate must match the booked item code: booking 5 is a second one of A1, and
        // booking 6 has GONE.
        line(g, g == 6 ? u"GONE"_s : u"A"_s + QString::number(g == 5 ? 1 : g), "1", "50");
    }
    struct Case {
        QString manufacturer;
        QStringList documents;
        QString heading;
    };
    const Case cases[] = {
        {AllManufacturers(), {u"I1"_s, u"I2"_s, u"I3"_s, u"I4"_s, u"I6"_s},
         u"All Suppliers (Manufacturers) Due per Item Price - Invoiced"_s},
        {UnassignedManufacturers(), {u"I2"_s}, u"Unassigned Suppliers (Manufacturers) Due per Item Price - Invoiced"_s},
        {u"Bosch"_s, {u"I1"_s, u"I5"_s}, u"Supplier (Manufacturer) Bosch Due per Item Price - Invoiced"_s},
        // an ordinary space is a manufacturer like any other
        {u"Unassigned Manufacturers"_s, {}, QString()},
    };
    for (const Case& c : cases) {
        if (c.documents.isEmpty())
            test::prompts().expectMsgBox("No results found").withTitle("No Results");
        crSupplierPriceHistory layout;
        period(layout);
        layout.Manufacturer = c.manufacturer;
        layout.GenerateReport();
        EXPECT_EQ(layout.DisplayReport(), !c.documents.isEmpty());
        QStringList documents;
        for (const QString& row : table(layout, {u"InvoiceNum"_s, u"Unit"_s, u"InclTotal"_s})) {
            // The supplier price decides, not the invoiced 50: 20 per day over two days is 40.
            EXPECT_TRUE(row.endsWith(u"|20|40"_s)) << row.toStdString();
            documents << row.section(u'|', 0, 0);
        }
        EXPECT_EQ(documents, c.documents) << c.manufacturer.toStdString();
        if (!c.heading.isEmpty()) {
            EXPECT_EQ(layout.headerText(u"txtHeading"_s), c.heading);
        }
    }
    // The insurance layout reads the same selection.
    crSupplierInsuranceHistory insurance;
    period(insurance);
    insurance.Manufacturer = u"Bosch"_s;
    insurance.GenerateReport();
    EXPECT_EQ(insurance.headerText(u"txtHeading"_s), u"Supplier (Manufacturer) Bosch Due per Item Insurance - Invoiced"_s);
    EXPECT_EQ(table(insurance, {u"InvoiceNum"_s}), (QStringList{u"I1"_s, u"I5"_s}));
}

TEST_F(PriceHistoryLayoutsTest, AContractReadInTwoBatchesKeepsItsLinesForEachBooking)
{
    // The run reads documents and off-hire days for 500 bookings at a time: the contract of the
    // 500th and 501st lines is read in both batches, and the 501st line's record is the first
    // batch's first again.
    item(u"A1"_s, u"Serial"_s, Variant(u"Bosch"_s));
    item(u"A2"_s, u"Serial"_s, Variant(u"Bosch"_s));
    // std::min puts booking 501 into contract 500 beside booking 500, so this one contract spans
    // the batch boundary while the bookings before it have a contract each.
    for (std::int32_t n = 1; n <= 501; ++n)
        booking({.number = n, .item = n == 501 ? u"A2"_s : u"A1"_s, .group = std::min(n, 500), .supplierPrice = "20"});
    document(1, 1, 14, u"INV1"_s);
    line(1, u"A1"_s, "1", "50");
    document(2, 500, 14, u"INV500"_s);
    line(2, u"A1"_s, "1", "50");
    line(2, u"A2"_s, "1", "50");
    offHire(501, u"5 March 2024"_s, 1, 2);
    crSupplierPriceHistory layout;
    period(layout);
    layout.Manufacturer = AllManufacturers();
    layout.GenerateReport();
    // Although contract 500 is read twice, each of its lines appears once, under its own item, and
    // the off-hire day stays with booking 501.
    EXPECT_EQ(table(layout, {u"ItemCode"_s, u"InvoiceNum"_s, u"GroupNumber"_s, u"InclTotal"_s}),
              (QStringList{u"A1|INV1|1|40"_s, u"A1|INV500|500|40"_s, u"A2|INV500|500|40"_s, u"A2|+ Off-Hire|500|0"_s}));
}

TEST_F(PriceHistoryLayoutsTest, CustomerInsuranceCreditsSpreadOverTheFamily)
{
    // DRILL4 is never booked, so the credit is split three ways and not four.
    for (const char* code : {"DRILL1", "DRILL2", "DRILL3", "DRILL4"})
        item(QString::fromLatin1(code), u"Serial"_s, Variant(u"Bosch"_s));
    // Two contracts alike but for site and credit. -100.01 is spread over three bookings as 33.34,
    // 33.34 and 33.33, which adds up exactly, while -100 leaves a cent over.
    for (const auto& [group, credit] : {std::pair{300, "-100.01"}, std::pair{400, "-100"}}) {
        for (std::int32_t i = 1; i <= 3; ++i)
            booking({.number = group + i, .item = u"DRILL"_s + QString::number(i), .group = group, .duration = "2.5",
                     .insurance = "4", .price = "10", .site = group == 300 ? u"North"_s : u"South"_s});
        document(group, group, 14, u"INV"_s + QString::number(group));
        line(group, u"DRILL1"_s, "1", "80");
        document(group + 1, group, 15, u"CN"_s + QString::number(group));
        line(group + 1, u"INS"_s, "1", credit);
        line(group + 1, u"DRILL1"_s, "1", "-40");   // half the rent
    }
    const QStringList columns{u"ItemCode"_s, u"InvoiceNum"_s, u"Qty"_s, u"HireDays"_s, u"Unit"_s,
                              u"Insurance"_s, u"InclTotal"_s, u"Site"_s};
    crCustPriceInsHistory layout;
    period(layout);
    layout.Customer = u"C1"_s;
    layout.Site = u"North"_s;
    layout.GenerateReport();
    // The invoice total is (10 + 4) x 2.5 = 35. The rent credit -40 is half of the invoiced 80 and
    // so takes half of the rent 10 x 2.5, giving -12.5 without the insurance part. DRILL2 and
    // DRILL3 have no invoice line, but each still takes its share of the insurance credit.
    EXPECT_EQ(table(layout, columns), (QStringList{
                                          u"DRILL1|INV300|1|2|40|4|35|North"_s,
                                          u"DRILL1|CN300|1|0|0|0|-12.5|North"_s,
                                          u"DRILL1|CN300|1|0|0|0|-33.34|North"_s,
                                          u"DRILL2|CN300|1|0|0|0|-33.34|North"_s,
                                          u"DRILL3|CN300|1|0|0|0|-33.33|North"_s,
                                      }));
    EXPECT_EQ(layout.headerText(u"txtHeading"_s), u"Customer C1 For North Due per Item Price and Insurance - Invoiced"_s);

    // 100.00: three shares of 33.33, the cent left over is not shown.
    crCustPriceInsHistory all;
    period(all);
    all.Customer = u"C1"_s;
    all.Site = u"All Sites"_s;
    // All Sites would bring in both contracts, so removing the bookings of 300 leaves 400 as the
    // sole source of rows.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE GroupNumber = 300"_s);
    all.GenerateReport();
    QStringList credits;
    // The prefix CN400|-3 picks the insurance shares and skips the rent credit of -12.5 on the
    // same credit note.
    for (const QString& row : table(all, {u"InvoiceNum"_s, u"InclTotal"_s}))
        if (row.startsWith(u"CN400|-3"_s))
            credits << row;
    EXPECT_EQ(credits, (QStringList{u"CN400|-33.33"_s, u"CN400|-33.33"_s, u"CN400|-33.33"_s}));
    EXPECT_EQ(all.headerText(u"txtHeading"_s), u"Customer C1 For All Sites Due per Item Price and Insurance - Invoiced"_s);

    // "All Sites" only in its own letters stands for every site.
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    // The letter case counts, so the lower-case text is taken for a site name that no booking has.
    crCustPriceInsHistory lower;
    period(lower);
    lower.Customer = u"C1"_s;
    lower.Site = u"all sites"_s;
    lower.GenerateReport();
    EXPECT_FALSE(lower.DisplayReport());
}

TEST_F(PriceHistoryLayoutsTest, SupplierInsuranceCreditsPassOnAcrossContracts)
{
    // The first five letters mark the family here: PUMPA and PUMPB keep separate balances.
    for (const char* code : {"PUMPA1", "PUMPA2", "PUMPA3", "PUMPB1", "PUMPB2", "PUMPB3", "PUMPB4"})
        item(QString::fromLatin1(code), u"Serial"_s, Variant(u"Grundfos"_s));
    // Contract 10: three pumps, one of them outside the period; 30.00 credited.
    booking({.number = 1, .item = u"PUMPA1"_s, .group = 10, .supplierPrice = "5"});
    booking({.number = 2, .item = u"PUMPA2"_s, .group = 10, .supplierPrice = "5"});
    // Outside the period this pump is not listed, yet it counts as one of three when the credit is
    // divided: 30 / 3 = 10 each, and the third 10 stays open for the contract that follows.
    booking({.number = 3, .item = u"PUMPA3"_s, .group = 10, .arrival = u"1 February 2024"_s});
    // Contract 11 follows with the same prefix and takes what is left.
    booking({.number = 4, .item = u"PUMPA3"_s, .group = 11, .site = u"South"_s});
    document(1, 10, 15, u"CN10"_s);
    line(1, u"INS"_s, "1", "-30");
    document(2, 11, 15, u"CN11"_s);
    line(2, u"INS"_s, "1", "-99");   // never read: the family is already open
    // Contract 20: three shares of 3.33 from 10.00 and the cent to a fourth booking.
    for (std::int32_t i = 1; i <= 3; ++i)
        booking({.number = 20 + i, .item = u"PUMPB"_s + QString::number(i), .group = 20});
    booking({.number = 24, .item = u"PUMPB4"_s, .group = 21});
    document(3, 20, 15, u"CN20A"_s);
    line(3, u"INS"_s, "1", "-4");
    document(4, 20, 15, u"CN20B"_s);
    // The two credit notes are added to 10.00 before the split, and the rows carry the number of
    // the later one, CN20B. 10.00 / 3 gives 3.33 three times and leaves 0.01, which PUMPB4 takes
    // in contract 21.
    line(4, u"INS"_s, "1", "-6");

    crSupplierPriceInsHistory layout;
    period(layout);
    layout.Manufacturer = AllManufacturers();
    layout.Site = u"All Sites"_s;
    layout.GenerateReport();
    EXPECT_EQ(table(layout, {u"ItemCode"_s, u"InvoiceNum"_s, u"InclTotal"_s, u"GroupNumber"_s}),
              (QStringList{u"PUMPA1|CN10|-10|10"_s, u"PUMPA2|CN10|-10|10"_s, u"PUMPA3|CN10|-10|11"_s,
                           u"PUMPB1|CN20B|-3.33|20"_s, u"PUMPB2|CN20B|-3.33|20"_s, u"PUMPB3|CN20B|-3.33|20"_s,
                           u"PUMPB4|CN20B|-0.01|21"_s}));
    EXPECT_EQ(layout.headerText(u"txtHeading"_s), u"Supplier Due per Item Price and Insurance - Invoiced"_s);
    EXPECT_EQ(layout.headerText(u"txtManufacturer"_s), u"All Manufacturers"_s);
    EXPECT_EQ(layout.headerText(u"txtSiteDesc"_s), u"All Sites"_s);

    struct Texts {
        QString manufacturer, site, manufacturerText, siteText;
    };
    for (const Texts& t : {Texts{UnassignedManufacturers(), u"South"_s, u"Unassigned Manufacturers"_s, u"Site: South"_s},
                           Texts{u"Grundfos"_s, u"South"_s, u"Manufacturer: Grundfos"_s, u"Site: South"_s}}) {
        // GenerateReport itself shows the message, so it must be scripted here though
        // DisplayReport is not called. The header texts are set even when no rows are found.
        if (t.manufacturer != u"Grundfos"_s)
            test::prompts().expectMsgBox("No results found").withTitle("No Results");
        crSupplierPriceInsHistory one;
        period(one);
        one.Manufacturer = t.manufacturer;
        one.Site = t.site;
        one.GenerateReport();
        EXPECT_EQ(one.headerText(u"txtManufacturer"_s), t.manufacturerText);
        EXPECT_EQ(one.headerText(u"txtSiteDesc"_s), t.siteText);
    }
}

TEST_F(PriceHistoryLayoutsTest, ZeroDivisorsStillGiveTheReport)
{
    item(u"DRL01"_s, u"Serial"_s, Variant(u"Bosch"_s));
    item(u"NS1"_s, u"Non-Serial"_s, Variant(u"Bosch"_s), u"HAMMERXX"_s);
    // Zero days: the unit price, which divides by days, comes out as 0, and so does the total of
    // 10 x 0.
    booking({.number = 1, .item = u"DRL01"_s, .group = 1, .duration = "0", .price = "10"});
    booking({.number = 2, .item = u"NS1"_s, .group = 1, .duration = "1", .price = "10"});
    document(1, 1, 14, u"INV1"_s);
    line(1, u"DRL01"_s, "1", "80");        // no whole day
    line(1, u"HAMMERXX"_s, "0", "80");     // no quantity
    document(2, 1, 15, u"CN1"_s);
    // -5 / 80 of the rent 10 x 1 is -0.625, listed as -0.63.
    line(2, u"HAMMERXX"_s, "1", "-5");      // first invoiced line holds 80: a share
    // DRL01 takes the whole -9, being the one booking of its family, while the share for HAMMERXX
    // has no booking to divide by and is 0.
    line(2, u"INS"_s, "1", "-9");          // no booking of the contract begins "HAMME"
    crCustPriceInsHistory layout;
    period(layout);
    layout.Customer = u"C1"_s;
    layout.Site = u"All Sites"_s;
    EXPECT_NO_THROW(layout.GenerateReport());
    EXPECT_EQ(table(layout, {u"ItemCode"_s, u"InvoiceNum"_s, u"Unit"_s, u"InclTotal"_s}),
              (QStringList{u"DRL01|INV1|0|0"_s, u"DRL01|CN1|0|-9"_s, u"HAMMERXX|INV1|0|10"_s, u"HAMMERXX|CN1|0|-0.63"_s,
                           u"HAMMERXX|CN1|0|0"_s}));
}

TEST_F(PriceHistoryLayoutsTest, LongTextsAreCutAndNoRowsTellsTheUser)
{
    // These texts are longer than their columns hold: the manufacturer is cut from 40 to 20
    // characters, the site from 150 to 100 and the invoice number to its first 15. The quantity
    // 40000 is capped at 32767, the largest signed 16-bit value.
    item(u"DRL01"_s, u"Serial"_s, Variant(QString(40, u'M')));
    booking({.number = 1, .item = u"DRL01"_s, .group = 1, .site = QString(150, u'S')});
    document(1, 1, 14, u"INVOICE-NUMBER-TOO-LONG"_s);
    line(1, u"DRL01"_s, "40000", "80");
    crSupplierPriceInsHistory layout;
    period(layout);
    layout.Manufacturer = AllManufacturers();
    layout.Site = u"All Sites"_s;
    layout.GenerateReport();
    EXPECT_EQ(table(layout, {u"InvoiceNum"_s, u"SupplierCode"_s, u"Qty"_s}),
              QStringList{u"INVOICE-NUMBER-|MMMMMMMMMMMMMMMMMMMM|32767"_s});
    EXPECT_EQ(table(layout, {u"Site"_s}).first().size(), 100);

    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    crCustPriceHistory none;
    period(none);
    none.Customer = u"NOBODY"_s;
    none.GenerateReport();
    EXPECT_FALSE(none.DisplayReport());
    // An empty run leaves the report without a data source.
    EXPECT_FALSE(none.Database().Tables(1).dataSource());
}

TEST(HistoryLayoutFrame, WholeCountsAndRemovedOffHireDays)
{
    struct Case {
        const char* value;
        std::int16_t whole;
    };
    // An exact half goes to the even neighbour, 2.5 to 2 and 3.5 to 4, while 2.5001 is past the
    // half and goes to 3. Values outside 16 bits stop at the nearest limit instead of wrapping.
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"-2.5", -2}, Case{"-3.5", -4}, Case{"2.5001", 3},
                          Case{"40000", 32767}, Case{"-40000", -32768}})
        EXPECT_EQ(HistoryLayoutFrame::WholeCount(*Currency::parse(QString::fromLatin1(c.value))), c.whole) << c.value;

    const auto day = [](std::int32_t id, QTime at, int qty) {
        return HistoryLayoutFrame::OffHireDay{id, Variant(DateTime::fromDate(QDate(2024, 3, 5), at)), Currency::fromInt(qty)};
    };
    // Entered and removed at midnight: both hidden. A day stored with a time of day is not found
    // by its date, so it and a removal beside it stay.
    EXPECT_EQ(HistoryLayoutFrame::HiddenOffHireDays({day(1, QTime(0, 0), 1), day(2, QTime(0, 0), -1)}),
              (std::set<std::int32_t>{1, 2}));
    EXPECT_TRUE(HistoryLayoutFrame::HiddenOffHireDays({day(1, QTime(9, 0), 1), day(2, QTime(0, 0), -1)}).empty());
    // Here the entry is at midnight but the removal has a time of day, and the pair still stays:
    // both sides must be stored at midnight to be hidden.
    EXPECT_EQ(HistoryLayoutFrame::HiddenOffHireDays({day(1, QTime(0, 0), 1), day(2, QTime(10, 0), -1)}),
              std::set<std::int32_t>{});
}

TEST_F(PriceHistoryLayoutsTest, LayoutsHoldTheObjectsTheirCodeSets)
{
    // Sections and text objects are looked up by name, so a renamed or missing one in a layout
    // shows here rather than in a running report. The two layouts that combine price and insurance
    // also need a third group header, and the supplier one needs texts for manufacturer and site.
    const QStringList sections{u"ReportHeaderSection1"_s, u"PageHeaderSection1"_s, u"GroupHeaderSection2"_s,
                               u"GroupFooterSection2"_s};
    const QStringList texts{u"ReportHeaderSection1.txtDate"_s, u"ReportHeaderSection1.txtPeriod"_s,
                            u"ReportHeaderSection1.txtHeading"_s};
    EXPECT_TRUE(crCustPriceHistory().layout().missingNames(sections, texts).isEmpty());
    EXPECT_TRUE(crCustInsuranceHistory().layout().missingNames(sections, texts).isEmpty());
    EXPECT_TRUE(crSupplierInsuranceHistory().layout().missingNames(sections, texts).isEmpty());
    EXPECT_TRUE(crSupplierPriceHistory().layout().missingNames(sections, texts).isEmpty());
    EXPECT_TRUE(crCustPriceInsHistory().layout().missingNames(sections + QStringList{u"GroupHeaderSection3"_s}, texts).isEmpty());
    EXPECT_TRUE(crSupplierPriceInsHistory()
                    .layout()
                    .missingNames(sections + QStringList{u"GroupHeaderSection3"_s},
                                  texts + QStringList{u"ReportHeaderSection1.txtManufacturer"_s,
                                                      u"ReportHeaderSection1.txtSiteDesc"_s})
                    .isEmpty());
}

} // namespace
} // namespace qb
