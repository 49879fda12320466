#include "platform/db/ShapeRecordset.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QStringView>

namespace qb::db {

using namespace Qt::StringLiterals;

namespace {

Error shapeSyntax(const QString& what)
{
    return dbError(err::AdoSyntax, u"Syntax error in the SHAPE command: "_s + what + u"."_s);
}

// A cursor over the SHAPE text; SQL between braces is taken whole, quotes and [names] included.
class ShapeReader {
public:
    explicit ShapeReader(const QString& text) : m_text(text) {}

    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }
    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_text.size();
    }
    bool peek(QChar c)
    {
        skipSpace();
        return m_pos < m_text.size() && m_text.at(m_pos) == c;
    }
    void expect(QChar c)
    {
        if (!peek(c))
            throw shapeSyntax(u"expected '"_s + c + u"'"_s);
        ++m_pos;
    }
    // A keyword or a name: letters, digits, '_' and '.', or a [bracketed] name.
    QString word()
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text.at(m_pos) == u'[') {
            const qsizetype close = m_text.indexOf(u']', m_pos + 1);
            if (close < 0)
                throw shapeSyntax(u"unclosed ["_s);
            QString name = m_text.mid(m_pos + 1, close - m_pos - 1);
            m_pos = close + 1;
            return name;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text.at(m_pos).isLetterOrNumber() || m_text.at(m_pos) == u'_'
                                         || m_text.at(m_pos) == u'.'))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }
    bool keyword(QStringView kw)
    {
        const qsizetype save = m_pos;
        const QString w = word();
        if (w.compare(kw, Qt::CaseInsensitive) == 0)
            return true;
        m_pos = save;
        return false;
    }
    void expectKeyword(QStringView kw)
    {
        if (!keyword(kw))
            throw shapeSyntax(u"expected "_s + kw.toString());
    }
    QString name()
    {
        QString w = word();
        if (w.isEmpty())
            throw shapeSyntax(u"expected a name"_s);
        return w;
    }
    // {...}: the statement inside, braces within quotes or [names] not counted.
    QString braced()
    {
        expect(u'{');
        const qsizetype start = m_pos;
        int depth = 1;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == u'\'' || c == u'"') {
                const qsizetype close = m_text.indexOf(c, m_pos + 1);
                if (close < 0)
                    throw shapeSyntax(u"unclosed quote"_s);
                m_pos = close + 1;
                continue;
            }
            if (c == u'[') {
                const qsizetype close = m_text.indexOf(u']', m_pos + 1);
                if (close < 0)
                    throw shapeSyntax(u"unclosed ["_s);
                m_pos = close + 1;
                continue;
            }
            if (c == u'{')
                ++depth;
            else if (c == u'}' && --depth == 0) {
                QString sql = m_text.mid(start, m_pos - start).trimmed();
                ++m_pos;
                if (sql.isEmpty())
                    throw shapeSyntax(u"empty statement"_s);
                return sql;
            }
            ++m_pos;
        }
        throw shapeSyntax(u"unclosed {"_s);
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

// Jet's comparison of a relation key: numbers by value, text without regard to case; Null
// relates to nothing.
bool sameKey(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull() || a.isEmpty() || b.isEmpty())
        return false;
    if (a.isNumberType() && b.isNumberType())
        return a.toDouble() == b.toDouble();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

} // namespace

bool isShapeCommand(const QString& text)
{
    ShapeReader reader(text);
    return reader.keyword(u"SHAPE");
}

ShapeCommand parseShapeCommand(const QString& text)
{
    ShapeReader r(text);
    ShapeCommand command;
    r.expectKeyword(u"SHAPE");
    command.parentSql = r.braced();
    if (r.keyword(u"AS"))
        command.parentAlias = r.name();
    if (r.keyword(u"APPEND")) {
        do {
            ShapeRelation rel;
            r.expect(u'(');
            rel.sql = r.braced();
            if (r.keyword(u"AS"))
                rel.alias = r.name();
            r.expectKeyword(u"RELATE");
            rel.parentField = r.name();
            r.expectKeyword(u"TO");
            rel.childField = r.name();
            r.expect(u')');
            if (r.keyword(u"AS"))
                rel.chapterName = r.name();
            if (rel.chapterName.isEmpty())
                rel.chapterName = rel.alias.isEmpty()
                    ? u"Chapter"_s + QString::number(command.relations.size() + 1) : rel.alias;
            command.relations.push_back(std::move(rel));
            if (!r.peek(u','))
                break;
            r.expect(u',');
        } while (true);
    }
    if (!r.atEnd())
        throw shapeSyntax(u"unexpected text after the command"_s);
    return command;
}

