#pragma once
// Prints a new return note of a contract's returns not yet on a note, or reprints an earlier one
// found by its number or its date. The hire contract window hands over the contract and the
// printer and, after a new note, saves the contract.

#include <QDialog>

#include <memory>

class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class clsGroupReservation;

class frmReturnNote : public QDialog {
    Q_OBJECT
public:
    explicit frmReturnNote(QWidget* parent = nullptr);

    bool CancelTrans = false;
    bool Reprint = false;
    QString PrinterName;
    std::shared_ptr<clsGroupReservation> GroupToReturnNote;

    void radNewReturn_Click();
    void radReprint_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    QRadioButton* radNewReturn = nullptr;
    QRadioButton* radReprint = nullptr;
    TextBox* txtReturnNumber = nullptr;
    QDateEdit* dpDatePick = nullptr;

private:
    QGroupBox* frameSelection = nullptr;
    QGroupBox* frameReprint = nullptr;
    QGroupBox* frameDatePick = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
