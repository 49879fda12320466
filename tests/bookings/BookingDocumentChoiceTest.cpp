/*
 * Table-driven checks of how a booking's printed document is picked. One test passes a business
 * type and a document kind to ChooseBookingDocument and compares the routine and title that come
 * back; the other passes flags to the two invoice designer functions and compares the report name.
 * Neither sets up a database, and a new rule is covered by adding a row to the matching table.
 */
#include "bookings/BookingDocumentChoice.h"

#include "core/clsCaptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(BookingDocumentChoiceTest, TheBusinessTypeChoosesTheRoutineAndTitle)
{
    using R = DocumentRoutine;
    using D = BookingDocument;
    struct Case {
        std::int32_t type;
        D document;
        R routine;
        const char* title;
    };
    // A routine of None comes with an empty title, but an empty title does not imply None: the
    // PlantHire invoice runs StandardInvoice untitled. RentalAgreement reads QUOTE for
    // EquipmentHire but RENTAL AGREEMENT for VehicleHire.
    const Case cases[] = {
        {business::DudivuraHire, D::DeliveryNote, R::Standard, "DELIVERY NOTE"},
        {business::DudivuraHire, D::RentalAgreement, R::Standard, "QUOTE"},
        {business::EquipmentHire, D::DeliveryNote, R::None, ""},
        {business::EquipmentHire, D::RentalAgreement, R::Room, "QUOTE"},
        {business::EquipmentHire, D::Invoice, R::Room, "TAX INVOICE"},
        {business::SelfStorage, D::DeliveryNote, R::None, ""},
        {business::SelfStorage, D::RentalAgreement, R::Standard, "QUOTE"},
        {business::VehicleHire, D::DeliveryNote, R::Vehicle, "DELIVERY NOTE"},
        {business::VehicleHire, D::RentalAgreement, R::Vehicle, "RENTAL AGREEMENT"},
        {business::VehicleHire, D::Invoice, R::Vehicle, "TAX INVOICE"},
        {business::PropertyManagement, D::RentalAgreement, R::Property, "QUOTE"},
        {business::ContractManagement, D::Invoice, R::Property, "TAX INVOICE"},
        {business::ContractManagement, D::DeliveryNote, R::None, ""},
        {business::PlantHire, D::RentalAgreement, R::None, ""},
        {business::PlantHire, D::Invoice, R::StandardInvoice, ""},
    };
    for (const Case& c : cases) {
        const DocumentChoice choice = ChooseBookingDocument(c.type, c.document);
        EXPECT_EQ(choice.Routine, c.routine) << c.type << " " << static_cast<int>(c.document);
        EXPECT_EQ(choice.Title, QString::fromLatin1(c.title)) << c.type << " " << static_cast<int>(c.document);
    }
}

TEST(BookingDocumentChoiceTest, TheContractInvoiceRulesApplyInOrderTheCurrencyLast)
{
    struct Case {
        std::int16_t preprint;
        bool discount, ghana, currency;
        const char* designer;
    };
    // A later rule replaces the result of an earlier one. In the row with preprint 0 and three
    // flags set, discount and ghana each have a layout of their own, yet currency decides.
    // Discount counts at preprint 0 but not at 1, and 5 falls back to the plain invoice even with
    // discount set.
    const Case cases[] = {
        {0, false, false, false, "crConsolidatedInvoice"},
        {0, true, false, false, "crConsolidatedInvDisc"},
        {1, true, false, false, "crConsInvoicePreprint"},
        {2, false, false, false, "crConsolidatedInvoiceCustom"},
        {1, false, true, false, "crConsInvoiceCustomGhana"},
        {0, true, true, true, "crConsolidatedInvoiceCustom"},
        {5, true, false, false, "crConsolidatedInvoice"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsolidatedInvoiceDesigner(c.preprint, c.discount, c.ghana, c.currency), QString::fromLatin1(c.designer))
            << c.preprint << c.discount << c.ghana << c.currency;
    // The second flag outranks the first: with both set, the Ghana layout is chosen over the
    // discount one.
    EXPECT_EQ(ProformaInvoiceDesigner(false, false), u"crDepartGroupStatement"_s);
    EXPECT_EQ(ProformaInvoiceDesigner(true, false), u"crDepartGrStatementDisc"_s);
    EXPECT_EQ(ProformaInvoiceDesigner(true, true), u"crConsInvoiceCustomGhana"_s);
}

} // namespace
} // namespace qb
