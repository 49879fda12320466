#pragma once
// The notes of one customer in a grid, newest first, with Add, Edit and Delete through the note
// dialog. Add is offered only for a customer that has a code; only a note's author may delete it.

#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;

namespace qb {

class ctlFlexGrid;
class clsCustomerNote;
class collCustomerNote;

class frmSetupCustomerNote : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupCustomerNote(QWidget* parent = nullptr);
    ~frmSetupCustomerNote() override;

    // Set before Form_Load.
    QString ClientCode;

    void Form_Load();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnClose_Click();

    const collCustomerNote& Notes() const { return *mcolNotes; }

    ctlFlexGrid* cfgCustomerNote = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void AppendRow(const clsCustomerNote& note);
    void WriteRow(std::int32_t row, const clsCustomerNote& note);
    void ShowNote(const std::shared_ptr<clsCustomerNote>& note);

    std::unique_ptr<collCustomerNote> mcolNotes;
};

} // namespace qb
