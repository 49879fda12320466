/*
 * Keeps one customer record in memory, fills it from the linked accounting package and the company
 * database, and saves it back to the package. Loading copies the package customer field by field,
 * then uses the loaded number to look up what the company database adds, so the number has to come
 * first. Saving opens a fresh package customer, writes the fields over it and reports failure
 * through two process-wide texts instead of an exception. Renumbering does not touch the record:
 * static calls run updates described by constant table entries inside a transaction, and log a
 * failure after the rollback.
 */
#include "accounting/clsCustomerPastel.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/CustSuppParam.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {

// One text for the whole process, handed out by reference so that WriteToPackage can fill it.
// Every save clears it first, so read it before saving another customer.
QString& PackageSaveErrorNumber()
{
    static QString text;
    return text;
}

QString& PackageSaveErrorText()
{
    static QString text;
    return text;
}

namespace {

// The range check comes before the cast because a negative index would become a huge unsigned
// value: -1 and 5 are refused, 0 and 4 pass.
std::size_t lineIndex(std::int16_t index)
{
    if (index < 0 || index > 4)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return static_cast<std::size_t>(index);
}

// The data path, and with Xero the connection details, are set before the customer is handed over,
// so that the first LoadFromID or Save has them.
std::unique_ptr<ledgerlink::Customer> openPackageCustomer()
{
    std::unique_ptr<ledgerlink::Customer> customer = ledgerlink::NewCustomer();
    customer->SetDataPath(PastelPath());
    if (XeroInterface())
        customer->SetXeroInfo(ActiveXeroInfo());
    return customer;
}

QString codeColumn()
{
    return PastelFields() ? PastelFields()->CustCode() : u"Number"_s;
}

// A copy that fails keeps the property as it was; the load goes on with the next.
void tryCopy(const std::function<void()>& copy)
{
    // Only Error is swallowed; any other exception still ends the load.
    try {
        copy();
    } catch (const Error&) {
    }
}

QString fieldText(const PastelRecordset& rs, const QString& name)
{
    return NzTyped(rs.GetFields(name), NzType::String).toString();
}

void showError(const Error& e)
{
    ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u" - "_s + e.description(), ui::vbOKOnly,
                         QString());
}

// Describes where one table keeps the customer code. Table and column names cannot be bound as SQL
// values, so renumberRows puts them into the statement text; they have to come from constants like
// those below, not from input.
struct RenumberTable {
    const char16_t* table;
    const char16_t* column;
    std::int32_t errorNumber;
};

// The code column is spelled differently from table to table (ClientCode, Client_Code, CustCode,
// CustomerCode), and the numbers 80 to 86 separate these seven tables in the log.
constexpr RenumberTable Bookings{u"Bookings", u"ClientCode", 80};
constexpr RenumberTable CreditNoteHistory{u"CreditNoteHistory", u"ClientCode", 81};
constexpr RenumberTable Groups{u"Groups", u"ClientCode", 82};
constexpr RenumberTable History{u"History", u"Client_Code", 83};
constexpr RenumberTable InvoiceHistory{u"InvoiceHistory", u"ClientCode", 84};
constexpr RenumberTable TransactionHeader{u"TransactionHeader", u"CustCode", 85};
constexpr RenumberTable CustomerRatePrices{u"CustomerRatePrices", u"CustomerCode", 86};

// The own row and its billing rows are logged under the first family number: they move with
// the bookings' references.
constexpr RenumberTable OwnRow{u"CustomerMaster", u"Number", 80};
constexpr RenumberTable BillingRows{u"CustomerMonthlyBillingDetails", u"Number", 80};

// The old code is a bound value, so that "%", "_" and apostrophes match only themselves; the
// comparison ignores letter case as the database's text comparison does.
void renumberRows(const RenumberTable& t, const QString& newCode, const QString& oldCode)
{
    const QString table = QString::fromUtf16(t.table);
    const QString column = QString::fromUtf16(t.column);
    ExecuteCompanySql(u"UPDATE ["_s + table + u"] SET ["_s + column + u"] = ? WHERE ["_s + column + u"] = ?"_s,
                      {Variant(newCode), Variant(oldCode)});
}

