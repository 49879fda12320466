/*
 * Checks how hygiene service instructions are issued, printed, searched and reprinted, against a
 * real company database filled by each test. A test books items at sites, opens visits for them,
 * hands over rows shaped like the workbench list, and then compares the returned outcome, the
 * slips caught by a recording printer and the rows left in the history tables. Issuing marks a
 * visit as on service and gives it a document number, a batch number and an agent; searches and
 * reprints then work from those marked rows. Today is pinned, so dates on slips can be compared
 * exactly. The last tests start helper processes that run one test of this same program, to show
 * that two workstations issuing at the same moment share out numbers and visits.
 */
#include "hygiene/ServiceInstructionRun.h"

#include "hygiene/HistorySearch.h"
#include "hygiene/ServiceRouteSheets.h"
#include "hygiene/drServiceReport.h"
#include "core/modGeneral/Printing.h"

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <iostream>
#include <set>

#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "hygiene/HygieneFixture.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"


using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The two dates must differ: a list holding rows of both is what sets off the unique date refusal.
const QDate kToday(2025, 3, 10);
const QDate kDue(2025, 3, 12);

// Seeds what the tests have in common: user 7, customer CUST01 with three sites, and two
// consumables. Bookings and visits are left to each test, so a test sees just the due work it
// created itself.
class ServiceInstructionRunTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        setRegional(RegionalSettings{});
        // Slips carry the day of issue, so the clock stands still at 9:00 on 10 March 2025 and
        // expected dates can be written as kToday.
        clock::pin(DateTime::fromDate(kToday, QTime(9, 0)));
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        // The user is loaded from the database, so the Users row has to be inserted first. The
        // name Ann is what slips later show as the staff member.
        CurrentUser()->LoadFromId(7);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('CUST01', 'Cafe Uno')"_s);
        // Code and abbreviation are the same text, and the two entries together give the
        // consumables text "AIR____ SOAP____ " expected on slip lines.
        for (const char* c : {"AIR", "SOAP"})
            ExecuteCompanySql(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES (?, ?, ?)"_s,
                              {Variant(QString::fromLatin1(c)), Variant(u"x"_s), Variant(QString::fromLatin1(c))});
        for (const char* s : {"CUST01A", "CUST01B", "CUST01C"})
            site(QString::fromLatin1(s));
    }
    // The pin is set through a free function and not held by the fixture object, so it has to be
    // undone here or it would carry over into the next test.
    void TearDown() override { clock::unpin(); }

    // The coordinates and address lines are stored in separate columns, which lets the tests check
    // how they are joined: the site view gives "-33.9 , 18.4" while the item view gives "-33.9
    // 18.4".
    static void site(const QString& id)
    {
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, DeliverySequence, GPS1, GPS2, "
                          "DelAddress1, DelAddress2, Cell) VALUES (?, 'CUST01', ?, 4, '-33.9', '18.4', '1 Main Rd', "
                          "'Cape', '082')"_s,
                          {Variant(id), Variant(u"Site "_s + id)});
    }
    // Adds a booking together with its item, so tests use a new item code for each booking.
    // ContractID 77 and GroupNumber 40 are the source of the "77/40" expected as contract volume.
    // The three texts go into one arg call, which replaces all places in a single pass, so a
    // percent sign inside a value is not taken for a place marker; %3 is filled twice.
    static void booking(int number, const QString& item, const QString& site)
    {
        ExecuteCompanySql(
            u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
            u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
            u"WebCreationTimeStamp, GroupNumber, ContractID, PricePerItem, QtyMain, SiteNumber, SiteDescription, "
            u"BranchID) VALUES (%1, '%2', 0, 'L', 'CUST01', 'Cafe Uno', #1 January 2024#, #08:00:00#, "
            u"#31 March 2026#, #08:00:00#, #1 January 2024#, False, 0, #1 January 2024#, 40, 77, 0, 1, '%3', "
            u"'Site %3', 3)"_s.arg(QString::number(number), item, site));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES (?, ?)"_s,
                          {Variant(item), Variant(u"Dispenser "_s + item)});
    }
    // An open visit of a booking's item at a site.
    static void visit(int bookingNumber, const QString& item, const QString& site, const QDate& due = kDue,
                      std::int32_t branch = 3)
    {
        // DocumentNumber and BatchNumber are left out and OnService is False, which is the state
        // of a visit not yet issued. Tests recognise an issued visit by OnService = True. The
        // service type 'Maint' matches the one in itemRow.
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, SiteNumber, ServiceDueDate, ServiceDate, "
                          "IsNextService, OnService, BranchID, BookingNumber, ServiceType, Instructions) "
                          "VALUES (?, ?, ?, ?, False, False, ?, ?, 'Maint', 'Refill')"_s,
                          {Variant(item), Variant(site), Variant(DateTime::fromDate(due)), Variant(DateTime()),
                           Variant(branch), Variant(std::int32_t{bookingNumber})});
    }
    // Uses the same Variant conversion for list cells and for expected values, so both sides have
    // the same date format.
    static QString day(const QDate& d) { return Variant(DateTime::fromDate(d)).toString(); }
    // Builds a row of the site list: 13 texts, of which just the site in column 0 and the due date
    // in column 8 are filled.
    static DueRowValues siteRow(const QString& site, const QDate& due = kDue, bool checked = true)
    {
        QStringList t;
        for (int i = 0; i < 13; ++i)
            t << QString();
        t[0] = site;
        t[8] = day(due);
        return {checked, t};
    }
    // Builds a row of the item list: item in column 0, booking number in column 2, service type in
    // column 3, due date in column 6. It has no site, so the site must be found through the
    // booking, as the item view test shows.
    static DueRowValues itemRow(const QString& item, int bookingNumber, bool checked = true)
    {
        return {checked, {item, u"d"_s, QString::number(bookingNumber), u"Maint"_s, u"a"_s, QString(), day(kDue)}};
    }
    // Supplies the ordinary values, agent Joe and branch 3, the branch that visit uses by default.
    // Tests that need another agent change the returned request.
    static ServiceInstructionRequest request(std::vector<DueRowValues> rows,
                                             WorkbenchDueView view = WorkbenchDueView::BySite)
    {
        return {std::move(rows), view, u"Joe"_s, 3, u"Slip"_s};
    }
    std::vector<ServiceSlip> printed;
    // Stands in for the real printer and keeps a copy of each slip in printing order. It captures
    // this, so it may be used just as long as the fixture lives.
    ServiceSlipPrinter printer = [this](const ServiceSlip& s, const QString&) { printed.push_back(s); };
};

