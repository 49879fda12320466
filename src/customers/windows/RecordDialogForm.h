#pragma once
// The form of the customer's small record dialogs: labelled text boxes one under another and
// the Accept and Cancel buttons at the foot.

#include "controls/TextBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace qb {

inline TextBox* addBoxRow(QFormLayout& form, const QString& name, const QString& caption)
{
    auto* box = new TextBox(form.parentWidget());
    box->setObjectName(name);
    form.addRow(caption, box);
    return box;
}

template <class Dialog> void addAcceptCancel(QFormLayout& form, Dialog& dialog)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* accept = buttons->addButton(QStringLiteral("Accept"), QDialogButtonBox::AcceptRole);
    accept->setObjectName(QStringLiteral("btnAccept"));
    accept->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    form.addRow(buttons);
    QObject::connect(accept, &QPushButton::clicked, &dialog, &Dialog::btnAccept_Click);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &Dialog::btnCancel_Click);
}

} // namespace qb
