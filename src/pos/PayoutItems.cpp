/*
 * Loads the charges a till may pay out, sorts and searches them, and turns the selected ones into
 * pay-out lines. Each line is held twice under the same index: as a charge in m_lines, which gives
 * the amount paid out, and as display text in m_shown. Adding and removing must change both
 * together, and showLine copies a charge's figures to its row. Item rows refer to the current sort
 * order, so a row number is good only until the list is sorted or loaded again.
 */
#include "pos/PayoutItems.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "transactions/DebitNote.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

QStringList PayoutItems::FilterEntries(TillRole role)
{
    switch (role) {
    case TillRole::Bar:
        return {u"Payout Items"_s, u"Bar Items"_s};
    case TillRole::Shop:
        return {u"Payout Items"_s, u"Shop Items"_s};
    default:
        return {u"Payout Items"_s, u"POS Items"_s};
    }
}

QString PayoutItems::ItemStatement(bool payoutItems, TillRole role)
{
    // The pay-out list is the same for every role; the role counts only for the other list, where
    // a supervisor gets all charges that are not pay-out charges.
    QString condition = u"PayoutItem = True"_s;
    if (!payoutItems) {
        switch (role) {
        case TillRole::Bar:
            condition = u"BarItem = True"_s;
            break;
        case TillRole::Shop:
            condition = u"ShopItem = True"_s;
            break;
        case TillRole::Supervisor:
            condition = u"PayoutItem = False"_s;
            break;
        case TillRole::FrontDesk:
            condition = u"POSItem = True"_s;
            break;
        }
    }
    return u"SELECT Code, Description, Rate, Barcode, TaxCode, UserDefined1, UserDefined2, UserDefined3, "
           u"UserDefined4, UserDefined5, ServiceChargeItem FROM Rates WHERE Item = False AND Blocked = False AND "_s +
           condition + u" ORDER BY Code"_s;
}

QStringList PayoutItems::SearchByEntries(const QStringList& userDefinedCaptions, bool barcodeHidden)
{
    QStringList entries{u"Code"_s, u"Description"_s, u"Rate Incl"_s};
    if (!barcodeHidden)
        entries << u"Barcode"_s;
    // A missing caption still adds an empty entry, so the positions stay in step with
    // SearchColumn.
    for (int i = 0; i < 5; ++i)
        entries << userDefinedCaptions.value(i);
    return entries;
}

// Counts only the visible columns up to the fifth user-defined one. Position 3 is column 4
// (Barcode) when that is shown, but column 5 (UserDefined1) when it is hidden. A position of -1
// matches nothing and gives 0, which SearchItems turns down.
int PayoutItems::SearchColumn(int position, bool barcodeHidden)
{
    int visible = -1;
    for (int column = PayoutItemRow::Code; column <= PayoutItemRow::UserDefined5; ++column) {
        if (barcodeHidden && column == PayoutItemRow::Barcode)
            continue;
        if (++visible == position)
            return column;
    }
    return 0;
}

PayoutItemRow PayoutItems::RowFromRecord(db::Recordset& record)
{
    PayoutItemRow row;
    const auto text = [&record](const QString& name) { return NzTyped(record.value(name), u"STRING"_s).toString(); };
    row.text(PayoutItemRow::Code) = text(u"Code"_s);
    row.text(PayoutItemRow::Description) = text(u"Description"_s);
    const Variant rate = record.value(u"Rate"_s);
    row.text(PayoutItemRow::RateIncl) = (rate.isNull() ? Currency() : rate.toCurrency()).toFixed(2);
    row.text(PayoutItemRow::Barcode) = text(u"Barcode"_s);
    for (int i = 0; i < 5; ++i)
        row.text(PayoutItemRow::UserDefined1 + i) = text(u"UserDefined"_s + QString::number(i + 1));
    row.text(PayoutItemRow::TaxCode) =
        QString::number(NzTyped(record.value(u"TaxCode"_s), u"INTEGER"_s).toInt16());
    const bool serviceCharge = NzTyped(record.value(u"ServiceChargeItem"_s), u"BOOLEAN"_s).toBool();
    row.text(PayoutItemRow::ServiceChargeItem) = serviceCharge ? u"True"_s : u"False"_s;
    return row;
}

QString PayoutItems::QtyText(Currency qty) { return u"X "_s + qty.toString(); }

// Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t PayoutItems::RemovalCount(Currency answer)
{
    return static_cast<std::int32_t>(std::nearbyint(answer.toDouble()));
}

void PayoutItems::LoadItemList(bool payoutItems, TillRole role)
{
    // Rows are gathered here first, so an error thrown while reading leaves the former list in
    // place.
    QList<PayoutItemRow> rows;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(ItemStatement(payoutItems, role), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        rows << RowFromRecord(*rs);
        rs->moveNext();
    }
    rs->close();
    setItems(std::move(rows));
}

void PayoutItems::setItems(QList<PayoutItemRow> rows)
{
    m_items = std::move(rows);
    // A reload keeps the sort column chosen earlier.
    SetSortColumn(m_sortColumn);
}

