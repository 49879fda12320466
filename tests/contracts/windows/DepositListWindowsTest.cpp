/*
 * Tests the deposit list window and the two ways its lists come out: as a page written to a file
 * and handed to the document opener, and as a report passed to the previewer. Both outlets are
 * replaced by callbacks that record what they receive, so no outside viewer is started. The tests
 * then look for the customer's name and amounts in the recorded output.
 */
#include "contracts/windows/DepositReports.h"
#include "contracts/windows/frmDeposits.h"

#include "bookings/BookingFixture.h"
#include "controls/ModalHook.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "support/TestEnvironment.h"

#include <QDateEdit>
#include <QFile>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Holds the recording opener, a clock fixed at 20 March 2024 and two customers. The code C% is
// also an SQL LIKE pattern that matches C1, while the lists are expected to show C1's name, Ann
// Smith.
class DepositListWindowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 5)));
        setDocumentOpener([this](const QString& path) { opened << path; });
        TempFolder() = test::scratchFolder() + u'/';
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Ann Smith'), "
                          u"('C%', 'Wildcard')"_s);
    }
    // The opener captures this fixture and a previewer may capture a test's local variables, so
    // both are cleared before a later call could reach destroyed objects.
    void TearDown() override
    {
        setDocumentOpener({});
        report::setPreviewer({});
    }
    QStringList opened;
};

// Covers the rule that the start stays before the end: the date just set wins and the other moves
// to one day beside it. It also checks that activating the window resets earlier choices.
TEST_F(DepositListWindowsTest, ListWindowOpensOnRaisedOverAllDatesAndKeepsItsPeriodInOrder)
{
    frmDeposits w;
    w.radUnpaid->setChecked(true);
    w.radBetween->setChecked(true);
    w.radBetween_Click();
    EXPECT_FALSE(w.dtDateStart->isHidden());
    w.dtDateEnd->setDate(QDate(2024, 3, 10));
    w.dtDateStart->setDate(QDate(2024, 3, 12));
    // The start of 12 March passed the end of 10 March, so the end moves to 13 March.
    EXPECT_EQ(w.dtDateEnd->date(), QDate(2024, 3, 13));
    w.dtDateEnd->setDate(QDate(2024, 3, 1));
    // The other direction: an end of 1 March pulls the start back to 29 February, 2024 being a
    // leap year.
    EXPECT_EQ(w.dtDateStart->date(), QDate(2024, 2, 29));
    const DepositListRequest r = w.Request();
    EXPECT_EQ(r.kind, DepositListKind::Outstanding);
    EXPECT_TRUE(r.between);

    w.Form_Activate();
    EXPECT_TRUE(w.radRaised->isChecked());
    EXPECT_TRUE(w.radAll->isChecked());
    EXPECT_TRUE(w.dtDateStart->isHidden());
}

// Accepts without touching the choices, so the raised deposit has to appear under the window's
// opening selection.
TEST_F(DepositListWindowsTest, AcceptWritesThePageWithThePackagesNames)
{
    insertBooking(11, u"A1"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, Raised, DateRaised) VALUES (11, 500, 100, "
                      u"True, #2 March 2024#)"_s);
    modalHook<frmDeposits>() = [](frmDeposits& w) { w.btnAccept_Click(); };
    OpenBookingDepositsList();
    ASSERT_EQ(opened.size(), 1);
    QFile f(TempReportPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The angle brackets require the name to be the whole text of an element, not part of a longer
    // one.
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(u">Ann Smith<"_s));
}

// The contract ended on 1 March, before the pinned 20 March, with 400 of its 1000 paid, which puts
// its deposit on the list.
TEST_F(DepositListWindowsTest, OutOfDateDepositsShowInTheViewerWithoutTheGroupTree)
{
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES (1, 'C1', #1 January 2024#, "
                      u"#1 March 2024#)"_s);
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, AmountPaid) VALUES (1, 1000, 400)"_s);
    std::vector<report::PreviewRequest> shown;
    QStringList texts;
    report::setPreviewer([&](const report::PreviewRequest& r) {
        shown.push_back(r);
        // The texts are taken inside the callback, while the report is at hand; the checks after
        // the call use only this copy.
        texts = r.report->layoutPages().texts();
    });
    OpenOutOfDateContractDeposits();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u"Out Of Date Contract Deposits"_s);
    EXPECT_FALSE(shown[0].displayGroupTree);
    EXPECT_TRUE(texts.contains(u"Ann Smith"_s));
    EXPECT_TRUE(texts.contains(u"400.00"_s));
}

} // namespace
} // namespace qb
