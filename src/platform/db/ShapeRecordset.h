#pragma once
// Hierarchical recordsets of the data-shaping provider, for the one form the system writes:
//   SHAPE {parent SQL} [AS name] [APPEND ({child SQL} [AS name] RELATE parentField TO childField) [AS chapter]]
// with any number of comma-separated APPEND clauses. The parent rows are the parent statement's
// result; each parent row has one chapter per APPEND clause: the child rows whose childField equals
// the row's parentField, in the child statement's order. A fabricated set may nest a level more:
// its child level is itself a shape, whose rows have chapters of their own.

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace qb::db {

class Connection;

struct ShapeRelation {
    QString sql;            // the child statement, as written between its braces
    QString alias;          // the name after the child's closing brace
    QString parentField;
    QString childField;
    QString chapterName;    // the APPEND clause's own AS name, else the child alias
};

struct ShapeCommand {
    QString parentSql;
    QString parentAlias;
    std::vector<ShapeRelation> relations;
};

// True when the text starts with the SHAPE keyword.
bool isShapeCommand(const QString& text);
// Splits a SHAPE text; a malformed one raises 0x80040E14 (a syntax error).
ShapeCommand parseShapeCommand(const QString& text);

class ShapeRecordset {
public:
    // The parent rows (a static snapshot, so that the report can walk it more than once).
    Recordset& parent() { return *m_parent; }
    RecordsetPtr parentPtr() const { return m_parent; }
    const QString& parentAlias() const { return m_command.parentAlias; }
    const ShapeCommand& command() const { return m_command; }
    QStringList chapterNames() const;
    // The chapter of the parent's current row: a new in-memory, read-only set positioned on its
    // first row. An unknown name raises 3265; no current parent row raises 3021.
    RecordsetPtr chapter(const QString& name) const;
    // The first chapter, or nullptr when the command has no APPEND clause.
    RecordsetPtr firstChapter() const;
    // The chapter as a shape of its own: its rows those of chapter(name), its chapters those of the
    // nested level (none when the child level is flat).
    std::shared_ptr<ShapeRecordset> chapterShape(const QString& name) const;
    std::shared_ptr<ShapeRecordset> firstChapterShape() const;
    // True when the first chapter's rows have chapters of their own.
    bool nested() const { return !m_children.empty() && m_children.front().nested; }

private:
    friend std::shared_ptr<ShapeRecordset> openShapeRecordset(const std::shared_ptr<Connection>&, const QString&,
                                                              const std::function<QString(const QString&)>&);
    friend std::shared_ptr<ShapeRecordset> fabricateShapeRecordset(RecordsetPtr, RecordsetPtr, const QString&,
                                                                   const QString&, const QString&);
    friend std::shared_ptr<ShapeRecordset> fabricateShapeRecordset(RecordsetPtr, std::shared_ptr<ShapeRecordset>,
                                                                   const QString&, const QString&, const QString&);
    struct Child {
        ShapeRelation relation;
        RecordsetPtr rows;   // every child row, static
        std::shared_ptr<ShapeRecordset> nested;   // the child level's own chapters, when it has them
    };
    ShapeCommand m_command;
    RecordsetPtr m_parent;
    std::vector<Child> m_children;
};

using ShapeRecordsetPtr = std::shared_ptr<ShapeRecordset>;

// Runs the parent and every child statement on the connection (in its Jet dialect), each first
// through rewrite when one is given (the SQL Server mode's rewrites of the data access).
ShapeRecordsetPtr openShapeRecordset(const std::shared_ptr<Connection>& connection, const QString& shapeText,
                                     const std::function<QString(const QString&)>& rewrite = {});

// A fabricated set: parent and child rows built in memory by the caller (filled before or after),
// related by parentField to childField as the chapter of that name.
ShapeRecordsetPtr fabricateShapeRecordset(RecordsetPtr parent, RecordsetPtr child, const QString& chapterName,
                                          const QString& parentField, const QString& childField);
// The same with a child level that is a shape itself (a third level): the child rows are its
// parent rows, and each keeps its chapters.
ShapeRecordsetPtr fabricateShapeRecordset(RecordsetPtr parent, ShapeRecordsetPtr child, const QString& chapterName,
                                          const QString& parentField, const QString& childField);

} // namespace qb::db
