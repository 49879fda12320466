#pragma once
// Stand-in for the universal pick list until its own window lands: the list kinds the company
// setup uses, loaded into a plain list; the caller sets ItemType, shows it modally and reads
// Code and Description (both empty when nothing was accepted).

#include <QDialog>
#include <QString>

#include <functional>

class QPushButton;
class QTreeWidget;

namespace qb {

class frmSelectAgent : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectAgent(QWidget* parent = nullptr);

    QString ItemType;     // "Rate", "RateTax", "RateNoTax", "List Item Category"
    QString Code;
    QString Description;

    // Fills the list for ItemType; a kind this stand-in does not know gives an empty list.
    void Form_Load();
    // Form_Load, then the modal show, or the installed stand-in for the user.
    void ShowModal();
    // Accepts the selected row (nothing when none is selected) and hides the list.
    void cmdOK_Click();
    void cmdCancel_Click();

    QTreeWidget* lvwList = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Tests stand in for the user here: the hook gets the loaded list in place of the modal show.
void setSelectAgentHook(std::function<void(frmSelectAgent&)> hook);

} // namespace qb
