#pragma once
// One work order: a row of WorkOrderHeader. It knows whether its row exists yet (IsNew) and
// whether it changed since its load or last save (IsDirty), and keeps one snapshot of itself so
// that an edit can be undone. It validates nothing and traps no error.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <bitset>
#include <cstdint>
#include <optional>

namespace qb {

namespace db {
class Recordset;
}

// Every column the record carries, in the table's order: form, property, column. The form
// decides the C++ type, the NzTyped name of the load and the literal of the update; Date and
// Time hold the same kind of value, but an update writes only the date of one and only the time
// of day of the other.
#define QB_WORKORDER_FIELDS(X)                                                                     \
    X(Long, WONumber, "Number")                                                                    \
    X(Date, WODate, "Date")                                                                        \
    X(Text, SupplierID, "SupplierID")                                                              \
    X(Text, ItemID, "ItemID")                                                                      \
    X(Text, InvNum, "InvNum")                                                                      \
    X(Text, Source, "Source")                                                                      \
    X(Text, PNNum, "PNNum")                                                                        \
    X(Date, InvDate, "InvDate")                                                                    \
    X(Byte, ServiceQuality, "ServiceQuality")                                                      \
    X(Date, DueDate, "DueDate")                                                                    \
    X(Bool, Comeback, "Comeback")                                                                  \
    X(Text, Remarks, "Remarks")                                                                    \
    X(Date, CompletedDate, "CompletedDate")                                                        \
    X(Time, CompletedTime, "CompletedTime")                                                        \
    X(Text, CustCode, "CustCode")                                                                  \
    X(Long, BranchID, "BranchID")                                                                  \
    X(Text, WOType, "WOType")                                                                      \
    X(Text, ItemDescription, "ItemDescription")                                                    \
    X(Text, OrderNum, "OrderNum")                                                                  \
    X(Text, AgentCode, "AgentCode")                                                                \
    X(Text, WODescription, "WODescription")                                                        \
    X(Bool, Quote, "Quote")                                                                        \
    X(Bool, Repair, "Repair")                                                                      \
    X(Date, StartDate, "StartDate")                                                                \
    X(Time, StartTime, "StartTime")                                                                \
    X(Text, PlantNumber, "PlantNumber")                                                            \
    X(Cur, QuotationAmount, "QuotationAmount")                                                     \
    X(Cur, InvoiceAmount, "InvoiceAmount")                                                         \
    X(Text, Status, "Status")                                                                      \
    X(Text, PastelCostCode, "PastelCostCode")                                                      \
    X(Bool, IsInternal, "IsInternal")                                                              \
    X(Text, PastelAgentCode, "PastelAgentCode")                                                    \
    X(Cur, TotalAmount, "TotalAmount")                                                             \
    X(Cur, TaxAmount, "TaxAmount")                                                                 \
    X(Cur, DiscountAmount, "DiscountAmount")                                                       \
    X(Cur, DiscountPerc, "DiscountPerc")                                                           \
    X(Bool, QuoteAccepted, "QuoteAccepted")                                                        \
    X(Bool, ServiceDue, "ServiceDue")                                                              \
    X(Int, QuoteAcceptedUserID, "QuoteAcceptedUserID")                                             \
    X(Cur, CurrentReading, "CurrentReading")                                                       \
    X(Text, Unit, "Unit")                                                                          \
    X(Text, ItemCodeTo, "ItemCodeTo")                                                              \
    X(Bool, IsServiced, "IsServiced")                                                              \
    X(Bool, MultipleInvoices, "MultipleInvoices")                                                  \
    X(Bool, Transferred, "Transferred")                                                            \
    X(Cur, InvoiceTax, "InvoiceTax")                                                               \
    X(Cur, InvoiceDiscount, "InvoiceDiscount")                                                     \
    X(Long, LastJobNumber, "LastJobNumber")                                                        \
    X(Cur, Payment, "Payment")                                                                     \
    X(Cur, Qty, "Qty")                                                                             \
    X(Text, CustomerDescription, "CustomerDescription")                                            \
    X(Text, Phone, "Phone")                                                                        \
    X(Text, email, "email")

#define QB_WORKORDER_TYPE_Long std::int32_t
#define QB_WORKORDER_TYPE_Int std::int16_t
#define QB_WORKORDER_TYPE_Byte std::uint8_t
#define QB_WORKORDER_TYPE_Text QString
#define QB_WORKORDER_TYPE_Bool bool
#define QB_WORKORDER_TYPE_Cur Currency
#define QB_WORKORDER_TYPE_Date DateTime
#define QB_WORKORDER_TYPE_Time DateTime

#define QB_WORKORDER_PARAM_Long std::int32_t plngValue
#define QB_WORKORDER_PARAM_Int std::int16_t pintValue
#define QB_WORKORDER_PARAM_Byte std::uint8_t pbytValue
#define QB_WORKORDER_PARAM_Text const QString& pstrValue
#define QB_WORKORDER_PARAM_Bool bool pboolValue
#define QB_WORKORDER_PARAM_Cur Currency pcurValue
#define QB_WORKORDER_PARAM_Date const DateTime& pdateValue
#define QB_WORKORDER_PARAM_Time const DateTime& pdateValue

class clsWorkOrder {
public:
    // Takes the snapshot of every field and both flags, replacing an earlier one.
    void BeginEdit();
    // Back to the snapshot; without one nothing changes. A record saved for the first time since
    // its snapshot keeps its number and stays old, dirty with the snapshot's values.
    void CancelEdit();
    // Every field to its default: today's date in WODate, DueDate, CompletedDate and StartDate,
    // Status "New". The flags and the snapshot stay.
    void CreateWorkOrder();
    // Deletes the header row (not its lines) unless the record is new.
    void Delete();
    // Loads from the current row of a "SELECT * FROM WorkOrderHeader" recordset, which it neither
    // moves nor closes; the record is then old and clean.
    void GetWorkOrderHeader(db::Recordset& prsWorkOrderHeader);
    // The stored ItemDescription of that work order; empty without a row.
    QString GetItemDescription(std::int32_t plngWONumber) const;
    bool WONumberExists(std::int32_t plngWONumber) const;
    // A new record inserts every column and takes the number the database gave its row; a loaded
    // one updates only the columns its setters changed, so that what other windows wrote to the
    // row meanwhile stays. Nothing happens while the record is clean.
    void Save();

#define QB_WORKORDER_ACCESSORS(form, name, column)                                                 \
    const QB_WORKORDER_TYPE_##form& name() const { return m_fields.name; }                        \
    void set##name(QB_WORKORDER_PARAM_##form);
    QB_WORKORDER_FIELDS(QB_WORKORDER_ACCESSORS)
#undef QB_WORKORDER_ACCESSORS

