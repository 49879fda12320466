#pragma once
// A chart load's record read by position: straight from the driver's row where the set streams
// (the chart's loads do), through the recordset's fields otherwise; with the typed reads' meaning
// (NzTyped's: text trimmed and empty when Null, 0 and False for Null).

#include "core/modGeneral/Validation.h"
#include "platform/db/Driver.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace qb {

// The first Count columns are taken from the driver's row in one call where it can; the others,
// and any value the call could not give as typed, by the typed reads.
template <int Count>
class ChartRowReader {
public:
    explicit ChartRowReader(db::Recordset& rs) : m_rs(rs), m_row(rs.streamingRow())
    {
        m_cellsRead = m_row && m_row->readRow(0, Count, m_cells.data());
    }
    bool isNull(int col) const
    {
        if (const db::RowCell* c = cell(col))
            return c->kind == db::RowCell::Null;
        return m_row ? m_row->isNull(col) : m_rs.field(col).isNull();
    }
    std::int64_t integer(int col) const
    {
        if (const db::RowCell* c = cell(col); c && (c->kind == db::RowCell::Null || c->kind == db::RowCell::Integer))
            return c->integer;
        return m_row ? m_row->integer(col) : m_rs.field(col).integer();
    }
    double real(int col) const
    {
        if (const db::RowCell* c = cell(col);
            c && (c->kind == db::RowCell::Null ||
                  (c->number && (c->kind == db::RowCell::Integer || c->kind == db::RowCell::Real))))
            return c->real;
        return m_row ? m_row->real(col) : m_rs.field(col).real();
    }
    QString text(int col) const
    {
        if (const db::RowCell* c = cell(col)) {
            if (c->kind == db::RowCell::Null)
                return QString();
            if (c->kind == db::RowCell::Text)
                return QString::fromUtf8(c->utf8);
        }
        return m_row ? m_row->text(col) : m_rs.field(col).text();
    }
    bool utf8(int col, QByteArrayView& out) const
    {
        if (const db::RowCell* c = cell(col)) {
            if (c->kind == db::RowCell::Null || c->kind == db::RowCell::Text) {
                out = c->utf8;
                return true;
            }
        }
        return m_row ? m_row->utf8(col, out) : m_rs.field(col).utf8(out);
    }

    QString str(int col) const { return TrimBlanks(text(col)); }
    std::int32_t num(int col) const { return static_cast<std::int32_t>(integer(col)); }
    bool flag(int col) const { return integer(col) != 0; }
    Currency amount(int col) const { return Currency::fromDouble(real(col)); }

private:
    const db::RowCell* cell(int col) const
    {
        return m_cellsRead && col >= 0 && col < Count ? &m_cells[static_cast<std::size_t>(col)] : nullptr;
    }

    db::Recordset& m_rs;
    const db::Statement* m_row;
    std::array<db::RowCell, static_cast<std::size_t>(Count)> m_cells;
    bool m_cellsRead = false;
};

} // namespace qb
