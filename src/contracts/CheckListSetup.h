#pragma once
// The questions of every contract's check list (ContractCheckListSetup), numbered 1 to N without
// gaps; an answer (ContractCheckList) names its question by that number.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct CheckListSetupItem {
    std::int32_t id = 0;
    QString description;
    std::int32_t dataType = 0;
};

// 0 "Check / Tick", 1 "Memo", 2 "Date"; other codes have no text, other texts are code 0.
QString CheckListDataTypeText(std::int32_t code);
std::int32_t CheckListDataTypeCode(const QString& text);

std::vector<CheckListSetupItem> LoadCheckListSetup();
// The next number is taken inside the write, so two workstations cannot take the same one.
std::int32_t AddCheckListSetupItem(const QString& description, std::int32_t dataType);
void UpdateCheckListSetupItem(std::int32_t id, const QString& description, std::int32_t dataType);
// In one transaction: the item's answers and the item go, and the higher numbers of both tables
// are lowered together, so that every answer stays with its own question.
void DeleteCheckListSetupItem(std::int32_t id);

} // namespace qb
