/*
 * Declares a Qt dialog whose handlers are plain public methods instead of slots, so string-based
 * connections can't find them: they are connected by pointer or lambda, or called directly. The
 * control pointers start null and are usable only after the window is built. Outbound and inbound
 * transfers have a list each, while the period, sort order and chosen branch's flag are window
 * state kept in the fields at the end.
 */
#pragma once
// The branch transfer window: the open outbound and inbound transfers of the user's branch, the
// views of past transfers, a new transfer's chosen items, and the actions that confirm, accept,
// return and print transfers.

#include "branches/TransferLists.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

// Forward declarations are enough because the class holds only pointers to these controls; code
// that calls into one needs its full header.
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qb {

class ListItem;
class ListView;
class TextBox;

class frmBranchTransfers : public QDialog {
    Q_OBJECT
public:
    explicit frmBranchTransfers(QWidget* parent = nullptr);

    // Separate from the constructor, so a window can exist before it is loaded; m_loaded starts
    // false.
    void Form_Load();
    // The action switch.
    void cboTransferAction_Click();
    void cboTransferBranch_Click();
    void cboBranches_Click();
    void cboCurrentMonth_Click();
    void UpDown1_Change();
    void radAllMonths_Click();
    void radOverDueTRF_Click();
    void FillOutboundTransfers();
    void FillInboundTransfers();
    void FillCancelledTransfers();
    void FillCompletedTransfers();
    void FillTransferHistory();
    void FillOverdueTransfers();
    void FillTransfersByNumber(const QString& number);
    int FindRowByItemCode(const QString& itemCode) const;
    void lvTransfers_ItemCheck();
    void lvTransfersIN_ItemCheck();
    void lvTransfers_ColumnClick(int column);

    void btnNewTRF_Click();
    void btnAddItems_Click();
    void btnConfirmTransfer_Click();
    void btnCancelTransfer_Click();
    void btnAcceptTrf_Click();
    void btnReturnedTRF_Click();
    void btnPrintTN_Click();
    void btnReprintTRFNote_Click();
    void btnSelectAllTransfers_Click();
    void btnSelectNoneTransfers_Click();
    void btnTRFHistory_Click();
    void btnCompletedTRF_Click();
    void btnCencelledTRF_Click();
    void btnSearchTRF_Click();
    void btnClose_Click();

    // The sync-transfer flag of the chosen transfer branch.
    bool SyncTransfer() const { return m_syncTransfer; }

    // The window sees key presses before its controls do.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The keypad flag is passed separately because Qt gives a digit the same key code on the main
    // block and on the keypad, telling them apart only by a modifier.
    void Form_KeyDown(int key, bool keypad);

protected:
    // QDialog's own handler turns Escape into reject and Enter into a click on the default button,
    // so keys not passed on to it lose that behaviour.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void selectAction(int index);
    void clearTransferBranch();
    // The parameter has the same name as the method windowBranchFromSwatch(), so inside the body
    // the bare name means the bool and the method needs "this->".
    TransferListFilter filter(bool windowBranchFromSwatch) const;
    void fill(ListView& list, TransferList kind, const TransferListFilter& f, bool bold);
    void refreshAfterWrite();
    // Takes the base class by reference, so exceptions derived from it arrive without slicing.
    void showFailure(const std::exception& e);
    std::int32_t windowBranchFromSwatch() const { return m_swatchColour; }

    QComboBox* cboPrinter = nullptr;
    TextBox* txtTRFNumber = nullptr;
    QPushButton* btnSearchTRF = nullptr;
    QComboBox* cboTransferAction = nullptr;
    QComboBox* cboTransferBranch = nullptr;
    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QComboBox* cboCurrentMonth = nullptr;
    TextBox* txtCurrentYear = nullptr;
    QScrollBar* UpDown1 = nullptr;   // the arrows that step the year
    QRadioButton* radAllMonths = nullptr;
    QRadioButton* radOverDueTRF = nullptr;
    ListView* lvTransfers = nullptr;
    ListView* lvTransfersIN = nullptr;
    QGroupBox* frameHistory = nullptr;
    QPushButton* btnTRFHistory = nullptr;
    QPushButton* btnCompletedTRF = nullptr;
    QPushButton* btnCencelledTRF = nullptr;
    QPushButton* btnNewTRF = nullptr;
    QPushButton* btnAddItems = nullptr;
    QPushButton* btnConfirmTransfer = nullptr;
    QPushButton* btnCancelTransfer = nullptr;
    QPushButton* btnAcceptTrf = nullptr;
    QPushButton* btnReturnedTRF = nullptr;
    QPushButton* btnPrintTN = nullptr;
    QPushButton* btnReprintTRFNote = nullptr;
    QPushButton* btnSelectAllTransfers = nullptr;
    QPushButton* btnSelectNoneTransfers = nullptr;
    QPushButton* btnClose = nullptr;

    DateTime m_periodStart;
    DateTime m_periodEnd;
    bool m_syncTransfer = false;
    std::int32_t m_swatchColour = 0;
    bool m_loaded = false;
    // Column indexes start at 0, so -1 matches no column until a sort is chosen.
    int m_sortColumn = -1;
    bool m_sortDescending = false;
};

} // namespace qb
