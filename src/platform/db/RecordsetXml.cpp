#include "platform/db/RecordsetXml.h"

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QSet>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qb::db::xmlrowset {

namespace {

const QString kSchemaNs = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00C04FC29CE3");
const QString kTypeNs = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
const QString kRowsetNs = QStringLiteral("urn:schemas-microsoft-com:rowset");
const QString kRowNs = QStringLiteral("#RowsetSchema");

struct TypeForm {
    DataType type;
    const char* dtType;    // dt:type
    const char* dbType;    // rs:dbtype, or null
    bool fixed;            // rs:fixedlength
    bool isLong;           // rs:long
};

// How each type is declared in the schema; reading takes the first entry that fits.
constexpr TypeForm kForms[] = {
    {DataType::VarChar, "string", "str", false, false},
    {DataType::Char, "string", "str", true, false},
    {DataType::LongVarChar, "string", "str", false, true},
    {DataType::VarWChar, "string", nullptr, false, false},
    {DataType::WChar, "string", nullptr, true, false},
    {DataType::LongVarWChar, "string", nullptr, false, true},
    {DataType::SmallInt, "i2", nullptr, true, false},
    {DataType::Integer, "int", nullptr, true, false},
    {DataType::BigInt, "i8", nullptr, true, false},
    {DataType::TinyInt, "ui1", nullptr, true, false},
    {DataType::Single, "r4", nullptr, true, false},
    {DataType::Double, "float", nullptr, true, false},
    {DataType::Currency, "number", "currency", true, false},
    {DataType::Boolean, "boolean", nullptr, true, false},
    {DataType::Date, "dateTime", "variantdate", true, false},
    {DataType::DBTimeStamp, "dateTime", "timestamp", true, false},
    {DataType::DBDate, "date", nullptr, true, false},
    {DataType::DBTime, "time", nullptr, true, false},
    {DataType::VarBinary, "bin.hex", nullptr, false, false},
    {DataType::Binary, "bin.hex", nullptr, true, false},
    {DataType::LongVarBinary, "bin.hex", nullptr, false, true},
    {DataType::Variant, "string", "variant", false, false},
};

const TypeForm& formOf(DataType type)
{
    for (const TypeForm& f : kForms)
        if (f.type == type)
            return f;
    return kForms[3];   // anything else is kept as text
}

Error damaged()
{
    return dbError(err::AdoFail, QStringLiteral("Recordset cannot be created. Source XML is incomplete or invalid."));
}

// ADO names a field's attribute by the field's name when that is an XML name, otherwise by a
// made-up one, with the real name in rs:name.
bool isXmlName(const QString& name)
{
    if (name.isEmpty())
        return false;
    auto startChar = [](QChar c) { return c.isLetter() || c == u'_'; };
    if (!startChar(name[0]))
        return false;
    if (name.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.';
    });
}

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Attribute text in single quotes; line breaks and tabs as references so that they survive the
// reader's attribute normalisation.
void appendEscaped(QString& out, const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&': out += QLatin1String("&amp;"); break;
        case U'<': out += QLatin1String("&lt;"); break;
        case U'>': out += QLatin1String("&gt;"); break;
        case U'\'': out += QLatin1String("&apos;"); break;
        case U'"': out += QLatin1String("&quot;"); break;
        case U'\n': out += QLatin1String("&#xA;"); break;
        case U'\r': out += QLatin1String("&#xD;"); break;
        case U'\t': out += QLatin1String("&#x9;"); break;
        default:
            if (!isXmlChar(c))
                throw dbError(err::AdoFail,
                              QStringLiteral("A value holds a character that cannot be saved (U+%1).")
                                  .arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0')));
            out += QString::fromUcs4(&c, 1);
        }
    }
}

QString dateText(const DateTime& d, DataType type)
{
    const QDate date = d.date();
    const QTime time = d.time();
    if (type == DataType::DBDate)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    if (type == DataType::DBTime)
        return time.toString(QStringLiteral("HH:mm:ss"));
    return date.toString(QStringLiteral("yyyy-MM-dd")) + u'T' + time.toString(QStringLiteral("HH:mm:ss"));
}

QString valueText(const Variant& v, DataType type)
{
    switch (type) {
    case DataType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case DataType::Currency: return v.toCurrency().toString();
    case DataType::Date:
    case DataType::DBDate:
    case DataType::DBTime:
    case DataType::DBTimeStamp: return dateText(v.toDate(), type);
    case DataType::Double: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case DataType::Single:
        return QString::number(static_cast<double>(static_cast<float>(v.toDouble())), 'g', 9);
    case DataType::SmallInt:
    case DataType::Integer:
    case DataType::TinyInt:
    case DataType::BigInt: return QString::number(v.toInt64());
    default: break;
    }
    if (const QByteArray* b = v.get<QByteArray>())
        return QString::fromLatin1(b->toHex());
    if (const double* d = v.get<double>())
        return QString::number(*d, 'g', QLocale::FloatingPointShortest);
    if (const Currency* c = v.get<Currency>())
        return c->toString();
    if (const DateTime* d = v.get<DateTime>())
        return dateText(*d, DataType::DBTimeStamp);
    return v.toString();
}

