/*
 * Keeps one booking's deposit in memory and writes it to its Deposits row, together with the
 * document that records its application. Raise, Apply and Refund change fields only; SaveRow does
 * the database work in one transaction, through writeRow, then a conditional update of Applied,
 * then postDocuments. The m_stored flags and m_paidAtLoad remember what the table last held, so a
 * save can tell what changed here from what another workstation wrote. SaveRow puts that
 * bookkeeping back when it fails, which lets the same object be saved again. Save adds the user
 * message on top.
 */
#include "bookings/clsDeposits.h"

#include "core/AccountingObjects.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "platform/db/Connection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

clsDeposits::clsDeposits() { reset(); }

// Leaves m_resNum alone, so a booking without a row still has the number under which a later save
// inserts one.
void clsDeposits::reset()
{
    m_amount = Currency();
    m_raised = m_applied = m_refunded = m_refundAndCancel = false;
    m_forfeitAmount = m_refundAmount = m_amountPaid = Currency();
    // The default forfeit percentage comes from the deposit parameters, or is zero when none are
    // available.
    m_forfeitPerc = DepositParameters() ? Currency::fromInt(DepositParameters()->DepositDefaultPerc()) : Currency();
    m_dateRaised = m_dateCompleted = m_dateDue = DateTime();
    m_invNum.clear();
    m_shiftNumber = CurrentShiftNumber();
    m_storedRaised = m_storedApplied = m_storedRefunded = m_documentOwed = false;
    m_rowExists = false;
    // Booking number 0 means no row has been read, so the next writeRow sets AmountPaid outright
    // instead of moving it.
    m_paidResNum = 0;
    m_paidAtLoad = Currency();
}

// Either way the fields are replaced, so unsaved changes are lost even when the number stays the
// same.
void clsDeposits::setResNum(std::int32_t value)
{
    m_resNum = value;
    if (value != 0)
        load();
    else
        reset();
}

void clsDeposits::load()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Deposits WHERE ResNum = ?"_s, {Variant(m_resNum)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        reset();
    } else {
        const auto read = [&rs](const char16_t* column, const QString& type) {
            return NzTyped(rs->value(QString::fromUtf16(column)), type);
        };
        m_amount = read(u"Amount", u"CURRENCY"_s).toCurrency();
        m_raised = read(u"Raised", u"BOOLEAN"_s).toBool();
        m_applied = read(u"Applied", u"BOOLEAN"_s).toBool();
        m_refunded = read(u"Refunded", u"BOOLEAN"_s).toBool();
        m_refundAndCancel = read(u"RefundAndCancel", u"BOOLEAN"_s).toBool();
        m_forfeitAmount = read(u"ForfeitAmount", u"CURRENCY"_s).toCurrency();
        m_refundAmount = read(u"RefundAmount", u"CURRENCY"_s).toCurrency();
        m_forfeitPerc = read(u"ForfeitPerc", u"CURRENCY"_s).toCurrency();
        m_dateRaised = read(u"DateRaised", u"DATE"_s).toDate();
        m_dateCompleted = read(u"DateCompleted", u"DATE"_s).toDate();
        m_invNum = read(u"InvNum", u"STRING"_s).toString();
        m_amountPaid = read(u"AmountPaid", u"CURRENCY"_s).toCurrency();
        m_dateDue = read(u"DateDue", u"DATE"_s).toDate();
        // These copies hold the table's state; a flag that is set while its copy is not marks a
        // change that still has to be saved.
        m_storedRaised = m_raised;
        m_storedApplied = m_applied;
        m_storedRefunded = m_refunded;
        m_documentOwed = false;
        m_rowExists = true;
        m_paidResNum = m_resNum;
        m_paidAtLoad = m_amountPaid;
    }
    rs->close();
}

bool clsDeposits::Raise(Currency depositAmount, const DateTime& raiseDate)
{
    m_amount = depositAmount;
    m_raised = depositAmount > Currency();
    m_dateRaised = m_raised ? raiseDate : DateTime();
    // The due date follows the raise date, so a different one has to be set after this call.
    m_dateDue = m_dateRaised;
    return false;
}

bool clsDeposits::Apply(const DateTime& applyDate, const QString& shiftNumber)
{
    if (!m_raised)
        return true;
    m_applied = true;
    m_dateCompleted = applyDate;
    if (!shiftNumber.isEmpty())
        m_shiftNumber = shiftNumber;
    return false;
}

