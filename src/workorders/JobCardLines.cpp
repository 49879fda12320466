/*
 * Keeps the lines of a job card as text fields and does the money arithmetic on them. Charges come
 * in through AddSelectedCharges, which merges each selected one into the line with its code or
 * appends a line. Amounts are then edited by index, and CalculateJobCardTotal sums them under an
 * overall discount. Quantities and amounts are stored formatted and parsed again at each use, so a
 * text that doesn't parse makes the call report failure through false or an empty optional.
 */
#include "workorders/JobCardLines.h"

#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::optional<Currency> number(const QString& text)
{
    return Currency::parse(QStringView(text).trimmed());
}

// Turns away the -1 that FindLineByCode gives for no match, as well as an index past the end.
bool validIndex(const QList<JobCardLine>& lines, int index)
{
    return index >= 0 && index < lines.size();
}

} // namespace

QString JobCardLines::QuantityText(Currency quantity)
{
    return u"X "_s + quantity.toString();
}

// Searches from the end, so of several lines with the same code the last one is found. Case is
// ignored.
int JobCardLines::FindLineByCode(const QString& code) const
{
    for (int i = count() - 1; i >= 0; --i) {
        if (m_lines[i].code.compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<Currency> JobCardLines::LineQuantity(int index) const
{
    if (!validIndex(m_lines, index))
        return std::nullopt;
    // Skips the two characters "X " that QuantityText puts in front; the two must change together.
    return number(m_lines[index].qty.mid(2));
}

Currency JobCardLines::CalculateDiscountAmount(Currency amount, Currency percentage)
{
    return Currency::fromDouble(amount.toDouble() * (percentage.toDouble() / 100.0));
}

// A negative maximum becomes 0 and one of 150 becomes 100.
std::int32_t JobCardLines::DiscountCeiling(std::int32_t maxDiscountPerc)
{
    return std::clamp(maxDiscountPerc, 0, 100);
}

std::optional<Currency> JobCardLines::DiscountPercentage(const QString& whole, const QString& fraction,
                                                         std::int32_t maxDiscountPerc)
{
    const QString w = whole.trimmed().isEmpty() ? u"0"_s : whole.trimmed();
    const QString f = fraction.trimmed().isEmpty() ? u"0"_s : fraction.trimmed();
    const auto isDigits = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Only digits can be typed into the boxes; anything else came from elsewhere and is refused.
    if (!isDigits(w) || !isDigits(f) || w.size() > 9)
        return std::nullopt;
    // The fraction is cut to four digits, not rounded: "12" and "34567" give 12.3456. With a
    // maximum of 10 the result would then be 10.
    const auto p = number(w + u'.' + f.left(4));
    if (!p)
        return std::nullopt;
    // A discount above the ceiling would give negative line amounts past 100.
    return std::min(*p, Currency::fromInt(DiscountCeiling(maxDiscountPerc)));
}

// The discount is taken off before the amount is stored. Two units at 100.00 with 10 percent make
// 200.00, less 20.00, so 180.00. If the code already has a line "X 1" with 100.00, that line
// becomes "X 3" with 280.00.
bool JobCardLines::AddChargeLine(const JobCardCharge& charge, Currency quantity, Currency percentage,
                                 const QString& costCode)
{
    const auto unitPrice = number(charge.price);
    if (!unitPrice)
        return false;
    const Currency amount = quantity * *unitPrice;
    const Currency net = amount - CalculateDiscountAmount(amount, percentage);
    const int existing = FindLineByCode(charge.code);
    if (existing >= 0) {
        JobCardLine& line = m_lines[existing];
        const auto oldQty = LineQuantity(existing);
        const auto oldAmount = number(line.amount);
        // Both old values are checked before any field is written, so a refusal leaves the line
        // unchanged.
        if (!oldQty || !oldAmount)
            return false;
        line.qty = QuantityText(*oldQty + quantity);
        line.amount = (*oldAmount + net).toFixed(2);
        line.discountPerc = percentage.toFixed(2);
        line.customPrice = u"0"_s;
        return true;
    }
    JobCardLine line;
    line.qty = QuantityText(quantity);
    line.code = charge.code;
    line.description = charge.description;
    line.amount = net.toFixed(2);
    line.allowTax = charge.allowTax;
    line.taxCode = charge.taxCode;
    // Starts at zero; EnterLineAmount works out the service charge once an amount is typed.
    line.serviceCharge = u"0"_s;
    line.serviceChargeItem = charge.serviceChargeItem;
    line.costCode = costCode;
    line.discountPerc = percentage.toFixed(2);
    line.customPrice = u"0"_s;
    m_lines.append(line);
    return true;
}

bool JobCardLines::AddSelectedCharges(const QList<JobCardCharge>& charges, const QString& quantityText,
                                      Currency percentage, const QString& costCode)
{
    const auto quantity = number(quantityText);
    if (!quantity)
        return false;
    // Work on a copy so that a charge that cannot be added leaves every line as it was.
    JobCardLines result = *this;
    // Charges go in one by one, so two selected charges with the same code end up on one line.
    // With none selected the call succeeds and changes nothing.
    for (const JobCardCharge& charge : charges) {
        if (charge.selected && !result.AddChargeLine(charge, *quantity, percentage, costCode))
            return false;
    }
    m_lines = std::move(result.m_lines);
    return true;
}

std::optional<Currency> JobCardLines::CalculateJobCardTotal(Currency overallPercentage) const
{
    Currency total;
    for (const JobCardLine& line : m_lines) {
        const auto amount = number(line.amount);
        if (!amount)
            return std::nullopt;
        // The overall discount comes on top of the line's own, which the amount already contains.
        // Each share is rounded before it is added: two lines of 10.05 at 50 percent give 5.03
        // each and a total of 10.06, not 10.05.
        const Currency share = *amount - CalculateDiscountAmount(*amount, overallPercentage);
        total += share.roundedAwayFromZero(2);
    }
    return total;
}

// Blank text counts as zero, and a number is brought to two decimals, so "12.5" becomes "12.50".
std::optional<QString> JobCardLines::AmountEditorText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return u"0.00"_s;
    const auto value = number(text);
    if (!value)
        return std::nullopt;
    return value->toFixed(2);
}

bool JobCardLines::EnterLineAmount(int index, const QString& text, Currency serviceChargePerc,
                                   std::int16_t serviceChargeTaxCode)
{
    if (!validIndex(m_lines, index))
        return false;
    const auto amountText = AmountEditorText(text);
    if (!amountText)
        return false;
    JobCardLine& line = m_lines[index];
    QString serviceCharge = u"0"_s;
    if (serviceChargePerc > Currency() && line.serviceChargeItem.compare(u"True"_s, Qt::CaseInsensitive) == 0) {
        const auto lineTaxCode = number(line.taxCode);
        // Keeps the whole part of the tax code. The -1 only fills in for a code that doesn't
        // parse, which the check below refuses anyway.
        const std::int16_t code = lineTaxCode ? static_cast<std::int16_t>(lineTaxCode->scaled() / Currency::Scale) : -1;
        const auto lineRate = KnownTaxRate(code);
        const auto chargeRate = KnownTaxRate(serviceChargeTaxCode);
        // An unknown rate would make the service-charge part up; refuse instead.
        if (!lineTaxCode || !lineRate || !chargeRate)
            return false;
        bool inclusive = true;
        const double excl = Variant(ConvertTaxInclusion(Variant(*number(*amountText)), code, inclusive)).toDouble();
        // The percentage applies to the converted amount, then the charge's own tax rate is added.
        // With excl at 100, 10 percent and a rate of 15, s is 10 and the service charge 11.50.
        const double s = excl * (serviceChargePerc.toDouble() / 100.0);
        serviceCharge = Currency::fromDouble(s * (1.0 + *chargeRate / 100.0)).toFixed(2);
    }
    // Written only after every check has passed. The typed amount replaces the discounted one, so
    // the line's discount goes back to zero and an earlier service charge is overwritten.
    line.amount = *amountText;
    line.customPrice = *amountText;
    line.discountPerc = u"0"_s;
    line.serviceCharge = serviceCharge;
    return true;
}

// Unlike EnterLineAmount, this stores the amount alone; custom price, discount and service charge
// stay as they were.
bool JobCardLines::LeaveLineAmount(int index, const QString& text)
{
    if (!validIndex(m_lines, index))
        return false;
    const auto amountText = AmountEditorText(text);
    if (!amountText)
        return false;
    m_lines[index].amount = *amountText;
    return true;
}

// Remarks are cut to 250 characters, and an invalid index is ignored without a report.
void JobCardLines::SetLineRemark(int index, const QString& remark)
{
    if (validIndex(m_lines, index))
        m_lines[index].remark = remark.left(250);
}

// Removes one line per call, the last selected one. Returning straight after the removal means the
// shifted indexes are not used again.
bool JobCardLines::RemoveSelectedLine()
{
    for (int i = count() - 1; i >= 0; --i) {
        if (m_lines[i].selected) {
            m_lines.removeAt(i);
            return true;
        }
    }
    return false;
}

} // namespace qb
