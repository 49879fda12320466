/*
 * Sends the company's customers and suppliers to the linked package in two steps, steered by the
 * marks ToPastel and UpdatePastel on each row. The copy methods take rows with ToPastel False,
 * look for another code when the package already holds theirs, and create the record. The update
 * methods take rows with ToPastel True and UpdatePastel False and write to the existing record. A
 * row is marked before its write, and the mark is set back when the write answers with a reason. A
 * successful copy leaves both marks True, so an update run after it passes that row by.
 */
#include "statements/CustomerSupplierSync.h"

#include "accounting/clsCustomerPastel.h"
#include "accounting/clsSupplierPastel.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "customers/clsCustomerKesToPas.h"
#include "customers/clsCustomerKestra.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/clsSupplierKesToPas.h"
#include "statements/clsSupplierKestra.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One step of the search for a free code: the code to try, the number at its end, and the limit of
// the rule that made it. The searches compare the number with the limit to know when to stop.
struct Candidate {
    QString code;
    int value = 0;
    int limit = 0;
};

// Accepts only 0 to 9, since QChar::isDigit would also let the digits of other scripts through.
// Empty text is refused.
bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The longest group of digits at the end decides, up to four, or up to three when fourDigits is
// false. CUST0099 becomes CUST0100 with value 100 and limit 9999; AB7 fits none of the longer
// rules and becomes AB8.
Candidate nextCandidate(const QString& code, bool fourDigits)
{
    const auto n = code.size();
    struct Rule {
        int digits, limit;
    };
    static constexpr Rule rules[] = {{4, 9999}, {3, 999}, {2, 99}};
    for (const Rule& r : rules) {
        if (r.digits == 4 && !fourDigits)
            continue;
        // The length is tested first because right() gives the whole text when the code is
        // shorter, and 12 would then pass as four digits.
        if (n >= r.digits && allDigits(QStringView(code).right(r.digits))) {
            const int v = QStringView(code).right(r.digits).toInt() + 1;
            // Padding to the rule's width keeps the leading zeros: 0099 goes on to 0100, not to
            // 100.
            return {code.left(n - r.digits) + QStringLiteral("%1").arg(v, r.digits, 10, QLatin1Char('0')), v, r.limit};
        }
    }
    if (n >= 1 && allDigits(QStringView(code).right(1))) {
        // No padding is needed for one digit. A9 becomes A10, which the next step counts on to A11
        // by the two-digit rule.
        const int v = QStringView(code).right(1).toInt() + 1;
        return {code.left(n - 1) + QString::number(v), v, 9};
    }
    // Reached when the last character is not a digit: CASH becomes CAS1, and the next step counts
    // on from that 1. An empty code becomes 1.
    return {code.left(n - 1) + u"1"_s, 1, 2};
}

// Column names as the database compares them: without regard to case.
Variant field(const CustomerSupplierSync::Row& row, const QString& column)
{
    // readRows stores the names in lower case, so the lookup has to lower them as well. A column
    // that the row does not have gives a default Variant, not an error.
    return row.value(column.toLower());
}

QString text(const CustomerSupplierSync::Row& row, const QString& column)
{
    return NzTyped(field(row, column), NzType::String).toString();
}

bool flag(const CustomerSupplierSync::Row& row, const QString& column)
{
    return NzTyped(field(row, column), NzType::Boolean).toBool();
}

// Holds the whole result in memory before the caller starts, so the loops can update and renumber
// the same table without an open recordset on it. The rows keep the values they were read with,
// which is why the callers carry a changed code beside the row.
std::vector<CustomerSupplierSync::Row> readRows(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<CustomerSupplierSync::Row> rows;
    for (; !rs->eof(); rs->moveNext()) {
        CustomerSupplierSync::Row row;
        for (int i = 0; i < rs->fieldCount(); ++i)
            row.insert(rs->field(i).name().toLower(), rs->field(i).value());
        rows.push_back(std::move(row));
    }
    return rows;
}

