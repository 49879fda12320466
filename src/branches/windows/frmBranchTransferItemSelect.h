#pragma once
// The picker of one item for a branch transfer: the items of the user's branch that may be
// transferred, by status filter, with an incremental search on a chosen column.

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QPushButton;

namespace qb {

class ListView;
class TextBox;

class frmBranchTransferItemSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmBranchTransferItemSelect(QWidget* parent = nullptr);

    // Read by the caller.
    QString ItemCode;
    bool Cancel = false;

    void Form_Load();
    void SetUpItemColumns();
    void FillSearchBy();
    void FillStatusFilter();
    void FillItemList();
    void cboStatus_Click();
    void cboSearchBy_Click();
    void txtSearch_Change();
    void lvItemSelect_ColumnClick(int column);
    void ClearOtherSortMarks(int column);
    void btnSelect_Click();
    void btnClose_Click();

private:
    QComboBox* cboStatus = nullptr;
    QComboBox* cboSearchBy = nullptr;
    TextBox* txtSearch = nullptr;
    ListView* lvItemSelect = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnClose = nullptr;
    std::int16_t m_searchColumn = 0;
    QString m_marks[6];
};

} // namespace qb
