/*
 * Reprints a stored invoice or credit note of a contract from its transaction rather than from the
 * contract's present totals. ReadDocument loads the transaction and adds up its lines. Lines whose
 * code is not booked on the contract become additional costs, while the contract's bookings are
 * paired with document lines to make the hire rows. The header is written last, because it needs
 * the totals from ReadDocument and the document number that FillBookingLines stores. Without a
 * stored document, the costs are hidden, the hire rows stay empty and the totals are zero.
 */
#include "contracts/documents/crGroupInvoiceReprint.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/crHireContract.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/dlTransactions.h"

#include <set>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The transaction type that turns the reprint into a credit note: it changes the titles, the row
// per item code and the source of the quantity.
constexpr std::int32_t CreditNoteType = 15;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The absolute value to the cent, halves away from zero, as "0.00" writes it.
Currency cents(Currency value)
{
    std::int64_t scaled = value.scaled();
    if (scaled < 0)
        scaled = -scaled;
    // The scaled value counts ten-thousandths, so 100 of them make a cent. For -12.3450 the sign
    // is dropped, 123450 plus 50 is 123500, and the division keeps 1235 cents, or 12.35; 12.3449
    // gives 12.34.
    return Currency::fromScaled((scaled + 50) / 100 * 100);
}

// One document line's amounts as they are printed: without sign and rounded to the cent.
struct LineAmounts {
    Currency tax, excl, incl;
};

LineAmounts amountsOf(const clsTransactionLine& line)
{
    const Currency incl = line.InclAmount();
    const Currency excl = line.ExclAmount();
    // The tax is taken from the signed, unrounded amounts and only then stripped of its sign, so a
    // credit of -115 inclusive and -100 exclusive gives a tax of 15. Each figure is rounded on its
    // own.
    return {cents(incl - excl), cents(excl), cents(incl)};
}

} // namespace

crGroupInvoiceReprint::crGroupInvoiceReprint() : ContractDocumentFrame(u":/layouts/documents/crGroupInvoiceReprint.json"_s)
{
    ReportTitle = u"Invoice"_s;
}

std::vector<docfield::Field> crGroupInvoiceReprint::HeaderFields()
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
        {"SiteDescription", DataType::VarChar, 50},
        {"ClientCode", DataType::VarChar, 10},
        {"OrderNumber", DataType::VarChar, 25},
        {"ContractID", DataType::Integer},
        {"GroupNumber", DataType::Integer},
        {"TimeOut", DataType::VarChar, 15},
        {"BankDetails", DataType::VarChar, 200},
        {"CustTelNumber", DataType::VarChar, 30},
        {"CustCellNumber", DataType::VarChar, 30},
        {"CustIDNumber", DataType::VarChar, 30},
        {"Billing", DataType::VarChar, 100},
    };
}

std::vector<docfield::Field> crGroupInvoiceReprint::BookingLineFields()
{
    using db::DataType;
    return {{"BookingNumber", DataType::Integer},          {"CustomerCode", DataType::VarChar, 6},
            {"CustomerDescription", DataType::VarChar, 40}, {"Duration", DataType::Double},
            {"ItemCode", DataType::VarChar, 8},             {"ItemDescription", DataType::VarChar, 70},
            {"TaxAmount", DataType::Currency},              {"InclAmount", DataType::Currency},
            {"QTY", DataType::Integer},                     {"PlantHour", DataType::Currency},
            {"DateOut", DataType::VarChar, 20},             {"TimeOut", DataType::VarChar, 20},
            {"DateIn", DataType::VarChar, 20},              {"TimeIn", DataType::VarChar, 20},
            {"Rate", DataType::Currency}};
}

// Hides the base's static function instead of overriding it. The base's DefineAdditionalCostFields
// would still build the set without PlantHour, so BindDocumentCosts creates the set from this list
// itself.
std::vector<docfield::Field> crGroupInvoiceReprint::AdditionalCostFields()
{
    std::vector<docfield::Field> fields = ContractDocumentFrame::AdditionalCostFields();
    fields.push_back({"PlantHour", db::DataType::Currency});
    return fields;
}

QStringList crGroupInvoiceReprint::ObjectNames() const
{
    // Text4 and Text6 are the two captions that GenerateReport rewrites for a credit note.
    return ContractDocumentFrame::ObjectNames() << u"PageHeaderSection1.Text4"_s << u"PageHeaderSection1.Text6"_s;
}