// The log row carries two numbers, the table's own and the thrown one: a failure on History is
// logged as 83 with the old code as its reference. Call this after the transaction has ended, or a
// rollback could take the log row with it.
void reportRenumberFailure(const RenumberTable& t, const QString& oldCode, const Error& e)
{
    showError(e);
    ErrorLogEntry entry;
    entry.ErrorNumber = t.errorNumber;
    entry.ReferenceNumber = Variant(oldCode);
    entry.ReferenceType = u"CustCode on "_s + QString::fromUtf16(t.table) + u" "_s;
    entry.Description = u"Not Changed"_s;
    entry.InternalError = QString::number(e.number());
    entry.ErrorDescription = e.description();
    WriteErrorLog(entry);
}

// Runs one table's update in a transaction of its own and turns an Error into false. The guard
// sits in an inner block of the try, so it is gone before the catch handler shows and logs the
// failure.
bool renumber(const RenumberTable& t, const QString& newCode, const QString& oldCode)
{
    try {
        {
            // One table moves whole: a customer is never left split over two codes.
            db::TransactionGuard guard(CompanyConnection());
            renumberRows(t, newCode, oldCode);
            guard.commit();
        }
        return true;
    } catch (const Error& e) {
        reportRenumberFailure(t, oldCode, e);
        return false;
    }
}

} // namespace

// The tax-reference source is read once, so later parameter changes do not reach an existing
// object. While the flag is false, LoadFromId takes the reference from CustomerTaxRef.
clsCustomerPastel::clsCustomerPastel()
{
    if (!XeroInterface() && PastelParameters())
        m_usePastelTaxRefNo = PastelParameters()->UsePastelTaxRefNo();
}

// Finds the code by halving the range 1 to 999 instead of walking it, so it relies on a prefix's
// codes being used from 001 upwards without gaps. With 001 to 005 taken, the probes 500, 250, 125,
// 62, 31, 15 and 7 are free, 3 and 5 are taken, and 6 is free, which gives the prefix plus 006.
QString clsCustomerPastel::AutoCustomerNumber(const QString& pstrPrefix)
{
    const QString column = codeColumn();
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + column + u" FROM CustomerMaster ORDER BY "_s + column, 0);
    std::int16_t low = 1;
    std::int16_t high = 999;
    std::int16_t lastFree = 0;
    std::int16_t lastTaken = 0;
    const auto candidate = [&](std::int16_t n) { return pstrPrefix + QString::number(n).rightJustified(3, u'0'); };
    while (low <= high) {
        const auto mid = static_cast<std::int16_t>((low + high) / 2);
        bool found = false;
        // An empty list has no first row to move to, so the code counts as free. Otherwise the
        // search restarts at the top, because the previous probe moved the position.
        if (!(rs.Eof() && rs.Bof())) {
            rs.MoveFirst();
            rs.Find(column + u" = "_s + SqlString(candidate(mid)));
            found = !rs.Eof();
        }
        if (found) {
            lastTaken = mid;
            low = static_cast<std::int16_t>(mid + 1);
        } else {
            lastFree = mid;
            high = static_cast<std::int16_t>(mid - 1);
        }
    }
    rs.CloseRS();
    // When any probe was free, the last free number sits directly above the last taken one, or is
    // 1 when none was taken. If all probes were taken, lastFree is still 0 and lastTaken is 999,
    // so the test fails.
    if (lastTaken == lastFree - 1)
        return candidate(lastFree);
    ui::prompts().msgBox(u"An unique code could not be created."_s, ui::vbCritical | ui::vbOKOnly, QString());
    // The prefix alone may be a taken code, which a save would overwrite.
    return QString();
}

bool clsCustomerPastel::CustomerExist(const QString& pstrCode)
{
    const QString column = codeColumn();
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + column + u" FROM CustomerMaster WHERE "_s + column + u" = "_s + SqlString(pstrCode), 0);
    const bool found = !rs.Eof();
    rs.CloseRS();
    return found;
}

