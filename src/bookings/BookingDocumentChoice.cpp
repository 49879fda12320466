/*
 * Maps a business type and a few layout settings to a document routine, title or report designer
 * name, without touching data or widgets. The functions are independent of one another and keep no
 * state.
 */
#include "bookings/BookingDocumentChoice.h"

#include "core/clsCaptions.h"

using namespace Qt::StringLiterals;

namespace qb {

DocumentChoice ChooseBookingDocument(std::int32_t businessType, BookingDocument document)
{
    const bool delivery = document == BookingDocument::DeliveryNote;
    const bool agreement = document == BookingDocument::RentalAgreement;
    // This is the default title; the vehicle case replaces the agreement's, and the default case
    // passes an empty one.
    const QString title = delivery ? u"DELIVERY NOTE"_s : agreement ? u"QUOTE"_s : u"TAX INVOICE"_s;
    switch (businessType) {
    case business::DudivuraHire:
        return {DocumentRoutine::Standard, title};
    case business::VehicleHire:
        return {DocumentRoutine::Vehicle, agreement ? u"RENTAL AGREEMENT"_s : title};
    case business::EquipmentHire:
    case business::SelfStorage:
    case business::PropertyManagement:
    case business::ContractManagement: {
        // These four business types have no delivery note, so the default DocumentChoice with
        // routine None is returned.
        if (delivery)
            return {};
        const DocumentRoutine routine = businessType == business::EquipmentHire ? DocumentRoutine::Room
                                        : businessType == business::SelfStorage ? DocumentRoutine::Standard
                                                                                : DocumentRoutine::Property;
        return {routine, title};
    }
    default:
        return document == BookingDocument::Invoice ? DocumentChoice{DocumentRoutine::StandardInvoice, QString()}
                                                    : DocumentChoice{};
    }
}

QString ConsolidatedInvoiceDesigner(std::int16_t preprint, bool discount, bool ghanaTax, bool currencyNamed)
{
    // The rules run from weakest to strongest, each overwriting the name before it. Pre-print 1
    // with Ghana tax ends as crConsInvoiceCustomGhana, and naming a currency as well turns that
    // into crConsolidatedInvoiceCustom. The discount layout needs pre-print 0.
    QString designer = discount && preprint == 0 ? u"crConsolidatedInvDisc"_s : u"crConsolidatedInvoice"_s;
    if (preprint == 1)
        designer = u"crConsInvoicePreprint"_s;
    else if (preprint == 2)
        designer = u"crConsolidatedInvoiceCustom"_s;
    if (ghanaTax)
        designer = u"crConsInvoiceCustomGhana"_s;
    if (currencyNamed)
        designer = u"crConsolidatedInvoiceCustom"_s;
    return designer;
}

QString ProformaInvoiceDesigner(bool discount, bool ghanaTax)
{
    // Ghana tax is tested first, so the discount flag has no effect with it.
    if (ghanaTax)
        return u"crConsInvoiceCustomGhana"_s;
    return discount ? u"crDepartGrStatementDisc"_s : u"crDepartGroupStatement"_s;
}

} // namespace qb
