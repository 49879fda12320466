/*
 * Moves the data that customer and supplier accounts share between the package's account object
 * and plain fields. A load keeps the account it finds and calls the derived class's readMembers,
 * for which readSharedMembers fills the fields; writeSharedMembers puts them back, and
 * saveWithColumns saves the account together with further SQL statements. The shared state is
 * m_account: reading or writing without one ends in error 91. User field names and payment term
 * intervals are not taken from that object but queried from the company database at each use.
 */
#include "ledgerlink/evolution/EvoAccountMembers.h"

#include "core/modGeneral/SqlText.h"
#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

const QString Source = u"Ledgerlink"_s;

std::int32_t longOf(const db::RecordsetPtr& rs, const QString& column)
{
    return DefaultForNull(rs->value(column), u"LONG"_s).toInt32();
}

} // namespace

// m_helper is a reference obtained from m_extended, so m_extended has to stay declared ahead of it
// in the class: members are initialised in declaration order.
EvoAccountMembers::EvoAccountMembers(Kind kind) : m_helper(m_extended.InstantiateCOMHelper()), m_kind(std::move(kind))
{
    // Reaching the company database now fails creation when the process is not connected.
    m_helper.database(1);
}

std::size_t EvoAccountMembers::slot(std::int32_t index)
{
    if (index < 1 || index > 5)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, Source);
    return static_cast<std::size_t>(index - 1);
}

evo::Account& EvoAccountMembers::account() const
{
    if (!m_account)
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s, Source);
    return *m_account;
}

db::RecordsetPtr EvoAccountMembers::query(const QString& sql)
{
    return m_dml.ExecuteQueryRS(sql, 1);
}

void EvoAccountMembers::setEvoTaxCode(std::int32_t v)
{
    // A refused value leaves the code already held in place. With ignoreNegativeTax set, both 0
    // and -1 are refused; without it, -1 is stored.
    if (v == 0 || (m_kind.ignoreNegativeTax && v < 0))
        return;
    m_evoTaxCode = v;
}

std::int32_t EvoAccountMembers::TaxCode() const
{
    // Only the package's rate id is stored. The own tax type is translated on the way in by
    // setTaxCode and on the way out here, so the result follows the tax table as it is at the time
    // of the call.
    return LoadTaxParameters(QString())->GetKestraTaxIDFromEVOTaxID(m_evoTaxCode);
}

void EvoAccountMembers::setTaxCode(std::int32_t n)
{
    if (n == 0 || (m_kind.ignoreNegativeTax && n < 0))
        return;
    m_evoTaxCode = LoadTaxParameters(QString())->EvoTaxId(n);
}

qb::Currency EvoAccountMembers::CurrentBalance() const
{
    return qb::Currency::fromDouble(DefaultForNull(account().property(u"AccountBalance"_s), u"LONG"_s).toDouble());
}

void ReadUserFieldNames(clsPastelEvoDML& dml, const QString& query, std::span<QString> names)
{
    const db::RecordsetPtr rs = dml.ExecuteQueryRS(query, 1);
    if (!rs)
        return;
    // With three rows for five names, the first three take the rows' texts and the last two are
    // emptied, so no name from an earlier read lingers.
    for (QString& name : names) {
        name = rs->eof() ? QString() : DefaultForNull(rs->field(0).value(), u"STRING"_s).toString();
        if (!rs->eof())
            rs->moveNext();
    }
    rs->close();
}

void EvoAccountMembers::readUserFieldNames()
{
    // The order by idUserDict decides which dictionary field is user field 1, 2 and so on. Load
    // and save share this query, so a value returns to the position it was read from.
    ReadUserFieldNames(m_dml,
                       u"SELECT TOP 5 cFieldName From _rtblUserDict WHERE cTableName = '"_s + m_kind.userTable +
                           u"' AND iPageIndex = 0 AND iFieldType = 0 ORDER BY idUserDict"_s,
                       m_userFieldNames);
}

