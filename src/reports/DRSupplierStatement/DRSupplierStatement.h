#pragma once
// The landlord statement: for each listed supplier with sub-hired bookings wholly inside the
// period, what the tenants paid, the commission and costs taken, other income and the payments
// made, in four sections, and the amount due. The detailed form lists every booking; the yearly
// form one set of subtotal lines per item. The caller sets the period, the item, the detail flag,
// YearlyReport, HeadingText and the suppliers, then WriteStatementReport builds the three levels
// in memory and shows them modally.

#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace qb {

class clsReservation;
class clsSubhire;
class collSuppliers;

class DRSupplierStatement : public report::DataReport {
public:
    DRSupplierStatement();
    ~DRSupplierStatement() override;

    bool YearlyReport = false;
    QString HeadingText;
    // The first and last day of the period, the one item to report (empty for all) and whether
    // each booking's item and costs are listed under its income ("Show Detailed List").
    DateTime dateFrom;
    DateTime dateTo;
    QString ItemCode;
    bool DetailedList = false;
    // Kept by reference until the run.
    void setSuppliers(collSuppliers& suppliers) { m_suppliers = &suppliers; }

    // Shows the statements, or "No results found." and unloads; returns once the preview is closed.
    // A failure of the database, a record or the accounting link ends the run and is passed on.
    void WriteStatementReport();

    // The three levels while the run has them (the statements are shown from them), else null.
    const db::RecordsetPtr& SupplierRows() const { return m_statements; }
    const db::RecordsetPtr& SectionRows() const { return m_groups; }
    const db::RecordsetPtr& LineRows() const { return m_lines; }

    // The sections and controls the code touches, for the layout's name test.
    static QStringList Names();
    // The fields of the three levels, for the test that every bound field exists.
    static QStringList FieldNames();

    // The amount due to the landlord: nothing while no income is counted, never below zero.
    static Currency AmountDue(Currency income, Currency commission, Currency commissionVat, Currency expenses,
                              Currency otherIncome);

private:
    enum class Part { Income, Expenditures, OtherIncome, Payments };
    struct SubhireRow {
        std::int32_t booking = 0;
        std::int32_t subhire = 0;
        DateTime arrival;
        QString supplier;
    };
    struct Totals {
        Currency income, otherIncome, expenses, commission, commissionVat, payments;
    };
    struct ItemSubtotals {
        Currency income, debits, debitsVat, credits, creditsVat, commission, commissionVat, costs, costsVat,
            otherIncome, otherIncomeVat;
    };

    void CreateSupplierStatementRecordset();
    std::vector<SubhireRow> readSubhireRows() const;
    void ResetTotals();
    void SetCompanyHeader();
    void SetSupplierHeader();
    void buildSection(Part part, const std::vector<const SubhireRow*>& rows);
    void itemCheck(Part part);
    void subtotalStep(Part part);
    void AddCommission();
    void AddSupplierPayments();
    void AddBlankLine();
    void AddIncomeSubtotals();
    void AddExpenditureSubtotals();
    void AddOtherIncomeSubtotal();
    void AddPaymentSubtotal();
    void SetStatementTotals();
    void finish();
    void release();

    // The line builders of the income, expenditure and other-income sections.
    void AddTenantIncome();
    void SumTenantReceipts();
    Currency SumMunicipalItems() const;
    void deductMunicipalItems();
    void AddIncomeJournals();
    void AddExpenditureJournals();
    void AddSubhireCosts(std::int32_t subhireNumber, bool expenditure);
    struct JournalHalf {
        const char16_t* select;
        const char16_t* condition;
        const char16_t* taxColumn;
        const char16_t* description;
        bool debit;       // the item journal debits, else the credits
        int direction;    // +1 raises the running total, -1 lowers it
    };
    void journalHalves(const JournalHalf& first, const JournalHalf& second, Currency& total);

    // A line of the current section, saved at once.
    void addLine(const QString& description, const QString& amount, const QString& vat);
    void addLine(const QString& description, Currency amount, Currency vat);
    QString monthText() const;
    // A step that may fail on its own: the run goes on with the next one.
    template <typename F>
    static void resumeNext(F&& step)
    {
        try {
            step();
        } catch (const std::exception&) {
        }
    }

    collSuppliers* m_suppliers = nullptr;
    db::RecordsetPtr m_statements, m_groups, m_lines;
    const SubhireRow* m_row = nullptr;
    std::unique_ptr<clsReservation> m_booking;
    std::unique_ptr<clsSubhire> m_subhire;
    // 32-bit, so that a long run never overflows.
    std::int32_t m_supplierCount = 0;
    std::int32_t m_sectionCount = 0;
    QString m_itemCode;
    QString m_itemDescription;
    Currency m_receipts;
    Totals m_totals;
    ItemSubtotals m_item;
    bool m_logoLoaded = false;
};

} // namespace qb
