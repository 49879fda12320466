/*
 * Keeps a list of charges in memory and finds one by typed text or by scanned barcode.
 * LoadMaintenanceCharges fills the list, SetSearchMode picks the column that is searched and
 * reorders the rows, and Search turns a text into a row, a quantity and hints for the caller. Row
 * numbers are positions in m_charges, so a sort renumbers them; sortBy carries m_current along,
 * but a row number kept elsewhere goes stale.
 */
#include "workorders/ChargeSearch.h"

#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace qb {

QStringList ChargeSearch::SearchModeEntries()
{
    return {u"Code"_s, u"Description"_s, u"Barcode"_s};
}

QString ChargeSearch::PriceCaption(bool internalWorkOrder)
{
    return internalWorkOrder ? u"Price Exclusive"_s : u"Price Inclusive"_s;
}

QString ChargeSearch::ChargeQuery()
{
    return u"SELECT * FROM Rates WHERE MaintenanceItem = True AND Blocked = False AND Item = False ORDER BY Code"_s;
}

QString ChargeSearch::UnitPriceText(const Variant& rate, const Variant& taxCode, bool internalWorkOrder)
{
    // A charge without a stored rate counts as zero and shows as 0.00.
    const Currency stored = rate.isNull() ? Currency() : rate.toCurrency();
    if (!internalWorkOrder)
        return stored.toFixed(2);
    const std::int16_t code = taxCode.isNull() ? std::int16_t{0} : taxCode.toInt16();
    // The price is brought to two decimals before the tax comes off and again afterwards. With a
    // tax code of 15 percent, 115.00 becomes 100.00.
    const Currency excl = Currency::fromDouble(Variant(RemoveTax(Currency::parse(stored.toFixed(2)).value_or(Currency()), code)).toDouble());
    return excl.toFixed(2);
}

void ChargeSearch::LoadMaintenanceCharges(bool internalWorkOrder)
{
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    // Filled aside and moved in at the end, so an exception while reading leaves the former list,
    // mode and current row as they were.
    QList<JobCardCharge> charges;
    const db::RecordsetPtr rs = OpenCompanyRecordset(ChargeQuery(), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        JobCardCharge c;
        c.code = rs->value(u"Code"_s).toString();
        c.description = rs->value(u"Description"_s).toString();
        c.price = UnitPriceText(rs->value(u"Rate"_s), rs->value(u"TaxCode"_s), internalWorkOrder);
        c.barcode = NzTyped(rs->value(u"Barcode"_s), u"STRING"_s).toString();
        c.allowTax = rs->value(u"AllowTax"_s).toString();
        c.pastelCode = NzTyped(rs->value(u"PastelCode"_s), u"STRING"_s).toString();
        c.taxCode = NzTyped(rs->value(u"TaxCode"_s), u"INTEGER"_s).toString();
        c.serviceChargeItem = NzTyped(rs->value(u"ServiceChargeItem"_s), u"BOOLEAN"_s).toString();
        charges.append(c);
        rs->moveNext();
    }
    rs->close();
    m_charges = std::move(charges);
    // The query already orders by code, which is the order of this mode, so no sort is needed.
    m_mode = ChargeSearchMode::Code;
    m_current = -1;
}

void ChargeSearch::sortBy(int column)
{
    QList<int> order(count());
    // Old row numbers are sorted instead of the charges, so the list stays readable during the
    // comparison and the old place of each row remains known.
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps rows with equal texts in the order they had.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ChargeCellText(column, a).compare(ChargeCellText(column, b), Qt::CaseInsensitive) < 0;
    });
    QList<JobCardCharge> sorted;
    sorted.reserve(count());
    int current = -1;
    for (int i = 0; i < order.size(); ++i) {
        sorted.append(m_charges[order[i]]);
        // The current row follows its charge: with row 2 current and the new order 2, 0, 1 it
        // becomes row 0.
        if (order[i] == m_current)
            current = i;
    }
    m_charges = std::move(sorted);
    m_current = current;
}

void ChargeSearch::SetSearchMode(ChargeSearchMode mode)
{
    m_mode = mode;
    // Barcode mode sorts by code as well, as its exact search needs no order.
    sortBy(mode == ChargeSearchMode::Description ? 2 : 1);
}

void ChargeSearch::SetCurrentRow(int row)
{
    if (row < 0 || row >= count()) {
        // Only the current row is cleared; the selected marks stay until ClearChargeSelection.
        m_current = -1;
        return;
    }
    m_current = row;
    // The mark is added to those already set, which is why Search clears the selection first.
    m_charges[row].selected = true;
}

