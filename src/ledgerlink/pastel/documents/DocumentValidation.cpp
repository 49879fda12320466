// The validation of a document's header and lines before it is written.

#include "ledgerlink/pastel/documents/InvoiceImport.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/clsCustSuppParam.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

// Sets the period, checks the customer or supplier and completes the header. The old variant
// checks salesman and terms here too; the new one leaves them to ValidateSalesmanAndTerms.
void PastelInvoiceImport::ValidateHeader()
{
    DeterminePeriod();
    ValidateCustomerOrSupplier();
    if (!m_variant.newVariant) {
        ValidateSalesman(textOf(m_header, hh::SalesmanCode));
        ValidateTerms();
        return;
    }
    // A rate of 0 counts as not given. The lookup uses the currency code that the customer or
    // supplier check has just put into the header, so it cannot move above that check.
    if (numberOf<double>(m_header, hh::ExchangeRate) == 0)
        m_header[hh::ExchangeRate] = PeriodExchangeRate(numberOf<std::int16_t>(m_header, hh::CurrencyCode));
}

// Called after the customer check, this also covers a salesman that the new variant took over from
// the customer.
void PastelInvoiceImport::ValidateSalesmanAndTerms()
{
    ValidateSalesman(textOf(m_header, hh::SalesmanCode));
    ValidateTerms();
}

// Finds the ledger period that holds the document date and stores its number in the header.
void PastelInvoiceImport::DeterminePeriod()
{
    std::unique_ptr<LedgerParameters> parameters = LoadLedgerParameters(m_dataPath);
    const std::int16_t n = parameters->NumberOfPeriods();
    // The parameters must give 1 to 13 periods before any period date is asked for.
    if (n > 13 || n < 1)
        fail(23008, u"Invalid number of periods."_s);
    const QDate date = PastelDateToDate(std::get<PastelDateBytes>(m_header[hh::HeaderDate]));
    for (std::int16_t i = 1; i <= n; ++i) {
        // Both ends count, and the first match wins: with periods of 1 to 31 March and 1 to 30
        // April, 31 March gives period 1.
        if (date >= parameters->PeriodDateStart(i) && date <= parameters->PeriodDateEnd(i)) {
            m_header[hh::Period] = i;
            return;
        }
    }
    fail(23001, u"Invoice date is out of period."_s);
}

// Every type that IsCustomerDocument does not accept is treated as a supplier document.
void PastelInvoiceImport::ValidateCustomerOrSupplier()
{
    if (IsCustomerDocument(numberOf<std::int16_t>(m_header, hh::DocumentType)))
        ValidateCustomer();
    else
        ValidateSupplier();
}

void PastelInvoiceImport::ValidateTerms() const
{
    const auto terms = numberOf<std::int16_t>(m_header, hh::Terms);
    if (terms < 0 || terms > 32)
        fail(23009, u"Invalid settlement terms specified."_s);
}

// Accepts 0 to 99. It runs before the rate lookup so that a bad type is reported as 23017.
void PastelInvoiceImport::ValidateTaxType(std::int16_t taxType)
{
    if (taxType < 0 || taxType > 99)
        fail(23017, u"Invalid tax type."_s);
}

// The option byte follows 1578 bytes that are not looked at; only the width of the rest depends on
// the variant.
FieldTable PastelInvoiceImport::DefineGrnOptionFields() const
{
    FieldTable table(3);
    RecordAlignment::SetField(table[0], 0, 1578);
    RecordAlignment::SetField(table[1], 21, 1);
    RecordAlignment::SetField(table[2], 0, m_variant.grnTailWidth);
    return table;
}

