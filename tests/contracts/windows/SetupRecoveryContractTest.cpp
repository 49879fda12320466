/*
 * Checks the window that sets the start, end and number of months of a recovery contract, and the
 * RecoveryContracts row it stores. The fixture pins the clock and stores a hire contract with one
 * line; open builds the window for it and row reads the stored result back as one string. The
 * start date, the end date and the months box depend on each other, so the tests change one and
 * read the others before Accept. The last test goes through OpenSetupRecoveryContract, which shows
 * the window and returns the chosen start date.
 */
#include "contracts/windows/frmSetupRecoveryContract.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

// GoogleTest finds PrintTo through the argument's namespace, so it has to stand in the one QString
// lives in, which these macros open if Qt was built with one. Failed comparisons then print
// readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Hire contract 5 (identifier 900) from 15 February 2024 with one line; today is 10 June 2024.
class SetupRecoveryContractTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The proposed end date depends on today, so the expected 30 June holds only with a fixed
        // clock.
        clock::pin(DateTime::fromDate(QDate(2024, 6, 10), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Description, ClientCode, DateStart, DateEnd, Status) "
                          u"VALUES (5, 900, 'Recovery', 'C1', #15 February 2024#, #15 March 2024#, 'P')"_s);
        insertBooking(20, u"EX1"_s, u"P"_s, u"15 February 2024"_s, u"15 March 2024"_s, 5);
    }
    void TearDown() override { clock::unpin(); }

    // Gives the window the customer and contract without showing it; the boxes can be read
    // straight after.
    static std::unique_ptr<frmSetupRecoveryContract> open(bool readOnly = false)
    {
        auto f = std::make_unique<frmSetupRecoveryContract>();
        f->setGroupNumber(5);
        f->setCustomerCode(u"C1"_s);
        f->setCustomerDesc(u"Customer"_s);
        f->setReadOnly(readOnly);
        return f;
    }
    // Gives total months, completed months, start and end, or empty text without a row. The row is
    // found by the contract identifier 900, not by the group number 5.
    static QString row()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM RecoveryContracts WHERE ContractNumber = 900"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QString out;
        if (!rs->eof())
            out = rs->value(u"TotalMonths"_s).toString() + u" "_s + rs->value(u"MonthsCompleted"_s).toString() +
                u" "_s + rs->value(u"DateStart"_s).toDate().date().toString(Qt::ISODate) + u" "_s +
                rs->value(u"DateEnd"_s).toDate().date().toString(Qt::ISODate);
        rs->close();
        return out;
    }
};

TEST_F(SetupRecoveryContractTest, WithoutARowItOpensOnTheContractsMonthAndAcceptAddsOne)
{
    auto f = open();
    EXPECT_EQ(f->lblCustomerCode->text(), u"C1"_s);
    // The contract's 15 February becomes the first of that month, and today's 10 June becomes the
    // end of June. February to June, both counted, makes 5 months.
    EXPECT_EQ(f->dpDateStart->date(), QDate(2024, 2, 1));
    EXPECT_EQ(f->dpDateEnd->date(), QDate(2024, 6, 30));
    EXPECT_EQ(f->txtMonthsDuration->text(), u"5"_s);
    EXPECT_EQ(f->lblProgMonths->text(), u"0 of 0 Months Completed"_s);
    ASSERT_EQ(f->lvContractItems->ColumnHeaderCount(), 6);
    EXPECT_EQ(f->lvContractItems->ColumnHeaderText(5), u"Total Cost Left"_s);
    EXPECT_EQ(f->lvContractItems->ListItemCount(), 0);

    // A day picked inside a month snaps to the first, and six months from 1 March end on 31
    // August.
    f->dpDateStart->setDate(QDate(2024, 3, 20));
    EXPECT_EQ(f->dpDateStart->date(), QDate(2024, 3, 1));
    f->txtMonthsDuration->setText(u"6"_s);
    EXPECT_EQ(f->dpDateEnd->date(), QDate(2024, 8, 31));
    f->btnAccept_Click();
    EXPECT_EQ(row(), u"6 0 2024-03-01 2024-08-31"_s);
    EXPECT_EQ(f->dateStart(), DateTime::fromDate(QDate(2024, 3, 1)));
    // The copy's dates and lines follow the start month; nothing of it is saved.
    clsGroupReservation& c = f->Contract();
    // The copy ends with its start month, 31 March, and not with the recovery period in August.
    EXPECT_EQ(c.dateEnd(), DateTime::fromDate(QDate(2024, 3, 31)));
    EXPECT_EQ(c.Reservations().Item(1)->DepartureDate(), DateTime::fromDate(QDate(2024, 3, 31)));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Groups WHERE DateStart = #15 February 2024#"_s), 1);
}