QStringList ShapeRecordset::chapterNames() const
{
    QStringList names;
    for (const Child& c : m_children)
        names << c.relation.chapterName;
    return names;
}

RecordsetPtr ShapeRecordset::chapter(const QString& name) const
{
    const Child* child = nullptr;
    for (const Child& c : m_children)
        if (c.relation.chapterName.compare(name, Qt::CaseInsensitive) == 0)
            child = &c;
    if (!child)
        throw itemNotFound(name);
    if (m_parent->eof() || m_parent->bof())
        throw noCurrentRecord();
    const Variant key = m_parent->value(child->relation.parentField);

    Recordset& all = *child->rows;
    auto rows = std::make_shared<Recordset>();
    for (int i = 0; i < all.fieldCount(); ++i) {
        Field& f = all.field(i);
        rows->appendField(f.name(), f.type(), 0, fieldattr::MayBeNull | fieldattr::IsNullable);
    }
    rows->open(CursorType::Static, LockType::Optimistic);
    if (all.recordCount() > 0) {
        for (all.moveFirst(); !all.eof(); all.moveNext()) {
            if (!sameKey(key, all.value(child->relation.childField)))
                continue;
            rows->addNew();
            for (int i = 0; i < all.fieldCount(); ++i)
                rows->field(i).setValue(all.field(i).value());
            rows->update();
        }
    }
    if (rows->recordCount() > 0)
        rows->moveFirst();
    return rows;
}

RecordsetPtr ShapeRecordset::firstChapter() const
{
    if (m_children.empty())
        return nullptr;
    return chapter(m_children.front().relation.chapterName);
}

ShapeRecordsetPtr ShapeRecordset::chapterShape(const QString& name) const
{
    auto shape = std::make_shared<ShapeRecordset>();
    shape->m_parent = chapter(name);
    for (const Child& c : m_children)
        if (c.relation.chapterName.compare(name, Qt::CaseInsensitive) == 0 && c.nested) {
            shape->m_command = c.nested->m_command;
            shape->m_children = c.nested->m_children;
        }
    return shape;
}

ShapeRecordsetPtr ShapeRecordset::firstChapterShape() const
{
    if (m_children.empty())
        return nullptr;
    return chapterShape(m_children.front().relation.chapterName);
}

ShapeRecordsetPtr openShapeRecordset(const ConnectionPtr& connection, const QString& shapeText,
                                     const std::function<QString(const QString&)>& rewrite)
{
    const auto statement = [&](const QString& sql) { return rewrite ? rewrite(sql) : sql; };
    auto shape = std::make_shared<ShapeRecordset>();
    shape->m_command = parseShapeCommand(shapeText);
    shape->m_parent =
        connection->openRecordset(statement(shape->m_command.parentSql), CursorType::Static, LockType::ReadOnly);
    for (const ShapeRelation& rel : shape->m_command.relations) {
        ShapeRecordset::Child child{rel,
                                    connection->openRecordset(statement(rel.sql), CursorType::Static, LockType::ReadOnly)};
        child.rows->field(rel.childField);    // an unknown relation field fails here, not later
        shape->m_children.push_back(std::move(child));
    }
    for (const ShapeRelation& rel : shape->m_command.relations)
        shape->m_parent->field(rel.parentField);
    return shape;
}

ShapeRecordsetPtr fabricateShapeRecordset(RecordsetPtr parent, RecordsetPtr child, const QString& chapterName,
                                          const QString& parentField, const QString& childField)
{
    auto shape = std::make_shared<ShapeRecordset>();
    ShapeRelation rel;
    rel.alias = chapterName;
    rel.chapterName = chapterName;
    rel.parentField = parentField;
    rel.childField = childField;
    child->field(childField);
    parent->field(parentField);
    shape->m_command.relations.push_back(rel);
    shape->m_parent = std::move(parent);
    shape->m_children.push_back(ShapeRecordset::Child{rel, std::move(child)});
    return shape;
}

ShapeRecordsetPtr fabricateShapeRecordset(RecordsetPtr parent, ShapeRecordsetPtr child, const QString& chapterName,
                                          const QString& parentField, const QString& childField)
{
    auto shape = fabricateShapeRecordset(std::move(parent), child->parentPtr(), chapterName, parentField, childField);
    shape->m_children.front().nested = std::move(child);
    return shape;
}

} // namespace qb::db
