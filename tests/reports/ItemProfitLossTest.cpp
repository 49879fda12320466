/*
 * Checks the profit and loss statement of one item, which merges invoices, credit notes, internal
 * maintenance transactions and internal work orders into lines in date order. The caller sets the
 * dates and the detail flag, then calls GenerateReport, and afterwards reads the lines from the
 * recordset and the headings from the report's sections. Amounts before the first day are gathered
 * into one brought forward line. DisplayReport tells whether a run succeeded: false before it and
 * after a failure, true once the lines are ready.
 */
#include "reports/crItemProfitLoss.h"

#include "bookings/BookingFixture.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// TRL1: before March an invoice of 100 and a credit note stored as -250 (brought forward -150);
// in March an invoice, two credit notes, an internal maintenance transaction and an internal work
// order, beside documents that must not count. TRL2 has only an early credit note of 1,234.50,
// TRL3 an invoice and a credit note that cancel, EMPTY nothing at all.
class ItemProfitLossTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('TRL1', 'Trailer', 'Serial'), "_s
                          u"('TRL2', 'Trailer two', 'Serial'), ('TRL3', 'Trailer three', 'Serial'), "_s
                          u"('EMPTY', 'Nothing', 'Serial'), ('OTHER', 'Other', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('LAB', 'Labour')"_s);
        // Type 14 is an invoice, 15 a credit note and 21 an internal maintenance transaction. The
        // group ties a credit note to its invoice: CN2 is in group 5, so its line names INV1, the
        // first invoice there. CN3 is in group 6, which has no invoice, and names itself.
        header(1, 14, "INV1", "10 February 2024", 5, 0);
        header(2, 15, "CN1", "11 February 2024", 6, 0);
        // INV2 is at 14:00 and IM1 at 09:00 on the same day, yet INV2 is expected first, so the
        // time of day does not decide the order.
        header(3, 14, "INV2", "5 March 2024 14:00", 5, 0);
        header(4, 15, "CN2", "6 March 2024", 5, 0);
        header(5, 15, "CN3", "7 March 2024", 6, 0);
        header(6, 21, "IM1", "5 March 2024 09:00", 0, 900);
        header(7, 14, "INV9", "8 March 2024", 0, 900);   // joined to the work order, but no maintenance
        header(8, 21, "IM2", "9 March 2024", 0, 901);    // another item's work order
        header(9, 14, "INV3", "1 April 2024", 5, 0);     // after the range
        header(10, 15, "CN9", "1 January 2024", 0, 0);
        header(11, 14, "INV4", "2 January 2024", 0, 0);
        header(12, 15, "CN4", "3 January 2024", 0, 0);
        line(1, "TRL1", 1, "100");
        line(2, "TRL1", 1, "-250");
        line(3, "TRL1", 1, "500");
        // The two March credit notes are stored as -80 and 80, and both must count as a credit of
        // 80. The sign in the table makes no difference.
        line(4, "TRL1", 1, "-80");
        line(5, "TRL1", 1, "80");
        // Maintenance lines carry a charge code and not the item's code. They reach TRL1 through
        // the header's order number 900, whose work order names the item.
        line(6, "LAB", 2, "120");
        line(7, "LAB", 1, "75");
        line(8, "LAB", 1, "60");
        line(9, "TRL1", 1, "999");
        line(10, "TRL2", 1, "1234.5");
        line(11, "TRL3", 1, "100");
        line(12, "TRL3", 1, "-100");
        // Only 900 may give work order lines for TRL1. The others fail on one point each: 901 is
        // another item's, 902 has its prefix in small letters, 903 has no WO prefix, 904 is
        // external and 905 is still open.
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], ItemID, WOType, Status, InvNum, InvDate) VALUES "_s
                          u"(900, 'TRL1', 'Internal', 'Invoiced', 'WO00900', #4 March 2024#), "_s
                          u"(901, 'OTHER', 'Internal', 'Invoiced', 'WO00901', #4 March 2024#), "_s
                          u"(902, 'TRL1', 'Internal', 'Invoiced', 'wo00902', #6 March 2024#), "_s
                          u"(903, 'TRL1', 'Internal', 'Invoiced', 'INV77', #6 March 2024#), "_s
                          u"(904, 'TRL1', 'External', 'Invoiced', 'WO00904', #6 March 2024#), "_s
                          u"(905, 'TRL1', 'Internal', 'Open', 'WO00905', #6 March 2024#)"_s);
        // The -30 on order 900 prints as a credit of 30.00, so a cost is taken without its sign.
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl) VALUES (900, 'LAB', 1, -30), "_s
                          u"(901, 'LAB', 1, 40), (902, 'LAB', 1, 50), (903, 'LAB', 1, 60), (904, 'LAB', 1, 70), (905, 'LAB', 1, 80)"_s);
    }
    // The order argument goes into TableNum, where it refers to a work order number; 0 stands for
    // none.
    static void header(int id, int type, const char* number, const char* date, int group, int order)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, InvoiceNum, PaymentDate, GroupNum, TableNum) "_s
                          u"VALUES (%1, %2, '%3', #%4#, %5, %6)"_s.arg(id)
                              .arg(type)
                              .arg(QString::fromLatin1(number), QString::fromLatin1(date))
                              .arg(group)
                              .arg(order));
    }
    // The rate is either the item's own code, for hire invoices and credit notes, or a charge code
    // such as LAB for maintenance work.
    static void line(int id, const char* rate, int qty, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES (%1, '%2', %3, %4)"_s.arg(id)
                              .arg(QString::fromLatin1(rate))
                              .arg(qty)
                              .arg(QString::fromLatin1(amount)));
    }
    // Turns the report's recordset into bar-separated text. A null becomes an empty cell, which
    // keeps an unused debit or credit column apart from a real 0.00.
    static QStringList rows(crItemProfitLoss& r)
    {
        QStringList out;
        const db::RecordsetPtr rs = r.rows();
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (const char* name : {"LineDate", "LineReference", "LineDescription", "LineDebit", "LineCredit", "CustAmountDue"}) {
                const Variant v = rs->value(QString::fromLatin1(name));
                fields << (v.isNull() ? QString() : v.toString());
            }
            out << fields.join(u'|');
        }
        return out;
    }
};

