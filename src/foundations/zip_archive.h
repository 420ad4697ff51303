#pragma once
// A zip archive held whole in memory: the container of the report's .dotx/.docx packages. Entries keep their
// order (a package lists its content types first) and their bytes exactly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvant {

class TZipArchive {
public:
    struct TEntry {
        std::string name;  // path inside the archive, '/'-separated; a name ending in '/' is a folder
        std::string data;  // the uncompressed bytes
    };

    TZipArchive() = default;
    explicit TZipArchive(std::vector<TEntry> entries) : entries_(std::move(entries)) {}

    // Reads an archive from its bytes; empty when they are no zip archive or an entry cannot be
    // decompressed (a wrong checksum included).
    static std::optional<TZipArchive> Read(std::string_view bytes);

    // The archive's bytes, entries compressed, in their order; empty when the archive cannot be built.
    std::optional<std::string> Write() const;

    const std::vector<TEntry>& Entries() const { return entries_; }
    // The entry of that name (as `SamePartName` compares); nullptr when there is none.
    const TEntry* Find(std::string_view name) const;
    TEntry* Find(std::string_view name);

private:
    std::vector<TEntry> entries_;
};

// Package part names are compared without regard to ASCII case.
bool SamePartName(std::string_view a, std::string_view b);

}  // namespace dorvant
