// A hire contract's detail view, its return note and an off-hire day status as the counter uses
// them: a status is added from the chart's Edit menu; the contract's invoice history and plant
// are read in the detail view; the returned trailer goes on a new return note shown on screen.
// The hire contract window offers no buttons for the detail view and the return note yet, so
// those two windows are opened on the seeded contract as that window would open them.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmGroupDetailView.h"
#include "contracts/windows/frmReturnNote.h"
#include "controls/ModalHook.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// A contract with its trailer back (main quantity 0) and one invoice: no built window makes
// contract lines or contract invoices yet.
void seedContract()
{
    // The contract starts six days ago and ends today, so its dates move with the clock. SqlDate
    // gives literals that go into the statements below without quotes.
    const QString from = SqlDate(DateTime::fromDate(clock::today().addDays(-6)));
    const QString to = SqlDate(DateTime::fromDate(clock::today()));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, IsCorporateCustomer) "
                                     "VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', True)"));
    // Number 1 is the key the rest hangs on: the booking's GroupNumber, the invoice's GroupNum and
    // the load in seededContract all use it.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID, SiteDescription) VALUES (1, 'Kaya site', "
                                     "'L', ") +
                      from + QStringLiteral(", ") + to + QStringLiteral(", 'KAYA01', 'Kaya Builders', 0, 1, 'Main gate')"));
    // The amounts agree with each other: 6 charged at 250 each make the item price of 1500.
    // QtyTotal 1 with QtyMain 0 marks the trailer as back, and ReturnNoteNumber 0 means it is on
    // no return note yet.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, "
                                     "ClientCode, ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, "
                                     "DepartureTime, CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, "
                                     "GroupNumber, QtyTotal, QtyMain, ReturnNoteNumber, TaxCode) VALUES (1, 'TRL1', 1500, "
                                     "250, 'A', 'KAYA01', 'Kaya Builders', ") +
                      from + QStringLiteral(", #08:00:00#, ") + to + QStringLiteral(", #17:00:00#, ") + from +
                      QStringLiteral(", False, 6, ") + from + QStringLiteral(", 1, 1, 0, 0, 1)"));
    // The invoice amount is 1725, not the line's 1500, so the detail view's row can be told to
    // come from this record.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (DocumentNum, InvoiceNum, BookingNum, TransactionType, "
                                     "CreationTimeStamp, PaymentDate, Price1, GroupNum, PaymentType, ShiftNumber) VALUES "
                                     "('INV000001', 'INV000001', 0, 14, ") +
                      to + QStringLiteral(", ") + to + QStringLiteral(", 1725, 1, 1, 'SFT00001')"));
    // The counter is put at a known value, because the return note steps expect exact numbers: the
    // new note is 1 and the counter stands at 2 afterwards.
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextReturnNote = 0"));
}

std::shared_ptr<clsGroupReservation> seededContract()
{
    // Each call loads a new object from the database, so the detail view and the return note do
    // not share one, and the second sees only what is stored. seedContract must have run before.
    auto group = std::make_shared<clsGroupReservation>();
    group->LoadFromId(1);
    return group;
}

