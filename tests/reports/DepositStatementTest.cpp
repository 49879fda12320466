/*
 * Drives the deposit statement over customers whose codes are awkward to select, and reads the
 * answers back out of the page text. The fixture gives seven customers one booking with one raised
 * deposit apiece; the tests add deposits or transactions, fill a request with two customer codes
 * and the period of March 2024, and compare reservation numbers or running balances. The helpers
 * that read the page depend on its exact line layout, so a change in the markup has to be matched
 * there.
 */
#include "reports/DepositStatement.h"

#include "bookings/BookingFixture.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DepositStatementTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('DRILL', 'Drill <b>', 0)"_s);
        // movement() stamps this shift on its transactions, which ties them to user 7.
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT1', 7, True)"_s);
        int booking = 1;
        // Bookings are numbered in this order, so expected lists read A = 1, A1 = 2, B = 3, B1 =
        // 4, O'Neil = 5, 10% = 6 and 10X = 7.
        for (const QString& code : {u"A"_s, u"A1"_s, u"B"_s, u"B1"_s, u"O'Neil"_s, u"10%"_s, u"10X"_s}) {
            ExecuteCompanySql(u"INSERT INTO CustomerMaster ([Number], Description) VALUES ("_s + SqlString(code) + u", "_s +
                              SqlString(u"Name of "_s + code) + u")"_s);
            deposit(booking++, code, u"10 March 2024"_s, true, 100);
        }
    }
    static void deposit(int booking, const QString& code, const QString& raised, bool isRaised, int amount)
    {
        insertBooking(booking, u"DRILL"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        // The customer is set after the insert, as insertBooking() is given none here. SqlString()
        // does the quoting, which the apostrophe in O'Neil needs.
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(code) + u" WHERE BookingNumber = "_s +
                          QString::number(booking));
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, DateRaised) VALUES (%1, %2, %3, #%4#)"_s.arg(booking)
                              .arg(amount)
                              .arg(isRaised ? u"True"_s : u"False"_s, raised));
    }
    static void movement(int booking, int type, int price, const QString& doc)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, PaymentDate, Price1, "
                          u"ShiftNumber) VALUES ('%1', %2, %3, #12 March 2024#, %4, 'SFT1')"_s.arg(doc)
                              .arg(booking)
                              .arg(type)
                              .arg(price));
    }
    static DepositStatementRequest request(const QString& from, const QString& to, bool raisedForm = false)
    {
        DepositStatementRequest r;
        r.FromCode = from;
        r.ToCode = to;
        r.From = DateTime::fromDate(QDate(2024, 3, 1));
        r.To = DateTime::fromDate(QDate(2024, 3, 31));
        r.RaisedForm = raisedForm;
        // Fixed, so the page does not depend on the day the test runs.
        r.PrintedAt = DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0));
        return r;
    }
    static QStringList reservations(const DepositStatementPage& p)
    {
        // The lengths fit the markup: the opening tags with the label take 29 characters and the
        // closing tags 10, which leaves the bare number.
        QStringList out;
        for (const QString& l : p.Page.lines())
            if (l.startsWith(u"<tr><td>Reservation Number : "_s))
                out << l.mid(29).chopped(10);
        return out;
    }
    // The balance cells of the transaction rows, in page order.
    static QStringList balances(const DepositStatementPage& p)
    {
        // A transaction row is nine lines: the opening tag, seven cells and the closing tag, with
        // the balance in the last cell. Rows of another length do not match.
        QStringList out;
        const QStringList& l = p.Page.lines();
        for (qsizetype i = 7; i < l.size(); ++i)
            if (l[i] == u"</tr>"_s && l[i - 8] == u"<tr>"_s)
                out << QString(l[i - 1]).remove(u"<td>"_s).remove(u"</td>"_s);
        return out;
    }
    // Expected amounts go through the same named format, so no currency sign or digit grouping is
    // written into the tests.
    static QString cur(int v) { return vbFormat(Variant(Currency::fromInt(v)), u"Currency"_s); }
};

