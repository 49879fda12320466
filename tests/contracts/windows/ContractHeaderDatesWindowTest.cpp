// The hire contract window's own writes to its date pickers: they run the date steps that every
// change runs, not those that are the user's alone; loading a contract changes nothing.

#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QDateEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

constexpr std::int32_t Branch = 5;

// Contract 8 of the user's branch, 1 to 9 March 2024.
class ContractHeaderDatesWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 12), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        BranchTable() = {AllBranchesEntry(), BranchEntry{Branch, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(Branch);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) "
                          u"VALUES ('C1', 'Customer', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('TRL1', 'Box trailer', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, OrderNum, Issued, SiteNumber, IncrementDate) "
                          u"VALUES (8, 'Vol 8', 'P', #1 March 2024#, #9 March 2024#, 'C1', 'Customer', 5, 8, 'PO1', "
                          u"'Deliver', 'S1', #9 March 2024#)"_s);
    }
    void TearDown() override
    {
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }
    static std::unique_ptr<frmGroups> opened()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 8;
        w->Form_Load();
        w->btnEdit_Click(true);
        // The window's date steps run once the writing code is done.
        QCoreApplication::processEvents();
        return w;
    }
    static QDate storedStart()
    {
        clsGroupReservation stored;
        stored.setNumber(8);
        return stored.dateStart().date();
    }
};

TEST_F(ContractHeaderDatesWindowTest, LoadingAContractWithALineOnRentChangesAndAsksNothing)
{
    insertBooking(101, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    auto w = opened();
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 1));
    EXPECT_EQ(w->dpEndDate->date(), QDate(2024, 3, 9));
    EXPECT_EQ(storedStart(), QDate(2024, 3, 1));
    EXPECT_EQ(test::prompts().pending(), 0U);
}

TEST_F(ContractHeaderDatesWindowTest, AStartDateTheWindowWritesRepricesWithoutTheUsersOnRentRefusal)
{
    insertBooking(101, u"TRL1"_s, u"L"_s, u"1 March 2024"_s, u"9 March 2024"_s, 8);
    auto w = opened();
    // Written by the window, the move is no user's: no on-rent refusal, but the repricing of
    // every change, which stores it.
    w->dpStartDate->setDate(QDate(2024, 3, 4));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 4));
    EXPECT_EQ(storedStart(), QDate(2024, 3, 4));
    EXPECT_EQ(w->txtIncrementDate->text(), QDate(2024, 3, 9).toString(regional().shortDateFormat));

    // The same move by the user is refused and put back.
    w->dpStartDate->setDate(QDate(2024, 3, 6));
    test::prompts().expectMsgBox(u"Date NOT Changed! Item on Rent. To Make Changes to the Date the Item Can Not be On Rent."_s);
    w->dpStartDate_Change(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->dpStartDate->date(), QDate(2024, 3, 4));
    EXPECT_EQ(storedStart(), QDate(2024, 3, 4));
}

TEST_F(ContractHeaderDatesWindowTest, AnEndDateTheWindowWritesBeforeTheStartIsCorrectedWithoutAMessage)
{
    auto w = opened();
    w->dpEndDate->setDate(QDate(2024, 2, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->dpEndDate->date(), QDate(2024, 3, 1));
    EXPECT_EQ(w->txtIncrementDate->text(), QDate(2024, 3, 1).toString(regional().shortDateFormat));
    EXPECT_EQ(test::prompts().pending(), 0U);

    // The user's own entry says so.
    w->dpEndDate->setDate(QDate(2024, 2, 25));
    test::prompts().expectMsgBox(
        u"Date NOT Changed! Date Before Start Date. Change Start Date Before Changing End Date."_s);
    w->dpEndDate_Change(true);
    EXPECT_EQ(w->dpEndDate->date(), QDate(2024, 3, 1));
}

} // namespace
} // namespace qb
