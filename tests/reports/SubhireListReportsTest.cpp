/*
 * Checks four list reports: subhire activity, supplier payments, subhire profit and loss, and
 * recovery contracts. Each test inserts its rows, asks for the page of a span of days in March
 * 2024, and reduces the HTML to rows of cells joined by bars before comparing. A report with
 * nothing to list gives no page, which is why results are dereferenced where rows are expected and
 * tested for false otherwise. The message for that case comes from a separate function or, for
 * recovery contracts, through an out parameter.
 */
#include "reports/RecoveryContractsReport.h"
#include "reports/SubhireActivityReport.h"
#include "reports/SubhireProfitLossReport.h"
#include "reports/SupplierPaymentsReport.h"

#include "ListFixture.h"
#include "reports/PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SubhireListReportsTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        // The names hold characters that must come out escaped. Codes used below but not inserted
        // here, such as S9, GONE and NONE, test what is printed when the lookup fails.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme & Sons'), ('C2', 'Bolt')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Hire <In>')"_s);
        item(u"A1"_s);
        item(u"B1"_s);
    }
    // The booking line of the item, its columns set as given.
    static void booked(std::int32_t number, const QString& item, const QString& status, int from, int to, const QString& set)
    {
        // The line has to be there before its columns are set. The set text is plain SQL, so a
        // caller can replace any column, such as the client code, or set it to NULL.
        line(number, item, status, from, to);
        ExecuteCompanySql(u"UPDATE Bookings SET "_s + set + u" WHERE BookingNumber = "_s + SqlNumber(number));
    }
    // Both texts go into the statement as they are, so the values must follow the order of the
    // columns.
    static void subhire(const QString& columns, const QString& values)
    {
        ExecuteCompanySql(u"INSERT INTO Subhires ("_s + columns + u") VALUES ("_s + values + u")"_s);
    }
    static QString joined(const QStringList& rows) { return rows.join(u'\n'); }
};

TEST_F(SubhireListReportsTest, SubhireActivityListsStartsOfTheRangeUnderTheirDays)
{
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode) VALUES (500, 'C1'), (501, 'GONE')"_s);
    const QString columns = u"Number, GroupNum, DateStart, DateEnd, SupplierCode, Contact, OrderNum, InvNum, OwnItem"_s;
    // The item code is in lower case and must still find A1, so its description is expected
    // instead of Item Not Found.
    subhire(columns, u"3, 500, #5 March 2024#, #9 March 2024#, 'S1', 'Ann', 'O1', 'I1', 'a1'"_s);   // on the first day
    // Supplier, item and customer are all unknown and the end date is empty. The row must still be
    // listed, with a text or a blank in each place.
    subhire(columns, u"2, 501, #7 March 2024#, NULL, 'S9', NULL, NULL, NULL, 'ZZ'"_s);
    subhire(columns, u"1, NULL, #7 March 2024#, #8 March 2024#, 'S1', NULL, NULL, NULL, 'B1'"_s);
    subhire(columns, u"4, 500, #10 March 2024#, #12 March 2024#, 'S1', NULL, NULL, NULL, 'A1'"_s);   // on the last day
    subhire(columns, u"5, 500, #11 March 2024#, #12 March 2024#, 'S1', NULL, NULL, NULL, 'A1'"_s);   // after
    subhire(columns, u"6, 500, #4 March 2024#, #12 March 2024#, 'S1', NULL, NULL, NULL, 'A1'"_s);    // began before

    QStringList rows = test::pageRows(*SubhireActivityReportPage(options(5, 10)));
    // Empty rows serve as spacing on the page and are dropped to keep the comparison on the text.
    rows.removeAll(QString());
    // The start date alone decides: subhire 6 still runs in the period but began before it and is
    // left out. On 7 March number 1 comes before 2, although 2 was inserted first. A missing group
    // number leaves its cell blank and also means no customer.
    EXPECT_EQ(joined(rows).toStdString(),
              "05 MARCH 2024"
              "\n3|500|09/03/2024|S1  -  Hire &lt;In&gt;|Ann|O1|I1|Desc|C1  -  Acme &amp; Sons"
              "\n07 MARCH 2024"
              "\n1||08/03/2024|S1  -  Hire &lt;In&gt;||||Desc|Customer Not Found"
              "\n2|501||S9  -  Supplier not found||||Item Not Found|Customer Not Found"
              "\n10 MARCH 2024"
              "\n4|500|12/03/2024|S1  -  Hire &lt;In&gt;||||Desc|C1  -  Acme &amp; Sons")
        << joined(rows).toStdString();
    EXPECT_FALSE(SubhireActivityReportPage(options(13, 20)));
    EXPECT_EQ(NoSubhiresMessage(), u"No items were subhired within the specified period."_s);
}

