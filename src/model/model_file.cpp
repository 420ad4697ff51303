#include "model/model_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvant {

namespace {

std::string PathText(const std::filesystem::path& path)
{
    return "«" + path.string() + "»";
}

[[noreturn]] void FailWrite(const std::filesystem::path& path, const std::string& reason)
{
    throw TModelFileError(0, "Не удалось записать файл модели " + PathText(path) + ": " + reason + ".");
}

std::string ErrnoText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// Writes the whole text to a descriptor, retrying short writes; false with errno set on failure.
bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string ModelFileText(const TModelRecords& records)
{
    std::ostringstream out;
    WriteMainCntrlsState(records.main, out);
    WriteSteelSectionCntrlsState(records.steel_section, out);
    WriteConcreteCntrlsState(records.concrete, out);
    WriteRebarCntrlsState(records.rebar, out);
    WriteStudCntrlsState(records.studs, out);
    WriteSteelCntrlsState(records.steel, out);
    return out.str();
}

TModelRecords ReadModelFile(std::istream& in)
{
    TModelTextReader reader(in);
    TModelRecords records;
    ReadMainCntrlsState(records.main, reader);
    ReadSteelSectionCntrlsState(records.steel_section, reader);
    ReadConcreteCntrlsState(records.concrete, reader, records.main.code);
    ReadRebarCntrlsState(records.rebar, reader);
    ReadStudCntrlsState(records.studs, reader);
    ReadSteelCntrlsState(records.steel, reader);
    return records;
}

TModelRecords ReadModelFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw TModelFileError(0, "Не удалось открыть файл модели " + PathText(path) + ".");
    }
    return ReadModelFile(in);
}

void WriteModelFile(const std::filesystem::path& path, const TModelRecords& records)
{
    const std::string text = ModelFileText(records);
    // A file that would not read back is never written: the user would lose the model on opening it.
    {
        std::istringstream check(text);
        try {
            ReadModelFile(check);
        } catch (const TModelFileError& error) {
            FailWrite(path, std::string("данные модели не прошли проверку (") + error.what() + ")");
        }
    }

    // Write beside the target (a link is followed to the file it names), then rename over it: the old file stays
    // whole until the new one is complete on disk.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    if (ec) {
        target = path;
    }
    std::filesystem::path directory = target.parent_path();
    if (directory.empty()) {
        directory = ".";
    }
    std::random_device seed;
    std::mt19937 random(seed());
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = directory / ("." + target.filename().string() + "." + std::to_string(random() % 1000000) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            FailWrite(path, ErrnoText(errno));
        }
    }
    if (fd < 0) {
        FailWrite(path, ErrnoText(EEXIST));
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);  // keep the permissions the file had
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int write_error = errno;
    const bool closed = ::close(fd) == 0;
    const int close_error = errno;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        FailWrite(path, ErrnoText(!written ? write_error : close_error));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int rename_error = errno;
        ::unlink(temporary.c_str());
        FailWrite(path, ErrnoText(rename_error));
    }
}

}  // namespace dorvant
