/*
 * Checks the customer statement from posted transactions to laid-out pages. Tests post rows into
 * TransactionHeader with add(), then run() loads the customer, sets the period to March 2024,
 * generates the report and flattens its recordset into one joined string per row. Those strings
 * are compared with expected lines, which covers descriptions, debit and credit sides, the brought
 * forward line and the amount due. The later tests reuse one report object for two customers,
 * compare the page text with a stored reference, and check the layout's field bindings.
 */
#include "reports/crCustomerStatement.h"

#include "bookings/BookingFixture.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Kaya Builders (C1) and Mona Paving (C2); contract 7 is contract ID 12 with order PO55, contract
// 8 has no Groups row. The statement of March 2024, printed on 2 April.
class CustomerStatementTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The pinned time stays in force until TearDown releases it, so that what the report
        // prints does not depend on the day the tests run.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 30)));
        Parameters()->setCompanyName(u"Winelands Hire"_s);
        Parameters()->setProvisionalInvoiceNote(u"Amounts are provisional."_s);
        Parameters()->Save();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1) VALUES "_s
                          u"('C1', 'Kaya Builders', '4 Loop Road'), ('C2', 'Mona Paving', '9 Dune Street')"_s);
        // Only contract 7 gets a row here. Transactions with group 8 therefore exercise the lookup
        // that finds nothing and states contract 0.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], ContractID, OrderNum) VALUES (7, 12, 'PO55')"_s);
    }
    void TearDown() override { clock::unpin(); }

    // One transaction to post. The members are filled by position, so their order is part of each
    // test's data; the defaults let a row stop after the last value it needs. The date in "when"
    // is placed between # signs as it stands, so it must be text the database reads as a date.
    struct Doc {
        std::int32_t type;
        double price;
        const char* when;
        const char* document = "";
        const char* invoice = "";
        std::int32_t group = 0;
        std::int32_t link = 0;
        std::int32_t table = 0;
        const char* client = "C1";
    };
    // Its Id.
    static std::int32_t add(const Doc& d)
    {
        // Each arg() applies to its own literal before the pieces are joined, so a percent sign in
        // a document or invoice number cannot be taken for a placeholder.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, PaymentType, CustCode, Price1, PaymentDate, "_s
                          u"DocumentNum, InvoiceNum, GroupNum, LinkTrans, TableNum) VALUES (%1, 0, "_s.arg(d.type) +
                          SqlString(QString::fromLatin1(d.client)) + u", "_s + SqlNumber(d.price) + u", #"_s +
                          QString::fromLatin1(d.when) + u"#, "_s + SqlString(QString::fromLatin1(d.document)) + u", "_s +
                          SqlString(QString::fromLatin1(d.invoice)) + u", %1, %2, %3)"_s.arg(d.group).arg(d.link).arg(d.table));
        // Works because the row just inserted has the highest Id; the caller can then link to it
        // or mark it as deleted.
        return count(u"SELECT MAX(Id) FROM TransactionHeader"_s);
    }

    // date|reference|description|debit|credit|due per row; empty when nothing is stated.
    static QStringList run(crCustomerStatement& statement, const char* code, bool zeroBalance = false,
                           bool orderNumber = false)
    {
        // The settings must be in place before GenerateReport, which takes only the customer.
        // dateTo is midnight at the start of 31 March, yet a transaction at 10:00 that day is
        // still expected on the statement.
        clsCustomer customer;
        customer.LoadFromId(QString::fromLatin1(code));
        statement.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        statement.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        statement.ZeroBalance = zeroBalance;
        statement.DisplayDetail = true;
        statement.DisplayOrderNumber = orderNumber;
        statement.GenerateReport(customer);
        QStringList out;
        // With nothing to state, DisplayReport is false or there is no recordset, and the caller
        // gets an empty list rather than a list with one blank row.
        const db::RecordsetPtr rs = statement.rows();
        if (!statement.DisplayReport() || !rs)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (const char* f : {"LineDate", "LineReference", "LineDescription", "LineDebit", "LineCredit", "CustAmountDue"})
                values << rs->value(QString::fromLatin1(f)).toString();
            out << values.join(u'|');
        }
        return out;
    }
    // Uses a new report object for each call, so nothing carries over from an earlier run; the
    // overload above is for tests that want to reuse one.
    static QStringList run(const char* code, bool zeroBalance = false, bool orderNumber = false)
    {
        crCustomerStatement statement;
        return run(statement, code, zeroBalance, orderNumber);
    }
};

