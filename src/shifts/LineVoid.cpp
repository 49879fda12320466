/*
 * Voids one line of a document on a supervisor's request. The line picked in the grid may be out
 * of date, so after the reason is given the document number and the details are read again, and
 * the decision rests on those. If the line still stands, its removal is logged and the void is
 * carried out inside one database transaction, which is committed when the void reports success.
 * The outcome then selects the message shown to the user.
 */
#include "shifts/LineVoid.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "shifts/TransactionDetailRows.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Keeps one grid row per detail row in the same order, so a row index means the same in both. The
// preparation is filled in the six-column layout only and stays empty otherwise.
std::vector<DetailGridRow> gridRows(const TransactionDetailRows& details)
{
    std::vector<DetailGridRow> rows;
    for (const TransactionDetailRow& r : details.Rows())
        rows.push_back({r.text(0), details.SixColumns() ? r.text(2) : QString(), r.text(details.QuantityColumn())});
    return rows;
}

// Empty text means either that the document has no number yet or that its header is not found. The
// caller treats both as not cashed up.
QString cashedUpNumber(std::int32_t documentId)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT DocumentNum FROM TransactionHeader WHERE ID = "_s + SqlNumber(documentId),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString number = rs->eof() ? QString() : fields::readText(rs->value(u"DocumentNum"_s));
    rs->close();
    return number;
}

// The row of the same line in the details read afresh; 0 when it is gone.
std::size_t sameLine(const TransactionDetailRows& fresh, const TransactionDetailRow& line, int quantityColumn)
{
    // Starts at 1, so row 0 can never be a match and 0 is free to mean that nothing was found.
    // Rows with a negative quantity are passed over, since they are reversals and not the line
    // itself.
    for (std::size_t r = 1; r < fresh.Rows().size(); ++r) {
        const TransactionDetailRow& row = fresh.Rows()[r];
        if (row.text(0) == line.text(0) && (!fresh.SixColumns() || row.text(2) == line.text(2)) &&
            !row.text(quantityColumn).startsWith(u'-'))
            return r;
    }
    return 0;
}

} // namespace

bool LineVoid::IsLineReversed(const TransactionDetailRows& details, std::size_t row)
{
    return ShiftSupport::HasReversingDetailLine(gridRows(details), row, details.SixColumns());
}

bool LineVoid::OffersVoid(const TransactionDetailRows& details, std::size_t row)
{
    const TransactionDetailRow& line = details.Rows().at(row);
    const QString quantity = line.text(details.QuantityColumn());
    const Variant q(quantity);
    // The quantity is rounded before the test, halves to even: 0.5 becomes 0 and offers no void,
    // while 1.5 becomes 2 and does. Text that is no number counts as -1 and is refused as well.
    const double whole = q.isNumeric() ? std::nearbyint(q.toDouble()) : -1;
    return !line.text(0).isEmpty() && whole > 0;
}

void LineVoid::LogDeletedItem(std::int32_t documentId, const QString& shiftNumber, const QString& itemCode,
                              Currency amount, const QString& reason, const QString& preparation, bool sixColumns)
{
    // In the till layout the amount covers the whole quantity, so it is divided to log one unit:
    // 30.00 over a quantity of 3 logs 10.00. With six columns the divisor stays 1 and the amount
    // is logged as it is. It also stays 1 when no line is found.
    std::int64_t divisor = 1;
    if (!sixColumns) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Qty FROM TransactionLines WHERE TransID = "_s + SqlNumber(documentId) + u" AND Rate = "_s +
                SqlString(itemCode),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            divisor = static_cast<std::int64_t>(std::nearbyint(fields::readMoney(rs->value(u"Qty"_s)).toDouble()));
        rs->close();
    }
    // A line of no quantity logs its whole amount.
    const Currency unit = divisor == 0 ? amount : amount / Currency::fromInt(divisor);
    // Without a current user the log row is still written, with user 0.
    const std::int32_t userId = CurrentUser() ? CurrentUser()->Id() : 0;
    ExecuteCompanySql(u"INSERT INTO TransactionDeleteLog (ShiftNum, TransID, UserID, Reason, [TimeStamp], "_s
                      u"ItemDeleted, Prepared, InclAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {Variant(shiftNumber), Variant(documentId), Variant(userId), Variant(reason),
                       Variant(clock::now()), Variant(itemCode), Variant(sixColumns ? preparation : QString()),
                       Variant(unit)});
}

LineVoidResult LineVoid::VoidSelectedLine(const TransactionDetailRows& details, std::size_t row,
                                          std::int32_t documentId, const QString& shiftNumber)
{
    // Starts as Cancelled, so leaving at the empty reason below needs no outcome set and shows no
    // message.
    LineVoidResult result;
    const TransactionDetailRow line = details.Rows().at(row);
    QString cashedUp = line.text(details.DocumentColumn());
    if (cashedUp.isEmpty()) {
        const QString reason = ui::prompts().inputBox(u"Please provide a reason for this void."_s);
        if (reason.isEmpty())
            return result;
        const bool six = details.SixColumns();
        const QString preparation = six ? line.text(2) : QString();
        // Opened after the reason is typed, so no transaction is held while the prompt waits. Its
        // scope ends before the messages at the bottom, for the same cause.
        db::TransactionGuard guard(CompanyConnection());
        // Another workstation may have cashed up or voided the line while the reason was typed.
        cashedUp = cashedUpNumber(documentId);
        TransactionDetailRows fresh(six ? shiftlocation::Restaurant : shiftlocation::Shop);
        fresh.FillTransactionDetails(documentId);
        const std::size_t again = sameLine(fresh, line, details.QuantityColumn());
        if (!cashedUp.isEmpty()) {
            result.Outcome = LineVoidOutcome::CashedUp;
        } else if (again == 0 || IsLineReversed(fresh, again) || !OffersVoid(fresh, again)) {
            result.Outcome = again == 0 ? LineVoidOutcome::Gone : LineVoidOutcome::Reversed;
        } else {
            // The amount comes from the fresh row and not from the grid, so the log matches what
            // is stored now. Text that cannot be read as money is logged as zero.
            const Currency amount =
                Currency::parse(fresh.Rows()[again].text(details.AmountColumn())).value_or(Currency());
            LogDeletedItem(documentId, shiftNumber, line.text(0), amount, reason, preparation, six);
            result.Totals =
                ShiftSupport::VoidSelectedDetailLine(documentId, line.text(0), preparation, six, shiftNumber);
            // The log row is written before the void is known to work. Without the commit it is
            // not kept, so the log gains no entry for a line that stayed.
            if (result.Totals.Voided) {
                guard.commit();
                result.Outcome = LineVoidOutcome::Voided;
            } else {
                result.Outcome = LineVoidOutcome::Gone;
            }
        }
    } else {
        result.Outcome = LineVoidOutcome::CashedUp;
    }
    // The number shown is the grid's own if the line already had one, otherwise the one read again
    // after the reason was given.
    if (result.Outcome == LineVoidOutcome::CashedUp)
        ui::prompts().msgBox(u"Transaction already Cashed up \u2013 Document "_s + cashedUp + u"."_s, ui::vbCritical,
                             u"Reverse with Credit Note"_s);
    else if (result.Outcome == LineVoidOutcome::Voided)
        ui::prompts().msgBox(u"Void Successful"_s, ui::vbInformation);
    else if (result.Outcome != LineVoidOutcome::Cancelled)
        ui::prompts().msgBox(u"Unable to Delete."_s, ui::vbCritical);
    return result;
}

} // namespace qb