bool clsDeposits::Refund(Currency refundAmount, const DateTime& refundDate, bool refundAndCancel, bool partialRefund)
{
    if (!m_raised)
        return true;
    if (partialRefund) {
        m_forfeitAmount = Currency();
        m_forfeitPerc = Currency();
    } else {
        // With 200.00 paid and 150.00 refunded, 50.00 is forfeited. The percentage is rounded to
        // two decimals: 50 / 200 * 10000 = 2500, and 2500 / 100 = 25.00.
        m_forfeitAmount = m_amountPaid - refundAmount;
        // Nothing paid, nothing forfeited in proportion.
        const double paid = m_amountPaid.toDouble();
        m_forfeitPerc = paid == 0.0 ? Currency()
                                    : Currency::fromDouble(std::nearbyint(m_forfeitAmount.toDouble() / paid * 10000.0) / 100.0);
    }
    m_refunded = true;
    m_refundAmount = refundAmount;
    m_refundAndCancel = refundAndCancel;
    m_dateCompleted = refundDate;
    return false;
}

namespace {

// How an update writes AmountPaid: not at all, set, or moved by what changed.
enum class PaidWrite { None, Set, Moved };

// The row's update for each shape, with a parameter for every value, built once.
const QString& depositUpdateText(bool applyByCondition, PaidWrite paid)
{
    static const std::array<QString, 6> texts = [] {
        std::array<QString, 6> out;
        for (int byCondition = 0; byCondition < 2; ++byCondition) {
            for (int p = 0; p < 3; ++p) {
                // A null AmountPaid counts as 0 here, since adding to null would give null and
                // lose the payment.
                const QString paidSet = p == 1   ? u", AmountPaid = ?"_s
                                        : p == 2 ? u", AmountPaid = IIF(AmountPaid IS NULL, 0, AmountPaid) + ?"_s
                                                 : QString();
                // The slot number relies on PaidWrite's order None, Set, Moved: a conditional
                // apply with a moved payment is 1 * 3 + 2 = 5. The order of the placeholders must
                // match the values that writeRow binds.
                out[static_cast<std::size_t>(byCondition * 3 + p)] =
                    u"UPDATE Deposits SET Amount = ?, Raised = ?"_s + (byCondition ? QString() : u", Applied = ?"_s) +
                    u", RefundAmount = ?, Refunded = ?, ForfeitAmount = ?, ForfeitPerc = ?, DateRaised = ?, "
                    u"DateCompleted = ?, InvNum = ?"_s +
                    paidSet + u", RefundAndCancel = ?, DateDue = ? WHERE ResNum = ?"_s;
            }
        }
        return out;
    }();
    return texts[static_cast<std::size_t>((applyByCondition ? 3 : 0) + static_cast<int>(paid))];
}

} // namespace

void clsDeposits::writeRow(bool applyByCondition)
{
    using namespace fields;
    // False after a change of number, as when a booking is copied: the baseline then belongs to
    // another row and no difference can be taken from it.
    const bool sameRow = m_paidResNum == m_resNum && m_resNum != 0;
    // On the row this object read, AmountPaid moves by what changed here: a payment that a till
    // stored in the meantime stays counted.
    const PaidWrite paid = !sameRow                     ? PaidWrite::Set
                           : m_amountPaid != m_paidAtLoad ? PaidWrite::Moved
                                                          : PaidWrite::None;
    // If 100.00 was loaded, 150.00 is held now and a till has meanwhile stored 130.00, the update
    // adds 50.00 and the row ends at 180.00.
    QList<Variant> values{bindMoney(m_amount), bindBool(m_raised)};
    // Left out for a conditional apply: setting Applied here would make SaveRow's test for a row
    // not yet applied fail even for the first workstation.
    if (!applyByCondition)
        values << bindBool(m_applied);
    values << bindMoney(m_refundAmount) << bindBool(m_refunded) << bindMoney(m_forfeitAmount)
           << bindMoney(m_forfeitPerc) << bindDay(m_dateRaised) << bindDay(m_dateCompleted) << bindText(m_invNum);
    if (paid == PaidWrite::Set)
        values << bindMoney(m_amountPaid);
    else if (paid == PaidWrite::Moved)
        values << bindMoney(m_amountPaid - m_paidAtLoad);
    values << bindBool(m_refundAndCancel) << bindDay(m_dateDue) << bindInt32(m_resNum);
    // By ResNum whatever was read: a booking saved as a copy takes its deposit to the new number.
    const std::int32_t updated = ExecuteCompanySql(depositUpdateText(applyByCondition, paid), values);
    // No row matched the number, so one is inserted. Applied goes in as false under a conditional
    // apply, so that the update that follows in SaveRow can still find it unapplied.
    if (updated == 0) {
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, ForfeitAmount, "
                          u"ForfeitPerc, DateRaised, DateCompleted, InvNum, AmountPaid, DateDue, RefundAndCancel, "
                          u"RefundAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {bindInt32(m_resNum), bindMoney(m_amount), bindBool(m_raised),
                           bindBool(m_applied && !applyByCondition), bindBool(m_refunded), bindMoney(m_forfeitAmount),
                           bindMoney(m_forfeitPerc), bindDay(m_dateRaised), bindDay(m_dateCompleted), bindText(m_invNum),
                           bindMoney(m_amountPaid), bindDay(m_dateDue), bindBool(m_refundAndCancel),
                           bindMoney(m_refundAmount)});
    } else if (sameRow && m_amountPaid != m_paidAtLoad) {
        // The stored sum may include another window's payment, so it is read back; otherwise this
        // object would show only its own figure.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT AmountPaid FROM Deposits WHERE ResNum = ?"_s, {bindInt32(m_resNum)},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            m_amountPaid = NzTyped(rs->value(u"AmountPaid"_s), u"CURRENCY"_s).toCurrency();
        rs->close();
    }
    // The next save measures its payment change from here; without this the same difference would
    // be added twice.
    m_paidResNum = m_resNum;
    m_paidAtLoad = m_amountPaid;
}

