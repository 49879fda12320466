#include "ledgerlink/evolution/clsCustomerEvoVer6.h"

#include "ledgerlink/evolution/EvoAccountDefaults.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

const QString SoleProprietorType = u"Sole Proprietor"_s;
const QString UserTable = u"CLIENT"_s;

} // namespace

clsCustomerEvoVer6::clsCustomerEvoVer6() : EvoAccountMembers(false, true) {}

void clsCustomerEvoVer6::LoadFromID(const QString& code)
{
    try {
        m_account = m_helper.GetARAccount(code);
    } catch (const Error&) {
        // The account held before, if any, is read again.
    }
    if (!m_account)
        return;
    readMembers();
}

void clsCustomerEvoVer6::readMembers()
{
    evo::Account& a = account();
    m_exclusive = false;
    m_statements = 0;
    m_freight.clear();
    m_ship.clear();
    m_custName.clear();
    m_custSurname.clear();
    m_custId.clear();
    m_guid.clear();
    m_thirdPartyId.clear();
    m_emailDocs.clear();
    m_contactDocs.clear();
    m_emailStmt.clear();
    m_contactStmt.clear();
    m_bankAccRelation = 1;

    const auto number = [&](const QString& p) { return DefaultForNull(a.property(p), u"LONG"_s).toInt32(); };
    const auto flag = [&](const QString& p) { return DefaultForNull(a.property(p), u"BOOLEAN"_s).toBool(); };
    const auto text = [&](const QString& p) { return a.property(p).isNull() ? QString() : a.property(p).toString(); };

    m_category = number(u"GroupID"_s);
    m_number = a.code();
    m_description = a.Description();
    m_evoTaxCode = number(u"DefaultTaxRateID"_s);
    m_taxRefNo = text(u"TaxNumber"_s);
    loadAddresses();
    const evo::SettlementTermPtr terms = a.DefaultSettlementTerms();
    m_settlementTerms = terms ? terms->ID() : 0;
    loadPaymentTerm();
    m_discount = qb::Currency::fromDouble(DefaultForNull(a.property(u"SettlementDiscount"_s), u"LONG"_s).toDouble());
    m_blocked = a.IsOnHold();
    m_openItem = number(u"AgeingMethod"_s) == 0;
    m_taxExempt = a.HasDefaultTaxRate();
    m_currencyCode = number(u"CurrencyID"_s);
    // CLng's rounding: halves to the even number.
    m_creditLimit = Variant(DefaultForNull(a.property(u"CreditLimit"_s), u"LONG"_s).toDouble()).toInt32();
    m_priceList = number(u"DefaultPriceListID"_s);

    loadUserFields(UserTable);
    const bool print = flag(u"PrintStatement"_s), mail = flag(u"EmailStatement"_s);
    m_statPrintOrEmail = print ? (mail ? 3 : 1) : (mail ? 2 : 4);
    const bool docPrint = flag(u"PrintSourceDocument"_s), docMail = flag(u"EmailSourceDocument"_s);
    m_docPrintOrEmail = (docPrint ? 1 : 0) + (docMail ? 2 : 0);

    if (const db::RecordsetPtr rs = query(
            u"SELECT D.TypeofBus FROM CCDetail D INNER JOIN Client C ON C.DCLink = D.DebtorLink WHERE C.DCLink = "_s +
            QString::number(a.ID()))) {
        m_soleProprietor =
            !rs->eof() && DefaultForNull(rs->value(u"TypeofBus"_s), u"STRING"_s).toString() == SoleProprietorType ? 1
                                                                                                                  : 0;
        rs->close();
    }

    m_bankName = DefaultForNull(a.RawFieldData(u"cBankAccHolder"_s), u"STRING"_s).toString();
    m_bankBranch = text(u"BankBranchCode"_s);
    m_bankAccNumber = text(u"BankAccountNo"_s);
    m_bankReference = text(u"BankReferenceNo"_s);
    loadBankType();

    evo::SalesRepresentativePtr rep;
    try {
        rep = m_extended.GetSalesRepresentativeByID(number(u"SalesRepID"_s));
    } catch (const Error&) {
    }
    m_salesAnalysisCode = rep ? rep->code() : QString();

    m_passport = DefaultForNull(a.RawFieldData(u"cPassportNumber"_s), u"STRING"_s).toString();
    m_contact = text(u"ContactPerson"_s);
    m_telephone = text(u"Telephone"_s);
    m_cellPhone = text(u"CellPhone"_s);
    m_fax = text(u"Fax"_s);
    m_email = text(u"EmailAddress"_s);
    const evo::Address delivery = a.PhysicalAddress();
    m_deliveryAddress = delivery.Line;
    m_deliveryPostalCode = delivery.PostalCode;
}