    // The receipt columns as another writer left them in the row: kept in memory without
    // counting as changed, so that a later Save does not write them back over that writer.
    void RefreshReceipts(Currency payment, const QString& pnNum, const QString& status);

    bool IsNew() const { return m_isNew; }
    bool IsDirty() const { return m_isDirty; }

private:
    enum FieldIndex : int {
#define QB_WORKORDER_INDEX(form, name, column) Index_##name,
        QB_WORKORDER_FIELDS(QB_WORKORDER_INDEX)
#undef QB_WORKORDER_INDEX
        FieldCount
    };

    struct Fields {
#define QB_WORKORDER_MEMBER(form, name, column) QB_WORKORDER_TYPE_##form name{};
        QB_WORKORDER_FIELDS(QB_WORKORDER_MEMBER)
#undef QB_WORKORDER_MEMBER
    };

    struct State {
        Fields fields;
        bool isNew = true;
        bool isDirty = true;
        // The columns whose setters changed them since the load or the last save.
        std::bitset<FieldCount> changed;
    };

    void MarkDirty() { m_isDirty = true; }
    void MarkOld();
    void insertRow();
    void updateRow();

    Fields m_fields;
    bool m_isNew = true;
    bool m_isDirty = true;
    std::bitset<FieldCount> m_changed;
    std::optional<State> m_snapshot;
};

} // namespace qb
