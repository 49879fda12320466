#pragma once
// An empty Pastel Partner company folder of one version, made through the record manager from a
// catalogue of the data files and keys that the record classes use. Each record class that
// comes adds its files to the catalogue.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb::ledgerlink::test {

// One key segment: position from 1, length, key flags, extended key type.
struct KeySegment {
    std::uint16_t position = 1;
    std::uint16_t length = 1;
    std::uint16_t flags = 0;
    std::uint8_t type = 0;
};
// A key of one or more segments; the segmented flag is set between them.
using KeyDefinition = std::vector<KeySegment>;

// Key flags and types as the files use them.
inline constexpr std::uint16_t Duplicates = 0x0001;
inline constexpr std::uint16_t Modifiable = 0x0002;
inline constexpr std::uint16_t ExtendedType = 0x0100;
inline constexpr std::uint8_t StringType = 0;
inline constexpr std::uint8_t IntegerType = 1;

struct CatalogueFile {
    QString name;
    std::uint16_t recordLength = 0;
    std::vector<KeyDefinition> keys;
};

// The catalogue's files of a company version.
std::vector<CatalogueFile> CatalogueFor(int version);

// The create request of a file: its 16-byte layout block and one 16-byte entry per key segment.
std::vector<std::uint8_t> CreateRequest(std::uint16_t recordLength, const std::vector<KeyDefinition>& keys);
// Creates a data file (a path as the package gives it); the record manager's status.
std::int16_t CreateDataFile(const QString& path, std::uint16_t recordLength, const std::vector<KeyDefinition>& keys,
                            std::int8_t mode = -1);
// Creates a data file and fills it with the records in one transaction (benches' large files).
void WriteDataFile(const QString& path, std::uint16_t recordLength, const std::vector<KeyDefinition>& keys,
                   const std::vector<std::vector<std::uint8_t>>& records);

class CompanyFolder {
public:
    // Creates the folder and every catalogue file of the version, empty.
    CompanyFolder(const QString& folder, int version);
    const QString& path() const { return m_path; }
    // The file's path as the record classes form it: the folder, a backslash and the name.
    QString file(const QString& name) const;
    // Makes a catalogue file of the version empty again; the record manager's status.
    std::int16_t clear(const QString& name) const;

private:
    QString m_path;
    int m_version;
};

} // namespace qb::ledgerlink::test