// Tells whether the option is switched on. The new variant asks the parameter class; the old one
// reads the byte from the first record of the file.
bool PastelInvoiceImport::ReadGrnOption() const
{
    if (m_variant.newVariant) {
        clsCustSuppParamVer10 parameters;
        parameters.SetDataPath(m_dataPath);
        parameters.Load();
        return parameters.UseGRN() != 0;
    }
    clsBtrvAPI client;
    client.OpenConnection(file(u"accprmdc.dat"_s), QString());
    bool on = false;
    // A file that does not open, or a row that does not convert, counts as the option being off.
    if (client.Status()) {
        const FieldTable table = DefineGrnOptionFields();
        client.GetFirst(0);
        RecordStructure structure(3);
        if (RecordAlignment::RowToStruct(client.Record(), table, structure) == RecordAlignment::Converted) {
            const auto* option = std::get_if<std::uint8_t>(&structure[1]);
            on = option && *option != 0;
        }
    }
    client.CloseConnection();
    return on;
}

// Checks every line and stops at the first fault. Type 7 lines are skipped and type 6 lines hold a
// ledger account in the item code. For other lines the new variant does not look at the item here,
// while the old one does.
void PastelInvoiceImport::ValidateLines()
{
    if (m_lineCount == 0)
        fail(23016, u"No lines have been added to the invoice."_s);
    const auto docType = numberOf<std::int16_t>(m_header, hh::DocumentType);
    if (m_variant.newVariant) {
        for (const DocumentLine& line : m_lines) {
            const auto type = numberOf<std::uint8_t>(line.values, hl::SearchType);
            if (type == 7)
                continue;
            if (type == 6)
                ValidateGLAccount(textOf(line.values, hl::ItemCode).trimmed());
            else
                ValidateLine(line);
        }
        return;
    }
    // Read once for all lines; the new variant reads it in ValidateLine for each line it concerns.
    const bool grn = ReadGrnOption();
    // Drops items kept from earlier, so the lines are checked against freshly loaded records.
    // References handed out by item() end here.
    m_items.clear();
    std::unique_ptr<clsTaxParameters> tax = LoadTaxParameters(m_dataPath);
    for (DocumentLine& line : m_lines) {
        const auto type = numberOf<std::uint8_t>(line.values, hl::SearchType);
        const QString code = textOf(line.values, hl::ItemCode);
        // An item code that is just an apostrophe marks a line to skip, like type 7.
        if (code.trimmed() == u"'"_s || type == 7)
            continue;
        if (type == 6) {
            // Trimming matters for leading blanks: version 6 looks up " 100" with its blank, the
            // others look up "100".
            ValidateGLAccount(m_variant.classVersion == 6 ? code : code.trimmed());
            continue;
        }
        ValidateInventoryItem(line.values);
        const QString store = textOf(line.values, hl::StoreCode);
        // The old variant's store check does not let blanks pass by itself, so they are filtered
        // here; the same goes for the cost code below.
        if (!store.trimmed().isEmpty())
            ValidateStore(store);
        const auto taxType = numberOf<std::int16_t>(line.values, hl::TaxType);
        ValidateTaxType(taxType);
        // Must follow the type check. The rate is kept on the line, which is why this loop takes
        // the lines by non-const reference.
        line.taxRate = tax->TaxPercentage(taxType);
        const QString costCode = textOf(line.values, hl::CostCode);
        if (!costCode.trimmed().isEmpty())
            ValidateCostCode(costCode);
        if (docType == 108 && type == 4 && grn)
            fail(23021, u"Item Code item type not support when Good Received "_s + u"Notes option is mandatory."_s);
    }
}

// The new variant's check of a line that is neither type 6 nor type 7. Blank stores and cost codes
// pass inside the called checks.
void PastelInvoiceImport::ValidateLine(const DocumentLine& line)
{
    ValidateStore(textOf(line.values, hl::StoreCode));
    ValidateTaxType(numberOf<std::int16_t>(line.values, hl::TaxType));
    ValidateCostCode(textOf(line.values, hl::CostCode));
    if (numberOf<std::int16_t>(m_header, hh::DocumentType) == 108) {
        const bool grn = ReadGrnOption();
        if (numberOf<std::uint8_t>(line.values, hl::SearchType) == 4 && grn)
            fail(23021,
                 u"Item Code line type is not supported when Goods Received "_s + u"Note option is mandatory."_s);
    }
}

} // namespace qb::ledgerlink::lib
