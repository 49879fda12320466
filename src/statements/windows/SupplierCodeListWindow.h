#pragma once
// What the supplier category and supplier service windows share: the set-up frame that keeps
// one code list (code and name boxes, Add/Save, Edit/Cancel, Delete and the list), the pick
// frame that the pick modes fill, and Close.

#include "statements/SupplierServiceLinks.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace qb {

class ListItem;
class ListView;
class TextBox;

class SupplierCodeListWindow : public QDialog {
    Q_OBJECT
public:
    // Add and Save share the button; its caption tells which one a click is.
    void cmdAdd_Click();
    // Edit and Cancel share the button, in the same way.
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    // A click on a row of the set-up list.
    void SetupList_ItemClick(ListItem* item);

    QWidget* fraSetup = nullptr;
    QWidget* fraPick = nullptr;
    TextBox* txtCode = nullptr;
    TextBox* txtDesc = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    SupplierCodeListWindow(SupplierCodeList list, const QString& name, const QString& caption,
                           const char* setupListName, QWidget* parent);

    ListView* setupList() const { return m_setupList; }
    QVBoxLayout* pickLayout() const { return m_pickLayout; }
    // Fills the set-up list from the table: the first row selected and shown in the boxes.
    void FillSetupList();
    // Only one of the two frames is shown.
    void showSetupFrame(bool setup);

    // A list with the columns "Code" and "Description".
    static ListView* codeList(QWidget* parent, const char* name);
    // Runs handler on every double-click on the list, on a row or on its empty part.
    static void onDoubleClick(ListView* list, std::function<void()> handler);
    // Reads the rows; a failure is shown and gives no rows.
    static std::vector<CodeListRow> readOrReport(SupplierCodeList list);

private:
    void toBrowsing();
    void copyToBoxes(const ListItem* item);

    SupplierCodeList m_list;
    ListView* m_setupList = nullptr;
    QVBoxLayout* m_pickLayout = nullptr;
    bool m_adding = false;
};

} // namespace qb