TEST(Journeys, ContractDetailViewReturnNoteOffHireStatusAndHoliday)
{
    // Most windows here are reached by menus and buttons. The detail view and the return note are
    // opened by the steps themselves, and the steps queued right after those serve the windows
    // while they are open.
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-detail-view"));

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("off-hire statuses"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Off-Hire Day Statuses")});
    });
    j.when(QStringLiteral("frmSetupOHDStatus"), QStringLiteral("status list"), [&](QWidget& w) {
        // The whole list is compared, not just searched, so the journey relies on exactly one
        // status being there at the start. A row's columns are joined with " | ".
        EXPECT_EQ(j.rowsShown(w), QStringList{QStringLiteral("1 | Auto Off-Hire Not Used")});
        j.screenshot(w, QStringLiteral("seeded status"));
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddOHDStatus"), QStringLiteral("new status"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Status")), QStringLiteral("Site closed"));
        j.screenshot(w, QStringLiteral("typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupOHDStatus"), QStringLiteral("status added"), [&](QWidget& w) {
        // The new status is expected to take the next number, 2, and to be listed after the one
        // already there.
        EXPECT_EQ(j.rowsShown(w), (QStringList{QStringLiteral("1 | Auto Off-Hire Not Used"),
                                               QStringLiteral("2 | Site closed")}));
        j.screenshot(w, QStringLiteral("added"));
        j.click(w, QStringLiteral("Close"));
    });
    // A public holiday, from the hire settings' "Setup Holidays".
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("hire settings for the holidays"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Company Hire Contract")});
    });
    j.when(QStringLiteral("frmSetupCompanyHire"), QStringLiteral("hire settings"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Setup Holidays"));
    });
    j.when(QStringLiteral("frmSetupPublicHoliday"), QStringLiteral("holiday list"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddPublicHoliday"), QStringLiteral("new holiday"), [&](QWidget& w) {
        // Only the description is typed; the other values stay as the window offers them.
        j.typeInto(j.boxBeside(w, QStringLiteral("Description")), QStringLiteral("Heritage Day"));
        j.screenshot(w, QStringLiteral("holiday typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupPublicHoliday"), QStringLiteral("holiday added"), [&](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w).join(u'\n').contains(QStringLiteral("Heritage Day"))) << j.rowsShown(w).join(u'\n').toStdString();
        // The list shows the holiday, and this query makes sure that it was also stored, exactly
        // once.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM PublicHolidays WHERE Description = 'Heritage Day'"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("holiday listed"));
        j.click(w, QStringLiteral("Close"));
    });
    // The hire settings stayed open beneath the holiday list and come back when it closes, so they
    // need a step of their own to get back to the chart.
    j.when(QStringLiteral("frmSetupCompanyHire"), QStringLiteral("hire settings after the holidays"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("contract detail view"), [&](QWidget&) {
        // The records are made just before the first window that needs them, so the earlier steps
        // run without this contract on the chart.
        seedContract();
        ShowGroupDetailView(seededContract(), QStringLiteral("Invoice"), 1, 1);
    });
    j.when(QStringLiteral("frmGroupDetailView"), QStringLiteral("invoice history"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w);
        // This is an ASSERT because the next lines read rows[0], which an empty list does not
        // have.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0].contains(QStringLiteral("INV000001"))) << rows[0].toStdString();
        // Only the end of the row is compared: the seeded 1725 must appear as 1725.00 in the last
        // column, after the kind of document.
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("Invoice | 1725.00"))) << rows[0].toStdString();
        j.screenshot(w, QStringLiteral("invoices"));
        j.click(w, QStringLiteral("Rain Days/Off-Hire Days"));
        // No rain or off-hire days were seeded, so the list must empty when the view is switched;
        // a row left here would be the invoice from before.
        EXPECT_TRUE(j.rowsShown(w).isEmpty());
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("return note"), [&](QWidget&) {
        frmReturnNote window;
        // The contract and printer are handed over before the window is shown. Screen Print brings
        // the note up in the viewer, which a later step waits for.
        window.GroupToReturnNote = seededContract();
        window.PrinterName = QStringLiteral("Screen Print");
        // This call returns only when the window has closed, so the two steps queued below run
        // inside it. The checks after it therefore see the finished result, and the window object
        // lives long enough on the stack.
        showModal(window);
        EXPECT_FALSE(window.CancelTrans);
        // The contract's only line went from return note 0 to 1 in the object the window was
        // given; the last step checks the same number in the database.
        EXPECT_EQ(window.GroupToReturnNote->Reservations().Item(1)->ReturnNoteNumber(), 1);
    });
    j.when(QStringLiteral("frmReturnNote"), QStringLiteral("print option"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("new return"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("return note shown"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("return note"));
        // The viewer has to be closed for the journey to get back to the step that is still
        // waiting in showModal.
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("done"), [&](QWidget&) {
        // Starting from 0, the counter must stand at 2 once note 1 has been given out, ready for
        // the next return.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT NextReturnNote FROM Parameter")).toInt32(), 2);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ReturnNoteNumber FROM Bookings WHERE BookingNumber = 1")).toInt32(), 1);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