// Each refusal has to come before the first write. That is why the counts at the end cover both
// history tables and the printed slips, after all the refused requests have run.
TEST_F(ServiceInstructionRunTest, RefusesBeforeWritingAnything)
{
    struct Case {
        std::vector<DueRowValues> rows;
        QString agent;
        QString message;
    };
    const std::vector<Case> cases{
        {{}, u"Joe"_s, u"No sites / items found."_s},
        {{siteRow(u"CUST01A"_s)}, QString(), u"Please select a service agent to continue."_s},
        // the unchecked row counts, wherever the other date stands
        {{siteRow(u"CUST01A"_s), siteRow(u"CUST01B"_s, kToday, false), siteRow(u"CUST01C"_s)}, u"Joe"_s,
         u"Please select a unique date to continue."_s},
        {{siteRow(u"CUST01A"_s), siteRow(u"CUST01B"_s), siteRow(u"CUST01C"_s, kToday)}, u"Joe"_s,
         u"Please select a unique date to continue."_s},
    };
    // CUST01A has a visit that could be issued, so a request that went ahead in spite of its
    // refusal would show up in the counts below.
    booking(1, u"T1"_s, u"CUST01A"_s);
    visit(1, u"T1"_s, u"CUST01A"_s);
    for (const Case& c : cases) {
        ServiceInstructionRequest r = request(c.rows);
        r.Agent = c.agent;
        EXPECT_EQ(PrintServiceInstructions(r, printer).Refusal, c.message);
    }
    // This name has 22 characters. The issuing call itself must refuse it, with a message that
    // mentions 15.
    ServiceInstructionRequest longAgent = request({siteRow(u"CUST01A"_s)});
    longAgent.Agent = u"A very long agent name"_s;
    EXPECT_TRUE(IssueServiceInstructions(longAgent).Refusal.contains(u"15"_s));
    EXPECT_EQ(count(u"SELECT * FROM HygieneDriverHistory"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE OnService = True"_s), 0);
    EXPECT_TRUE(printed.empty());
}

// An empty table gives batch 0, an empty document number and SI000001 as the next number, so
// numbering can start without any seed row.
TEST_F(ServiceInstructionRunTest, LastNumbersIgnoreTagsAndNulls)
{
    EXPECT_EQ(GetLastBatchNumber(), 0);
    EXPECT_EQ(GetLastDocumentNumber(), QString());
    EXPECT_EQ(NextServiceInstructionNumber(), u"SI000001"_s);
    // SI000041 goes in before SI000007, so the highest number must win and not the latest row. ZZZ
    // sorts after every SI text and SIGN starts with SI but has no digits; neither may be taken as
    // the last number. The next one is therefore 41 + 1, SI000042.
    for (const char* doc : {"SI000041", "Tumsa#80464", "ZZZ", "SIGN", "SI000007"})
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (DocumentNumber, BatchNumber) VALUES (?, 9)"_s,
                          {Variant(QString::fromLatin1(doc))});
    // A row with neither number must not disturb the result: the last batch stays 9.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (DocumentNumber, BatchNumber) VALUES (NULL, NULL)"_s);
    EXPECT_EQ(GetLastBatchNumber(), 9);
    EXPECT_EQ(GetLastDocumentNumber(), u"SI000041"_s);
    EXPECT_EQ(NextServiceInstructionNumber(), u"SI000042"_s);
}

TEST_F(ServiceInstructionRunTest, SiteViewIssuesOneBatchAndSuccessiveNumbers)
{
    // Batch and document numbers are counted separately. Batch 4 is in use, so this run gets 5,
    // while the tagged document number is ignored and slips begin at SI000001.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (DocumentNumber, BatchNumber) VALUES ('Tumsa#80464', 4)"_s);
    booking(1, u"T1"_s, u"CUST01A"_s);
    booking(2, u"T2"_s, u"CUST01A"_s);
    booking(3, u"T3"_s, u"CUST01B"_s);
    booking(4, u"T4"_s, u"CUST01C"_s);
    // T2's visit is inserted before T1's, so the line order checked below can't come from the
    // order of insertion.
    visit(2, u"T2"_s, u"CUST01A"_s);
    visit(1, u"T1"_s, u"CUST01A"_s);
    visit(3, u"T3"_s, u"CUST01B"_s);
    visit(4, u"T4"_s, u"CUST01C"_s);
    visit(4, u"T4"_s, u"CUST01C"_s, kDue, 5);  // another branch's: stays due
    // CUST01B is unticked but has the same due date, so the date check lets the list through. Its
    // visit must stay due, and CUST01C takes SI000002 with no number skipped.
    const auto out = PrintServiceInstructions(
        request({siteRow(u"CUST01A"_s), siteRow(u"CUST01B"_s, kDue, false), siteRow(u"CUST01C"_s)}), printer);
    ASSERT_TRUE(out.Refusal.isEmpty() && out.Failure.isEmpty()) << out.Refusal.toStdString() << out.Failure.toStdString();
    EXPECT_EQ(out.BatchNumber, 5);
    ASSERT_EQ(out.PrintSites.size(), 2u);
    EXPECT_EQ(out.PrintSites[0].DocumentNumber, u"SI000001"_s);
    EXPECT_EQ(out.PrintSites[1].DocumentNumber, u"SI000002"_s);
    EXPECT_EQ(out.PrintSites[0].ServiceCount, 2);
    EXPECT_EQ(out.PrintSites[0].BatchNumber, u"5"_s);
    EXPECT_EQ(out.PrintSites[0].GPS, u"-33.9 , 18.4"_s);
    EXPECT_EQ(out.PrintSites[0].SiteAddress, u"1 Main Rd , Cape"_s);
    EXPECT_EQ(out.PrintSites[0].CustomerName, u"Cafe Uno"_s);
    // Three rows are expected out of the five visits: T3 is missing because its site was unticked,
    // and T4 appears once because its second visit belongs to branch 5.
    EXPECT_EQ(rows(u"SELECT ItemCode, DocumentNumber, ServiceAgent, BatchNumber, OnService FROM "
                   "HygieneServiceHistory WHERE OnService = True ORDER BY ItemCode"_s),
              (QStringList{u"T1|SI000001|Joe|5|True"_s, u"T2|SI000001|Joe|5|True"_s, u"T4|SI000002|Joe|5|True"_s}));
    // The driver history gets a row for each issued site, not for each visit: CUST01A has two
    // visits and one row.
    EXPECT_EQ(rows(u"SELECT Driver, Site FROM HygieneDriverHistory ORDER BY Site"_s),
              (QStringList{u"Joe|CUST01A"_s, u"Joe|CUST01C"_s}));
    ASSERT_EQ(printed.size(), 2u);
    const ServiceSlip& slip = printed[0];
    ASSERT_EQ(slip.Lines.size(), 2u);
    EXPECT_EQ(slip.Lines[0].Code, u"T1"_s);  // by item code
    EXPECT_EQ(slip.Lines[0].Description, u"Dispenser T1"_s);
    EXPECT_EQ(slip.Lines[0].HygieneConsumables, u"AIR____ SOAP____ "_s);
    EXPECT_EQ(slip.ContractVolume, u"77/40"_s);
    EXPECT_EQ(slip.Customer, u"CUST01 - Cafe Uno"_s);
    EXPECT_EQ(slip.SiteAddress, (QStringList{u"1 Main Rd"_s, u"Cape"_s, QString(), QString()}));
    EXPECT_EQ(slip.DocumentNumber, u"SI000001"_s);
    EXPECT_EQ(slip.StaffMember, u"Ann"_s);
}

// CUST01A is ticked but has no open visit, as happens when a list has gone stale. It must leave no
// slip, no driver row and no gap: CUST01B behind it still gets SI000001.
TEST_F(ServiceInstructionRunTest, SiteWhoseVisitsAreGoneGetsNoSlipAndItsNumberIsDrawnAgain)
{
    booking(3, u"T3"_s, u"CUST01B"_s);
    visit(3, u"T3"_s, u"CUST01B"_s);
    const auto out = PrintServiceInstructions(request({siteRow(u"CUST01A"_s), siteRow(u"CUST01B"_s)}), printer);
    ASSERT_TRUE(out.Failure.isEmpty()) << out.Failure.toStdString();
    ASSERT_EQ(out.PrintSites.size(), 1u);
    EXPECT_EQ(out.PrintSites[0].SiteNumber, u"CUST01B"_s);
    EXPECT_EQ(out.PrintSites[0].DocumentNumber, u"SI000001"_s);
    EXPECT_EQ(out.PrintSites[0].BatchNumber, u"1"_s);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].Lines.size(), 1u);
    EXPECT_EQ(rows(u"SELECT Driver, Site FROM HygieneDriverHistory"_s), QStringList{u"Joe|CUST01B"_s});
}

