/*
 * Builds in-memory record sets and converts values for them: text cut to width, money rounded to
 * cents, and stored values turned into text with Null replaced. StoredDateTexts keeps the date
 * texts already made, so a repeated date is formatted once.
 */
#include "statements/StatementFields.h"

#include "core/modGeneral/FieldReading.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb::statement {

db::RecordsetPtr NewRowSet(const std::vector<FieldSpec>& fields)
{
    auto rows = std::make_shared<db::Recordset>();
    for (const FieldSpec& f : fields)
        rows->appendField(QString::fromLatin1(f.name), f.type, f.size);
    rows->open();
    return rows;
}

void SetText(db::Recordset& rows, const QString& field, const QString& value)
{
    db::Field& f = rows.field(field);
    const std::int32_t width = f.definedSize();
    // A width of 0 or less means no limit; otherwise the leftmost characters are kept.
    f.setValue(width > 0 && value.size() > width ? value.left(width) : value);
}

// A Currency's "#0.00" text is its value rounded half away from zero to cents: rounded here, not
// formatted and read back, as this runs for every row of a statement.
Currency RoundMoney(Currency amount) { return amount.roundedAwayFromZero(2); }

Currency RoundMoney(const Variant& amount)
{
    if (amount.isNull() || amount.isEmpty())
        return Currency();
    // Currency values take the quick rounding; other types go through the formatted text, so 1.239
    // becomes 1.24.
    if (amount.type() == VarType::Currency)
        return RoundMoney(amount.toCurrency());
    return Variant(vbFormat(amount, u"#0.00"_s)).toCurrency();
}

QString StoredText(const Variant& value) { return NzTyped(value, u"STRING"_s).toString(); }

QString StoredDateText(const Variant& value) { return Variant(NzTyped(value, u"DATE"_s).toDate()).toString(); }

QString StoredDateTexts::of(const Variant& value)
{
    const DateTime date = NzTyped(value, u"DATE"_s).toDate();
    // Null has become today's date by now, so it shares today's entry.
    const auto known = m_texts.constFind(date.toOle());
    if (known != m_texts.constEnd())
        return *known;
    const QString text = Variant(date).toString();
    m_texts.insert(date.toOle(), text);
    return text;
}

} // namespace qb::statement