TEST_F(CustomerStatementTest, EachTypeOnItsSideWithItsDescription)
{
    // The Id is kept because the credit note CN7 links to this sale and must name its invoice,
    // INV0. CN7B links to 999, which does not exist, and falls back to its own number.
    const std::int32_t sale = add({0, 10, "1 March 2024", "", "INV0"});
    add({1, 1, "2 March 2024", "DOC1", "", 7});
    add({2, -1, "3 March 2024", "DOC2", "INV2"});   // a negative price states its absolute value
    add({3, 1, "4 March 2024", "DOC3", "", 8});      // no Groups row: contract 0
    add({6, 10, "5 March 2024", "DOC6", "", 7});
    add({7, 1, "6 March 2024", "", "CN7", 0, sale});
    add({7, 1, "7 March 2024", "", "CN7B", 0, 999});
    add({9, 10, "8 March 2024", "DOC9", "", 7});
    add({10, 10, "9 March 2024", "DOC10", "INV10", 7});
    add({11, 10, "10 March 2024", "DOC11", "INV11"});
    // This invoice belongs to contract 7, and that is how credit note CN15, which has no link but
    // the same group, comes to name INV14. CN15B has group 8, where there is no invoice, so it
    // names itself.
    add({14, 10, "11 March 2024", "", "INV14", 7});
    add({15, 1, "12 March 2024", "", "CN15", 7});
    add({15, 1, "13 March 2024", "", "CN15B", 8});
    add({16, 10, "14 March 2024", "", "INV16"});
    add({17, 10, "15 March 2024", "", "INV17"});
    add({18, 10, "16 March 2024", "DOC18", "INV18", 7});
    add({19, 10, "17 March 2024", "DOC19", "INV19", 7});
    add({21, 10, "18 March 2024", "", "INV21", 0, 0, 5});
    add({22, 1, "19 March 2024", "DOC22", "", 0, 0, 5});
    add({8, 500, "20 March 2024", "UF8", "UF8"});   // a line with its date only
    // Types 4 and 5 must appear neither as lines nor in the amount due; at 1000 each, a slip would
    // show at once.
    add({4, 1000, "21 March 2024", "DOC4"});
    add({5, 1000, "21 March 2024", "DOC5"});
    // Two payments of 1000 are marked as deleted, one in the period and one in February. The first
    // must not be stated and the second must not reach the brought forward line, which stays at
    // 0.00.
    const std::int32_t voided = add({2, 1000, "22 March 2024", "DOC2X", "INV2X"});
    add({2, 1000, "22 February 2024", "DOC2Y", "INV2Y"});
    // voided + 1 is the February payment, so the two inserts above must stay next to each other
    // for the Ids to be consecutive.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId) VALUES (%1), (%2)"_s.arg(voided).arg(voided + 1));
    // Belongs to the other customer and must leave the statement of C1 untouched.
    add({0, 99, "22 March 2024", "", "OTHER", 0, 0, 0, "C2"});

    // 11 debits of 10, 8 credits of 1.
    const QString due = u"102.00"_s;
    // The strings end at the last separator, without the amount due. The type 8 line is five
    // separators after its date, and its 500 is not in the total: 11 x 10 - 8 x 1 = 102.
    const QStringList expected = {
        u"01/03/2024||BROUGHT FORWARD|0.00||"_s,
        u"01/03/2024|INV0|POS Sales - INV0|10.00||"_s,
        u"02/03/2024|DOC1|Contract Payment - 7 Contract - 12||1.00|"_s,
        u"03/03/2024|DOC2|Account Payment - INV2||1.00|"_s,
        u"04/03/2024|DOC3|Deposit Payment - 8 Contract - 0||1.00|"_s,
        u"05/03/2024|DOC6|Deposit Refund - 7 Contract - 12|10.00||"_s,
        u"06/03/2024|CN7|Credit Note - INV0||1.00|"_s,
        u"07/03/2024|CN7B|Credit Note - CN7B||1.00|"_s,
        u"08/03/2024|DOC9|Payment Reversal - 7 Contract - 12|10.00||"_s,
        u"09/03/2024|DOC10|Refund - INV10 Contract - 12|10.00||"_s,
        u"10/03/2024|DOC11|Refundable Dep - INV11|10.00||"_s,
        u"11/03/2024|INV14|Invoice - INV14 Contract - 12|10.00||"_s,
        u"12/03/2024|CN15|Credit Note - INV14 Contract - 12||1.00|"_s,
        u"13/03/2024|CN15B|Credit Note - CN15B Contract - 0||1.00|"_s,
        u"14/03/2024|INV16|Refundable Invoice - INV16|10.00||"_s,
        u"15/03/2024|INV17|Forfeit Invoice - INV17|10.00||"_s,
        u"16/03/2024|DOC18|Refund Cash - INV18 Contract - 12|10.00||"_s,
        u"17/03/2024|DOC19|Refund Bank - INV19 Contract - 12|10.00||"_s,
        u"18/03/2024|INV21|Internal Maint - 5|10.00||"_s,
        u"19/03/2024|DOC22|Maint Clear - 5||1.00|"_s,
        u"20/03/2024|||||"_s,
    };
    // The amount due is the closing balance of the whole statement and stands on each row, so the
    // same text is appended to every line.
    QStringList withDue;
    for (const QString& row : expected)
        withDue << row + due;
    EXPECT_EQ(run("C1"), withDue);

    const QStringList ordered = run("C1", false, true);
    ASSERT_EQ(ordered.size(), withDue.size());
    // Row 11 is INV14, counting the brought forward line as row 0. With order numbers on, the
    // invoice is described by its contract and order instead of its invoice number.
    EXPECT_EQ(ordered[11], u"11/03/2024|INV14|Invoice For Contract - 12 Order - PO55|10.00||"_s + due);
}