std::optional<DateTime> parseIsoDate(const QString& text)
{
    QString s = text.trimmed();
    const qsizetype t = s.indexOf(u'T');
    QDate date;
    QTime time(0, 0);
    if (t < 0 && s.contains(u':')) {
        date = DateTime::epoch();
        time = QTime::fromString(s.left(8), Qt::ISODate);
    } else {
        date = QDate::fromString(t < 0 ? s : s.left(t), Qt::ISODate);
        if (t >= 0) {
            QString tp = s.mid(t + 1);
            // A fraction of a second or a zone designator is not kept.
            tp = tp.left(8);
            time = QTime::fromString(tp, Qt::ISODate);
        }
    }
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime::fromDate(date, time);
}

// Singles are written with nine digits, so the largest ones come back a little past FLT_MAX and
// must round to it as a float would, not fail.
Variant singleOf(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok)
        throw damaged();
    constexpr double kMax = std::numeric_limits<float>::max();
    // Halfway to the next power of two's float step: anything below rounds to FLT_MAX.
    constexpr double kRoundsToMax = kMax + 0x1p103;
    if (std::isfinite(d) && std::fabs(d) > kMax) {
        if (std::fabs(d) >= kRoundsToMax)
            throw damaged();
        return Variant(d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max());
    }
    return Variant(static_cast<float>(d));
}

Variant parseValue(const QString& text, DataType type)
{
    bool ok = true;
    Variant v;
    switch (type) {
    case DataType::Boolean: {
        const QString t = text.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == u"1" || t == u"-1")
            return Variant(true);
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == u"0")
            return Variant(false);
        ok = false;
        break;
    }
    case DataType::Currency: {
        const auto c = Currency::parseStored(text.trimmed());
        if (!c)
            throw damaged();
        return Variant(*c);
    }
    case DataType::Date:
    case DataType::DBDate:
    case DataType::DBTime:
    case DataType::DBTimeStamp: {
        const auto d = parseIsoDate(text);
        if (!d)
            throw damaged();
        return Variant(*d);
    }
    case DataType::Double: v = Variant(text.trimmed().toDouble(&ok)); break;
    case DataType::Single: return singleOf(text);
    case DataType::SmallInt: v = Variant(static_cast<std::int16_t>(text.trimmed().toShort(&ok))); break;
    case DataType::Integer: v = Variant(static_cast<std::int32_t>(text.trimmed().toInt(&ok))); break;
    case DataType::BigInt: v = Variant(static_cast<std::int64_t>(text.trimmed().toLongLong(&ok))); break;
    case DataType::TinyInt: v = Variant(static_cast<std::uint8_t>(text.trimmed().toUShort(&ok))); break;
    default:
        if (formOf(type).dtType == std::string_view("bin.hex")) {
            const QByteArray raw = text.trimmed().toLatin1();
            if (raw.size() % 2 != 0)
                throw damaged();
            return Variant(QByteArray::fromHex(raw));
        }
        return Variant(text);
    }
    if (!ok)
        throw damaged();
    return v;
}

DataType typeFromSchema(const QString& dtType, const QString& dbType, bool fixed, bool isLong)
{
    const QString t = dtType.toLower();
    const QString db = dbType.toLower();
    if (t.isEmpty() || t == u"string") {
        if (db == u"variant")
            return DataType::Variant;
        const bool ansi = db == u"str";
        if (isLong)
            return ansi ? DataType::LongVarChar : DataType::LongVarWChar;
        if (fixed)
            return ansi ? DataType::Char : DataType::WChar;
        return ansi ? DataType::VarChar : DataType::VarWChar;
    }
    if (t == u"i2" || t == u"i1")
        return DataType::SmallInt;
    if (t == u"int" || t == u"i4" || t == u"ui2")
        return DataType::Integer;
    if (t == u"i8" || t == u"ui4" || t == u"ui8")
        return DataType::BigInt;
    if (t == u"ui1")
        return DataType::TinyInt;
    if (t == u"r4")
        return DataType::Single;
    if (t == u"float" || t == u"r8")
        return DataType::Double;
    if (t == u"number")
        return db == u"currency" ? DataType::Currency : DataType::Double;
    if (t == u"boolean")
        return DataType::Boolean;
    if (t == u"datetime" || t == u"datetime.tz")
        return db == u"variantdate" ? DataType::Date : DataType::DBTimeStamp;
    if (t == u"date")
        return DataType::DBDate;
    if (t == u"time" || t == u"time.tz")
        return DataType::DBTime;
    if (t == u"bin.hex" || t == u"bin.base64")
        return isLong ? DataType::LongVarBinary : (fixed ? DataType::Binary : DataType::VarBinary);
    return DataType::VarWChar;
}

