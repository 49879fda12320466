#pragma once
// "Checklist Setup": the questions every long-term contract's check list answers, added, edited
// and deleted in place, numbered 1 to N.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmSetupCheckList : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupCheckList(QWidget* parent = nullptr);

    void btnAddNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();
    void btnFrameAccept_Click();
    void btnFrameCancel_Click();
    void FgChecklist_SelChange();
    // Makes the grid row current and highlights it.
    void SelectRow(std::int32_t row);

    ctlFlexGrid* FgChecklist = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    QFrame* FrameEdit = nullptr;
    QLabel* lblFrameEditCaption = nullptr;
    QLineEdit* txtDesc = nullptr;
    QComboBox* cboDataTypes = nullptr;
    QPushButton* btnFrameAccept = nullptr;
    QPushButton* btnFrameCancel = nullptr;

private:
    void SetGridHeadings();
    void LoadCheckListItems();
    void ShowEditFrame(bool show);
    bool ItemSelected() const;

    enum Mode { AddMode = 0, EditMode = 1 };
    Mode m_mode = AddMode;
};

// Installs the chart's Setup menu opener.
void InstallSetupCheckListWindow();

} // namespace qb