// True takes the row out of both selections. False puts it back into the copy selection only,
// because the update selection asks for ToPastel True. The table name is joined into the statement
// and so must be a fixed name from the code; the values are bound as parameters.
void setMarks(const QString& table, const QString& code, bool sent)
{
    ExecuteCompanySql(u"UPDATE "_s + table + u" SET ToPastel = ?, UpdatePastel = ? WHERE Number = ?"_s,
                      {Variant(sent), Variant(sent), Variant(code)});
}

// The row's marks are not touched and nothing goes into the failure list, so the message and the
// log entry are the only trace, and the next run selects the row again.
void logNoFreeCode(bool customer, const QString& oldCode)
{
    ui::prompts().msgBox(u"Details on this error available from the Error Log"_s, ui::vbOKOnly, QString());
    ErrorLogEntry e;
    e.ErrorNumber = customer ? 88 : 89;
    e.ReferenceNumber = Variant(oldCode);
    e.ReferenceType = customer ? u"Customer Code"_s : u"Supplier Code"_s;
    e.Description = customer ? u"Renumber Customer in Pastel"_s : u"Renumber Supplier in Pastel"_s;
    e.InternalError = customer ? u"CopyCustomers"_s : u"CopySupplier"_s;
    e.ErrorDescription = u"modStartUp"_s;
    WriteErrorLog(e);
}

// The package's customer record filled from the row and saved; the package's reason when it refused.
QString writeCustomerToPackage(const CustomerSupplierSync::Row& row, const QString& code, bool creating,
                               const QString& currency)
{
    clsCustomerKesToPas c;
    // A changed customer is loaded first, so that what is not set below keeps the loaded value.
    // When the load raises an error, its description is the answer and nothing is saved.
    if (!creating) {
        try {
            c.LoadFromId(code);
        } catch (const Error& e) {
            return e.description();
        }
    }
    c.setDescription(text(row, u"Description"_s));
    if (!XeroInterface()) {
        const QString category = text(row, u"Category"_s);
        // The category goes out as a number, either looked up or read from the text. Text that is
        // no whole number is read as 0 here; CopyCustomers checks for that case and tells the
        // user.
        std::int16_t value = 0;
        if (EvolutionInterface())
            value = static_cast<std::int16_t>(GetCustomerCategoryIndex(category));
        else
            value = category.toShort();
        c.setCategory(value);
    }
    for (std::int16_t i = 0; i < 5; ++i)
        c.setAddress(i, text(row, u"Address"_s + QString::number(i + 1)));
    c.setTelephone(text(row, u"Telephone"_s));
    c.setFax(text(row, u"Fax"_s));
    c.setCellPhone(text(row, u"CellPhone"_s));
    c.setEmail(text(row, u"email"_s));
    c.setTaxExempt(text(row, u"ExemptRef"_s));
    // The limit is sent in whole units, with halves going to the even number in the default
    // rounding mode: 2500.50 becomes 2500 and 2501.50 becomes 2502.
    c.setCreditLimit(static_cast<std::int32_t>(std::nearbyint(NzTyped(field(row, u"CreditLimit"_s), NzType::Currency).toDouble())));
    c.setContact(text(row, u"ContactPerson"_s));
    // Sent only with a new customer; an update leaves the loaded value alone.
    if (creating && !XeroInterface())
        c.setOpenItem(flag(row, u"OpenItem"_s) ? u"1"_s : u"0"_s);
    for (std::int16_t i = 0; i < 5; ++i)
        c.setDelivAddress(i, text(row, u"DAddress"_s + QString::number(i + 1)));
    for (std::int16_t i = 0; i < 5; ++i)
        c.setUserDefined(i, text(row, u"UserDefined"_s + QString::number(i + 1)));
    c.setBlockedPastel(u"0"_s);
    if (!XeroInterface()) {
        if (creating) {
            c.setCurrencyCode(currency);
        } else {
            // An update keeps the currency code that was loaded and ignores the currency argument,
            // which UpdateCustomers passes empty. A held code that is not numeric is replaced by
            // 0.
            const QString held = c.CurrencyCode().trimmed();
            c.setCurrencyCode(Variant(held).isNumeric() ? held : u"0"_s);
        }
    }
    c.Save(code);
    // Save reports a refusal through a shared number and text, not through a return value. An
    // empty number means the record was accepted.
    if (PackageSaveErrorNumber().isEmpty())
        return QString();
    const QString reason = PackageSaveErrorText().isEmpty() ? PackageSaveErrorNumber() : PackageSaveErrorText();
    // Cleared once read, so that this refusal cannot be taken for the next customer's.
    PackageSaveErrorNumber().clear();
    PackageSaveErrorText().clear();
    return reason;
}

