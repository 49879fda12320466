#pragma once
// "Hygiene Contract Item Permanent Notes": the standing notes of the items of one hire contract.
// The caller loads the window, sets ContractID, then GroupNumber (which loads the items), and
// shows it modally. Nothing is written before Accept; Cancel and the close box drop the changes.

#include "hygiene/ContractItemNotes.h"

#include <QDialog>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

namespace qb {

class ListView;

class frmHygieneMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmHygieneMessage(QWidget* parent = nullptr);

    void Form_Load();
    void setContractID(std::int32_t id) { m_notes.ContractID = id; }
    void setGroupNumber(std::int32_t number);

    void lvAvailableItems_Click();
    void btnSelectAllItems_Click() { checkAll(lvAvailableItems, true); }
    void btnSelectNoneItems_Click() { checkAll(lvAvailableItems, false); }
    void btnSelectAllSelected_Click() { checkAll(lvSelectedItems, true); }
    void btnSelectNoneSelected_Click() { checkAll(lvSelectedItems, false); }
    void btnForward_Click();
    void btnBack_Click();
    void btnOverride_Click();
    void btnAllocateSingle_Click();
    void btnAllocate_Click();
    void btnAccept_Click();
    void btnCancel_Click() { QDialog::reject(); }

    const ContractItemNotes& Notes() const { return m_notes; }

    ListView* lvAvailableItems = nullptr;
    ListView* lvSelectedItems = nullptr;
    QPlainTextEdit* txtNoteAdded = nullptr;
    QPlainTextEdit* txtNoteToAdd = nullptr;

private:
    static void checkAll(ListView* list, bool checked);
    void readChecks();
    void showLists();
    void refused(const QString& message);

    ContractItemNotes m_notes;
};

// Opens the window for a hire contract and its long-term contract (0 when none).
void ShowHygieneMessage(QWidget* parent, std::int32_t contractId, std::int32_t groupNumber);

} // namespace qb
