// The hire contract window's Update and delivery note on a stored, returned contract.
#include "contracts/windows/frmGroups.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/drDeliveryNote.h"
#include "controls/TextBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelTax.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Contract 8 of the user's branch, returned: a trailer line 101 at 300 sub-hired from MNT01 and
// the container line 103.
class ContractInvoicingWindowTest : public test::BookingFixture {
protected:
    // The base fixture comes first because the statements after it need its company tables and
    // current user. The clock is pinned to 20 March 2024, ten days past the contract's end, so no
    // result depends on the day of the run.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        PastelTax() = std::make_unique<clsPastelTax>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Paarl', 'Boland')"_s);
        // Branch 5 has to agree in four places: the Branch row, this in-memory table, the stored
        // user and the CurrentUser object.
        BranchTable() = {AllBranchesEntry(), BranchEntry{5, u"Paarl"_s, u"Boland"_s}};
        ExecuteCompanySql(u"UPDATE Users SET BranchID = 5, Profile = 0 WHERE UserId = 7"_s);
        CurrentUser()->setBranchID(5);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00001', 7, True)"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET InvoiceAdjective = 'INV', NextSuppInvNum = 'SUP0001'"_s);
        // The statement above writes straight to the table, so the settings object is refreshed
        // before a window uses the invoice prefix and the supplier number.
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Customer')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRL1', 'Box trailer', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('ZGR00001', 'Deposit Container', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('TRL1', 'Trailer', "
                          u"False, 0, 1)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, Status, DateStart, DateEnd, ClientCode, "
                          u"ClientDescription, BranchID, ContractID, OrderNum, Issued, BookingContainer) VALUES (8, "
                          u"'Vol 8', 'A', #1 March 2024#, #10 March 2024#, 'C1', 'Customer', 5, 8, 'PO1', 'Deliver', "
                          u"103)"_s);
        insertBooking(101, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"10 March 2024"_s, 8);
        insertBooking(103, u"ZGR00001"_s, u"A"_s, u"1 March 2024"_s, u"10 March 2024"_s, 8);
        // SubhireNum 9 ties the trailer to the Subhires row inserted next. That row starts with
        // Invoiced False and an empty InvoiceNum, the state the first test expects to see changed.
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 300, QtyTotal = 1, SubhireNum = 9, Issued = 'Deliver', "
                          u"Weight = 1.5 WHERE BookingNumber = 101"_s);
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, DateStart, DateEnd, DurationCharged, "
                          u"ChargeRainDay, BuyPerHour, BuyPerDayExcl, BuyTaxCode, Invoiced, InvoiceNum) VALUES (9, "
                          u"'MNT01', 8, #1 March 2024#, #10 March 2024#, 10, True, False, 20, 0, False, '')"_s);
    }
    // Printers, parameters, tax object and clock are shared by the whole process, so each is put
    // back for the next test.
    void TearDown() override
    {
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
        POSParameter().reset();
        PastelTax().reset();
        clock::unpin();
    }
    // GroupNumber is set before Form_Load so that the load has a contract to read. The window is
    // not shown.
    static std::unique_ptr<frmGroups> opened()
    {
        auto w = std::make_unique<frmGroups>();
        w->GroupNumber = 8;
        w->Form_Load();
        return w;
    }
};

// Answering No leaves no row of type 14, yet the type 7 row is written and the sub-hire is marked
// with SUP0001. Answering Yes on the second click adds the type 14 row without a second type 7
// row. Each answer is scripted before the click that asks for it.
TEST_F(ContractInvoicingWindowTest, NoRaisesTheDebitNoteOnceAndYesInvoices)
{
    auto w = opened();
    test::prompts().expectMsgBox(u"Update Contract invoice ?"_s).answer(ui::vbNo);
    w->btnUpdate_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7 AND PaymentType = 8"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires WHERE Invoiced = True AND InvoiceNum = 'SUP0001'"_s), 1);

    test::prompts().expectMsgBox(u"Update Contract invoice ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Contract invoice update completed successfully."_s);
    w->btnUpdate_Click();
    // The expected number is the INV prefix from SetUp followed by 8 padded to six digits.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 14 AND PaymentType = 5 AND "
                    u"DocumentNum = 'INV000008'"_s),
              1);
    // No PaymentType filter here, unlike the first count, so a repeated type 7 row would show
    // whatever its payment type.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7"_s), 1);
    EXPECT_EQ(w->txtInvoiceNumber->text(), u"INV000008"_s);
    // isHidden looks at the button's own state; isVisible would also be false just because the
    // window is not on screen.
    EXPECT_TRUE(w->btnUpdate->isHidden());
    // An invoiced contract: Update does nothing.
    w->btnUpdate_Click();
}

// Four lines decide the result: 101 and 102 are delivered goods, 103 is the delivered container
// and 104 is collected. Only the first two may reach the note.
TEST_F(ContractInvoicingWindowTest, TheDeliveryNoteOfTheDeliveredLines)
{
    insertBooking(102, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"10 March 2024"_s, 8);
    insertBooking(104, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"10 March 2024"_s, 8);
    ExecuteCompanySql(u"UPDATE Bookings SET Issued = 'Deliver', Weight = 2 WHERE BookingNumber = 102"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Issued = 'Collect', Weight = 7 WHERE BookingNumber = 104"_s);
    // The container is set to Deliver on purpose, so that its absence from the count comes from
    // being the container and not from its Issued value.
    ExecuteCompanySql(u"UPDATE Bookings SET Issued = 'Deliver' WHERE BookingNumber = 103"_s);
    clsGroupReservation g;
    g.setNumber(8);
    drDeliveryNote note;
    EXPECT_EQ(note.layout().missingNames(note.SectionNames(), note.ObjectNames()), QStringList());
    EXPECT_EQ(note.FillNote(g), 2);
    EXPECT_EQ(note.Sections(u"ReportFooter"_s).Controls(u"lblWeight"_s).text, u"3.50"_s);
    const QString text = note.layoutPages().texts().join(u'\n');
    for (const char* expected : {"Delivery Note", "Box trailer", "C1 - Customer"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();

    // With no WHERE, every booking becomes Collect while the contract's own Issued stays Deliver,
    // so the refusal follows from the lines. The window is opened afterwards to load the changed
    // rows.
    ExecuteCompanySql(u"UPDATE Bookings SET Issued = 'Collect'"_s);
    auto w = opened();
    test::prompts().expectMsgBox(u"No Items present for Delivery"_s);
    w->btnDeliveryNote_Click();
}

} // namespace
} // namespace qb