// Runs inside SaveRow's transaction, so the document and the row are kept or undone together.
void clsDeposits::postDocuments()
{
    if (!m_storedRaised && m_raised)
        m_storedRaised = true;
    if (m_documentOwed && m_applied) {
        clsTransaction applied;
        applied.setShiftNumber(m_shiftNumber);
        applied.setBookingNum(m_resNum);
        applied.setTransactionType(5);
        // After a refund only the remainder is applied: 200.00 less 150.00 refunded and 50.00
        // forfeited leaves 0.00. Without a refund it is the full amount.
        applied.setPrice1(m_refunded ? m_amount - m_refundAmount - m_forfeitAmount : m_amount);
        applied.setStatus(false);
        AssignDocumentNumber(applied);
        SavePOSTransaction(applied);
        // Cleared so that later saves do not write the document a second time.
        m_documentOwed = false;
        m_storedApplied = true;
    }
    if (!m_storedRefunded && m_refunded)
        m_storedRefunded = true;
}

void clsDeposits::SaveRow(std::int32_t resNum)
{
    if (resNum != -1)
        m_resNum = resNum;
    // Taken before anything is written, because writeRow and postDocuments change these members
    // before the commit is certain.
    const bool raisedBefore = m_storedRaised, appliedBefore = m_storedApplied, refundedBefore = m_storedRefunded;
    const bool owedBefore = m_documentOwed, existedBefore = m_rowExists;
    const std::int32_t paidResNumBefore = m_paidResNum;
    const Currency paidAtLoadBefore = m_paidAtLoad, paidBefore = m_amountPaid;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Of two workstations applying the same deposit, only the one that finds the row not yet
        // applied writes the document.
        const bool applyByCondition = m_applied && !m_storedApplied && !m_documentOwed;
        writeRow(applyByCondition);
        if (applyByCondition) {
            // One updated row means this object made the change and owes the document. None means
            // the row was already applied elsewhere, so the flag is only noted and no document
            // follows.
            if (ExecuteCompanySql(u"UPDATE Deposits SET Applied = True WHERE ResNum = ? AND Applied = False"_s,
                                  {Variant(m_resNum)}) == 1)
                m_documentOwed = true;
            else
                m_storedApplied = true;
        }
        // Without a shift number the row is still saved and the document stays owed; a later save
        // that has a shift writes it.
        if (!m_shiftNumber.isEmpty())
            postDocuments();
        guard.commit();
    } catch (const Error&) {
        // Nothing was written: a retry must do all of it again.
        m_storedRaised = raisedBefore;
        m_storedApplied = appliedBefore;
        m_storedRefunded = refundedBefore;
        m_documentOwed = owedBefore;
        m_rowExists = existedBefore;
        m_paidResNum = paidResNumBefore;
        m_paidAtLoad = paidAtLoadBefore;
        m_amountPaid = paidBefore;
        throw;
    }
    m_rowExists = true;
}

void clsDeposits::Save(std::int32_t resNum)
{
    try {
        SaveRow(resNum);
    } catch (const Error& e) {
        // Called after SaveRow's own transaction has ended, so a depth still above zero belongs to
        // a caller.
        RaiseDepositSaveError(e);
    }
}

void RaiseDepositSaveError(const Error& error)
{
    // Inside an open transaction the error is passed up unshown, since a message box would hold
    // the locks until the user answers.
    if (CompanyConnection() && CompanyConnection()->transactionDepth() > 0)
        throw DepositSaveError(error);
    ui::prompts().msgBox(u"The following error occurred while saving to the Deposit table :\n"_s +
                             QString::number(error.number()) + u"  -  "_s + error.description(),
                         ui::vbCritical, u"Quellbay"_s);
    throw Error(error.number(), error.description(), error.source());
}

} // namespace qb
