#pragma once
// Invoiced work orders of the first day's item TRL1 with their money documents, as the work-order
// window's invoicing would have left them, for the journeys of the work-order reports.

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"

namespace qb::journey {

// Work order 1: an external job of the customer BRI01, invoiced in two parts (200.00 and
// 50.00); work order 2: a supplier job of MNT01 paid out (-80.00); work order 3: an internal job
// without documents, two jobs of lines 30.00 and 45.50. All dated `day`.
inline void seedInvoicedWorkOrders(const QDate& day)
{
    db::TransactionGuard guard(CompanyConnection());
    const struct {
        int number;
        const char* type;
        const char* customer;
        const char* supplier;
        const char* agent;
    } orders[] = {
        {1, "External", "BRI01", "", "T1"},
        {2, "Supplier", "", "MNT01", "T1"},
        {3, "Internal", "", "", "T2"},
    };
    const Variant date(DateTime::fromDate(day, QTime(10, 0)));
    for (const auto& o : orders)
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], [Date], DueDate, Status, WOType, ItemID, "
                                         "ItemDescription, CustCode, CustomerDescription, SupplierID, AgentCode, "
                                         "LastJobNumber, Repair) VALUES (?, ?, ?, 'Invoiced', ?, 'TRL1', 'Box trailer <2t>', "
                                         "?, 'Brink, Pieter', ?, ?, 2, True)"),
                          {Variant(o.number), date, date, Variant(QString::fromUtf8(o.type)), Variant(QString::fromUtf8(o.customer)),
                           Variant(QString::fromUtf8(o.supplier)), Variant(QString::fromUtf8(o.agent))});
    const struct {
        int workOrder;
        int job;
        int type;
        double price;
        const char* invoice;
        const char* supplier;
    } documents[] = {
        {1, 1, 0, 200, "IN000101", ""},
        {1, 2, 0, 50, "IN000102", ""},
        {2, 1, 7, 80, "PO000007", "MNT01"},
    };
    for (const auto& d : documents)
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (TableNum, BarSaleNum, TransactionType, Price1, "
                                         "InvoiceNum, SuppCode, PaymentDate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {Variant(d.workOrder), Variant(d.job), Variant(d.type), Variant(Currency::fromDouble(d.price)),
                           Variant(QString::fromUtf8(d.invoice)), Variant(QString::fromUtf8(d.supplier)), date});
    for (const auto& [job, price] : {std::pair{1, 30.0}, std::pair{2, 45.5}})
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderLines (WorkOrderCode, JobNumber, PriceIncl) VALUES (3, ?, ?)"),
                          {Variant(job), Variant(Currency::fromDouble(price))});
    ExecuteCompanySql(QStringLiteral("INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('T1', 'Tom Fix', True)"));
    guard.commit();
}

} // namespace qb::journey
