// The checks of the records a document refers to: customer or supplier, salesman, item, store,
// ledger account and cost code.

#include "ledgerlink/pastel/documents/InvoiceImport.h"

#include "ledgerlink/PackageDefaults.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/CodeChecks.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/PastelSuppliers.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// The old variant goes on past an error raised inside a check; the first one is still the
// check's outcome unless the check fails on its own account.
class Resume {
public:
    // Runs one step of a check and holds back a qb::Error it raises; other exception types pass
    // through. Calls to fail stay outside these steps, so that a check's own error is not held
    // back.
    template <class F>
    void operator()(F&& f)
    {
        try {
            f();
        } catch (const qb::Error& e) {
            // Later errors often follow from the first, so only the first is kept.
            if (!m_error)
                m_error = e;
        }
    }
    // Called at the end of a check: by then a missing or blocked record has already been reported,
    // and that report takes precedence over the held error.
    void rethrow() const
    {
        if (m_error)
            throw *m_error;
    }

private:
    std::optional<qb::Error> m_error;
};

// NotOpened is kept apart from NotFound because the variants differ on it: the new one reports the
// record as missing, the old one lets the code pass.
enum DirectResult { Passed, NotFound, Blocked, NotOpened };

} // namespace

// Picks the customer class by the variant's class version and returns a new record with no data
// path; the caller sets the path before loading.
std::unique_ptr<PastelCustomerRecord> PastelInvoiceImport::customerRecord() const
{
    switch (m_variant.classVersion) {
    case 6:
        return std::make_unique<clsCustomerVer06>();
    case 7:
        return std::make_unique<clsCustomerVer07>();
    case 8:
        return std::make_unique<clsCustomerVer08>();
    case 9:
        return std::make_unique<clsCustomerVer09>();
    case 10:
        return std::make_unique<clsCustomerVer10>();
    // Version 11 covers more than one record shape, so the company in the data folder decides.
    // Without four delivery address fields it is the version 10 shape, and Past1215 is not asked.
    case 11: {
        clsCompany company;
        company.SetPath(m_dataPath);
        if (!company.DeliveryAddressFourFields())
            return std::make_unique<clsCustomerVer10>();
        if (company.Past1215())
            return std::make_unique<clsCustomerVer1216>();
        return std::make_unique<clsCustomerVer12>();
    }
    // Takes every other number, those below 6 included.
    default:
        return std::make_unique<clsCustomerVer14>();
    }
}

// Works like customerRecord, but for version 11 only Past1215 matters; the number of delivery
// address fields plays no part. The default is the same class that a version 11 company past that
// point gets.
std::unique_ptr<PastelSupplierRecord> PastelInvoiceImport::supplierRecord() const
{
    switch (m_variant.classVersion) {
    case 6:
        return std::make_unique<clsSupplierVer06>();
    case 7:
        return std::make_unique<clsSupplierVer07>();
    case 8:
        return std::make_unique<clsSupplierVer08>();
    case 9:
        return std::make_unique<clsSupplierVer09>();
    case 10:
        return std::make_unique<clsSupplierVer10>();
    case 11: {
        clsCompany company;
        company.SetPath(m_dataPath);
        if (company.Past1215())
            return std::make_unique<clsSupplierVer1216>();
        return std::make_unique<clsSupplierVer10>();
    }
    default:
        return std::make_unique<clsSupplierVer1216>();
    }
}

// Follows the same choices as supplierRecord. Callers go through item(), which keeps the loaded
// record, rather than making one per line.
std::unique_ptr<ItemRecord> PastelInvoiceImport::inventoryRecord() const
{
    switch (m_variant.classVersion) {
    case 6:
        return std::make_unique<clsInventoryVer06>();
    case 7:
        return std::make_unique<clsInventoryVer07>();
    case 8:
        return std::make_unique<clsInventoryVer08>();
    case 9:
        return std::make_unique<clsInventoryVer09>();
    case 10:
        return std::make_unique<clsInventoryVer10>();
    case 11: {
        clsCompany company;
        company.SetPath(m_dataPath);
        if (company.Past1215())
            return std::make_unique<clsInventoryVer1216>();
        return std::make_unique<clsInventoryVer10>();
    }
    default:
        return std::make_unique<clsInventoryVer1216>();
    }
}

