#pragma once
// Two customer account reports from the company's own figures: the customers whose balance and
// on-rent value exceed their credit limit, and what is due on the cash customers' contracts on
// rent. The rows are worked out here and handed to a designer as an in-memory record set.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qb {

struct CustomerAccountRow {
    QString code;
    QString customer;
    QString item;         // the contract number; on-rent due only
    Currency kestraDue;   // credit limit, or the charges so far
    Currency pastelDue;   // balance, or the net paid
    Currency deposits;    // on-rent value, or the deposits held
    Currency branchDue;   // credit left, or the amount due
};

// The billing-interval list, the blank entry first.
QStringList BillingIntervals();
// The condition an entry adds on CustomerMaster.BillingInterval; empty for the blank entry.
QString BillingIntervalCondition(const QString& entry);

// The customers over their credit limit, with credit left below 0, in the order the database gives.
std::vector<CustomerAccountRow> CreditLimitRows(const QString& billingInterval);
// One row per contract on rent of a customer who is not a corporate customer, by customer code.
std::vector<CustomerAccountRow> OnRentDueRows();

// The report data of the rows: Code, Customer, (Item,) KestraDue, PastelDue, Deposits, BranchDue.
db::RecordsetPtr CustomerAccountReportData(const std::vector<CustomerAccountRow>& rows, bool withItem);

// The designer both reports share; only the heading differs.
class crCustomerAccountReport : public report::CrystalReport {
public:
    // Sets the header texts, then binds the data and empties the caller's reference to it.
    void GenerateReport(db::RecordsetPtr& prsTemp);
    DateTime dateTo;
    DateTime dateFrom;
    QString BillingInterval;

    void SetHeaderTexts();
    void BindData(db::RecordsetPtr& prsTemp);

protected:
    crCustomerAccountReport(const QString& layoutFile, const QString& heading);

private:
    QString m_heading;
};

class crCustomerCreditLimit : public crCustomerAccountReport {
public:
    crCustomerCreditLimit();
};

class crCustomerOnRentDue : public crCustomerAccountReport {
public:
    crCustomerOnRentDue();
};

} // namespace qb