// Here a refusal arrives as a thrown Error, so the whole body stands inside the try and one bad
// supplier does not end the run.
QString writeSupplierToPackage(const CustomerSupplierSync::Row& row, const QString& code, bool creating)
{
    try {
        clsSupplierKesToPas s;
        if (!creating)
            s.setNumber(code);
        s.setDescription(text(row, u"Description"_s));
        s.setTelephone(text(row, u"Telephone"_s));
        s.setFax(text(row, u"Fax"_s));
        s.setCellPhone(text(row, u"CellPhone"_s));
        s.setEmail(text(row, u"Email"_s));
        for (std::int16_t i = 0; i < 5; ++i) {
            const QString n = QString::number(i + 1);
            s.setAddress(i, text(row, u"Address"_s + n));
            s.setDeliveryAddress(i, text(row, u"DeliveryAddress"_s + n));
            s.setUserDefined(i, text(row, u"UserDefined"_s + n));
        }
        s.Save(code);
        return QString();
    } catch (const Error& e) {
        // Empty text means success to the callers, so an error without a description has to answer
        // with its number, for example "Error 5".
        return e.description().isEmpty() ? u"Error "_s + QString::number(e.number()) : e.description();
    }
}

CustomerSupplierSync::Package packageOfTheLink()
{
    CustomerSupplierSync::Package p;
    p.customerExists = [](const QString& code) { return clsCustomerPastel().CustomerExist(code); };
    p.supplierExists = [](const QString& code) { return clsSupplierPastel::SupplierExist(code); };
    p.writeCustomer = writeCustomerToPackage;
    p.writeSupplier = writeSupplierToPackage;
    p.currencies = [] {
        // The data path is set before the load that depends on it. The list counts from 1, and its
        // order must be kept because CopyCustomers finds a currency by its position.
        const std::unique_ptr<ledgerlink::_Currencies> list = ledgerlink::NewCurrencies();
        list->SetDataPath(PastelPath());
        list->LoadAllCurrencies();
        QList<std::int32_t> codes;
        for (std::int32_t i = 1; i <= list->CurrencyCount(); ++i)
            codes << list->CurrencyAt(i).CurrCode;
        return codes;
    };
    return p;
}

} // namespace

// The code passed in is not tested itself; CopyCustomers calls this only when it is already taken.
// Each try starts from the one before, so the rule can change on the way, as from A9 to A10.
FreeCode FindFreeCustomerCode(const QString& code, const std::function<bool(const QString&)>& taken)
{
    FreeCode result{code, false, 0};
    for (;;) {
        const Candidate c = nextCandidate(result.code, true);
        result.code = c.code;
        ++result.tries;
        if (!taken(c.code)) {
            result.found = true;
            return result;
        }
        // Gives up when the number just tried is exactly the rule's limit: from A97 it tries A98
        // and A99 and then stops.
        if (c.value == c.limit)
            return result;
    }
}

FreeCode FindFreeSupplierCode(const QString& code, const std::function<bool(const QString&)>& taken)
{
    FreeCode result{code, false, 0};
    for (;;) {
        // Supplier codes are counted by three digits at most: SUP0041 becomes SUP0042 through the
        // 041 at its end.
        const Candidate c = nextCandidate(result.code, false);
        result.code = c.code;
        ++result.tries;
        if (!taken(c.code)) {
            result.found = true;
            return result;
        }
        if (result.tries >= c.limit - c.value + 1)
            return result;
    }
}