// Issuing and printing take turns site by site. When the first slip fails to print, its visit
// stays issued under SI000001 and the failure text names that number, while CUST01B has not been
// touched. Had all sites been issued before printing, T3 would be on service too.
TEST_F(ServiceInstructionRunTest, PrinterFailureLeavesTheSlipIssuedAndStops)
{
    booking(1, u"T1"_s, u"CUST01A"_s);
    booking(3, u"T3"_s, u"CUST01B"_s);
    visit(1, u"T1"_s, u"CUST01A"_s);
    visit(3, u"T3"_s, u"CUST01B"_s);
    const ServiceSlipPrinter failing = [](const ServiceSlip&, const QString&) {
        throw Error(482, u"Printer error"_s);
    };
    const auto out = PrintServiceInstructions(request({siteRow(u"CUST01A"_s), siteRow(u"CUST01B"_s)}), failing);
    EXPECT_TRUE(out.Failure.contains(u"SI000001 was issued"_s));
    EXPECT_EQ(rows(u"SELECT ItemCode, DocumentNumber FROM HygieneServiceHistory WHERE OnService = True"_s),
              QStringList{u"T1|SI000001"_s});
}

// The item list is cut into slips wherever the site of the booking changes. T1, T2 and T3 belong
// to sites A, B and A, which makes three runs and the numbers SI000001 to SI000003, although just
// two sites are involved.
TEST_F(ServiceInstructionRunTest, ItemViewNumbersConsecutiveRunsOfASite)
{
    booking(1, u"T1"_s, u"CUST01A"_s);
    booking(2, u"T2"_s, u"CUST01B"_s);
    booking(3, u"T3"_s, u"CUST01A"_s);
    booking(4, u"T4"_s, u"CUST01C"_s);
    // A booking with no site gives T5 nowhere to be issued, even though its visit names CUST01A.
    // It is expected in UnsitedItems and its visit stays due.
    booking(5, u"T5"_s, QString());
    visit(1, u"T1"_s, u"CUST01A"_s);
    visit(2, u"T2"_s, u"CUST01B"_s);
    visit(3, u"T3"_s, u"CUST01A"_s);
    visit(4, u"T4"_s, u"CUST01B"_s);  // recorded at another site than its booking's
    visit(5, u"T5"_s, u"CUST01A"_s);
    const auto out = IssueServiceInstructions(request(
        {itemRow(u"T1"_s, 1), itemRow(u"T2"_s, 2), itemRow(u"T3"_s, 3), itemRow(u"T4"_s, 4), itemRow(u"T5"_s, 5)},
        WorkbenchDueView::ByItem));
    ASSERT_TRUE(out.Failure.isEmpty()) << out.Failure.toStdString();
    // T4's visit is open at another site than its booking's: nothing to issue there, no slip.
    ASSERT_EQ(out.PrintSites.size(), 3u);
    EXPECT_EQ(out.PrintSites[0].SiteNumber, u"CUST01A"_s);
    EXPECT_EQ(out.PrintSites[2].SiteNumber, u"CUST01A"_s);  // split by another site: its own slip
    EXPECT_EQ(out.PrintSites[2].DocumentNumber, u"SI000003"_s);
    EXPECT_EQ(out.PrintSites[0].GPS, u"-33.9 18.4"_s);
    EXPECT_EQ(out.PrintSites[0].CustomerName, u"Cafe Uno"_s);
    EXPECT_EQ(out.UnsitedItems, QStringList{u"T5"_s});
    EXPECT_EQ(rows(u"SELECT ItemCode, DocumentNumber, OnService FROM HygieneServiceHistory ORDER BY ItemCode"_s),
              (QStringList{u"T1|SI000001|True"_s, u"T2|SI000002|True"_s, u"T3|SI000003|True"_s,
                           u"T4|<null>|False"_s, u"T5|<null>|False"_s}));
    // Unlike the site view, issuing from the item view writes no driver history.
    EXPECT_EQ(count(u"SELECT * FROM HygieneDriverHistory"_s), 0);
    EXPECT_EQ(out.ProcessList[3].DocumentNumber, QString());
}

