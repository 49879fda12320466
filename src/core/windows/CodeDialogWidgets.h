#pragma once
// What the small add and edit dialogs of code lists build their controls with.

#include "core/CodeDialogRules.h"
#include "controls/TextBox.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <exception>
#include <functional>

namespace qb::codedialog {

inline TextBox* textBox(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    return box;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

inline QCheckBox* check(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A drop-down list of fixed entries.
inline QComboBox* dropDown(QWidget* parent, const char* name, const QStringList& entries)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(entries);
    return list;
}

// A database failure, told to the user; the dialog stays open.
inline void reportError(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        ui::prompts().msgBox(QStringLiteral("Error %1 - %2").arg(error->number()).arg(error->description()),
                             ui::vbCritical);
    else
        ui::prompts().msgBox(QString::fromUtf8(e.what()), ui::vbCritical);
}

// Saves a record of a code list: the code is tested again inside the write, a failure restores the
// record as it was and is told, a code taken meanwhile is told and its box focused. True when saved.
template <class Record>
bool saveCodeRecord(Record& record, bool isAdd, const std::function<bool()>& codeTaken,
                    const std::function<void()>& write, QWidget* codeBox)
{
    const Record before = record;
    bool saved = false;
    try {
        saved = SaveIfKeyFree(isAdd, codeTaken, write);
    } catch (const std::exception& e) {
        record = before;
        reportError(e);
        return false;
    }
    if (!saved) {
        ui::prompts().msgBox(CodeInUseText(), ui::vbExclamation, QStringLiteral("Quellbay"));
        codeBox->setFocus();
    }
    return saved;
}

} // namespace qb::codedialog
