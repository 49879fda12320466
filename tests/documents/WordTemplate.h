/*
 * Builds the input files for the letter tests: a zip package with body, header and footer, and a
 * saved recordset that maps descriptions to paths. A test writes the template first and then lists
 * it under the same path. The assertions in here end only the helper that failed, not the calling
 * test, which goes on with whatever is on disk.
 */
#pragma once
// A letter template of WordprocessingML, written by the tests as a word processor saves one, and
// the template list "Word Documents.xml" of the settings folder.

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace qb::test {

// A template of WordprocessingML written the way a word processor saves one: the body and a
// header and footer, each with bookmarks, one of them around text of its own.
inline void writeWordTemplate(const QString& path, const QStringList& bodyBookmarks, const QString& contentType)
{
    using namespace Qt::StringLiterals;
    // Each paragraph holds the name as a label followed by an empty bookmark of that name, so a
    // filled value appears right behind its label, as in \"CustomerCode: C1\".
    QString body;
    for (const QString& name : bodyBookmarks)
        body += u"<w:p><w:r><w:t>"_s + name + u": </w:t></w:r><w:bookmarkStart w:id=\"1\" w:name=\""_s + name +
                u"\"/><w:bookmarkEnd w:id=\"1\"/></w:p>"_s;
    // The mc:Ignorable attribute mentions the prefix w inside a value. A filler that renamed or
    // dropped namespace prefixes would leave it pointing at an undeclared one.
    const auto part = [](const QString& root, const QString& inner) {
        return u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:"_s + root +
               u" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "_s
               u"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"w\">"_s +
               inner + u"</w:"_s + root + u">"_s;
    };
    // The header bookmark encloses text and the footer bookmark is empty, which covers both forms.
    // \"Unknown\" is there to be left alone.
    const QList<std::pair<const char*, QString>> entries{
        {"[Content_Types].xml",
         u"<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"_s
         u"<Override PartName=\"/word/document.xml\" ContentType=\"application/"_s +
             contentType + u"\"/></Types>"_s},
        {"_rels/.rels", u"<?xml version=\"1.0\"?><Relationships/>"_s},
        {"word/document.xml", part(u"document"_s, u"<w:body>"_s + body +
                                                      u"<w:p><w:bookmarkStart w:id=\"9\" w:name=\"Unknown\"/>"_s
                                                      u"<w:r><w:t>kept</w:t></w:r><w:bookmarkEnd w:id=\"9\"/></w:p>"_s
                                                      u"</w:body>"_s)},
        {"word/header1.xml", part(u"hdr"_s, u"<w:p><w:bookmarkStart w:id=\"2\" w:name=\"CompanyName\"/>"_s
                                            u"<w:r><w:t>Ltd</w:t></w:r><w:bookmarkEnd w:id=\"2\"/></w:p>"_s)},
        {"word/footer1.xml", part(u"ftr"_s, u"<w:p><w:bookmarkStart w:id=\"3\" w:name=\"ItemDescription\"/>"_s
                                            u"<w:bookmarkEnd w:id=\"3\"/></w:p>"_s)},
    };
    int error = 0;
    // Truncating discards an older archive at the same path, so no entry of a previous template
    // can survive in the new one.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, text] : entries) {
        const QByteArray bytes = text.toUtf8();
        // libzip does not copy the buffer and reads it only when the archive is closed, long after
        // the QByteArray of this pass is gone. The last argument of 1 hands the copy to libzip,
        // which releases it with free, so it must come from malloc.
        char* copy = static_cast<char*>(malloc(static_cast<std::size_t>(bytes.size())));
        memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(bytes.size()), 1);
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_OVERWRITE), 0);
    }
    // The archive is really written here, so a failure to write shows up at this call and not when
    // the entries are added.
    ASSERT_EQ(zip_close(archive), 0);
}

// "Word Documents.xml" listing the templates by description.
inline void listWordTemplates(const QList<std::pair<QString, QString>>& rows)
{
    // The recordset has no database behind it: its fields are declared first, then it is opened,
    // filled and saved as a file.
    db::Recordset rs;
    rs.appendField(QStringLiteral("Description"), db::DataType::VarWChar, 255);
    rs.appendField(QStringLiteral("Path"), db::DataType::VarWChar, 255);
    rs.open(db::CursorType::Static, db::LockType::Optimistic);
    for (const auto& [description, path] : rows) {
        rs.addNew();
        rs.setValue(QStringLiteral("Description"), Variant(description));
        rs.setValue(QStringLiteral("Path"), Variant(path));
        rs.update();
    }
    // The folder must exist before the save, as a fresh test environment may not have it yet.
    EnsureFolderExists(GetSettingsFolder());
    rs.save(GetSettingsFolder() + QStringLiteral("/Word Documents.xml"));
}

} // namespace qb::test
