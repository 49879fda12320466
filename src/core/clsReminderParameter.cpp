#include "core/clsReminderParameter.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

#include <type_traits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

template <class T> T read(const db::RecordsetPtr& rs, const char* column, const char* kind)
{
    const Variant value = NzTyped(rs->value(QString::fromLatin1(column)), QString::fromLatin1(kind));
    if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return value.toInt16();
    else
        return value.toInt32();
}

} // namespace

clsReminderParameter::clsReminderParameter()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ReminderParameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
#define QB_REMINDER_READ(type, name, kind) name = read<type>(rs, #name, kind);
        QB_REMINDER_COLUMNS(QB_REMINDER_READ)
#undef QB_REMINDER_READ
    }
    rs->close();
}

void clsReminderParameter::Save()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ReminderParameter"_s,
                                                     db::CursorType::Keyset, db::LockType::Optimistic);
    if (rs->eof())
        rs->addNew();
#define QB_REMINDER_WRITE(type, name, kind) rs->setValue(QStringLiteral(#name), Variant(name));
    QB_REMINDER_COLUMNS(QB_REMINDER_WRITE)
#undef QB_REMINDER_WRITE
    rs->update();
    rs->close();
}

} // namespace qb
