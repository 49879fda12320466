#pragma once
// Small pieces the contract windows share: naming a control as it is made, and telling the user
// of an error a handler caught.

#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QString>

namespace qb {

template <class W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// "Error <number>  -  <description>" with the error icon.
inline void ShowErrorMessage(const Error& e)
{
    ui::prompts().msgBox(QStringLiteral("Error ") + QString::number(e.number()) + QStringLiteral("  -  ") +
                             e.description(),
                         ui::vbCritical);
}

} // namespace qb
