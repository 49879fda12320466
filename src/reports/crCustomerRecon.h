#pragma once
// "Unpaid Customer Reconciliation Statement": for one month, each customer's balance by the
// system's own records beside the balance the accounting package reports, with the deposits held
// and the customer's item codes.

#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class collCustomers;

class crCustomerRecon : public report::CrystalReport {
public:
    crCustomerRecon();

    // Sets the texts, builds the rows and binds them.
    void GenerateReport();

    DateTime dateFrom;
    DateTime dateTo;
    QString SearchCondition;
    const collCustomers* Customers = nullptr;
    std::function<void(int value, int maximum)> Progress;

    // The customers of the last run with a figure that could not be worked out.
    int IncompleteCustomers() const { return m_incomplete; }
    const db::RecordsetPtr& data() const { return m_data; }
    static QStringList FieldNames();

    // The amounts of one customer, each step on its own; a failed step leaves its figure 0.
    struct Figures {
        Currency UnpaidSelectedMonth, UnpaidPreviousMonths, UnallocatedFunds, Deposits, JournalTotal, TotalKestra,
            TotalPastel;
        QString ItemCode;
        bool HasUnpaidRaisedDeposits = false;
        int FailedSteps = 0;
    };
    Figures CustomerFigures(const QString& code, const std::function<Currency(const DateTime&)>& packageBalance);
    // Reads the period's rows of every customer once per step, so that CustomerFigures answers
    // from them while the period stays; a step whose read fails is asked per customer again.
    void ReadPeriod();

    // The step by name about to run; a test makes it fail.
    std::function<void(const char* step)> BeforeStep;

private:
    void SetReportTexts();
    void FillReconRecordset();

    int m_incomplete = 0;
    db::RecordsetPtr m_data;
    struct PeriodRows;
    std::shared_ptr<PeriodRows> m_period;
};

} // namespace qb
