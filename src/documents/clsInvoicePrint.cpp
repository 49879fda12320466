/*
 * Turns a booking number into a printed or previewed document. The four public methods differ only
 * in two flags passed to one dispatcher, which picks the title and the route from the business
 * type. Each route then uses the invoice-layout setting where it applies, fills a layout from the
 * booking and hands it to a common output step, or passes the booking number to an external viewer
 * for the company's own layout. The booking number must be set first. Vehicle layouts stay in a
 * shared map after output, so other code can still reach the last one filled.
 */
#include "documents/clsInvoicePrint.h"

#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "contracts/VehicleDocuments.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "documents/DRInvoice.h"
#include "documents/DRRoomPlain.h"
#include "documents/DRVehicleCustom.h"
#include "platform/report/DataReport.h"
#include "platform/system/Globals.h"

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One instance per layout for the program's run, replaced by each fill so that no value of an
// earlier booking stays on it.
std::map<QString, std::unique_ptr<report::DataReport>>& vehicleLayouts()
{
    static std::map<QString, std::unique_ptr<report::DataReport>> layouts;
    // Registered once, on the first call, so that a reset of the globals also empties the map.
    // Layout pointers handed out earlier are invalid after that.
    static const globals::ResetRegistrar reset([] { layouts.clear(); });
    return layouts;
}

// The INI file is opened anew on each call, so a changed path takes effect with the next document.
QString gridSetting(const QString& key)
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    return ini.ReadValue(u"ItemGrid"_s, key);
}

// Printing covers all pages and then unloads the layout. The preview is modal, so the call returns
// only after the user closes it.
void output(report::DataReport& layout, bool print)
{
    if (print) {
        layout.PrintReport(false, report::rptRangeAllPages);
        layout.Unload();
    } else {
        layout.Show(report::vbModal);
    }
}

} // namespace

// The single instance for the whole program; a viewer installed here serves every clsInvoicePrint
// object.
InvoicePrintWindows& invoicePrintWindows()
{
    static InvoicePrintWindows windows;
    return windows;
}

// Looks up with find, since the subscript operator would add an empty entry. The map keeps
// ownership, and the pointer becomes invalid when the same layout name is filled again.
report::DataReport* SharedVehicleLayout(std::int16_t invoiceLayout)
{
    const auto it = vehicleLayouts().find(VehicleDocumentLayoutName(invoiceLayout));
    return it == vehicleLayouts().end() ? nullptr : it->second.get();
}

void clsInvoicePrint::PrintRentalAgreement() { Render(false, true); }
void clsInvoicePrint::PrintInvoice() { Render(true, true); }
void clsInvoicePrint::ViewRentalAgreement() { Render(false, false); }
void clsInvoicePrint::ViewInvoice() { Render(true, false); }

void clsInvoicePrint::Render(bool invoice, bool print)
{
    const std::int32_t type = BusinessType();
    // An invoice has the same title in every business. Otherwise the title depends on the type:
    // vehicle hire gives RENTAL AGREEMENT, equipment hire gives QUOTE.
    const QString title = invoice ? u"TAX INVOICE"_s
                          : type == business::VehicleHire ? u"RENTAL AGREEMENT"_s
                                                          : u"QUOTE"_s;
    // Any type not named here takes the general route, which needs no title.
    if (type == business::EquipmentHire)
        RenderRoomDocument(title, print);
    else if (type == business::VehicleHire)
        RenderVehicleDocument(title, print);
    else if (type == business::PropertyManagement)
        RenderPropertyDocument(title, print);
    else
        RenderGeneralDocument(print);
}

void clsInvoicePrint::RenderVehicleDocument(const QString& title, bool print)
{
    const std::int16_t setting = InvoiceLayout();
    if (setting >= 0 && setting <= 7) {
        // A reference into the map, so the assignment below destroys the previous layout of that
        // name and stores the new one. The new layout must be filled before output, as it starts
        // without booking values.
        std::unique_ptr<report::DataReport>& shared = vehicleLayouts()[VehicleDocumentLayoutName(setting)];
        shared = VehicleDocumentLayout(setting);
        FillVehicleLayout(*shared, title);
        output(*shared, print);
    } else if (setting == 8) {
        // This designer is given the booking number instead of a loaded booking, and its layout
        // does not enter the shared map.
        DRVehicleCustom& layout = VehicleCustomDesigner();
        layout.DisplayReservation(m_reservationNumber, title);
        output(layout, print);
    } else if (setting == 9) {
        // The company's own layout of the document, as the booking chart opens it.
        if (title == u"TAX INVOICE"_s)
            OpenCustomLayoutDocument(u"Tax Invoice"_s, gridSetting(u"TaxInvoicePath"_s), print);
        else
            OpenCustomLayoutDocument(u"Rental Agreement"_s, gridSetting(u"RentalAgreementPath"_s), print);
    }
}

void clsInvoicePrint::OpenCustomLayoutDocument(const QString& caption, const QString& path, bool print)
{
    // With no viewer installed the request ends here without a message.
    if (const auto& viewer = invoicePrintWindows().reportViewer)
        viewer(caption, path, m_reservationNumber, print);
}

void clsInvoicePrint::FillVehicleLayout(report::DataReport& layout, const QString& title)
{
    // The booking lives only until this method returns, before output runs, so the fill must put
    // everything the document shows into the layout.
    clsReservation booking;
    booking.LoadFromId(m_reservationNumber);
    FillBookingDocument(layout, title, booking, InvoiceLayout(), {true, true});
}

void clsInvoicePrint::RenderRoomDocument(const QString& title, bool print) { RenderPlainDocument(title, print, false); }

void clsInvoicePrint::RenderPropertyDocument(const QString& title, bool print)
{
    RenderPlainDocument(title, print, true);
}

void clsInvoicePrint::RenderPlainDocument(const QString& title, bool print, bool property)
{
    // Setting 3 selects the company's own layout here, whereas vehicle hire uses 9 for that. The
    // early return keeps the plain layout from being filled and shown too.
    if (InvoiceLayout() == 3) {
        OpenCustomLayoutDocument(u"Tax Invoice"_s, gridSetting(u"TaxInvoicePath"_s), print);
        return;
    }
    DRRoomPlain& layout = RoomPlainDesigner();
    {
        // The inner block releases the booking before output, so it is not held while a modal
        // preview stays open.
        clsReservation booking;
        booking.LoadFromId(m_reservationNumber);
        if (property)
            layout.PropertyInvoice(booking, title);
        else
            layout.RoomInvoice(booking, title);
    }
    output(layout, print);
}

void clsInvoicePrint::RenderGeneralDocument(bool print)
{
    // The fill has to come first, because output shows the designer's layout as it stands.
    LoadGeneralLayout();
    output(InvoiceDesigner(), print);
}

void clsInvoicePrint::LoadGeneralLayout()
{
    // Loads the booking afresh each time, so the report reflects its stored state at the moment of
    // printing.
    clsReservation booking;
    booking.LoadFromId(m_reservationNumber);
    InvoiceDesigner().GenerateReport(booking);
}

} // namespace qb
