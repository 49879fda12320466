#pragma once
// The till windows that move charges into a list of lines with a quantity (the supplier debit
// note, the pay-outs) wire their filter, search, move buttons, lists and line-amount editor the
// same way; each window names its handlers alike and gives the one that opens the editor.

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"

#include <QComboBox>
#include <QPushButton>

#include <cstdint>

namespace qb {

template <class Window>
void ConnectItemMoves(Window& w, void (Window::*editLine)(int row))
{
    QObject::connect(w.cboFilter, &QComboBox::activated, &w, [&w] { w.cboFilter_Click(); });
    QObject::connect(w.cboSearchBy, &QComboBox::activated, &w, [&w] { w.cboSearchBy_Click(); });
    QObject::connect(w.txtSearchFor, &QLineEdit::textEdited, &w, [&w] { w.txtSearchFor_Change(); });
    w.txtSearchFor->onKeyPress = [&w](std::int16_t& key) {
        if (key == 13)
            w.txtSearchFor_Enter();
    };
    QObject::connect(w.btnSelect, &QPushButton::clicked, &w, [&w] { w.btnSelect_Click(); });
    QObject::connect(w.btnDeSelect, &QPushButton::clicked, &w, [&w] { w.btnDeSelect_Click(); });
    QObject::connect(w.lvSelectItems, &QTreeWidget::itemDoubleClicked, &w, [&w] {
        if (w.btnSelect->isEnabled())
            w.btnSelect_Click();
    });
    QObject::connect(w.lvSelectedItems, &QTreeWidget::itemDoubleClicked, &w, [&w, editLine](QTreeWidgetItem* item) {
        if (auto* row = dynamic_cast<ListItem*>(item))
            (w.*editLine)(row->Index());
    });
    // While an amount is being typed the lines may not move; any key lets them again.
    w.txtInclAmount->onGotFocus = [&w] {
        SelectAllText(*w.txtInclAmount);
        w.btnSelect->setEnabled(false);
        w.btnDeSelect->setEnabled(false);
    };
    w.txtInclAmount->onKeyPress = [&w](std::int16_t& key) {
        if (key == 13)
            w.txtInclAmount_Enter();
        w.btnSelect->setEnabled(true);
        w.btnDeSelect->setEnabled(true);
    };
    w.txtInclAmount->onValidate = [&w](bool& cancel) { cancel = !w.txtInclAmount_Validate(); };
}

} // namespace qb