TEST_F(SubhireListReportsTest, SupplierPaymentsSetCustomerAgainstSupplier)
{
    const QString columns = u"Number, SupplierCode, Invoiced, InvoiceNum, Price, DurationCharged, BuyTaxCode"_s;
    // Price 10 for a duration of 3 makes 30 to pay the supplier.
    subhire(columns, u"31, 'S1', True, 'SI1', 10, 3, 0"_s);
    subhire(columns, u"32, 'S2', True, 'SI2', 50, 3, 0"_s);   // buying above the booked price
    subhire(columns, u"33, 'S1', False, 'SI3', 10, 3, 0"_s);  // supplier not invoiced
    subhire(columns, u"34, 'S1', True, 'SI4', 10, 3, 0"_s);
    // Ends at the subhire number on purpose: each caller adds the number and may go on with
    // further columns.
    const QString invoiced = u"Invoiced = True, InvoiceNum = 'INV', TaxCode = 0, ItemPrice = 100, SubhireNum = "_s;
    booked(1, u"A1"_s, u"A"_s, 5, 10, invoiced + u"31"_s);
    booked(2, u"B1"_s, u"A"_s, 6, 8, invoiced + u"32, ClientCode = 'C2'"_s);
    booked(3, u"A1"_s, u"A"_s, 6, 8, invoiced + u"33"_s);
    booked(4, u"A1"_s, u"A"_s, 4, 8, invoiced + u"34"_s);                 // began before the period
    booked(5, u"A1"_s, u"A"_s, 6, 8, u"Invoiced = True, InvoiceNum = '', SubhireNum = 34"_s);   // no invoice number
    // Receipts: a contract payment counts; another type, or one of a contract, does not.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, GroupNum) VALUES (1, 1, 0), (2, 2, 0), (3, 1, 9), "_s
                      u"(4, 1, NULL)"_s);
    // Transactions 1 and 4 count, as type 1 with group 0 or NULL, and give 40 + 20 = 60. The two
    // that must not count are 500 each, so that taking either in would show at once.
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (1, 1, 40), (1, 2, 500), "_s
                      u"(1, 3, 500), (1, 4, 20)"_s);
    // Two equal payments both count, making 10 paid.
    ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount) VALUES (31, 5), (31, 5)"_s);

    ListReportOptions o = options(5, 10);
    o.sortText = u"Customer"_s;
    const QStringList page = *SupplierPaymentsReportPage(o, u"All"_s);
    QStringList rows = test::pageRows(page);
    rows.removeAll(QString());
    // One row comes before the bookings, each of the two listed bookings takes five, and the foot
    // takes two: 1 + 10 + 2. The fixed indexes below depend on this.
    ASSERT_EQ(rows.size(), 13) << joined(rows).toStdString();
    // Customer paid 60 of its line; commission 100 - 10 x 3 = 70; nothing left for the supplier.
    EXPECT_EQ(rows[1], u"A1 - Desc"_s);
    EXPECT_EQ(rows[2], u"Customer:|C1 - Customer"_s);
    EXPECT_TRUE(rows[3].startsWith(u"1|INV|"_s) && rows[3].contains(u"|60.00|"_s)) << rows[3].toStdString();
    EXPECT_EQ(rows[4], u"Supplier:|S1 - Hire &lt;In&gt;|Commission :|70.00"_s);
    EXPECT_TRUE(rows[5].startsWith(u"31|SI1|"_s) && rows[5].endsWith(u"|10.00|0.00"_s)) << rows[5].toStdString();
    // A negative commission raises what is due to the supplier.
    EXPECT_EQ(rows[6], u"B1 - Desc"_s);
    // Buying costs 50 x 3 = 150 against the booked 100, so the commission is -50. S2 has no master
    // record, so nothing follows the dash.
    EXPECT_EQ(rows[9], u"Supplier:|S2 -|Commission :|-50.00"_s);
    EXPECT_TRUE(rows[10].startsWith(u"32|SI2|"_s) && rows[10].endsWith(u"|0.00|50.00"_s)) << rows[10].toStdString();
    // The foot: 40 + 100 still due from customers; 20 + 150 due to suppliers.
    EXPECT_EQ(rows[11], u"|Total Due From Customers :|140.00"_s);
    // For subhire 31 the foot counts 30 less the 10 paid, although its own line shows 0.00 due;
    // for 32 it counts the full 150.
    EXPECT_EQ(rows[12], u"|Total Due To Suppliers :|170.00"_s);

    // Only unpaid bookings: the part-paid line is hidden but still counted at the foot.
    QStringList unpaid = test::pageRows(*SupplierPaymentsReportPage(o, u"Only Unpaid Hire"_s));
    unpaid.removeAll(QString());
    EXPECT_EQ(unpaid.filter(u"A1 - Desc"_s).size(), 0);
    EXPECT_EQ(unpaid.filter(u"B1 - Desc"_s).size(), 1);
    // The choice filters the lines but not the sums, so the last two rows must equal those of the
    // full page.
    EXPECT_EQ(unpaid.mid(unpaid.size() - 2), rows.mid(rows.size() - 2));

    EXPECT_FALSE(SupplierPaymentsReportPage(options(20, 25), u"All"_s));
    EXPECT_EQ(NoSupplierPaymentsMessage(), u"No supplier payments were made within the specified period."_s);
}