// The row is ticked and its visit is open, so under the site view it would be issued. The view
// alone has to stop it.
TEST_F(ServiceInstructionRunTest, OtherViewsDoNothing)
{
    booking(1, u"T1"_s, u"CUST01A"_s);
    visit(1, u"T1"_s, u"CUST01A"_s);
    const auto out = IssueServiceInstructions(request({siteRow(u"CUST01A"_s)}, WorkbenchDueView::Reprint));
    EXPECT_TRUE(out.PrintSites.empty());
    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE OnService = True"_s), 0);
}

// Both parsers read the same text, one to a batch number and one to an SI number. 4294967296 is 2
// to the power 32 and must be refused, not wrapped round to 0. 12.6 is rounded to 13. Document
// numbers are padded to six digits but not cut, so 1234567 keeps all seven.
TEST_F(ServiceInstructionRunTest, SearchNumbersAndRefusals)
{
    struct Case {
        const char* text;
        const char* batchMessage;
        std::int32_t batch;
        const char* number;
    };
    for (const Case& c : std::vector<Case>{{"", "Please enter number", 0, nullptr},
                                           {"abc", "Please enter a numerical value", 0, nullptr},
                                           {"4294967296", "Please enter a numerical value", 0, nullptr},
                                           {"12", "", 12, "SI000012"},
                                           {"1234567", "", 1234567, "SI1234567"},
                                           {"12.6", "", 13, "SI000013"}}) {
        QString message;
        const auto batch = ParseBatchNumber(QString::fromLatin1(c.text), message);
        EXPECT_EQ(message, QString::fromLatin1(c.batchMessage)) << c.text;
        // A refused text gives no value, which reads as 0 here; the message check above tells that
        // apart from a real number.
        EXPECT_EQ(batch.value_or(0), c.batch) << c.text;
        QString numberMessage;
        const auto number = ParseSINumber(QString::fromLatin1(c.text), numberMessage);
        EXPECT_EQ(number.value_or(QString()), c.number ? QString::fromLatin1(c.number) : QString()) << c.text;
    }
    // The entry for all areas counts as no choice. For the agent just an empty text is refused: a
    // single blank passes.
    EXPECT_EQ(DueDateSearchRefusal(u"XX - All Areas"_s, u"Joe"_s), u"Please select area"_s);
    EXPECT_EQ(DueDateSearchRefusal(u"N - North"_s, QString()), u"Please select Service Agent"_s);
    EXPECT_EQ(DueDateSearchRefusal(u"N - North"_s, u" "_s), QString());
}

