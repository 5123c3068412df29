/*
 * Runs one program as a child process for the tests, feeding its standard input and collecting its
 * standard output and error. runChild creates three pipes and spawns the program with them as
 * descriptors 0 to 2, using an environment built by environmentFor. A separate thread then writes
 * the input while the calling thread polls the output pipes until both have ended. Only after that
 * does it reap the child with wait4 and join the writer, so the result holds all the output, the
 * exit status or signal, and the peak memory the kernel reports. inputOf turns a whole string into
 * the piece-by-piece input callback that runChild expects.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace gaspipe::testing {

namespace {

// Keeps each inherited entry whose name is not in run.environment, then appends the names that
// carry a value, so a value replaces the inherited one and an empty optional removes it. An entry
// without '=' is compared by its whole text.
std::vector<std::string> environmentFor(const ChildRun& run) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (run.environment.count(name) == 0) entries.push_back(text);
  }
  for (const auto& [name, value] : run.environment) {
    if (value) entries.push_back(name + "=" + *value);
  }
  return entries;
}

// The pointers point into texts, which must stay alive and unchanged until the spawn; the trailing
// null ends the array as posix_spawn requires.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

// pipe2 reports failure as -1 with errno set, while posix_spawn returns the error number itself;
// both kinds of failure come through here.
void check(int result, const char* what) {
  if (result != 0) throw std::runtime_error(std::string(what) + ": " + std::strerror(result < 0 ? errno : result));
}

}  // namespace

std::function<bool(std::string&)> inputOf(std::string text) {
  // Hands over the whole text on the first call and returns false on every later one; an empty
  // text still gives one empty piece, which writes nothing.
  return [text = std::move(text), done = false](std::string& piece) mutable {
    if (done) return false;
    piece = text;
    done = true;
    return true;
  };
}

ChildResult runChild(const ChildRun& run) {
  int in[2], out[2], err[2];
  // O_CLOEXEC keeps every pipe end out of the child except those duplicated onto 0 to 2; otherwise
  // the child would hold the write ends of its own output pipes and the reads below would never
  // see end of file.
  check(pipe2(in, O_CLOEXEC), "pipe");
  check(pipe2(out, O_CLOEXEC), "pipe");
  check(pipe2(err, O_CLOEXEC), "pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  // With an output file the out pipe has no writer left in the child, so once the test closes its
  // write end the read end reports end of file and result.out stays empty.
  if (!run.outputPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, run.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // Closed before the spawn, so the program's writes to its output find no reader; the poll below
  // skips this stream.
  if (run.closeOutputAtOnce) close(out[0]);

  // The test ignores a closed pipe (a program that stops reading its input
  // must not end the test); the program starts with the default.
  std::signal(SIGPIPE, SIG_IGN);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored across exec, so SIGPIPE has to be reset for the child
  // explicitly.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> args = run.args;
  std::vector<std::string> environment = environmentFor(run);
  pid_t child = 0;
  check(posix_spawn(&child, args[0].c_str(), &actions, &attributes, pointers(args).data(),
                    pointers(environment).data()),
        "posix_spawn");
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(in[0]);
  close(out[1]);
  close(err[1]);

  // The input is written on its own thread, so a program that prints while it
  // reads never waits on the test.
  std::thread writer([&run, fd = in[1]] {
    std::string piece;
    // An empty input callback closes the pipe at once, so the program sees end of file on its
    // first read.
    while (run.input && run.input(piece)) {
      const char* data = piece.data();
      std::size_t left = piece.size();
      while (left > 0) {
        const auto written = write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        // Any error other than EINTR, such as EPIPE once the program has closed its input, ends
        // the writing; because SIGPIPE is ignored, this arrives as an error and not as a signal.
        if (written <= 0) {
          close(fd);
          return;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
      }
    }
    close(fd);
  });

  ChildResult result;
  // poll skips a descriptor of -1, so with closeOutputAtOnce only the error stream is read and
  // open starts at 1.
  pollfd streams[2] = {{run.closeOutputAtOnce ? -1 : out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&result.out, &result.err};
  int open = run.closeOutputAtOnce ? 1 : 2;
  while (open > 0) {
    if (poll(streams, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || streams[i].revents == 0) continue;
      char buffer[65536];
      // A hang-up also sets revents; the read then returns 0 and the stream counts as closed, and
      // a read error closes it the same way.
      const auto count = read(streams[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(count));
      } else {
        close(streams[i].fd);
        streams[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  rusage usage{};
  // Reaped only after both streams have ended; ru_maxrss is in kilobytes on Linux.
  wait4(child, &status, 0, &usage);
  writer.join();
  // status stays -1 when a signal ended the child, and signal stays 0 when the child exited.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.maxResidentKiB = usage.ru_maxrss;
  return result;
}

}  // namespace gaspipe::testing
