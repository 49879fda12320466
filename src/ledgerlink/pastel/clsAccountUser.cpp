#include "ledgerlink/pastel/clsAccountUser.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/system/Regional.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Member numbers of the layout lists.
constexpr int P = 1, I = 2, U = 3, L = 4, N = 5;

// Offsets 0 to 87: the same in every layout but the type of the byte at 87.
#define QB_USER_HEAD(X, at87)                                                                                          \
    X(0, 8, 1, P) X(21, 1, 1, I) X(0, 10, 1, U) X(0, 64, 1, 0) X(21, 1, 4, L) X(at87, 1, 1, 0)

#define QB_USER_06(X)                                                                                                  \
    QB_USER_HEAD(X, 21)                                                                                                \
    X(0, 8, 10, N) X(21, 1, 50, 0) X(1, 2, 10, 0) X(1, 2, 1, 0) X(21, 1, 4, 0) X(0, 2, 64, 0) X(0, 1, 10, 0)          \
        X(0, 1, 10, 0) X(2, 8, 1, 0) X(1, 2, 7, 0) X(0, 90, 2, 0) X(2, 4, 2, 0) X(0, 4, 2, 0) X(1, 2, 7, 0)           \
            X(21, 1, 1, 0) X(0, 20, 4, 0) X(21, 1, 1, 0)

// Versions 7 to 10 up to offset 482, then from 490 to the end of the version 7 record.
#define QB_USER_07_FRONT(X, at87)                                                                                      \
    QB_USER_HEAD(X, at87)                                                                                              \
    X(0, 8, 11, N) X(21, 1, 55, 0) X(1, 2, 11, 0) X(0, 1, 11, 0) X(0, 1, 11, 0) X(1, 2, 1, 0) X(21, 1, 3, 0)          \
        X(2, 8, 1, 0) X(1, 2, 7, 0) X(0, 90, 2, 0)
#define QB_USER_07_BACK(X)                                                                                             \
    X(0, 4, 2, 0) X(1, 2, 7, 0) X(21, 1, 1, 0) X(0, 20, 4, 0) X(21, 1, 1, 0) X(0, 8, 1, 0)

#define QB_USER_07(X) QB_USER_07_FRONT(X, 21) X(2, 4, 2, 0) QB_USER_07_BACK(X)
#define QB_USER_08(X) QB_USER_07_FRONT(X, 0) X(1, 4, 2, 0) QB_USER_07_BACK(X) X(0, 3, 1, 0) X(0, 50, 2, 0)
#define QB_USER_09(X) QB_USER_08(X) X(0, 1, 2, 0)
#define QB_USER_10(X) QB_USER_09(X) X(0, 10, 1, 0)

QB_RECORD_LAYOUT(DefineAccountUserFieldsVer06, QB_USER_06)
QB_RECORD_LAYOUT(DefineAccountUserFieldsVer07, QB_USER_07)
QB_RECORD_LAYOUT(DefineAccountUserFieldsVer08, QB_USER_08)
QB_RECORD_LAYOUT(DefineAccountUserFieldsVer09, QB_USER_09)
QB_RECORD_LAYOUT(DefineAccountUserFieldsVer10, QB_USER_10)

#undef QB_USER_HEAD
#undef QB_USER_06
#undef QB_USER_07_FRONT
#undef QB_USER_07_BACK
#undef QB_USER_07
#undef QB_USER_08
#undef QB_USER_09
#undef QB_USER_10

constexpr std::int16_t UserKey = 1;

// The key text of a user number: the one character of that code.
QString userKey(std::uint8_t id)
{
    return AnsiText::fromBytes(&id, 1);
}

} // namespace

AccountUserRecord::AccountUserRecord(const RecordLayout& layout, std::int32_t nextNumbers)
    : PastelRecord(u"accuser.dat"_s, UserKey, layout.first.at(IdMember)), m_layout(layout), m_nextNumbers(nextNumbers)
{
    setTable(layout.table);
}

void AccountUserRecord::LoadFromByteArray(const ByteArray& pbytRecordBuffers)
{
    PastelRecord::LoadFromByteArray(pbytRecordBuffers);
}

void AccountUserRecord::LoadFromID(std::uint8_t pbytId)
{
    if (loadByKey(userKey(pbytId))) {
        m_loaded = true;
        m_changed.clear();
    }
}

void AccountUserRecord::Save()
{
    if (!m_loaded)
        return;
    clsBtrvAPI client;
    client.OpenConnection(dataFilePath(), QString());
    if (!client.Status())
        return;
    {
        // The stored record is read again and written in one transaction, so that nothing
        // another workstation writes in between is lost, and only what this object set is laid
        // over it.
        RecordTransaction transaction;
        RecordStructure stored;
        if (transaction.usable() && client.GetEqual(userKey(ID()), UserKey) &&
            RecordAlignment::RowToStruct(client.Record(), table(), stored) == RecordAlignment::Converted) {
            for (const std::size_t field : m_changed)
                stored.at(field) = m_fields.at(field);
            ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(RecordAlignment::RecordLength(table())));
            if (RecordAlignment::StructToRow(row, table(), stored) == RecordAlignment::Converted) {
                client.Update(row);
                if (client.LastStatus() == btr::Success && transaction.commit() == btr::Success) {
                    m_fields = std::move(stored);
                    m_changed.clear();
                }
            }
        }
    }
    client.CloseConnection();
}

void AccountUserRecord::UpdateLastDate()
{
    const PastelDateBytes today = PastelDateBytesOf(clock::today());
    const std::size_t at = first(LastDateMember);
    for (std::size_t i = 0; i < 4; ++i) {
        setValue(at + i, today.bytes[i]);
        m_changed.insert(at + i);
    }
}

std::size_t AccountUserRecord::nextNumberField(std::int16_t index) const
{
    return element(first(NextNumberMember), m_nextNumbers, index, 0);
}

QString AccountUserRecord::NextNumber(std::int16_t pintIndex) const
{
    return fullText(nextNumberField(pintIndex));
}

void AccountUserRecord::setNextNumber(std::int16_t pintIndex, const QString& value)
{
    const std::size_t field = nextNumberField(pintIndex);
    setText(field, value);
    m_changed.insert(field);
}

QDate AccountUserRecord::LastDate() const
{
    PastelDateBytes bytes;
    const std::size_t at = first(LastDateMember);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.bytes[i] = value<std::uint8_t>(at + i);
    return PastelDateToDate(bytes);
}

clsAccountUserVer06::clsAccountUserVer06() : AccountUserRecord(DefineAccountUserFieldsVer06(), 10) {}
clsAccountUserVer07::clsAccountUserVer07() : AccountUserRecord(DefineAccountUserFieldsVer07(), 11) {}
clsAccountUserVer08::clsAccountUserVer08() : AccountUserRecord(DefineAccountUserFieldsVer08(), 11) {}
clsAccountUserVer09::clsAccountUserVer09() : AccountUserRecord(DefineAccountUserFieldsVer09(), 11) {}
clsAccountUserVer10::clsAccountUserVer10() : AccountUserRecord(DefineAccountUserFieldsVer10(), 11) {}

} // namespace qb::ledgerlink::lib
