#pragma once
// The self-filling restaurant layouts: the kitchen and bar order slips and the table's bill. Each
// is one shared instance; the caller gives it the order and the line groups before every print,
// since printing closes the layout and drops the groups. The front-desk receipt layout is filled
// by its caller.

#include "platform/report/DataReport.h"

#include <QStringList>

#include <memory>

namespace qb {

class clsTransaction;
class collGroupTrnLines;

class RestaurantSlip {
public:
    virtual ~RestaurantSlip() = default;
    void setTransaction(std::shared_ptr<clsTransaction> transaction) { m_transaction = std::move(transaction); }
    void setGroups(std::shared_ptr<collGroupTrnLines> groups) { m_groups = std::move(groups); }
    // The layout, loaded afresh when it was closed since.
    report::DataReport& layout();

protected:
    RestaurantSlip(QString layoutName, QString caption);
    // Builds and fills the layout, then prints it on the role's printer and closes it.
    void print(std::int32_t role);
    virtual void fill(report::DataReport& report) = 0;
    std::shared_ptr<clsTransaction> m_transaction;
    std::shared_ptr<collGroupTrnLines> m_groups;

private:
    QString m_layoutName;
    QString m_caption;
    std::unique_ptr<report::DataReport> m_report;
};

class drRestKitchen : public RestaurantSlip {
public:
    drRestKitchen();
    void ShowReport();          // the kitchen printer
    void ShowReportWaitron();   // the same slip on the waitron printer
    static QStringList Names();

protected:
    void fill(report::DataReport& report) override;
};

class drRestBar : public RestaurantSlip {
public:
    drRestBar();
    void ShowReport();          // the bar printer
    static QStringList Names();

protected:
    void fill(report::DataReport& report) override;
};

class drRestBill : public RestaurantSlip {
public:
    drRestBill();
    void ShowReport();          // the waitron printer
    static QStringList Names();

protected:
    void fill(report::DataReport& report) override;
};

drRestKitchen& RestKitchen();
drRestBar& RestBar();
drRestBill& RestBill();

// The front-desk receipt, its customer caption in the company's word.
report::DataReport& DRFDeskReciept();
QStringList FrontDeskRecieptNames();

} // namespace qb
