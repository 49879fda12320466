/*
 * Reads report layouts from JSON and finds their sections, objects and subreports by name or
 * position. fromFile passes the bytes to fromJson, which checks the root and lets readLayout build
 * the sections, their objects and, by recursion, the nested subreports. Unknown kinds, missing
 * names and unknown summaries stop the load with an error that names the source, while other
 * absent values fall back to defaults. The section() and object() lookups throw when nothing
 * matches; the find functions return null instead, and missingNames uses them to collect what a
 * layout lacks.
 */
#include "platform/report/Layout.h"

#include "platform/types/Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <mutex>

namespace qb::report {

using namespace Qt::StringLiterals;

namespace {

Error notFound(const QString& name)
{
    return Error(err::AdoItemNotFound, u"Item cannot be found in the collection corresponding to the requested name or ordinal."_s,
                 name);
}

Error badLayout(const QString& source, const QString& what)
{
    return Error(err::AdoFail, u"The report layout "_s + source + u" cannot be read: "_s + what, source);
}

// Searches in order, so the first of several equal names wins. The pointer leads into the vector
// and goes stale once the vector grows or is moved from.
template <typename T>
T* findByName(std::vector<T>& items, const QString& name)
{
    for (T& item : items)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

SectionKind sectionKindOf(const QString& text, const QString& source)
{
    static const std::map<QString, SectionKind> kinds = {
        {u"reportheader"_s, SectionKind::ReportHeader}, {u"pageheader"_s, SectionKind::PageHeader},
        {u"groupheader"_s, SectionKind::GroupHeader},   {u"detail"_s, SectionKind::Detail},
        {u"groupfooter"_s, SectionKind::GroupFooter},   {u"pagefooter"_s, SectionKind::PageFooter},
        {u"reportfooter"_s, SectionKind::ReportFooter}};
    // The keys are lower case, so "PageHeader" in a layout matches "pageheader".
    const auto it = kinds.find(text.toLower());
    if (it == kinds.end())
        throw badLayout(source, u"unknown section kind \""_s + text + u"\""_s);
    return it->second;
}

ObjectKind objectKindOf(const QString& text, const QString& source)
{
    // Some kinds have two spellings: "textbox" reads as a field, "image" as a picture and "shape"
    // as a box.
    static const std::map<QString, ObjectKind> kinds = {
        {u"label"_s, ObjectKind::Label},     {u"text"_s, ObjectKind::Text},   {u"field"_s, ObjectKind::Field},
        {u"textbox"_s, ObjectKind::Field},   {u"picture"_s, ObjectKind::Picture}, {u"image"_s, ObjectKind::Picture},
        {u"line"_s, ObjectKind::Line},       {u"box"_s, ObjectKind::Box},     {u"shape"_s, ObjectKind::Box},
        {u"subreport"_s, ObjectKind::Subreport}};
    const auto it = kinds.find(text.toLower());
    if (it == kinds.end())
        throw badLayout(source, u"unknown object kind \""_s + text + u"\""_s);
    return it->second;
}

// Unlike an unknown kind, an unknown or missing alignment does not stop the load; it becomes left.
HAlign alignOf(const QString& text)
{
    const QString t = text.toLower();
    if (t == u"right"_s)
        return HAlign::Right;
    if (t == u"center"_s || t == u"centre"_s)
        return HAlign::Center;
    return HAlign::Left;
}

ReportObject readObject(const QJsonObject& o, const QString& source)
{
    ReportObject obj;
    // A missing kind means a label, but a kind that is present must be in the table.
    obj.kind = objectKindOf(o.value(u"kind"_s).toString(u"label"_s), source);
    obj.name = o.value(u"name"_s).toString();
    obj.left = o.value(u"left"_s).toInt();
    obj.top = o.value(u"top"_s).toInt();
    obj.width = o.value(u"width"_s).toInt();
    obj.height = o.value(u"height"_s).toInt();
    obj.text = o.value(u"text"_s).toString();
    obj.dataField = o.value(u"dataField"_s).toString();
    obj.format = o.value(u"format"_s).toString();
    // Lower-cased here because the check below compares exactly: "Sum" passes as "sum", while
    // "avg" is refused.
    obj.summary = o.value(u"summary"_s).toString().toLower();
    obj.align = alignOf(o.value(u"align"_s).toString());
    obj.visible = o.value(u"visible"_s).toBool(true);
    obj.canGrow = o.value(u"canGrow"_s).toBool(false);
    obj.lineWidth = o.value(u"lineWidth"_s).toInt(15);
    obj.subreport = o.value(u"subreport"_s).toString();
    const QJsonObject f = o.value(u"font"_s).toObject();
    // An absent family or size keeps the value a new ReportObject starts with.
    obj.font.family = f.value(u"family"_s).toString(obj.font.family);
    obj.font.size = f.value(u"size"_s).toDouble(obj.font.size);
    obj.font.bold = f.value(u"bold"_s).toBool(false);
    obj.font.italic = f.value(u"italic"_s).toBool(false);
    obj.font.underline = f.value(u"underline"_s).toBool(false);
    // Lookups go by name, so an object without one is refused at load time.
    if (obj.name.isEmpty())
        throw badLayout(source, u"an object has no name"_s);
    if (!obj.summary.isEmpty() && obj.summary != u"sum"_s && obj.summary != u"count"_s)
        throw badLayout(source, u"the object "_s + obj.name + u" asks for the summary "_s + obj.summary);
    return obj;
}

Layout readLayout(const QJsonObject& root, const QString& source)
{
    Layout layout;
    layout.name = root.value(u"name"_s).toString();
    const QJsonObject page = root.value(u"page"_s).toObject();
    layout.pageWidth = page.value(u"width"_s).toInt(layout.pageWidth);
    layout.pageHeight = page.value(u"height"_s).toInt(layout.pageHeight);
    const QJsonArray margins = page.value(u"margins"_s).toArray();
    // The order is left, top, right, bottom. With any other number of entries the whole list is
    // ignored and the layout's own defaults stay; among four, an entry that is not a number
    // becomes 0.
    if (margins.size() == 4) {
        layout.marginLeft = margins.at(0).toInt();
        layout.marginTop = margins.at(1).toInt();
        layout.marginRight = margins.at(2).toInt();
        layout.marginBottom = margins.at(3).toInt();
    }
    layout.landscape = page.value(u"orientation"_s).toString().compare(u"landscape"_s, Qt::CaseInsensitive) == 0;
    // Sections keep the order of the JSON array, and section(int) counts along it from 1. The same
    // holds for the objects within a section.
    for (const QJsonValue& sv : root.value(u"sections"_s).toArray()) {
        const QJsonObject s = sv.toObject();
        Section section;
        section.kind = sectionKindOf(s.value(u"kind"_s).toString(u"detail"_s), source);
        section.name = s.value(u"name"_s).toString();
        section.height = s.value(u"height"_s).toInt();
        section.visible = s.value(u"visible"_s).toBool(true);
        section.canGrow = s.value(u"canGrow"_s).toBool(false);
        section.groupField = s.value(u"groupField"_s).toString();
        section.newPageBefore = s.value(u"newPageBefore"_s).toBool(false);
        for (const QJsonValue& ov : s.value(u"objects"_s).toArray())
            section.objects.push_back(readObject(ov.toObject(), source));
        if (section.name.isEmpty())
            throw badLayout(source, u"a section has no name"_s);
        layout.sections.push_back(std::move(section));
    }
    const QJsonObject subs = root.value(u"subreports"_s).toObject();
    for (auto it = subs.begin(); it != subs.end(); ++it) {
        // A subreport has the same form as a root layout, so it may hold subreports of its own.
        // Errors inside it name the outer source.
        Layout sub = readLayout(it.value().toObject(), source);
        // A subreport without a name of its own takes its key as written, while the map key is
        // lower-cased to suit findSubreport.
        if (sub.name.isEmpty())
            sub.name = it.key();
        layout.subreports.emplace(it.key().toLower(), std::move(sub));
    }
    return layout;
}

} // namespace

ReportObject& Section::object(const QString& objectName)
{
    if (ReportObject* o = findObject(objectName))
        return *o;
    throw notFound(objectName);
}

ReportObject& Section::object(int index)
{
    // Positions count from 1: with three objects, 1 to 3 are valid and map to elements 0 to 2,
    // while 0 and 4 throw.
    if (index < 1 || index > static_cast<int>(objects.size()))
        throw notFound(QString::number(index));
    return objects[static_cast<std::size_t>(index - 1)];
}

ReportObject* Section::findObject(const QString& objectName) { return findByName(objects, objectName); }

const ReportObject* Section::findObject(const QString& objectName) const
{
    // The non-const search only reads, so casting const away changes nothing, and the result is
    // const again on return. Keep it that way if findObject is changed.
    return const_cast<Section*>(this)->findObject(objectName);
}

Section& Layout::section(const QString& sectionName)
{
    if (Section* s = findSection(sectionName))
        return *s;
    throw notFound(sectionName);
}

Section& Layout::section(int index)
{
    if (index < 1 || index > static_cast<int>(sections.size()))
        throw notFound(QString::number(index));
    return sections[static_cast<std::size_t>(index - 1)];
}

Section* Layout::findSection(const QString& sectionName) { return findByName(sections, sectionName); }

const Section* Layout::findSection(const QString& sectionName) const
{
    return const_cast<Layout*>(this)->findSection(sectionName);
}

// Goes through the sections in layout order, so when two sections hold an object of the same name,
// the one in the earlier section is returned.
ReportObject* Layout::findObject(const QString& objectName)
{
    for (Section& s : sections)
        if (ReportObject* o = s.findObject(objectName))
            return o;
    return nullptr;
}

const Layout* Layout::findSubreport(const QString& subName) const
{
    // The keys were lower-cased on reading, so the name must be too.
    const auto it = subreports.find(subName.toLower());
    return it == subreports.end() ? nullptr : &it->second;
}

// Returns the names that do not resolve, spelled as they were given, sections before objects; an
// empty list means that all were found. A name may start with a subreport and a colon, and an
// object name may also give its section before a dot. "Lines:Detail.Total" thus looks in subreport
// "Lines", section "Detail", for the object "Total".
QStringList Layout::missingNames(const QStringList& sectionNames, const QStringList& objectNames) const
{
    QStringList missing;
    // Picks the layout to search and strips the prefix from name in place, which is why the loops
    // pass a copy and report full. It is null when the subreport does not exist. Only the first
    // colon splits, so a prefix reaches one level down.
    const auto layoutOf = [this](QString& name) -> const Layout* {
        const qsizetype colon = name.indexOf(u':');
        if (colon < 0)
            return this;
        const Layout* sub = findSubreport(name.left(colon));
        name = name.mid(colon + 1);
        return sub;
    };
    for (const QString& full : sectionNames) {
        QString name = full;
        const Layout* layout = layoutOf(name);
        if (!layout || !layout->findSection(name))
            missing << full;
    }
    for (const QString& full : objectNames) {
        QString name = full;
        const Layout* layout = layoutOf(name);
        bool found = false;
        if (layout) {
            // With a dot the object must be in that very section; without one, any section of the
            // layout will do.
            const qsizetype dot = name.indexOf(u'.');
            if (dot >= 0) {
                const Section* s = layout->findSection(name.left(dot));
                found = s && s->findObject(name.mid(dot + 1));
            } else {
                found = const_cast<Layout*>(layout)->findObject(name) != nullptr;
            }
        }
        if (!found)
            missing << full;
    }
    return missing;
}

// The margins are taken off as stored, whatever the orientation: an oriented width of 12000 with
// side margins of 1000 and 500 leaves 10500.
int Layout::contentWidth() const { return pageWidthOriented() - marginLeft - marginRight; }

Layout Layout::fromFile(const QString& path)
{
    // A layout built into the program never changes while it runs: it is read once and copied
    // for every document, which a run over many documents would otherwise spend its time on.
    const bool builtIn = path.startsWith(QLatin1String(":/"));
    // Shared by all callers, so each access to the map holds the guard.
    static std::mutex guard;
    static std::map<QString, Layout> builtInLayouts;
    if (builtIn) {
        const std::lock_guard<std::mutex> lock(guard);
        const auto kept = builtInLayouts.find(path);
        // Hands out a copy made under the lock, so a caller may change its layout, such as its
        // orientation, without touching the kept one.
        if (kept != builtInLayouts.end())
            return kept->second;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw badLayout(path, file.errorString());
    // Read and parsed without the lock, so two threads may both parse the same path at first;
    // emplace then keeps the earlier entry. A layout that fails throws here and is not kept, so
    // the next call tries again.
    Layout layout = fromJson(file.readAll(), path);
    if (builtIn) {
        const std::lock_guard<std::mutex> lock(guard);
        builtInLayouts.emplace(path, layout);
    }
    return layout;
}

// The source is used only in error texts. The root must be a JSON object; an array is refused even
// when it parses.
Layout Layout::fromJson(const QByteArray& json, const QString& source)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull() || !doc.isObject())
        throw badLayout(source, error.errorString());
    return readLayout(doc.object(), source);
}

} // namespace qb::report