void clsCustomerEvoVer6::NewCustomer()
{
    m_account = std::make_shared<evo::Customer>();
    clearForNew();
    m_category = m_priceList = 0;
    m_taxRefNo.clear();
    m_salesAnalysisCode.clear();
    m_emailDocs.clear();
    m_contactDocs.clear();
    m_emailStmt.clear();
    m_contactStmt.clear();
    m_custName.clear();
    m_custSurname.clear();
    m_custId.clear();
    m_discount = {};

    clsCustSuppParamEvoVer6 defaults;
    defaults.Load();
    m_paymentTerms = defaults.DefaultPayTerms(1);
    m_monthOrDay = defaults.MonthOrDay(1) != 0;
    m_paymentTermPeriod = u"0"_s;
    m_priceList = defaults.DefaultPriceRegime();
    m_openItem = false;
}

void clsCustomerEvoVer6::Save()
{
    evo::Account& a = account();
    a.setProperty(u"code"_s, m_number);
    a.setProperty(u"GroupID"_s, m_category);
    a.setProperty(u"Description"_s, m_description);
    a.setProperty(u"DefaultTaxRateID"_s, m_evoTaxCode);
    a.setProperty(u"TaxNumber"_s, m_taxRefNo);
    saveAddresses();
    try {
        a.setDefaultSettlementTerms(m_extended.GetSettlementTermByID(m_settlementTerms));
    } catch (const Error&) {
    }
    if (const std::optional<std::int32_t> terms = accountTermsToSave())
        a.setProperty(u"AccountTerms"_s, *terms);
    a.setProperty(u"SettlementDiscount"_s, m_discount.toDouble());
    a.setProperty(u"IsOnHold"_s, m_blocked);
    a.setProperty(u"AgeingMethod"_s, m_openItem ? 0 : 1);
    if (a.ID() == 0 && m_currencyCode > 0) {
        a.setProperty(u"CurrencyID"_s, m_currencyCode);
        a.setProperty(u"AgeingMethod"_s, 0);
    }
    a.setProperty(u"CreditLimit"_s, static_cast<double>(m_creditLimit));
    a.setProperty(u"DefaultPriceListID"_s, m_priceList);
    saveUserFields(UserTable);

    a.setProperty(u"PrintStatement"_s, true);
    a.setProperty(u"EmailStatement"_s, m_statPrintOrEmail > 1);
    const bool docs = m_docPrintOrEmail >= 1 && m_docPrintOrEmail <= 3;
    a.setProperty(u"PrintSourceDocument"_s, docs && m_docPrintOrEmail != 2);
    a.setProperty(u"EmailSourceDocument"_s, docs && m_docPrintOrEmail != 1);
    saveBankType();
    a.setProperty(u"BankBranchCode"_s, m_bankBranch);
    a.setProperty(u"BankAccountNo"_s, m_bankAccNumber);
    a.setProperty(u"BankReferenceNo"_s, m_bankReference);

    if (!m_salesAnalysisCode.isEmpty()) {
        try {
            if (const evo::SalesRepresentativePtr rep = m_helper.GetSalesRepresentative(m_salesAnalysisCode))
                a.setProperty(u"SalesRepID"_s, rep->ID());
        } catch (const Error&) {
        }
    }
    a.setProperty(u"ContactPerson"_s, m_contact);
    a.setProperty(u"Telephone"_s, m_telephone);
    a.setProperty(u"CellPhone"_s, m_cellPhone);
    a.setProperty(u"Fax"_s, m_fax);
    a.setProperty(u"EmailAddress"_s, m_email);
    a.setPhysicalAddress({m_deliveryAddress, m_deliveryPostalCode});

    // The account and the columns the package's object does not offer are written together.
    saveWithColumns([&](std::int32_t id) {
        m_dml.ExecuteNonQuery(EvoAccountColumnsUpdate(u"Client"_s, id, m_paymentTerms, m_bankName, m_passport), 1);
        if (m_soleProprietor == 1)
            m_dml.ExecuteNonQuery(
                u"UPDATE CCDetail SET TypeofBus = 'Sole Proprietor' WHERE DebtorLink = "_s + QString::number(id), 1);
    });
}

} // namespace qb::ledgerlink::lib
