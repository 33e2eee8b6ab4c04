/*
 * Runs one child process per job, at most `parallel` at a time, and hands each outcome to
 * `finish`. RunWorkers fills the free slots through Spawn, then waits for a child to end and reads
 * what it wrote to the two files in its folder. `running` links a pid to its job and folder. Jobs
 * start in list order but finish in whatever order the children end, and both callbacks run on the
 * calling thread.
 */
#include "balance/WorkerPool.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

namespace balance {

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The last line the worker wrote to its error output, to say why it failed.
std::string LastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  const auto cut = trimmed.rfind('\n');
  return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

// Nothing means a normal exit with code 0. Otherwise the cause comes first and the worker's last
// words follow, as in "exited with code 2: no such level".
std::optional<std::string> FaultOf(int status, const std::string& errors) {
  std::string fault;
  if (WIFSIGNALED(status)) {
    fault = fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    fault = fmt::format("exited with code {}", WEXITSTATUS(status));
  } else {
    return std::nullopt;
  }
  const std::string said = LastLine(errors);
  return said.empty() ? fault : fault + ": " + said;
}

// The worker's pid, or the reason it could not start.
struct Started {
  pid_t pid = -1;
  std::string fault;
};

Started Spawn(const WorkerCommand& command) {
  std::error_code ignored;
  // The error is dropped here because a missing folder shows up later, when the output files
  // cannot be opened for the child.
  std::filesystem::create_directories(command.folder, ignored);
  const std::string out = (command.folder / "stdout.txt").string();
  const std::string err = (command.folder / "stderr.txt").string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<char*> argv;
  // The pointers refer to the strings in `command`, which outlives the call. The list must end in
  // a null pointer, and argv[0] is taken as a path, without a search through PATH.
  for (const std::string& arg : command.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  Started started;
  const int error = posix_spawn(&started.pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    started.pid = -1;
    started.fault = fmt::format("could not start {}: {}", command.argv[0], std::strerror(error));
  }
  return started;
}

}  // namespace

void RunWorkers(const std::vector<BalanceJob>& jobs, int parallel, const WorkerStart& start,
                const WorkerFinish& finish) {
  assert(parallel > 0);
  // Workers running at the same time need different folders, since each truncates its own
  // stdout.txt and stderr.txt there.
  std::map<pid_t, std::pair<BalanceJob, std::filesystem::path>> running;
  std::size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
      const BalanceJob& job = jobs[next++];
      const WorkerCommand command = start(job);
      const Started started = Spawn(command);
      if (started.pid < 0) {
        // A worker that did not start takes up no slot: its job is finished at once and the next
        // one is tried.
        finish(job, {"", started.fault});
        continue;
      }
      running.emplace(started.pid, std::make_pair(job, command.folder));
    }
    // Happens when the last jobs all failed to start; there is no child to wait for, and the outer
    // loop ends.
    if (running.empty()) continue;
    int status = 0;
    // Waits for any child of this process, so it also collects children started elsewhere; the
    // lookup below ignores those.
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended < 0) {
      if (errno == EINTR) continue;
      // Someone else took our workers' ends: say so for each rather than wait forever.
      for (const auto& [pid, entry] : running) finish(entry.first, {"", "its end was lost"});
      running.clear();
      continue;
    }
    const auto found = running.find(ended);
    if (found == running.end()) continue;
    // Copies the entry, because erasing it would leave a reference dangling. The slot is free
    // before `finish` runs.
    const auto [job, folder] = found->second;
    running.erase(found);
    // Both files are read before `finish` is called, so it may delete the folder.
    finish(job, {ReadAll(folder / "stdout.txt"), FaultOf(status, ReadAll(folder / "stderr.txt"))});
  }
}

}  // namespace balance