// Three sites issued in one batch, then searched and printed again.
class ServiceReprintTest : public ServiceInstructionRunTest {
protected:
    void SetUp() override
    {
        ServiceInstructionRunTest::SetUp();
        // Sites A and B get area N and CUST01C gets none, so that a search by area has a row to
        // leave out.
        ExecuteCompanySql(u"UPDATE CustDeliveryAddresses SET AreaCode = 'N' WHERE ID <> 'CUST01C'"_s);
        int n = 1;
        // Makes T1 and T2 at CUST01A, T3 at CUST01B and T4 at CUST01C. Issued as batch 1, they
        // become SI000001 with two rows, SI000002 and SI000003. The counter moves on in the visit
        // call, so a booking and its visit share one number.
        for (const char* s : {"CUST01A", "CUST01A", "CUST01B", "CUST01C"}) {
            const QString item = u"T"_s + QString::number(n);
            booking(n, item, QString::fromLatin1(s));
            visit(n++, item, QString::fromLatin1(s));
        }
        IssueServiceInstructions(request({siteRow(u"CUST01A"_s), siteRow(u"CUST01B"_s), siteRow(u"CUST01C"_s)}));
        // Puts user 7 on the history rows, from which the reprint is expected to name Ann as staff
        // member.
        ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET UserID = 7"_s);
    }
    // The history rows with the ticks given by their instruction numbers, in list order.
    static std::vector<DueRowValues> ticked(const std::vector<WorkbenchRow>& rows, const QStringList& numbers)
    {
        std::vector<DueRowValues> out;
        for (const WorkbenchRow& r : rows)
            out.push_back({false, r.Texts});
        // Each number ticks the first row carrying it that is still unticked. Giving SI000001
        // twice thus ticks both of its rows, and giving it once ticks just the first.
        for (const QString& n : numbers)
            for (DueRowValues& r : out)
                if (r.Texts[2] == n && !r.Checked) {
                    r.Checked = true;
                    break;
                }
        return out;
    }
    WorkbenchFacts facts;
};

TEST_F(ServiceReprintTest, SearchesListRowsInNumberOrder)
{
    const auto batch = FillHistoryByBatch(1, facts);
    // Four rows for three numbers: SI000001 fills places 0 and 1, so SI000003 is at index 3.
    ASSERT_EQ(batch.size(), 4u);
    EXPECT_EQ(HistoryColumns().size(), 15u);
    EXPECT_EQ(batch[0].Texts.size(), 15);
    EXPECT_EQ(batch[0].Texts[2], u"SI000001"_s);
    EXPECT_EQ(batch[3].Texts[2], u"SI000003"_s);
    EXPECT_EQ(batch[0].Texts[9], u"Joe"_s);
    EXPECT_EQ(FillHistoryBySINumber(u"SI000001"_s, facts).size(), 2u);
    // the site outside the area is not listed; the agent is no pattern
    EXPECT_EQ(FillHistoryByDueDate(kDue, u"Joe"_s, u"N"_s, facts).size(), 3u);
    EXPECT_TRUE(FillHistoryByDueDate(kDue, u"J%"_s, u"N"_s, facts).empty());
}

