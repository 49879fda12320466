#pragma once
// Filling one of the workbench's lists, shared by the window's files.

#include "hygiene/ServiceInstructionRun.h"
#include "hygiene/WorkbenchSites.h"
#include "core/windows/CodeDialogWidgets.h"

#include <exception>

#include <vector>

namespace qb {

class ListView;

// Rebuilds a list's columns and rows; overdue rows red when asked. Gives whether any was.
bool FillWorkbenchRows(ListView& list, const std::vector<WorkbenchColumn>& columns, const std::vector<WorkbenchRow>& rows,
                       bool paintOverdue);
// The rows of a list as shown: their ticks and their texts by column.
std::vector<DueRowValues> ShownWorkbenchRows(const ListView& list);

// Runs a command of the window; an error that escapes it is shown and the window goes on.
template <typename Command>
void RunReported(Command command)
{
    try {
        command();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
}

} // namespace qb