void ChargeSearch::ClearChargeSelection()
{
    for (JobCardCharge& c : m_charges)
        c.selected = false;
    m_current = -1;
}

bool ChargeSearch::ListHasSelection() const
{
    return std::any_of(m_charges.begin(), m_charges.end(), [](const JobCardCharge& c) { return c.selected; });
}

QString ChargeSearch::ChargeCellText(int column, int row) const
{
    if (row < 0 || row >= count())
        return {};
    const JobCardCharge& c = m_charges[row];
    switch (column) {
    case 1: return c.code;
    case 2: return c.description;
    case 3: return c.price;
    case 4: return c.barcode;
    case 5: return c.allowTax;
    case 6: return c.pastelCode;
    case 7: return c.taxCode;
    case 8: return c.serviceChargeItem;
    default: return {};
    }
}

QString ChargeSearch::SearchCellText(int row) const
{
    switch (m_mode) {
    case ChargeSearchMode::Description: return ChargeCellText(2, row);
    case ChargeSearchMode::Barcode: return ChargeCellText(4, row);
    case ChargeSearchMode::Code: break;
    }
    return ChargeCellText(1, row);
}

int ChargeSearch::FindClosestCharge(const QString& text) const
{
    const QString wanted = text.toUpper();
    if (wanted.isEmpty())
        return -1;
    int best = -1;
    // Starting below zero lets the first row win even when it shares nothing with the text.
    qsizetype bestCount = -1;
    for (int row = 0; row < count(); ++row) {
        const QString cell = SearchCellText(row).toUpper();
        qsizetype n = 0;
        while (n < wanted.size() && n < cell.size() && wanted[n] == cell[n])
            ++n;
        // Only a longer match replaces the best one, so the earliest of equals stays. For HAM
        // against HAL, HAMMER and HAMS the counts are 2, 3 and 3, and HAMMER is found.
        if (n > bestCount) {
            bestCount = n;
            best = row;
        }
    }
    return best;
}

int ChargeSearch::FindChargeExact(const QString& text, int column) const
{
    // Searching from the end makes the last of several equal cells win. Letter case counts here,
    // unlike in FindClosestCharge.
    for (int row = count() - 1; row >= 0; --row) {
        if (ChargeCellText(column, row) == text)
            return row;
    }
    return -1;
}

QString ChargeSearch::PriceBarcodeCode(const QString& scanned)
{
    return scanned.size() > 6 ? scanned.left(6) : QString();
}

Currency ChargeSearch::PriceBarcodeAmount(const QString& scanned)
{
    if (scanned.size() < 12)
        return {};
    // For 123456012509 these are the digits 01250, which give 12.50; the twelfth character is not
    // used.
    const QString digits = scanned.mid(6, 5);
    // Checked one by one because toLongLong would also accept a sign, as in -1250.
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    return Currency::fromInt(digits.toLongLong()) / Currency::fromInt(100);
}

std::optional<ChargeSearch::Found> ChargeSearch::Search(const QString& text)
{
    const QString s = text.trimmed();
    Found found;
    if (m_mode != ChargeSearchMode::Barcode) {
        // These modes only move to the nearest row: offer stays false and the search text is kept.
        found.row = FindClosestCharge(s);
        if (found.row < 0)
            return std::nullopt;
    } else {
        // An empty scan would match every charge without a barcode.
        if (s.isEmpty())
            return std::nullopt;
        // A full barcode match comes first and keeps the quantity of 1; only a scan that matches
        // none is tried as a price barcode.
        found.row = FindChargeExact(s, 4);
        if (found.row < 0) {
            found.row = FindChargeExact(PriceBarcodeCode(s), 1);
            if (found.row < 0)
                return std::nullopt;
            const auto unitPrice = Currency::parse(ChargeCellText(3, found.row));
            // Without a price the amount gives no quantity; the scan stays in the box.
            if (!unitPrice || *unitPrice == Currency())
                return std::nullopt;
            // An amount of 12.50 on a unit price of 25.00 gives a quantity of 0.5. The price is
            // the one listed, so it is without tax when the list was loaded for an internal work
            // order.
            found.quantity = Currency::fromDouble(PriceBarcodeAmount(s).toDouble() / unitPrice->toDouble());
        }
        found.offer = true;
        found.clearText = true;
    }
    // The list is changed only from here on, after the last return that finds nothing.
    ClearChargeSelection();
    SetCurrentRow(found.row);
    return found;
}

} // namespace qb
