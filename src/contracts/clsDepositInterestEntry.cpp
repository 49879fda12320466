/*
 * Records the interest of a contract deposit for one period and, with an accounting package
 * linked, posts it there as a journal. Save runs the whole path: it refuses stored entries, looks
 * up the contract behind the deposit, sends two journal lines and then inserts the row. The
 * package and the table share no transaction, so the order of these steps decides what is left
 * after a failure.
 */
#include "contracts/clsDepositInterestEntry.h"

#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

bool AccountingPackageLinked()
{
    // The flag of a package is not enough by itself: the interface type must be 1 as well.
    return TPInterfaceType() == 1 && (UsePastelInterface() || EvolutionInterface() || XeroInterface());
}

QString InterestJournalReference(const DateTime& dateTo, std::int32_t contractId)
{
    // A period ending 31 March 2024 for contract 57 gives 03240057; contract 12345 is not cut and
    // gives 032412345.
    return dateTo.date().toString(u"MMyy"_s) + QString::number(contractId).rightJustified(4, u'0');
}

clsDepositInterestEntry::clsDepositInterestEntry()
{
    // Without a signed-in user the id stays 0.
    if (CurrentUser())
        UserId = CurrentUser()->Id();
}

void clsDepositInterestEntry::LoadFromRS(db::Recordset& rs)
{
    ContractDepositId = rs.value(u"ContractDepositId"_s).toInt32();
    dateFrom = NzTyped(rs.value(u"DateStart"_s), u"DATE"_s).toDate();
    dateTo = NzTyped(rs.value(u"DateEnd"_s), u"DATE"_s).toDate();
    CalculatedTimestamp = NzTyped(rs.value(u"CalculatedTimestamp"_s), u"DATE"_s).toDate();
    const Variant amount = rs.value(u"Amount"_s);
    InterestAccrued = amount.isNull() ? Currency() : amount.toCurrency();
    UserId = NzTyped(rs.value(u"UserId"_s), u"INTEGER"_s).toInt16();
    // From here on Save refuses the entry, which keeps a stored row from being posted and inserted
    // again.
    m_new = false;
}

void clsDepositInterestEntry::Save(QStringList* posted)
{
    if (!m_new)
        throw Error(50, u"Invalid Operation. Cannot save an existing interest entry."_s, u"clsDepositInterestEntry"_s);
    // The journal goes first because a refusal is thrown, and the insert below is then never
    // reached.
    if (AccountingPackageLinked())
        PostInterestJournal(posted);
    const DateTime now = clock::now();
    ExecuteCompanySql(u"INSERT INTO ContractDepositInterest (ContractDepositId, CalculatedTimestamp, Amount, "
                      u"DateStart, DateEnd, UserId) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {Variant(ContractDepositId), Variant(now), Variant(InterestAccrued),
                       Variant(DateTime::fromDate(dateFrom.date())), Variant(DateTime::fromDate(dateTo.date())),
                       Variant(UserId)});
}

clsDepositInterestEntry::ContractDetails clsDepositInterestEntry::GetContractDetails() const
{
    // The query has no ORDER BY, so for a contract with several items the item code may be that of
    // any of them. The inner joins give no row for a contract without items, and the details then
    // stay 0 and empty.
    ContractDetails d;
    db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 Contracts.Id, Contracts.CustomerCode, ContractItems.ItemCode FROM (Contracts INNER JOIN "
        u"ContractDeposits ON Contracts.Id = ContractDeposits.ContractId)INNER JOIN ContractItems ON Contracts.Id = "
        u"ContractItems.ContractId WHERE ContractDeposits.Id = "_s +
            QString::number(ContractDepositId),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        d.Id = rs->field(0).value().toInt32();
        d.CustomerCode = NzTyped(rs->field(1).value(), u"TEXT"_s).toString();
        d.ItemCode = NzTyped(rs->field(2).value(), u"TEXT"_s).toString();
    }
    rs->close();
    return d;
}

// Sends two lines that cancel out: interest of 150 goes as 150 to the interest account and as -150
// to the control account. Date, reference and description are set once and serve both lines.
void clsDepositInterestEntry::PostInterestJournal(QStringList* posted) const
{
    const ContractDetails contract = GetContractDetails();
    std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    journal->pBatchId = 0;
    journal->pDate = DateTime::fromDate(dateTo.date());
    journal->pReference = InterestJournalReference(dateTo, contract.Id);
    const QString customerWord = Captions() ? Captions()->CustomerCaption() : QString();
    journal->pDescription =
        u"INT "_s + customerWord + u" :"_s + contract.CustomerCode + u" "_s + u"PROP :"_s + contract.ItemCode;
    journal->pAmount = InterestAccrued;
    journal->pTaxType = 0;
    journal->pContraAccount.clear();
    journal->pGDC = u"G"_s;
    const clsDepositParameter* params = DepositParameters().get();
    journal->pAccountNumber = params ? params->InterestAcc() : QString();
    const std::int16_t entryType = params ? params->ETInterest() : std::int16_t(0);
    const auto packageUser = static_cast<std::int16_t>(CurrentUser() ? CurrentUser()->PasCustUserId() : 0);
    const auto import = [&] {
        const QString result = journal->ImportDocument(entryType, packageUser);
        // Only the text 0 means that the package took the line.
        if (result != u"0"_s)
            throw Error(50,
                        u"The following error occurred while creating the journal \nentries to record interest on "
                        u"contract deposits : \n"_s + result,
                        u"clsDepositInterestEntry"_s);
        // Reached for accepted lines only, so if the second line is refused the list still names
        // the first, which the package already holds.
        if (posted)
            posted->append(journal->pReference + u" "_s + journal->pAccountNumber + u" "_s +
                           journal->pAmount.toString());
    };
    import();
    // The closure reads the journal at the moment of the call, so the second line's fields must be
    // in place before it runs again.
    journal->pGDC = u"G"_s;
    journal->pAccountNumber = params ? params->ControlAcc() : QString();
    journal->pAmount = -InterestAccrued;
    journal->pContraAccount.clear();
    import();
}

} // namespace qb