// Checks the header's customer and copies its currency code into the header. The new variant asks
// CustomerCodeExists first and lets any error straight through; the old one loads the record,
// compares its number with the code, and holds errors back until the end.
void PastelInvoiceImport::ValidateCustomer()
{
    const QString asked = textOf(m_header, hh::CustomerCode);
    const QString code = asked.trimmed();
    if (m_variant.newVariant) {
        if (!CustomerCodeExists(asked, m_dataPath).toBool())
            fail(23003, u"The customer '"_s + code + u"' cannot be found."_s);
        std::unique_ptr<PastelCustomerRecord> customer = customerRecord();
        customer->SetDataPath(m_dataPath);
        customer->LoadFromID(asked);
        if (customer->Blocked())
            fail(23002, u"The customer '"_s + customer->Number() + u" - "_s + customer->Description() + u"' is blocked."_s);
        m_header[hh::CurrencyCode] = customer->CurrencyCode();
        // Filled only when blank, so a salesman named on the document wins. The code is cut or
        // padded to the 5 characters of the header field.
        if (textOf(m_header, hh::SalesmanCode).trimmed().isEmpty())
            m_header[hh::SalesmanCode] = FitText(customer->SalesAnalysisCode(), 5);
        return;
    }
    std::unique_ptr<PastelCustomerRecord> customer = customerRecord();
    customer->SetDataPath(m_dataPath);
    Resume resume;
    resume([&] { customer->LoadFromID(asked); });
    QString number;
    resume([&] { number = customer->Number(); });
    // This also catches a load that raised and left the number empty: the outcome is then 23003,
    // not the error of the load.
    if (number.isEmpty() || number != code)
        fail(23003, u"The customer '"_s + code + u"' cannot be found."_s);
    bool blocked = false;
    // If the flag cannot be read, blocked stays false and the held error is raised at the end
    // instead.
    resume([&] { blocked = customer->Blocked(); });
    if (blocked)
        fail(23002, u"The customer '"_s + customer->Number() + u" - "_s + customer->Description() + u"' is blocked."_s);
    // Runs even when an earlier step raised, so the header may have changed although the check
    // ends in an error.
    resume([&] { m_header[hh::CurrencyCode] = customer->CurrencyCode(); });
    resume.rethrow();
}

// The supplier counterpart of ValidateCustomer, with its own error numbers. No salesman is taken
// over from a supplier.
void PastelInvoiceImport::ValidateSupplier()
{
    // Supplier documents carry the supplier's code in the same header field as customer documents
    // carry the customer's.
    const QString asked = textOf(m_header, hh::CustomerCode);
    const QString code = asked.trimmed();
    if (m_variant.newVariant) {
        if (!SupplierCodeExists(asked, m_dataPath).toBool())
            fail(23005, u"The supplier '"_s + code + u"' cannot be found."_s);
        std::unique_ptr<PastelSupplierRecord> supplier = supplierRecord();
        supplier->SetDataPath(m_dataPath);
        supplier->LoadFromID(asked);
        if (supplier->Blocked())
            fail(23004, u"The supplier '"_s + supplier->Number() + u" - "_s + supplier->Description() + u"' is blocked."_s);
        m_header[hh::CurrencyCode] = supplier->CurrencyCode();
        return;
    }
    std::unique_ptr<PastelSupplierRecord> supplier = supplierRecord();
    supplier->SetDataPath(m_dataPath);
    Resume resume;
    resume([&] { supplier->LoadFromID(asked); });
    QString number;
    resume([&] { number = supplier->Number(); });
    // As with customers, an empty number after a failed load is reported as not found, and the
    // comparison is exact against the trimmed code.
    if (number.isEmpty() || number != code)
        fail(23005, u"The supplier '"_s + code + u"' cannot be found."_s);
    bool blocked = false;
    resume([&] { blocked = supplier->Blocked(); });
    if (blocked)
        fail(23004, u"The supplier '"_s + supplier->Number() + u" - "_s + supplier->Description() + u"' is blocked."_s);
    resume([&] { m_header[hh::CurrencyCode] = supplier->CurrencyCode(); });
    resume.rethrow();
}

// Loads an item once and answers later requests from m_items. The key is the text as given, so
// "A1" and "A1 " are separate entries. The reference is good until m_items is cleared, as
// ValidateLines does in the old variant.
const ItemRecord& PastelInvoiceImport::item(const QString& code) const
{
    auto found = m_items.find(code);
    if (found == m_items.end()) {
        std::unique_ptr<ItemRecord> record = inventoryRecord();
        record->SetDataPath(m_dataPath);
        record->LoadFromCode(code);
        // Stored only after the load: if that raises, nothing is kept and the next request tries
        // again. An item that was not found is kept like any other, so callers must compare the
        // code.
        found = m_items.emplace(code, std::move(record)).first;
    }
    return *found->second;
}