// Formats expected dates with the "Short Date" format, so they follow whatever that format yields
// and are not tied to one spelling.
QString day(int d, int m) { return vbFormat(Variant(DateTime::fromDate(QDate(2024, m, d))), u"Short Date"_s); }

// For TRL1 in March, 100 - 250 brings forward -150, shown as a credit of 150.00. Then -150 + 500 -
// 30 - 120 - 80 - 80 = 40, the final result, which is repeated on every row after the first and is
// not a running balance.
TEST_F(ItemProfitLossTest, StatementRowsOfTheSourcesInDateOrder)
{
    struct Case {
        const char* item;
        QDate from;
        QDate to;
        bool detail;
        QStringList rows;
        const char* text6;
    };
    const QDate march(2024, 3, 1);
    const QDate endOfMarch(2024, 3, 31);
    // Detail changes the maintenance rows only: they show quantity and charge, as in "2 X Labour",
    // and IM1 is then referred to as WO900. The amount stays 120.00, not multiplied by the
    // quantity. A result of zero or more is labelled Profit. TRL2's loss prints as 1,234.50
    // without a sign, so the label alone tells them apart.
    const Case cases[] = {
        {"TRL1", march, endOfMarch, false,
         {day(1, 3) + u"||BROUGHT FORWARD||150.00|"_s, u"|||||40.00"_s,
          day(4, 3) + u"|WO00900|Internal Maint - WO00900||30.00|40.00"_s, day(5, 3) + u"|INV2|Invoice - INV2|500.00||40.00"_s,
          day(5, 3) + u"|IM1|Internal Maint - 900||120.00|40.00"_s, day(6, 3) + u"|CN2|Credit Note - INV1||80.00|40.00"_s,
          day(7, 3) + u"|CN3|Credit Note - CN3||80.00|40.00"_s},
         "Profit (Excl) :"},
        {"TRL1", march, endOfMarch, true,
         {day(1, 3) + u"||BROUGHT FORWARD||150.00|"_s, u"|||||40.00"_s, day(4, 3) + u"|WO00900|1 X Labour||30.00|40.00"_s,
          day(5, 3) + u"|INV2|Invoice - INV2|500.00||40.00"_s, day(5, 3) + u"|WO900|2 X Labour||120.00|40.00"_s,
          day(6, 3) + u"|CN2|Credit Note - INV1||80.00|40.00"_s, day(7, 3) + u"|CN3|Credit Note - CN3||80.00|40.00"_s},
         "Profit (Excl) :"},
        // The last month before the first: no lines; everything before the first day is brought forward.
        {"TRL1", QDate(2024, 4, 1), endOfMarch, false, {day(1, 4) + u"||BROUGHT FORWARD|40.00||"_s, u"|||||40.00"_s}, "Profit (Excl) :"},
        {"TRL2", march, endOfMarch, false, {day(1, 3) + u"||BROUGHT FORWARD||1,234.50|"_s, u"|||||1,234.50"_s}, "Loss (Excl) :"},
        {"TRL3", march, endOfMarch, false, {day(1, 3) + u"||BROUGHT FORWARD|0.00||"_s, u"|||||0.00"_s}, "Profit (Excl) :"},
        {"EMPTY", march, endOfMarch, false, {day(1, 3) + u"||BROUGHT FORWARD|0.00||"_s, u"|||||0.00"_s}, "Profit (Excl) :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.detail);
        clsItem item;
        item.LoadFromId(QString::fromLatin1(c.item));
        crItemProfitLoss r;
        r.dateFrom = DateTime::fromDate(c.from);
        r.dateTo = DateTime::fromDate(c.to);
        r.DisplayDetail = c.detail;
        // A fresh report object is made for each case, since the flag must be false before the run
        // and true after it.
        EXPECT_FALSE(r.DisplayReport());
        r.GenerateReport(item);
        EXPECT_TRUE(r.DisplayReport());
        EXPECT_EQ(rows(r).join(u'\n').toStdString(), c.rows.join(u'\n').toStdString());
        EXPECT_EQ(r.Sections(u"GroupFooterSection1"_s).object(u"Text6"_s).text, QString::fromLatin1(c.text6));
    }
}

TEST_F(ItemProfitLossTest, HeadingsAndAFailedRun)
{
    clsItem item;
    item.LoadFromId(u"TRL1"_s);
    crItemProfitLoss r;
    r.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
    r.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
    r.GenerateReport(item);
    report::Section& header = r.Sections(u"GroupHeaderSection1"_s);
    EXPECT_EQ(header.object(u"txtItem"_s).text, u"Hire Item: TRL1 - Trailer"_s);
    EXPECT_EQ(header.object(u"txtPeriod"_s).text, u"Report for the period 1 March 2024 to 31 March 2024"_s);
    EXPECT_TRUE(header.object(u"txtDate"_s).text.startsWith(u"Date and Time Report printed : "_s));
    // Group 6 holds a credit note but no invoice, so the lookup gives an empty text.
    EXPECT_EQ(crItemProfitLoss::GetGroupInvoiceNumber(6), QString());

    // Without this table the run has to fail. A new object is used because r has already
    // succeeded; the exception must reach the caller and leave the new report not ready to
    // display.
    ExecuteCompanySql(u"DROP TABLE WorkOrderLines"_s);
    crItemProfitLoss failed;
    failed.dateFrom = r.dateFrom;
    failed.dateTo = r.dateTo;
    EXPECT_ANY_THROW(failed.GenerateReport(item));
    EXPECT_FALSE(failed.DisplayReport());
}

} // namespace
} // namespace qb