bool clsCustomerPastel::CustomerExistsXero(const QString& pstrCode)
{
    if (!XeroInterface())
        return false;
    const std::unique_ptr<ledgerlink::Customer> customer = openPackageCustomer();
    customer->LoadFromID(pstrCode);
    return customer->Number() == pstrCode;
}

// Reads the Contacts cache for the active tenant, leaving out rows marked deleted. The first row
// with exactly this code decides, and importPending set there answers false.
bool clsCustomerPastel::CustomerImportedXero(const QString& pstrCode)
{
    if (!XeroInterface())
        return false;
    const std::unique_ptr<ledgerlink::XeroCacheQuery> query = ledgerlink::NewXeroCacheQuery();
    if (ActiveXeroSettings())
        query->SetCredentials(NewXeroCacheSettings(*ActiveXeroSettings()));
    const QString tenant = ActiveXeroInfo() ? ActiveXeroInfo()->XeroTenantID : QString();
    const db::RecordsetPtr rs =
        query->Query(u"SELECT ContactCode, importPending FROM Contacts WHERE ContactCode = "_s + SqlString(pstrCode) +
                     u" AND TenantID = "_s + SqlString(tenant) + u" AND Deleted = 0 ORDER BY contactID"_s);
    if (!rs)
        return false;
    // The store matches codes without regard to case; only the contact of exactly this code counts.
    for (; !rs->eof(); rs->moveNext()) {
        if (NzTyped(rs->value(u"ContactCode"_s), NzType::String).toString() == pstrCode)
            return !NzTyped(rs->value(u"importPending"_s), NzType::Boolean).toBool();
    }
    return false;
}

