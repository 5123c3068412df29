#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace gaspipe::cli {

// Reads an open file descriptor (standard input or a file opened by path)
// through one fixed buffer, so a path and standard input read alike, and
// keeps the system's reason when a read fails.
class FileInputBuffer : public std::streambuf {
public:
  // Reads descriptor; closes it at the end only when owned.
  FileInputBuffer(int descriptor, bool owned);
  FileInputBuffer(const FileInputBuffer&) = delete;
  FileInputBuffer& operator=(const FileInputBuffer&) = delete;
  ~FileInputBuffer() override;

  // The error number of the failed read that ended the input, 0 if none.
  int error() const { return m_error; }

protected:
  int_type underflow() override;

private:
  int m_descriptor;
  bool m_owned;
  int m_error = 0;
  std::array<char, 1 << 16> m_buffer;
};

// Opens path for reading; the error number when it cannot be read, EISDIR for
// a folder (which opens, but reads as nothing).
struct OpenedInput {
  int descriptor = -1;
  int error = 0;
};
OpenedInput openForReading(const std::string& path);

}  // namespace gaspipe::cli
