// A booking's documents from its bar on the chart: the invoice (Ctrl+I, the entry of equipment
// hire being hidden) in the preview with the booking's item, customer and totals; then, once the
// company lets property and the chart is opened again at sign-in, the confirmation and the
// general booking form from the bar menu's Documents. The booking is seeded as a record.

#include "journeys/ChartBarMenu.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "bookings/ChartSettings.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "controls/frmCRViewer.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Takes one seeded booking through three documents opened from its bar on the chart, and checks
// the text and title that each shows in the preview window. The steps write the records and change
// the program-wide settings themselves, each time before the document that depends on them is
// asked for. Between the invoice and the two letters the business type changes, and a second
// sign-in follows so that the chart opens anew under it. Each preview is left with Escape before
// the chart is used again.
TEST(Journeys, BookingDocuments)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("booking-documents"));

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the item"), [&](QWidget& w) {
        // Both dates come from today, so the booking's bar lies where the chart can show it. Three
        // days at 250 give the item price of 750.
        const DateTime from = DateTime::fromDate(clock::today());
        const DateTime to = DateTime::fromDate(clock::today().addDays(3));
        // The booking itself holds only the customer's code and name. The address and telephone
        // number expected in the documents are found in this row alone.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Address1, Address2, "
                                         "Telephone) VALUES ('KAYA01', 'Kaya Builders', '4 Loop Road', 'Springs', "
                                         "'021 555 0101')"));
        // The dates are joined in as SQL literals through SqlDate. The DAmount of 200.50 comes
        // back in the confirmation, where it is taken off the price.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, "
                                         "Status, ClientCode, ClientDescription, ArrivalDate, ArrivalTime, "
                                         "DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                                         "WebCreationTimeStamp, GroupNumber, QtyMain, QtyTotal, TaxCode, TaxPerc, "
                                         "DAmount, Remarks) VALUES (1, 'TRL1', 750, 250, 'A', 'KAYA01', "
                                         "'Kaya Builders', ") +
                          SqlDate(from) + QStringLiteral(", #08:00:00#, ") + SqlDate(to) +
                          QStringLiteral(", #17:00:00#, ") + SqlDate(from) + QStringLiteral(", False, 3, ") +
                          SqlDate(from) + QStringLiteral(", 0, 1, 1, 1, 0, 200.50, 'Deliver to site')"));
        // These company details are what the invoice's heading and closing note are checked
        // against, so they have to be stored before it is opened.
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '12 Dorp "
                                         "Street', Address2 = 'Stellenbosch', Tel = '021 887 0000', Fax = "
                                         "'021 887 0001', TaxNumber = '4120001234', CustomerInvoiceNote = "
                                         "'Payment within 30 days.'"));
        // The call yields the setting itself, so this assignment changes the layout for the
        // invoice opened in the next step.
        InvoiceLayout() = 2;
        // The booking was put in behind the chart's back; without a reload there would be no bar
        // for the next step to use.
        j.click(w, QStringLiteral("Refresh"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the booking"), [&](QWidget& w) {
        // The bar menu chooses the booking; the invoice's own entry is hidden here, its key is not.
        chooseOnFirstBar(j, w, {});
        // A menu that is still open would swallow Ctrl+I, so it is closed first. Nothing is sent
        // when no popup is up.
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
        // With no control focused the chart itself takes the key (offscreen, no focus comes back
        // after the menu).
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // The widget handed to the step may be the chart itself or a window that holds it, so the
        // cast is tried first and the children are searched after.
        QWidget* chart = qobject_cast<frmGridItem*>(&w);
        if (!chart)
            chart = w.findChild<frmGridItem*>();
        // Ends this step before a key is sent to a null widget.
        ASSERT_NE(chart, nullptr);
        QTest::keyClick(chart, Qt::Key_I, Qt::ControlModifier);
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("invoice in the preview"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Invoice"));
        // The company's name and street are stored in mixed case but expected in capitals here, so
        // the invoice is the one that changes them. The confirmation later shows the name as
        // stored.
        expectShown(w, {"TAX INVOICE", "TRL1", "Kaya Builders", "4 Loop Road", "750.00", "0.00",
                        "Deliver to site", "Room/Itm", "WINELANDS HIRE", "12 DORP STREET", "TEL : 021 887 0000", "TAX REG NO. 4120001234",
                        "Payment within 30 days."});
        j.screenshot(w, QStringLiteral("room invoice"));
        screenshotPageEnd(j, w, QStringLiteral("room invoice, its end"));
        j.pressEscape(w);
    });
    // The company turns to letting property: the chart opened at the next sign-in offers the letters.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before letting"), [&](QWidget&) {
        // The type is set before the captions are replaced, so the new captions object is made
        // with property letting already in force.
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        // The letter shows this header followed by the booking number, hence the "BOOKING
        // CONFIRMED 1" expected below. The message closes the list of texts checked.
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET ConfirmedHeader = 'BOOKING CONFIRMED', "
                                         "ConfirmedMess = 'We look forward to your stay.', UseOwnLetterHead = 0"));
        // The insert in the first step gave no branch, so the booking now takes the branch of its
        // item.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET BranchID = (SELECT Branch FROM Item WHERE Code = 'TRL1')"));
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the confirmation"), [&](QWidget& w) {
        // The names are the menu path from the bar, outermost first. The empty path in the invoice
        // step opens the menu without choosing an entry.
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Confirmation Of Reservation")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("confirmation in the preview"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Letter of Confirmation"));
        // The balance follows from the seeded figures: 750.00 less 200.50 leaves 549.50. The two
        // address lines of the customer are joined with a comma.
        expectShown(w, {"CONFIRMATION OF BOOKING", "BOOKING CONFIRMED 1", "Kaya Builders", "4 Loop Road, Springs", "Winelands Hire",
                        "750.00", "250.00", "200.50", "549.50", "We look forward to your stay."});
        j.screenshot(w, QStringLiteral("confirmation"));
        screenshotPageEnd(j, w, QStringLiteral("confirmation, its end"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart for the booking form"), [&](QWidget& w) {
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("General Reservation Form")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("booking form in the preview"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("General Booking Form"));
        // The telephone number is expected here as well, and the closing text has to match the
        // form's wording letter for letter.
        expectShown(w, {"GENERAL BOOKING FORM", "Kaya Builders", "021 555 0101", "750", "200.50",
                        "You can customize then General Booking Form in the Setup Form."});
        j.screenshot(w, QStringLiteral("booking form"));
        screenshotPageEnd(j, w, QStringLiteral("booking form, its end"));
        j.pressEscape(w);
    });
    program.start(j);
    // Catches what the journey itself records as failed, beyond the expectations inside the steps.
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