void crGroupInvoiceReprint::GenerateReport(clsGroupReservation& contract, std::int32_t transactionId,
                                           const DateTime& documentDate, const QString& documentNumber,
                                           bool useGivenNumber)
{
    KeepContract(contract);
    m_transactionId = transactionId;
    m_documentDate = documentDate;
    m_givenNumber = documentNumber;
    m_useGivenNumber = useGivenNumber;
    // ReadDocument adds to these totals, so a second generation on the same object would otherwise
    // count the earlier document too.
    m_tax = m_excl = m_incl = Currency();
    ReadDocument();

    // The costs and the hire rows both read the lines loaded by ReadDocument, so neither step can
    // move above it.
    BindDocumentCosts();
    DefineBookingLineFields();
    FillBookingLines();
    if (m_creditNote) {
        // The section is fetched by position, not by name as elsewhere, so these captions depend
        // on the order of sections in the layout.
        report::Section& header = Sections(2);
        header.object(u"Text4"_s).SetText(u"CREDIT NOTE"_s);
        header.object(u"Text6"_s).SetText(u"Credit Note :"_s);
    }
    OpenSubreport(u"crGroupReservations"_s).Database().SetDataSource(m_bookingLines);
    LoadCompanyLogo();
    DefineHeaderFields();
    FillHeaderRecord();
    Database().SetDataSource(m_header);
}

// The document and its lines, read once: the credit note is committed before its reprint is made.
void crGroupInvoiceReprint::ReadDocument()
{
    // Dropped first so that an ID without a row leaves no document at all, rather than the one
    // from an earlier generation. The later steps test for this null.
    m_document.reset();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE ID = "_s +
                                                         SqlNumber(m_transactionId) + u" "_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    dlTransactions store;
    const std::shared_ptr<collTransactions> found = store.FindTransactionsFromRecordset(*rs);
    rs->close();
    for (const auto& transaction : *found) {
        // The lines are loaded for the first transaction alone, as the loop ends after it.
        store.FindTransactionLines(*transaction, u"Id"_s);
        m_document = transaction;
        break;
    }
    if (!m_document)
        return;
    // Decided before the rows are built, because FillBookingLines chooses its rows and quantities
    // by it.
    m_creditNote = m_document->TransactionType() == CreditNoteType;
    // The totals are the document's own, whichever rows its lines print on.
    for (const auto& line : *m_document->Lines()) {
        // The sums use the rounded amounts, so the totals match the line figures: two lines of
        // 0.005 print as 0.01 each and add up to 0.02, not 0.01.
        const LineAmounts a = amountsOf(*line);
        m_tax += a.tax;
        m_excl += a.excl;
        m_incl += a.incl;
    }
}

