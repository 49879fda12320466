/*
 * Updates a group contract with a given number of bookings and checks how the result window lists
 * the outcome, first with one row and then with enough rows to need scrolling. showResult does the
 * whole run: it inserts the bookings, lets clsGroupUpdate process group 77, then loads and fills
 * the window. The tests afterwards read the labels and the scroll bar directly.
 */
#include "accounting/windows/frmGroupUpdateErrors.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsGroupUpdate.h"
#include "core/AccountingWorkstation.h"
#include "platform/system/Regional.h"
#include "support/WindowChecks.h"

#include <QLabel>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract 77 of customer C1 with `lines` bookings of 100.00, invoiced by the own ledger.
class GroupUpdateResultsWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // A fixed time after the group's end on 5 March keeps the outcome independent of the day
        // the tests run.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        TPInterfaceType() = 0;
        ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', NextCustInvNum = 'IN000001'"_s);
        // The row was changed by SQL, so the Parameters object has to read it again to know the
        // new invoice settings.
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('I001', 'Item')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('I001', 'Hire', "_s
                          u"False, 0, 1)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('C1', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        // Number 77 ties the parts together: showResult gives it to each booking and to m_group.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "_s
                          u"ApplyServiceCharge) VALUES (77, 'Site', 'A', #1 March 2024#, #5 March 2024#, 'C1', False)"_s);
    }
    // Without this the pinned time would carry over into later tests.
    void TearDown() override { clock::unpin(); }

    void showResult(int lines)
    {
        // Counts from 1, so the bookings are 771 upwards: one line gives 771, thirty give 771 to
        // 800. They must exist before Update runs.
        for (int i = 1; i <= lines; ++i) {
            insertBooking(770 + i, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"5 March 2024"_s, 77);
            ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber = "_s + SqlNumber(770 + i));
        }
        m_group.setNumber(77);
        m_result.Update(m_group);
        m_window.Form_Load();
        // Fill needs the finished result and comes after Form_Load.
        m_window.Fill(m_result);
    }

    clsGroupReservation m_group;
    clsGroupUpdate m_result;
    frmGroupUpdateErrors m_window;
};

TEST_F(GroupUpdateResultsWindowTest, OneLineShowsTheDesignedRowWithoutAScrollBar)
{
    showResult(1);
    EXPECT_EQ(m_window.windowTitle(), u"Group Update Result"_s);
    // If the text differs, the group's own error message is printed with the failure.
    EXPECT_EQ(m_window.lblGroupInvoiceMessage->text(), u"Successfully updated."_s) << m_result.GroupInvoiceErrorMessage().toStdString();
    ASSERT_EQ(m_window.lblGroupReservationBookingNumber.size(), 1u);
    EXPECT_EQ(m_window.lblGroupReservationBookingNumber[0]->text(), u"771"_s);
    EXPECT_EQ(m_window.lblGroupReservationBookingNumber[0]->y(), 0);
    EXPECT_EQ(m_window.lblGroupReservationInvoiceMessage[0]->text(), u"Successfully updated."_s);
    test::checkFirstSize(m_window, u"frmGroupUpdateErrors"_s);
    EXPECT_FALSE(m_window.vsSroll->isVisible());
}

TEST_F(GroupUpdateResultsWindowTest, ManyLinesScrollToTheLastRow)
{
    showResult(30);
    ASSERT_EQ(m_window.lblGroupReservationInvoiceMessage.size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(m_window.lblGroupReservationInvoiceMessage[i]->text(), u"Successfully updated."_s);
        // Rows keep the order of the booking numbers: row 0 shows 771 and row 29 shows 800.
        EXPECT_EQ(m_window.lblGroupReservationBookingNumber[i]->text(), QString::number(771 + static_cast<int>(i)));
    }
    // The rows panel reaches below the viewport by design: it scrolls.
    m_window.show();
    // isVisible is true only when the parent window is shown as well, hence the show() before it.
    ASSERT_TRUE(m_window.vsSroll->isVisible());
    m_window.vsSroll->setValue(m_window.vsSroll->maximum());
    const QLabel* last = m_window.lblGroupReservationBookingNumber.back();
    // Converts the lower edge of the last label into picScroll coordinates, which take the current
    // scroll offset into account.
    const QPoint bottom = last->mapTo(m_window.picScroll, QPoint(0, last->height()));
    // At the maximum the last row ends exactly on the lower edge of the viewport: not cut off, and
    // with no gap below it.
    EXPECT_EQ(bottom.y(), m_window.picScroll->height());
    test::saveScreenshot(m_window, u"frmGroupUpdateErrors-30-end"_s);
}

} // namespace
} // namespace qb
