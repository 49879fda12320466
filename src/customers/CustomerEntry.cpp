/*
 * Checks what was entered for a customer and writes it to the company database. AcceptChecksPass
 * asks and refuses without writing, and SaveCustomerEntry then stores the first site, the default
 * person, the bank details and the customer in one transaction. The entry must already hold its
 * Number, since the site, person and bank rows are all keyed by it. An empty customer.Number() is
 * what marks a new customer throughout.
 */
#include "customers/CustomerEntry.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SyncFlags.h"
#include "customers/clsCustDelivAddress.h"
#include "customers/clsCustomer.h"
#include "customers/clsPerson.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gives False back so that a check can show its message and fail in one return.
bool refuse(const QString& text, int icon)
{
    ui::prompts().msgBox(text, icon);
    return false;
}

// Empty when the ID number cannot serve as a file name.
QString defaultPhotoPath(const QString& idNumber)
{
    return PhotoFileName(idNumber, Parameters()->PhotoFileType()).value_or(QString());
}

// Sets only what a new and an existing person have in common; the id, person code, customer code
// and ID number are left to AddDefaultPerson. It also sets the default flag, so whoever is filled
// becomes the default person.
void fillPerson(clsPerson& person, const CustomerEntry& entry)
{
    person.setInitials(entry.Initials);
    person.setDateOfBirth(entry.DateOfBirth);
    person.setLastName(entry.LastName);
    person.setFirstName(entry.FirstName);
    person.setGender(entry.Gender);
    person.setTitle(entry.Title);
    person.setIDOrigin(entry.IDOrigin);
    person.setPhotoPath(defaultPhotoPath(entry.IdNumber));
    person.setIsDefaultPerson(true);
}

// The statement must have one parameter, the customer code, and give the wanted code in its first
// column. The codes are compared as text, which works because codeAfter pads them: 010 ranks above
// 009, while a bare 9 would rank above 10.
QString highestCode(const QString& sql, const QString& customerCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, {Variant(customerCode.trimmed())}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stands for "no row yet", which codeAfter turns into 001.
    QString code = u"0"_s;
    if (!rs->eof())
        code = NzTyped(rs->field(0).value(), u"STRING"_s).toString();
    rs->close();
    return code;
}

// 009 gives 10, padded to 010. Text that is not a number is read as 0 and gives 001.
QString codeAfter(const QString& last)
{
    return last == u"0"_s ? u"001"_s : QString::number(last.toInt() + 1).rightJustified(3, u'0');
}

void AddDefaultPerson(const CustomerEntry& entry)
{
    clsPerson person;
    person.CreatePersons();
    const QString code = NextPersonCode(entry.Number);
    // With customer SM0001 and highest person code 002 the id becomes SM0001/003.
    person.setId(entry.Number + u'/' + code);
    person.setPersonCode(code);
    person.setIdNumber(entry.IdNumber.trimmed());
    person.setCustCode(entry.Number);
    fillPerson(person, entry);
    person.Save();
}

// Updates the first person with the entry's ID number and stops there; without a match nothing is
// written.
void UpdateDefaultPerson(collPersons& persons, const CustomerEntry& entry)
{
    const QString id = entry.IdNumber.trimmed();
    // The collection counts from 1.
    for (std::int32_t i = 1; i <= persons.Count(); ++i) {
        clsPerson& person = *persons.Item(i);
        if (person.IdNumber() == id) {
            fillPerson(person, entry);
            person.Save();
            return;
        }
    }
}

// Whether the flagged person still has the ID number; a flagged person that does not loses its
// flag at once.
bool IsDefaultPersonUnchanged(collPersons& persons, const CustomerEntry& entry)
{
    // Decides on the first flagged person and looks no further.
    for (std::int32_t i = 1; i <= persons.Count(); ++i) {
        clsPerson& person = *persons.Item(i);
        if (!person.IsDefaultPerson())
            continue;
        if (person.IdNumber() == entry.IdNumber.trimmed())
            return true;
        // Saved at once, because the person may not be touched again in this run: the default
        // passes to another person or to a new one.
        person.setIsDefaultPerson(false);
        person.Save();
        return false;
    }
    return false;
}

bool PersonWithIdNumberExists(collPersons& persons, const QString& idNumber)
{
    for (std::int32_t i = 1; i <= persons.Count(); ++i)
        if (persons.Item(i)->IdNumber() == idNumber.trimmed())
            return true;
    return false;
}

} // namespace