void EvoAccountMembers::loadUserFields()
{
    readUserFieldNames();
    for (std::size_t n = 0; n < 5; ++n) {
        const QString& name = m_userFieldNames[n];
        // A position without a name reads as empty, which also removes the value of an account
        // loaded earlier; the save passes over such positions.
        m_userField[n] = name.isEmpty() ? QString() : DefaultForNull(account().UserField(name), u"STRING"_s).toString();
    }
}

void EvoAccountMembers::saveUserFields()
{
    readUserFieldNames();
    for (std::size_t n = 0; n < 5; ++n)
        if (!m_userFieldNames[n].isEmpty())
            account().setUserField(m_userFieldNames[n], m_userField[n]);
}

void EvoAccountMembers::loadPaymentTerm()
{
    m_paymentTerms = DefaultForNull(account().RawFieldData(u"iAgeingTermID"_s), u"LONG"_s).toInt32();
    const db::RecordsetPtr rs = query(
        u"SELECT T.iTermDescOption, T.iInterval1Days, T.iInterval2Days, T.iInterval3Days, T.iInterval4Days, "_s
        u"T.iInterval5Days, T.iInterval6Days FROM _etblTerms T WHERE T.iTermID = "_s +
        QString::number(m_paymentTerms));
    if (!rs)
        return;
    if (!rs->eof()) {
        // AccountTerms is a position among the six intervals, not a number of days: with
        // AccountTerms 3 and iInterval3Days 90 the period becomes "90". 0 stands for no interval
        // and gives "0"; a value outside 0 to 6 keeps the period held.
        m_monthOrDay = longOf(rs, u"iTermDescOption"_s) != 0;
        const std::int32_t terms = DefaultForNull(account().property(u"AccountTerms"_s), u"LONG"_s).toInt32();
        if (terms == 0)
            m_paymentTermPeriod = u"0"_s;
        else if (terms >= 1 && terms <= 6)
            m_paymentTermPeriod = QString::number(longOf(rs, u"iInterval%1Days"_s.arg(terms)));
    }
    rs->close();
}

std::optional<std::int32_t> EvoAccountMembers::accountTermsToSave()
{
    const db::RecordsetPtr rs = query(
        u"SELECT T.iInterval1Days, T.iInterval2Days, T.iInterval3Days,  T.iInterval4Days, T.iInterval5Days, "_s
        u"T.iInterval6Days FROM _etblTerms T Where T.iTermID = "_s +
        QString::number(m_paymentTerms));
    if (!rs)
        return std::nullopt;
    // Empty means the term has no row, and the caller then leaves AccountTerms unwritten; 0 means
    // the row exists but no interval was chosen or matched.
    std::optional<std::int32_t> terms;
    if (!rs->eof()) {
        terms = 0;
        if (m_paymentTermPeriod != u"0"_s) {
            // Reverses the look-up of loadPaymentTerm, comparing as text. With intervals 30, 60
            // and 90, the period "90" gives 3. The loop ends at the first match, so of two equal
            // intervals the lower position wins.
            for (std::int32_t n = 1; n <= 6 && *terms == 0; ++n)
                if (QString::number(longOf(rs, u"iInterval%1Days"_s.arg(n))) == m_paymentTermPeriod)
                    terms = n;
        }
    }
    rs->close();
    return terms;
}

std::int32_t EvoAccountMembers::accountNumber(const QString& property) const
{
    return DefaultForNull(account().property(property), u"LONG"_s).toInt32();
}

bool EvoAccountMembers::accountFlag(const QString& property) const
{
    return DefaultForNull(account().property(property), u"BOOLEAN"_s).toBool();
}

QString EvoAccountMembers::accountText(const QString& property) const
{
    const Variant v = account().property(property);
    return v.isNull() ? QString() : v.toString();
}

void EvoAccountMembers::loadAccount(const std::function<std::shared_ptr<evo::Account>()>& lookup)
{
    try {
        // The assignment happens only once the look-up has returned, so a throw leaves m_account
        // untouched. Exceptions that are not an Error pass through to the caller.
        m_account = lookup();
    } catch (const Error&) {
        // The account held before, if any, is read again.
    }
    if (m_account)
        readMembers();
}

