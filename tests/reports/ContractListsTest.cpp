/*
 * Generates the contract list in its three report types from six contracts and checks the rows,
 * the headings and which report objects are visible. SetUp stores the contracts and two additional
 * costs; run() sets the period, status condition, sort and type, generates, and flattens each row
 * to number, notes and total. The same report object is inspected after run(), because its
 * sections take their text and visibility from the type that was generated.
 */
#include "reports/crListInvoices.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/StatusTable.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The period is May 2024; statuses A and L are chosen.
class ContractListsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The adjacent literals join into one string before arg() is applied, so the 60 letters go
        // into contract 4's description. Each contract differs in one respect that matters: dates
        // across a month end, an invoice number, or status P, which is not chosen.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, InvoiceNum, ClientCode, ClientDescription) VALUES "_s
                          u"(1, 'A', #2 May 2024#, #31 May 2024#, '', 'C1', 'Acme'), "_s
                          u"(2, 'L', #20 April 2024#, #31 May 2024#, 'INV9', 'C2', 'Bolt'), "_s
                          u"(3, 'A', #2 May 2024#, #1 June 2024#, '', 'C1', 'Acme'), "_s
                          u"(4, 'A', #20 April 2024#, #10 May 2024#, '', 'C3', '%1'), "_s
                          u"(5, 'P', #5 May 2024#, #6 May 2024#, '', 'C1', 'Acme'), "_s
                          u"(6, 'L', #3 May 2024#, #4 May 2024#, '', 'C2', 'Bolt')"_s.arg(QString(60, u'n')));
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Amount) VALUES (1, 100), (6, 50)"_s);
    }
    static QStringList run(crListInvoices& r, std::int16_t type, std::int16_t sort = 0)
    {
        r.SortId = sort;
        r.dateFrom = DateTime::fromDate(QDate(2024, 5, 1));
        r.dateTo = DateTime::fromDate(QDate(2024, 5, 31));
        r.Status = u"Status IN ('A', 'L')"_s;
        r.ReportType = type;
        r.GenerateReport();
        QStringList out;
        // With nothing to display the function returns before rows() is read, so an empty list
        // means no report.
        if (!r.DisplayReport())
            return out;
        const db::RecordsetPtr rs = r.rows();
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            out << rs->value(u"ResNum"_s).toString() + u"|"_s + rs->value(u"StatusNotes"_s).toString() + u"|"_s +
                       rs->value(u"Total"_s).toString();
        return out;
    }
    static bool shown(crListInvoices& r, int section, const QString& object) { return r.Sections(section).object(object).visible; }
};

TEST_F(ContractListsTest, UnpostedPostedAndProjectionChooseTheirContracts)
{
    crListInvoices unposted;
    // Unposted means no invoice number and an end date in the period. Contract 4 counts although
    // it starts in April; contract 3 ends on 1 June and drops out, and contract 5 has the wrong
    // status.
    EXPECT_EQ(run(unposted, 1), QStringList({u"1||100"_s, u"4||0"_s, u"6||50"_s}));
    EXPECT_EQ(unposted.Sections(1).object(u"txtHeading"_s).text, u"UN POSTED CONTRACTS REPORT"_s);
    EXPECT_TRUE(shown(unposted, 2, u"Text6"_s) && shown(unposted, 4, u"StatusNotes1"_s) && unposted.Sections(3).visible);
    EXPECT_FALSE(shown(unposted, 4, u"Total1"_s) || shown(unposted, 6, u"SumofTotal1"_s) || shown(unposted, 2, u"Text8"_s));
    const db::RecordsetPtr rs = unposted.rows();
    rs->moveFirst();
    rs->moveNext();
    // The second row is contract 4. Its customer text is cut: 5 characters of code and dash plus
    // 44 of the 60 letters make 49.
    EXPECT_EQ(rs->value(u"Customer"_s).toString(), u"C3 - "_s + QString(44, u'n'));

    crListInvoices posted;
    // For posted contracts the notes column carries the invoice number.
    EXPECT_EQ(run(posted, 2), QStringList({u"2|INV9|0"_s}));
    EXPECT_EQ(posted.Sections(1).object(u"txtHeading"_s).text, u"POSTED CONTRACTS REPORT"_s);
    EXPECT_TRUE(shown(posted, 2, u"Text8"_s) && !shown(posted, 2, u"Text6"_s));

    crListInvoices projection;
    // The projection needs both dates inside the period, so contract 4, starting on 20 April, is
    // now left out. The two remaining totals, 100 and 50, give the 150.00 checked below.
    EXPECT_EQ(run(projection, 0), QStringList({u"1||100"_s, u"6||50"_s}));
    EXPECT_EQ(projection.Sections(1).object(u"txtHeading"_s).text, u"INCOME PROJECTION"_s);
    EXPECT_TRUE(shown(projection, 4, u"Total1"_s) && shown(projection, 6, u"SumofTotal1"_s) && shown(projection, 2, u"Text7"_s));
    EXPECT_FALSE(shown(projection, 4, u"StatusNotes1"_s) || projection.Sections(3).visible);
    EXPECT_EQ(projection.Sections(6).object(u"SumofTotal1"_s).text, u"150.00"_s);
}

TEST_F(ContractListsTest, SortByStatusTextAndNothingFound)
{
    crListInvoices r;
    // The sort goes by the status description, not the letter, so the expected order is worked out
    // from the status table. Contracts 1 and 4 share a status and stay in number order.
    const bool activeFirst = StatusText(u"A"_s) < StatusText(u"L"_s);
    EXPECT_EQ(run(r, 1, 1), activeFirst ? QStringList({u"1||100"_s, u"4||0"_s, u"6||50"_s})
                                        : QStringList({u"6||50"_s, u"1||100"_s, u"4||0"_s}));
    // Once each contract has an invoice number, the unposted report has no rows. The message box
    // has to be scripted before run() because it appears during the report.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'X'"_s);
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    crListInvoices none;
    EXPECT_TRUE(run(none, 1).isEmpty());
    EXPECT_FALSE(none.DisplayReport());
}

} // namespace
} // namespace qb