TEST_F(ServiceReprintTest, OneSlipPerRunOfTickedNumbers)
{
    const auto rows = FillHistoryByBatch(1, facts);
    struct Case {
        QStringList ticks;
        HistorySearchMode mode;
        int slips;
        bool routeSheet;
    };
    // The route sheet flag follows the search mode, not the number of slips: it is set for a due
    // date search with nothing ticked, and not for a number search that prints two slips.
    // PrintSites is filled just where the flag is set.
    for (const Case& c : std::vector<Case>{
             {{u"SI000001"_s, u"SI000001"_s, u"SI000002"_s}, HistorySearchMode::ByBatch, 2, true},
             {{u"SI000001"_s, u"SI000002"_s}, HistorySearchMode::ByNumber, 2, false},
             {{}, HistorySearchMode::ByDueDate, 0, true}}) {
        printed.clear();
        const auto out = ServiceInstructionReprint({ticked(rows, c.ticks), c.mode, 3, u"Slip"_s}, printer);
        EXPECT_EQ(out.SlipsPrinted, c.slips);
        EXPECT_EQ(out.RouteSheet, c.routeSheet);
        EXPECT_EQ(out.PrintSites.size(), c.routeSheet ? std::size_t(c.slips) : 0u);
    }
    // A, B, A: the number ticked again after another gives a slip of its own
    std::vector<DueRowValues> aba{{true, rows[0].Texts}, {true, rows[2].Texts}, {true, rows[1].Texts}};
    printed.clear();
    // Rows 0 and 1 carry SI000001 and row 2 carries SI000002. Slips are split where the number
    // changes from one ticked row to the next, so this order gives three slips from two numbers.
    EXPECT_EQ(ServiceInstructionReprint({aba, HistorySearchMode::ByBatch, 3, u"Slip"_s}, printer).SlipsPrinted, 3);

    // Every row of the number is on its slip, ticked or not, with the row's date, agent and user.
    printed.clear();
    ServiceInstructionReprint({ticked(rows, {u"SI000001"_s}), HistorySearchMode::ByBatch, 3, u"Slip"_s}, printer);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].Reprint);
    EXPECT_EQ(printed[0].Lines.size(), 2u);
    // The slip shows 10 March, the day of issue, and not the due date of 12 March.
    EXPECT_EQ(printed[0].DateText, day(kToday));
    EXPECT_EQ(printed[0].ServiceAgent, u"Joe"_s);
    EXPECT_EQ(printed[0].StaffMember, u"Ann"_s);
    EXPECT_EQ(printed[0].ContractVolume, u"77/40"_s);
}

// The rows belong to branch 3 while the reprint asks for branch 5, so a ticked number finds
// nothing and no empty slip is printed. A list without any rows is refused with the same message
// as when issuing.
TEST_F(ServiceReprintTest, NumberWithoutRowsInTheBranchMakesNoSlip)
{
    const auto rows = FillHistoryByBatch(1, facts);
    const auto out = ServiceInstructionReprint({ticked(rows, {u"SI000001"_s}), HistorySearchMode::ByBatch, 5, u"Slip"_s},
                                               printer);
    EXPECT_EQ(out.SlipsPrinted, 0);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(ServiceInstructionReprint({{}, HistorySearchMode::ByBatch, 3, u"Slip"_s}, printer).Refusal,
              u"No sites / items found."_s);
}

TEST_F(ServiceReprintTest, RouteSheetsInSequenceOrderEscaped)
{
    QStringList shown;
    // The opener refers to a local list, so it must be taken out again before the test returns;
    // that is what the last statement does. An early return in between would leave it pointing at
    // a dead variable.
    setDocumentOpener([&](const QString& path) { shown << path; });
    const auto read = [](const QString& path) {
        QFile f(path);
        // EXPECT is needed here because ASSERT returns without a value, which a lambda returning a
        // QString does not allow.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll());
    };
    std::vector<PrintSiteRecord> none;
    // With no sites there is no page: the path is empty and nothing is opened.
    EXPECT_EQ(WriteServiceScheduleReport(none, {}), QString());
    EXPECT_EQ(WriteBatchServiceSchedule(1, none, {}), QString());
    EXPECT_TRUE(shown.isEmpty());

    std::vector<PrintSiteRecord> sites(4);
    // S0 to S3 get the sequences 3, 0, 3, 1, so the order must become S1, S3, S0, S2. S0 and S2
    // are equal and must keep their order. The writer sorts the caller's own vector, which is why
    // the order is read from sites afterwards.
    const std::int16_t sequences[] = {3, 0, 3, 1};
    for (int i = 0; i < 4; ++i) {
        sites[std::size_t(i)].Sequence = sequences[i];
        sites[std::size_t(i)].SiteNumber = u"S"_s + QString::number(i);
    }
    sites[0].CustomerName = u"A&B"_s;
    const QString page = read(WriteServiceScheduleReport(sites, {u"N - North"_s, u"Branch <3>"_s, u"Joe"_s}));
    QStringList order;
    for (const PrintSiteRecord& r : sites)
        order << r.SiteNumber;
    EXPECT_EQ(order, (QStringList{u"S1"_s, u"S3"_s, u"S0"_s, u"S2"_s}));
    EXPECT_TRUE(page.contains(u"A&amp;B"_s));
    EXPECT_TRUE(page.contains(u"Area - N - North .... Branch &lt;3&gt;</H4>"_s));
    EXPECT_EQ(shown.size(), 1);

    // The batch's page: a site in two records gets two blocks, each with all its rows of the batch.
    std::vector<PrintSiteRecord> batch(2);
    batch[0].SiteNumber = batch[1].SiteNumber = u"CUST01A"_s;
    const QString sheet = read(WriteBatchServiceSchedule(1, batch, {u"N"_s, u"B"_s, u"Joe"_s}));
    // CUST01A has T1 and T2 in batch 1 and stands in two records. That makes two headings, T1
    // twice, and two rows in each of two blocks for the four amounts.
    EXPECT_EQ(sheet.count(u"bgColor = 'DarkBlue'"_s), 2);
    EXPECT_EQ(sheet.count(u">T1</FONT>"_s), 2);
    EXPECT_EQ(sheet.count(u">0.00</FONT>"_s), 4);
    EXPECT_TRUE(sheet.contains(u"Batch - 1</FONT>"_s));
    setDocumentOpener(nullptr);
}

