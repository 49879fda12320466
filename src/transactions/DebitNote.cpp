/*
 * Builds a supplier debit note in memory and stores it as a transaction. LoadDebitNoteItems
 * supplies the charges, DebitNote::Add and Remove turn them into lines, and SetLinePrice takes an
 * overtyped price. Prices are held as text with two decimals and converted to Currency for each
 * sum, so the totals add up exactly what the lines show. SaveDebitNote takes the shown total from
 * its caller and the lines and tax from the note, then draws the number and writes everything
 * inside one database transaction. DebitNoteTotalAgrees is a separate test that the save does not
 * make itself.
 */
#include "transactions/DebitNote.h"

#include "transactions/HeldReads.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modPOS.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/types/VbFormat.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// Amounts are parsed through Variant, the counterpart of the formatting above, so text and number
// convert by the same rules.
Currency amountOf(const QString& text) { return Variant(text).toCurrency(); }

// Two decimals, halves away from zero, as "0.00" rounds.
Currency cents(double value) { return Currency::fromDouble(std::round(value * 100.0) / 100.0); }

} // namespace

std::vector<DebitNoteItem> LoadDebitNoteItems(std::int16_t kind)
{
    QString condition;
    // Each condition starts with WHERE, because the query appends its Blocked test with AND. That
    // is why the default needs a condition that is true for every row. Any kind not listed, 4
    // included, lands there and also gets charges whose Item flag is set.
    switch (kind) {
    case 0: condition = u" WHERE PayoutItem = True AND Item = False"_s; break;
    case 1: condition = u" WHERE POSItem = True AND Item = False"_s; break;
    case 2: condition = u" WHERE BarItem = True AND Item = False"_s; break;
    case 3: condition = u" WHERE ShopItem = True AND Item = False"_s; break;
    case 5: condition = u" WHERE PayoutItem = False AND Item = False"_s; break;
    default: condition = u" WHERE True = True"_s; break;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, CostPrice, Barcode, TaxCode, UserDefined1, UserDefined2, UserDefined3, "_s
        u"UserDefined4, UserDefined5, ServiceChargeItem FROM Rates"_s +
            condition + u" AND Blocked = False ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<DebitNoteItem> items;
    const auto text = [&rs](const QString& column) { return NzTyped(rs->value(column), u"STRING"_s).toString(); };
    for (; !rs->eof(); rs->moveNext()) {
        DebitNoteItem item;
        item.code = text(u"Code"_s);
        item.description = text(u"Description"_s);
        item.barcode = text(u"Barcode"_s);
        for (int n = 1; n <= 5; ++n)
            item.userDefined << text(u"UserDefined"_s + QString::number(n));
        item.taxCode = NzTyped(rs->value(u"TaxCode"_s), u"INTEGER"_s).toInt16();
        const Variant cost = rs->value(u"CostPrice"_s);
        // A charge without a cost price counts as zero, so it is still listed and its price can be
        // overtyped on the line.
        const Currency costPrice = cost.isNull() ? Currency() : cost.toCurrency();
        item.costPriceIncl = vbFormat(Variant(AddTax(costPrice, item.taxCode)), u"0.00"_s);
        items.push_back(std::move(item));
    }
    rs->close();
    return items;
}

int BestSearchMatch(const QStringList& texts, const QString& searchFor)
{
    // Only the search text is trimmed, so leading blanks in a row's text count as characters that
    // disagree.
    const QString wanted = searchFor.trimmed().toUpper();
    int best = -1;
    // Starting at -1 lets the first row win even with no matching character. For "CAR" against
    // "CAB", "CARD" and "CART" the counts are 2, 3 and 3, and row 1 is returned, since a later row
    // must exceed the best count.
    int bestCount = -1;
    for (int row = 0; row < texts.size(); ++row) {
        const QString have = texts[row].toUpper();
        int agree = 0;
        while (agree < wanted.size() && agree < have.size() && have[agree] == wanted[agree])
            ++agree;
        if (agree > bestCount) {
            best = row;
            bestCount = agree;
        }
    }
    return best;
}

QString NoShiftOpenedMessage(const QString& userName)
{
    return u"'"_s + userName + u"' , no shift has been opened yet.\n\nPlease consult your supervisor for further information."_s;
}

QString SupplierNumberFormatMessage(const QString& nextSuppInvNum)
{
    // The length is tested first, so the third character below is sure to exist. Only these two
    // things are looked at: "AB123456" passes and "ABC12345" does not.
    if (nextSuppInvNum.size() != 8)
        return u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN.Setup Company Financial."_s;
    if (!nextSuppInvNum[2].isDigit())
        return u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN. Setup Company Financial."_s;
    return QString();
}

QString DebitNoteActivationProblem(const QString& currentShiftNumber, const QString& userName,
                                   const QString& nextSuppInvNum)
{
    // The missing shift is reported first; the number format is looked at only once a shift is
    // open.
    if (currentShiftNumber.isEmpty())
        return NoShiftOpenedMessage(userName);
    return SupplierNumberFormatMessage(nextSuppInvNum);
}

bool DebitNote::Add(const DebitNoteItem& item, int qty, const QString& multiStore)
{
    if (qty < 1 || qty > MaxDebitNoteQuantity)
        return false;
    // The search runs from the end, so when several lines have the same code the last one grows.
    auto same = std::find_if(m_lines.rbegin(), m_lines.rend(), [&item](const Line& l) { return l.code == item.code; });
    if (same == m_lines.rend()) {
        Line line;
        line.rate = GetRateByCode(item.code);
        line.code = item.code;
        // A charge that cannot be looked up keeps the description from the item list, and its line
        // has no rate.
        line.description = line.rate ? line.rate->Description() : item.description;
        line.qty = qty;
        line.taxCode = item.taxCode;
        line.multiStore = multiStore;
        line.pricePerItem = item.costPriceIncl;
        line.priceIncl = twoDecimals(amountOf(item.costPriceIncl) * std::int64_t{qty});
        m_lines.push_back(std::move(line));
        return true;
    }
    // Both quantities are at most 32767, so their sum fits an int and can be tested before
    // anything changes.
    if (same->qty + qty > MaxDebitNoteQuantity)
        return false;
    same->qty += qty;
    // Worked out from the line's own price per item, not the item's cost price, so an overtyped
    // price carries over to the added units. The line also keeps its first tax code and store
    // code.
    same->priceIncl = vbFormat(Variant(Variant(same->pricePerItem).toDouble() * same->qty), u"0.00"_s);
    return true;
}

bool DebitNote::Remove(std::vector<int> positions, int qty)
{
    if (qty < 1 || qty > MaxDebitNoteQuantity)
        return false;
    // Highest position first, so that erasing a line does not shift the positions still to be
    // handled.
    std::sort(positions.rbegin(), positions.rend());
    for (int position : positions) {
        Line& line = m_lines.at(static_cast<std::size_t>(position));
        // A line of 5 lowered by 2 keeps 3 and is priced again; a line of 2 lowered by 2 or more
        // is erased, so no line is left with a quantity of zero.
        if (line.qty > qty) {
            line.qty -= qty;
            line.priceIncl = vbFormat(Variant(Variant(line.pricePerItem).toDouble() * line.qty), u"0.00"_s);
        } else {
            m_lines.erase(m_lines.begin() + position);
        }
    }
    return true;
}

void DebitNote::SetLinePrice(int position, const QString& priceIncl)
{
    Line& line = m_lines.at(static_cast<std::size_t>(position));
    line.priceIncl = priceIncl;
    line.pricePerItem = Variant(Variant(priceIncl).toDouble() / line.qty).toString();
}

Currency DebitNote::Total() const
{
    Currency sum;
    for (const Line& line : m_lines)
        sum += amountOf(line.priceIncl);
    return sum;
}

Currency DebitNote::DebitNoteTaxAmount() const
{
    Currency incl;
    Currency excl;
    for (const Line& line : m_lines) {
        // Rounding is done line by line, before summing. A line of 115.00 that is 100.00 without
        // tax adds -15.00 to the result.
        const Currency price = cents(amountOf(line.priceIncl).toDouble());
        incl += price;
        bool inclusive = true;
        excl += cents(Variant(ConvertTaxInclusion(Variant(price), line.taxCode, inclusive)).toDouble());
    }
    return excl - incl;
}

std::shared_ptr<collTransactionLines> DebitNote::BuildDebitNoteLines() const
{
    auto lines = std::make_shared<collTransactionLines>();
    for (const Line& l : m_lines) {
        auto line = std::make_shared<clsTransactionLine>();
        // The rate is shared with the note's line, not copied, and is null when Add found none.
        line->setRate(l.rate);
        line->setQty(Currency::fromInt(l.qty));
        line->setInclAmount(amountOf(l.priceIncl));
        line->setTaxCode(l.taxCode);
        line->setMultiStoreCode(l.multiStore);
        lines->AddLine(line);
    }
    return lines;
}

bool DebitNoteTotalAgrees(const DebitNote& note, const QString& shownTotal)
{
    // Both sides are rounded to two decimals before they are compared, so fractions of a cent in
    // the shown text do not count.
    const Currency difference =
        amountOf(vbFormat(Variant(note.Total()), u"0.00"_s)) - amountOf(vbFormat(Variant(shownTotal), u"0.00"_s));
    return difference == Currency() || (difference < Currency() ? -difference : difference) <= Currency::fromScaled(500);
}

QString SaveDebitNote(const DebitNote& note, const QString& supplierCode, Currency shownTotal,
                      const QString& shiftNumber)
{
    // Tested first, because the transaction guard below needs an open connection.
    if (!CompanyConnection())
        throw db::objectClosed();
    const std::shared_ptr<clsUser>& user = CurrentUser();
    clsTransaction t;
    t.setStatus(false);
    t.setPrice1(shownTotal);
    t.setTransactionType(27);
    t.setPaymentType(8);
    t.setTaxAmount(note.DebitNoteTaxAmount());
    if (user) {
        t.setMultiStoreCode(user->MultiStoreCode());
        t.setBranchID(user->BranchID());
    }
    // Read back from Price1, so both amounts are the shown total and not the sum of the lines.
    t.setInHouseAmount(t.Price1());
    t.setSuppCode(supplierCode);
    t.setShiftNumber(shiftNumber);
    t.setServiceChargeAmount(Currency());
    t.setLines(note.BuildDebitNoteLines());

    // The guard opens before the number is read, so the read, the UPDATE and the document belong
    // to one transaction. An exception before commit leaves the number free for the next attempt.
    // With the lock hints of heldTable, two workstations on SQL Server cannot draw the same
    // number.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT NextSupplierDebitNote FROM "_s + heldTable(u"Parameter"_s),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString number = rs->eof() ? QString() : NzTyped(rs->value(u"NextSupplierDebitNote"_s), u"STRING"_s).toString();
    rs->close();
    const QString next = NextAlphaNumericCode(number);
    ExecuteCompanySql(u"UPDATE Parameter SET NextSupplierDebitNote = "_s + SqlString(next));
    // The document carries the number as read; the advanced one is for the next note.
    t.setInvoiceNum(number);
    AssignDocumentNumber(t);
    SavePOSTransaction(t);
    guard.commit();
    // The copy in memory moves on only after the commit, so a failed save cannot put it ahead of
    // the table.
    if (Parameters())
        Parameters()->setNextSupplierDebitNote(next);
    return t.InvoiceNum();
}

} // namespace qb