bool RequiredFieldsMissing(const CustomerEntry& entry)
{
    // This parameter switches off the whole list, for private and corporate customers alike.
    if (Parameters()->UniqueRateDesc())
        return false;
    // Corporate customers are spared the name, initials and ID number, but not the addresses,
    // phone numbers or contact person.
    const bool priv = !entry.Corporate;
    const struct {
        bool fails;
        const char* message;
    } checks[] = {
        {entry.Address[0].size() < 3, "Postal Address Required"},
        {entry.Address[1].size() < 3, "Postal Address Required"},
        {entry.DAddress[0].size() < 3, "Physical Address Required"},
        {entry.DAddress[1].size() < 3, "Physical Address Required"},
        {priv && entry.LastName.size() < 2, "Last Name Required"},
        {priv && entry.FirstName.isEmpty(), "First Name Required"},
        {priv && entry.Initials.isEmpty(), "Initials Required"},
        {priv && entry.IdNumber.isEmpty(), "ID Number Required"},
        {entry.Tel.size() < 5, "Telephone Number Required"},
        {entry.Mobile.size() < 5, "Mobile Number Required"},
        {entry.ContactPerson.size() < 3, "Contact Person Required"},
    };
    // Stops at the first failure, so the user sees one message at a time, in the order of the
    // table.
    for (const auto& check : checks) {
        if (check.fails) {
            ui::prompts().msgBox(QString::fromUtf8(check.message), ui::vbExclamation);
            return true;
        }
    }
    return false;
}

// The checks run in order and the first refusal ends them, so the email question comes up only
// once the earlier ones have passed.
bool AcceptChecksPass(const CustomerEntry& entry)
{
    const clsParameters& parameters = *Parameters();
    // The same condition as in CustomerBrowserState::CentralSyncRefusal; the two should change
    // together.
    if ((parameters.SyncMaster() || parameters.SyncSlave()) && !parameters.ForceCustCodeAdjective())
        return refuse(u"Central Database Sync: Accept Not Allowed. Force Customer Code Adjective Not Selected at "_s
                      u"Setup Company."_s,
                      ui::vbExclamation);
    if (entry.UseItemTariff && entry.CategoryIsFirst)
        return refuse(u"Using Item Tariff Prices requires selection of a Customer Category"_s, ui::vbInformation);
    // Also in RequiredFieldsMissing, but asked here as well because UniqueRateDesc can switch that
    // list off.
    if (!entry.Corporate && entry.IdNumber.isEmpty())
        return refuse(u"ID Number Required"_s, ui::vbInformation);
    // Only No stops here; after Yes the required fields are still checked.
    if (parameters.ForceEmailRecording() && entry.Email.isEmpty() &&
        ui::prompts().msgBox(u"Email Address not captured. Would you like to proceed ?\r\rProceeding will result in an "_s
                             u"entry on the daily Exception Report."_s,
                             ui::vbQuestion | ui::vbYesNo) == ui::vbNo)
        return false;
    return !RequiredFieldsMissing(entry);
}