// Runs each set of transactions twice, with ZeroBalance off and on. The flag matters only for a
// customer who has transactions but owes nothing: off gives no statement, on gives all its lines.
// Without any transactions there is no statement either way.
TEST_F(CustomerStatementTest, BroughtForwardBoundsAndZeroBalance)
{
    struct Case {
        const char* name;
        std::vector<Doc> docs;
        QStringList without;   // ZeroBalance off
        QStringList with;      // ZeroBalance on
    };
    // An empty "with" list means the same result as "without", as resolved in the loop below. In
    // the last case 29 February at 23:00 falls in the brought forward amount and 1 April is left
    // out, so the amount due is 1 + 2 - 1,234,567.50 = -1,234,564.50. A forward balance in credit
    // moves to the credit column as 80.00, while the amount due shows -80.00.
    const Case cases[] = {
        {"nothing", {}, {}, {}},
        {"250 forward", {{0, 250, "10 February 2024", "", "S1"}},
         {u"01/03/2024||BROUGHT FORWARD|250.00||250.00"_s}, {u"01/03/2024||BROUGHT FORWARD|250.00||250.00"_s}},
        {"in credit", {{2, 80, "10 February 2024", "P1", "A1"}},
         {u"01/03/2024||BROUGHT FORWARD||80.00|-80.00"_s}, {u"01/03/2024||BROUGHT FORWARD||80.00|-80.00"_s}},
        {"nets to zero",
         {{0, 100, "5 March 2024", "", "S1"}, {2, 100, "6 March 2024", "P1", "A1"}},
         {},
         {u"01/03/2024||BROUGHT FORWARD|0.00||0.00"_s, u"05/03/2024|S1|POS Sales - S1|100.00||0.00"_s,
          u"06/03/2024|P1|Account Payment - A1||100.00|0.00"_s}},
        {"period bounds",
         {{0, 1, "29 February 2024 23:00:00", "", "FEB"}, {0, 2, "1 March 2024", "", "FIRST"},
          {2, 1234567.5, "31 March 2024 10:00:00", "P1", "LAST"}, {0, 4, "1 April 2024", "", "APR"}},
         {u"01/03/2024||BROUGHT FORWARD|1.00||-1,234,564.50"_s,
          u"01/03/2024|FIRST|POS Sales - FIRST|2.00||-1,234,564.50"_s,
          u"31/03/2024|P1|Account Payment - LAST||1,234,567.50|-1,234,564.50"_s},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table, or the transactions of the one before would add to
        // its balance.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        for (const Doc& d : c.docs)
            add(d);
        EXPECT_EQ(run("C1"), c.without);
        EXPECT_EQ(run("C1", true), c.with.isEmpty() ? c.without : c.with);
    }
}

TEST_F(CustomerStatementTest, SameDayLinesKeepTheirOrder)
{
    // C is posted last but dated first, so the lines must be sorted by date, while A and B, equal
    // in date, must stay in the order they were posted.
    add({0, 1, "10 March 2024", "", "A"});
    add({0, 1, "10 March 2024", "", "B"});
    add({0, 1, "5 March 2024", "", "C"});
    QStringList references;
    // mid(1) drops the brought forward line, which has no reference.
    for (const QString& row : run("C1").mid(1))
        references << row.section(u'|', 1, 1);
    EXPECT_EQ(references, (QStringList{u"C"_s, u"A"_s, u"B"_s}));
}

TEST_F(CustomerStatementTest, OneObjectForTwoCustomersAndTheTenantHeading)
{
    // The captions are built again after the business type is set, and the heading is then
    // expected to say Tenant.
    BusinessType() = business::PropertyManagement;
    Captions() = std::make_unique<clsCaptions>();
    // The pointer from qPrintable lives until the end of the whole statement, which is long enough
    // because add() uses it before it returns.
    for (int day = 1; day <= 5; ++day)
        add({0, 10, qPrintable(u"%1 March 2024"_s.arg(day)), "", "K"});
    add({0, 7, "3 March 2024", "", "M1", 0, 0, 0, "C2"});
    add({0, 8, "4 March 2024", "", "M2", 0, 0, 0, "C2"});

    crCustomerStatement statement;
    // Six rows are the brought forward line and five sales. The second run on the same object must
    // then give only C2's three rows and 7 + 8 = 15.00 due, with nothing left of C1.
    EXPECT_EQ(run(statement, "C1").size(), 6);
    EXPECT_EQ(run(statement, "C2"),
              (QStringList{u"01/03/2024||BROUGHT FORWARD|0.00||15.00"_s, u"03/03/2024|M1|POS Sales - M1|7.00||15.00"_s,
                           u"04/03/2024|M2|POS Sales - M2|8.00||15.00"_s}));
    const db::RecordsetPtr rs = statement.rows();
    // run() has already walked this recordset to its end, so it has to be moved back to the first
    // row.
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        EXPECT_EQ(rs->value(u"CustName"_s).toString(), u"C2 - Mona Paving"_s);
        EXPECT_EQ(rs->value(u"CustAddress1"_s).toString(), u"9 Dune Street"_s);
        EXPECT_EQ(rs->value(u"CompName"_s).toString(), u"Winelands Hire"_s);
        EXPECT_EQ(rs->value(u"Period"_s).toString(), u"Statement for the period 01/03/2024 to 31/03/2024"_s);
        EXPECT_EQ(rs->value(u"ProvisionalInvoiceNote"_s).toString(), u"Amounts are provisional."_s);
    }
    EXPECT_EQ(statement.Sections(3).object(u"txtHeading"_s).text, u"Provisional Tenant Statement"_s);
}