bool clsCustomerPastel::CustomerBlocked(const QString& pstrCode)
{
    if (XeroInterface())
        return false;
    QString code = pstrCode;
    // Evolution may know the customer under another code. A row ABC with EvoLinkCode E77 is looked
    // up as E77; with an empty link its own Number is used, and without a row the given code
    // stays.
    if (EvolutionInterface()) {
        const db::RecordsetPtr own =
            OpenCompanyRecordset(u"SELECT Number, EvoLinkCode FROM CustomerMaster WHERE Number = ?"_s,
                                 {Variant(pstrCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!own->eof()) {
            const QString link = NzTyped(own->value(u"EvoLinkCode"_s), NzType::String).toString();
            code = link.isEmpty() ? NzTyped(own->value(u"Number"_s), NzType::String).toString() : link;
        }
    }
    bool blocked = true;
    const QString column = codeColumn();
    const QString blockedColumn = PastelFields() ? PastelFields()->CustBlocked() : u"Blocked"_s;
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + column + u", "_s + blockedColumn + u" FROM CustomerMaster WHERE "_s + column + u" = "_s +
                  SqlString(code),
              0);
    if (!rs.Eof())
        blocked = NzTyped(rs.GetFields(blockedColumn), NzType::Boolean).toBool();
    rs.CloseRS();
    return blocked;
}

// Copies the package customer value by value, each group in its own tryCopy so that one bad field
// does not stop the rest. An empty code skips the load and copies the values of a new, unloaded
// package object.
void clsCustomerPastel::LoadFromId(const QString& pstrCode)
{
    const std::unique_ptr<ledgerlink::Customer> customer = openPackageCustomer();
    if (!pstrCode.isEmpty())
        customer->LoadFromID(pstrCode);
    ledgerlink::Customer& c = *customer;
    // The number goes first: the corporate flag, the own tax reference and the monthly billing
    // flag below are looked up by m_number. If Description fails, the number is already in place.
    tryCopy([&] {
        m_number = c.Number();
        m_description = c.Description();
    });
    tryCopy([&] { m_taxExempt = c.TaxRefNo(); });
    tryCopy([&] { m_category = QString::number(c.Category()); });
    for (std::int16_t i = 0; i <= 4; ++i) {
        const auto n = static_cast<std::int16_t>(i + 1);
        const auto at = static_cast<std::size_t>(i);
        tryCopy([&] { m_address[at] = c.Address(n); });
        tryCopy([&] { m_userDefined[at] = c.UserField(n); });
        tryCopy([&] { m_delivAddress[at] = c.DeliveryAddress(n); });
    }
    tryCopy([&] { m_cellPhone = c.CellPhone(); });
    tryCopy([&] { m_telephone = c.Telephone(); });
    tryCopy([&] { m_fax = c.Fax(); });
    tryCopy([&] { m_email = c.Email(); });
    // LoadCorporateFlag raises when the customer has no row in CustomerMaster; tryCopy then leaves
    // the flag at its previous value.
    tryCopy([&] { LoadCorporateFlag(); });
    tryCopy([&] { m_taxRefNum = m_usePastelTaxRefNo ? c.TaxRefNo() : ReadOwnTaxRefNum(); });
    tryCopy([&] { m_openItem = c.OpenItem() ? u"True"_s : u"False"_s; });
    tryCopy([&] { m_currencyCode = QString::number(c.CurrencyCode()); });
    tryCopy([&] { LoadMonthlyBillingFlag(); });
}

// Fills the record by searching the caller's two open sources instead of loading a package
// customer. An empty or unknown code resets the record through NewCustomer. Both searches move the
// caller's row position.
void clsCustomerPastel::LoadFromIdAndRS(const QString& pstrCode, PastelRecordset& customerRS,
                                        PastelRecordset& delivRS)
{
    if (XeroInterface())
        return;
    const QString column = codeColumn();
    bool found = false;
    if (!customerRS.Eof()) {
        customerRS.MoveFirst();
        customerRS.Find(column + u" = "_s + SqlString(pstrCode));
        found = !customerRS.Eof();
    }
    if (pstrCode.isEmpty() || !found) {
        NewCustomer();
        return;
    }
    const clsPastelFields* names = PastelFields().get();
    m_number = fieldText(customerRS, column);
    m_description = fieldText(customerRS, names ? names->CustDesc() : u"Description"_s);
    m_taxExempt = fieldText(customerRS, u"ExemptRef"_s);
    m_category = fieldText(customerRS, u"Category"_s);
    for (std::int16_t i = 0; i <= 4; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The field-name object takes the index from 0, while the fallback names count from 1:
        // index 0 gives Address1 and UserDefined1.
        const QString n = QString::number(i + 1);
        m_address[at] = fieldText(customerRS, names ? names->Address(i) : u"Address"_s + n);
        m_userDefined[at] = fieldText(customerRS, names ? names->UserDefined(i) : u"UserDefined"_s + n);
    }
    if (!delivRS.Eof()) {
        delivRS.MoveFirst();
        delivRS.Find(column + u" = "_s + SqlString(m_number));
        if (!delivRS.Eof()) {
            m_cellPhone = fieldText(delivRS, names ? names->CellPhone() : u"CellPhone"_s);
            m_telephone = fieldText(delivRS, u"Telephone"_s);
            m_fax = fieldText(delivRS, u"Fax"_s);
            for (std::int16_t i = 0; i <= 4; ++i)
                m_delivAddress[static_cast<std::size_t>(i)] =
                    fieldText(delivRS, names ? names->DelivAddress(i) : u"DAddress"_s + QString::number(i + 1));
            m_email = fieldText(delivRS, u"Email"_s);
        }
    }
    m_taxRefNum = fieldText(customerRS, u"ExemptRef"_s);
    LoadMonthlyBillingFlag();
}

void clsCustomerPastel::NewCustomer()
{
    m_number.clear();
    m_description.clear();
    m_telephone.clear();
    m_fax.clear();
    m_email.clear();
    m_cellPhone.clear();
    m_taxExempt.clear();
    m_taxRefNum.clear();
    m_address.fill(QString());
    m_delivAddress.fill(QString());
    m_userDefined.fill(QString());
    // Set before LoadPackageDefaults, which replaces it with the package's default category except
    // with Xero, where 0 remains. An error while reading the defaults also leaves 0, with the
    // fields above already cleared.
    m_category = u"0"_s;
    m_isCorporateCustomer = false;
    m_useMonthlyBilling = false;
    m_useMonthlyContainer = false;
    LoadPackageDefaults();
}

void clsCustomerPastel::Save(const QString& pstrCode)
{
    WriteToPackage(pstrCode);
}

// Assigning a number is a full load that replaces the loaded fields, so set the number first and
// make edits after it. The code is stored beforehand and stays in place if the load raises.
void clsCustomerPastel::setNumber(const QString& v)
{
    m_number = v;
    LoadFromId(v);
}

QString clsCustomerPastel::Address(std::int16_t index) const
{
    return m_address[lineIndex(index)];
}

void clsCustomerPastel::setAddress(std::int16_t index, const QString& v)
{
    m_address[lineIndex(index)] = v;
}

QString clsCustomerPastel::DelivAddress(std::int16_t index) const
{
    return m_delivAddress[lineIndex(index)];
}

void clsCustomerPastel::setDelivAddress(std::int16_t index, const QString& v)
{
    m_delivAddress[lineIndex(index)] = v;
}

QString clsCustomerPastel::UserDefined(std::int16_t index) const
{
    return m_userDefined[lineIndex(index)];
}

void clsCustomerPastel::setUserDefined(std::int16_t index, const QString& v)
{
    m_userDefined[lineIndex(index)] = v;
}

bool clsCustomerPastel::RenumberCustomerBookings(const QString& pstrNewCode, const QString& pstrOldCode)
{
    return renumber(Bookings, pstrNewCode, pstrOldCode);
}

bool clsCustomerPastel::RenumberCustomerCreditNoteHistory(const QString& pstrNewCode, const QString& pstrOldCode)
{
    return renumber(CreditNoteHistory, pstrNewCode, pstrOldCode);
}

bool clsCustomerPastel::RenumberCustomerGroups(const QString& pstrNewCode, const QString& pstrOldCode)
{
    return renumber(Groups, pstrNewCode, pstrOldCode);
}

bool clsCustomerPastel::RenumberCustomerHistory(const QString& pstrNewCode, const QString& pstrOldCode)
{
    return renumber(History, pstrNewCode, pstrOldCode);
}

bool clsCustomerPastel::RenumberCustomerInvoiceHistory(const QString& pstrNewCode, const QString& pstrOldCode)
{
    return renumber(InvoiceHistory, pstrNewCode, pstrOldCode);
}

bool clsCustomerPastel::RenumberCustomerTransactionHeader(const QString& pstrNewCode, const QString& pstrOldCode)
{
    return renumber(TransactionHeader, pstrNewCode, pstrOldCode);
}

bool clsCustomerPastel::RenumberCustomerRatePrices(const QString& pstrNewCode, const QString& pstrOldCode)
{
    return renumber(CustomerRatePrices, pstrNewCode, pstrOldCode);
}

bool clsCustomerPastel::RenumberCustomerEverywhere(const QString& pstrNewCode, const QString& pstrOldCode)
{
    // Remembers which table is being updated, outside the try so that the handler can name it. If
    // Groups fails, the four updates before it are rolled back and the failure is logged under 82.
    const RenumberTable* failed = nullptr;
    try {
        {
            db::TransactionGuard guard(CompanyConnection());
            for (const RenumberTable* t : {&OwnRow, &BillingRows, &Bookings, &CreditNoteHistory, &Groups, &History,
                                           &InvoiceHistory, &TransactionHeader, &CustomerRatePrices}) {
                failed = t;
                renumberRows(*t, pstrNewCode, pstrOldCode);
            }
            // No single table is at fault from here on: a failing commit, like a transaction that
            // cannot start, is reported under the customer's own row.
            failed = nullptr;
            guard.commit();
        }
        return true;
    } catch (const Error& e) {
        // Told and logged once the whole has been rolled back, so that the log row stays.
        reportRenumberFailure(failed ? *failed : OwnRow, pstrOldCode, e);
        return false;
    }
}

void clsCustomerPastel::LoadPackageDefaults()
{
    if (XeroInterface())
        return;
    const std::unique_ptr<ledgerlink::_CustSuppParam> defaults = ledgerlink::NewCustSuppParam();
    defaults->SetDataPath(PastelPath());
    defaults->Load();
    m_category = defaults->DefaultCategory();
}

// The row's presence is the flag; its contents are not read. The lookup goes by m_number, which
// must be set beforehand.
void clsCustomerPastel::LoadMonthlyBillingFlag()
{
    m_useMonthlyBilling = CompanyRowExists(u"SELECT Number FROM CustomerMonthlyBillingDetails WHERE Number = "_s +
                                           SqlString(m_number));
}

QString clsCustomerPastel::ReadOwnTaxRefNum() const
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT RefNum FROM CustomerTaxRef WHERE Number = ?"_s, {Variant(m_number)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    return rs->eof() ? QString() : NzTyped(rs->value(u"RefNum"_s), NzType::String).toString();
}

