#pragma once
// The report selection's designers of the customer aging and the customer item history; the
// report designers' registry registers them under their names.

#include <memory>

namespace qb {

class ReportDesigner;

std::unique_ptr<ReportDesigner> MakeCustomerAgingDesigner();
std::unique_ptr<ReportDesigner> MakeCustomerItemHistoryDesigner();

} // namespace qb