// Each field's attribute: its own name where that is an XML name no earlier field took, otherwise
// a made-up one that no field uses (a field named "c1" beside one named "Unit Price").
QStringList attributeNames(const std::vector<FieldDef>& fields)
{
    QSet<QString> taken;
    for (const FieldDef& f : fields)
        if (isXmlName(f.name))
            taken.insert(f.name);
    QSet<QString> used;
    QStringList names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QString name = fields[i].name;
        if (!isXmlName(name) || used.contains(name)) {
            name = QStringLiteral("c%1").arg(i);
            for (int n = 1; taken.contains(name) || used.contains(name); ++n)
                name = QStringLiteral("c%1_%2").arg(i).arg(n);
        }
        used.insert(name);
        names.append(name);
    }
    return names;
}

// Fields with no attributes given take Null too, so the schema says so.
bool maybeNull(std::int32_t attributes)
{
    return attributes <= 0 || (attributes & (fieldattr::MayBeNull | fieldattr::IsNullable)) != 0;
}

} // namespace

QByteArray toXml(const Rowset& rowset)
{
    QString out;
    out += QLatin1String("<xml xmlns:s='") + kSchemaNs + QLatin1String("'\n\txmlns:dt='") + kTypeNs +
           QLatin1String("'\n\txmlns:rs='") + kRowsetNs + QLatin1String("'\n\txmlns:z='") + kRowNs +
           QLatin1String("'>\n<s:Schema id='RowsetSchema'>\n"
                         "\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\n");
    const QStringList attrNames = attributeNames(rowset.fields);
    for (std::size_t i = 0; i < rowset.fields.size(); ++i) {
        const FieldDef& f = rowset.fields[i];
        const TypeForm& form = formOf(f.type);
        const QString& attrName = attrNames[static_cast<qsizetype>(i)];
        out += QLatin1String("\t\t<s:AttributeType name='");
        appendEscaped(out, attrName);
        out += QLatin1Char('\'');
        if (attrName != f.name) {
            out += QLatin1String(" rs:name='");
            appendEscaped(out, f.name);
            out += QLatin1Char('\'');
        }
        out += QStringLiteral(" rs:number='%1' rs:write='true'>\n\t\t\t<s:datatype dt:type='%2'")
                   .arg(i + 1)
                   .arg(QLatin1String(form.dtType));
        if (form.dbType)
            out += QStringLiteral(" rs:dbtype='%1'").arg(QLatin1String(form.dbType));
        if (f.definedSize > 0)
            out += QStringLiteral(" dt:maxLength='%1'").arg(f.definedSize);
        if (form.fixed)
            out += QLatin1String(" rs:fixedlength='true'");
        if (form.isLong)
            out += QLatin1String(" rs:long='true'");
        out += maybeNull(f.attributes) ? QLatin1String(" rs:maybenull='true'") : QLatin1String(" rs:maybenull='false'");
        out += QLatin1String("/>\n\t\t</s:AttributeType>\n");
    }
    out += QLatin1String("\t\t<s:extends type='rs:rowbase'/>\n\t</s:ElementType>\n</s:Schema>\n<rs:data>\n");
    for (const QList<Variant>& row : rowset.rows) {
        out += QLatin1String("\t<z:row");
        for (std::size_t i = 0; i < rowset.fields.size(); ++i) {
            const Variant& v = row.value(static_cast<qsizetype>(i));
            if (v.isNull() || v.isEmpty())
                continue;   // a Null field has no attribute
            out += QLatin1Char(' ') + attrNames[static_cast<qsizetype>(i)] + QLatin1String("='");
            appendEscaped(out, valueText(v, rowset.fields[i].type));
            out += QLatin1Char('\'');
        }
        out += QLatin1String("/>\n");
    }
    out += QLatin1String("</rs:data>\n</xml>\n");
    return out.toUtf8();
}

void write(const QString& path, const Rowset& rowset)
{
    const QByteArray xml = toXml(rowset);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        throw dbError(err::AdoFail, QStringLiteral("The file '%1' could not be written.").arg(path));
}