bool crGroupInvoiceReprint::IsContractHireItem(const QString& code, std::int32_t contractNumber)
{
    clsItem item;
    item.LoadFromId(code);
    // Bookings of a non-serial item are looked up under its link code. If a document line has code
    // AB1 and that item is non-serial with link code AB, the line counts as hire when the contract
    // has a booking for AB.
    const QString searched = item.ItemType() == u"Non-Serial"_s ? item.LinkCode() : code;
    const db::RecordsetPtr rs = readOnly(u"SELECT ItemCode FROM Bookings WHERE GroupNumber = "_s +
                                         SqlNumber(contractNumber) + u" AND ItemCode = '"_s + SqlQuote(searched) +
                                         u"'"_s);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// The document's lines that charge no booked item of the contract; the sub-layout is suppressed
// only when there are none.
void crGroupInvoiceReprint::BindDocumentCosts()
{
    m_additionalCosts.reset();
    // Holds plain pointers to lines owned by m_document, so they are valid only while that
    // document is kept. The list is rebuilt on each generation, right after the document is read.
    m_costLines.clear();
    if (m_document)
        for (const auto& line : *m_document->Lines())
            if (!IsContractHireItem(line->Rate() ? line->Rate()->Code() : QString(), Contract().Number()))
                m_costLines.push_back(line.get());
    // Also reached when no document was found. The sub-layout is then neither opened nor bound,
    // and the cost set stays null.
    if (m_costLines.empty()) {
        object(u"crGroupAdditionalCosts"_s).visible = false;
        return;
    }
    m_additionalCosts = docfield::NewRecordset(AdditionalCostFields());
    FillAdditionalCosts();
    OpenSubreport(u"crGroupAdditionalCosts"_s).Database().SetDataSource(m_additionalCosts);
}

void crGroupInvoiceReprint::FillAdditionalCosts()
{
    db::Recordset& rs = *m_additionalCosts;
    for (const clsTransactionLine* line : m_costLines) {
        const std::shared_ptr<clsRate>& rate = line->Rate();
        const LineAmounts a = amountsOf(*line);
        rs.addNew();
        rs.setValue(u"Code"_s, rate ? rate->Code() : QString());
        rs.setValue(u"Description"_s, rate ? rate->Description().left(40) : QString());
        const Currency qty = line->Qty();
        // The quantity loses its sign just as the amounts do, so a credited quantity of -3 prints
        // as 3.
        rs.setValue(u"Qty"_s, (qty < Currency() ? -qty : qty).toDouble());
        rs.setValue(u"TaxAmount"_s, a.tax);
        rs.setValue(u"InclAmount"_s, a.incl);
        rs.setValue(u"Type"_s, 0);
        rs.setValue(u"GroupNumber"_s, Contract().Number());
        rs.update();
    }
}

void crGroupInvoiceReprint::DefineHeaderFields() { m_header = docfield::NewRecordset(HeaderFields()); }

void crGroupInvoiceReprint::DefineBookingLineFields() { m_bookingLines = docfield::NewRecordset(BookingLineFields()); }

// Walks the contract's bookings and looks for a document line for each. A booking without a
// matching line prints no row, and a line that no booking claims appears here not at all, though
// its amounts are still in the header totals.
void crGroupInvoiceReprint::FillBookingLines()
{
    if (!m_document)
        return;
    db::Recordset& rs = *m_bookingLines;
    // Lines already given to a booking. With two bookings of the same code and two such lines, the
    // first booking takes the first line and the second takes the next; without this set both
    // would print the first line's amounts.
    std::set<const clsTransactionLine*> used;
    ClearListedItemCodes();
    for (const auto& booking : Contract().Reservations()) {
        // Item codes that begin with ZGR get no row and claim no document line.
        if (booking->ItemCode().left(3) == u"ZGR"_s)
            continue;
        // FillHeaderRecord prints this number when the caller gave none to use, so it is stored
        // before the checks below can skip the booking.
        m_ownNumber = m_document->InvoiceNum();
        // A credit note gives each item code one row, on its first booking line.
        if (m_creditNote) {
            // The code is added before it is tested, and IsItemCodeListedBefore relies on that
            // order by ignoring the newest entry.
            AddListedItemCode(booking->ItemCode());
            if (IsItemCodeListedBefore(booking->ItemCode()))
                continue;
        }
        const QString linkCode = booking->Item()->LinkCode();
        // Each document line goes to one booking line: the first of its code not yet matched.
        const clsTransactionLine* match = nullptr;
        for (const auto& line : *m_document->Lines()) {
            if (used.count(line.get()))
                continue;
            const QString code = line->Rate() ? line->Rate()->Code() : QString();
            // A line without a rate has an empty code, so the test on linkCode keeps a booking
            // whose item has no link code from claiming such a line through it.
            if (code == booking->ItemCode() || (!linkCode.isEmpty() && code == linkCode)) {
                match = line.get();
                break;
            }
        }
        if (!match)
            continue;
        used.insert(match);
        const LineAmounts a = amountsOf(*match);
        // The row mixes two sources: the tax and inclusive amounts are those of the matched
        // document line, while the customer, item, duration and plant hours come from the booking
        // as it stands now.
        rs.addNew();
        rs.setValue(u"BookingNumber"_s, booking->BookingNumber());
        rs.setValue(u"CustomerCode"_s, booking->ClientCode());
        rs.setValue(u"CustomerDescription"_s, booking->ClientDescription());
        rs.setValue(u"Duration"_s, booking->DurationCharged().toDouble());
        rs.setValue(u"ItemCode"_s, booking->ItemCode());
        rs.setValue(u"ItemDescription"_s, booking->Item()->Description());
        rs.setValue(u"TaxAmount"_s, a.tax);
        rs.setValue(u"InclAmount"_s, a.incl);
        // A credit note shows the quantity credited, taken from the document line with its sign
        // turned and rounded to a whole number: -3 becomes 3. An invoice shows the booking's total
        // quantity.
        rs.setValue(u"QTY"_s, m_creditNote ? static_cast<std::int32_t>(std::llround(-match->Qty().toDouble()))
                                          : static_cast<std::int32_t>(booking->QtyTotal()));
        rs.setValue(u"PlantHour"_s, booking->PlantHour());
        rs.update();
    }
}

void crGroupInvoiceReprint::ClearListedItemCodes() { m_listedCodes.clear(); }

void crGroupInvoiceReprint::AddListedItemCode(const QString& itemCode) { m_listedCodes << itemCode; }

bool crGroupInvoiceReprint::IsItemCodeListedBefore(const QString& itemCode) const
{
    // Leaves out the last entry, which is the code under test. For bookings X, Y, X the third test
    // searches X and Y, finds X and the row is skipped; a list of one entry has nothing earlier to
    // search.
    return m_listedCodes.size() > 1 && m_listedCodes.first(m_listedCodes.size() - 1).contains(itemCode);
}

void crGroupInvoiceReprint::FillHeaderRecord()
{
    clsGroupReservation& contract = Contract();
    clsCustomer customer;
    customer.LoadFromId(contract.ClientCode());
    const std::shared_ptr<clsParameters>& p = Parameters();
    db::Recordset& h = *m_header;

    h.addNew();
    h.setValue(u"StartDate"_s, DateToText(m_documentDate, false));
    // With a given number, both dates show the document date. Otherwise the end date is the
    // contract's own.
    h.setValue(u"EndDate"_s, DateToText(m_useGivenNumber ? m_documentDate : contract.dateEnd(), false));
    // The stored number is the one FillBookingLines took from the document, so that step has to
    // run before this one.
    h.setValue(u"InvoiceNumber"_s, m_useGivenNumber ? m_givenNumber : m_ownNumber);
    h.setValue(u"TodayDate"_s, DateToText(DateTime::fromDate(clock::today()), false));
    h.setValue(u"CompanyName"_s, p->CompanyName());

    // A branch whose row is gone prints the company's details.
    bool branchRead = false;
    // A branch ID of 0 means there is no branch to look up, and the company's details are used.
    if (contract.BranchID() != 0) {
        // The contract's branch ID is matched against the Colour column of Branch, not against a
        // column named as an ID.
        const db::RecordsetPtr branch =
            readOnly(u"SELECT Address1, Address2, Address3, Address4, Address5, Tel, Fax, Email FROM Branch WHERE "
                     u"Colour = "_s + SqlNumber(contract.BranchID()));
        if (!branch->eof()) {
            for (int i = 1; i <= 5; ++i)
                h.setValue(u"CompanyAddress%1"_s.arg(i),
                           NzTyped(branch->value(u"Address%1"_s.arg(i)), u"STRING"_s).toString());
            h.setValue(u"CompanyTel"_s, NzTyped(branch->value(u"Tel"_s), u"STRING"_s).toString());
            h.setValue(u"CompanyFax"_s, NzTyped(branch->value(u"Fax"_s), u"STRING"_s).toString());
            h.setValue(u"CompanyEmail"_s, NzTyped(branch->value(u"Email"_s), u"STRING"_s).toString());
            branchRead = true;
        }
        branch->close();
    }
    // Covers both a contract without a branch and a branch that was not found. The address index
    // runs from 0 here, whereas the Branch columns are numbered from 1 like the fields.
    if (!branchRead) {
        for (std::int16_t i = 0; i < 5; ++i)
            h.setValue(u"CompanyAddress%1"_s.arg(i + 1), p->BranchAddress(i));
        h.setValue(u"CompanyTel"_s, p->BranchTel());
        h.setValue(u"CompanyFax"_s, p->BranchFax());
        h.setValue(u"CompanyEmail"_s, p->BranchEmail());
    }
    // The tax number, like the company name above, comes from the company parameters even when the
    // address is the branch's.
    h.setValue(u"CompanyTaxNumber"_s, p->TaxNumber());
    h.setValue(u"CorporateCustomerDescription"_s, customer.Description());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setValue(u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    h.setValue(u"CorporateCustomerTaxNumber"_s, customer.TaxExempt());
    // These are the sums gathered in ReadDocument, so they cover the hire lines and the additional
    // costs together.
    h.setValue(u"TaxTotal"_s, m_tax);
    h.setValue(u"ExclTotal"_s, m_excl);
    h.setValue(u"InclTotal"_s, m_incl);
    h.setValue(u"SiteDescription"_s, contract.SiteDescription());
    h.setValue(u"ClientCode"_s, contract.ClientCode());
    h.setValue(u"OrderNumber"_s, contract.OrderNum());
    h.setValue(u"ContractID"_s, contract.ContractID());
    h.setValue(u"GroupNumber"_s, contract.Number());
    h.setValue(u"CustTelNumber"_s, customer.Telephone());
    h.setValue(u"CustCellNumber"_s, customer.CellPhone());
    const QString billing = crHireContract::BillingText(customer.BillingInterval());
    // The field is left unset when the customer's billing interval has no text.
    if (!billing.isEmpty())
        h.setValue(u"Billing"_s, billing);
    // Looked up by the customer's number, not by the client code that loaded the customer.
    h.setValue(u"CustIDNumber"_s, crHireContract::DefaultPersonIdNumber(customer.Number()));
    h.update();
}

} // namespace qb
