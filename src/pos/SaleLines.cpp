/*
 * Keeps a sale as rows of column texts and works out money by reading those texts back as amounts
 * and writing the results as two-decimal text. AddSaleLine is the centre: it finds the code's last
 * line, picks the unit price, takes off the line discount, then merges or appends, and works out
 * the service charge from the stored total. Line numbers run from 1, so 0 can mean "not found".
 * The service-charge rule and the best-price function should be set before lines are added, since
 * setting them later does not rework lines already held.
 */
#include "pos/SaleLines.h"
#include "pos/TypedAmount.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Text that is no number gives tax code 0, as toInt returns 0 on failure.
std::int16_t taxCodeOf(const QString& text) { return static_cast<std::int16_t>(text.trimmed().toInt()); }

} // namespace

Currency PercentOf(Currency amount, Currency percentage)
{
    // The percentage is in whole percents: 15 of 200.00 gives 30.00.
    return Currency::fromDouble(amount.toDouble() * percentage.toDouble() / 100.0);
}

QString CentsText(Currency amount) { return amount.toFixed(2); }

std::optional<Currency> DiscountPercentage(const QString& whole, const QString& fraction)
{
    const QString w = whole.trimmed();
    const QString f = fraction.trimmed();
    // An empty text passes this test, so one box may be left blank; both blank is refused
    // separately below. A sign or decimal point fails it.
    const auto digits = [](const QString& t) {
        return std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    };
    if (!digits(w) || !digits(f) || (w.isEmpty() && f.isEmpty()))
        return std::nullopt;
    // The fraction is the digits after the point, not hundredths: a blank whole and "5" read as
    // "0.5", while "05" would give 0.05.
    return Currency::parse((w.isEmpty() ? u"0"_s : w) + u"."_s + (f.isEmpty() ? u"0"_s : f));
}

// Headers, cells and fromCells share one column order; a column added or moved in one must change
// in the other two.
QStringList SaleLine::Headers(bool costCodePerLine)
{
    QStringList headers{u"Qty"_s,           u"Code"_s,          u"Description"_s,     u"Price Incl"_s,
                        u"AllowTax"_s,      u"TaxCode"_s,       u"ServiceCharge"_s,   u"ServiceChargeItem"_s,
                        u"Remark/Serial #"_s, u"ForceSerialNumber"_s};
    if (costCodePerLine)
        headers.append(u"Cost Code"_s);
    headers.append(u"Excl"_s);
    return headers;
}

QStringList SaleLine::cells(bool costCodePerLine) const
{
    QStringList c{qty, code, description, priceIncl, allowTax, taxCode, serviceCharge, serviceChargeItem, remark,
                  forceSerialNumber};
    if (costCodePerLine)
        c.append(costCode);
    c.append(excl);
    return c;
}

// A row shorter than expected is not an error: QStringList::value gives an empty text past the
// end.
SaleLine SaleLine::fromCells(const QStringList& c, bool costCodePerLine)
{
    SaleLine line;
    line.qty = c.value(0);
    line.code = c.value(1);
    line.description = c.value(2);
    line.priceIncl = c.value(3);
    line.allowTax = c.value(4);
    line.taxCode = c.value(5);
    line.serviceCharge = c.value(6);
    line.serviceChargeItem = c.value(7);
    line.remark = c.value(8);
    line.forceSerialNumber = c.value(9);
    if (costCodePerLine)
        line.costCode = c.value(10);
    // Excl moves from index 10 to 11 when the cost code is present, so the flag must match the one
    // the cells were written with.
    line.excl = c.value(costCodePerLine ? 11 : 10);
    return line;
}

int SaleLines::FindSaleLine(const QString& code) const
{
    // The scan runs to the end instead of stopping at a match, so the last line of the code wins.
    int found = 0;
    for (int i = 0; i < count(); ++i) {
        if (m_lines.at(i).code.compare(code, Qt::CaseInsensitive) == 0)
            found = i + 1;
    }
    return found;
}

Currency SaleLines::GetLineQuantity(int line) const
{
    if (line < 1 || line > count())
        return Currency();
    // Skips the two characters of "X ", so "X 3" reads as 3. A line number out of range gives 0
    // above.
    return TypedAmount(m_lines.at(line - 1).qty.mid(2));
}