// The data rows of the profit and loss page: each cell's text, the inner money cells one by one.
QStringList profitRows(const QStringList& page)
{
    // The profit page nests a table inside its cells, so its rows are flattened here by hand.
    static const QRegularExpression tags(u"<[^>]*>"_s);
    QStringList out;
    // The margin keeps the lines read ahead, up to nine past the row start, within the page.
    for (qsizetype i = 0; i + 10 < page.size(); ++i) {
        if (page[i] == u"<tr>"_s && page[i + 1].startsWith(u"<td align = 'center'><font size = 1>"_s)) {
            QString row = page.mid(i + 1, 9).join(QString());
            // The order matters. The end of a nested table is first reduced to one cell end, or it
            // would give two bars; cell ends then become bars, and the tags go last because they
            // mark where the cells end.
            row.replace(u"</td></tr></table></td>"_s, u"</td>"_s).replace(u"</td>"_s, u"|"_s).remove(tags);
            // Drops the bar left by the last cell.
            out << row.left(row.size() - 1);
        } else if (page[i].startsWith(u"<tr><td colspan = 5><b>"_s)) {
            out << QString(page[i]).remove(tags);
        }
    }
    return out;
}

TEST_F(SubhireListReportsTest, SubhireProfitAndLossPerBookingLine)
{
    const QString columns = u"Number, GroupNum, DateStart, DateEnd, SupplierCode, OwnItem, BuyPerHour, BuyPerHourExcl, "_s
                            u"BuyPerDayExcl, BuyTaxCode, DurationCharged, AmountDue"_s;
    // This subhire began before the period but runs into it. Unlike on the activity page, that is
    // enough for its booking to be listed.
    subhire(columns, u"31, 500, #3 March 2024#, #9 March 2024#, 'S1', 'A1', False, 0, 10, 1, 3, 115"_s);
    subhire(columns, u"32, 500, #3 March 2024#, #9 March 2024#, 'S9', 'ZZ', False, 0, 10, 0, -2, 0"_s);
    subhire(columns, u"33, 500, #5 March 2024#, #9 March 2024#, 'S1', 'B1', True, 4, 0, 0, 0, 20"_s);
    subhire(columns, u"34, 500, #5 March 2024#, #9 March 2024#, 'S1', 'B1', False, 0, 10, 0, 1, 10"_s);
    // B1 is charged by the hours read, while A1 needs no readings. Bookings 3 and 4 hang on the
    // same subhire to set the two cases side by side.
    ExecuteCompanySql(u"UPDATE Item SET ForceHourReading = True WHERE Code = 'B1'"_s);
    const QString base = u"TaxCode = 0, QtyTotal = 1, PricePerHour = 5, "_s;
    booked(1, u"A1"_s, u"A"_s, 3, 8, base + u"ItemPrice = 200, HourTotalAmount = 30, SubhireNum = 31"_s);
    // A booking with this status is not listed, so subhire 34, which has no other booking, is
    // absent from the page.
    booked(5, u"A1"_s, u"D"_s, 4, 8, base + u"ItemPrice = 1, SubhireNum = 34"_s);   // held the walk
    booked(3, u"B1"_s, u"L"_s, 4, 8, base + u"ItemPrice = 50, SubhireNum = 33"_s);
    booked(4, u"A1"_s, u"L"_s, 5, 8, base + u"ItemPrice = 50, SubhireNum = 33"_s);
    // The hourly price is multiplied by the quantity but the item price is not: 100 + 2 x 5 = 110.
    booked(2, u"A1"_s, u"L"_s, 6, 8, u"TaxCode = 0, QtyTotal = 2, PricePerHour = 5, ItemPrice = 100, SubhireNum = 32, "_s
                                     u"ClientCode = 'NONE'"_s);
    // Customer hours for booking 3; supplier hours for booking 4.
    ExecuteCompanySql(u"INSERT INTO PlantHourReadings (BookingNum, GroupNumber, ItemCode, CustCode, BillablePlantHour) "_s
                      u"VALUES (3, 0, 'B1', 'C1', 6), (3, 0, 'B1', 'C1', 4)"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierHourReadings (BookingNum, GroupNumber, ItemCode, CustCode, BillablePlantHour) "_s
                      u"VALUES (4, 0, 'A1', 'C1', 3)"_s);

    const QStringList rows = profitRows(*SubhireProfitLossReportPage(options(5, 10)));
    // Rows come as bookings 1, 3, 4 and 2, the order of their start days, and a day heading is
    // printed whenever the subhire's start day differs from that of the row before. The buying
    // cells show the stored amount due, but the profit uses the worked-out cost: booking 3 gives
    // 100 - 4 = 96, not 100 - 20.
    EXPECT_EQ(joined(rows).toStdString(),
              // Returned: 200 + 30 against the amount due without its 15 %.
              "03 MARCH 2024\n"
              "31|500|09/03/2024|Hire &lt;In&gt;|100.00|15.00|115.00|Desc|Acme &amp; Sons|230.00|0.00|230.00|130.00\n"
              // On rent with hours read: 50 + 10 x 5; bought per hour without readings: 4 x 1.
              "05 MARCH 2024\n"
              "33|500|09/03/2024|Hire &lt;In&gt;|20.00|0.00|20.00|Desc|Acme &amp; Sons|100.00|0.00|100.00|96.00\n"
              // Item with no readings needed: 50 + 5; three supplier hours at 4.
              "33|500|09/03/2024|Hire &lt;In&gt;|20.00|0.00|20.00|Desc|Acme &amp; Sons|55.00|0.00|55.00|43.00\n"
              // A negative duration costs nothing; the earlier day's heading comes again.
              "03 MARCH 2024\n"
              "32|500|09/03/2024|Supplier not found|0.00|0.00|0.00|Item Not Found|Customer Not Found|110.00|0.00|110.00|110.00");
    EXPECT_FALSE(SubhireProfitLossReportPage(options(20, 25)));
    EXPECT_EQ(NoSubhiresInPeriodMessage(), u"No items were subhired within the specified period"_s);
}