TEST_F(DepositStatementTest, CustomerSelectionByRangeOrByKey)
{
    struct Case {
        const char* from;
        const char* to;
        QStringList expected;
        bool found;
    };
    // Codes are trimmed, and the % in 10% is an ordinary character, not a wildcard. An empty To
    // code finds no customer, even with From filled in.
    const Case cases[] = {
        {"A", "B", {u"1"_s, u"2"_s, u"3"_s}, true},   // A1 within, B1 after B
        {" O'Neil ", "O'Neil", {u"5"_s}, true},
        {"10%", "10%", {u"6"_s}, true},                // not 10X
        {"", "", {}, false},
        {"A", "", {}, false},
    };
    for (const Case& k : cases) {
        const DepositStatementPage p = WriteDepositStatement(request(QString::fromUtf8(k.from), QString::fromUtf8(k.to)));
        EXPECT_EQ(reservations(p), k.expected) << k.from;
        EXPECT_EQ(p.CustomersFound, k.found) << k.from;
        // Checked for the cases without customers too: the page is still written to its end.
        EXPECT_EQ(p.Page.lines().last(), u"</html>"_s);
    }
}

TEST_F(DepositStatementTest, PeriodAndRaisedFlag)
{
    deposit(20, u"A"_s, u"31 March 2024"_s, true, 10);    // on the To date
    deposit(21, u"A"_s, u"1 April 2024"_s, true, 10);
    deposit(22, u"A"_s, u"15 March 2024"_s, false, 10);   // not raised
    QStringList got = reservations(WriteDepositStatement(request(u"A"_s, u"A"_s)));
    // Sorted as text, so the check does not depend on the order of the blocks.
    got.sort();
    EXPECT_EQ(got, (QStringList{u"1"_s, u"20"_s}));
}

TEST_F(DepositStatementTest, BlocksAndBalancesOfBothForms)
{
    movement(1, 4, 100, u"R1"_s);
    movement(1, 3, 100, u"P1"_s);
    movement(1, 5, 100, u"AP1"_s);
    movement(2, 3, 40, u"P2"_s);
    movement(2, 6, 10, u"RF2"_s);
    const DepositStatementPage plain = WriteDepositStatement(request(u"A"_s, u"A1"_s));
    // Booking 1: the payment P1 takes the balance to -100 and the application AP1 brings it back
    // to 0, while R1 adds no row. Booking 2: the payment of 40 gives -40 and the refund of 10
    // gives -50.
    EXPECT_EQ(balances(plain), (QStringList{cur(-100), cur(0), cur(-40), cur(-50)}));
    const QString text = plain.Page.lines().join(u'\n');
    // Two reservations but one rule, so it parts the blocks rather than closing each of them.
    EXPECT_EQ(text.count(u"<tr><td><hr></td></tr>"_s), 1);
    EXPECT_LT(text.indexOf(u"Reservation Number : 1<"_s), text.indexOf(u"<hr>"_s));
    EXPECT_TRUE(text.contains(u"Drill &lt;b&gt;"_s));
    EXPECT_TRUE(text.contains(u"<tr><td>Deposit Raised By (Staff) : Ann</td></tr>"_s));
    EXPECT_TRUE(text.contains(u" : A - Name of A</td></tr>"_s));

    // Raised form: the raised amount first, no applications, each refund adjusted back.
    const DepositStatementPage raised = WriteDepositStatement(request(u"A"_s, u"A1"_s, true));
    // Booking 1: 100 raised, less 100 paid, is 0. Booking 2: 100 raised, less 40 paid, is 60; the
    // refund of 10 makes 70 and its adjustment returns to 60.
    EXPECT_EQ(balances(raised), (QStringList{cur(100), cur(0), cur(100), cur(60), cur(70), cur(60)}));
    EXPECT_TRUE(raised.Page.lines().join(u'\n').contains(u"<td>Deposit Raised Adjustment</td>"_s));
}

} // namespace
} // namespace qb