Currency SaleLines::GetCustomerChargePrice(const QString& code, Currency listed) const
{
    if (!m_bestPrice)
        return listed;
    const Currency best = m_bestPrice(code);
    // Only -1 falls back to the listed price; a best price of 0 is used as it is.
    return best == Currency::fromInt(-1) ? listed : best;
}

QString SaleLines::ServiceChargeFor(Currency priceIncl, const QString& taxCode, const QString& serviceChargeItem) const
{
    if (m_rule.percentage <= Currency() || serviceChargeItem != u"True"_s)
        return u"0"_s;
    bool inclusive = true;
    // The percentage is taken on the amount without tax. With tax at 15%, 115.00 becomes 100.00,
    // and a 10% charge is 10.00, or 11.50 when the charge itself is taxed at 15%.
    const Currency excl = TypedAmount(ConvertTaxInclusion(Variant(priceIncl), taxCodeOf(taxCode), inclusive));
    Currency charge = PercentOf(excl, m_rule.percentage);
    if (m_rule.taxOnServiceCharge)
        charge = Currency::fromDouble(charge.toDouble() * (1.0 + TaxRate(m_rule.serviceChargeTaxCode) / 100.0));
    return CentsText(charge);
}

void SaleLines::AddSaleLine(const ChargeRow& charge, Currency quantity, Currency discountPerc)
{
    const QString code = charge.text(ChargeRow::Code);
    const int existing = FindSaleLine(code);
    const Currency unit = GetCustomerChargePrice(code, TypedAmount(charge.text(ChargeRow::RateIncl)));
    const Currency amount = quantity * unit;
    const Currency discount = PercentOf(amount, discountPerc);
    // A merge only adds to the quantity and total, so what was added earlier keeps its own price
    // and discount. A line of 90.00 gaining one unit at 50.00 less 10% becomes 135.00. A charge
    // that forces serial numbers gets its own line, because a line has one remark to hold a serial
    // number.
    if (existing != 0 && !charge.forcesSerialNumber()) {
        SaleLine& line = m_lines[existing - 1];
        line.qty = u"X "_s + (GetLineQuantity(existing) + quantity).toString();
        const Currency total = TypedAmount(line.priceIncl) + amount - discount;
        line.priceIncl = CentsText(total);
        // Read back from the stored text, so the charge rests on the rounded total the line shows.
        line.serviceCharge = ServiceChargeFor(TypedAmount(line.priceIncl), line.taxCode, line.serviceChargeItem);
        return;
    }
    SaleLine line;
    line.qty = u"X "_s + quantity.toString();
    line.code = code;
    line.description = charge.text(ChargeRow::Description);
    line.priceIncl = CentsText(amount - discount);
    line.allowTax = charge.text(ChargeRow::AllowTax);
    line.taxCode = charge.text(ChargeRow::TaxCode);
    line.serviceChargeItem = charge.text(ChargeRow::ServiceChargeItem);
    line.forceSerialNumber = charge.text(ChargeRow::ForceSerialNumber);
    line.excl = charge.text(ChargeRow::Excl);
    line.serviceCharge = ServiceChargeFor(TypedAmount(line.priceIncl), line.taxCode, line.serviceChargeItem);
    m_lines.append(line);
}

void SaleLines::SetLineAmount(int line, Currency amount)
{
    if (line < 1 || line > count())
        return;
    SaleLine& l = m_lines[line - 1];
    l.priceIncl = CentsText(amount);
    l.serviceCharge = ServiceChargeFor(TypedAmount(l.priceIncl), l.taxCode, l.serviceChargeItem);
}

void SaleLines::RemoveLine(int line)
{
    if (line >= 1 && line <= count())
        m_lines.removeAt(line - 1);
}

Currency SaleLines::CalculateServiceChargeDue(Currency overallPerc) const
{
    Currency sum;
    // The overall discount comes off the sum once, not line by line; lines holding "0" add
    // nothing.
    for (const SaleLine& line : m_lines)
        sum += TypedAmount(line.serviceCharge);
    return sum - PercentOf(sum, overallPerc);
}

} // namespace qb
