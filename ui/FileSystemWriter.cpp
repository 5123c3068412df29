/*
 * Writes a file by creating a fresh hidden sibling exclusively, writing and flushing every byte
 * into it, closing it and renaming it over the target. write tries up to kNameAttempts random
 * names, retrying only while the failure is a name already taken; any other failure to create ends
 * the write at once. writeAndReplace runs write, flush, close and rename in that order, and
 * removes the hidden file when any step fails. Bytes pass through the Disk that disk() returns, so
 * a Disk put in its place sees every write and flush.
 */
#include "ui/FileSystemWriter.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace gaspipe {

namespace fs = std::filesystem;

namespace {

// Fresh names to try before giving up on a folder crowded with leftovers.
constexpr int kNameAttempts = 100;

// A hidden name beside target that no other writer picks: ".Отчет.doc.k3Xz9Q".
fs::path hiddenNameBeside(const fs::path& target, std::mt19937& random) {
  // Each of the six suffix characters is drawn from these 62, so clashing with a leftover needs
  // the same six draws.
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string suffix(1, '.');
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick(random)];
  fs::path name(".");
  name += target.filename();
  name += suffix;
  return target.parent_path() / name;
}

#ifdef _WIN32

// A read-only regular file is refused rather than replaced; a missing file, a folder or a reparse
// point does not count as protected.
bool isWriteProtected(const fs::path& target) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// Creates the file only if the name is free; nameTaken tells a name already
// in use from a folder that takes no file.
std::optional<FileSystemWriter::NativeFile> createExclusive(const fs::path& temporary, const fs::path&,
                                                            bool& nameTaken) {
  const HANDLE file =
      ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) return file;
  const DWORD error = ::GetLastError();
  // Only these two errors let write try another name; any other error, such as a missing folder,
  // stops the loop.
  nameTaken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
  return std::nullopt;
}

bool closeFile(FileSystemWriter::NativeFile file) { return ::CloseHandle(static_cast<HANDLE>(file)) != 0; }

bool replaceFile(const fs::path& temporary, const fs::path& target) {
  return ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void removeFile(const fs::path& temporary) { ::DeleteFileW(temporary.c_str()); }

#else

// Only a regular file without write access counts; lstat does not follow a link, so a link at the
// name is replaced, not judged by its target.
bool isWriteProtected(const fs::path& target) {
  struct stat existing {};
  return ::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) && ::access(target.c_str(), W_OK) != 0;
}

std::optional<FileSystemWriter::NativeFile> createExclusive(const fs::path& temporary, const fs::path& target,
                                                            bool& nameTaken) {
  // O_CREAT with O_EXCL and O_NOFOLLOW fails on any existing name, a link included, so the file
  // opened is new.
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) {
    nameTaken = errno == EEXIST;
    return std::nullopt;
  }
  // The new file keeps the permissions of the regular file it replaces.
  struct stat existing {};
  // Only the permission bits are copied; with no regular target the file keeps 0666 less the
  // umask.
  if (::lstat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) ::fchmod(file, existing.st_mode & 0777);
  return file;
}

bool closeFile(FileSystemWriter::NativeFile file) { return ::close(file) == 0; }

bool replaceFile(const fs::path& temporary, const fs::path& target) {
  if (::rename(temporary.c_str(), target.c_str()) != 0) return false;
  // The new name itself reaches the disk with the folder; a folder that cannot
  // be flushed leaves the file written all the same.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    ::fsync(descriptor);
    ::close(descriptor);
  }
  return true;
}

void removeFile(const fs::path& temporary) { ::unlink(temporary.c_str()); }

#endif

}  // namespace

#ifdef _WIN32

std::ptrdiff_t FileSystemWriter::Disk::write(NativeFile file, std::string_view bytes) {
  // One WriteFile call is capped at 1 GiB; writeAll loops for the rest, so 3 GiB takes at least
  // three calls.
  const DWORD size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
  DWORD written = 0;
  if (!::WriteFile(static_cast<HANDLE>(file), bytes.data(), size, &written, nullptr)) return -1;
  return static_cast<std::ptrdiff_t>(written);
}

bool FileSystemWriter::Disk::flush(NativeFile file) { return ::FlushFileBuffers(static_cast<HANDLE>(file)) != 0; }

#else

std::ptrdiff_t FileSystemWriter::Disk::write(NativeFile file, std::string_view bytes) {
  ssize_t written = 0;
  do {
    written = ::write(file, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  return written;
}

bool FileSystemWriter::Disk::flush(NativeFile file) { return ::fsync(file) == 0; }

#endif

bool FileSystemWriter::write(const std::string& path, std::string_view bytes) {
  // The path is UTF-8; going through char8_t makes that hold on Windows too.
  const fs::path target(std::u8string(path.begin(), path.end()));
  if (!target.has_filename() || isWriteProtected(target)) return false;
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path temporary = hiddenNameBeside(target, random);
    bool nameTaken = false;
    if (const std::optional<NativeFile> file = createExclusive(temporary, target, nameTaken))
      return writeAndReplace(*file, temporary, target, bytes);
    if (!nameTaken) return false;
  }
  return false;
}

bool FileSystemWriter::writeAndReplace(NativeFile file, const fs::path& temporary, const fs::path& target,
                                       std::string_view bytes) {
  bool done = writeAll(file, bytes) && disk().flush(file);
  // The file is closed even after a failed write or flush, and a failed close fails the whole
  // write.
  done = closeFile(file) && done;
  // The rename comes only after the bytes are flushed and the file closed, so the target never
  // takes a partial file.
  done = done && replaceFile(temporary, target);
  if (!done) removeFile(temporary);
  return done;
}

bool FileSystemWriter::writeAll(NativeFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::ptrdiff_t written = disk().write(file, bytes);
    // Zero bytes written counts as a failure too, so a full disk cannot keep this loop going.
    if (written <= 0) return false;
    bytes.remove_prefix(std::min(static_cast<std::size_t>(written), bytes.size()));
  }
  return true;
}

}  // namespace gaspipe
