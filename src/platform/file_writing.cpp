#include "platform/file_writing.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvant {

namespace {

std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}

// Writes every byte to the descriptor, retrying short writes.
bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

// Creates a new temporary file beside the target, with the permissions a new file gets.
int OpenTemporary(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    std::filesystem::path directory = target.parent_path();
    if (directory.empty()) {
        directory = ".";
    }
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = directory / ("." + target.filename().string() + "." + std::to_string(random() % 1000000) + ".tmp");
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Gives the complete temporary file the target's name without replacing anything: a hard link fails when the name
// is taken. Where the file system has no hard links, the name is claimed by an exclusive create and then replaced.
std::error_code MoveToNewName(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return {};
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EXDEV) {
        return LastError();
    }
    const int claim = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0) {
        return LastError();
    }
    ::close(claim);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::error_code error = LastError();
        ::unlink(target.c_str());
        return error;
    }
    return {};
}

}  // namespace

std::error_code WriteFileWhole(const std::filesystem::path& path, const std::string& bytes, WriteMode mode)
{
    std::filesystem::path target = path;
    if (mode == WriteMode::replace) {
        std::error_code ignored;
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ignored);
        if (!ignored) {
            target = resolved;
        }
    } else if (::access(path.c_str(), F_OK) == 0) {
        return std::make_error_code(std::errc::file_exists);  // no need to write what could not be named
    }

    std::filesystem::path temporary;
    const int fd = OpenTemporary(target, temporary);
    if (fd < 0) {
        return LastError();
    }
    struct stat existing {};
    if (mode == WriteMode::replace && ::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);  // keep the permissions the file had
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const std::error_code write_error = LastError();
    const bool closed = ::close(fd) == 0;
    const std::error_code close_error = LastError();
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return !written ? write_error : close_error;
    }
    if (mode == WriteMode::create_new) {
        const std::error_code error = MoveToNewName(temporary, target);
        if (error) {
            ::unlink(temporary.c_str());
        }
        return error;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::error_code error = LastError();
        ::unlink(temporary.c_str());
        return error;
    }
    return {};
}

}  // namespace dorvant