TEST_F(CustomerStatementTest, RenderedStatementMatchesItsReference)
{
    add({14, 1234567.5, "11 March 2024", "", "INV14", 7});
    add({1, 500, "12 March 2024", "DOC1", "", 7});
    crCustomerStatement statement;
    // The brought forward line, the invoice and the payment. Stopping here on a wrong count keeps
    // a faulty statement from being written as the reference below.
    ASSERT_EQ(run(statement, "C1").size(), 3);
    const report::Document document = statement.layoutPages();
    QString text;
    // Each text item gives one line with its section, object, top position and text, so a moved
    // object shows up as well as a changed word. The item's text is inserted last so that a
    // percent sign in it is not taken for a placeholder.
    for (const report::Page& page : document.pages)
        for (const report::PageItem& item : page.items)
            if (item.kind == report::ItemKind::Text && !item.text.isEmpty())
                text += u"%1|%2|%3|%4\n"_s.arg(item.section, item.object).arg(item.rect.top()).arg(item.text);
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/reports/reference/CustomerStatement.txt"_s;
    QFile file(path);
    // With QB_WRITE_REFERENCE set, the test stores the current text and compares nothing; run it
    // again without the variable to check. The reference folder must already exist, since opening
    // a file does not create it.
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    } else {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(text.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
}

// Needs no fixture, as it only looks at the layout of a new report object. Section 3 and its
// objects are reached by number and name, so a layout change that renames them would otherwise
// show only at run time.
TEST(CustomerStatementLayoutTest, SectionsAndObjectsTheCodeNames)
{
    crCustomerStatement statement;
    EXPECT_EQ(statement.Sections(3).name, u"GroupHeaderSection1"_s);
    for (const char* name : {"txtHeading", "picCompany"})
        EXPECT_NO_THROW(statement.Sections(3).object(QString::fromLatin1(name))) << name;
    QStringList bound;
    for (const report::Section& s : statement.layout().sections)
        for (const report::ReportObject& o : s.objects)
            if (o.kind == report::ObjectKind::Field)
                bound << o.dataField;
    // Checked in both directions: a bound field that the statement does not supply has nothing to
    // print, and a line field without a binding would never appear on the page.
    for (const QString& field : bound)
        EXPECT_TRUE(StatementFieldNames().contains(field)) << field.toStdString();
    for (const char* field : {"LineDate", "LineReference", "LineDescription", "LineDebit", "LineCredit", "CustAmountDue"})
        EXPECT_TRUE(bound.contains(QString::fromLatin1(field))) << field;
}

} // namespace
} // namespace qb
