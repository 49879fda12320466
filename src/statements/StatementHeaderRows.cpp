/*
 * Fills two record sets of the departure statement: a single header row for the contract, and a
 * row for each additional cost that is to be listed. The Create functions define the fields and
 * the Populate functions fill them by name, so a field renamed in one must be renamed in the
 * other. Totals come from the contract, while the payments total is passed in and must therefore
 * be worked out before the header is filled.
 */
#include "statements/StatementHeaderRows.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "customers/clsCustomer.h"
#include "platform/types/VbFormat.h"
#include "statements/StatementFields.h"

using namespace Qt::StringLiterals;

namespace qb {

using statement::FieldSpec;
using statement::SetText;

namespace {

constexpr std::int32_t AccountChargeType = 2;

} // namespace

// The sizes are the widths SetText cuts to, so a longer company name or address line is shortened
// on the statement. The numbered address fields are filled by name in a loop and must keep the
// endings 1 to 5.
db::RecordsetPtr StatementHeaderRows::CreateHeaderRecordset()
{
    using db::DataType;
    return statement::NewRowSet({
        {"StartDate", DataType::VarChar, 20},
        {"EndDate", DataType::VarChar, 20},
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
        {"Discount", DataType::Currency},
        {"Payments", DataType::Currency},
        {"Balance", DataType::Currency},
        {"HeadingCaption", DataType::VarChar, 100},
        {"SiteDescription", DataType::VarChar, 50},
        {"ClientCode", DataType::VarChar, 10},
        {"CreditNoteTotal", DataType::Currency},
        {"CustTelNumber", DataType::VarChar, 30},
        {"CustCellNumber", DataType::VarChar, 30},
    });
}

db::RecordsetPtr StatementHeaderRows::CreateAdditionalCostsRecordset()
{
    using db::DataType;
    return statement::NewRowSet({{"Code", DataType::VarChar, 15},
                                 {"Description", DataType::VarChar, 40},
                                 {"Qty", DataType::Double},
                                 {"TaxAmount", DataType::Currency},
                                 {"InclAmount", DataType::Currency},
                                 {"Type", DataType::Integer},
                                 {"GroupNumber", DataType::Integer}});
}

QString StatementHeaderRows::HeadingCaption(const QString& invoiceNumber)
{
    return QString::fromLatin1(invoiceNumber.isEmpty() ? ProformaHeading : SummaryHeading);
}

// Works backwards from the discounted total. At 10 percent and a total of 900, the price before
// discount is 100 * 900 / 90 = 1000, so the discount is 100.00.
Currency StatementHeaderRows::DiscountAmount(Currency discountPercent, Currency inclTotal)
{
    const double percent = discountPercent.toDouble();
    // A discount of 100 would divide by zero below, and a larger one would give a negative price.
    if (percent <= 0.0 || percent >= 100.0 || inclTotal == Currency())
        return Currency();
    const Currency before = Currency::fromDouble(100.0 * inclTotal.toDouble() / (100.0 - percent));
    // Rounded to cents only after the subtraction. At 15 percent and a total of 100, the price
    // before is 117.6471, the difference 17.6471 and the result 17.65.
    return Variant(vbFormat(Variant(before - inclTotal), u"0.00"_s)).toCurrency();
}

// Adds exactly one row per call. The set must be open and have the fields of
// CreateHeaderRecordset.
void StatementHeaderRows::PopulateHeader(db::Recordset& h, clsGroupReservation& contract, Currency paymentsTotal)
{
    clsCustomer customer;
    customer.LoadFromId(contract.ClientCode());
    const Currency incl = contract.GetInvoiceInclTotal();
    const Currency excl = contract.GetInvoiceExclTotal();
    const Currency credit = contract.CNAmount();
    const std::shared_ptr<clsParameters>& p = Parameters();

    h.addNew();
    SetText(h, u"StartDate"_s, Variant(contract.dateStart()).toString());
    SetText(h, u"EndDate"_s, Variant(contract.dateEnd()).toString());
    SetText(h, u"CompanyName"_s, p->CompanyName());
    // Address parts are counted from 0 and the fields from 1, so part 0 goes to CompanyAddress1.
    for (std::int16_t i = 0; i < 5; ++i)
        SetText(h, u"CompanyAddress%1"_s.arg(i + 1), p->BranchAddress(i));
    SetText(h, u"CompanyTel"_s, p->BranchTel());
    SetText(h, u"CompanyFax"_s, p->BranchFax());
    SetText(h, u"CompanyEmail"_s, p->BranchEmail());
    SetText(h, u"CompanyTaxNumber"_s, p->TaxNumber());
    SetText(h, u"CorporateCustomerDescription"_s, customer.Description());
    for (std::int16_t i = 0; i < 5; ++i)
        SetText(h, u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    SetText(h, u"CorporateCustomerTaxNumber"_s, customer.TaxExempt());
    SetText(h, u"InvoiceNumber"_s, contract.InvoiceNum());
    // Tax is taken as the difference of the two totals, so the exclusive total and the tax always
    // add up to the inclusive total on the statement.
    h.setValue(u"TaxTotal"_s, incl - excl);
    h.setValue(u"ExclTotal"_s, excl);
    h.setValue(u"InclTotal"_s, incl);
    h.setValue(u"Discount"_s, DiscountAmount(contract.Discount(), incl));
    h.setValue(u"Payments"_s, paymentsTotal);
    // Credit notes are held negative on the contract, so they lower the balance.
    h.setValue(u"Balance"_s, incl - paymentsTotal + credit);
    // Shown without its sign. With a total of 1000, payments of 400 and credit of -50, the balance
    // is 550 and this field is 50.
    h.setValue(u"CreditNoteTotal"_s, credit < Currency() ? -credit : credit);
    // The phone numbers can be stored as Null, which StoredText turns into empty text.
    SetText(h, u"CustTelNumber"_s, statement::StoredText(customer.Telephone()));
    SetText(h, u"CustCellNumber"_s, statement::StoredText(customer.CellPhone()));
    SetText(h, u"HeadingCaption"_s, HeadingCaption(contract.InvoiceNum()));
    SetText(h, u"SiteDescription"_s, contract.SiteDescription());
    SetText(h, u"ClientCode"_s, contract.ClientCode());
    h.update();
}

// The result tells the caller whether at least one row was added; a contract without costs, or
// with only skipped ones, gives false and leaves the set as it was.
bool StatementHeaderRows::PopulateAdditionalCosts(db::Recordset& costs, clsGroupReservation& contract)
{
    const QString serviceCharge = Parameters()->ServiceChargeCode();
    bool listed = false;
    for (const auto& cost : contract.AddCosts()) {
        // A cost without a rate is given an empty code, which serves both the test below and the
        // row.
        const QString code = cost->Rate() ? cost->Rate()->Code() : QString();
        // Both conditions are needed to skip a line: costs of other types are listed whatever
        // their code, and an account charge is listed only when its code equals the service charge
        // code.
        if (cost->AddCostType() == AccountChargeType && code != serviceCharge)
            continue;
        costs.addNew();
        SetText(costs, u"Code"_s, code);
        SetText(costs, u"Description"_s, cost->Description());
        costs.setValue(u"Qty"_s, cost->Qty().toDouble());
        costs.setValue(u"TaxAmount"_s, cost->Tax());
        costs.setValue(u"InclAmount"_s, cost->Amount());
        costs.setValue(u"Type"_s, cost->AddCostType());
        // The contract's number goes on each cost row, so the rows can be matched to their
        // contract.
        costs.setValue(u"GroupNumber"_s, contract.Number());
        costs.update();
        listed = true;
    }
    return listed;
}

} // namespace qb