Rowset fromXml(const QByteArray& xml)
{
    Rowset rowset;
    QStringList attrNames;
    std::vector<int> numbers;
    QXmlStreamReader r(xml);
    bool sawSchema = false;
    bool sawRoot = false;
    bool sawRow = false;
    int skipDepth = 0;   // inside rs:delete or rs:original: rows that are not the set's
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (skipDepth > 0 && r.namespaceUri() == kRowsetNs &&
                (r.name() == u"delete" || r.name() == u"original"))
                --skipDepth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto ns = r.namespaceUri();
        const auto name = r.name();
        if (!sawRoot) {
            sawRoot = true;
            continue;
        }
        if (ns == kSchemaNs && name == u"Schema") {
            sawSchema = true;
        } else if (ns == kSchemaNs && name == u"AttributeType") {
            const QXmlStreamAttributes a = r.attributes();
            FieldDef f;
            const QString attrName = a.value(QString(), QStringLiteral("name")).toString();
            // Fields declared after a row would leave that row short; one attribute declared twice
            // would give two fields one value.
            if (sawRow || attrName.isEmpty() || attrNames.contains(attrName))
                throw damaged();
            f.name = a.hasAttribute(kRowsetNs, QStringLiteral("name")) ? a.value(kRowsetNs, QStringLiteral("name")).toString()
                                                                       : attrName;
            bool ok = false;
            const int number = a.value(kRowsetNs, QStringLiteral("number")).toInt(&ok);
            // The type may sit on the attribute itself or on its s:datatype child.
            QXmlStreamAttributes typeAttrs = a;
            while (!r.atEnd()) {
                const auto t = r.readNext();
                if (t == QXmlStreamReader::StartElement && r.namespaceUri() == kSchemaNs && r.name() == u"datatype")
                    typeAttrs = r.attributes();
                else if (t == QXmlStreamReader::EndElement && r.namespaceUri() == kSchemaNs &&
                         r.name() == u"AttributeType")
                    break;
            }
            auto truth = [&](const QString& nsUri, const char* attr) {
                const auto v = typeAttrs.value(nsUri, QLatin1String(attr));
                return v == u"true" || v == u"1";
            };
            const bool fixed = truth(kRowsetNs, "fixedlength");
            const bool isLong = truth(kRowsetNs, "long");
            f.type = typeFromSchema(typeAttrs.value(kTypeNs, QStringLiteral("type")).toString(),
                                    typeAttrs.value(kRowsetNs, QStringLiteral("dbtype")).toString(), fixed, isLong);
            f.definedSize = typeAttrs.value(kTypeNs, QStringLiteral("maxLength")).toInt();
            if (isLong && f.definedSize == 0)
                f.definedSize = std::numeric_limits<std::int32_t>::max();
            const auto mayBeNull = typeAttrs.value(kRowsetNs, QStringLiteral("maybenull"));
            f.attributes = fieldattr::Updatable;
            if (mayBeNull != u"false")
                f.attributes |= fieldattr::MayBeNull | fieldattr::IsNullable;
            if (fixed)
                f.attributes |= fieldattr::Fixed;
            if (isLong)
                f.attributes |= fieldattr::Long;
            rowset.fields.push_back(f);
            attrNames.append(attrName);
            numbers.push_back(ok ? number : static_cast<int>(numbers.size()) + 1);
        } else if (ns == kRowsetNs && (name == u"delete" || name == u"original")) {
            ++skipDepth;
        } else if (ns == kRowNs && name == u"row") {
            sawRow = true;
            if (skipDepth > 0)
                continue;
            if (!sawSchema)
                throw damaged();
            QList<Variant> values;
            values.reserve(static_cast<qsizetype>(rowset.fields.size()));
            const QXmlStreamAttributes a = r.attributes();
            for (std::size_t i = 0; i < rowset.fields.size(); ++i) {
                const auto attr = std::find_if(a.begin(), a.end(), [&](const QXmlStreamAttribute& x) {
                    return x.namespaceUri().isEmpty() && x.name() == attrNames[static_cast<qsizetype>(i)];
                });
                values.append(attr == a.end() ? Variant::null()
                                              : parseValue(attr->value().toString(), rowset.fields[i].type));
            }
            rowset.rows.push_back(std::move(values));
        }
    }
    if (r.hasError() || !sawSchema)
        throw damaged();
    for (const QList<Variant>& row : rowset.rows)
        if (row.size() != static_cast<qsizetype>(rowset.fields.size()))
            throw damaged();

    // Fields stand in the order of their numbers.
    std::vector<std::size_t> order(rowset.fields.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
    if (!std::is_sorted(numbers.begin(), numbers.end())) {
        Rowset sorted;
        for (std::size_t i : order)
            sorted.fields.push_back(rowset.fields[i]);
        for (const QList<Variant>& row : rowset.rows) {
            QList<Variant> values;
            for (std::size_t i : order)
                values.append(row[static_cast<qsizetype>(i)]);
            sorted.rows.push_back(std::move(values));
        }
        return sorted;
    }
    return rowset;
}

Rowset read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw fileNotFound(path);
    if (!file.open(QIODevice::ReadOnly))
        throw dbError(err::AdoFail, QStringLiteral("The file '%1' could not be read.").arg(path));
    return fromXml(file.readAll());
}

} // namespace qb::db::xmlrowset