// Checks that the line's item exists and is not blocked. The new variant also fills line fields
// from the item; the old one leaves the line as it was.
void PastelInvoiceImport::ValidateInventoryItem(std::vector<FieldValue>& line) const
{
    const QString asked = textOf(line, hl::ItemCode);
    const QString code = asked.trimmed();
    // The load happens outside Resume, so an error in it ends the check in both variants.
    const ItemRecord* item = &this->item(asked);
    auto notFound = [&] { fail(23011, u"Inventory item '"_s + code + u"' cannot be found."_s); };
    auto blocked = [&] { fail(23010, u"Inventory item '"_s + item->Code() + u" - "_s + item->Desc() + u"' is blocked."_s); };
    if (m_variant.newVariant) {
        if (item->Code().isEmpty() || item->Code() != code)
            notFound();
        if (item->Blocked())
            blocked();
        // A discount type of 0 counts as not given and takes the item's; any other value stays.
        if (numberOf<std::int16_t>(line, hl::DiscountType) == 0)
            line[hl::DiscountType] = item->DiscountType();
        // Stored as std::uint8_t because the history line record holds both flags as byte fields.
        line[hl::Physical] = static_cast<std::uint8_t>(item->Physical() ? 1 : 0);
        line[hl::Fixed] = static_cast<std::uint8_t>(item->Fixed() ? 1 : 0);
        // Four characters is the width of this field in the history line record.
        line[hl::UnitUsed] = FitText(item->UnitSize(), 4);
        return;
    }
    Resume resume;
    QString found;
    resume([&] { found = item->Code(); });
    if (found.isEmpty() || found != code)
        notFound();
    bool isBlocked = false;
    resume([&] { isBlocked = item->Blocked(); });
    if (isBlocked)
        blocked();
    resume.rethrow();
}

void PastelInvoiceImport::ValidateCostCode(const QString& asked) const
{
    const QString code = asked.trimmed();
    // In the new variant a blank cost code means none. The old variant would look it up, so
    // ValidateLines calls this only with a code that is not blank.
    if (m_variant.newVariant && code.isEmpty())
        return;
    CostCode costCode;
    costCode.SetDataPath(m_dataPath);
    Resume resume;
    QString found;
    // Load and read are one step: if the load raises, found stays empty and the code is reported
    // as not found.
    resume([&] {
        costCode.LoadFromCode(asked);
        found = costCode.Code();
    });
    // The new variant needs no test for an empty result, since code is not blank here and an empty
    // found differs from it anyway.
    if (m_variant.newVariant ? found != code : (found.isEmpty() || found != code))
        fail(23013, m_variant.newVariant ? u"The cost code '"_s + code + u"' could not be found."_s
                                         : u"The cost code '"_s + code + u"' cannot be found."_s);
    bool blocked = false;
    resume([&] { blocked = costCode.Blocked(); });
    if (blocked)
        fail(23012, u"The cost code '"_s + costCode.Code() + u" - "_s + costCode.Description() + u"' is blocked."_s);
    if (!m_variant.newVariant)
        resume.rethrow();
}

namespace {

// Describes a record of which only one byte matters: a text of before bytes, the flag byte, and a
// text of after bytes. The flag is therefore entry 1, where directCheck looks for it.
FieldTable flagTable(std::int32_t before, std::int32_t after)
{
    FieldTable table(3);
    RecordAlignment::SetField(table[0], 0, before);
    RecordAlignment::SetField(table[1], 21, 1);
    RecordAlignment::SetField(table[2], 0, after);
    return table;
}

} // namespace

// The flag sits at offset 43, counted from 0, in a span of 43 + 1 + 414 = 458 bytes.
FieldTable PastelInvoiceImport::BuildStoreFieldTable()
{
    return flagTable(43, 414);
}

// Here the flag is at offset 552 and the span is 552 + 1 + 15 = 568 bytes.
FieldTable PastelInvoiceImport::BuildSalesmanFieldTable()
{
    return flagTable(552, 15);
}

// The offset of the account flag comes from the variant, as does the value that means blocked; the
// two belong together.
FieldTable PastelInvoiceImport::BuildGLAccountFieldTable() const
{
    return flagTable(m_variant.accountFlagOffset, 3);
}