CustomerSupplierSync::CustomerSupplierSync(SyncFailureList& failures) : CustomerSupplierSync(failures, Package{}) {}

CustomerSupplierSync::CustomerSupplierSync(SyncFailureList& failures, Package package)
    : m_failures(failures), m_package(std::move(package))
{
    // A function the caller left empty is taken from the link, so a test can replace just those it
    // needs. Afterwards none is empty, and the methods call them without checking.
    const Package link = packageOfTheLink();
    if (!m_package.customerExists)
        m_package.customerExists = link.customerExists;
    if (!m_package.supplierExists)
        m_package.supplierExists = link.supplierExists;
    if (!m_package.writeCustomer)
        m_package.writeCustomer = link.writeCustomer;
    if (!m_package.writeSupplier)
        m_package.writeSupplier = link.writeSupplier;
    if (!m_package.currencies)
        m_package.currencies = link.currencies;
}

// The code must be the one the row has now. After a renumbering the old code would no longer match
// the row, and its marks would stay set.
void CustomerSupplierSync::refused(const QString& table, const QString& code, const QString& reason)
{
    m_failures.AddFailure(code, reason);
    // Sent again at the next run.
    setMarks(table, code, false);
}

void CustomerSupplierSync::CopyCustomers()
{
    // Loaded once for the whole run, and only for a link that is sent currency codes.
    const QList<std::int32_t> currencies = XeroInterface() ? QList<std::int32_t>() : m_package.currencies();
    clsCustomerKestra own;
    for (const Row& row : readRows(u"SELECT * FROM CustomerMaster WHERE ToPastel = False ORDER BY Number"_s)) {
        const QString oldCode = field(row, u"Number"_s).toString();
        QString code = oldCode;
        if (m_package.customerExists(code)) {
            // The new code must be free among the company's own customers too, because the
            // company's row is about to take it.
            const FreeCode free = FindFreeCustomerCode(
                code, [&](const QString& c) { return m_package.customerExists(c) || own.CustomerExist(c); });
            if (!free.found) {
                logNoFreeCode(true, oldCode);
                continue;
            }
            code = free.code;
            // The row, its billing rows and the seven tables move together or not at all.
            if (!clsCustomerPastel::RenumberCustomerEverywhere(code, oldCode))
                continue;
        }
        // Marked under the new code, as the row has been renumbered by now. A row that left the
        // loop above is still unmarked and comes up again at the next run.
        setMarks(u"CustomerMaster"_s, code, true);

        QString reason;
        QString currency = u"0"_s;
        if (!XeroInterface()) {
            // The row holds a position counted from 1, not a code. With package codes 3 and 7,
            // position 2 sends 7 and position 3 is reported; 0 or less sends 0 without a report.
            const std::int32_t position = NzTyped(field(row, u"CurrencyCode"_s), NzType::Integer).toInt32();
            if (position > 0) {
                if (position <= currencies.size())
                    currency = QString::number(currencies.at(position - 1));
                else
                    reason = u"Currency "_s + QString::number(position) + u" is not among the package's currencies"_s;
            }
            const QString category = text(row, u"Category"_s);
            bool whole = true;
            // Only the success flag matters here. It is also false for a number too large for a
            // short, such as 40000. If the currency was at fault as well, the category's reason
            // replaces it.
            category.toShort(&whole);
            if (!EvolutionInterface() && !category.isEmpty() && !whole)
                reason = u"Category \""_s + category + u"\" is not a whole number"_s;
        }
        // A refusal outranks a reason found above. With a reason alone the record has been sent,
        // so it is listed but its marks stay set.
        const QString refusal = m_package.writeCustomer(row, code, true, currency);
        if (!refusal.isEmpty())
            refused(u"CustomerMaster"_s, code, refusal);
        else if (!reason.isEmpty())
            // Sent with 0 in its place; the user sees what to put right.
            m_failures.AddFailure(code, reason);
    }
}

