/*
 * Keeps the loaded items between two separate user actions, loading and importing, and exposes the
 * steps and most widgets publicly so that other code can drive the window. Form_Load is called by
 * the opener before showing.
 */
#pragma once
// Lists the package's inventory items and turns the ticked ones into charges, or refreshes the
// charges linked to them. Shown modally from the chart's Modify menu.

#include "accounting/PackageInventoryImport.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QCloseEvent;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace qb {

class frmPastelInventory : public QDialog {
    Q_OBJECT
public:
    explicit frmPastelInventory(QWidget* parent = nullptr);
    ~frmPastelInventory() override;

    void Form_Load();
    void btnLoadInventory_Click();
    void btnImportInventory_Click();
    // Only hides, so the loaded items and ticks last as long as the object does.
    void btnCancel_Click() { hide(); }
    void ShowImportProgress(std::int32_t done);
    void EnableImportButtons(bool enabled);

    QTreeWidget* lvPastelInventory = nullptr;
    QPushButton* btnLoadInventory = nullptr;
    QPushButton* btnSelectAllInventoryItems = nullptr;
    QPushButton* btnSelectNoneInventoryItems = nullptr;
    QPushButton* btnImportInventory = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chkUpdateDescription = nullptr;
    QLabel* lblProgressFullPerc = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillInventoryList();
    PackageItems CollectSelectedItems() const;
    void resetBar();
    void tickAll(bool ticked);

    QLabel* lblMessage = nullptr;
    QLabel* lblUpdateDescription = nullptr;
    QFrame* frameProgressEmpty = nullptr;
    QFrame* frameProgressFull = nullptr;
    QLabel* lblProgressEmptyPerc = nullptr;
    // In the same order as the list's rows; a row finds its item by index alone.
    PackageItems m_loaded;
    // Number of items in the current import, the divisor for the progress share. While it is 0 the
    // bar shows 0 %.
    std::int32_t m_total = 0;
};

} // namespace qb
