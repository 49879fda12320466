/*
 * Moves a supplier between the package's account object and the members a caller edits. Loading
 * looks the account up by code and readMembers fills the members; Save writes them back into the
 * account and then updates the remaining columns by SQL. Print and mail choices are held as small
 * codes, built from flags on reading and split into flags again on saving.
 */
#include "ledgerlink/evolution/clsSupplierEvoVer6.h"

#include "core/modGeneral/SqlText.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

clsSupplierEvoVer6::clsSupplierEvoVer6()
    : EvoAccountMembers({true, false, u"Vendor"_s, u"BalanceBroughtForward"_s, u"Fax1"_s, u"Fax2"_s, 0, 2})
{
}

void clsSupplierEvoVer6::LoadFromID(const QString& code)
{
    loadAccount([&] { return m_helper.GetAPAccount(code); });
}

void clsSupplierEvoVer6::readMembers()
{
    m_soleProprietor = 0;
    m_supName.clear();
    m_supSurname.clear();
    readSharedMembers();

    const evo::Account& a = account();
    // Read by column name, as the supplier's property table has no names for the two source
    // document columns.
    const auto raw = [&](const QString& c) { return DefaultForNull(a.RawFieldData(c), u"BOOLEAN"_s).toBool(); };
    m_printRemittance = accountFlag(u"PrintRemittance"_s);
    const bool mail = accountFlag(u"EmailRemittance"_s);
    // 1 is print only, 2 mail only, 3 both and 4 neither.
    m_statPrintOrEmail = m_printRemittance ? (mail ? 3 : 1) : (mail ? 2 : 4);
    // Neither is 0 here, not 4: print adds 1 and mail adds 2, so both give 3.
    m_docPrintOrEmail = (raw(u"bSourceDocPrint"_s) ? 1 : 0) + (raw(u"bSourceDocEmail"_s) ? 2 : 0);
}

void clsSupplierEvoVer6::NewSupplier()
{
    startAccount(std::make_shared<evo::Supplier>());
    m_supName.clear();
    m_supSurname.clear();
    m_supId.clear();
    m_printRemittance = false;
}

void clsSupplierEvoVer6::Save()
{
    evo::Account& a = account();
    writeSharedMembers();
    a.setProperty(u"EmailRemittance"_s, m_statPrintOrEmail == 2 || m_statPrintOrEmail == 3);
    // The member decides the print flag, whatever the code would set.
    a.setProperty(u"PrintRemittance"_s, m_printRemittance);

    const bool docPrint = m_docPrintOrEmail == 1 || m_docPrintOrEmail == 3;
    const bool docMail = m_docPrintOrEmail == 2 || m_docPrintOrEmail == 3;
    // The update needs the id of the saved row, which a new account gets only from its insert.
    saveWithColumns([&](std::int32_t id) {
        m_dml.ExecuteNonQuery(EvoAccountColumnsUpdate(u"Vendor"_s, id, m_paymentTerms, m_bankName, m_passport,
                                                      u", bSourceDocPrint = "_s + SqlBoolean(docPrint) +
                                                          u", bSourceDocEmail = "_s + SqlBoolean(docMail)),
                              1);
    });
}

} // namespace qb::ledgerlink::lib
