#pragma once
// What the A4 documents of a work order share: the three properties a caller sets, the caption
// objects, the print stamp and number, and the customer, work-order and company blocks of the
// report header. Nothing here traps an error: a missing object or a failed read reaches the
// caller.

#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace qb {

class clsWorkOrder;

class WorkOrderA4Document : public report::CrystalReport {
public:
    // The caller keeps the work order alive until the document is released.
    void setWorkOrder(const clsWorkOrder& workOrder) { m_workOrder = &workOrder; }
    void setJobNumber(std::int32_t jobNumber) { m_jobNumber = jobNumber; }
    void setInvoiceNum(const QString& invoiceNum) { m_invoiceNum = invoiceNum; }

    // The sections and report objects the code writes, for the check that the layout has them.
    virtual QStringList SectionNames() const;
    virtual QStringList ObjectNames() const;

protected:
    explicit WorkOrderA4Document(const QString& layoutResource);

    const clsWorkOrder& WorkOrder() const;
    std::int32_t JobNumber() const { return m_jobNumber; }
    const QString& InvoiceNum() const { return m_invoiceNum; }

    // Text6 to Text10 from the customer word, Text21 and Text22 from the item word.
    void SetCaptions();
    // txtDate, txtWorksOrderNum and txtWorksOrderDate.
    void SetStampAndNumber();
    // The name and telephone of the work order when it names its own customer, else the
    // customer record's; cell, fax and delivery address always the record's.
    void SetCustomerBlock();
    // Item, invoice number, due date, source, order number, item description, registration.
    void SetWorkOrderDetails();
    void SetCompanyBlock();
    // The lines' row set: code, the charge's description, quantity and amount, then `extra`
    // text fields of the given widths.
    static db::RecordsetPtr CreateLineRows(const std::vector<std::pair<QString, std::int32_t>>& extra = {});
    // One line: the code and its charge's description, cut to their columns.
    static void AddLineRow(db::Recordset& rows, const QString& rateCode, double qty, Currency amount);
    // The discount row when there is a percentage, the total (the engine sums no column), and the
    // rows bound as the document's data.
    void FinishLineRows(const db::RecordsetPtr& rows, Currency total, Currency discountPerc);
    void setText(int section, const QString& object, const QString& text);

private:
    const clsWorkOrder* m_workOrder = nullptr;
    std::int32_t m_jobNumber = 0;
    QString m_invoiceNum;
};

// "WO" and the number, with " JOB: " and the job number for a job card.
QString WorkOrderNumberText(std::int32_t woNumber, std::int32_t jobNumber);
// The description of a charge code in Rates; empty when there is none.
QString LookupRateDescription(const QString& rateCode);
// Minus the percentage of the total, to the cent.
Currency WorkOrderDiscountAmount(Currency linesTotal, Currency discountPerc);
// "12.50% Discount on total".
QString WorkOrderDiscountText(Currency discountPerc);

} // namespace qb