void EvoAccountMembers::readSharedMembers()
{
    evo::Account& a = account();
    // These members are not read from the account; they are reset so that nothing set for an
    // account loaded before carries over.
    m_exclusive = false;
    m_statements = 0;
    m_freight.clear();
    m_ship.clear();
    m_guid.clear();
    m_thirdPartyId.clear();
    m_bankAccRelation = m_kind.bankAccRelation;

    m_number = a.code();
    m_description = a.Description();
    m_evoTaxCode = accountNumber(u"DefaultTaxRateID"_s);
    m_taxNumber = accountText(u"TaxNumber"_s);
    const evo::Address postal = a.PostalAddress();
    m_address = postal.Line;
    m_postalCode = postal.PostalCode;
    const evo::SettlementTermPtr terms = a.DefaultSettlementTerms();
    m_settlementTerms = terms ? terms->ID() : 0;
    loadPaymentTerm();

    m_blocked = a.IsOnHold();
    // The property runs opposite to the member: a stored 0 is an open-item account, so it reads as
    // true.
    m_openItem = accountNumber(m_kind.openItem) == 0;
    m_taxExempt = a.HasDefaultTaxRate();
    m_currencyCode = accountNumber(u"CurrencyID"_s);
    // CLng's rounding: halves to the even number; beyond 32 bits the overflow error.
    m_creditLimit = Variant(DefaultForNull(a.property(u"CreditLimit"_s), u"LONG"_s).toDouble()).toInt32();
    loadUserFields();

    m_bankName = DefaultForNull(a.RawFieldData(u"cBankAccHolder"_s), u"STRING"_s).toString();
    m_bankBranch = accountText(u"BankBranchCode"_s);
    m_bankAccNumber = accountText(u"BankAccountNo"_s);
    // A type outside 0 to 8 is not taken over, and the member keeps its earlier value.
    const std::int32_t type = accountNumber(u"BankAccountType"_s);
    if (type >= 0 && type <= 8)
        m_bankType = type;
    m_passport = DefaultForNull(a.RawFieldData(u"cPassportNumber"_s), u"STRING"_s).toString();

    m_contact = accountText(u"ContactPerson"_s);
    m_telephone = accountText(u"Telephone"_s);
    m_cellPhone = accountText(m_kind.cellPhone);
    m_fax = accountText(m_kind.fax);
    m_email = accountText(u"EmailAddress"_s);
    const evo::Address delivery = a.PhysicalAddress();
    m_deliveryAddress = delivery.Line;
    m_deliveryPostalCode = delivery.PostalCode;
}

void EvoAccountMembers::writeSharedMembers()
{
    evo::Account& a = account();
    a.setProperty(u"code"_s, m_number);
    a.setProperty(u"Description"_s, m_description);
    a.setProperty(u"DefaultTaxRateID"_s, m_evoTaxCode);
    a.setProperty(u"TaxNumber"_s, m_taxNumber);
    a.setPostalAddress({m_address, m_postalCode});
    // When the look-up throws an Error, the setter is not reached: the account keeps its
    // settlement term and the remaining members are still written.
    try {
        a.setDefaultSettlementTerms(m_extended.GetSettlementTermByID(m_settlementTerms));
    } catch (const Error&) {
    }
    if (const std::optional<std::int32_t> terms = accountTermsToSave())
        a.setProperty(u"AccountTerms"_s, *terms);
    a.setProperty(u"IsOnHold"_s, m_blocked);
    a.setProperty(m_kind.openItem, m_openItem ? 0 : 1);
    // A new account in a foreign currency is always open item; an existing one keeps its currency.
    if (a.ID() == 0 && m_currencyCode > 0) {
        // An id of 0 marks an account not saved yet. This step must follow the general write of
        // the open-item property, because it overrides that value with 0.
        a.setProperty(u"CurrencyID"_s, m_currencyCode);
        a.setProperty(m_kind.openItem, 0);
    }
    a.setProperty(u"CreditLimit"_s, static_cast<double>(m_creditLimit));
    a.setProperty(u"ContactPerson"_s, m_contact);
    a.setProperty(u"Telephone"_s, m_telephone);
    a.setProperty(m_kind.cellPhone, m_cellPhone);
    a.setProperty(m_kind.fax, m_fax);
    a.setProperty(u"EmailAddress"_s, m_email);
    a.setPhysicalAddress({m_deliveryAddress, m_deliveryPostalCode});
    saveUserFields();
    // The same range as on loading; any other value leaves the account's own type alone.
    if (m_bankType >= 0 && m_bankType <= 8)
        a.setProperty(u"BankAccountType"_s, m_bankType);
    a.setProperty(u"BankBranchCode"_s, m_bankBranch);
    a.setProperty(u"BankAccountNo"_s, m_bankAccNumber);
}

