#include "core/clsReminderParameter.h"

#include "core/modDataAccess.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <limits>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kSelect = u"SELECT * FROM ReminderParameter"_s;

// Read as stored: a null raises "Invalid use of Null", so the member keeps its default.
template <class T> T read(const db::RecordsetPtr& rs, const char* column)
{
    const Variant value = rs->value(QString::fromLatin1(column));
    if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return value.toInt16();
    else
        return value.toInt32();
}

template <class P, class M> P narrowed(M value)
{
    if constexpr (std::is_same_v<P, M>) {
        return value;
    } else {
        if (value < std::numeric_limits<P>::min() || value > std::numeric_limits<P>::max())
            throw Error::overflow(u"clsReminderParameter"_s);
        return static_cast<P>(value);
    }
}

} // namespace

#define QB_REMINDER_GETTER(member, property, name)                                                 \
    property clsReminderParameter::name() const { return narrowed<property>(m_##name); }
QB_REMINDER_COLUMNS(QB_REMINDER_GETTER)
#undef QB_REMINDER_GETTER

clsReminderParameter::clsReminderParameter() { Refresh(); }

void clsReminderParameter::Refresh()
{
    // Every step runs even after one failed; the last failure is told once at the end.
    std::optional<Error> failure;
    const auto attempt = [&failure](auto&& step) {
        try {
            step();
        } catch (const Error& e) {
            failure = e;
        }
    };
#define QB_REMINDER_DEFAULT(member, property, name) m_##name = member{};
    QB_REMINDER_COLUMNS(QB_REMINDER_DEFAULT)
#undef QB_REMINDER_DEFAULT
    db::RecordsetPtr rs;
    attempt([&] { rs = OpenCompanyRecordset(kSelect, db::CursorType::ForwardOnly, db::LockType::ReadOnly); });
    if (rs) {
        bool hasRow = false;
        attempt([&] { hasRow = !rs->eof(); });
        if (hasRow) {
#define QB_REMINDER_READ(member, property, name) attempt([&] { m_##name = read<member>(rs, #name); });
            QB_REMINDER_COLUMNS(QB_REMINDER_READ)
#undef QB_REMINDER_READ
        }
        attempt([&] { rs->close(); });
    }
    if (failure)
        ui::prompts().msgBox(u"The following error occurred while loading the Reminder "_s + u"parameters : "_s +
                                 u"\r\nError  "_s + QString::number(failure->number()) + u"  -  "_s +
                                 failure->description(),
                             ui::vbOKOnly);
}

void clsReminderParameter::Save()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(kSelect, db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof())
        rs->addNew();
#define QB_REMINDER_WRITE(member, property, name) rs->setValue(QStringLiteral(#name), Variant(m_##name));
    QB_REMINDER_COLUMNS(QB_REMINDER_WRITE)
#undef QB_REMINDER_WRITE
    rs->update();
    rs->close();
}

} // namespace qb
