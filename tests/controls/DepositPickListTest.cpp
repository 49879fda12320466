/*
 * Checks which rows frmSelectAgent lists for each kind of record, and what it hands back when a
 * row is accepted. A test prepares tables through ExecuteCompanySql, sets ItemType on a new window
 * and reads lvAgents straight away, without showing the window. The connection, business type,
 * captions and pinned clock are program-wide state, so SetUp replaces them before each test. The
 * unpaid-bookings fixture builds on the deposit one and swaps its bookings for its own.
 */
#include "controls/ListView.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class DepositPickListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        // Pinning today to 10 March 2024 makes the deposits due on 9 March one day overdue. It
        // also fixes the date shown for a deposit that has no due date.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 10)));
        // Bookings 1 and 2 of contract 7, 3 outside contracts, 4 cancelled, 5 of cancelled contract 8.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, ClientCode, Status) VALUES "
                          u"(7, 'Wedding', 'C1', 'D'), (8, 'Fete', 'C1', 'C')"_s);
        // The values are booking number, contract number, status and client code. Contract number
        // 0 means the booking belongs to no contract, and the code C% contains an SQL wildcard on
        // purpose.
        for (const char* values : {"1, 7, 'D', 'C1'", "2, 7, 'D', 'C1'", "3, 0, 'D', 'C%'", "4, 0, 'C', 'C1'",
                                   "5, 8, 'D', 'C1'"})
            ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, Status, ClientCode, "
                              u"ClientDescription, ItemCode) VALUES ("_s +
                              QString::fromLatin1(values) + u", 'Customer', 'TENT')"_s);
        // Booking 1 overdue, 2 paid in full, 3 overpaid and not due, 4 and 5 open, 3 again unraised.
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, DateDue, Raised) VALUES "
                          u"(1, 100, 40, #3/9/2024#, True), (2, 50, 50, #3/9/2024#, True), "
                          u"(3, 10, 15, NULL, True), (4, 10, 0, NULL, True), (5, 10, 0, NULL, True), "
                          u"(3, 99, 0, NULL, False)"_s);
    }

    // Flattens the list to one string per row with cells joined by a bar, so that a whole row can
    // be compared at once. List items count from 1. The first cell is the item's own text, which
    // is why the sub-items run from 1 to one less than the number of column headers.
    static QStringList rows(const frmSelectAgent& list)
    {
        QStringList out;
        for (int i = 1; i <= list.lvAgents->ListItemCount(); ++i) {
            ListItem* item = list.lvAgents->ListItems(i);
            QStringList cells{item->Text()};
            for (int k = 1; k < list.lvAgents->ColumnHeaderCount(); ++k)
                cells << item->SubItems(k);
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(DepositPickListTest, OpenDepositsOfAContractOrOfBookingsOutsideContracts)
{
    frmSelectAgent contract;
    contract.GroupNumber = 7;
    contract.ItemType = u"Deposits"_s;
    // Booking 2 belongs to the same contract but is paid in full, 50 of 50, so one row remains.
    // The last cell is what is still owed: 100 - 40 = 60.
    ASSERT_EQ(rows(contract), QStringList{u"1|C1|Customer|TENT|09/03/2024|100.00|40.00|60.00"_s});
    EXPECT_EQ(contract.lvAgents->ListItems(1)->foreground(3).color(), QColor(255, 0, 0));

    frmSelectAgent loose;
    loose.ItemType = u"Deposits"_s;
    // An overpaid deposit still counts as open, because its balance of 10 - 15 = -5 is not zero.
    // The empty due date appears as the pinned day and is not painted red. Booking 4 drops out as
    // cancelled, booking 5 because it has a contract, and the 99 deposit because it is not raised.
    ASSERT_EQ(rows(loose), QStringList{u"3|C%|Customer|TENT|10/03/2024|10.00|15.00|-5.00"_s});
    EXPECT_NE(loose.lvAgents->ListItems(1)->foreground(3).color(), QColor(255, 0, 0));
}

TEST_F(DepositPickListTest, ContractsWithAnOpenDepositHandBackTheirCustomer)
{
    frmSelectAgent list;
    list.ItemType = u"GroupDeposits"_s;
    // Contract 8 is cancelled, so the 10 owed on its booking 5 does not bring it in. Booking 3 has
    // no contract to show.
    ASSERT_EQ(list.lvAgents->ListItemCount(), 1);
    EXPECT_EQ(list.lvAgents->ListItems(1)->Text(), u"7"_s);
    list.lvAgents->setSelectedItem(list.lvAgents->ListItems(1));
    list.btnAccept_Click();
    EXPECT_EQ(list.Code, u"7"_s);
    // Description receives the contract's client code, not its text 'Wedding'.
    EXPECT_EQ(list.Description, u"C1"_s);
}

TEST_F(DepositPickListTest, LongTermContractDepositsGiveARowPerItem)
{
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode) VALUES (3, 'C%')"_s);
    ExecuteCompanySql(u"INSERT INTO ContractItems (ContractId, ItemCode) VALUES (3, 'A'), (3, 'B')"_s);
    // The first deposit owes 30 and the second owes nothing. One open deposit across items A and B
    // gives two rows; listing the paid one as well would give four.
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, AmountPaid, DateDue, Raised) VALUES "
                      u"(3, 30, 0, #3/20/2024#, True), (3, 30, 30, #3/20/2024#, True)"_s);
    // With no customer records the name column falls back to a fixed text, so the expected rows do
    // not depend on the names in the database.
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    frmSelectAgent list;
    list.ItemType = u"ContractDeposits"_s;
    EXPECT_EQ(rows(list), (QStringList{u"3|C%|Customer Not Found|A|20/03/2024|30.00|0.00|30.00"_s,
                                       u"3|C%|Customer Not Found|B|20/03/2024|30.00|0.00|30.00"_s}));
}

} // namespace

