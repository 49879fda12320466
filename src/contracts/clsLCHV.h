#pragma once
// A bulk issue of a contract line, one row of LCHVMain with its running quantities, and
// collLCHV, the issues of a contract in item order.
//
// A stored row's update carries the quantities it was loaded with as its condition: when another
// workstation has changed them meanwhile the update finds no row and raises the row-cannot-be-
// located error, so that neither return is lost.

#include "core/EditableValues.h"
#include "core/RecordList.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

struct LCHVValues {
    std::int32_t MainID = 0;
    QString ClientCode;
    std::int32_t GroupNum = 0;
    std::int32_t ContractID = 0;
    std::int32_t BookingNum = 0;
    QString ItemCode;
    QString Invoice;
    Currency Issued;
    Currency Returned;
    Currency Balance;
    QString LinkCode;
    Currency InProcess;
};

class clsLCHV {
public:
    // The snapshot keeps the stored row too, so that a save rolled back by the caller's
    // transaction and then cancelled updates under the row's real quantities.
    void BeginEdit()
    {
        m_state.beginEdit();
        m_storedAtEdit = m_stored;
    }
    void CancelEdit()
    {
        m_state.cancelEdit();
        m_stored = m_storedAtEdit;
    }
    // Every field 0 or empty; the flags stay as they are.
    void CreateLCHVMain() { m_state.values() = LCHVValues{}; }
    // Deletes the stored row; a new record touches nothing.
    void Delete();
    // Loads the current row of an open recordset of LCHVMain; the set is not moved.
    void GetLCHVMain(db::Recordset& rs);
    static bool LCHVMainExits(const QString& mainId);
    bool LCHVMainLinkedToContract() const;
    void Save();

    bool IsNew() const { return m_state.isNew(); }
    bool IsDirty() const { return m_state.isDirty(); }

#define QB_LCHV_FIELD(Type, Name)                                                                                      \
    const Type& Name() const { return m_state.values().Name; }                                                         \
    void set##Name(const Type& value) { m_state.change(&LCHVValues::Name, value); }
    QB_LCHV_FIELD(std::int32_t, MainID)
    QB_LCHV_FIELD(QString, ClientCode)
    QB_LCHV_FIELD(std::int32_t, GroupNum)
    QB_LCHV_FIELD(std::int32_t, ContractID)
    QB_LCHV_FIELD(std::int32_t, BookingNum)
    QB_LCHV_FIELD(QString, ItemCode)
    QB_LCHV_FIELD(QString, Invoice)
    QB_LCHV_FIELD(Currency, Issued)
    QB_LCHV_FIELD(Currency, Returned)
    QB_LCHV_FIELD(Currency, Balance)
    QB_LCHV_FIELD(QString, LinkCode)
    QB_LCHV_FIELD(Currency, InProcess)
#undef QB_LCHV_FIELD

private:
    EditableValues<LCHVValues> m_state;
    // The row as it was loaded or last saved: the key and quantities the next update requires.
    LCHVValues m_stored;
    LCHVValues m_storedAtEdit;
};

class collLCHV : public RecordList<clsLCHV> {
public:
    Member AddNew() { return appendNew(&clsLCHV::CreateLCHVMain); }
    // Appends the contract's rows, or one line's when the booking number is not 0, by item code.
    void GetLCHVMain(std::int32_t groupNum, std::int32_t bookingNum);
    void Remove(std::int32_t position);
    void Save(clsLCHV& record) { record.Save(); }
};

// A MainID no LCHVMain row has yet, drawn from the running number; at most 100 further draws.
// Call it inside the transaction that inserts the row, so the number stays free.
std::int32_t FreeLCHVMainId();
// Inserts a new bulk row under a free number, inside one transaction; a number taken meanwhile
// (a duplicate key) draws the next.
void InsertLCHVMain(clsLCHV& record);

} // namespace qb
