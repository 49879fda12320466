#pragma once
// The internal work order of a maintenance transfer: the two items shown, the type chosen (for
// "Supplier" also the supplier), a due date, two flags and a description; Accept saves exactly
// one work-order header, not yet on the work-order lists. The caller sets the properties, loads
// the window, shows it modally, reads CancelTrans and WONumber and unloads it; the window only
// hides itself.

#include "platform/types/Currency.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qb {

class TextBox;

class frmWorkOrderInput : public QDialog {
    Q_OBJECT
public:
    explicit frmWorkOrderInput(QWidget* parent = nullptr);

    // Set by the caller before the load.
    QString CustCode;            // the internal maintenance supplier: the supplier of an "Internal" work order
    QString SuppCode;            // the supplier of a branch restricted to supplier maintenance
    std::int32_t BranchID = 0;
    QString ItemID;              // the item moved from
    QString ItemCodeTo;          // the item moved to
    Currency Qty;
    // Read by the caller afterwards.
    std::int32_t WONumber = 0;   // the saved work order; 0 until Accept saved one
    bool CancelTrans = false;    // true once the user cancelled (Cancel or the close box)

    void Form_Load();
    // A type chosen from the list (typed text does not run it).
    void cboWOType_Click();
    void btnSupplierSearch_Click();
    void txtWODescription_KeyPress(std::int16_t& keyAscii);
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblItemFrom = nullptr;
    QLabel* lblItemTo = nullptr;
    QLabel* lblWOType = nullptr;
    QComboBox* cboWOType = nullptr;
    QGroupBox* frameSupplier = nullptr;
    QLabel* lblSupplierH = nullptr;
    TextBox* txtSupplierCode = nullptr;
    TextBox* txtSupplierDesc = nullptr;
    QPushButton* btnSupplierSearch = nullptr;
    QLabel* lblDateDue = nullptr;
    QDateEdit* dpDateDue = nullptr;
    QCheckBox* chkRepair = nullptr;
    QCheckBox* chkServiceDue = nullptr;
    QLabel* lblWODescription = nullptr;
    QPlainTextEdit* txtWODescription = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // The close box and Escape cancel, so the caller never takes them for a saved work order.
    void reject() override;

private:
    void showTypeChoice(const QString& type);

    // Of the item moved from, kept from the load.
    QString m_itemDescription;
    QString m_plantNumber;
    bool m_maintenanceDue = false;
    QString m_pastelCostCode;
};

} // namespace qb