// Copies the entry into the customer and saves it. CurrentUser() must not be null, as it is
// dereferenced without a test.
void SaveCustomerFields(clsCustomer& customer, const CustomerEntry& entry)
{
    const clsParameters& parameters = *Parameters();
    const clsUser& user = *CurrentUser();
    // Read once at the start, so that every test below agrees on whether the customer is new.
    const bool hasCode = !customer.Number().isEmpty();
    customer.setDescription(entry.Description);
    customer.setExternalReference(entry.ExtAccountRef);
    customer.setCategory(entry.CategoryCode);
    // The currency, like the open-item setting below, is set only when the customer is created;
    // later edits leave it alone.
    if (!hasCode)
        customer.setCurrencyCode(entry.CurrencyCode);
    customer.setIsCorporateCustomer(entry.Corporate);
    if (!hasCode)
        customer.setOpenItem(entry.OpenItem);
    customer.setBillingInterval(static_cast<std::int16_t>(NzTyped(Variant(entry.BillingInterval), u"INTEGER"_s).toInt32()));
    // A corporate customer gets no deposit requirement unless the parameters allow one, whatever
    // was ticked.
    customer.setDepositRequired(entry.Corporate && !parameters.AllowCorporateCustDeposits() ? false
                                                                                             : entry.DepositRequired);
    customer.setCompanyRegNo(entry.CompanyRegNo);
    for (std::int16_t i = 0; i < 5; ++i) {
        customer.setAddress(i, entry.Address[static_cast<std::size_t>(i)]);
        customer.setDelivAddress(i, entry.DAddress[static_cast<std::size_t>(i)]);
    }
    customer.setTaxExempt(entry.TaxRefNum);
    customer.setTelephone(entry.Tel);
    customer.setFax(entry.Fax);
    customer.setCellPhone(entry.Mobile);
    customer.setAHTelephone(entry.AHTelephone);
    customer.setemail(entry.Email);
    customer.setBlockedReason(entry.BlockReason);
    customer.setBlockedDate(entry.BlockDate);
    // The ID number is also what the browser's search number column finds.
    customer.setSearchNumber(entry.IdNumber);
    // Records the user who saved without an email address; with an address it is 0. The date below
    // is set either way.
    customer.setEmailCaptureUserID(entry.Email.isEmpty() ? user.Id() : 0);
    customer.setEmailCaptureDate(DateTime::fromDate(clock::today()));
    customer.setContactPerson(entry.ContactPerson);
    customer.setCreditLimit(Variant(entry.CreditLimit).toInt32());
    customer.setIsInactive(entry.Inactive);
    customer.setAccessSuspended(entry.AccessSuspended);
    customer.setPaymentReferenceNumber(entry.PaymentRefNo);
    customer.setPTCode(entry.PTCode);
    for (std::int16_t i = 0; i < 5; ++i)
        customer.setUserDefined(i, entry.UDF[static_cast<std::size_t>(i)]);
    customer.setUseMonthlyBilling(entry.UseMonthlyBilling);
    customer.setUseMonthlyContainer(entry.UseMonthlyContainer);
    customer.setUseItemTariff(entry.UseItemTariff);
    customer.setOrderNumberRequired(entry.OrderNumberRequired);
    if (!hasCode)
        customer.setToPastel(false);
    customer.setUpdatePastel(!hasCode);
    customer.setBranch(user.BranchID());
    customer.setToSyncMaster(true);
    customer.setChangeTimeStamp(clock::now());
    customer.setFCCode(entry.FCCode);
    customer.Save(entry.Number);
    // Comes after Save, so a save that throws flags no change.
    if (parameters.SyncMaster())
        FlagSyncChange(5);
}

// Gives a new customer its first delivery site, with the physical address and the customer's own
// phone numbers and email.
void CreateFirstSite(const CustomerEntry& entry)
{
    clsCustDelivAddress site;
    site.CreateCustDelivAddress();
    // The code can be fixed: a new customer has no sites yet, and 001 is also what codeAfter gives
    // in that case. NextSiteCode then goes on with 002.
    site.setId(entry.Number + u"/001"_s);
    site.setClientCode(entry.Number);
    // The first line of the physical address doubles as the site's name.
    site.setSite(entry.DAddress[0]);
    site.setCustDelivCode(u"001"_s);
    site.setTelephone(entry.Tel);
    site.setCell(entry.Mobile);
    site.setFax(entry.Fax);
    site.setemail(entry.Email);
    site.setGPS1(u"-000.000000"_s);
    site.setGPS2(u"-000.000000"_s);
    for (std::int16_t i = 0; i < 5; ++i)
        site.setDelAddress(i, entry.DAddress[static_cast<std::size_t>(i)]);
    site.Save();
}

void SaveDefaultPerson(collPersons& persons, const CustomerEntry& entry)
{
    if (entry.IdNumber.isEmpty())
        return;
    // Three outcomes: no persons yet adds one; the flagged person or another one with this ID
    // number is updated; an unknown ID number adds a person. The order of the two tests matters,
    // since IsDefaultPersonUnchanged takes the flag from an outdated default before
    // UpdateDefaultPerson or AddDefaultPerson sets it on someone else.
    if (persons.Count() == 0)
        AddDefaultPerson(entry);
    else if (IsDefaultPersonUnchanged(persons, entry) || PersonWithIdNumberExists(persons, entry.IdNumber))
        UpdateDefaultPerson(persons, entry);
    else
        AddDefaultPerson(entry);
}

// Gives "0", not an empty text, when the customer has no persons.
QString LastPersonCode(const QString& customerCode)
{
    return highestCode(u"SELECT TOP 1 PersonCode FROM Persons WHERE CustCode = ? ORDER BY PersonCode DESC"_s,
                       customerCode);
}

// Only reads, so two calls without a save in between give the same code.
QString NextPersonCode(const QString& customerCode) { return codeAfter(LastPersonCode(customerCode)); }

QString NextSiteCode(const QString& customerCode)
{
    return codeAfter(highestCode(u"SELECT TOP 1 CustDelivCode FROM CustDeliveryAddresses WHERE ClientCode = ? "_s
                                 u"ORDER BY CustDelivCode DESC"_s,
                                 customerCode));
}

