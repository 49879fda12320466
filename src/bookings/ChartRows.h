#pragma once
// The booking chart's item rows: the items shown on the chart, limited to the user's branch,
// filtered by the view chosen and always in item-code order, with the warning marks of each row.

#include "platform/types/Currency.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class ChartText;
class clsReminderParameter;
template <typename T>
class RepeatedTexts;

struct ChartItemRow {
    QString Code;
    QString Description;   // exactly 40 characters, blank-padded
    QString PlantNumber;   // exactly 15 characters, blank-padded
    Currency PricePerQty;
    Currency Price1;
    std::int32_t Branch = 0;
    bool MonthlyBilledItem = false;
    bool MonthlyCustomerOnHire = false;
    bool ServiceDue = false;
    bool OnSiteMaintenance = false;
    bool Reminder1Due = false;
    bool Reminder2Due = false;
    bool InspectionDue = false;
};

// The row filters of the "View Items By" frame.
enum ItemFilter : std::int16_t { AllItems = 0, AvailableItems = 1, OnRentItems = 2, InTransferItems = 3,
                                 MaintenanceItems = 4 };

// What a load needs to know of the user, the company and the day.
struct ChartRowsContext {
    bool LoadGrid = false;             // the user's chart right; off loads no row
    std::int32_t UserBranch = 0;       // the "All Branches" identifier lists every branch
    std::int32_t SubhireBranch = 0;    // the company's sub-hire branch, given to sub-hire items
    std::int32_t BusinessType = 0;
    bool CompanyOnSiteMaintenance = false;
    QDate Today;
    const clsReminderParameter* Reminders = nullptr;   // none: no reminder or service marks
};

class ChartRows {
public:
    // Loads the rows for the filter (0 to 4) and sets the reminder and monthly marks. A database
    // failure reaches the caller with the rows read so far.
    void Load(std::int16_t filter, const ChartRowsContext& context);
    // Sets InspectionDue on the rows whose latest scheduled inspection up to the warning days has
    // not been carried out; nothing unless the reminders warn for inspections.
    void MarkInspectionsDue(const clsReminderParameter& reminders, const QDate& today);
    // Sets the on-site maintenance, service and reminder marks of the non-sub-hire rows afresh.
    void MarkItemReminders(const ChartRowsContext& context);

    const std::vector<ChartItemRow>& Rows() const { return m_rows; }
    std::vector<ChartItemRow>& Rows() { return m_rows; }
    std::int16_t ItemRowCount() const { return static_cast<std::int16_t>(m_rows.size()); }
    const ChartItemRow& Row(std::int32_t index) const { return m_rows[static_cast<std::size_t>(index)]; }
    ChartItemRow& Row(std::int32_t index) { return m_rows[static_cast<std::size_t>(index)]; }
    // The first row whose code equals the text exactly; -1 when none.
    std::int32_t RowOf(const QString& code) const;
    // The same by the text's number, without comparing texts.
    std::int32_t RowOf(const ChartText& code) const;
    // The first row of each text, by ChartText::id() (-1 none): equal for two loads that place
    // every code on the same row.
    const std::vector<std::int32_t>& RowsByText() const { return m_rowOfText; }
    void Clear();

private:
    void markMonthlyCustomersOnHire(const QDate& today);
    void indexText(const ChartText& code, std::int32_t row);

    std::vector<ChartItemRow> m_rows;
    // By the code as a QString, made only when first asked for: the loads find rows by text number.
    mutable QHash<QString, std::int32_t> m_rowOf;
    mutable bool m_rowOfMade = false;
    std::vector<std::int32_t> m_rowOfText;   // by ChartText::id(); -1 none
    // The item codes met by the loads, by their stored bytes, kept from load to load: a code seen
    // before is neither made into a QString nor looked up among the shared texts again.
    std::shared_ptr<RepeatedTexts<ChartText>> m_codes;
    bool m_codeNotText = false;   // a code of this load was read other than as its stored text
};

// Rows shown after a load: fewer rows than shown take their number; otherwise the NumberOfRows
// setting (12 when not a number), at most the rows loaded.
std::int32_t RowsShownAfterLoad(std::int32_t itemRowCount, std::int32_t rowsShown, const QString& numberOfRows);

// Text cut or blank-padded to exactly so many characters.
QString FixedText(const QString& text, int length);

} // namespace qb
