#pragma once
// The daily invoicing of the work orders invoiced in parts: every qualifying work order listed
// and ticked; Update invoices the ticked ones. Call Form_Load and show it modally; each
// activation takes the user's open shift and closes the window when there is none.

#include "workorders/WorkOrderBatchInvoicing.h"

#include <QDialog>

class QPushButton;

namespace qb {

class ListItem;
class ListView;

class frmWorkOrderInvoicing : public QDialog {
    Q_OBJECT
public:
    explicit frmWorkOrderInvoicing(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void SetUpWorkOrderColumns();
    void LoadWorkOrderList();
    ListItem* AddWorkOrderRow(const BatchInvoiceRow& row);
    void btnSelectAllInventoryItems_Click();
    void btnSelectNoneInventoryItems_Click();
    void btnUpdate_Click();
    void btnCancel_Click();

    const WorkOrderBatchInvoicing& Batch() const { return m_batch; }

    ListView* lvWorkOrder = nullptr;
    QPushButton* btnSelectAllInventoryItems = nullptr;
    QPushButton* btnSelectNoneInventoryItems = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tickAll(bool ticked);

    WorkOrderBatchInvoicing m_batch;
    bool m_activationQueued = false;
};

} // namespace qb
