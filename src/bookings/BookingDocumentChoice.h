#pragma once
// Which document routine, title and layout the bar menu's document commands take, by business
// type and the workstation's layout settings.

#include <QString>

#include <cstdint>

namespace qb {

enum class BookingDocument { DeliveryNote, RentalAgreement, Invoice };
enum class DocumentRoutine { None, Standard, Room, Vehicle, Property, StandardInvoice };

struct DocumentChoice {
    DocumentRoutine Routine = DocumentRoutine::None;
    QString Title;
};

// The routine of the business type and the title it passes; None where the type has no such
// document.
DocumentChoice ChooseBookingDocument(std::int32_t businessType, BookingDocument document);

// The designer of a contract's consolidated invoice: by the pre-print setting (0 standard, with the
// discount columns when they are shown; 1 pre-printed; 2 custom), then the Ghana tax layout, then
// the custom layout whenever a currency is named. A pre-print setting outside 0 to 2 with no other
// rule takes the standard layout.
QString ConsolidatedInvoiceDesigner(std::int16_t preprint, bool discount, bool ghanaTax, bool currencyNamed);
// The designer of a contract's pro-forma invoice.
QString ProformaInvoiceDesigner(bool discount, bool ghanaTax);

} // namespace qb