void CustomerSupplierSync::UpdateCustomers()
{
    // A customer the package does not hold yet is the creating step's: loading its code could
    // reach another package customer that holds it.
    for (const Row& row : readRows(u"SELECT * FROM CustomerMaster WHERE UpdatePastel = False AND ToPastel = True"_s)) {
        // The number finds the company's row and the code finds the package's record. They differ
        // when the row carries a link code of its own, so the marks must go by number.
        const QString number = field(row, u"Number"_s).toString();
        QString code = number;
        if (EvolutionInterface() && !text(row, u"EvoLinkCode"_s).isEmpty())
            code = text(row, u"EvoLinkCode"_s);
        // Only UpdatePastel is changed here and on a refusal. ToPastel stays True, so a refused
        // change is tried again as an update and not as a new customer.
        ExecuteCompanySql(u"UPDATE CustomerMaster SET UpdatePastel = ? WHERE Number = ?"_s,
                          {Variant(true), Variant(number)});
        const QString refusal = m_package.writeCustomer(row, code, false, QString());
        if (!refusal.isEmpty()) {
            m_failures.AddFailure(code, refusal);
            ExecuteCompanySql(u"UPDATE CustomerMaster SET UpdatePastel = ? WHERE Number = ?"_s,
                              {Variant(false), Variant(number)});
        }
    }
}

void CustomerSupplierSync::CopySupplier()
{
    for (const Row& row : readRows(u"SELECT * FROM SupplierMaster WHERE ToPastel = False ORDER BY Number"_s)) {
        const QString oldCode = field(row, u"Number"_s).toString();
        QString code = oldCode;
        if (m_package.supplierExists(code)) {
            // As with customers, the code must be free on both sides, since the company's own
            // supplier row takes it over.
            const FreeCode free = FindFreeSupplierCode(code, [&](const QString& c) {
                return m_package.supplierExists(c) || clsSupplierKestra::SupplierExist(c);
            });
            if (!free.found) {
                logNoFreeCode(false, oldCode);
                continue;
            }
            code = free.code;
            clsSupplierPastel::RenumberSupplierTransactionHeader(code, oldCode);
            // The detail rows and the master row change their code under one transaction, and the
            // commit is reached only when both statements ran without an error.
            db::TransactionGuard guard(CompanyConnection());
            ExecuteCompanySql(u"UPDATE SupplierDetails SET Code = ? WHERE Code = ?"_s, {Variant(code), Variant(oldCode)});
            ExecuteCompanySql(u"UPDATE SupplierMaster SET Number = ? WHERE Number = ?"_s,
                              {Variant(code), Variant(oldCode)});
            guard.commit();
        }
        // Comes after the commit because it looks for the row by its new number. The row in memory
        // still holds the old one, so the code is passed to the writer separately.
        setMarks(u"SupplierMaster"_s, code, true);
        const QString refusal = m_package.writeSupplier(row, code, true);
        if (!refusal.isEmpty())
            refused(u"SupplierMaster"_s, code, refusal);
    }
}

void CustomerSupplierSync::UpdateSuppliers()
{
    for (const Row& row : readRows(u"SELECT * FROM SupplierMaster WHERE UpdatePastel = False AND ToPastel = True"_s)) {
        const QString code = field(row, u"Number"_s).toString();
        // Follows the same order as for customers: marked first, then written, and set back on a
        // refusal. The supplier's number serves as the package code here.
        ExecuteCompanySql(u"UPDATE SupplierMaster SET UpdatePastel = ? WHERE Number = ?"_s,
                          {Variant(true), Variant(code)});
        const QString refusal = m_package.writeSupplier(row, code, false);
        if (!refusal.isEmpty()) {
            m_failures.AddFailure(code, refusal);
            ExecuteCompanySql(u"UPDATE SupplierMaster SET UpdatePastel = ? WHERE Number = ?"_s,
                              {Variant(false), Variant(code)});
        }
    }
}

} // namespace qb
