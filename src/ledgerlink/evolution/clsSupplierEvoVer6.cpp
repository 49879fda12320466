#include "ledgerlink/evolution/clsSupplierEvoVer6.h"

#include "ledgerlink/evolution/EvoAccountDefaults.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

const QString UserTable = u"Vendor"_s;

} // namespace

clsSupplierEvoVer6::clsSupplierEvoVer6() : EvoAccountMembers(true, false) {}

void clsSupplierEvoVer6::LoadFromID(const QString& code)
{
    try {
        m_account = m_helper.GetAPAccount(code);
    } catch (const Error&) {
        // The account held before, if any, is read again.
    }
    if (!m_account)
        return;
    readMembers();
}

void clsSupplierEvoVer6::readMembers()
{
    evo::Account& a = account();
    m_exclusive = false;
    m_statements = 0;
    m_freight.clear();
    m_ship.clear();
    m_soleProprietor = 0;
    m_supName.clear();
    m_supSurname.clear();
    m_guid.clear();
    m_thirdPartyId.clear();
    m_bankAccRelation = 0;

    const auto number = [&](const QString& p) { return DefaultForNull(a.property(p), u"LONG"_s).toInt32(); };
    const auto flag = [&](const QString& p) { return DefaultForNull(a.property(p), u"BOOLEAN"_s).toBool(); };
    const auto text = [&](const QString& p) { return a.property(p).isNull() ? QString() : a.property(p).toString(); };
    const auto raw = [&](const QString& c) { return DefaultForNull(a.RawFieldData(c), u"BOOLEAN"_s).toBool(); };

    m_number = a.code();
    m_description = a.Description();
    m_evoTaxCode = number(u"DefaultTaxRateID"_s);
    m_taxNumber = text(u"TaxNumber"_s);
    loadAddresses();
    const evo::SettlementTermPtr terms = a.DefaultSettlementTerms();
    m_settlementTerms = terms ? terms->ID() : 0;
    loadPaymentTerm();

    m_blocked = a.IsOnHold();
    m_openItem = number(u"BalanceBroughtForward"_s) == 0;
    m_taxExempt = a.HasDefaultTaxRate();
    m_currencyCode = number(u"CurrencyID"_s);
    // CLng's rounding: halves to the even number; beyond 32 bits the overflow error.
    m_creditLimit = Variant(DefaultForNull(a.property(u"CreditLimit"_s), u"LONG"_s).toDouble()).toInt32();
    m_contact = text(u"ContactPerson"_s);
    m_telephone = text(u"Telephone"_s);
    m_cellPhone = text(u"Fax1"_s);
    m_fax = text(u"Fax2"_s);
    m_printRemittance = flag(u"PrintRemittance"_s);

    const evo::Address delivery = a.PhysicalAddress();
    m_deliveryAddress = delivery.Line;
    m_deliveryPostalCode = delivery.PostalCode;
    loadUserFields(UserTable);
    const bool mail = flag(u"EmailRemittance"_s);
    m_statPrintOrEmail = m_printRemittance ? (mail ? 3 : 1) : (mail ? 2 : 4);
    m_docPrintOrEmail = (raw(u"bSourceDocPrint"_s) ? 1 : 0) + (raw(u"bSourceDocEmail"_s) ? 2 : 0);

    m_bankName = DefaultForNull(a.RawFieldData(u"cBankAccHolder"_s), u"STRING"_s).toString();
    m_bankBranch = text(u"BankBranchCode"_s);
    m_bankAccNumber = text(u"BankAccountNo"_s);
    loadBankType();
    m_email = text(u"EmailAddress"_s);
    m_passport = DefaultForNull(a.RawFieldData(u"cPassportNumber"_s), u"STRING"_s).toString();
}

void clsSupplierEvoVer6::NewSupplier()
{
    m_account = std::make_shared<evo::Supplier>();
    clearForNew();
    m_taxNumber.clear();
    m_supName.clear();
    m_supSurname.clear();
    m_supId.clear();

    clsCustSuppParamEvoVer6 defaults;
    defaults.Load();
    m_paymentTerms = defaults.DefaultPayTerms(2);
    m_monthOrDay = defaults.MonthOrDay(2) != 0;
    m_paymentTermPeriod = u"0"_s;
    m_printRemittance = false;
    m_openItem = false;
}

void clsSupplierEvoVer6::Save()
{
    evo::Account& a = account();
    a.setProperty(u"code"_s, m_number);
    a.setProperty(u"Description"_s, m_description);
    a.setProperty(u"DefaultTaxRateID"_s, m_evoTaxCode);
    a.setProperty(u"TaxNumber"_s, m_taxNumber);
    saveAddresses();
    try {
        a.setDefaultSettlementTerms(m_extended.GetSettlementTermByID(m_settlementTerms));
    } catch (const Error&) {
    }
    if (const std::optional<std::int32_t> terms = accountTermsToSave())
        a.setProperty(u"AccountTerms"_s, *terms);
    a.setProperty(u"IsOnHold"_s, m_blocked);
    a.setProperty(u"BalanceBroughtForward"_s, m_openItem ? 0 : 1);
    if (a.ID() == 0 && m_currencyCode > 0) {
        a.setProperty(u"CurrencyID"_s, m_currencyCode);
        a.setProperty(u"BalanceBroughtForward"_s, 0);
    }
    a.setProperty(u"CreditLimit"_s, static_cast<double>(m_creditLimit));
    a.setProperty(u"ContactPerson"_s, m_contact);
    a.setProperty(u"Telephone"_s, m_telephone);
    a.setProperty(u"Fax1"_s, m_cellPhone);
    a.setProperty(u"Fax2"_s, m_fax);
    a.setProperty(u"EmailAddress"_s, m_email);
    a.setPhysicalAddress({m_deliveryAddress, m_deliveryPostalCode});
    saveUserFields(UserTable);

    a.setProperty(u"EmailRemittance"_s, m_statPrintOrEmail == 2 || m_statPrintOrEmail == 3);
    a.setProperty(u"PrintRemittance"_s, m_statPrintOrEmail == 1 || m_statPrintOrEmail == 3);
    saveBankType();
    a.setProperty(u"BankBranchCode"_s, m_bankBranch);
    a.setProperty(u"BankAccountNo"_s, m_bankAccNumber);
    // The member decides the print flag, whatever the code set.
    a.setProperty(u"PrintRemittance"_s, m_printRemittance);

    const bool docPrint = m_docPrintOrEmail == 1 || m_docPrintOrEmail == 3;
    const bool docMail = m_docPrintOrEmail == 2 || m_docPrintOrEmail == 3;
    // The account and the columns the package's object does not offer are written together.
    saveWithColumns([&](std::int32_t id) {
        m_dml.ExecuteNonQuery(EvoAccountColumnsUpdate(u"Vendor"_s, id, m_paymentTerms, m_bankName, m_passport,
                                                      u", bSourceDocPrint = "_s + SqlBoolean(docPrint) +
                                                          u", bSourceDocEmail = "_s + SqlBoolean(docMail)),
                              1);
    });
}

} // namespace qb::ledgerlink::lib
