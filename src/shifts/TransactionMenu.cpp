/*
 * Works out the menu for one row of the document list from the row's type text, the business type
 * and lookups in the company database. ForRow starts with every entry off and switches on those of
 * the matching type, so an unknown type leaves the menu hidden. For unallocated funds it asks
 * PaymentBehindFunds which document a void has to act on, and passes the answer on in one of the
 * two tags.
 */
#include "shifts/TransactionMenu.h"

#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "shifts/PaymentVoids.h"

using namespace Qt::StringLiterals;

namespace qb {

bool TransactionMenu::IsDepositBusiness(std::int32_t businessType)
{
    return businessType == business::EquipmentHire || businessType == business::PropertyManagement ||
           businessType == business::ContractManagement;
}

// Two lookups: the funds' document number, then the lowest other ID of type 1 with a contract, the
// same number and the same shift. Funds 41 and contract payment 40, both numbered R7 in that
// shift, give 40.
std::int32_t TransactionMenu::PaymentBehindFunds(std::int32_t fundsId, const QString& shiftNumber)
{
    QString documentNum;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT DocumentNum FROM TransactionHeader WHERE ID = "_s + SqlNumber(fundsId),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            documentNum = fields::readText(rs->value(u"DocumentNum"_s));
        rs->close();
    }
    // Without a number there is nothing to pair by; a blank one would match unrelated documents
    // that are blank too.
    if (documentNum.isEmpty())
        return 0;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ID FROM TransactionHeader WHERE TransactionType = 1 AND ContractNum <> 0 AND ID <> "_s +
            SqlNumber(fundsId) + u" AND ShiftNumber = "_s + SqlString(shiftNumber) + u" AND DocumentNum = "_s +
            SqlString(documentNum) + u" ORDER BY ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t id = rs->eof() ? 0 : fields::readInt32(rs->value(u"ID"_s));
    rs->close();
    return id;
}

TransactionMenuEntries TransactionMenu::ForRow(const QString& cell0, const QString& type, const QString& amount,
                                               std::int32_t businessType, const QString& shiftNumber)
{
    TransactionMenuEntries m;
    // The heading row and an empty row get no menu.
    if (cell0 == u"ID"_s || cell0.isEmpty())
        return m;
    bool numeric = false;
    const std::int32_t id = cell0.trimmed().toInt(&numeric);
    const std::int32_t transId = numeric ? id : 0;
    const bool deposits = IsDepositBusiness(businessType);
    if (type == u"Sales"_s || type == u"Payout"_s) {
        m.TransDetails = m.ReprintReceipt = m.Shown = true;
    } else if (type == u"Payment"_s) {
        m.ReprintReceipt = m.Shown = true;
        // The deletion lookup runs only for a deposit business.
        m.VoidAccPayment = deposits && !PaymentVoids::IsPaymentDeleted(transId);
        m.AccountReallo = m.VoidAccPayment;
        m.AccPaymentTag = transId;
    } else if (type == u"Deposit Paid"_s && deposits) {
        m.ReprintDeposit = m.DepositReallo = m.Shown = true;
        m.VoidDepositPayment = !PaymentVoids::IsPaymentDeleted(transId);
    } else if (type == u"Deposit Raised"_s && deposits) {
        m.VoidDepositRaised = true;
        // An amount that does not parse counts as zero and keeps the menu hidden.
        // VoidDepositRaised is already set by then, so Shown decides.
        m.Shown = Currency::parse(amount.trimmed()).value_or(Currency()) > Currency() &&
                  !PaymentVoids::IsPaymentDeleted(transId);
    } else if (type == u"Account"_s) {
        m.ReprintReceipt = m.Shown = true;
    } else if (type == u"Unallocated Funds"_s) {
        m.Shown = !PaymentVoids::IsPaymentDeleted(transId);
        if (const std::int32_t payment = PaymentBehindFunds(transId, shiftNumber); payment != 0) {
            m.VoidAccPayment = true;
            m.AccPaymentTag = payment;
        } else {
            m.VoidUnallocated = true;
            m.UnallocatedTag = transId;
        }
    }
    return m;
}

} // namespace qb
