/*
 * Builds the button row, appends it to the form and ties both clicks to the dialog's own handlers.
 */
#pragma once
// The Accept and Cancel buttons at the foot of a customer record dialog's form.

#include "controls/TextBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace qb {

// Dialog must be a widget with btnAccept_Click and btnCancel_Click accessible here, since their
// addresses are taken.
template <class Dialog> void addAcceptCancel(QFormLayout& form, Dialog& dialog)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* accept = buttons->addButton(QStringLiteral("Accept"), QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("btnAccept"));
    accept->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    form.addRow(buttons);
    // The clicks are connected, not the box's accepted and rejected signals, so closing is left to
    // the handlers.
    QObject::connect(accept, &QPushButton::clicked, &dialog, &Dialog::btnAccept_Click);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &Dialog::btnCancel_Click);
}

} // namespace qb
