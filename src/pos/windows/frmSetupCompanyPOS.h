/*
 * Declares a dialog that edits settings and reports its outcome through two flags, Accept() and
 * RestartRequired(), both false from the start. Handlers and controls are public, so code outside
 * the class can run a handler or read a box directly. The four charge pickers have a shared
 * private helper, pickCharge(), that works on whichever box and label it is given.
 * ShowSetupCompanyPOS() is the entry point for callers that want the whole cycle.
 */
#pragma once
// "Setup Company POS": the point-of-sale options of the company, its work-order document options,
// the cash-up and stock checks, and the four charges hire contracts use for late returns,
// replacements, repairs and hygiene servicing.

#include <QDialog>

// Forward declarations suffice because the controls appear here only as pointers and references;
// code that uses a control's members has to include its header.
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qb {

class TextBox;

class frmSetupCompanyPOS : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupCompanyPOS(QWidget* parent = nullptr);
    ~frmSetupCompanyPOS() override;

    // A query about how the dialog ended, not the action of accepting, which is btnAccept_Click().
    bool Accept() const { return mblnAccepted; }

    void Form_Load();
    void LoadPOSSettings();
    void SavePOSSettings();
    void CancelPOSSetup();
    void PickLateReturnCharge();
    void PickReplacementCharge();
    void PickRepairCharge();
    void PickHygieneCharge();

    void btnAccept_Click();
    void btnCancel_Click() { CancelPOSSetup(); }
    // The rules between the boxes; byUser is false for the window's own writes.
    void chkDiscount_Click();
    void chkHideCashTotals_Click(bool byUser);
    void chkShortOverPosting_Click(bool byUser);
    void chkUseBranchForSelect_Click(bool byUser);
    void chkUseInventCatForSelect_Click(bool byUser);
    void chkCashupStockValidation_Click(bool byUser);
    void txtLateReturnCode_Change();

    bool RestartRequired() const { return mblnRestartRequired; }

    // The control pointers are null until they are assigned, so a handler that touches them needs
    // built controls first.
    QCheckBox *chkQuickScan = nullptr, *chkDiscount = nullptr, *chkPasDetails = nullptr, *chkPOSAccessPermit = nullptr,
              *chkLineAmountChange = nullptr, *chkPOSToSlipPrinter = nullptr, *chkUseInventCatForSelect = nullptr,
              *chkUseBranchForSelect = nullptr, *chkLockPOSCNDate = nullptr, *chkLockWOCNDate = nullptr,
              *chkDisplayWORemarks = nullptr, *chkWOToSlipPrinter = nullptr, *chkOverrideForceChange = nullptr,
              *chkHideCashTotals = nullptr, *chkShortOverPosting = nullptr, *chkForceStockCheck = nullptr,
              *chkStockValidationPerShift = nullptr, *chkCashupStockValidation = nullptr;
    TextBox *txtMaxDiscountPerc = nullptr, *txtLateReturnCode = nullptr, *txtReplacementCode = nullptr,
            *txtRepairCode = nullptr, *txtHygieneCode = nullptr;
    QSpinBox* udMaxDiscountPerc = nullptr;
    QLabel *lblMaxDiscountPerc = nullptr, *lblLateDescription = nullptr, *lblReplacementDescription = nullptr,
           *lblRepairdescription = nullptr, *lblHygieneDescription = nullptr;
    QPushButton *btnLateReturn = nullptr, *btnReplacement = nullptr, *btnRepair = nullptr, *btnHygieneCode = nullptr,
                *btnClearLateReturn = nullptr, *btnClearReplacement = nullptr, *btnClearRepair = nullptr,
                *btnClearhygiene = nullptr, *btnAccept = nullptr, *btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape reaches a QDialog through reject() and the title bar through closeEvent(), whose base
    // version calls reject() while the dialog is visible.
    void reject() override;

private:
    void buildControls();
    // The four reference-to-pointer parameters are outputs: a control created for the frame can be
    // stored straight into the caller's member.
    QGroupBox* chargeFrame(const QString& title, const QString& code, TextBox*& box, const QString& label,
                           QLabel*& description, const QString& pick, QPushButton*& picker, const QString& clear,
                           QPushButton*& clearButton);
    void pickCharge(TextBox& box, QLabel& description);

    bool mblnAccepted = false;
    bool mblnRestartRequired = false;
};

// Loads the window, shows it modally and unloads it.
void ShowSetupCompanyPOS(QWidget* parent);

} // namespace qb