clsCustSuppParamEvoVer6 EvoAccountMembers::startAccount(std::shared_ptr<evo::Account> account)
{
    m_account = std::move(account);
    // Clearing comes before the defaults, since it zeroes the payment term and m_monthOrDay that
    // are filled from them below.
    clearForNew();
    clsCustSuppParamEvoVer6 defaults;
    defaults.Load();
    m_paymentTerms = defaults.DefaultPayTerms(m_kind.defaults);
    m_monthOrDay = defaults.MonthOrDay(m_kind.defaults) != 0;
    m_paymentTermPeriod = u"0"_s;
    m_openItem = false;
    return defaults;
}

// The payment term's period is left out, as startAccount sets it; the user field names are read
// again before each use.
void EvoAccountMembers::clearForNew()
{
    m_number.clear();
    m_description.clear();
    m_taxNumber.clear();
    m_address = {};
    m_postalCode.clear();
    m_deliveryAddress = {};
    m_deliveryPostalCode.clear();
    m_userField = {};
    m_contact.clear();
    m_telephone.clear();
    m_cellPhone.clear();
    m_fax.clear();
    m_email.clear();
    m_freight.clear();
    m_ship.clear();
    m_guid.clear();
    m_thirdPartyId.clear();
    m_bankName.clear();
    m_bankBranch.clear();
    m_bankAccNumber.clear();
    m_passport.clear();
    m_evoTaxCode = m_settlementTerms = m_paymentTerms = m_currencyCode = m_creditLimit = 0;
    m_statements = m_statPrintOrEmail = m_docPrintOrEmail = m_soleProprietor = m_bankType = m_bankAccRelation = 0;
    m_blocked = m_openItem = m_taxExempt = m_monthOrDay = m_exclusive = false;
}

void EvoAccountMembers::saveWithColumns(const std::function<void(std::int32_t)>& statements)
{
    evo::Account& a = account();
    db::TransactionGuard guard(m_helper.database(1));
    // Read before the save, because a new account has its id only afterwards, and the statements
    // need that id to find the row.
    const std::int32_t before = a.ID();
    try {
        a.Save();
        statements(a.ID());
        guard.commit();
    } catch (...) {
        // The rollback takes the new row away, so the object must not go on holding its id: a
        // later save has to treat the account as new.
        if (before == 0)
            a.MarkUnsaved();
        throw;
    }
}

// Covers the columns that readSharedMembers takes from raw fields and writeSharedMembers does not
// set. The text in more lands directly after the passport value and is inserted unchanged, so it
// must begin with a comma and bring its own quoting.
QString EvoAccountColumnsUpdate(const QString& table, std::int32_t id, std::int32_t paymentTerms,
                                const QString& holder, const QString& passport, const QString& more)
{
    return u"UPDATE "_s + table + u" SET iAgeingTermID = "_s + QString::number(paymentTerms) +
           u", cBankAccHolder = "_s + SqlString(holder) + u", cPassportNumber = "_s + SqlString(passport) + more +
           u" WHERE DCLink = "_s + QString::number(id);
}

} // namespace qb::ledgerlink::lib