TEST_F(SetupRecoveryContractTest, AStoredRowShowsItsProgressAndKeepsItsCompletedMonths)
{
    ExecuteCompanySql(u"INSERT INTO RecoveryContracts (ContractNumber, TotalMonths, MonthsCompleted, DateStart, DateEnd) "
                      u"VALUES (900, 12, 5, #1 January 2024#, #31 December 2024#)"_s);
    auto f = open();
    EXPECT_EQ(f->lblProgMonths->text(), u"5 of 12 Months Completed"_s);
    EXPECT_EQ(f->progMonths->maximum(), 12);
    EXPECT_EQ(f->progMonths->value(), 5);
    EXPECT_EQ(f->dpDateStart->date(), QDate(2024, 1, 1));
    EXPECT_EQ(f->dpDateEnd->date(), QDate(2024, 12, 31));
    EXPECT_EQ(f->txtMonthsDuration->text(), u"12"_s);
    // Ten months from 1 January end on 31 October; the 5 completed months must survive the change.
    f->txtMonthsDuration->setText(u"10"_s);
    f->btnAccept_Click();
    EXPECT_EQ(row(), u"10 5 2024-01-01 2024-10-31"_s);

    ExecuteCompanySql(u"UPDATE RecoveryContracts SET MonthsCompleted = 14"_s);
    f = open();
    EXPECT_EQ(f->progMonths->value(), f->progMonths->maximum());  // more than the total: a full bar
    // With Null completed months the stored period is set aside: the dates come from the contract
    // again, as if there were no row, and Accept writes them over the old ones.
    ExecuteCompanySql(u"UPDATE RecoveryContracts SET MonthsCompleted = Null"_s);
    f = open();
    EXPECT_EQ(f->lblProgMonths->text(), u"0 of 0 Months Completed"_s);
    // A Qt progress bar whose minimum and maximum are both 0 shows a busy indicator, so an empty
    // contract needs a maximum of 1.
    EXPECT_EQ(f->progMonths->maximum(), 1);
    EXPECT_EQ(f->dpDateStart->date(), QDate(2024, 2, 1));
    f->btnAccept_Click();
    EXPECT_EQ(row(), u"5 0 2024-02-01 2024-06-30"_s);
}

TEST_F(SetupRecoveryContractTest, AMonthsValueThatIsNoWholeNumberIsRefusedAtAccept)
{
    auto f = open();
    // Without show, isVisible would be false from the start and could not tell that Accept kept
    // the window open.
    f->show();
    // Letters, nothing and a fraction are refused, and so is 99999, a whole number that is too
    // large. Each value costs one message at Accept, not while typing.
    for (const QString& bad : {u"abc"_s, u""_s, u"2.5"_s, u"99999"_s}) {
        f->txtMonthsDuration->setText(bad);
        test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle(u"Invalid Input"_s);
        f->btnAccept_Click();
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_EQ(row(), QString());
    f->txtMonthsDuration->setText(u"-2"_s);
    EXPECT_EQ(f->txtMonthsDuration->text(), u"5"_s);  // the dates stand; the box shows their count
}

TEST_F(SetupRecoveryContractTest, ReadOnlyOffersNothingToEdit)
{
    auto f = open(true);
    // The window is never shown, so isVisible would be false for a visible button too; isVisibleTo
    // asks only whether the button itself is hidden.
    EXPECT_FALSE(f->btnAccept->isVisibleTo(f.get()));
    EXPECT_FALSE(f->dpDateStart->isEnabled());
    EXPECT_FALSE(f->txtMonthsDuration->isEnabled());
    EXPECT_FALSE(f->Frame1->isEnabled());

    modalHook<frmSetupRecoveryContract>() = [](frmSetupRecoveryContract& w) {
        EXPECT_TRUE(w.btnAccept->isVisibleTo(&w));
        w.dpDateStart->setDate(QDate(2024, 4, 9));
        w.btnAccept_Click();
    };
    // The 9 April picked in the hook comes back as the first of its month.
    EXPECT_EQ(OpenSetupRecoveryContract(nullptr, 5, u"C1"_s, u"Customer"_s, false), DateTime::fromDate(QDate(2024, 4, 1)));
}

} // namespace
} // namespace qb
