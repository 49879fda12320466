#pragma once
// The dialog of one branch transfer of a bulk item: how many, of which kind, until when, and the
// item code that receives them at the target branch.

#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsItem;

class frmBranchTransferInput : public QDialog {
    Q_OBJECT
public:
    explicit frmBranchTransferInput(QWidget* parent = nullptr);

    // Set by the caller before showing it.
    std::int32_t BranchTo = 0;
    std::shared_ptr<clsItem> ItemToBranch;

    // Read by the caller afterwards; TransferQty stays empty after Cancel.
    QString TransferQty;
    QString TransferType;
    DateTime ReturnDate;
    QString BranchToCode;
    bool CancelTrans = false;

    void btnAccept_Click();
    void btnCancel_Click();
};

} // namespace qb
