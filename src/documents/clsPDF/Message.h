#pragma once
// The writer's one kind of message: a wrong setting or a refused picture, critical, with the
// label of what was refused and the writer's name as the title.

#include "platform/ui/Prompts.h"

#include <QString>

namespace qb::pdf {

inline void showSettingMessage(const QString& label, const QString& text)
{
    ui::prompts().msgBox(text, ui::vbOKOnly | ui::vbCritical, label + QStringLiteral("clsPDF 1.0"));
}

} // namespace qb::pdf