// The slip as printed, compared with the reference page kept beside the test
// (QB_WRITE_REFERENCE=1 writes it).
TEST_F(ServiceInstructionRunTest, SlipAsPrinted)
{
    Parameters()->setCompanyName(u"Quell Hygiene"_s);
    Parameters()->setTaxNumber(u"4123"_s);
    // The slip is filled by hand and not issued, so the page depends on no visit or document
    // counter. The 300 letters are there to force a text too long for one line.
    ServiceSlip slip;
    slip.Lines = {{u"T1"_s, u"Dispenser T1"_s, u"Maint"_s, QString(300, u'x'), u"AIR____ SOAP____ "_s}};
    slip.SiteAddress = {u"1 Main Rd"_s, u"Cape"_s, QString(), QString()};
    slip.ContractVolume = u"77/40"_s;
    slip.Customer = u"CUST01 - Cafe Uno"_s;
    slip.StaffMember = u"Ann"_s;
    slip.DateText = u"2025/03/10"_s;
    slip.TimeText = u"09:00:00"_s;
    slip.ServiceAgent = u"Joe"_s;
    slip.DocumentNumber = u"SI000001"_s;
    drServiceReport r;
    // The names the report class relies on must exist in its layout, so the list of missing ones
    // has to be empty before anything is filled in.
    EXPECT_EQ(r.layout().missingNames(drServiceReport::SectionNames(), drServiceReport::ObjectNames()), QStringList());
    r.Fill(slip);
    const report::Document doc = r.layoutPages();
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList texts = doc.pages[0].texts();
    // The path leads into the source folder, so a writing run replaces the reference page itself.
    // Such a run compares nothing with it, but the checks below still apply.
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/hygiene/reports/ServiceSlip.txt"_s;
    QFile file(path);
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((texts.join(u'\n') + u'\n').toUtf8());
    } else {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ((texts.join(u'\n') + u'\n').toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
    EXPECT_TRUE(texts.contains(u"Contract/Volume"_s));
    EXPECT_TRUE(texts.contains(u"Service Instruction :"_s));
    // Joining without a separator puts the long text together again if it was laid out in several
    // pieces.
    EXPECT_TRUE(texts.join(QString()).contains(QString(300, u'x')));  // the long instruction kept whole

    ServiceSlip reprint;
    reprint.Reprint = true;
    drServiceReport again;
    again.Fill(reprint);
    EXPECT_TRUE(again.layoutPages().pages.at(0).texts().contains(u"Hygiene Service Instruction (Reprint)"_s));
}

// A helper of the two-workstation test: issues its own sites and prints each slip's number.
TEST(ServiceInstructionIssuer, IssuesItsSites)
{
    // In an ordinary run the helper index is negative and the test skips itself. It works just
    // when the parent test starts this program again as a helper.
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the two-workstation test";
    // No fixture runs in a helper process, so the connection and the parameters have to be set up
    // here. The parent has already created and filled the database.
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    Parameters() = std::make_shared<clsParameters>();
    // Its own sites, or with QB_TEST_SAME_LIST the first one's, as two workbenches showing one list.
    const int owner = qEnvironmentVariableIsSet("QB_TEST_SAME_LIST") ? 0 : test::helperIndex();
    std::vector<DueRowValues> rows;
    for (int i = 0; i < 10; ++i) {
        QStringList t(13);
        // These names must match the sites the parent booked, for example S1_3 for the fourth site
        // of helper 1.
        t[0] = u"S%1_%2"_s.arg(owner).arg(i);
        t[8] = Variant(DateTime::fromDate(kDue)).toString();
        rows.push_back({true, t});
    }
    // Waits until both helpers are ready, so that their issuing overlaps and they really compete
    // for numbers.
    ASSERT_TRUE(test::meetAt(qEnvironmentVariable("QB_TEST_BARRIER"), u"start"_s, 2));
    const auto out = IssueServiceInstructions({rows, WorkbenchDueView::BySite, u"Joe"_s, 3, QString()});
    // The parent splits these lines at blanks: part 1 is the document number, part 2 the batch and
    // part 3 the count of services. A change of order here must be made there as well.
    for (const PrintSiteRecord& r : out.PrintSites)
        std::cout << "slip " << r.DocumentNumber.toStdString() << ' ' << r.BatchNumber.toStdString() << ' '
                  << r.ServiceCount << std::endl;
    if (!out.Failure.isEmpty())
        std::cout << "error " << out.Failure.toStdString() << std::endl;
}

TEST_F(ServiceInstructionRunTest, TwoWorkstationsNeverDrawTheSameNumbers)
{
    // A database in a file is used because the helper processes have to open it themselves.
    const QString path = test::freshCompanyDatabase();
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    for (int h = 0; h < 2; ++h)
        for (int i = 0; i < 10; ++i) {
            const QString site = u"S%1_%2"_s.arg(h).arg(i);
            // Keeps numbers and items apart between the helpers: site S0_3 gets booking 103 and
            // item I103, site S1_3 gets 203 and I203.
            const int number = 100 * (h + 1) + i;
            booking(number, u"I%1"_s.arg(number), site);
            visit(number, u"I%1"_s.arg(number), site);
        }
    // This process lets go of its connection before the helpers start working on the file.
    CompanyConnection().reset();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    test::HelperProcesses issuers(2, u"ServiceInstructionIssuer.*"_s, env);
    std::set<QString> numbers;
    std::set<QString> batches;
    int slips = 0;
    for (const QStringList& lines : issuers.finish(120000)) {
        std::set<QString> own;
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(u"error"_s)) << line.toStdString();
            if (!line.startsWith(u"slip "_s))
                continue;
            const QStringList parts = line.split(u' ');
            numbers.insert(parts[1]);
            own.insert(parts[2]);
            ++slips;
        }
        EXPECT_EQ(own.size(), 1u);  // one batch per run
        batches.insert(own.begin(), own.end());
    }
    EXPECT_EQ(slips, 20);
    // Twenty slips and twenty different numbers together show that none was drawn twice. The
    // batches must be 1 and 2, but which helper gets which is left open.
    EXPECT_EQ(numbers.size(), 20u);
    EXPECT_EQ(batches, (std::set<QString>{u"1"_s, u"2"_s}));
}

