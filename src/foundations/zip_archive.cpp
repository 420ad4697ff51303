#include "foundations/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace dorvant {
namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFreer>;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads one entry whole. The entry's declared size is not trusted for the allocation: a damaged archive may claim
// any size, and libzip checks the checksum only once the data has been read to its end.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index)
{
    const FilePtr file(zip_fopen_index(archive, index, 0));
    if (!file) {
        return std::nullopt;
    }
    std::string data;
    char buffer[16384];
    for (;;) {
        const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return data;
        }
        data.append(buffer, static_cast<std::size_t>(count));
    }
}

// Adds one entry to an archive being written; the archive refers to the entry's bytes until it is closed.
bool AddEntry(zip_t* archive, const TZipArchive::TEntry& entry)
{
    if (!entry.name.empty() && entry.name.back() == '/') {
        return zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    }
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    if (source == nullptr) {
        return false;
    }
    if (zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// The whole content of a source that an archive has been written into.
std::optional<std::string> SourceBytes(zip_source_t* source)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || zip_source_open(source) < 0) {
        return std::nullopt;
    }
    std::string data(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t count = zip_source_read(source, data.data(), data.size());
    zip_source_close(source);
    if (count < 0 || static_cast<zip_uint64_t>(count) != stat.size) {
        return std::nullopt;
    }
    return data;
}

}  // namespace

bool SamePartName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::optional<TZipArchive> TZipArchive::Read(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    SourcePtr source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
    zip_error_fini(&error);
    if (!source) {
        return std::nullopt;
    }
    zip_error_init(&error);
    const ArchivePtr archive(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        return std::nullopt;
    }
    source.release();  // the archive owns it now

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0) {
        return std::nullopt;
    }
    std::vector<TEntry> entries;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (name == nullptr) {
            return std::nullopt;
        }
        std::optional<std::string> data = ReadEntry(archive.get(), index);
        if (!data) {
            return std::nullopt;
        }
        entries.push_back(TEntry{name, std::move(*data)});
    }
    return TZipArchive(std::move(entries));
}

std::optional<std::string> TZipArchive::Write() const
{
    zip_error_t error;
    zip_error_init(&error);
    const SourcePtr source(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!source) {
        return std::nullopt;
    }
    zip_error_init(&error);
    ArchivePtr archive(zip_open_from_source(source.get(), ZIP_TRUNCATE, &error));
    zip_error_fini(&error);
    if (!archive) {
        return std::nullopt;
    }
    // The archive took over the source's first reference; this one keeps it alive to read the bytes back.
    zip_source_keep(source.get());
    for (const TEntry& entry : entries_) {
        if (!AddEntry(archive.get(), entry)) {
            return std::nullopt;
        }
    }
    if (zip_close(archive.get()) < 0) {
        return std::nullopt;
    }
    archive.release();  // closed and freed
    return SourceBytes(source.get());
}

const TZipArchive::TEntry* TZipArchive::Find(std::string_view name) const
{
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [name](const TEntry& entry) { return SamePartName(entry.name, name); });
    return it == entries_.end() ? nullptr : &*it;
}

TZipArchive::TEntry* TZipArchive::Find(std::string_view name)
{
    return const_cast<TEntry*>(std::as_const(*this).Find(name));
}

}  // namespace dorvant
