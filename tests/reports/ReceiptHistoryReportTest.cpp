#include "reports/ReceiptHistoryReport.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReceiptHistoryReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        insertBooking(5, u"I5"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        for (const char* sql : {
                 "INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'One & Co'), ('C2', 'Two')",
                 "INSERT INTO Contracts (Id, CustomerCode) VALUES (7, 'C2')",
                 "INSERT INTO Users (UserId, Username) VALUES (3, 'ann')",
                 "INSERT INTO TransactionShift (ShiftNumber, UserId) VALUES ('S1', 3)",
                 "INSERT INTO TransactionHeader (Id, TransactionType, CustCode, DocumentNum, BookingNum, ContractNum, "
                 "ShiftNumber, PaymentDate, Price1) VALUES "
                 "(1, 1, 'C1', 'D2', 5, 0, 'S1', #3/10/2024#, 100), (2, 1, 'C2', 'D1', 0, 0, 'S9', #3/12/2024#, 50), "
                 "(3, 8, 'C1', 'D3', 0, 0, 'S1', #3/11/2024#, 20), (4, 3, 'C1', 'D4', 5, 7, 'S1', #3/13/2024#, 30), "
                 "(5, 3, 'C1', 'D5', 0, 0, 'S1', #3/13/2024#, 40), (6, 1, 'C1', 'D6', 0, 0, 'S1', #4/1/2024#, 60)"})
            ExecuteCompanySql(QString::fromLatin1(sql));
    }
    static ReportPage run(const QString& customer, int sort)
    {
        ReceiptHistoryRequest r;
        r.From = DateTime::fromDate(QDate(2024, 3, 1));
        r.To = DateTime::fromDate(QDate(2024, 3, 31));
        r.Customer = customer;
        r.SortIndex = sort;
        r.PrintedAt = DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0));
        return ReceiptHistoryReport(r);
    }
    // The document numbers of the rows, in page order, with the section titles.
    static QStringList shape(const ReportPage& page)
    {
        QStringList out;
        for (const QString& line : page.lines()) {
            if (line.startsWith(u"<tr class='header'><td colspan='9'>"_s))
                out << line.section(u'>', 2).section(u'<', 0, 0);
            else if (line.startsWith(u"<tr><td>"_s))
                out << line.section(u"</td><td>"_s, 1, 1);
        }
        return out;
    }
};

TEST_F(ReceiptHistoryReportTest, SectionsOrdersAndCustomerFilter)
{
    const struct {
        QString customer;
        int sort;
        QStringList expected;
    } cases[] = {
        {QString(), 0, {u"Acc Payments"_s, u"D2"_s, u"D1"_s, u"Unallocated Funds"_s, u"D3"_s, u"Booking Deposits"_s, u"D4"_s,
                        u"Contract Deposits"_s, u"D4"_s}},
        {u"   "_s, 1, {u"Acc Payments"_s, u"D1"_s, u"D2"_s, u"Unallocated Funds"_s, u"D3"_s, u"Booking Deposits"_s, u"D4"_s,
                      u"Contract Deposits"_s, u"D4"_s}},
        {QString(), 2, {u"Acc Payments"_s, u"D1"_s, u"D2"_s, u"Unallocated Funds"_s, u"D3"_s, u"Booking Deposits"_s, u"D4"_s,
                        u"Contract Deposits"_s, u"D4"_s}},
        {QString(), 4, {u"Acc Payments"_s, u"D2"_s, u"D1"_s, u"Unallocated Funds"_s, u"D3"_s, u"Booking Deposits"_s, u"D4"_s,
                        u"Contract Deposits"_s, u"D4"_s}},
        {u" C2 "_s, 0, {u"Acc Payments"_s, u"D1"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(run(c.customer, c.sort)), c.expected) << c.customer.toStdString() << " " << c.sort;
}

TEST_F(ReceiptHistoryReportTest, CellsOfTheRows)
{
    const QString all = run(QString(), 1).lines().join(u'\n');
    EXPECT_TRUE(all.contains(u"Receipt History for the period : 01/03/2024 to 31/03/2024</td>"_s));
    EXPECT_TRUE(all.contains(u"<tr><td>C1 - One &amp; Co</td><td>D2</td><td>5</td><td>0</td><td>Acc Payment</td>"
                             u"<td>I5</td><td>ann</td><td>10/03/2024</td>"_s))
        << all.toStdString();
    // Booking 0: no item; an unknown shift: no staff.
    EXPECT_TRUE(all.contains(u"<td>C2 - Two</td><td>D1</td><td>0</td><td>0</td><td>Acc Payment</td><td>&nbsp;</td>"
                             u"<td>&nbsp;</td><td>12/03/2024</td>"_s));
    EXPECT_TRUE(all.contains(u"<td>C1 - One &amp; Co</td><td>D4</td><td>5</td><td>0</td><td>Deposit Paid</td><td>I5</td>"_s));
    EXPECT_TRUE(all.contains(u"<td>C2 - Two</td><td>D4</td><td>0</td><td>7</td><td>Deposit Paid</td><td>&nbsp;</td>"_s));

    // A period with nothing: the head only.
    ReceiptHistoryRequest r;
    r.From = DateTime::fromDate(QDate(2024, 3, 31));
    r.To = DateTime::fromDate(QDate(2024, 3, 1));
    EXPECT_TRUE(shape(ReceiptHistoryReport(r)).isEmpty());
}

} // namespace
} // namespace qb
