/*
 * Checks that the document openers in chartWindows(), after DocumentsWindowsInstall(), bring up
 * the right document for a booking. A recording previewer takes the place of the preview window
 * and keeps the caption and the laid out texts of what it is given. The table of openers and the
 * previewer are shared by the whole program, so the fixture puts the old table back and removes
 * its previewer after the test.
 */
#include "documents/windows/DocumentsWindowsInstall.h"

#include "bookings/BookingFixture.h"
#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class BookingDocumentOpeners : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Jo Smith')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRL1', 'Box trailer', 1)"_s);
        insertBooking(1204, u"TRL1"_s, u"A"_s, u"1 February 2024"_s, u"29 February 2024"_s);
        booking.LoadFromId(1204);
        booking.setItemPrice(Currency::fromInt(750));
        // The callback holds this, so TearDown() has to remove it before the fixture is destroyed.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            captions << r.caption;
            shown << r.report->layoutPages().texts();
        });
        // Copied before the install, so that TearDown() can restore the openers that were there.
        saved = chartWindows();
        DocumentsWindowsInstall();
    }
    void TearDown() override
    {
        chartWindows() = saved;
        report::setPreviewer({});
        InvoiceLayout() = 0;
    }

    ChartWindows saved;
    clsReservation booking;
    QStringList captions;
    QStringList shown;
};

TEST_F(BookingDocumentOpeners, EachChartDocumentOpensInThePreviewForTheBooking)
{
    const ChartWindows& w = chartWindows();
    // Three of the documents share the caption Invoice, so the mark is what tells them apart.
    const struct {
        const char* name;
        std::function<void()> open;
        QString caption;
        QString mark;   // a text only that document prints
    } cases[] = {
        {"room", [&] { w.roomInvoice(booking, u"TAX INVOICE"_s); }, u"Invoice"_s, u"Room/Itm"_s},
        {"property", [&] { w.propertyInvoice(booking, u"QUOTE"_s); }, u"Invoice"_s, u"QUOTE"_s},
        {"standard", [&] { w.standardInvoice(booking); }, u"Invoice"_s, u"Pro Forma Invoice"_s},
        {"confirmation", [&] { w.confirmation(booking); }, u"Letter of Confirmation"_s, u"CONFIRMATION OF BOOKING"_s},
        {"form", [&] { w.generalBookingForm(booking); }, u"General Booking Form"_s, u"GENERAL BOOKING FORM"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previewer appends to both lists; texts left from the previous document could
        // otherwise satisfy the checks.
        captions.clear();
        shown.clear();
        c.open();
        EXPECT_EQ(captions, QStringList{c.caption});
        EXPECT_TRUE(shown.contains(c.mark)) << shown.join(u'|').toStdString();
        // The number may be part of a longer text, hence the search in the joined string, while
        // the customer's name has to be a text of its own.
        EXPECT_TRUE(shown.join(u' ').contains(u"1204"_s));
        EXPECT_TRUE(shown.contains(u"Jo Smith"_s));
    }
}

} // namespace
} // namespace qb