// Replaces the details instead of updating them, so it works the same whether a row existed or
// not. A failure between the two statements would lose the old details, which is why it belongs
// inside the transaction of SaveCustomerEntry.
void SaveBankDetails(const CustomerEntry& entry)
{
    // The SupplierOrCustomer condition spares rows of the other kind that carry the same code.
    ExecuteCompanySql(u"DELETE FROM BankDetails WHERE SupplierOrCustomer = 1 AND SupplierCustomerCode = ?"_s,
                      {Variant(entry.Number)});
    // Without electronic payment the customer ends up with no row at all.
    if (!entry.ElectronicPayment)
        return;
    ExecuteCompanySql(u"INSERT INTO BankDetails (SupplierCustomerCode, SupplierOrCustomer, AccountName, AccountNumber, "_s
                      u"AccountType, BranchNumber, TransactionCode, PaymentMethod, UserReference, ElectronicPayment) "_s
                      u"VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, True)"_s,
                      {Variant(entry.Number), Variant(entry.AccountName), Variant(entry.AccountNumber),
                       Variant(entry.AccountType), Variant(entry.BranchNumber.toInt()), Variant(entry.TransactionCode),
                       Variant(entry.PaymentMethod), Variant(entry.UserReference)});
}

void SaveCustomerEntry(clsCustomer& customer, collPersons& persons, const CustomerEntry& entry)
{
    db::TransactionGuard guard(CompanyConnection());
    // Tested before SaveCustomerFields, whose Save is handed the new number.
    if (customer.Number().isEmpty())
        CreateFirstSite(entry);
    SaveDefaultPerson(persons, entry);
    SaveBankDetails(entry);
    // Last, so that a customer whose insert fails is put back to new by its own Save.
    SaveCustomerFields(customer, entry);
    // Reached only when all the writes above went through; an exception passes it by.
    guard.commit();
}

// The ID number becomes the file's name, so one that could name a folder or is not allowed in a
// Windows file name gives nothing. " 123 " with type jpg gives 123.jpg.
std::optional<QString> PhotoFileName(const QString& idNumber, const QString& fileType)
{
    const QString id = idNumber.trimmed();
    if (id.isEmpty() || id == u"."_s || id == u".."_s)
        return std::nullopt;
    for (const QChar c : id)
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            return std::nullopt;
    return id + u'.' + fileType;
}

// Checks the 13 digits of an ID number by its last digit and its birth date. For 9902030000002 the
// odd places up to 11 add up to a = 9, and the even places read as b = 923000. Doubled that is
// 1846000, whose digits add up to c = 19. 9 + 19 = 28 ends in 8, and 10 - 8 = 2 is the last digit.
bool IsValidIdNumber(const QString& idNumber)
{
    if (idNumber.size() != 13)
        return false;
    for (const QChar c : idNumber)
        if (c < u'0' || c > u'9')
            return false;
    // Places count from 1 here, while the string counts from 0.
    const auto digit = [&](int position) { return idNumber.at(position - 1).digitValue(); };
    int a = 0;
    for (int i = 1; i <= 11; i += 2)
        a += digit(i);
    int b = 0;
    for (int i = 2; i <= 12; i += 2)
        b = b * 10 + digit(i);
    int c = 0;
    for (int twice = b * 2; twice > 0; twice /= 10)
        c += twice % 10;
    int check = (a + c) % 10;
    // A remainder of 0 stays 0, since 10 would not fit in one digit.
    if (check != 0)
        check = 10 - check;
    if (check != digit(13))
        return false;
    // Two digits do not tell the century, so a date that exists in either one passes: 000229 is
    // valid for 2000 though not for 1900, while 010229 fails for both.
    const int yy = idNumber.left(2).toInt(), mm = idNumber.mid(2, 2).toInt(), dd = idNumber.mid(4, 2).toInt();
    return QDate::isValid(1900 + yy, mm, dd) || QDate::isValid(2000 + yy, mm, dd);
}

// The reverse of BillingIntervalOfIndex, so a new interval must be added to both at the same
// position. An unknown interval gives -1, which that function turns into an empty text.
int BillingIntervalIndex(std::int16_t interval)
{
    switch (interval) {
    case 0: return 0;
    case 25: return 1;
    case 28: return 2;
    case -1: return 3;
    default: return -1;
    }
}

QString BillingIntervalOfIndex(int index)
{
    static const char* const values[] = {"0", "25", "28", "-1"};
    return index >= 0 && index < 4 ? QString::fromLatin1(values[index]) : QString();
}

} // namespace qb
