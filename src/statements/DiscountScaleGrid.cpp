/*
 * Keeps two views of one discount scale: the collection with every band, removed ones included,
 * and a list of the bands that have a row. Both point to the same band objects, so an edit made
 * through a row reaches the collection directly. Typed text passes through one number check,
 * whether it is being stored or shown again on leaving the cell. SetLines has to run before rows
 * of an existing scale can be addressed.
 */
#include "statements/DiscountScaleGrid.h"

#include "platform/types/Variant.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Infinity and NaN are refused along with plain text, so the callers can compare and round the
// result freely.
std::optional<double> numberIn(const QString& text)
{
    const Variant value(text);
    if (!value.isNumeric())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<Currency> percentage(const QString& text)
{
    const std::optional<double> number = numberIn(text);
    // The bound is tested before the conversion to Currency, so 1e13 is refused just as text would
    // be.
    if (!number || std::fabs(*number) > 1e12)
        return std::nullopt;
    return Currency::fromDouble(*number);
}

} // namespace

DiscountScaleGrid::DiscountScaleGrid(bool companyMode)
    : m_company(companyMode), m_lines(std::make_shared<collSettlementDiscount>())
{
}

void DiscountScaleGrid::SetLines(std::shared_ptr<collSettlementDiscount> lines)
{
    m_lines = std::move(lines);
    m_rows.clear();
    for (const auto& line : *m_lines)
        if (!line->Removed())
            m_rows.push_back(line);
}

clsSettlementDiscount& DiscountScaleGrid::LineOfRow(int row) const
{
    // A row outside the list raises std::out_of_range, row 0 included, because its index wraps to
    // a huge unsigned value.
    return *m_rows.at(static_cast<std::size_t>(row - 1));
}

QString DiscountScaleGrid::CellText(int row, int col) const
{
    const clsSettlementDiscount& line = LineOfRow(row);
    switch (col) {
    case NumberCol:
        return QString::number(row - 1);
    case DaysFromCol:
        return QString::number(line.DaysFrom());
    case DaysToCol:
        return QString::number(line.DaysTo());
    default:
        return Variant(line.Discount()).toString();
    }
}

int DiscountScaleGrid::AddBand()
{
    auto line = std::make_shared<clsSettlementDiscount>();
    line->setIsNew(true);
    line->setFormType(u"Company"_s);
    std::int32_t from = 0;
    std::int32_t to = 1;
    // After a band that ends on day 30 the new one runs from 31 to 32.
    if (!m_rows.empty()) {
        const clsSettlementDiscount& previous = *m_rows.back();
        // Held inside the day range, so that a band ending on its last day cannot overflow.
        from = previous.DaysTo() < std::numeric_limits<std::int32_t>::max() - 1 ? previous.DaysTo() + 1
                                                                                 : previous.DaysTo();
        to = from < std::numeric_limits<std::int32_t>::max() ? from + 1 : from;
    }
    line->setDaysFrom(from);
    line->setOldDaysFrom(from);
    line->setDaysTo(to);
    line->setOldDaysTo(to);
    // The band joins the collection first, because the next line moves the pointer away.
    m_lines->Add(line);
    m_rows.push_back(std::move(line));
    return RowCount();
}

// The band is only marked in the collection and leaves the row list. The mark must come before the
// erase, which invalidates the iterator. The row must be between 1 and RowCount(), as it is not
// checked here.
void DiscountScaleGrid::RemoveBand(int row)
{
    const auto at = m_rows.begin() + (row - 1);
    (*at)->setRemoved(true);
    m_rows.erase(at);
}

std::optional<std::int32_t> DiscountScaleGrid::WholeDays(const QString& text)
{
    const std::optional<double> number = numberIn(text);
    if (!number)
        return std::nullopt;
    const double whole = std::nearbyint(*number);
    // Tested before the cast, since converting a double outside the 32-bit range is undefined. The
    // rounding above turns 2.5 into 2 and 3.5 into 4.
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

void DiscountScaleGrid::CellChanged(int row, int col, const QString& text)
{
    if (row < 1 || row > RowCount())
        return;
    clsSettlementDiscount& line = LineOfRow(row);
    if (col == DaysFromCol || col == DaysToCol) {
        const std::optional<std::int32_t> days = WholeDays(text);
        if (!days)
            return;
        if (col == DaysFromCol)
            line.setDaysFrom(*days);
        else
            line.setDaysTo(*days);
    } else if (col == DiscountCol) {
        const std::optional<Currency> value = percentage(text);
        if (!value)
            return;
        line.setDiscount(*value);
    } else {
        return;
    }
    // Reached only after a value was stored; refused text and other columns return earlier and
    // leave the mark as it was.
    line.setChanged(true);
}

DiscountScaleGrid::CellExit DiscountScaleGrid::CellLeft(int row, int col, const QString& text) const
{
    if (col == DiscountCol) {
        if (const std::optional<Currency> value = percentage(text))
            return {false, Variant(*value).toString()};
    } else if (const std::optional<std::int32_t> days = WholeDays(text)) {
        // Shows the number as it is stored, so 2.5 typed as days comes back as 2.
        return {false, QString::number(*days)};
    }
    return {true, row >= 1 && row <= RowCount() ? CellText(row, col) : QString()};
}

std::optional<QString> DiscountScaleGrid::CheckScale() const
{
    for (const auto& line : m_rows)
        if (line->DaysTo() < line->DaysFrom())
            return u"Days To can't be less than Days From"_s;
    // Bands 0 to 30 and 31 to 60 pass; a second band from 32 would be refused. The sum is made in
    // 64 bits because a band may end on the largest 32-bit day. An empty scale or a single band
    // has nothing to compare.
    for (std::size_t i = 1; i < m_rows.size(); ++i)
        if (static_cast<std::int64_t>(m_rows[i]->DaysFrom()) != static_cast<std::int64_t>(m_rows[i - 1]->DaysTo()) + 1)
            return u"Gaps in scale not allowed, all scales must also be in order!"_s;
    return std::nullopt;
}

} // namespace qb
