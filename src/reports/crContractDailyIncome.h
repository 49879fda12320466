#pragma once
// The contract daily projected income: one row per hire line out on contract on the report date,
// for one branch or all (AllBranchesId), with its hire days, quantity, list and agreed rates,
// discount and the day's income. DayStart is the day-start variant of the report window; DayEnd
// takes the day as closed after its 24 hours. Database errors reach the caller.

#include "contracts/clsGroupReservation.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/DateTime.h"
#include "reports/DailyIncomeFigures.h"

#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>

namespace qb {

class clsItem;
class clsReservation;

class crContractDailyIncome : public report::CrystalReport {
public:
    explicit crContractDailyIncome(DailyIncomeMoment moment = DailyIncomeMoment::DayEnd);

    DateTime DateReport;
    std::int32_t BranchID = 0;
    bool DisplayReport() const { return m_display; }
    DailyIncomeMoment moment() const { return m_moment; }

    // Tells "No results found" itself when no line counts.
    void GenerateReport();

    // The rows the layout shows; null before a run that found rows.
    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }
    static QStringList FieldNames();

private:
    void CreateIncomeRecordset();
    // The booking as the run's selection read it; each contract and item read once for the run.
    void AddBooking(clsReservation& booking, const DailyIncomeFigures& figures);

    DailyIncomeMoment m_moment;
    bool m_display = false;
    db::RecordsetPtr m_income;
    std::map<std::int32_t, clsGroupReservation> m_contracts;
    std::map<QString, std::shared_ptr<clsItem>> m_items;
    // A category's two texts on the rows, formatted once.
    struct CategoryTexts {
        QString heading, subCategory;
    };
    std::map<std::int32_t, CategoryTexts> m_categories;
};

// The day-start variant under its own name.
class crContractDailyIncomeToday : public crContractDailyIncome {
public:
    crContractDailyIncomeToday() : crContractDailyIncome(DailyIncomeMoment::DayStart) {}
};

} // namespace qb