// An invalid column leaves list and sort column as they were. Rates are compared as text too, so
// "100.00" comes before "20.00". Rows with equal text keep their previous order.
void PayoutItems::SetSortColumn(int column)
{
    if (column < 1 || column > PayoutItemRow::ColumnCount)
        return;
    m_sortColumn = column;
    std::stable_sort(m_items.begin(), m_items.end(), [column](const PayoutItemRow& a, const PayoutItemRow& b) {
        return QString::compare(a.text(column), b.text(column), Qt::CaseInsensitive) < 0;
    });
}

int PayoutItems::SearchItems(const QString& text, int column) const
{
    if (text.trimmed().isEmpty() || column < 1)
        return -1;
    QStringList texts;
    for (const PayoutItemRow& row : m_items)
        texts << row.text(column);
    return BestSearchMatch(texts, text);
}

void PayoutItems::NewPayout()
{
    m_lines.Clear();
    m_shown.clear();
}

int PayoutItems::FindPayoutLine(const QString& code) const
{
    for (int i = 0; i < m_lines.Count(); ++i) {
        if (m_lines.AddCost(static_cast<std::int16_t>(i))->RateCode() == code)
            return i;
    }
    return -1;
}

// Overwrites the price cell with the charge's amount, so an overtype that only reached the cell is
// lost here.
void PayoutItems::showLine(int line)
{
    const AddCostPtr cost = m_lines.AddCost(static_cast<std::int16_t>(line));
    PayoutLineRow& row = m_shown.at(static_cast<std::size_t>(line));
    row.Qty = QtyText(cost->Qty());
    row.PriceIncl = cost->Amount().toFixed(2);
    row.TaxCode = QString::number(cost->TaxCode());
    row.ServiceCharge = u"0"_s;
}

void PayoutItems::AddSelectedItems(std::vector<int> itemRows, Currency qty, const QString& store)
{
    // In list order, whatever order the rows were selected in.
    std::sort(itemRows.begin(), itemRows.end());
    // A row selected twice counts once: 4, 1, 4 becomes 1, 4.
    itemRows.erase(std::unique(itemRows.begin(), itemRows.end()), itemRows.end());
    for (const int r : itemRows) {
        const PayoutItemRow& item = m_items.at(r);
        const QString code = item.text(PayoutItemRow::Code);
        const int existing = FindPayoutLine(code);
        // One line per code: a further selection raises the quantity, and the line keeps the store
        // code it was first given.
        if (existing >= 0) {
            const AddCostPtr cost = m_lines.AddCost(static_cast<std::int16_t>(existing));
            cost->setQty(cost->Qty() + qty);
            showLine(existing);
            continue;
        }
        auto cost = std::make_shared<clsAddCost>();
        cost->setAddCostType(ChargeLine);
        cost->setRateCode(code);
        cost->setQty(qty);
        cost->setTaxCode(item.text(PayoutItemRow::TaxCode).toShort());
        cost->setMultiStore(store);
        m_lines.Add(cost);
        PayoutLineRow row;
        row.Code = code;
        row.Description = cost->Description();
        row.ServiceChargeItem = item.text(PayoutItemRow::ServiceChargeItem);
        row.MultiStore = store;
        // The row has to exist before showLine fills it, and LineCount() counts these rows, so the
        // new line is the last one.
        m_shown.push_back(row);
        showLine(LineCount() - 1);
    }
}

void PayoutItems::RemoveSelectedLines(std::vector<int> lines, std::int32_t count)
{
    // Highest index first, so that removing a line does not shift those still to come: with 1 and
    // 3 selected, 3 goes first and 1 still means the same line.
    std::sort(lines.begin(), lines.end(), std::greater<int>());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    const Currency taken = Currency::fromInt(count);
    for (const int line : lines) {
        if (line < 0 || line >= LineCount())
            continue;
        const AddCostPtr cost = m_lines.AddCost(static_cast<std::int16_t>(line));
        // Taking 2 leaves 1 of a quantity of 3, but removes a line of exactly 2.
        if (cost->Qty() > taken) {
            cost->setQty(cost->Qty() - taken);
            showLine(line);
        } else {
            m_lines.Remove(static_cast<std::int16_t>(line));
            m_shown.erase(m_shown.begin() + line);
        }
    }
}

void PayoutItems::ApplyOverTypedAmount(int line, const QString& amountText)
{
    // The cell keeps the text as typed, while the charge takes 0 if that text is no number.
    // showLine is not called, as it would replace the typed text.
    SetPriceCell(line, amountText);
    const int target = FindPayoutLine(m_shown.at(static_cast<std::size_t>(line)).Code);
    if (target >= 0)
        m_lines.AddCost(static_cast<std::int16_t>(target))->setAmount(Currency::parse(amountText).value_or(Currency()));
}

// Differs from PayoutAmount while an overtype stands in a cell only. A cell that is no number adds
// 0.
Currency PayoutItems::TotalOfPriceInclCells() const
{
    Currency total;
    for (const PayoutLineRow& row : m_shown)
        total = total + Currency::parse(row.PriceIncl).value_or(Currency());
    return total;
}

} // namespace qb
