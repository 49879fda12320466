#pragma once
// The daily invoicing of work orders invoiced in parts, without its window: the list of the
// "Workshop" work orders with several job cards and an amount not yet invoiced, and the run that
// invoices the ticked ones.
//
// The run holds the invoice lock from its start to its end and invoices each work order in a
// write transaction of its own: the work order read again (and passed over when it was invoiced
// meanwhile elsewhere), its invoice number, its documents, both balance changes, the marking of
// its lines and its header. A work order that fails is rolled back and reported at the end while
// the run goes on; the lock is always released.

#include "workorders/collWorkOrder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class clsRate;
class clsTransaction;
class collTransactionLines;

struct BatchInvoiceRow {
    std::int32_t position = 0;   // the work order's place in the loaded collection, from 1
    QStringList columns;         // the nine column texts, the position last
    bool ticked = true;
};

struct BatchInvoiceResult {
    bool lockRefused = false;
    QString lockMessage;
    int invoiced = 0;
    int passedOver = 0;          // invoiced meanwhile by another workstation
    QStringList failures;        // one text per work order that failed
    // The one message that lists the failures; empty when none failed.
    QString FailureMessage() const;
};

class WorkOrderBatchInvoicing {
public:
    static QStringList ColumnHeadings();
    static QList<int> ColumnWidths();   // in twips
    // "WO" and the number in at least six digits.
    static QString WorkOrderReference(std::int32_t woNumber);
    // Whether a work order belongs on the list (and may still be invoiced).
    static bool Qualifies(const clsWorkOrder& workOrder);

    // The released "Workshop" work orders of the user's view; only those that qualify get a
    // row, every loaded one keeps its position. Every row starts ticked.
    void LoadWorkOrderList();
    const collWorkOrder& WorkOrders() const { return m_workOrders; }
    QList<BatchInvoiceRow>& Rows() { return m_rows; }
    void TickAll(bool ticked);

    // The shift the documents bear; set from the signed-in user's shift on activation.
    QString ShiftNumber;
    // The invoice number of the work order invoiced last, or its reference.
    QString InvoiceNumber;
    bool IsCorporateCustomer = false;

    // The run over the ticked rows in list order. message shows an information box; it is
    // called only between the work orders' transactions.
    BatchInvoiceResult Run(const std::function<void(const QString& text)>& message);

    // Inside the caller's write transaction; errors reach the caller.
    void CreateWorkOrderInvoice(clsWorkOrder& workOrder);
    QString CreateInternalPayment(clsWorkOrder& workOrder, const QString& shiftNumber);
    std::shared_ptr<collTransactionLines> BuildWorkOrderInvoiceLines(const clsWorkOrder& workOrder);

private:
    bool makesDocuments(const clsWorkOrder& workOrder);
    QString branchStore(std::int32_t branchId);
    std::shared_ptr<clsRate> charge(const QString& code);
    QString cashierShift(const std::function<void(const QString&)>& message);
    void invoiceUserShift(const clsWorkOrder& workOrder, const std::function<void(const QString&)>& message);
    bool invoiceOne(std::int32_t position, const QString& paymentShift);

    collWorkOrder m_workOrders;
    QList<BatchInvoiceRow> m_rows;
    // Read once per run.
    QHash<std::int32_t, QString> m_stores;
    QHash<QString, std::shared_ptr<clsRate>> m_charges;
    QString m_next;   // the counter's value once the current work order commits
};

} // namespace qb
