/*
 * Supplies the header columns and the invoice date of the consolidated invoice on its standard
 * layout and leaves the rest of the document to the base frame. The frame gets the column list
 * through HeaderFields, and FillHeaderExtras then writes the one value this class works out
 * itself.
 */
#include "documents/crConsolidatedInvoice.h"

#include "contracts/clsGroupReservation.h"

using namespace Qt::StringLiterals;

namespace qb {

crConsolidatedInvoice::crConsolidatedInvoice() : ConsolidatedInvoiceFrame(u":/layouts/documents/crConsolidatedInvoice.json"_s) {}

// The setValue calls find these columns by name, so a renamed column must be renamed there too.
// Unlike the custom layout's list, this one has Number, TimeOut and InvoiceDate and lacks
// DeliveryNumber and PaymentTerms. crConsolidatedInvDisc builds on the custom list, so a change
// made here does not reach it.
std::vector<docfield::Field> crConsolidatedInvoice::InvoiceHeaderFields()
{
    using db::DataType;
    return {
        {"Number", DataType::Integer},
        {"StartDate", DataType::VarChar, 20},
        {"EndDate", DataType::VarChar, 20},
        {"TodayDate", DataType::VarChar, 20},
        {"CompanyName", DataType::VarChar, 100},
        {"CompanyAddress1", DataType::VarChar, 50},
        {"CompanyAddress2", DataType::VarChar, 50},
        {"CompanyAddress3", DataType::VarChar, 50},
        {"CompanyAddress4", DataType::VarChar, 50},
        {"CompanyAddress5", DataType::VarChar, 50},
        {"CompanyTel", DataType::VarChar, 30},
        {"CompanyFax", DataType::VarChar, 30},
        {"CompanyEmail", DataType::VarChar, 100},
        {"CompanyTaxNumber", DataType::VarChar, 30},
        {"CorporateCustomerDescription", DataType::VarChar, 40},
        {"CorporateCustomerAddress1", DataType::VarChar, 50},
        {"CorporateCustomerAddress2", DataType::VarChar, 50},
        {"CorporateCustomerAddress3", DataType::VarChar, 50},
        {"CorporateCustomerAddress4", DataType::VarChar, 50},
        {"CorporateCustomerAddress5", DataType::VarChar, 50},
        {"CorporateCustomerTaxNumber", DataType::VarChar, 30},
        {"InvoiceNumber", DataType::VarChar, 15},
        {"TaxTotal", DataType::Currency},
        {"ExclTotal", DataType::Currency},
        {"InclTotal", DataType::Currency},
        {"ContractMess", DataType::VarChar, 2500, true},
        {"Discount", DataType::Currency},
        {"SiteDescription", DataType::VarChar, 50},
        {"ClientCode", DataType::VarChar, 10},
        {"TimeOut", DataType::VarChar, 15},
        {"OrderNumber", DataType::VarChar, 25},
        {"ContractID", DataType::Integer},
        {"GroupNumber", DataType::Integer},
        {"BankDetails", DataType::VarChar, 200},
        {"CustTelNumber", DataType::VarChar, 30},
        {"CustCellNumber", DataType::VarChar, 30},
        {"CustIDNumber", DataType::VarChar, 30},
        {"Billing", DataType::VarChar, 100},
        {"InvoiceDate", DataType::VarChar, 20},
    };
}

void crConsolidatedInvoice::FillHeaderExtras(db::Recordset& header, clsCustomer& /*customer*/)
{
    // The date is looked up from the invoice number together with the contract's start and end.
    // The number comes from the header row itself and must already be stored there when this hook
    // is called.
    header.setValue(u"InvoiceDate"_s, InvoiceDate(header.value(u"InvoiceNumber"_s).toString(), Contract().dateStart(),
                                                  Contract().dateEnd()));
}

} // namespace qb
