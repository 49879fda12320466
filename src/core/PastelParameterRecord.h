#pragma once
// The posting parameters as the facade (clsPastelParameter) offers them, and the interface of the
// three package records behind it: Pastel Partner (clsPastelParamLegacy), Evolution
// (clsPastelParameterEvo) and Xero (clsPastelParameterXero).

#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

namespace qb {

// Which packages the facade passes a property on to; the others read the fixed value and drop
// writes.
enum class PastelParameterRule { All, NotXero, PastelOnly, EvolutionOnly, EvolutionAndXero };
// Pastel Partner keeps some ledger accounts as seven characters without the separator.
enum class PastelAccountForm { AsIs, Converted, ConvertedOnWriting };

// The facade's properties in interface order: name, type, rule, fixed value, Pastel Partner
// account form.
#define QB_PASTEL_PARAMETERS(X)                                                                    \
    X(MultiStoreCode, QString, NotXero, QString(), AsIs)                                           \
    X(UseDefaultMultiStore, bool, NotXero, false, AsIs)                                            \
    X(MultiStoreDefault, QString, NotXero, QString(), AsIs)                                        \
    X(BOM, bool, NotXero, false, AsIs)                                                             \
    X(UpdateInvoiceOnDeparture, bool, NotXero, false, AsIs)                                        \
    X(ETShortOver, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                               \
    X(ShortOverAcc, QString, PastelOnly, QString(), AsIs)                                          \
    X(CashSalesAcc, QString, All, QString(), AsIs)                                                 \
    X(CashOnHandAcc, QString, All, QString(), AsIs)                                                \
    X(ETAccPayments, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                             \
    X(CashPurchaseAcc, QString, PastelOnly, QString(), AsIs)                                       \
    X(ETNegativeReceipts, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                        \
    X(UseCBAccPayments, bool, NotXero, false, AsIs)                                                \
    X(ETAccReallocationPayments, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                 \
    X(POSCostCode, QString, PastelOnly, QString(), AsIs)                                           \
    X(RestCostCode, QString, PastelOnly, QString(), AsIs)                                          \
    X(BarCostCode, QString, PastelOnly, QString(), AsIs)                                           \
    X(ETMunicipalCharge, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                         \
    X(MultiStore, bool, NotXero, false, AsIs)                                                      \
    X(DiscountAcc, QString, NotXero, QString(), AsIs)                                              \
    X(CommissionControlAcc, QString, All, QString(), Converted)                                    \
    X(InventoryAdjustAcc, QString, NotXero, QString(), AsIs)                                       \
    X(ExportPath, QString, NotXero, QString(), AsIs)                                               \
    X(CommissionIncomeAcc, QString, All, QString(), Converted)                                     \
    X(ETCommissionTransfer, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                      \
    X(ETSupplierPayments, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                        \
    X(TaxOnCommission, std::int32_t, All, std::int32_t(0), AsIs)                                   \
    X(UsePastelTaxRefNo, bool, NotXero, false, AsIs)                                               \
    X(ETSplitIncome, std::int16_t, PastelOnly, std::int16_t(0), AsIs)                              \
    X(IncomeReceivedInAdvanceAcc, QString, PastelOnly, QString(), Converted)                       \
    X(ETRefundableCharges, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                       \
    X(RefundableChargesAcc, QString, NotXero, QString(), ConvertedOnWriting)                       \
    X(ETCustomerInterest, std::int16_t, PastelOnly, std::int16_t(-1), AsIs)                        \
    X(CustomerInterestAcc, QString, PastelOnly, QString(), Converted)                              \
    X(CustInvOrderNumField, std::int32_t, All, std::int32_t(0), AsIs)                              \
    X(UseItemUDFAsInvoiceAddress, bool, PastelOnly, false, AsIs)                                   \
    X(SupplierPaymentsBalanceSheetAccount, QString, EvolutionAndXero, QString(), AsIs)             \
    X(UseCBDepPayments, bool, EvolutionOnly, false, AsIs)                                          \
    X(SuppPayUseStandard, bool, EvolutionOnly, false, AsIs)                                        \
    X(POSTranType, QString, EvolutionOnly, QString(), AsIs)                                        \
    X(POSRecControlAcc, QString, EvolutionOnly, QString(), AsIs)                                   \
    X(POSPayControlAcc, QString, EvolutionOnly, QString(), AsIs)                                   \
    X(POSNegRecBank, QString, EvolutionOnly, QString(), AsIs)

enum class PastelParameterField {
#define QB_PASTEL_PARAMETER_ENUM(name, type, rule, fixed, form) name,
    QB_PASTEL_PARAMETERS(QB_PASTEL_PARAMETER_ENUM)
#undef QB_PASTEL_PARAMETER_ENUM
        Count
};

// One package's posting-parameter record. Value and SetValue reach the member that stands for a
// facade property; a property the record lacks reads Empty and takes no write.
class PastelParameterRecord {
public:
    virtual ~PastelParameterRecord() = default;
    virtual bool Has(PastelParameterField field) const = 0;
    virtual Variant Value(PastelParameterField field) const = 0;
    virtual void SetValue(PastelParameterField field, const Variant& value) = 0;
    // Writes the row; a failure is told to the user, never raised.
    virtual void Save() = 0;
    // Writes the row and raises a failure, for a caller that writes inside a transaction.
    virtual void SaveOrRaise() { Save(); }
};

// How a value is kept in a parameter row.
enum class ParameterKind { Text, Flag, Int16, Int32 };

// One value of a parameter row: its column (nullptr when kept in the object only), its kind and
// the facade property it stands for, as a number of the facade's field list.
struct ParameterColumn {
    const char16_t* column;
    ParameterKind kind;
    int field;
};

// How a parameter row meets a failing step: carries on and gives the last failure back for one
// message at the end, or raises it at once.
enum class RowFailures { CarryOn, Raise };

// The values of a single-row parameter table, read and written column by column. A failing column
// does not stop the others; the last failure is given back for the one message at the end.
class ParameterRow {
public:
    ParameterRow(const ParameterColumn* columns, std::size_t count, RowFailures failures = RowFailures::CarryOn);

    const Variant& at(std::size_t index) const { return m_values[index]; }
    // Converts to the column's kind; a number out of a 16-bit column's range raises the overflow
    // error and keeps the old value.
    void put(std::size_t index, const Variant& value);
    // The index of the column that stands for the property, or -1.
    int indexOf(int field) const;

    // Reads the first row of "SELECT * FROM <table>"; without a row nothing changes.
    std::optional<Error> load(const QString& table);
    // Writes the stored columns the table has to its first row (adding it when the table has
    // none) in one update; the column writtenFalse, when given, is written as false.
    std::optional<Error> save(const QString& table, std::optional<std::size_t> writtenFalse = std::nullopt);

private:
    const ParameterColumn* m_columns;
    std::size_t m_count;
    RowFailures m_failures;
    std::vector<Variant> m_values;
};

// The one message of a failed load or save: "The following error occurred while attempting to load
// the <what> :" and the error; shown with the critical icon, after the recordset is closed.
void ReportParameterFailure(const Error& failure, bool saving, const QString& what, const QString& title);

// A property's argument type: texts by reference.
template <class T> using ParameterArg = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

// The typed value of a Variant as a property gives it.
template <class T> T parameterValue(const Variant& v)
{
    if constexpr (std::is_same_v<T, QString>)
        return v.toString();
    else if constexpr (std::is_same_v<T, bool>)
        return v.isEmpty() ? false : v.toBool();
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return v.isEmpty() ? std::int16_t(0) : v.toInt16();
    else
        return v.isEmpty() ? std::int32_t(0) : v.toInt32();
}

// A record whose members are the values of one ParameterRow.
class ParameterRecordBase : public PastelParameterRecord {
public:
    bool Has(PastelParameterField field) const override { return m_row.indexOf(static_cast<int>(field)) >= 0; }
    Variant Value(PastelParameterField field) const override
    {
        const int i = m_row.indexOf(static_cast<int>(field));
        return i < 0 ? Variant() : m_row.at(static_cast<std::size_t>(i));
    }
    void SetValue(PastelParameterField field, const Variant& value) override
    {
        const int i = m_row.indexOf(static_cast<int>(field));
        if (i >= 0)
            m_row.put(static_cast<std::size_t>(i), value);
    }

protected:
    ParameterRecordBase(const ParameterColumn* columns, std::size_t count) : m_row(columns, count) {}
    ParameterRow m_row;
};

// Whether a record reads its row when it is made.
enum class RecordStart { Read, Empty };

} // namespace qb
