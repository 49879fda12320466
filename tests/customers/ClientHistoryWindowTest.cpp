/*
 * Tests the window that lists a customer's other bookings and hands back the one chosen. A test
 * sets the current booking number, which is left out of the list, and the client code, which fills
 * in the description; Form_Activate then fills the list. Accept makes GetBookingNumber return the
 * selected booking, while Cancel leaves it at 0. Connection, business type and captions are global
 * and must be set before a window is built.
 */
#include "customers/windows/frmClientHistory.h"

#include "controls/ListView.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "controls/TextBox.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/WindowChecks.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ClientHistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        // Each row covers one matching rule. In a LIKE pattern the underscore of A_1 would also
        // match AB1, so booking 14 has to stay out. 'lad1' must find item LAD1 despite its case,
        // and 'GONE' has no item. The doubled quote stores the code O'K. Number 70000 does not fit
        // in 16 bits.
        const char* const statements[] = {
            "DELETE FROM CustomerMaster",
            "INSERT INTO CustomerMaster (Number, Description) VALUES ('A_1', 'Underscore Hire')",
            "INSERT INTO CustomerMaster (Number, Description) VALUES ('O''K', '')",
            "DELETE FROM Item",
            "INSERT INTO Item (Code, Description) VALUES ('LAD1', 'Ladder')",
            "DELETE FROM Bookings",
            "INSERT INTO Bookings (BookingNumber, ClientCode, ItemCode, ChargeSaturday, ArrivalDate, DepartureDate) "
            "VALUES (70000, 'A_1', 'lad1', True, #3/1/2024#, #3/5/2024#)",
            "INSERT INTO Bookings (BookingNumber, ClientCode, ItemCode, ArrivalDate, DepartureDate) "
            "VALUES (12, 'A_1', 'LAD1', #2/1/2024#, #2/2/2024#)",
            "INSERT INTO Bookings (BookingNumber, ClientCode, ItemCode) VALUES (13, 'A_1', 'GONE')",
            "INSERT INTO Bookings (BookingNumber, ClientCode, ItemCode) VALUES (14, 'AB1', 'LAD1')",
            "INSERT INTO Bookings (BookingNumber, ClientCode, ItemCode) VALUES (15, 'O''K', 'LAD1')",
        };
        for (const char* sql : statements)
            ExecuteCompanySql(QString::fromUtf8(sql));
    }

    // List items and sub-items count from 1. The rows are sorted as text, so the comparison does
    // not depend on the order in the window.
    static QStringList rows(const frmClientHistory& w)
    {
        QStringList out;
        for (int i = 1; i <= w.lvCustomerView->ListItemCount(); ++i) {
            const ListItem* row = w.lvCustomerView->ListItems(i);
            out << row->Text() + u'|' + row->SubItems(1) + u'|' + row->SubItems(2) + u'|' + row->SubItems(3);
        }
        out.sort();
        return out;
    }
};

TEST_F(ClientHistoryWindowTest, ListsTheCustomersOtherBookingsAndHandsBackTheOneChosen)
{
    frmClientHistory w;
    EXPECT_EQ(w.windowTitle(), u"Customer History"_s);
    EXPECT_EQ(w.lblCustCodeH->text(), u"Customer Code"_s);
    EXPECT_EQ(w.lvCustomerView->ColumnHeaderText(1), u"Hir Num"_s);
    EXPECT_EQ(w.lvCustomerView->ColumnHeaderText(4), u"Payment Type"_s);
    EXPECT_EQ(w.lvCustomerView->ColumnHeaderWidth(4), 2025.0f);

    // No booking has number 0, so nothing is left out and both 12 and 70000 appear. Date literals
    // are month first, the list day first: #3/1/2024# shows as 01/03/2024.
    w.SetCurrentBookingNum(0);
    w.SetClientCode(u"A_1"_s);
    EXPECT_EQ(w.txtCustCode->text(), u"A_1"_s);
    EXPECT_EQ(w.txtCustDesc->text(), u"Underscore Hire"_s);
    w.Form_Activate();
    // Neither the booking whose item is gone nor the customer AB1's are listed.
    EXPECT_EQ(rows(w), (QStringList{u"12|01/02/2024|02/02/2024|False"_s, u"70000|01/03/2024|05/03/2024|True"_s}));
    EXPECT_TRUE(w.btnAccept->isEnabled());
    ASSERT_NE(w.lvCustomerView->SelectedItem(), nullptr);
    EXPECT_EQ(w.lvCustomerView->SelectedItem()->Index(), 1);

    // Activating again replaces the rows instead of adding to them: without booking 12 only 70000
    // remains, already selected for Accept.
    w.SetCurrentBookingNum(12);
    w.Form_Activate();
    ASSERT_EQ(w.lvCustomerView->ListItemCount(), 1);
    w.btnAccept_Click();
    EXPECT_EQ(w.GetBookingNumber(), 70000);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ClientHistoryWindowTest, ACustomerWithoutOtherBookingsOffersNothingToAccept)
{
    frmClientHistory w;
    // Booking 15 is this customer's only one, so leaving it out empties the list and disables
    // Accept.
    w.SetCurrentBookingNum(15);
    w.SetClientCode(u"O'K"_s);
    EXPECT_EQ(w.txtCustDesc->text(), u"Customer not found"_s);   // a customer without a name
    w.Form_Activate();
    EXPECT_EQ(w.lvCustomerView->ListItemCount(), 0);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.btnCancel_Click();
    EXPECT_EQ(w.GetBookingNumber(), 0);

    w.SetCurrentBookingNum(0);
    w.Form_Activate();
    // A booking without dates is still listed, with both date columns blank.
    EXPECT_EQ(rows(w), QStringList{u"15|||False"_s});
    w.btnCancel_Click();
    EXPECT_EQ(w.GetBookingNumber(), 0);

    // A code with no customer row gives a different text from a customer whose name is empty.
    w.SetClientCode(u"NOBODY"_s);
    EXPECT_EQ(w.txtCustDesc->text(), u"Details not found"_s);
    w.SetClientDesc(QString());
    EXPECT_EQ(w.txtCustDesc->text(), u"Customer not found"_s);
}

TEST_F(ClientHistoryWindowTest, SelfStorageHeadsTheLastColumnWithTheItemWordAndTheWindowOpensWhole)
{
    BusinessType() = 4;
    // Captions are rebuilt after the business type changes and before the window is created,
    // because the heading is checked without any activation.
    Captions() = std::make_unique<clsCaptions>();
    frmClientHistory w;
    EXPECT_EQ(w.lvCustomerView->ColumnHeaderText(4), Captions()->ItemCaption());
    w.SetClientCode(u"A_1"_s);
    test::checkFirstSize(w, u"frmClientHistory"_s);
}

} // namespace
} // namespace qb
