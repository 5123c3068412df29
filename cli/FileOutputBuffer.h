#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace gaspipe::cli {

// Writes to an open file descriptor through one fixed buffer and keeps the
// system's reason when a write fails (a full disk, a closed pipe); the stream
// over it then fails, and nothing more is written.
class FileOutputBuffer : public std::streambuf {
public:
  explicit FileOutputBuffer(int descriptor);
  FileOutputBuffer(const FileOutputBuffer&) = delete;
  FileOutputBuffer& operator=(const FileOutputBuffer&) = delete;
  ~FileOutputBuffer() override;

  // The error number of the first failed write, 0 if none.
  int error() const { return m_error; }

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;
  int sync() override;

private:
  bool writeAll(const char* data, std::size_t count);
  bool flushBuffer();

  int m_descriptor;
  int m_error = 0;
  std::array<char, 1 << 16> m_buffer;
};

// Why out could not be written, for the message on standard error.
std::string outputFailureReason(const std::ostream& out);

}  // namespace gaspipe::cli
