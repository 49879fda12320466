/*
 * Moves a customer between the package's account object and the members that callers edit. Loading
 * fills the members from account properties, a direct query and a sales representative look-up;
 * saving writes them back in the reverse direction. Columns written by SQL follow the package's
 * own save, because they need the account's id.
 */
#include "ledgerlink/evolution/clsCustomerEvoVer6.h"

#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Save writes the same text as a literal in its SQL, so both must change together, or a saved sole
// proprietor would be read back as 0.
const QString SoleProprietorType = u"Sole Proprietor"_s;

} // namespace

clsCustomerEvoVer6::clsCustomerEvoVer6()
    : EvoAccountMembers({false, true, u"CLIENT"_s, u"AgeingMethod"_s, u"CellPhone"_s, u"Fax"_s, 1, 1})
{
}

void clsCustomerEvoVer6::LoadFromID(const QString& code)
{
    loadAccount([&] { return m_helper.GetARAccount(code); });
}

void clsCustomerEvoVer6::readMembers()
{
    // Nothing else in this method fills these texts, so clearing them keeps the previous
    // customer's values from showing under the new one.
    m_custName.clear();
    m_custSurname.clear();
    m_custId.clear();
    m_emailDocs.clear();
    m_contactDocs.clear();
    m_emailStmt.clear();
    m_contactStmt.clear();
    readSharedMembers();

    evo::Account& a = account();
    m_category = accountNumber(u"GroupID"_s);
    m_discount = qb::Currency::fromDouble(DefaultForNull(a.property(u"SettlementDiscount"_s), u"LONG"_s).toDouble());
    m_priceList = accountNumber(u"DefaultPriceListID"_s);
    const bool print = accountFlag(u"PrintStatement"_s), mail = accountFlag(u"EmailStatement"_s);
    // Both flags give 3, print alone 1, mail alone 2 and neither 4.
    m_statPrintOrEmail = print ? (mail ? 3 : 1) : (mail ? 2 : 4);
    // Here the flags add up: print 1, mail 2, both 3. Unlike the statement code, neither gives 0.
    m_docPrintOrEmail = (accountFlag(u"PrintSourceDocument"_s) ? 1 : 0) + (accountFlag(u"EmailSourceDocument"_s) ? 2 : 0);

    if (const db::RecordsetPtr rs = query(
            u"SELECT D.TypeofBus FROM CCDetail D INNER JOIN Client C ON C.DCLink = D.DebtorLink WHERE C.DCLink = "_s +
            QString::number(a.ID()))) {
        // The end of the recordset is tested before the value is read; a customer without a detail
        // row counts as 0.
        m_soleProprietor =
            !rs->eof() && DefaultForNull(rs->value(u"TypeofBus"_s), u"STRING"_s).toString() == SoleProprietorType ? 1
                                                                                                                  : 0;
        rs->close();
    }
    m_bankReference = accountText(u"BankReferenceNo"_s);

    evo::SalesRepresentativePtr rep;
    try {
        rep = m_extended.GetSalesRepresentativeByID(accountNumber(u"SalesRepID"_s));
    } catch (const Error&) {
    }
    // A representative that is not found gives an empty code, and Save then leaves SalesRepID
    // alone.
    m_salesAnalysisCode = rep ? rep->code() : QString();
}

void clsCustomerEvoVer6::NewCustomer()
{
    const clsCustSuppParamEvoVer6 defaults = startAccount(std::make_shared<evo::Customer>());
    m_category = 0;
    m_salesAnalysisCode.clear();
    m_emailDocs.clear();
    m_contactDocs.clear();
    m_emailStmt.clear();
    m_contactStmt.clear();
    m_custName.clear();
    m_custSurname.clear();
    m_custId.clear();
    m_discount = {};
    // The price list starts from the company's defaults, not from 0 like the category.
    m_priceList = defaults.DefaultPriceRegime();
}

void clsCustomerEvoVer6::Save()
{
    evo::Account& a = account();
    writeSharedMembers();
    a.setProperty(u"GroupID"_s, m_category);
    a.setProperty(u"SettlementDiscount"_s, m_discount.toDouble());
    a.setProperty(u"DefaultPriceListID"_s, m_priceList);
    // Statements are always printed; codes above 1 mail them too.
    a.setProperty(u"PrintStatement"_s, true);
    a.setProperty(u"EmailStatement"_s, m_statPrintOrEmail > 1);
    // Code 1 prints, 2 mails and 3 does both; a code outside 1 to 3 turns both off.
    const bool docs = m_docPrintOrEmail >= 1 && m_docPrintOrEmail <= 3;
    a.setProperty(u"PrintSourceDocument"_s, docs && m_docPrintOrEmail != 2);
    a.setProperty(u"EmailSourceDocument"_s, docs && m_docPrintOrEmail != 1);
    a.setProperty(u"BankReferenceNo"_s, m_bankReference);
    // An unknown code or a failing look-up leaves the representative unchanged and does not stop
    // the save.
    if (!m_salesAnalysisCode.isEmpty()) {
        try {
            if (const evo::SalesRepresentativePtr rep = m_helper.GetSalesRepresentative(m_salesAnalysisCode))
                a.setProperty(u"SalesRepID"_s, rep->ID());
        } catch (const Error&) {
        }
    }

    saveWithColumns([&](std::int32_t id) {
        m_dml.ExecuteNonQuery(EvoAccountColumnsUpdate(u"Client"_s, id, m_paymentTerms, m_bankName, m_passport), 1);
        // Only 1 is written; any other value leaves the stored type of business as it is.
        if (m_soleProprietor == 1)
            m_dml.ExecuteNonQuery(
                u"UPDATE CCDetail SET TypeofBus = 'Sole Proprietor' WHERE DebtorLink = "_s + QString::number(id), 1);
    });
}

} // namespace qb::ledgerlink::lib
