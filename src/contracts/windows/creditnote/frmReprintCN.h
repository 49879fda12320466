#pragma once
// "Reprint Credit Notes": the contract credit notes already written, narrowed by date, customer
// and volume, printed again on the report printer; it stands before a new credit note and hands
// the user's choice back through CancelTrans.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace qb {

class ListView;

class frmReprintCN : public QDialog {
    Q_OBJECT
public:
    explicit frmReprintCN(QWidget* parent = nullptr);

    // True when left with "Close", False with "Create Credit Note".
    bool CancelTrans = true;

    void Form_Load();
    void RefreshList();
    void btnAccept_Click();
    void btnCreateCN_Click();
    void btnClose_Click();
    void btnSelectAll_Click();
    void btnSelectNone_Click();
    void btnSearchCust_Click();
    void btnSearchVolume_Click();

    ListView* lvCreditNote;
    QPushButton *btnAccept, *btnCreateCN, *btnClose, *btnSelectAll, *btnSelectNone, *btnSearchCust, *btnSearchVolume;
    QCheckBox *chkDate, *chkCustomer, *chkVolume;
    QDateEdit *dpStart, *dpEnd;
    QLabel *lblCustCode, *lblCustDesc, *lblVolume, *lblContract;
    QComboBox* cboReportPrinter;

protected:
    void reject() override {}

private:
    void checkAll(bool checked);
    bool m_loaded = false;
};

} // namespace qb
