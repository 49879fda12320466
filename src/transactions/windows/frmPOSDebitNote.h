#pragma once
// "Supplier Debit Note": goods of the point of sale sent back to a supplier at their cost price.
// A supervisor picks the supplier, moves charges into the selected lines with a quantity each,
// may overtype a line's price, and accepts; the note is saved as one money document.

#include "transactions/DebitNote.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;
class frmInput;

class frmPOSDebitNote : public QDialog {
    Q_OBJECT
public:
    explicit frmPOSDebitNote(QWidget* parent = nullptr);
    ~frmPOSDebitNote() override;

    void Form_Load();
    // The checks each time the window becomes active; false when one failed (the window is to
    // be unloaded).
    bool Form_Activate();
    void cboFilter_Click();
    void cboSearchBy_Click();
    void txtSearchFor_Change();
    void txtSearchFor_Enter();
    void btnSelect_Click();
    void btnDeSelect_Click();
    // The price editor over a row (from 1) of the selected lines.
    void EditLinePrice(int row);
    void txtInclAmount_Enter();
    // Leaving the price box: false keeps the focus in it.
    bool txtInclAmount_Validate();
    void btnSearchSupplier_Click();
    void btnNew_Click();
    void btnAccept_Click();
    void btnClose_Click();

    // The quantity the user is asked for; 0 when cancelled.
    std::function<int()> askQuantity;

    QGroupBox* framePanel = nullptr;
    QLabel* lblSuppCode = nullptr;
    QLabel* lblSuppDesc = nullptr;
    QPushButton* btnSearchSupplier = nullptr;
    QDateEdit* dpPaymentDate = nullptr;
    QComboBox* cboFilter = nullptr;
    QComboBox* cboSearchBy = nullptr;
    TextBox* txtSearchFor = nullptr;
    ListView* lvSelectItems = nullptr;
    ListView* lvSelectedItems = nullptr;
    TextBox* txtInclAmount = nullptr;
    TextBox* txtPayoutAmount = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnDeSelect = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnReprint = nullptr;
    QComboBox* cboPOSPrinter = nullptr;
    QComboBox* cboReportPrinter = nullptr;

    const DebitNote& Note() const { return m_note; }
    frmInput& QuantityPrompt() { return *m_quantityPrompt; }

private:
    void LoadItemList(std::int16_t kind);
    int SearchColumnNumber(int entry) const;
    bool CanAccept() const;
    bool CheckSupervisor();
    // The positions (from 0) of the marked rows of lvSelectedItems.
    std::vector<int> markedLines() const;
    // Lowers the marked lines by the quantity, removing those that keep none.
    void RemoveSelectedLines(int qty);
    void showLines();
    void showTotal();
    int quantityFromPrompt();

    std::int32_t m_listKind = 4;
    DebitNote m_note;
    std::map<QString, DebitNoteItem> m_items;
    std::unique_ptr<frmInput> m_quantityPrompt;
    int m_editedRow = 0;
    bool m_saved = false;
};

} // namespace qb
