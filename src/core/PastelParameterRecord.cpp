#include "core/PastelParameterRecord.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/ui/Prompts.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

NzType nzTypeOf(ParameterKind kind)
{
    switch (kind) {
    case ParameterKind::Text:
        return NzType::String;
    case ParameterKind::Flag:
        return NzType::Boolean;
    case ParameterKind::Int16:
    case ParameterKind::Int32:
        break;
    }
    return NzType::Integer;
}

Variant emptyOf(ParameterKind kind)
{
    switch (kind) {
    case ParameterKind::Text:
        return QString();
    case ParameterKind::Flag:
        return false;
    case ParameterKind::Int16:
        return std::int16_t(0);
    case ParameterKind::Int32:
        break;
    }
    return std::int32_t(0);
}

// Every step runs even after one failed and the last failure is kept; or the first is raised.
struct Steps {
    RowFailures mode;
    std::optional<Error> failure;
    template <class F> void attempt(F&& step)
    {
        if (mode == RowFailures::Raise) {
            step();
            return;
        }
        try {
            step();
        } catch (const Error& e) {
            failure = e;
        }
    }
};

} // namespace

ParameterRow::ParameterRow(const ParameterColumn* columns, std::size_t count, RowFailures failures)
    : m_columns(columns), m_count(count), m_failures(failures)
{
    m_values.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_values.push_back(emptyOf(columns[i].kind));
}

void ParameterRow::put(std::size_t index, const Variant& value)
{
    switch (m_columns[index].kind) {
    case ParameterKind::Text:
        m_values[index] = value.toString();
        break;
    case ParameterKind::Flag:
        m_values[index] = value.toBool();
        break;
    case ParameterKind::Int16:
        m_values[index] = value.toInt16();
        break;
    case ParameterKind::Int32:
        m_values[index] = value.toInt32();
        break;
    }
}

int ParameterRow::indexOf(int field) const
{
    for (std::size_t i = 0; i < m_count; ++i)
        if (m_columns[i].field == field)
            return static_cast<int>(i);
    return -1;
}

std::optional<Error> ParameterRow::load(const QString& table)
{
    Steps steps{m_failures, std::nullopt};
    db::RecordsetPtr rs;
    steps.attempt([&] {
        rs = OpenCompanyRecordset(u"SELECT * FROM "_s + table, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    });
    if (!rs)
        return steps.failure;
    bool hasRow = false;
    steps.attempt([&] { hasRow = !rs->eof(); });
    if (hasRow) {
        for (std::size_t i = 0; i < m_count; ++i) {
            if (!m_columns[i].column)
                continue;
            steps.attempt([&] {
                put(i, NzTyped(rs->value(QString::fromUtf16(m_columns[i].column)), nzTypeOf(m_columns[i].kind)));
            });
        }
    }
    steps.attempt([&] { rs->close(); });
    return steps.failure;
}

std::optional<Error> ParameterRow::save(const QString& table, std::optional<std::size_t> writtenFalse)
{
    Steps steps{m_failures, std::nullopt};
    db::RecordsetPtr rs;
    steps.attempt([&] {
        rs = OpenCompanyRecordset(u"SELECT * FROM "_s + table, db::CursorType::ForwardOnly, db::LockType::Optimistic);
    });
    if (!rs)
        return steps.failure;
    bool hasRow = true;
    steps.attempt([&] { hasRow = !rs->eof(); });
    if (!hasRow)
        steps.attempt([&] { rs->addNew(); });
    // A column the table lacks is told; the others are still written, all in the one update.
    for (std::size_t i = 0; i < m_count; ++i) {
        if (!m_columns[i].column)
            continue;
        steps.attempt([&] {
            rs->setValue(QString::fromUtf16(m_columns[i].column), writtenFalse == i ? Variant(false) : m_values[i]);
        });
    }
    steps.attempt([&] { rs->update(); });
    steps.attempt([&] { rs->close(); });
    return steps.failure;
}

void ReportParameterFailure(const Error& failure, bool saving, const QString& what, const QString& title)
{
    ui::prompts().msgBox(u"The following error occurred while attempting to "_s +
                             (saving ? u"save the "_s : u"load the "_s) + what + u"\r\nError "_s +
                             QString::number(failure.number()) + u"  -  "_s + failure.description(),
                         ui::vbOKOnly | ui::vbCritical, title);
}

} // namespace qb