namespace {

class UnpaidBookingsPickListTest : public DepositPickListTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because it opens the connection that the statements
        // below use.
        DepositPickListTest::SetUp();
        ExecuteCompanySql(u"DELETE FROM Bookings"_s);
        // 11 returned, 12 confirmed, 13 a confirmed change-over, 14 on rent, 15 of a long-term contract.
        for (const char* values : {"11, 'A', 'C%', 0, False", "12, 'D', 'CX', 0, False", "13, 'D', 'CX', 0, True",
                                   "14, 'L', 'CX', 0, False", "15, 'A', 'CX', 4, False"})
            ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, Status, ClientCode, ContractId, Changeover, "
                              u"ItemCode, DepartureDate, ItemPrice, ClientDescription, ArrivalDate, ArrivalTime, "
                              u"DepartureTime, CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, "
                              u"GroupNumber) VALUES ("_s +
                              QString::fromLatin1(values) +
                              u", 'TENT', #3/12/2024#, 0, 'Customer', #3/10/2024#, #08:00:00#, #08:00:00#, "
                              u"#3/1/2024#, False, 0, #3/1/2024#, 0)"_s);
        // Used as a pattern, C% would match CX as well. The two different references reveal a
        // lookup that treats the code as a pattern instead of comparing it exactly.
        ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, PaymentReferenceNumber) VALUES "
                          u"('C%', 'REF-1'), ('CX', 'REF-X')"_s);
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    }
};

TEST_F(UnpaidBookingsPickListTest, ReturnedAndConfirmedBookingsWithTheirPaymentReference)
{
    frmSelectAgent list;
    // Booking 13 is left out as a change-over, 14 because it is still on rent, and 15 because it
    // belongs to contract 4.
    list.ItemType = u"UnpaidBookings"_s;
    // A code holding a wildcard takes only its own payment reference.
    EXPECT_EQ(rows(list), (QStringList{u"TENT|11|12/03/2024|C%|Customer Not Found|REF-1"_s,
                                       u"TENT|12|12/03/2024|CX|Customer Not Found|REF-X"_s}));
}

TEST_F(UnpaidBookingsPickListTest, TheChosenSearchColumnIsRememberedWhenTheWindowUnloads)
{
    {
        frmSelectAgent list;
        list.ItemType = u"UnpaidBookings"_s;
        // The inner block matters: the choice is kept when the first window is destroyed, which
        // must happen before the second one is created.
        list.cboSearchBy->setCurrentIndex(5);
    }
    frmSelectAgent again;
    again.ItemType = u"UnpaidBookings"_s;
    EXPECT_EQ(again.cboSearchBy->currentIndex(), 5);
}

TEST_F(DepositPickListTest, TheWaitingListKeepsItsOrderAndHandsBackTheEntry)
{
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    ExecuteCompanySql(u"INSERT INTO WaitingList (Id, CustCode, CreationTimeStamp) VALUES "
                      u"(1, 'B', #3/2/2024#), (2, 'A', #3/5/2024#), (3, 'A', #3/1/2024#)"_s);
    frmSelectAgent list;
    list.ItemType = u"WaitingList"_s;
    ASSERT_EQ(list.lvAgents->ListItemCount(), 3);
    // The order fits customer code first and creation time second: A of 1 March, A of 5 March,
    // then B. Creation time alone would put entry 1 in second place.
    EXPECT_EQ(list.lvAgents->ListItems(1)->SubItems(3), u"3"_s);
    EXPECT_EQ(list.lvAgents->ListItems(2)->SubItems(3), u"2"_s);
    // Without a customer record this list leaves the cell blank, where the other lists show a 'Not
    // Found' text.
    EXPECT_EQ(list.lvAgents->ListItems(1)->SubItems(1), QString());
    list.lvAgents->setSelectedItem(list.lvAgents->ListItems(2));
    list.btnAccept_Click();
    EXPECT_EQ(list.Id, u"2"_s);
}

} // namespace

namespace {

TEST_F(UnpaidBookingsPickListTest, PropertyManagementShowsTheOccupant)
{
    BusinessType() = 32;
    // The captions are rebuilt after the business type changes, in the same order as in SetUp. The
    // expected rows below take their customer word from this new object.
    Captions() = std::make_unique<clsCaptions>();
    ExecuteCompanySql(u"UPDATE Bookings SET Status = 'Q' WHERE BookingNumber = 14"_s);
    ExecuteCompanySql(u"INSERT INTO Persons (Id, IdNumber, FirstName, LastName) VALUES (5, '800101', 'Ann', 'Lee')"_s);
    // The person is linked through the customer, not the booking, so booking 14 gets Ann Lee by
    // way of CX. Customer C% has no default person, and booking 11 therefore shows three empty
    // cells before its reference.
    ExecuteCompanySql(u"UPDATE CustomerDetails SET DefaultPersonId = '5' WHERE CustCode = 'CX'"_s);
    frmSelectAgent list;
    list.ItemType = u"UnpaidBookings"_s;
    // Returned (11) and partly paid (14) are listed, a confirmed booking is not.
    const QStringList shown = rows(list);
    ASSERT_EQ(shown.size(), 2);
    const QString customer = Captions()->CustomerCaption();
    EXPECT_TRUE(shown.contains(u"TENT|11|C%|"_s + customer + u" Not Found||||REF-1"_s)) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.contains(u"TENT|14|CX|"_s + customer + u" Not Found|800101|Ann|Lee|REF-X"_s))
        << shown.join(u'\n').toStdString();
}

} // namespace