// Two workbenches issuing one due list at once: each visit is issued by one of them, once, and
// neither leaves a slip or a route row for a site the other issued.
TEST_F(ServiceInstructionRunTest, TwoWorkstationsIssuingOneListIssueEachVisitOnce)
{
    const QString path = test::freshCompanyDatabase();
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    for (int i = 0; i < 10; ++i) {
        const QString site = u"S0_%1"_s.arg(i);
        booking(100 + i, u"I%1"_s.arg(100 + i), site);
        visit(100 + i, u"I%1"_s.arg(100 + i), site);
    }
    CompanyConnection().reset();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, test::scratchFolder());
    // Just the presence of this variable is tested, not its value. It makes both helpers list the
    // sites S0_0 to S0_9.
    env.insert(u"QB_TEST_SAME_LIST"_s, u"1"_s);
    test::HelperProcesses issuers(2, u"ServiceInstructionIssuer.*"_s, env);
    std::set<QString> numbers;
    int slips = 0;
    for (const QStringList& lines : issuers.finish(120000)) {
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(u"error"_s)) << line.toStdString();
            if (!line.startsWith(u"slip "_s))
                continue;
            const QStringList parts = line.split(u' ');
            numbers.insert(parts[1]);
            // Each site has a single visit, so a slip must report one service; a slip with 0 would
            // belong to a site the other helper had already issued.
            EXPECT_EQ(parts.value(3), u"1"_s) << line.toStdString();
            ++slips;
        }
    }
    // How the ten sites are divided is left open: 10 and 0 is as good as 6 and 4. What counts is
    // the sum, with a number of its own for each slip.
    EXPECT_EQ(slips, 10);
    EXPECT_EQ(numbers.size(), 10u);
    // The connection was dropped before the helpers ran, so the file is opened again to look at
    // what they left behind.
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    EXPECT_EQ(count(u"SELECT * FROM HygieneServiceHistory WHERE OnService = True"_s), 10);
    // There are ten visits in all, so ten different document numbers mean that each visit kept its
    // own and that none was overwritten by the other helper.
    EXPECT_EQ(count(u"SELECT DISTINCT DocumentNumber FROM HygieneServiceHistory"_s), 10);
    EXPECT_EQ(count(u"SELECT * FROM HygieneDriverHistory"_s), 10);
}

} // namespace
} // namespace qb