TEST_F(SubhireListReportsTest, RecoveryContractsRunningThroughThePeriod)
{
    // Contract 2 starts a day after the period does and is left out. Contract 4 ends on the last
    // day of the period and still counts.
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber, DateStart, DateEnd, TotalMonths, MonthsCompleted) VALUES "_s
                      u"(1, #1 January 2024#, #31 December 2024#, 12, 3), (2, #6 March 2024#, #31 December 2024#, 12, 1), "_s
                      u"(3, #1 January 2024#, #31 December 2024#, 12, 1), (4, #1 January 2024#, #10 March 2024#, NULL, 14)"_s);
    // Contract 1 has a finished group and one on rent; 3 has none on rent.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Status) VALUES (100, 1, 'A'), (101, 1, 'L'), (102, 2, 'L'), "_s
                      u"(103, 3, 'A'), (104, 4, 'L')"_s);
    // A line of this item is left out, although its contract and group are otherwise like those
    // listed.
    item(u"ZGR1"_s);
    booked(1, u"B1"_s, u"L"_s, 1, 30, u"ContractID = 1, GroupNumber = 101, MonthlyFixedAmount = 10, QtyTotal = 1"_s);
    // The quantity is printed but not multiplied in: 20 x 12 = 240 in total, 20 x 3 = 60 done and
    // 180 left.
    booked(2, u"A1"_s, u"L"_s, 1, 30, u"ContractID = 1, GroupNumber = 101, MonthlyFixedAmount = 20, QtyTotal = 2, "_s
                                      u"ClientCode = 'C2'"_s);
    booked(3, u"A1"_s, u"L"_s, 1, 30, u"ContractID = 1, GroupNumber = 101, MonthlyFixedAmount = NULL, QtyTotal = 1"_s);
    booked(4, u"ZGR1"_s, u"L"_s, 1, 30, u"ContractID = 1, GroupNumber = 101, MonthlyFixedAmount = 5, QtyTotal = 1"_s);
    // Group 100 is finished, so this line stays out even though contract 1 is listed for its other
    // group.
    booked(5, u"A1"_s, u"L"_s, 1, 30, u"ContractID = 1, GroupNumber = 100, MonthlyFixedAmount = 5, QtyTotal = 1"_s);
    booked(6, u"A1"_s, u"L"_s, 1, 30, u"ContractID = 2, GroupNumber = 102, MonthlyFixedAmount = 5, QtyTotal = 1"_s);
    booked(7, u"A1"_s, u"L"_s, 1, 30, u"ContractID = 3, GroupNumber = 103, MonthlyFixedAmount = 5, QtyTotal = 1"_s);
    // With no total number of months the total is 0, and 14 completed months at 10 give 140, hence
    // the balance of -140.
    booked(8, u"B1"_s, u"L"_s, 1, 30, u"ContractID = 4, GroupNumber = 104, MonthlyFixedAmount = 10, QtyTotal = 1"_s);

    QString message;
    QStringList rows = test::pageRows(*RecoveryContractsReportPage(options(5, 10), true, &message));
    rows.removeAll(QString());
    // By customer: C1 once although its lines are booked apart. A null monthly amount reads 0; a
    // null total with months completed leaves a negative balance.
    EXPECT_EQ(joined(rows).toStdString(),
              "C1Acme &amp; Sons\n"
              "A1|Desc||1|1|01/01/2024|31/12/2024|0|0|0|3 Of 12\n"
              "B1|Desc||1|1|01/01/2024|31/12/2024|120|30|90|3 Of 12\n"
              "B1|Desc||4|1|01/01/2024|10/03/2024|0|140|-140|14 Of 0\n"
              "C2Bolt\n"
              "A1|Desc||1|2|01/01/2024|31/12/2024|240|60|180|3 Of 12");
    const QStringList page = *RecoveryContractsReportPage(options(5, 10), false, &message);
    // Passing false puts the items first, so there are two grey headings, one for A1 and one for
    // B1.
    EXPECT_EQ(page.filter(u"bgcolor = 'LightGrey'"_s).size(), 2);
    EXPECT_EQ(page.filter(u"FILTERED BY: Item then Customer"_s).size(), 1);

    ListReportOptions one = options(5, 10);
    // A code limits the page to one contract: a heading and a single line remain.
    one.code = u"4"_s;
    rows = test::pageRows(*RecoveryContractsReportPage(one, false, &message));
    rows.removeAll(QString());
    EXPECT_EQ(rows.size(), 2);
    // A code that is not a whole number gives no page, and the message tells why, as distinct from
    // finding nothing.
    one.code = u"1.5"_s;
    EXPECT_FALSE(RecoveryContractsReportPage(one, true, &message));
    EXPECT_EQ(message, u"The contract number must be a whole number."_s);
    // Both days lie after the end of all four contracts.
    ListReportOptions later;
    later.start = DateTime::fromDate(QDate(2025, 1, 1));
    later.end = DateTime::fromDate(QDate(2025, 1, 2));
    EXPECT_FALSE(RecoveryContractsReportPage(later, true, &message));
    EXPECT_EQ(message, u"No Records to display!"_s);
}

} // namespace
} // namespace qb
