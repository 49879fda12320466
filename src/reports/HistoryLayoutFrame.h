#pragma once
// What the per-item history layouts share: the working set built row by row from the invoiced
// hire lines of a period, their contract invoice and credit-note lines, the off-hire days and the
// spread insurance credits. The frame needs no layout: the layouts take its header texts and rows.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace qb {

class clsReservation;

// The manufacturer list's entries; "Unassigned" and "Manufacturers" stand apart by a no-break
// space, so that no stored manufacturer can be mistaken for the entry.
QString AllManufacturers();
QString UnassignedManufacturers();

struct HistoryColumn {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// How the rows of one layout are valued.
enum class HistoryValue {
    CustomerRent,        // the invoiced amount per item and day
    Insurance,           // the booking's insurance
    SupplierRent,        // the supplier's price
    CustomerRentIns,     // rent per day and insurance, by site
    SupplierRentIns,     // supplier's price and insurance, by site
};

// The running insurance credit of an item family (the first five characters of the rate code),
// spread share by share over the bookings that follow it.
struct InsuranceCreditFamily {
    QString prefix;
    QString insuranceRateCode;
    Currency creditTotal;
    Currency remaining;
    std::int16_t bookingCount = 0;
    QString lastCreditNote;

    // True when the rate code opens a new family (and the family was reset and read again from the
    // contract's bookings and insurance credit notes).
    bool Open(std::int32_t groupNumber, const QString& rateCode, std::int32_t category, std::int32_t subCategory);
    // The share for the next booking as a negative amount, taken off the remaining credit; 0 when
    // nothing remains.
    Currency TakeShare();
};

class HistoryLayoutFrame {
public:
    virtual ~HistoryLayoutFrame() = default;

    DateTime dateFrom;
    DateTime dateTo;
    bool DisplayRemovedOHD = false;
    bool DisplayReport() const { return m_display; }

    // The texts the last run gave the report header's objects.
    const std::map<QString, QString>& headerTexts() const { return m_texts; }
    QString headerText(const QString& name) const;
    // The rows of the last run that found some; null otherwise.
    const db::RecordsetPtr& rows() const { return m_bound; }

    static const std::vector<HistoryColumn>& ItemColumns();
    static const std::vector<HistoryColumn>& SiteColumns();

    // A booking's count or quantity as a whole number: halves to even, held to 16 bits.
    static std::int16_t WholeCount(Currency value);
    // The regional short date, with the time when it is not midnight.
    static QString DateAsText(const DateTime& date);
    // The contract invoice (14) and credit-note (15) lines of a group for a rate code, by line.
    static db::RecordsetPtr DocumentLines(std::int32_t groupNumber, const QString& rateCode, bool creditNotesOnly = false);
    static Currency GetInvoicedLineAmount(std::int32_t groupNumber, const QString& rateCode);
    // What a credit-note line takes off a valued line: all of it when it credits the whole
    // invoiced amount, else the credited share; 0 when nothing was invoiced.
    static Currency CreditedValue(Currency fullValue, Currency invoiced, Currency creditInclAmount);
    // Of a booking's off-hire days (id, date, quantity), the ids of those entered and removed again:
    // every day on the midnight of a removal's date, when more than one lies there.
    struct OffHireDay {
        std::int32_t id = 0;
        Variant date;
        Currency qty;
    };
    static std::set<std::int32_t> HiddenOffHireDays(const std::vector<OffHireDay>& days);

protected:
    void CreateHistoryRecordset(const std::vector<HistoryColumn>& columns);
    void SetHeaderText(const QString& name, const QString& text);
    // "txtDate" and "txtPeriod".
    void SetPrintedTexts();
    // Every booking of the statement (its first column) adds its rows.
    void BuildItemRows(const QString& bookingSql, HistoryValue value);
    void BuildSiteRows(const QString& bookingSql, HistoryValue value);
    // The empty ending or the binding; the working set is let go either way.
    void FinishRows();

    // The layout's own binding and header objects.
    virtual void BindRows(const db::RecordsetPtr&) {}
    virtual void ShowHeaderText(const QString&, const QString&) {}

private:
    // What a batch of bookings' rows take from their contracts' documents and off-hire days.
    struct BatchReads;
    // What the rows take of a booking's item, read once per item code in a run.
    struct ItemFacts {
        bool nonSerial = false;   // its lines carry its link code
        QString linkCode;
        QString description;
        QString manufacturer;
        std::int32_t category = 0;
        std::int32_t subCategory = 0;
    };
    const ItemFacts& itemOf(clsReservation& booking);
    QString rateCodeOf(clsReservation& booking, const ItemFacts& item);
    void AddOffHireRows(clsReservation& booking, const BatchReads& reads, const QString& rateCode,
                        const QString& supplier);
    const QString& offHireStatusText(std::int32_t status);
    const QString& dateText(const DateTime& date);
    db::Field& rowField(const char* field);
    void setText(const char* field, const QString& value);
    void setNumber(const char* field, const Variant& value);

    db::RecordsetPtr m_rows;
    db::RecordsetPtr m_bound;
    std::map<QString, QString> m_texts;
    std::map<QString, ItemFacts> m_items;
    std::map<std::int32_t, QString> m_offHireStatus;
    std::map<DateTime, QString> m_dateTexts;
    std::map<const char*, int> m_fieldIndex;
    bool m_display = false;
};

// The booking selection every history layout starts from: invoiced hire lines wholly inside the
// period, without deposit containers, monthly or fixed-term lines. Joined to Item when asked.
QString HistoryBookingSql(const DateTime& from, const DateTime& to, bool joinItem, const QString& extra,
                          const QString& order);
// The supplier layouts' condition on the item's manufacturer ("" for all manufacturers, then
// leaving out monthly-recovery lines when asked) and their heading for what they value.
QString ManufacturerCondition(const QString& manufacturer, bool allWithoutRecovery);
QString ManufacturerHeading(const QString& manufacturer, const QString& valued);

} // namespace qb