// Looks a key up in a file without a record class and tells how it went. The key must already have
// the width of key 0, and table must put the flag in entry 1. A row that does not convert counts
// as Passed.
int PastelInvoiceImport::directCheck(const QString& fileName, const QString& key, const FieldTable& table,
                                     std::uint8_t blockedValue) const
{
    clsBtrvAPI client;
    client.OpenConnection(file(fileName), QString());
    int result = Passed;
    Resume resume;
    if (!client.Status()) {
        result = NotOpened;
    } else {
        bool found = false;
        // If the lookup raises, found stays false and the result is NotFound, with the error held
        // for the decision at the end.
        resume([&] { found = client.GetEqual(key, 0); });
        if (!found) {
            result = NotFound;
        } else {
            resume([&] {
                RecordStructure structure(3);
                if (RecordAlignment::RowToStruct(client.Record(), table, structure) == RecordAlignment::Converted) {
                    // Only the exact blockedValue blocks; with 1 given, a flag of 0 or 2 passes.
                    const auto* flag = std::get_if<std::uint8_t>(&structure[1]);
                    if (flag && *flag == blockedValue)
                        result = Blocked;
                }
            });
        }
    }
    // Reached even after a failed lookup or conversion, because those steps hold their errors
    // back; raising comes after the close.
    client.CloseConnection();
    // The new variant lets a failure of the file access through; the old one goes on.
    if (m_variant.newVariant || result == Passed)
        resume.rethrow();
    return result;
}

void PastelInvoiceImport::ValidateStore(const QString& asked) const
{
    // A blank store passes in the new variant only; for the old one ValidateLines filters blanks
    // before calling.
    if (m_variant.newVariant && asked.trimmed().isEmpty())
        return;
    // The key is padded to 3 characters, so "1" is looked up as "1" and two blanks.
    const int result = directCheck(u"accstore.dat"_s, FitText(asked, 3), BuildStoreFieldTable(), 1);
    // In the old variant a store file that does not open lets the store pass.
    const bool notFound = result == NotFound || (m_variant.newVariant && result == NotOpened);
    if (notFound)
        fail(23015, m_variant.newVariant ? u"The specified store '"_s + asked + u"' cannot be found."_s
                                         : u"The specified store cannot be found."_s);
    if (result == Blocked)
        fail(23014, u"The specified store is blocked."_s);
}

void PastelInvoiceImport::ValidateSalesman(const QString& asked) const
{
    // Blanks and five NULs both mean that the document names no salesman.
    if (asked.trimmed().isEmpty() || asked == QString(5, QChar(0)))
        return;
    const int result = directCheck(u"accsale.dat"_s, FitText(asked, 5), BuildSalesmanFieldTable(), 1);
    // The same rule as for stores: an unopened file counts as missing in the new variant and
    // passes in the old one.
    if (result == NotFound || (m_variant.newVariant && result == NotOpened))
        fail(23007, m_variant.newVariant ? u"Salesman '"_s + asked + u"' could not be found."_s
                                         : u"Salesman cannot be found."_s);
    if (result == Blocked)
        fail(23006, u"Salesman is blocked."_s);
}

// Checks a ledger account. Unlike a store or salesman, a blank code is an error in both variants.
void PastelInvoiceImport::ValidateGLAccount(const QString& asked) const
{
    const QString code = asked.trimmed();
    const QString notFoundText = m_variant.newVariant
                                     ? u"The general ledger account '"_s + code + u"' could not be found."_s
                                     : u"The general ledger account '"_s + code + u"' cannot be found."_s;
    // The old variant tells the two cases apart: 23020 for a blank code, 23019 for one that is not
    // on file. The new one uses 23020 for both.
    const std::int32_t notFoundNumber = m_variant.newVariant ? 23020 : 23019;
    if (code.isEmpty()) {
        if (m_variant.newVariant)
            fail(23020, notFoundText);
        fail(23020, u"The general ledger account does not exist."_s);
    }
    // A code longer than the key is cut to it.
    const int result =
        directCheck(u"accmas.dat"_s, FitText(asked, 7), BuildGLAccountFieldTable(), m_variant.accountBlockedValue);
    // The messages show the whole trimmed code, even where the lookup used only its first 7
    // characters.
    if (result == NotFound || (m_variant.newVariant && result == NotOpened))
        fail(notFoundNumber, notFoundText);
    if (result == Blocked)
        fail(23018, u"The general ledger account '"_s + code + u"' is blocked."_s);
}

} // namespace qb::ledgerlink::lib
