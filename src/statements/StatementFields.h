#pragma once
// What the row builders of the departure statement share: in-memory sets of fixed-width fields,
// text cut to its field, and money rounded the way the statement prints it.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb::statement {

struct FieldSpec {
    const char* name;
    db::DataType type;
    std::int32_t size = 0;   // the text width; 0 for any length
};

// A new, open, empty in-memory set with the fields in that order.
db::RecordsetPtr NewRowSet(const std::vector<FieldSpec>& fields);

// Sets a text field, cut to the field's width, so that a long value never loses the statement.
void SetText(db::Recordset& rows, const QString& field, const QString& value);

// The amount formatted with "#0.00" and read back: the statement's totals add these. A stored
// Null is 0.
Currency RoundMoney(Currency amount);
Currency RoundMoney(const Variant& amount);

// A stored text trimmed, "" for Null; a stored date as the workstation writes it, today for Null.
QString StoredText(const Variant& value);
QString StoredDateText(const Variant& value);

// StoredDateText for the rows of one statement, each date formatted once: a contract's documents
// fall on few days.
class StoredDateTexts {
public:
    QString of(const Variant& value);

private:
    QHash<double, QString> m_texts;
};

} // namespace qb::statement