// Loads the existing package customer before writing the fields over it, or starts a new one when
// the record has no number. Only in that second case does pstrCode matter, and it then becomes the
// record's number.
void clsCustomerPastel::WriteToPackage(const QString& pstrCode)
{
    PackageSaveErrorNumber().clear();
    PackageSaveErrorText().clear();
    try {
        const std::unique_ptr<ledgerlink::Customer> customer = openPackageCustomer();
        if (!m_number.isEmpty()) {
            customer->LoadFromID(m_number);
        } else {
            customer->NewCustomer();
            m_number = pstrCode;
        }
        customer->setNumber(m_number);
        customer->setDescription(m_description);
        for (std::int16_t n = 1; n <= 5; ++n)
            customer->setAddress(n, m_address[static_cast<std::size_t>(n - 1)]);
        customer->setTelephone(m_telephone);
        customer->setFax(m_fax);
        customer->setContact(m_contact);
        for (std::int16_t n = 1; n <= 5; ++n)
            customer->setDeliveryAddress(n, m_delivAddress[static_cast<std::size_t>(n - 1)]);
        if (EvolutionInterface())
            customer->setCategoryEvo(Variant(m_category).toInt32());
        else if (!XeroInterface())
            customer->setCustomerCategory(Variant(m_category).toInt32());
        // Xero takes no currency of its own here: a Xero contact refuses one.
        if (!XeroInterface())
            customer->setCurrencyCode(Variant(m_currencyCode).toInt32());
        for (std::int16_t n = 1; n <= 5; ++n)
            customer->setUserField(n, m_userDefined[static_cast<std::size_t>(n - 1)]);
        customer->setCellPhone(m_cellPhone);
        customer->setEmail(m_email);
        // The package's tax reference is written from m_taxExempt, the field LoadFromId filled
        // from TaxRefNo; m_taxRefNum is not saved here.
        customer->setTaxRefNo(m_taxExempt);
        customer->setBlocked(false);
        customer->setCreditLimit(m_creditLimit);
        // Open item is switched off here but not on: a true flag leaves what the loaded or new
        // package customer already holds.
        if (!XeroInterface() && !Variant(m_openItem).toBool())
            customer->setOpenItem(false);
        // Comes last, so an Error raised by a setter above skips it.
        customer->Save();
    } catch (const Error& e) {
        showError(e);
        PackageSaveErrorNumber() = QString::number(e.number());
        PackageSaveErrorText() = e.description();
    }
}

void clsCustomerPastel::LoadCorporateFlag()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT IsCorporateCustomer FROM CustomerMaster WHERE Number = ?"_s, {Variant(m_number)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        throw Error(3021, u"Either BOF or EOF is True, or the current record has been deleted."_s);
    m_isCorporateCustomer = NzTyped(rs->value(u"IsCorporateCustomer"_s), NzType::Boolean).toBool();
}

} // namespace qb
