#pragma once
// The layout of the contract window's "Summary", and the company and workstation settings the
// document buttons choose their layouts by.

#include "contracts/ContractPrintChoices.h"

namespace qb {

// The settings as they stand now: the company parameters and the workstation's layout choice.
ContractLayoutSettings CurrentContractLayoutSettings();

// "Summary": the Ghana document as a pro-forma, else the group statement (with discount columns
// when the matrix discount is shown).
ContractLayoutChoice ChooseSummaryLayout(const ContractLayoutSettings& settings);

} // namespace qb
